/*
 * Lays out the Deroru tab and prepares the values that its clock or file reading starts from.
 * construirDeroru creates the widgets, so it comes first; PrepararLecturaDeroru then fills the
 * head, the release day and the port from s.reloj and the race window's boxes. The option handlers
 * change the button's caption and show the club box for files alone. The reading itself is not
 * started in these methods.
 */
#include "clocks/window/LReloja1.h"

#include "clocks/deroru/LecturaDeroru.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "races/entry/EnlaceReloj.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// The Deroru tab: the clock through its serial line, or its files.

QWidget* LReloja1::construirDeroru() {
    PestanaReloj p(
        {.titulo = {u"Label1"_s, &Label1, u"LECTURA DEL RELOJ DERORU"_s},
         .lineas = {{u"Label30"_s, &Label30}, {u"Label31"_s, &Label31}, {u"Label32"_s, &Label32}},
         .lista = {u"ListView3"_s, &ListView3},
         .lectura = {u"ProgressBar3"_s, &ProgressBar3},
         .grabacion = {u"ProgressBar4"_s, &ProgressBar4},
         .leer = {u"Command8"_s, &Command8, u"&Leer Reloj"_s},
         .grabar = {u"Command9"_s, &Command9, u"&Grabar Palomas"_s},
         .leidas = {u"Label7"_s, &Label7, u"Palomas Leidas :"_s},
         .grabadas = {u"Label11"_s, &Label11, u"Palomas Grabadas :"_s}});
    // Rows added from here until terminar() take their place above the list.
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Option11 = ui::radioButton(f, u"Reloj"_s, u"Option11"_s);
    Option12 = ui::radioButton(f, u"Archivos"_s, u"Option12"_s);
    Frame7 = grupo(f, u"Origen de los Datos"_s, u"Frame7"_s, {Option11, Option12});
    Label4 = ui::label(f, u"Puerto COM"_s, u"Label4"_s);
    Combo_Porto = ui::comboBox(f, u"Combo_Porto"_s, true);
    // Offers ports 1 to 9. A port from the general list may lie outside them, which is why the
    // preparation sets the text of this box and does not pick an entry.
    for (int i = 1; i <= 9; ++i) {
        Combo_Porto->addItem(QString::number(i));
    }
    // A combo box has a line edit only when it is editable, hence the test. Read-only stops
    // typing, yet setEditText still works from code.
    if (QLineEdit* e = Combo_Porto->lineEdit()) {
        e->setReadOnly(true);
    }
    Combo_Porto->setEditText(u"1"_s);
    Combo_Porto->setFixedWidth(ui::twipsToPixels(800));
    Label3 = ui::label(f, u"Dia de suelta en reloj"_s, u"Label3"_s);
    suelta = caja(f, u"suelta"_s, 5, 800);
    Text5 = caja(f, u"Text5"_s, 3, 600);
    Frame8 = grupo(f, u"C Club en Reloj"_s, u"Frame8"_s, {Text5});
    ui::keepRoom(Frame8);
    // The club box belongs to file readings, so it stays hidden until Option12_Click shows it.
    Frame8->hide();
    v->addLayout(fila({Frame7, Label4, Combo_Porto, Label3, suelta, Frame8}));

    Label40 = ui::label(f, u"Concurso Nº 1 :"_s, u"Label40"_s);
    Text3 = caja(f, u"Text3"_s, 2, 400);
    Label41 = ui::label(f, u"2"_s, u"Label41"_s);
    Text4 = caja(f, u"Text4"_s, 2, 400);
    Label44 = ui::label(f, u"3"_s, u"Label44"_s);
    Text8 = caja(f, u"Text8"_s, 2, 400);
    Texto_Recibido = new QTextEdit(f);
    Texto_Recibido->setObjectName(u"Texto_Recibido"_s);
    Texto_Recibido->setReadOnly(true);
    Texto_Recibido->setFixedHeight(ui::twipsToPixels(500));
    Etiq_estado = ui::label(f, u"CERRADO"_s, u"Etiq_estado"_s);
    Frame5 = grupo(f, u"Reloj Deroru"_s, u"Frame5"_s, {Texto_Recibido, Etiq_estado});
    ui::keepRoom(Frame5);
    v->addLayout(fila({Label40, Text3, Label41, Text4, Label44, Text8, Frame5}));
    p.terminar({{u"Orden"_s, 500},
                {u"Pais"_s, 500},
                {u"Anilla"_s, 1400},
                {u"Hora"_s, 1000, Qt::AlignHCenter},
                {u"Dia"_s, 500},
                {u"Carr"_s, 500, Qt::AlignRight},
                {u"Observ"_s, 1076},
                {u"Rosor"_s, 1400}});
    ui::keepRoom(ProgressBar3);
    ui::keepRoom(ProgressBar4);
    Timer1 = new QTimer(f);
    Timer1->setObjectName(u"Timer1"_s);
    // The interval is 50 milliseconds. Setting it does not start the timer, so nothing ticks after
    // the tab is built.
    Timer1->setInterval(50);
    return f;
}

// Expects the tab built, s.reloj filled and a port already chosen in Combo2, whose text is copied
// further down.
void LReloja1::PrepararLecturaDeroru() {
    Text3->clear();
    Text4->clear();
    // The port list stays hidden from now on; the readers still take
    // their port from it.
    Label77->setText(QString());
    Combo2->hide();
    Label30->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label31->setText(lineaClub(club().cnombre));
    Label32->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    Text4->show();
    Label41->hide();
    // The race date "dd/mm/YY" as the clock's "dd.mm".
    const QString fecha = cajas().Text2_8.trimmed();
    // "14/05/23" gives "14" from the start and "05" from position 3, so the box shows "14.05". The
    // positions are fixed: a one-digit day would shift them. Fewer than five characters, as with
    // an empty date, leave the box empty.
    suelta->setText(fecha.size() >= 5 ? fecha.left(2) + u"."_s + fecha.mid(3, 2) : QString());
    // Hiding Combo2 did not clear it, so its text can still be copied. A "12" arrives here too,
    // although the list above ends at 9.
    Combo_Porto->setEditText(Combo2->currentText());
    suelta->setFocus();
    // With the whole day selected, the first key typed replaces it, and leaving the box untouched
    // keeps the race's own day.
    suelta->selectAll();
}

// Returns to the clock as source: the club box goes, its text stays for a later file reading, and
// the focus goes back to the box last noted.
void LReloja1::Option11_Click() {
    Command8->setText(u"Leer Reloj"_s);
    if (Option11->isChecked()) {
        Frame8->hide();
    }
    devolverFocoDeroru();
}

void LReloja1::Option12_Click() {
    Command8->setText(u"Leer Archivo"_s);
    if (Option12->isChecked()) {
        // The frame is shown before Text5 gets the focus, because a widget inside a hidden frame
        // cannot take the keyboard yet. A club number already typed is kept and the focus does not
        // move.
        Frame8->show();
        if (Text5->text().isEmpty()) {
            Text5->setFocus();
        }
    }
}

// Looks up the name in wcontrol among the two race boxes and the reading button; with any other
// name the focus does not move.
void LReloja1::devolverFocoDeroru() {
    if (wcontrol == u"Text3"_s) {
        Text3->setFocus();
    } else if (wcontrol == u"Text4"_s) {
        Text4->setFocus();
    } else if (wcontrol == u"Command8"_s) {
        Command8->setFocus();
    }
}

} // namespace relojes
