/*
 * Builds the Benzing tab, readies it for a race and starts a reading from the clock, a Benzing
 * file or a Live file. construirBenzing has to run first, because the other methods use the widget
 * pointers it fills. PrepararLecturaBenzing then writes the head from s.reloj and the race
 * window's boxes, and the option handlers fit the number boxes and the button's caption to the
 * chosen source. Command2_Click looks at the same options and passes the whole window to the
 * reader for that source.
 */
#include "clocks/window/LReloja1.h"

#include "clocks/benzing/LecturaBenzing.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// The Benzing tab: the clock through the maker's library, a Benzing file or
// a Benzing Live file.

QWidget* LReloja1::construirBenzing() {
    // The constructor makes the frame and the head lines at once and terminar() adds the list,
    // bars and buttons, so whatever is added to the layout between the two calls stands between
    // head and list.
    PestanaReloj p(
        {.titulo = {u"Label2"_s, &Label2, u"LECTURA DEL RELOJ BENZING"_s},
         .lineas = {{u"Label27"_s, &Label27}, {u"Label28"_s, &Label28}, {u"Label29"_s, &Label29}},
         .lista = {u"ListView2"_s, &ListView2},
         .lectura = {u"ProgressBar5"_s, &ProgressBar5},
         .grabacion = {u"ProgressBar6"_s, &ProgressBar6},
         .leer = {u"Command2"_s, &Command2, u"Leer Reloj"_s},
         .grabar = {u"Command4"_s, &Command4, u"Grabar Palomas"_s},
         .leidas = {u"Label33"_s, &Label33, u"Palomas Leidas"_s},
         .grabadas = {u"Label34"_s, &Label34, u"Palomas Grabadas"_s}});
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Option9 = ui::radioButton(f, u"Reloj"_s, u"Option9"_s);
    Option10 = ui::radioButton(f, u"Archivo Benz"_s, u"Option10"_s);
    Option15 = ui::radioButton(f, u"Arc Live"_s, u"Option15"_s);
    Option4 = ui::radioButton(f, {}, u"Option4"_s);
    Option4->hide(); // no action of its own
    Frame6 =
        grupo(f, u"Origen de los Datos"_s, u"Frame6"_s, {Option9, Option10, Option15, Option4});
    Option13 = ui::radioButton(f, u"Todas"_s, u"Option13"_s);
    Option14 = ui::radioButton(f, u"Llegadas"_s, u"Option14"_s);
    // Todas and Llegadas sit in their own group, so choosing one of them leaves the choice of
    // source in Frame6 alone.
    QGroupBox* cuales = grupo(f, QString(), u"Frame15"_s, {Option13, Option14});
    Option3 = ui::radioButton(f, u"CSV"_s, u"Option3"_s);
    Option16 = ui::radioButton(f, u"D00"_s, u"Option16"_s);
    Option17 = ui::radioButton(f, u"PDF"_s, u"Option17"_s);
    Frame16 = grupo(f, u"Tipo de Archivo a Leer"_s, u"Frame16"_s, {Option3, Option16, Option17});
    ui::keepRoom(Frame16);
    v->addLayout(fila({Frame6, cuales, Frame16}));

    Label5 = ui::label(f, u"Concurso Nº  1: "_s, u"Label5"_s);
    Text2 = caja(f, u"Text2"_s, 2, 400);
    Label6 = ui::label(f, u"2"_s, u"Label6"_s);
    Text1 = caja(f, u"Text1"_s, 2, 400);
    Label45 = ui::label(f, u"3"_s, u"Label45"_s);
    Text20 = caja(f, u"Text20"_s, 2, 400);
    // The third race number starts out of sight; PrepararLecturaBenzing shows it when
    // tercerConcursoBenzing accepts the race kind, and so does Option9_Click.
    Label45->hide();
    Text20->hide();
    Check2 = ui::checkBox(f, u"Designacion Reg"_s, u"Check2"_s);
    v->addLayout(fila({Label5, Text2, Label6, Text1, Label45, Text20, Check2}));

    Label37 = ui::label(f, u"Socio"_s, u"Label37"_s);
    Label80 = ui::label(f, u"Carrera"_s, u"Label80"_s);
    Label82 = ui::label(f, u"F Enceste"_s, u"Label82"_s);
    Frame17 = grupo(f, u"Datos del Reloj/Archivo"_s, u"Frame17"_s, {Label37, Label80, Label82});
    v->addWidget(Frame17);
    p.terminar({{u"Orden"_s, 500},
                {u"Pais"_s, 700},
                {u"Anilla"_s, 1340},
                {u"Comprobacion"_s, 1240, Qt::AlignHCenter},
                {u"Dia"_s, 500},
                {u"Car"_s, 500},
                {u"Sx"_s, 500},
                {u"Observ"_s, 1000},
                {u"Rosor"_s, 1690}});
    return f;
}

