/*
 * Reads the races of a Benzing clock into a list and writes them to a text file.
 * LeerCarrerasBenzing runs the reading, whose callbacks fill the header boxes through
 * MostrarDatosReloj and move the progress bar; ListarEvaluacionBenzing then lists the rows and
 * enables Command3. CrearArchivoBencing writes from filas_ and enceste_, which the reading left
 * behind, together with the texts of the header boxes. The rows in filas_ must therefore stay in
 * step with those in ListView1.
 */
#include "clocks/benzing/RABencing.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/benzing/RelojBenzing.h"
#include "clocks/window/LecturaReloj.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Widgets.h"
#include "platform/vendor/Benzing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// Takes the port probe from the settings and BenzingSinReloj as the library; the other constructor
// accepts both from its caller and does all the building.
RABencing::RABencing(ProgramState& state, QWidget* parent)
    : RABencing(state, config::sondaPuertos(state.settings()),
                std::make_unique<vendor::BenzingSinReloj>(), parent) {}

// The order of the body matters: construir creates the widgets that the later lines use, and
// ListarPuertos needs both Combo2 and sonda_. The window starts with the reading frame hidden and
// file creation disabled, since there is nothing to show or write yet.
RABencing::RABencing(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
                     std::unique_ptr<vendor::BenzingLibrary> benzing, QWidget* parent)
    : QDialog(parent), s(state), sonda_(std::move(sonda)), benzing_(std::move(benzing)) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Crear Archivo desde Bencing"_s);
    construir();
    ui::FormBehaviour::install(this);
    encest->clearToBlank();
    Frame1->hide();
    Command3->setEnabled(false);
    ListarPuertos();
}

// Defined here and not in the header because the unique_ptr members point to classes that the
// header only declares; destroying them needs the full types.
RABencing::~RABencing() = default;

