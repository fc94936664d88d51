/*
 * Asks for a race file as the window first shows, lets the user view its race and then has
 * cambiarCodigoFichero write it under a new code and kind. Control runs from showEvent to
 * ArchivoAbrir, then List1_DblClick fills the origin boxes, and Command1_Click does the rewrite.
 * The path in ruta_ and the current list item tie these steps together: without both, viewing and
 * rewriting do nothing. After a rewrite the path, the shared program state and the list all move
 * on to the new file.
 */
#include "exchange/utilities/CcConA.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "exchange/export/Salida.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/utilities/CodigoFichero.h"
#include "exchange/utilities/Controles.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBox.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;

namespace utilities {

namespace {

// The busy pointer while the window works, restored however it ends.
struct Ocupado {
    // Qt keeps override cursors on a stack, so each set needs its one restore; tying the pair to a
    // scope keeps them matched on early returns and exceptions too.
    Ocupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ocupado() { QApplication::restoreOverrideCursor(); }
};

} // namespace

CcConA::CcConA(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Cambiar un concurso de Codigo"_s);
    auto* raiz = new QVBoxLayout(this);

    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setMaximumHeight(List1->fontMetrics().height() * 3);
    raiz->addWidget(List1);

    QGroupBox* Frame1 = ui::groupBox(this, u"&Codigo Concurso Origen"_s, u"Frame1"_s);
    auto* g1 = new QGridLayout(Frame1);
    Text1 = ui::shownBox(Frame1, u"Text1"_s);
    Text2 = ui::shownBox(Frame1, u"Text2"_s);
    Text6 = ui::shownBox(Frame1, u"Text6"_s);
    Text7 = ui::shownBox(Frame1, u"Text7"_s);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(u'W') * 6 + 12);
    Text7->setFixedWidth(Text7->fontMetrics().horizontalAdvance(u'W') * 2 + 12);
    g1->addWidget(Text1, 0, 0);
    g1->addWidget(Text2, 0, 1, 1, 4);
    QLabel* Label2 = ui::label(Frame1, u"Fecha"_s, u"Label2"_s);
    QLabel* Label3 = ui::label(Frame1, u"Categ"_s, u"Label3"_s);
    g1->addWidget(Label2, 1, 0);
    g1->addWidget(Text6, 1, 1);
    g1->addWidget(Label3, 1, 2);
    g1->addWidget(Text7, 1, 3);
    g1->setColumnStretch(4, 1);
    raiz->addWidget(Frame1);

    QGroupBox* Frame2 = ui::groupBox(this, u"Nuevo Codigo Final"_s, u"Frame2"_s);
    auto* f2 = new QHBoxLayout(Frame2);
    Text3 = cajaCodigo(Frame2, u"Text3"_s, 6);
    // Editable so that a bare kind letter can be typed; eventFilter turns it into the full name
    // when the focus leaves.
    Combo1 = ui::comboBox(Frame2, u"Combo1"_s, /*editable=*/true);
    Combo1->addItems({u"Nacional"_s, u"Social"_s, u"Federativo"_s, u"Pichones"_s, u"Regional"_s,
                      u"Exposicion"_s, u"Rayon"_s, u"InterNacional"_s, u"InterClub"_s});
    // Starting with no kind is a valid choice: letraClaseFichero then gives an empty letter, and
    // the rewritten lines keep the kind letter they had.
    Combo1->setCurrentIndex(-1);
    Combo1->setCompleter(nullptr); // what is typed stays as typed
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u"InterNacional"_s) + 48);
    Text4 = ui::shownBox(Frame2, u"Text4"_s);
    f2->addWidget(Text3);
    f2->addWidget(Combo1);
    f2->addWidget(Text4, 1);
    raiz->addWidget(Frame2);

    Text5 = ui::statusBox(this, u"Text5"_s);
    raiz->addWidget(Text5);

    std::tie(Command1, Command2) = aceptarSalir(this, raiz);
    raiz->addStretch(1);
    // Disabled until the focus reaches Combo1, which is where eventFilter enables it.
    Command1->setEnabled(false);

    ordenTabulacion({List1, Text1, Text2, Text6, Text7, Text3, Combo1, Text4, Command1, Command2});

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] {
        Text3->clear();
        pista(s, u"Importar/Exportar/Utilidades"_s);
        reject();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this] { ui::guard(s.services.dialogs, [this] { List1_DblClick(); }); });
    ui::FormBehaviour::install(this);
    // The list needs Enter for itself: eventFilter treats it as a double-click on the current
    // file.
    ui::FormBehaviour::keepEnter(List1);
    // Qt runs the filter installed last first, so this one sees an event ahead of any set on the
    // same widget before it.
    for (QWidget* w :
         {static_cast<QWidget*>(List1), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo1),
          static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)}) {
        w->installEventFilter(this);
    }
    resize(ui::twipsToPixels(7600), ui::twipsToPixels(4600));
}

