/*
 * Runs the dialog that reads a race's pigeons from a text file and adds them to the season
 * database. Focus drives it: entering Text2 clears the window, leaving it looks the race up and
 * shows Command1, which loads the file into filas_ and ListView1, and Command3 then stores them.
 * filas_ and the list are filled in the same order, so the position of the selected row is also
 * the index at which storing starts. The database pal_ is opened once, on construction, for the
 * current year.
 */
#include "clocks/deroru/Idatose.h"

#include "clocks/common/ArchivoNoValido.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Each message gets its own box, in list order, with the beep just before the box it belongs to.
void mostrar(ui::Dialogs& d, const entrada::Mensajes& mensajes) {
    for (const entrada::Mensaje& m : mensajes) {
        if (m.pitido) {
            QApplication::beep();
        }
        d.message(m.texto, ui::Buttons::Ok, m.icono, m.titulo);
    }
}

} // namespace

// construir() has to come first, because reiniciar() clears and hides the widgets it creates.
// abrirTemporada() comes last, as it may report a problem and queue the closing of the window.
Idatose::Idatose(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar Concurso del Unicon"_s);
    construir();
    reiniciar();
    abrirTemporada();
}

Idatose::~Idatose() = default;

void Idatose::construir() {
    auto* v = new QVBoxLayout(this);

    auto* concurso = new QGridLayout;
    // Puts a caption in column `col` and its box in the next one, which is why calls use columns 0
    // and 2. `largo` counts only for a box that can be typed in.
    const auto caja = [this, concurso](const QString& titulo, const QString& nombre, int fila,
                                       int col, bool escribir = false, int largo = 0) {
        QLineEdit* c = escribir ? ui::lineEdit(this, nombre, largo) : ui::shownBox(this, nombre);
        concurso->addWidget(ui::label(this, titulo), fila, col);
        concurso->addWidget(c, fila, col + 1);
        return c;
    };
    // The code box holds what the race table's code column holds.
    Text2 = caja(u"Concurso"_s, u"Text2"_s, 0, 0, true, 8);
    Text3 = caja(u"Nombre"_s, u"Text3"_s, 0, 2);
    Text4 = caja(u"Hora Suelta"_s, u"Text4"_s, 1, 0, true, 5);
    Text5 = caja(u"N/S/F/P"_s, u"Text5"_s, 1, 2);
    Text10 = caja(u"Adul/Jov"_s, u"Text10"_s, 2, 0);
    Text11 = caja(u"T Cesta"_s, u"Text11"_s, 2, 2);
    Text12 = caja(u"Reloj Marcha"_s, u"Text12"_s, 3, 0);
    Text9 = caja(u"Fecha"_s, u"Text9"_s, 3, 2);
    Text13 = caja(u"Dias"_s, u"Text13"_s, 4, 0);
    Text14 = caja(u"Amanecer"_s, u"Text14"_s, 4, 2);
    Text15 = caja(u"Atardecer"_s, u"Text15"_s, 5, 2);
    concurso->setColumnStretch(3, 1);

    QGroupBox* coordenadas = ui::groupBox(this, u"Coordenadas"_s, u"Frame1"_s);
    auto* g = new QGridLayout(coordenadas);
    ui::addCaptionedBoxes(g, coordenadas, 0,
                          {{u"Ordenada:"_s, u"Text6"_s, &Text6},
                           {u"Abcisa:"_s, u"Text7"_s, &Text7},
                           {u"Huso:"_s, u"Text8"_s, &Text8}});
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(concurso, 1);
    arriba->addWidget(coordenadas, 0, Qt::AlignTop);
    v->addLayout(arriba);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"orden"_s, 700, Qt::AlignRight},
                           {u"pais"_s, 700},
                           {u"anilla"_s, 1800},
                           {u"hora"_s, 1200},
                           {u"dia"_s, 600},
                           {u"soc"_s, 700}});
    v->addWidget(ListView1, 1);

    auto* socio = new QGridLayout;
    ui::addCaptionedBoxes(socio, this, 0,
                          {{u"Socio"_s, u"Text16"_s, &Text16}, {u"Club"_s, u"Text17"_s, &Text17}});
    socio->setColumnStretch(1, 1);
    v->addLayout(socio);

    Text1 = ui::shownBox(this, u"Text1"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ui::keepRoom(Text1);
    ui::keepRoom(ProgressBar1);
    v->addWidget(Text1);
    v->addWidget(ProgressBar1);

    Command1 = ui::button(this, u"&Leer Txt"_s, u"Command1"_s);
    Command3 = ui::button(this, u"&Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    ui::keepRoom(Command1);
    ui::keepRoom(Command3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addWidget(Command3);
    botones->addStretch(1);
    botones->addWidget(Command2);
    v->addLayout(botones);

    // eventFilter tells these three apart by pointer. The casts give the braced list a single
    // element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text4),
                       static_cast<QWidget*>(ListView1)}) {
        w->installEventFilter(this);
    }
    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { LeerTxt(); });
    ui::onClicked(Command3, d, [this] { GrabarPalomasListaDeroru(); });
    ui::onClicked(Command2, d, [this] { reject(); });
    connect(ListView1, &QTreeWidget::currentItemChanged, this,
            [this, d] { ui::guard(d, [&] { mostrarSocio(); }); });

    auto* conducta = ui::FormBehaviour::install(this);
    conducta->setLookup(Text2, [this] {
        if (hayConcursos()) {
            lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text2);
        }
    });
    Text2->setFocus();
}

