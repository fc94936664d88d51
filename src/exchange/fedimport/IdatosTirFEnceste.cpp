#include "core/ProgramState.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/fedimport/ImportarEnceste.h"
#include "exchange/fedimport/VistaConcurso.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace fedimport {

// The race file's pigeon rows with their checks; the file kind chooses
// "Enceste" or "LLegadas", and the most pigeons of one member is said.
void IdatosTirF::VerFicheroConcurso() {
    OpcionesVista o;
    o.ruta = s.FicheroImportar;
    o.codigo = Text2->text();
    o.nasofe = Combo2->currentText();
    o.controlCenso = Check3->isChecked();
    o.segunZona = Check4->isChecked();
    o.instalacion = s.TipoInstalacion;
    ListView1->clearRows();
    ProgressBar1->show();
    const VistaConcurso v = verFicheroConcurso(s.dbPal, o, avanceBarra());
    ProgressBar1->hide();
    if (v.error) {
        mostrarError(*v.error);
        return;
    }
    s.importarFederacion.dcomp = v.marca;
    QList<ui::ListView::NewRow> filas;
    filas.reserve(v.filas.size());
    for (const FilaVista& f : v.filas)
        filas.append({f.clave, f.columnas});
    ListView1->setSortingEnabled(true);
    ListView1->sortByColumn(0, Qt::AscendingOrder);
    ListView1->addRows(filas);
    if (v.llegadas) {
        Option13->setChecked(true);
        Frame7->show();
    } else {
        Option12->setChecked(true);
        Option6->setChecked(true);
        Frame7->hide();
    }
    repaint();
    s.services.dialogs->aviso(textoMaximo(v.maximo));
    if (!v.filas.isEmpty())
        ListView1->setFocus();
    Command4->setEnabled(false);
}

void IdatosTirF::importarCarrera(const std::function<QString(const AvanceImportacion&)>& importar,
                                 bool ver) {
    ui::Dialogs* d = s.services.dialogs;
    // A season another copy holds busy, or one refusing a value, is said
    // once; the transaction has stored nothing and the boxes keep their text.
    const auto aviso = [d](const QString& texto) {
        d->message(texto, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
    };
    try {
        const QString rechazo = importar(avanceBarra());
        if (!rechazo.isEmpty()) {
            aviso(rechazo);
            return;
        }
    } catch (const db::Error& e) {
        aviso(db::errorText(e));
        return;
    }
    ProgressBar1->hide();
    Text1->show();
    Text1->setText(u"Proceso Terminado"_s);
    if (ver)
        VerFicheroConcurso();
}

void IdatosTirF::ImportarEncesteAnilla10() {
    const OpcionesConcurso o = opcionesConcurso(false);
    importarCarrera([&](const AvanceImportacion& a) { return importarEnceste(s.dbPal, o, a); },
                    true);
}

void IdatosTirF::ImportarEncesteAnilla12() {
    const OpcionesConcurso o = opcionesConcurso(true);
    importarCarrera([&](const AvanceImportacion& a) { return importarEnceste(s.dbPal, o, a); },
                    true);
}

void IdatosTirF::ImportarDatosGeneralesConcurso() {
    Text16->clear();
    const OpcionesConcurso o = opcionesConcurso(s.importarFederacion.dcomp == u"Comprobacio"_s);
    importarCarrera([&](const AvanceImportacion& a) { return importarCabecera(s.dbPal, o, a); },
                    false);
}

} // namespace fedimport