void CcConA::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again; the flag keeps the chooser to the
    // first.
    if (abierto_) {
        return;
    }
    abierto_ = true;
    // The chooser comes as the window opens.
    QTimer::singleShot(0, this,
                       [this] { ui::guard(s.services.dialogs, [this] { ArchivoAbrir(); }); });
}

// Cancelling leaves the list empty but ruta_ as it was, so the handlers must test the current item
// as well as the path.
void CcConA::ArchivoAbrir() {
    List1->clear();
    // A race exchange file is what the window rewrites: those come first,
    // any file still to be had.
    const QString ruta = s.services.dialogs->openFile(
        u"Abrir Archivo de Concurso"_s,
        u"Archivos de Concurso (*.Tir)|*.Tir|Todos los archivos (*.*)|*.*"_s);
    if (ruta.isEmpty()) {
        return;
    }
    // The window works from its own ruta_; the program state gets a copy of the path and the bare
    // name.
    ruta_ = ruta;
    s.RutaFichero = ruta;
    s.NombreFichero = QFileInfo(ruta).fileName();
    List1->addItem(s.NombreFichero);
    List1->setCurrentRow(0);
    List1->setFocus();
}

bool CcConA::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (o == List1 && e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // True consumes the key, so Enter does not go on to the list or the form as well. With
            // no current item the key passes through.
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && List1->currentItem()) {
                List1_DblClick();
                return true;
            }
            return false;
        }
        if ((e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) ||
            !ui::isOwnFocusChange(e)) {
            return false;
        }
        const bool entra = e->type() == QEvent::FocusIn;
        if (o == Text3 && entra) {
            pista(s, u"Escribir el Codigo del Concurso a Cambiar en A"_s);
        } else if (o == Text3) {
            if (!Text3->text().isEmpty()) {
                const QString codigo = Text3->text().toUpper();
                // Codes are kept in capitals: "ab12" becomes "AB12" on leaving the box. The text
                // is set again just when it differs.
                if (codigo != Text3->text()) {
                    Text3->setText(codigo);
                }
                // Keeping the file's own code is allowed, for instance to change the kind alone;
                // the race name is then shown beside it.
                if (codigo == Text1->text()) {
                    Text4->setText(Text2->text());
                }
            }
        } else if (o == Combo1 && entra) {
            // Enter from here reaches "&Aceptar".
            Command1->setEnabled(true);
        } else if (o == Combo1) {
            // The letters are not all initials: "A" gives "Regional", "R" gives "Rayon" and "M"
            // gives "InterNacional". Other text comes back unchanged, so findText below looks up
            // names that are in the list.
            const QString nombre = nombreClaseEscrita(Combo1->currentText());
            if (nombre != Combo1->currentText()) {
                Combo1->setCurrentIndex(Combo1->findText(nombre, Qt::MatchExactly));
            }
            Command1->setEnabled(true);
        } else if (o == Command1 && entra) {
            pista(s, u"Enpezar El Proceso"_s);
        } else if (o == Command2 && entra) {
            pista(s, u"Salir"_s);
        }
        return false;
    });
}

