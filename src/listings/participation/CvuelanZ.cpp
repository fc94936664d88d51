/*
 * Shows races in one list and the zones of the selected race in the other, all from concursos_,
 * which leer fills and the remaining overrides only read. The rows of ListView1 keep the order of
 * concursos_, because the detail list is found by row position.
 */
#include "listings/participation/CvuelanZ.h"

#include "core/ProgramState.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Clock.h"

#include <QDate>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace listados {

CvuelanZ::CvuelanZ(ProgramState& state, QWidget* parent)
    : VentanaEnvios(state, parent, QString(Nombre), {{u"Codigo"_s, 1000}, {u"Nombre"_s, 4500}},
                    {{u"Zona"_s, 900}, {u"NSocios"_s, 1000, Qt::AlignRight}, {u"*"_s, 400}}) {
    // The search has nothing to find here.
    Command6->hide();
}

void CvuelanZ::leer(db::Database& pal, CategoriaEnvio c) {
    concursos_ = zonasConcursos(pal, c);
}

void CvuelanZ::listar() {
    std::vector<Fila> filas;
    filas.reserve(concursos_.size());
    for (const ConcursoZonas& c : concursos_) {
        filas.push_back(c.concurso);
    }
    poner(ListView1, filas);
}

// An index of -1 (nothing selected) or one past concursos_ clears the zones, so those of an
// earlier race do not stay on view.
void CvuelanZ::llenarDetalle() {
    const int i = ListView1->indexOfTopLevelItem(ListView1->selectedRow());
    if (i < 0 || size_t(i) >= concursos_.size()) {
        ListView2->clearRows();
        return;
    }
    poner(ListView2, concursos_[size_t(i)].zonas);
}

QString CvuelanZ::nombreDocumento() const {
    return nombreDocumentoZonas(temporadaLeida());
}

QStringList CvuelanZ::documento() const {
    // The services' clock gives the day when there is one, and the system date is the fallback;
    // the day ends up as the document's last line.
    const QDate hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    return documentoZonas(propietario(), temporadaLeida(), concursos_, hoy);
}

void CvuelanZ::escribirEnceste(db::Database& informe) const {
    escribirEncesteZonas(informe, categoriaLeida(), temporadaLeida(), concursos_);
}

} // namespace listados