void RABencing::construir() {
    Label1 = ui::label(this, u"Fecha de la Suelta"_s, u"Label1"_s);
    encest = new ui::MaskedEdit(u"##/##/####"_s, this);
    encest->setObjectName(u"encest"_s);
    encest->setMaximumWidth(encest->fontMetrics().horizontalAdvance(u"00/00/00000"_s) + 16);
    Label1->setBuddy(encest);

    Frame2 = ui::groupBox(this, u"Puerto "_s, u"Frame2"_s);
    Label17 = ui::label(Frame2, u"Puerto del reloj:"_s, u"Label17"_s);
    Combo2 = ui::comboBox(Frame2, u"Combo2"_s, true);
    ui::limitTo(Combo2, 2);
    Combo2->setMinimumContentsLength(4);
    auto* h2 = new QHBoxLayout(Frame2);
    h2->addWidget(Label17);
    h2->addWidget(Combo2);

    Frame1 = ui::groupBox(this, u"Nº Reloj"_s, u"Frame1"_s);
    auto* g = new QGridLayout;
    // Each entry holds the addresses of two member pointers, so the loop below creates the widgets
    // and stores them in Label2 to Label6 and Text1 to Text5. The last number is the width in
    // characters.
    const struct {
        QLabel** etiqueta;
        QLineEdit** caja;
        QString texto, nombreEtiqueta, nombreCaja;
        int caracteres;
    } cajas[] = {
        {&Label2, &Text1, u"Licencia"_s, u"Label2"_s, u"Text1"_s, 10},
        {&Label3, &Text2, u"Socio"_s, u"Label3"_s, u"Text2"_s, 30},
        {&Label4, &Text3, u"Club"_s, u"Label4"_s, u"Text3"_s, 6},
        {&Label5, &Text4, u"Enceste"_s, u"Label5"_s, u"Text4"_s, 10},
        {&Label6, &Text5, u"Apertura"_s, u"Label6"_s, u"Text5"_s, 10},
    };
    int columna = 0;
    for (const auto& c : cajas) {
        *c.etiqueta = ui::label(Frame1, c.texto, c.nombreEtiqueta);
        *c.caja = ui::shownBox(Frame1, c.nombreCaja);
        (*c.caja)->setMinimumWidth(
            (*c.caja)->fontMetrics().horizontalAdvance(QString(c.caracteres + 1, u'0')));
        g->addWidget(*c.etiqueta, 0, columna);
        g->addWidget(*c.caja, 1, columna);
        // The stretch equals the character count, so spare width is shared in proportion: the 30
        // of "Socio" gets three times the 10 of "Licencia".
        g->setColumnStretch(columna, c.caracteres);
        ++columna;
    }
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    // The same ceiling that progresoBenzing caps its values at, so a long reading fills the bar
    // and stays there.
    ProgressBar1->setMaximum(kMaximoProgresoBenzing);
    ProgressBar1->hide();
    ListView1 = new ui::ListView(Frame1);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"orden"_s, 882, Qt::AlignLeft},
                           {u"Pais"_s, 1235, Qt::AlignRight},
                           {u"Anilla"_s, 2117, Qt::AlignRight},
                           {u"Rosor"_s, 2646, Qt::AlignLeft},
                           {u"Comprobacion"_s, 1765, Qt::AlignHCenter},
                           {u"Dia"_s, 2117, Qt::AlignHCenter},
                           {u"Car"_s, 882, Qt::AlignLeft},
                           {u"SN"_s, 707, Qt::AlignHCenter},
                           {u"enst"_s, 1764, Qt::AlignHCenter}});
    auto* v1 = new QVBoxLayout(Frame1);
    v1->addLayout(g);
    v1->addWidget(ProgressBar1);
    v1->addWidget(ListView1, 1);

    Command2 = ui::button(this, u"Leer Carreras"_s, u"Command2"_s);
    Command3 = ui::button(this, u"Crear Archivo"_s, u"Command3"_s);
    Command1 = ui::button(this, u"Salir"_s, u"Command1"_s);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Label1);
    arriba->addWidget(encest);
    arriba->addSpacing(16);
    arriba->addWidget(Frame2);
    arriba->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command2);
    botones->addWidget(Command3);
    botones->addStretch(1);
    botones->addWidget(Command1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(arriba);
    v->addWidget(Frame1, 1);
    v->addLayout(botones);

    // Each call places its second widget after its first, so the pairs must be chained from front
    // to back.
    setTabOrder(encest, Combo2);
    setTabOrder(Combo2, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);

    ui::Dialogs* dl = s.services.dialogs;
    ui::onClicked(Command2, dl, [this] { LeerCarrerasBenzing(); });
    ui::onClicked(Command3, dl, [this] { CrearArchivoBencing(); });
    ui::onClicked(Command1, dl, [this] { close(); });
    resize(ui::twipsToPixels(14500), ui::twipsToPixels(8000));
}

// Clears the box before filling it, so it can be called again to refresh the ports without
// duplicates.
void RABencing::ListarPuertos() {
    Combo2->clear();
    const QStringList puertos = puertosPresentes(*sonda_);
    Combo2->addItems(puertos);
    // Port 1 is offered first only where the computer has it.
    Combo2->setEditText(puertos.contains(u"1"_s) ? u"1"_s : QString());
}