void Idatose::abrirTemporada() {
    // The padding matters for years ending below 10: 2005 % 100 is 5, and the path needs "05".
    const QDate hoy = s.services.clock->now().date();
    const QString yy = QString::number(hoy.year() % 100).rightJustified(2, u'0');
    ruta_ = s.files().resolve(core::rutaTemporada(s, yy));
    QString problema;
    // Tested before opening, so a missing season is reported by its year and not with the
    // database's own error text.
    if (!s.files().fileExists(ruta_)) {
        problema = u"No existe la temporada de "_s + QString::number(hoy.year());
    } else {
        try {
            pal_ = db::Database::open(ruta_);
            return;
        } catch (const db::Error& e) {
            problema = e.description();
        }
    }
    // Only failures come this far, since a successful open returns above. pal_ is then closed, a
    // state that hayConcursos() and mostrarSocio() check for until the queued reject runs.
    s.services.dialogs->aviso(problema + u": "_s + QDir::toNativeSeparators(ruta_));
    // The window closes once it is shown.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool Idatose::hayConcursos() {
    return pal_.isOpen() && pal_.exists(u"select cocodigo from concurso"_s);
}

// Goes back to the state before a race is chosen. The list and filas_ are emptied together, so no
// row of the former file remains to be stored. Text2 keeps its text, because this also runs each
// time that box gets the focus.
void Idatose::reiniciar() {
    Text1->hide();
    ProgressBar1->hide();
    ListView1->clearRows();
    filas_.clear();
    Text3->clear();
    // A release time left from another race would offer "Leer Txt" without one.
    Text4->clear();
    Command1->hide();
    Command3->hide();
    // Shared through ProgramState. It starts false on each entry to Text2, and elegirConcurso()
    // reads it when the box is left: a blank code closes the window unless the flag has been set
    // in between.
    s.AyudaConcurso = false;
}

// Only Escape in the code box is consumed. Other events are acted on and then passed to QDialog,
// so typing and focus work as usual.
bool Idatose::eventFilter(QObject* o, QEvent* e) {
    if (o == Text2) {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (ui::isOwnFocusChange(e)) {
                reiniciar();
            }
            break;
        case QEvent::FocusOut:
            if (ui::isOwnFocusChange(e)) {
                ui::guard(s.services.dialogs, [&] { elegirConcurso(); });
            }
            break;
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            // Starts false so that a query that fails is not followed by a message saying there
            // are no races. Keys without text, such as the arrows or Shift, bring no message
            // either.
            bool vacia = false;
            ui::guard(s.services.dialogs, [&] { vacia = !hayConcursos(); });
            if (vacia && !k->text().isEmpty()) {
                s.services.dialogs->aviso(u"No Hay Concursos "_s);
            }
            break;
        }
        default:
            break;
        }
    } else if (o == Text4 && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        // A release time typed by hand is enough to offer the reading, even if the race lookup did
        // not show the button.
        if (!Text4->text().isEmpty()) {
            Command1->show();
        }
    } else if (o == ListView1 && e->type() == QEvent::FocusIn) {
        // Entering the list does not change its current row, so currentItemChanged stays silent
        // and the owner has to be refreshed here.
        ui::guard(s.services.dialogs, [&] { mostrarSocio(); });
    }
    return QDialog::eventFilter(o, e);
}

void Idatose::elegirConcurso() {
    Text2->setText(Text2->text().toUpper());
    const QString codigo = deroru::codigoImpreso(Text2->text());
    if (codigo.trimmed().isEmpty()) {
        if (!s.AyudaConcurso) {
            reject();
        }
        return;
    }
    // Coordinates count as UTM unless the setting says otherwise: a missing or null confutm gives
    // true, and only a stored false turns it off. Without UTM, Text8 keeps what it had.
    const bool utm = [&] {
        const QVariant v = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
        return !v.isValid() || v.isNull() || v.toBool();
    }();
    const deroru::ConcursoImpreso c = deroru::concursoImpreso(pal_, codigo, utm, Text5->text());
    // A race can be found and still be refused. Its data is then on screen while the messages are
    // read, except for the date, which needs the race to be accepted.
    if (c.hallado) {
        Text3->setText(c.Text3);
        Text4->setText(c.Text4);
        Text5->setText(c.Text5);
        Text6->setText(c.Text6);
        Text7->setText(c.Text7);
        if (utm) {
            Text8->setText(c.Text8);
        }
        Text13->setText(c.Text13);
        Text14->setText(c.Text14);
        Text15->setText(c.Text15);
        if (c.aceptado) {
            Text9->setText(c.Text9);
        }
    }
    mostrar(*s.services.dialogs, c.mensajes);
    if (!c.aceptado) {
        // After a refusal the code is removed and the focus returns to its box, so the next
        // attempt starts from an empty code.
        Text2->clear();
        reiniciar();
        Text2->setFocus();
        return;
    }
    Command1->show();
}

