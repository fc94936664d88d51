/*
 * Builds the Mega tab and keeps its file and folder labels in step with the race, the member's
 * licence and the race number typed. PrepararLecturaMega must run before the handlers, since it
 * works out wlicreloj, which Option1_Click and salirText6 both put into the file name. The reading
 * button stays off from the preparation until salirText6 finds a race number. The labels tell the
 * user which file is expected; opening it is not done here.
 */
#include "clocks/window/LReloja1.h"

#include "clocks/mega/LecturaMega.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "races/entry/EnlaceReloj.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// The Mega tab: the clock through the maker's library, or its program's files.

QWidget* LReloja1::construirMega() {
    // Creates the head now and leaves the list, bars and buttons to terminar(), so the source,
    // clock data and path rows come between them.
    PestanaReloj p(
        {.titulo = {u"Label57"_s, &Label57, u"LECTURA DE RELOJES MEGA"_s},
         .lineas = {{u"Label51"_s, &Label51}, {u"Label52"_s, &Label52}, {u"Label53"_s, &Label53}},
         .lista = {u"ListView4"_s, &ListView4},
         .lectura = {u"ProgressBar8"_s, &ProgressBar8},
         .grabacion = {u"ProgressBar9"_s, &ProgressBar9},
         .leer = {u"Command6"_s, &Command6, u"Leer Reloj"_s},
         .grabar = {u"Command7"_s, &Command7, u"Grabar Palomas"_s},
         .leidas = {u"Label35"_s, &Label35, u"Palomas Leidas"_s},
         .grabadas = {u"Label36"_s, &Label36, u"Palomas Grabadas"_s}});
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Option2 = ui::radioButton(f, u"Reloj"_s, u"Option2"_s);
    Option1 = ui::radioButton(f, u"Archivo"_s, u"Option1"_s);
    Frame12 = grupo(f, QString(), u"Frame12"_s, {Option2, Option1});
    Label9 = ui::label(f, u"Concurso Nº :"_s, u"Label9"_s);
    Text6 = caja(f, u"Text6"_s, 2, 400);
    v->addLayout(fila({Frame12, Label9, Text6}));
    Label58 = ui::label(f, QString(), u"Label58"_s);
    Label59 = ui::label(f, QString(), u"Label59"_s);
    Label60 = ui::label(f, QString(), u"Label60"_s);
    Label65 = ui::label(f, QString(), u"Label65"_s);
    Frame13 = grupo(f, u"Datos del Reloj"_s, u"Frame13"_s, {Label58, Label59, Label60, Label65});
    v->addWidget(Frame13);
    Label66 = ui::label(f, QString(), u"Label66"_s);
    Label61 = ui::elidedLabel(f, u"Label61"_s);
    Label50 = ui::elidedLabel(f, u"Label50"_s);
    // This text stands until PrepararLecturaMega finds a folder for the club.
    Label50->setText(u"Ruta :"_s);
    v->addWidget(Label66);
    v->addWidget(Label61);
    v->addWidget(Label50);
    // The library reading's failures: shown once there is one.
    const auto fallos = [this](QWidget* marco) {
        Caja = new QTextEdit(marco);
        Caja->setObjectName(u"Caja"_s);
        Caja->setReadOnly(true);
        Caja->setMaximumHeight(ui::twipsToPixels(900));
        Caja->hide();
        return Caja;
    };
    p.terminar({{u"Nº"_s, 500},
                {u"Pais"_s, 700},
                {u"Anilla"_s, 1440},
                {u"Chip"_s, 1500},
                {u"Hora"_s, 1000},
                {u"Dia"_s, 500},
                {u"Car"_s, 500},
                {u"Observ"_s, 1840}},
               fallos);
    return f;
}

// Needs s.reloj filled with member, club and race, and the tab built. Both tab buttons go off
// first, so that no reading or storing can be started from an earlier race's data.
void LReloja1::PrepararLecturaMega() {
    Command14->setText(u"Leer Reloj con MegaPPT"_s);
    Command14->show();
    Command7->setEnabled(false);
    Command6->setEnabled(false);
    Label51->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label52->setText(lineaClub(club().cnombre));
    Label53->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    Label59->clear();
    Label60->clear();
    Label61->clear();
    // The clock licence goes into the file label only: the member's licence
    // stays the context's, for the other tabs and the stores.
    wlicreloj = licenciaMega(cajas().Text20);
    // Label61 was cleared above, so when this gives no value the label is blank and shows no file
    // of an earlier race. wlicreloj must already be set, as it is part of the name.
    if (const auto e = etiquetaArchivoMega(cajas().modo, Option1->isChecked(),
                                           s.reloj.ConcursoReloj, wlicreloj, Text6->text())) {
        Label61->setText(*e);
    }
    // The folder is looked up by club and the race code is added to it. Without a value the label
    // keeps the text it had.
    if (const auto ruta = leerRutaMega(s.dbReloj, s.reloj.ClubReloj)) {
        Label50->setText(rutaMega(*ruta, s.reloj.ConcursoReloj));
    }
    Text6->setFocus();
}

// Joins the parts with no separator: race "AB", licence "00123" and number "07" give "Archivo :
// CAB0012307". The number is taken as it stands in the box, so it is in two digits only after
// salirText6 has run.
void LReloja1::Option1_Click() {
    Label61->setText(u"Archivo : C"_s + s.reloj.ConcursoReloj + wlicreloj + Text6->text());
}

// Runs the steps in a fixed order: the number is completed first, "7" becoming "07", and the file
// name is then built from the box, so that it carries both digits.
void LReloja1::salirText6() {
    Text6->setText(dosCifras(Text6->text()));
    Label61->setText(
        archivoMegaEsperado(cajas().modo, s.reloj.ConcursoReloj, wlicreloj, Text6->text()));
    // The name shows before anything else happens.
    Label61->repaint();
    // An empty box is not padded, so it stays empty here and keeps the reading button off.
    Command6->setEnabled(!Text6->text().isEmpty());
}

} // namespace relojes
