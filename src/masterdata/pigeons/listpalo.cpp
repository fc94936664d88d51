/*
 * Shows a member's pigeons, or everyone's when no key is given, and prints a census from the same
 * rows. The constructor builds the widgets and then calls cargar, which reads the database into
 * filas_; listing, searching and printing work from what was loaded then, so a pigeon changed
 * later does not appear until the window is opened again. The program state carries the key and
 * name in and the searched ring back from the search prompt. The name and licence labels are also
 * data: the print reads its heading from them.
 */
#include "masterdata/pigeons/listpalo.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "masterdata/pigeons/Propietarios.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

// clave_ is read through s, which works because s is declared before it in the class. The key is
// copied once, so a later change of s.ClaveSeleccionada does not affect an open window.
listpalo::listpalo(ProgramState& state, QWidget* parent)
    : QDialog(parent), s(state), clave_(s.ClaveSeleccionada.toString().trimmed()) {
    setObjectName(Nombre);
    auto* h = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    Label1 = ui::label(this, u"Listado de Palomas"_s, u"Label1"_s);
    QFont titulo = Label1->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    Label1->setFont(titulo);
    izquierda->addWidget(Label1);
    auto* cabecera = new QGridLayout;
    Label2 = ui::label(this, u"Socio1 :"_s, u"Label2"_s);
    Label3 = ui::label(this, {}, u"Label3"_s);
    Label4 = ui::label(this, {}, u"Label4"_s);
    Label5 = ui::label(this, u"Socio2 :"_s, u"Label5"_s);
    Label6 = ui::label(this, {}, u"Label6"_s);
    Label7 = ui::label(this, {}, u"Label7"_s);
    cabecera->addWidget(Label2, 0, 0);
    cabecera->addWidget(Label3, 0, 1);
    cabecera->addWidget(Label4, 0, 2);
    cabecera->addWidget(Label5, 1, 0);
    cabecera->addWidget(Label6, 1, 1);
    cabecera->addWidget(Label7, 1, 2);
    cabecera->setColumnStretch(2, 1);
    izquierda->addLayout(cabecera);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(
        {{u"Pais"_s, 700}, {u"Anilla"_s, 1800}, {u"Sexo"_s, 700}, {u"Color"_s, 2000}});
    izquierda->addWidget(ListView1, 1);
    h->addLayout(izquierda, 1);

    auto* derecha = new QVBoxLayout;
    Command1 = ui::button(this, u"&Buscar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"&Imprimir"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    // With autoDefault off, Enter in the dialog does not press one of these buttons by accident.
    for (QPushButton* b : {Command1, Command3, Command2}) {
        b->setAutoDefault(false);
        derecha->addWidget(b);
    }
    Frame2 = ui::groupBox(this, u"Ordenar por :"_s, u"Frame2"_s);
    auto* orden = new QVBoxLayout(Frame2);
    // Radio buttons exclude each other among siblings of one parent. The order pair lives in
    // Frame2 and the model pair in Frame1, so each pair keeps its own choice.
    Option1 = ui::radioButton(Frame2, u"Licencia"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame2, u"Nombre"_s, u"Option2"_s);
    Option1->setChecked(true);
    orden->addWidget(Option1);
    orden->addWidget(Option2);
    derecha->addWidget(Frame2);
    Frame1 = ui::groupBox(this, u"Modelo"_s, u"Frame1"_s);
    auto* modelo = new QVBoxLayout(Frame1);
    Option3 = ui::radioButton(Frame1, u"Nacional"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame1, u"Regional"_s, u"Option4"_s);
    Option3->setChecked(true);
    Command4 = ui::button(Frame1, u"Aceptar"_s, u"Command4"_s);
    Command5 = ui::button(Frame1, u"Cancelar"_s, u"Command5"_s);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(Option3), static_cast<QWidget*>(Option4),
                       static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command5)}) {
        modelo->addWidget(w);
    }
    Command4->setAutoDefault(false);
    Command5->setAutoDefault(false);
    derecha->addWidget(Frame1);
    derecha->addStretch();
    h->addLayout(derecha);

    ui::onClicked(Command1, s.services.dialogs, [this] { BuscarEnLista(); });
    // Printing takes two steps: this button only reveals the model box, and its Aceptar button
    // starts the report.
    ui::onClicked(Command3, s.services.dialogs, [this] {
        Frame1->show();
        Option3->setFocus();
    });
    ui::onClicked(Command2, s.services.dialogs, [this] { accept(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { ImprimirCenso(); });
    ui::onClicked(Command5, s.services.dialogs, [this] {
        Frame1->hide();
        ListView1->setFocus();
    });
    // The order options retitle the window with the chosen name and list the
    // same pigeons again.
    for (QRadioButton* o : {Option1, Option2}) {
        ui::onClicked(o, s.services.dialogs, [this] {
            setWindowTitle(u"Socios del Club : "_s + s.NombreElegido.toString());
            ListarPalomas();
            ListView1->setFocus();
        });
    }
    ui::FormBehaviour::install(this);

    move(ui::twipsToPixels(600), ui::twipsToPixels(1500));
    resize(ui::twipsToPixels(7700), ui::twipsToPixels(6500));
    // cargar comes last because it writes to the labels, the list and the buttons created above.
    Frame1->hide();
    cargar();
}

void listpalo::cargar() {
    try {
        // Also fills clubPrimera_, which is kept for the report and shown nowhere in the window.
        filas_ = palomasCenso(s.dbPal, clave_, &clubPrimera_);
        if (clave_.isEmpty()) {
            setWindowTitle(u"Palomas del Socio : Todos los Socios"_s);
        } else {
            QString licencia2;
            bool buscado = false;
            // The member is read again only when palsocio opened the window. For other openers the
            // name is the one already in s.NombreElegido, and no tandem partner is looked up.
            if (s.FormOrigen == QLatin1String(core::ventanas::palsocio)) {
                if (const auto socio = leerSocio(s.dbPal, clave_)) {
                    buscado = true;
                    // Written to the shared state, not just to a label: the title below and the
                    // order options take the name from there.
                    s.NombreElegido = socio->snombre;
                    // For a tandem pair the second licence comes from the member's own record. If
                    // that licence has no record of its own, the licence is still shown in Label6
                    // and the name in Label7 stays blank.
                    if (socio->standen == u"Si"_s) {
                        licencia2 = socio->liccon2;
                        const auto pareja = leerSocio(s.dbPal, licencia2.trimmed());
                        Label7->setText(pareja ? pareja->snombre : QString());
                    }
                }
            }
            // Without a second licence the "Socio2 :" caption is hidden only if the member was
            // really read above; otherwise it stays visible beside empty labels.
            if (licencia2.isEmpty()) {
                Label7->clear();
                Label5->setVisible(!buscado);
            }
            const QString nombre = s.NombreElegido.toString();
            setWindowTitle(u"Palomas del Socio : "_s + nombre);
            Label3->setText(clave_);
            Label4->setText(nombre);
            Label6->setText(licencia2);
        }
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    // Disabling both buttons here is what lets the search and the print count on at least one row.
    if (filas_.isEmpty()) {
        Command1->setEnabled(false);
        Command3->setEnabled(false);
    }
    ListarPalomas();
}

// Rebuilds the list from filas_ without going to the database. The early return guarantees that
// row 0 exists when it is selected at the end.
void listpalo::ListarPalomas() {
    if (filas_.isEmpty()) {
        return;
    }
    ListView1->clearRows();
    for (const FilaCenso& f : filas_) {
        ListView1->addRow(f.pais, {f.pais, f.anilla, f.sexo, f.color});
    }
    ListView1->selectRow(ListView1->row(0));
}

// The prompt leaves the wanted ring in s.TextoBuscado; a false result means there is nothing to
// search, and the selection is left alone.
void listpalo::BuscarEnLista() {
    if (!lookups::pedirBusqueda(s, lookups::TipoBusqueda::Anilla, this)) {
        ListView1->setFocus();
        return;
    }
    QTreeWidgetItem* antes = ListView1->selectedRow();
    const QString buscada = s.TextoBuscado.trimmed();
    QTreeWidgetItem* hallada = nullptr;
    // Stops at the first match in column 1, the ring. The whole text must agree, apart from case
    // and outer spaces: "ab12" finds "AB12 " but not "AB123".
    for (int i = 0; i < ListView1->rowCount() && !hallada; ++i) {
        if (ListView1->row(i)->text(1).trimmed().compare(buscada, Qt::CaseInsensitive) == 0) {
            hallada = ListView1->row(i);
        }
    }
    if (hallada) {
        ListView1->clearSelection();
        ListView1->selectRow(hallada);
    } else {
        s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                    ui::Icon::Information);
        // Nothing may have been selected before the search, hence the null test.
        if (antes) {
            ListView1->selectRow(antes);
        }
    }
    ListView1->setFocus();
}

// The chosen model decides two things that must agree: the report template, and the nacional flag
// given to llenarCenso when it fills the rows for that template.
void listpalo::ImprimirCenso() {
    Frame1->hide();
    const bool nacional = Option3->isChecked();
    impresion::Informe informe;
    informe.region = s.CodRegion;
    informe.plantilla = nacional ? u"Rfcensou.rpt"_s : u"RfcensoRu.rpt"_s;
    informe.errorPreparar = u"No se ha podido preparar el censo: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el censo: "_s;
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            // The year stays 0 when the configuration recordset is closed or has no current row.
            int ano = 0;
            if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
                ano = int(vb::Val(s.rsConfig.text(u"confano"_s)));
            }
            // The heading is taken from the labels as cargar left them. In the listing of all
            // members those four are empty, because they are set only when there is a key.
            llenarCenso(dbInforme, s.dbPal,
                        {Label3->text(), Label4->text(), Label6->text(), Label7->text()},
                        clubPrimera_, filas_, nacional, ano);
            // The walk over the list leaves its last row selected, whatever the report does.
            ListView1->selectLastRow();
        },
        *presentador);
}

void listpalo::keyPressEvent(QKeyEvent* e) {
    // Escape works in two stages: it first closes the model box if that is open, and only the next
    // press closes the window. The return matters, since QDialog would otherwise handle the same
    // key and reject.
    if (e->key() == Qt::Key_Escape) {
        if (!Frame1->isHidden()) {
            Frame1->hide();
            ListView1->setFocus();
        } else {
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace pigeons