// archivo_ changes only on a real choice; cancelling returns false and keeps the earlier path.
bool Idatose::ArchivoAbrir() {
    const QString ruta =
        s.services.dialogs->openFile(u"Abrir"_s, u"Todos los archivos (*.*)|*.*"_s);
    if (ruta.isEmpty()) {
        return false;
    }
    archivo_ = ruta;
    return true;
}

void Idatose::LeerTxt() {
    // A cancelled choice reads nothing, not even the file chosen before.
    if (ArchivoAbrir()) {
        ImportarListaDeroru();
    } else if (archivo_.isEmpty()) {
        // Appears only while no file has been chosen in this window. Cancelling after an earlier
        // choice is silent and leaves the list as it was.
        s.services.dialogs->aviso(u" No se ha selecionado ningun archivo"_s);
    }
}

void Idatose::ImportarListaDeroru() {
    relojes::Lineas lineas;
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        try {
            lineas = relojes::leerLineasDeTexto(archivo_);
        } catch (const text::FileError& e) {
            // Override cursors are stacked, so each way out needs exactly one restore; here it
            // comes before the notice, which would otherwise appear under the busy cursor. The
            // return precedes any change to filas_, so a list read earlier remains.
            QApplication::restoreOverrideCursor();
            s.services.dialogs->aviso(e.problem() + u": "_s + QDir::toNativeSeparators(archivo_));
            return;
        }
        QApplication::restoreOverrideCursor();
    }
    const deroru::Impreso impreso = deroru::leerImpreso(lineas);
    // The complete records stay here for the store, while the list view only shows their columns.
    filas_ = impreso.filas;
    ListView1->clearRows();
    QList<ui::ListView::NewRow> filas;
    for (const deroru::FilaImpresa& f : filas_) {
        filas.append({f.orden, f.columnas()});
    }
    ListView1->addRows(filas);
    // Selecting the first row makes a store start at index 0 unless the user moves the selection.
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
    // The focus first: leaving the release-time box would show "Leer Txt" again.
    ListView1->setFocus();
    Command3->show();
    Command1->hide();
    if (!impreso.saltadas.isEmpty()) {
        QStringList n;
        for (int i : impreso.saltadas) {
            n << QString::number(i);
        }
        s.services.dialogs->aviso(u"Líneas de palomas sin anilla, socio u hora legibles, "
                                  u"no listadas: "_s +
                                  QString::number(impreso.saltadas.size()) + u" (la "_s +
                                  n.join(u", "_s) + u")"_s);
    }
}

void Idatose::mostrarSocio() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila || !pal_.isOpen()) {
        return;
    }
    // Column 5 is "soc", the sixth one set in construir(); reordering the list's columns means
    // changing this index too.
    const deroru::SocioImpreso socio = deroru::socioImpreso(pal_, fila->text(5).trimmed());
    Text16->setText(socio.nombre);
    Text17->setText(socio.nombreClub);
}

void Idatose::GrabarPalomasListaDeroru() {
    if (ListView1->rowCount() == 0) {
        ListView1->setFocus();
        return;
    }
    QTreeWidgetItem* actual = ListView1->selectedRow();
    // Storing runs from the selected row to the end. With 50 rows and the sixth selected, desde is
    // 5 and the bar's maximum 45. Without a selection it starts at the first row.
    const qsizetype desde = actual ? ListView1->indexOfTopLevelItem(actual) : 0;
    ProgressBar1->setMaximum(static_cast<int>(filas_.size() - desde));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    deroru::AltaImpreso r;
    try {
        r = deroru::grabarImpreso(pal_, filas_, desde,
                                  [this](int n) { ProgressBar1->setValue(n); });
    } catch (const db::Error& e) {
        // After a failure the selection and Command3 stay as they were, so the same store can be
        // tried again.
        ProgressBar1->hide();
        s.services.dialogs->aviso(u"No se han añadido las palomas a "_s +
                                  QDir::toNativeSeparators(ruta_) + u": "_s + e.description());
        return;
    }
    Text1->setText(u"Proceso Terminado"_s);
    Text1->show();
    ListView1->selectRow(ListView1->row(0));
    ListView1->setFocus();
    // Hidden after the focus has moved, since leaving Text4 shows Command1 again. With Command3
    // gone as well, this list is not stored a second time until a file is read anew.
    Command1->hide();
    Command3->hide();
    // Comes last, so the window behind the notice already shows the finished state.
    if (const QString a = deroru::avisoSinSocio(r.sinSocio); !a.isEmpty()) {
        s.services.dialogs->aviso(a);
    }
}

} // namespace relojes