void CcConA::List1_DblClick() {
    Text5->clear();
    if (ruta_.isEmpty() || !List1->currentItem()) {
        return;
    }
    // Only the lines that tell the race: the file may be of any size.
    QStringList lineas;
    try {
        // Read before any box is touched: if the file can't be read, the boxes keep what they
        // showed.
        lineas = formatos::cabezaConcurso(text::TextIndex(s.files().resolve(ruta_)));
    } catch (const text::FileError& e) {
        s.services.dialogs->aviso(QString::fromUtf8(e.what()));
        return;
    }
    const QString nombre = List1->currentItem()->text();
    // The first letter of the file name decides how its head is read: concursoFichero takes "C" as
    // a single-table layout and finds the layout of the others from the lines themselves.
    const QChar letra = nombre.isEmpty() ? QChar() : nombre[0];
    if (letra == u'R' || letra == u'E' || letra == u'A' || letra == u'C') {
        const ConcursoFichero c = concursoFichero(lineas, letra);
        // A head that is not recognised gives four empty texts, which clears what an earlier file
        // left. Cursor position 0 shows the start of a text wider than its box.
        for (const auto& [caja, texto] : {std::pair{Text1, c.codigo}, std::pair{Text2, c.nombre},
                                          std::pair{Text6, c.fecha}, std::pair{Text7, c.clase}}) {
            caja->setText(texto);
            caja->setCursorPosition(0);
        }
    }
    Text3->setFocus();
}

void CcConA::Command1_Click() {
    // An empty kind is not refused here, since it means the kind stays.
    if (Text3->text().isEmpty() || ruta_.isEmpty() || !List1->currentItem()) {
        return;
    }
    const QString nombre = List1->currentItem()->text();
    const QChar letra = nombre.isEmpty() ? QChar() : nombre[0];
    // Narrower than the set in List1_DblClick: a "C" file can be viewed but is not rewritten.
    if (letra == u'E' || letra == u'R' || letra == u'A') {
        Ocupado ocupado;
        // Used in the file's closing line: with "/" the 5th of March 2024 is written "*05/03/24".
        // An empty setting falls back to "/".
        const QChar separador = s.SeparadorFecha.isEmpty() ? u'/' : s.SeparadorFecha[0];
        // The season's year matters for the kind letter: after 2012 "Regional" gives "A" and
        // "InterNacional" gives "M", while up to 2012 the first letter is taken, "R" and "I".
        const CambioFichero c = cambiarCodigoFichero(
            s.files(), ruta_, Text3->text(),
            letraClaseFichero(Combo1->currentText(), core::valorAno(core::confanoActual(s))),
            s.services.clock->today(), separador);
        // The two fields are independent. A new path alone is success, an error alone means no new
        // file was put in place, and both together mean the new file stands but the old one could
        // not be deleted.
        if (!c.nuevo.isEmpty()) {
            // The list names the file now there.
            ruta_ = c.nuevo;
            s.RutaFichero = c.nuevo;
            s.NombreFichero = c.nombreNuevo;
            List1->currentItem()->setText(c.nombreNuevo);
            Text5->setText(u"Proceso Termimado"_s + formatos::lineasCortas(c.cortas));
            exportar::avisarRecortes(*s.services.dialogs, c.letras);
        }
        if (!c.error.isEmpty()) {
            s.services.dialogs->aviso(c.error);
            // With no new file the button stays enabled, so the code can be corrected and tried
            // again.
            if (c.nuevo.isEmpty()) {
                return;
            }
        }
    }
    // Going back into Combo1 enables it again, and a further run starts from the file just
    // written.
    Command1->setEnabled(false);
    Command2->setFocus();
}

} // namespace utilities