// Needs the tab built and s.reloj filled with the member and the race. The reading button goes off
// together with the emptied number boxes; in this source Option15_Click is what turns it on again,
// as Live brings its own number.
void LReloja1::PrepararLecturaBenzing() {
    Text2->clear();
    Text1->clear();
    Command2->setEnabled(false);
    // Disabled and hidden are different answers: a disabled box still shows its tick, while a
    // hidden one takes the question off the tab. Showing it in both visible cases undoes an
    // earlier hiding.
    switch (designacionRegional(comunidad(), cajas().Text8)) {
    case VistaDesignacion::Habilitada:
        Check2->show();
        Check2->setEnabled(true);
        break;
    case VistaDesignacion::Deshabilitada:
        Check2->show();
        Check2->setEnabled(false);
        break;
    case VistaDesignacion::Oculta:
        Check2->hide();
        break;
    }
    Label27->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label28->setText(lineaClub(club().cnombre));
    Label29->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    if (tercerConcursoBenzing(cajas().Text8)) {
        Text20->show();
        Label45->show();
    }
    Text2->setFocus();
}

// The first checked source wins, and with none of the three checked nothing happens. The hidden
// Option4 has no branch here either.
void LReloja1::Command2_Click() {
    if (Option9->isChecked()) {
        // A port text that is no number names no port: nothing is asked of
        // the library.
        const std::optional<int> puerto = puertoDeLista(Combo2->currentText());
        if (!puerto) {
            s.services.dialogs->aviso(kPuertoNoHabilitado);
            return;
        }
        const vendor::RespuestaBenzing r = benzing_->get_system_data(*puerto);
        // This one state ends the reading with a notice; any other goes on to the two calls below.
        if (r.estado == vendor::kBenzingPuertoNoHabilitado) {
            s.services.dialogs->aviso(kPuertoNoHabilitado);
            return;
        }
        // The record has to be stored before the next two calls, since they are given the window
        // and not the answer.
        registroBenzing = r.registro;
        ExtraerSocioReloj(*this);
        LeerRelojBenzing(*this);
    } else if (Option10->isChecked()) {
        LeerArchivoBenzing(*this);
    } else if (Option15->isChecked()) {
        // A Live file needs its type (CSV, D00 or PDF) chosen first; without one the notice
        // appears and no reader is called.
        if (Option3->isChecked() || Option16->isChecked() || Option17->isChecked()) {
            LeerArchivoBenzingLive(*this);
        } else {
            s.services.dialogs->aviso(u"Selecione un Archivo del Bencing Live"_s);
        }
    }
}

// Undoes what Option15_Click did to the boxes: Text2 can be edited again and the second and third
// numbers come back. The text of Text2 is left alone, so a "01" put there for Live remains.
void LReloja1::Option9_Click() {
    Command2->setText(u"Leer Reloj"_s);
    Text2->setReadOnly(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text20, Label6, Label45}) {
        w->show();
    }
    devolverFocoBenzing();
    Frame10->hide();
    Frame16->hide();
}

// Borrows the clock's set-up and then corrects it. The order matters, because Option9_Click sets
// the caption to "Leer Reloj" and hides Frame10, both of which are changed back here.
void LReloja1::Option10_Click() {
    Option9_Click();
    Command2->setText(u"Leer Archivo"_s);
    Frame10->show();
}

void LReloja1::Option15_Click() {
    Command2->setText(u"L Reloj Live"_s);
    Frame10->show();
    // Live works with one race, so its number is fixed to "01", locked against typing, and the
    // other number boxes disappear. With the number given, the reading button can go on at once.
    if (Option15->isChecked()) {
        Text2->setText(u"01"_s);
        Text2->setReadOnly(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text20, Label6, Label45}) {
            w->hide();
        }
        repaint();
        Command2->setEnabled(true);
    }
    Frame16->show();
    Frame10->show();
}

// Gives the focus back to the widget whose name wcontrol holds, such as "Text1". Any name other
// than these three leaves the focus where it is.
void LReloja1::devolverFocoBenzing() {
    if (wcontrol == u"Text2"_s) {
        Text2->setFocus();
    } else if (wcontrol == u"Text1"_s) {
        Text1->setFocus();
    } else if (wcontrol == u"Command2"_s) {
        Command2->setFocus();
    }
}

} // namespace relojes
