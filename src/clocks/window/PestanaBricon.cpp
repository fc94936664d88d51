/*
 * Sets up the Bricon tab and sends a reading to the clock, a binary file, a workbook or a separate
 * window. PrepararLecturaBricon writes the make and the model into Label12 and Label42, and
 * Command10_Click later reads those two labels back to decide whether the separate window takes
 * over. The preparation therefore has to come before the button is used, and the labels' texts are
 * part of the logic as well as the display.
 */
#include "clocks/window/LReloja1.h"

#include "clocks/bricon/LecturaBricon.h"
#include "clocks/window/PestanaReloj.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// The Bricon tab: the clock through the maker's reader, its files or its
// workbooks.

QWidget* LReloja1::construirBricon() {
    // Fills the pointers that the methods below use, so it must run before them. The rows added
    // after this go between the head lines and the list.
    PestanaReloj p(
        {.titulo = {u"Label43"_s, &Label43, u"LECTURA DEL RELOJ  BRICON"_s},
         .lineas = {{u"Label54"_s, &Label54}, {u"Label55"_s, &Label55}, {u"Label56"_s, &Label56}},
         .lista = {u"ListView5"_s, &ListView5},
         .lectura = {u"ProgressBar7"_s, &ProgressBar7},
         .grabacion = {u"ProgressBar10"_s, &ProgressBar10},
         .leer = {u"Command10"_s, &Command10, u"Leer Reloj"_s},
         .grabar = {u"Command11"_s, &Command11, u"Grabar"_s},
         .leidas = {u"Label48"_s, &Label48, u"Palomas Leidas"_s},
         .grabadas = {u"Label49"_s, &Label49, u"Palomas Grabadas"_s}});
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Option20 = ui::radioButton(f, u"Reloj"_s, u"Option20"_s);
    Option19 = ui::radioButton(f, u"Archivos"_s, u"Option19"_s);
    Option18 = ui::radioButton(f, u"Archivo Bricon Excel"_s, u"Option18"_s);
    Frame9 = grupo(f, u"Origen de los Datos"_s, u"Frame9"_s, {Option20, Option19, Option18});
    Label12 = ui::label(f, QString(), u"Label12"_s);
    Label42 = ui::label(f, QString(), u"Label42"_s);
    v->addLayout(fila({Frame9, Label12, Label42}));
    Text22 = caja(f, u"Text22"_s, 1, 300);
    Text24 = caja(f, u"Text24"_s, 0, 400);
    Text25 = caja(f, u"Text25"_s, 0, 400);
    // Text24, Text25 and List1 are created hidden, and no method of this tab's code below shows
    // them.
    Text24->hide();
    Text25->hide();
    List1 = new QListWidget(f);
    List1->setObjectName(u"List1"_s);
    List1->hide();
    Label62 = ui::label(f, u"Nombre"_s, u"Label62"_s);
    Label63 = ui::label(f, u"Version"_s, u"Label63"_s);
    Label64 = ui::label(f, u"Licencia -Socio"_s, u"Label64"_s);
    Frame18 = grupo(f, u"Datos Reloj"_s, u"Frame18"_s, {Label62, Label63, Label64});
    v->addLayout(fila({ui::label(f, u"Conc Nº"_s), Text22, Text24, Text25, Frame18}));
    p.terminar({{u"O"_s, 300},
                {u"Pais"_s, 500, Qt::AlignHCenter},
                {u"Anilla"_s, 1440},
                {u"Chip"_s, 1100},
                {u"Hora"_s, 1000, Qt::AlignHCenter},
                {u"dia"_s, 1200, Qt::AlignHCenter},
                {u"conc"_s, 700},
                {u"Observ"_s, 1800}});
    return f;
}

void LReloja1::PrepararLecturaBricon() {
    Label42->clear();
    Label54->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label55->setText(lineaClub(club().cnombre));
    Label56->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    Label12->setText(s.reloj.MarcaReloj);
    // The word shown here steers Command10_Click: "Speedy" can open the separate window, while
    // "Little" or an empty label keeps the reading in this tab.
    Label42->setText(modeloBricon(s.reloj.MarcaReloj, s.reloj.ModeloReloj));
    Text22->setFocus();
}

void LReloja1::Command10_Click() {
    // The workbook choice skips this test, so it is read in this tab for a Speedy too. For the
    // other two sources both label texts must match exactly, capitals included.
    if (Option19->isChecked() || Option20->isChecked()) {
        if (Label42->text() == u"Speedy"_s && Label12->text() == u"BRICON"_s) {
            if (s.services.windows) {
                // The window is modal, so this call holds the tab until it closes. The return
                // below applies even when there is no window service, and then neither the window
                // nor a reading in this tab starts.
                s.services.windows->showModal(
                    s.services.windows->create(QString(core::ventanas::Bricon), this));
            }
            return;
        }
    }
    if (Option19->isChecked()) {
        // Written before the file is chosen, so the number is that of the rows already in the
        // list.
        Label48->setText(u"Palomas Leidas : "_s + QString::number(ListView5->rowCount()));
        // Both conditions count: the chooser must succeed and dfichero must hold a name, otherwise
        // the list stays as it is.
        if (ArchivoAbrirB() && !dfichero.isEmpty()) {
            LeerArchivoBinarioBricon(*this);
        }
    } else if (Option18->isChecked()) {
        // A chooser that gives no file ends the click here, before List1 gets a title.
        if (!ArchivoAbrirE()) {
            return;
        }
        List1->addItem(TituloFichero);
        List1->setCurrentRow(0);
        // The second argument is true for the "Ustrava" installation and false for any other.
        LeerExcelBricon(*this, comunidad() == u"Ustrava"_s);
    } else if (Option20->isChecked()) {
        LeerRelojRS485(*this);
    }
}

// Only the caption and the button change here; the source itself is looked at when the button is
// pressed. An empty race box keeps the button off.
void LReloja1::Option19_Click() {
    Command10->setText(u"Leer Archivo"_s);
    Command10->setEnabled(!Text22->text().isEmpty());
}

void LReloja1::Option20_Click() {
    Command10->setText(u"Leer Reloj"_s);
    Command10->setEnabled(!Text22->text().isEmpty());
}

} // namespace relojes