void RABencing::LeerCarrerasBenzing() {
    // Disabled before anything can fail: on each early return below the button stays off, and only
    // a reading that reaches ListarEvaluacionBenzing turns it on again.
    Command3->setEnabled(false);
    // A port text that is no number names no port: nothing is asked of the
    // library.
    const std::optional<int> puerto = puertoDeLista(Combo2->currentText());
    if (!puerto) {
        s.services.dialogs->aviso(kPuertoNoHabilitado);
        return;
    }
    // Declared outside the block so that the result outlives the busy cursor, which ends with the
    // block, before a message box opens.
    LecturaCarrerasBenzing l;
    {
        ui::Ocupado ocupado(Qt::BusyCursor);
        l = leerCarrerasBenzing(
            *benzing_, *puerto,
            [this](const CabeceraBenzing& c) {
                // The header callback prepares the window for new rows. The list and filas_ are
                // emptied together, so the old reading's rows do not stand under the new clock's
                // data.
                Frame1->show();
                MostrarDatosReloj(c);
                ListView1->clearRows();
                filas_.clear();
                ProgressBar1->setValue(0);
                ProgressBar1->show();
            },
            [this](int valor) {
                // Repaints only when the value changes. repaint draws at once, without waiting for
                // the event loop, which does not get control back while this function is running.
                if (ProgressBar1->value() != valor) {
                    ProgressBar1->setValue(valor);
                    ProgressBar1->repaint();
                }
            });
    }
    if (l.fin == FinLectura::PuertoNoHabilitado) {
        s.services.dialogs->aviso(kPuertoNoHabilitado);
        return;
    }
    if (l.fin == FinLectura::TiempoAgotado) {
        s.services.dialogs->aviso(kTiempoAgotado);
        return;
    }
    ListarEvaluacionBenzing(l);
}

void RABencing::MostrarDatosReloj(const CabeceraBenzing& c) {
    Frame1->setTitle(u"Nº de Reloj : "_s + c.reloj);
    Text4->setText(c.enceste);
    Text5->setText(c.apertura);
    // The release date is copied at this moment, and CrearArchivoBencing uses the copy. Text typed
    // in encest later does not change the folder of rows already read; it counts from the next
    // reading.
    enceste_ = encest->text();
    Text1->setText(c.licencia);
    Text2->setText(c.nombre);
    Text3->setText(c.club);
    // Draws the header data now, while the reading is still in progress.
    repaint();
}

void RABencing::ListarEvaluacionBenzing(const LecturaCarrerasBenzing& l) {
    // The records are kept as well as listed, because the file is written from filas_ and not from
    // the cells of the list.
    filas_ = l.filas;
    QList<ui::ListView::NewRow> filas;
    filas.reserve(l.filas.size());
    for (const FilaCarreraBenzing& f : l.filas) {
        filas.append({f.orden, f.columnas()});
    }
    ListView1->addRows(filas);
    ListView1->setFocus();
    ProgressBar1->hide();
    Command3->setEnabled(true);
    // A status above 0 is reported after the rows are listed and Command3 is enabled, so the
    // records that arrived before the error can still be written.
    if (l.estado > 0) {
        MensajeErrorReloj(*s.services.dialogs, l.estado);
    }
}

void RABencing::CrearArchivoBencing() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    // The folder comes from the release date. A date that gives no folder stops here, before a
    // path is built or anything is written.
    const std::optional<QString> carpeta = carpetaFechaBenzing(enceste_);
    if (!carpeta) {
        s.services.dialogs->aviso(u"La Fecha de la Suelta no es correcta"_s);
        encest->setFocus();
        return;
    }
    const CajasArchivoBenzing c{Text1->text(), Text2->text(), Text3->text(), Text4->text(),
                                Text5->text()};
    const QString ruta = rutaArchivoCarreras(s.RutaPrograma, *carpeta, c);
    // Declared outside the block so the notes are still there for the message, which appears once
    // the busy cursor has gone.
    QStringList notas;
    {
        ui::Ocupado ocupado(Qt::BusyCursor);
        notas = escribirArchivoBenzing(s.files(), ruta, lineasArchivoBenzing(c, filas_));
    }
    ListView1->selectLastRow();
    // Club and licence are trimmed for the message: "123 " and "4567" give "Archivo C1234567.Txt
    // creado".
    s.services.dialogs->aviso(text::changedValuesText(
        notas, u"Archivo C"_s + c.club.trimmed() + c.licencia.trimmed() + u".Txt creado"_s));
}

} // namespace relojes
