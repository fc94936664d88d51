/*
 * Lists the members who flew in a typed season, then saves, prints or exports that list. Accepting
 * opens the season, reads the rows for the chosen category and club into filas_, and fills the
 * list view, title and total from them. Saving, printing and exporting work from filas_ without
 * querying the season again, so they depend on an accepted listing. The printout goes through a
 * report database, while the export fills a workbook layout.
 */
#include "listings/participation/Svuelan.h"

#include "common/impresion/LibroPlantilla.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

Svuelan::Svuelan(ProgramState& state, QWidget* parent)
    : VentanaTemporada(state, parent, QString(Nombre),
                       u"Listado de Socios que hayan participado en algun Concurso"_s,
                       Marco::SiNo) {
    // The order of these buttons carries their meaning: categoria() takes the first as national,
    // the second as regional and the fourth as the electoral census.
    const auto kinds = marcoClases(u"Proceso Electoral"_s);
    Option1 = kinds[0];
    Option2 = kinds[1];
    Option3 = kinds[2];
    Option4 = kinds[3];
    auto* frame3 = ui::groupBox(this, u"Club/Provincia"_s, u"Frame3"_s);
    auto* h3 = new QHBoxLayout(frame3);
    Option5 = ui::radioButton(frame3, u"Club"_s, u"Option5"_s);
    Option6 = ui::radioButton(frame3, u"Provincia"_s, u"Option6"_s);
    Option5->setChecked(true);
    Text3 = ui::lineEdit(frame3, u"Text3"_s, 4);
    h3->addWidget(Option5);
    h3->addWidget(Option6);
    h3->addWidget(Text3);
    filaSeleccion()->addWidget(frame3, 1);

    // The columns follow the order of ColumnaSvuelan, since a row's cells carry no names and are
    // told apart by position alone.
    ListView1->setColumns({{u"Licencia"_s, 900},
                           {u"licreg"_s, 800},
                           {u"licnac"_s, 800},
                           {u"Socio"_s, 3000},
                           {u"DNI"_s, 1100},
                           {u"Club"_s, 2200},
                           {u"Prov"_s, 1200},
                           {u"Nº"_s, 700, Qt::AlignRight},
                           {u"T"_s, 400},
                           {u"lic2"_s, 700},
                           {u"Nombre2"_s, 2500}});

    Label4 = ui::label(this, u"Total de Socios"_s, u"Label4"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    zonaListas()->addWidget(Label4);
    zonaListas()->addWidget(ProgressBar1);

    Command6 = ui::button(this, u"Imprimir"_s, u"Command6"_s);
    Command7 = ui::button(this, u"Exportar a Excel"_s, u"Command7"_s);
    Command6->setEnabled(false);
    Command7->setVisible(s.CodRegion == u"Kor"_s && esInstalacionFederacion(s));
    filaBotones()->insertWidget(2, Command6);
    // Index 3 counts the button just inserted at 2, so the export button lands right after the
    // print button.
    filaBotones()->insertWidget(3, Command7);
    ui::onClicked(Command6, s.services.dialogs, [this] { Imprimir(); });
    ui::onClicked(Command7, s.services.dialogs, [this] { ExportarExcel(); });
    setTabOrder(Text1, Option1);
}

Categoria Svuelan::categoria() const {
    return Option1->isChecked()   ? Categoria::Nacionales
           : Option2->isChecked() ? Categoria::Regionales
           : Option4->isChecked() ? Categoria::Electoral
                                  : Categoria::Todos;
}

void Svuelan::aceptar() {
    if (!abrirTemporada()) {
        return;
    }
    const Categoria c = categoria();
    // The comparison is strict: if anoCalendario() gives 2025, a typed 2024 is past and 2025
    // itself is current.
    const bool pasada = vb::Val(Text1->text()) < anoCalendario();
    {
        // The inner block ends the busy state before the list is filled. The progress bar is
        // handed over for a past season only, so the callback repeats that test before advancing
        // it.
        const ui::Ocupado ocupado(Qt::BusyCursor, pasada ? ProgressBar1 : nullptr);
        // The assignment happens after the read returns, so a read that throws leaves the former
        // rows in filas_.
        filas_ =
            sociosQueVolaron(temporada(), c, Text3->text(), pasada, [&](int hechas, int total) {
                if (pasada) {
                    ui::advance(ProgressBar1, hechas, total);
                }
            });
    }
    Label1->setText(tituloSocios(c));
    poner(ListView1, filas_);
    Label4->setText(u"Total de Socios "_s + QString::number(filas_.size()));
    documentoSegun(ListView1);
    Command6->setEnabled(!filas_.empty());
    // An empty electoral census gets a notice; another empty category shows just a total of 0.
    if (!filas_.empty()) {
        ListView1->setFocus();
    } else if (c == Categoria::Electoral) {
        s.services.dialogs->aviso(QString::fromUtf16(kCensoElectoralVacio));
    }
}

void Svuelan::grabar() {
    if (escribirDocumento(nombreDocumentoSocios(categoria(), Text1->text()),
                          documentoSocios(propietario(), Label1->text(), Text1->text(), filas_))) {
        ListView1->setFocus();
    }
}

// The lambda fills the report database from filas_, replacing the rows of an earlier printout.
// With nothing listed the method returns before that database is touched.
void Svuelan::Imprimir() {
    if (filas_.empty()) {
        return;
    }
    imprimirListado(u"Svuelan.rpt"_s, report::Folder::Root, [&](db::Database& dbInforme) {
        escribirSvuelan(dbInforme, Label1->text(), propietario(), Text1->text(), filas_);
    });
}

void Svuelan::ExportarExcel() {
    // A census of no member writes no workbook.
    if (filas_.empty()) {
        s.services.dialogs->aviso(QString::fromUtf16(kCensoElectoralVacio));
        return;
    }
    const impresion::ResultadoLibro r = impresion::escribirLibro(
        s, QString::fromUtf16(kLibroCensoElectoral), [&](sheet::SheetWriter& hoja) {
            llenarCensoElectoral(hoja, Text1->text(), filas_);
            return true;
        });
    if (r == impresion::ResultadoLibro::Escrito) {
        ListView1->selectLastRow();
    }
}

} // namespace listados
