/*
 * Shows members in one list and the races of the selected member in another, by overriding the
 * steps that VentanaEnvios leaves to its windows. leer fills socios_, and the lists, the text
 * document and the enceste rows are all made from that vector, so until leer has run they have
 * nothing to show. Row i of ListView1 stands for socios_[i], and that match by position is how a
 * selection finds its races.
 */
#include "listings/participation/CvuelanC.h"

#include "core/ProgramState.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "races/generalclass/Clasifg14.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace listados {

CvuelanC::CvuelanC(ProgramState& state, QWidget* parent)
    : VentanaEnvios(state, parent, QString(Nombre),
                    {{u"Codigo"_s, 900},
                     {u"Nombre"_s, 3000},
                     {u"Club"_s, 700},
                     {u"NombreClub"_s, 2200},
                     {u"Concursos"_s, 2600},
                     {u"Nº Palomas/Conc"_s, 2600}},
                    {{u"Conc"_s, 900},
                     {u"nombreC"_s, 3500},
                     {u"Catg"_s, 600},
                     {u"Pal"_s, 600, Qt::AlignRight}}) {
    ui::onClicked(Command6, s.services.dialogs, [this] { Buscar(); });
}

void CvuelanC::leer(db::Database& pal, CategoriaEnvio c) {
    socios_ = enviosSocios(pal, c);
}

void CvuelanC::listar() {
    std::vector<Fila> filas;
    filas.reserve(socios_.size());
    for (const SocioEnvios& s : socios_) {
        filas.push_back(s.socio);
    }
    poner(ListView1, filas);
}

// With no row selected the index is -1, and a row beyond the end of socios_ has no races either,
// so both cases empty the detail list. Sorting or filtering the rows in listar alone would show
// another member's races here.
void CvuelanC::llenarDetalle() {
    const int i = ListView1->indexOfTopLevelItem(ListView1->selectedRow());
    if (i < 0 || size_t(i) >= socios_.size()) {
        ListView2->clearRows();
        return;
    }
    poner(ListView2, socios_[size_t(i)].concursos);
}

void CvuelanC::Buscar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    // The licence found stays selected when the list takes the focus.
    sinReconstruir_ = true;
    clasifgeneral::buscarEnLista(s, lookups::TipoBusqueda::Licencia, ListView1, this, 0);
    sinReconstruir_ = false;
}

QString CvuelanC::nombreDocumento() const {
    return nombreDocumentoEnvios(temporadaLeida());
}

QStringList CvuelanC::documento() const {
    return documentoEnvios(propietario(), temporadaLeida(), socios_);
}

void CvuelanC::escribirEnceste(db::Database& informe) const {
    escribirEncesteSocios(informe, categoriaLeida(), temporadaLeida(), socios_);
}

} // namespace listados
