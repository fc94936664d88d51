/*
 * Builds the shared parts of an arrival import dialog and runs the cycle from box check to reading
 * to storing, leaving a subclass to say what its boxes check and how it reads. A filter on the
 * whole application catches focus leaving a box and hands it to alSalir, whose answer is the box
 * to go back to. An accepted race fills ctx_, which the subclass's reading and Grabar both work
 * from. The lists are refilled from the staging table by the code in Text3, after a reading and
 * when the member list gains the focus. A window must build its boxes, lists and buttons before it
 * calls conectar, which uses them.
 */
#include "clocks/importacion/VentanaImportacion.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "clocks/arrivals/ListasImportacion.h"
#include "common/lookups/Protocolo.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace importacion {

void anchoDe(QLineEdit* e, int caracteres) {
    // The digit 0 stands for an average character and 12 pixels are added for frame and margins:
    // with a digit 7 pixels wide, 5 characters give 7 * 5 + 12 = 47.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(u'0') * caracteres + 12);
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja) {
    QLabel* l = ui::label(padre, texto);
    // Qt sends the focus to the buddy when the letter marked with & in the label is pressed with
    // Alt.
    l->setBuddy(caja);
    return l;
}

QList<ui::ListColumn> columnasSocios() {
    // The cells that ListarSocios adds go in by position, so this order has to follow that of
    // `columnas` in each member line; listasLlegadas appends "Club" as the last one.
    return {{u"Licencia"_s, 900},
            {u"Nombre"_s, 2400},
            {u"Desv"_s, 600, Qt::AlignRight},
            {u"Palenv"_s, 700, Qt::AlignRight},
            {u"PalReg"_s, 700, Qt::AlignRight},
            {u"Dista"_s, 900, Qt::AlignRight},
            {u"TCesca"_s, 700},
            {u"HRM"_s, 700},
            {u"Ordenada"_s, 1200, Qt::AlignRight},
            {u"Abcisa"_s, 1200, Qt::AlignRight},
            {u"Huso"_s, 500}};
}

QList<ui::ListColumn> columnasPalomas(Qt::Alignment numero, Qt::Alignment centro,
                                      const ui::ListColumn& ultima) {
    return {{QStringLiteral(u"N\u00ba"), 500, numero},
            {u"Pais"_s, 500},
            {u"Anilla"_s, 1300},
            {u"Hora"_s, 1000, centro},
            {u"Dia"_s, 400, Qt::AlignRight},
            {u"N"_s, 300, centro},
            {u"S"_s, 300, centro},
            {u"S"_s, 300, centro},
            {u"T.Real"_s, 900, Qt::AlignRight},
            {u"Veloc"_s, 1100, Qt::AlignRight},
            {u"Rossor"_s, 1000},
            ultima};
}

VentanaImportacion::VentanaImportacion(ProgramState& state, QWidget* parent)
    : QDialog(parent), s(state) {
    // A missing or null setting counts as true; just a stored value that converts to false turns
    // it off. Both import windows hand the result to leerConcurso.
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    confutm_ = !utm.isValid() || utm.isNull() || utm.toBool();
}

// ---- Parts

QGridLayout* VentanaImportacion::cajasClubConcurso(int ancho) {
    // Captions lie in column 0, codes in column 1 and names from column 2 on. With `ancho` 3 a
    // name covers columns 2 to 4, which leaves a third row of three cells free for the caller's
    // labels.
    auto* cajas = new QGridLayout;
    Text2 = ui::lineEdit(this, u"Text2"_s, 4);
    anchoDe(Text2, 5);
    Text7 = ui::shownBox(this, u"Text7"_s);
    // The race box holds a whole race code (cocodigo).
    Text3 = ui::lineEdit(this, u"Text3"_s, 8);
    anchoDe(Text3, 9);
    Text8 = ui::shownBox(this, u"Text8"_s);
    cajas->addWidget(etiqueta(this, u"C&lub"_s, Text2), 0, 0);
    cajas->addWidget(Text2, 0, 1);
    cajas->addWidget(Text7, 0, 2, 1, ancho);
    cajas->addWidget(etiqueta(this, u"C&onc "_s, Text3), 1, 0);
    cajas->addWidget(Text3, 1, 1);
    cajas->addWidget(Text8, 1, 2, 1, ancho);
    cajas->setColumnStretch(2, 1);
    return cajas;
}

QGridLayout* VentanaImportacion::datosConcurso() {
    auto* datos = new QGridLayout;
    // The last number is the first grid column of the group, captions there and boxes in the next,
    // so groups at 0, 2 and 4 put their boxes in 1, 3 and 5, the columns stretched below.
    ui::addCaptionedBoxes(datos, this, 0,
                          {{u"FSuelta"_s, u"Text4"_s, &Text4},
                           {u"FEnceste"_s, u"Text15"_s, &Text15},
                           {u"H.Suelta"_s, u"Text19"_s, &Text19}});
    ui::addCaptionedBoxes(datos, this, 2,
                          {{u"Ordenada"_s, u"Text16"_s, &Text16},
                           {u"Abcisa"_s, u"Text17"_s, &Text17},
                           {u"Huso"_s, u"Text18"_s, &Text18}});
    ui::addCaptionedBoxes(datos, this, 4,
                          {{u"Dias"_s, u"Text20"_s, &Text20},
                           {u"Amanecer"_s, u"Text21"_s, &Text21},
                           {u"Atardecer"_s, u"Text22"_s, &Text22}});
    for (int c : {1, 3, 5}) {
        datos->setColumnStretch(c, 1);
    }
    return datos;
}

QGroupBox* VentanaImportacion::listasLlegadas(bool live) {
    // The Live window centres its short columns and names the race in full.
    const Qt::Alignment centro = live ? Qt::AlignHCenter : Qt::AlignLeft;
    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    ListView1 = new ui::ListView(Frame2);
    ListView1->setObjectName(u"ListView1"_s);
    // columnasSocios returns a fresh list, so the column appended here stays with this window.
    ListView1->setColumns(columnasSocios() << ui::ListColumn{u"Club"_s, 600, centro});
    ListView2 = new ui::ListView(Frame2);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns(
        columnasPalomas(live ? Qt::AlignLeft : Qt::AlignRight, centro,
                        live ? ui::ListColumn{u"Carrera"_s, 800} : ui::ListColumn{u"Car"_s, 400}));
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addWidget(ListView1, 1);
    f2->addWidget(ListView2, 1);
    return Frame2;
}

void VentanaImportacion::pie(QBoxLayout* raiz) {
    Text9 = ui::shownBox(this, u"Text9"_s);
    Text10 = ui::shownBox(this, u"Text10"_s);
    raiz->addWidget(Text9);
    raiz->addWidget(Text10);
    Frame9 = ui::groupBox(this, u"Grabando Palomas"_s, u"Frame9"_s);
    ProgressBar1 = new QProgressBar(Frame9);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    (new QVBoxLayout(Frame9))->addWidget(ProgressBar1);
    ui::keepRoom(Frame9);
    Frame9->hide();
    auto* abajo = new QHBoxLayout;
    raiz->addLayout(abajo);
    abajo->addWidget(Frame9, 1);
    Command1 = ui::button(this, u"Co&menzar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    for (QPushButton* b : {Command1, Command3, Command2}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line
        // edit would then press one of them.
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
}

ui::FormBehaviour* VentanaImportacion::conectar() {
    ui::Dialogs* d = s.services.dialogs;
    // Comenzar is virtual and looked up at the click, so the subclass's reading runs although the
    // connection is made here.
    ui::onClicked(Command1, d, [this] { Comenzar(); });
    ui::onClicked(Command3, d, [this] { Grabar(); });
    ui::onClicked(Command2, d, [this] { reject(); });
    // A double click does what Enter does in teclaListas: the member stays selected and the focus
    // moves to its pigeons.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView2->setFocus(); });
    auto* conducta = ui::FormBehaviour::install(this);
    conducta->setLookup(Text2, [this] { lookups::abrirAyuda(s, lookups::Ayuda::Club, Text2); });
    // Installed on the application, the filter sees the events of all its widgets; eventFilter
    // drops those of other windows. Qt takes it off again when this dialog is destroyed.
    qApp->installEventFilter(this);
    resize(ui::twipsToPixels(14800), ui::twipsToPixels(10500));
    // Handed back so that a window can add lookups of its own, as relojT does for the race box.
    return conducta;
}

bool teclaListas(QObject* o, const QKeyEvent* k, ui::ListView* socios, ui::ListView* palomas,
                 const std::function<void(int)>& palomasDe) {
    if (o == socios) {
        // With nothing selected the index is -1, so Down asks for row 0 and Up, held at 0, for row
        // 0 too. In an empty list Down gives min(0, -1) = -1, which palomasDe turns away.
        const int actual = socios->indexOfTopLevelItem(socios->selectedRow());
        // The arrows are not used up: the result stays false, so the list still moves its own
        // selection after the pigeons are shown.
        if (k->key() == Qt::Key_Down) {
            palomasDe(std::min(actual + 1, socios->rowCount() - 1));
        } else if (k->key() == Qt::Key_Up) {
            palomasDe(std::max(actual - 1, 0));
        } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            palomas->setFocus();
            return true;
        } else if (!k->text().isEmpty() && k->text()[0].isPrint()) {
            // The tree's own keyboard search would move the selection without refilling the pigeon
            // list.
            return true; // no search by typing
        }
    } else if (o == palomas && k->key() == Qt::Key_Escape) {
        socios->setFocus();
        return true;
    }
    return false;
}

// ---- Boxes

bool VentanaImportacion::eventFilter(QObject* o, QEvent* e) {
    // Events also arrive for objects that are no widgets and for message boxes, which are windows
    // of their own; neither belongs to this form.
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) {
        return false;
    }
    // Keys and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool VentanaImportacion::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        return teclaListas(o, static_cast<QKeyEvent*>(e), ListView1, ListView2,
                           [this](int fila) { palomasDe(fila); });
    }
    // While a return to a box is pending, the boxes the focus passes through must not be checked,
    // or a second message could follow the first.
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        (retener_ || !ui::isOwnFocusChange(e))) {
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        if (o == Text2) {
            s.AyudaClub = false;
        } else if (o == ListView1) {
            // Refilling on entry makes the lists follow whatever code the race box holds now.
            // ListarSocios selects the first member again, and ListarPalomas is virtual, so a
            // window may list the pigeons its own way.
            ListarSocios();
            ListarPalomas();
        }
    } else if (e->type() == QEvent::FocusOut && !comprobando_) {
        QWidget* volver = nullptr;
        {
            // A check can open a message or move the focus, and either can send another FocusOut
            // here; the flag keeps that from starting a check inside the check. It is restored
            // even if alSalir throws.
            const QScopedValueRollback<bool> comprobando(comprobando_, true);
            volver = alSalir(o);
        }
        volverA(volver);
    }
    // Focus events are just watched: used up here, they would never reach the box itself.
    return false;
}

void VentanaImportacion::volverA(QWidget* caja) {
    if (!caja) {
        return;
    }
    // Back into the box once the focus has settled where it was going.
    retener_ = caja;
    // Run on the next turn of the event loop, and dropped if the dialog is gone by then. retener_
    // is cleared after setFocus, so the focus change it causes is still ignored by filtrar; being
    // a QPointer, it reads null if the box was deleted.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* r = retener_) {
            r->setFocus();
        }
        retener_ = nullptr;
    });
}

void VentanaImportacion::mostrarConcurso(const llegadas::FichaConcurso& f) {
    Text8->setText(f.nombre);
    // The context goes in with the boxes so that what is shown and what is read or stored belong
    // to the same race.
    ctx_ = f.contexto;
    Text4->setText(f.fecha);
    Text15->setText(f.enceste);
    Text19->setText(f.hora);
    Text16->setText(f.ordenada);
    Text17->setText(f.abcisa);
    Text18->setText(f.huso);
    Text20->setText(f.dias);
    Text21->setText(f.amanecer);
    Text22->setText(f.atardecer);
}

QWidget* VentanaImportacion::sinCondiciones() {
    s.services.dialogs->aviso(u"No Tiene Relleno PalClub (Socio,Palomas,Ticesta,TiRema) "_s);
    for (QLineEdit* c :
         {Text3, Text8, Text15, Text4, Text19, Text16, Text17, Text18, Text20, Text21, Text22}) {
        c->clear();
    }
    // The result is meant to be returned from alSalir, which brings the user back to the emptied
    // race box. ctx_ is not touched here.
    return Text3;
}

// ---- Lists

void VentanaImportacion::ListarSocios() {
    // Cleared before the code is looked at, so an empty race box leaves an empty member list.
    ListView1->clearRows();
    const QString codigo = Text3->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        return;
    }
    for (const llegadas::LineaSocio& l :
         llegadas::sociosImportacion(core::abrirInforme(s), s.dbPal, codigo)) {
        // The licence is the row's key; palomasDe reads it back to find the pigeons.
        ListView1->addRow(l.licencia, l.columnas);
    }
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
}

void VentanaImportacion::ListarPalomas() {
    if (Text3->text().trimmed().isEmpty() || ListView1->rowCount() == 0 ||
        !ListView1->selectedRow()) {
        return;
    }
    palomasDe(ListView1->indexOfTopLevelItem(ListView1->selectedRow()));
}

void VentanaImportacion::palomasDe(int fila) {
    // Negative rows are turned away here, while a row past the end is for the caller to prevent:
    // teclaListas caps it at the last row.
    if (ListView1->rowCount() == 0 || fila < 0) {
        return;
    }
    const QString licencia = ui::ListView::key(ListView1->row(fila)).trimmed();
    ListView2->clearRows();
    for (const QStringList& p : llegadas::palomasImportacion(
             core::abrirInforme(s), Text3->text().trimmed().toUpper(), licencia)) {
        // The first column doubles as the row's key, so each line needs at least one column.
        ListView2->addRow(p.front(), p);
    }
}

// ---- Reading

void VentanaImportacion::empezarLectura(const QString& leyendo, bool barra) {
    // Remembered so that acabarLectura hides the frame just when this reading showed it.
    barra_ = barra;
    if (barra_) {
        Frame9->show();
        ProgressBar1->show();
    }
    Text9->clear();
    Text10->setText(leyendo);
    // The reading starts straight after this, before the event loop can paint, so the new text has
    // to be drawn now.
    repaint();
    Command2->setEnabled(false);
    // Qt stacks override pointers, so each one set needs one restore; leerEsperando pairs them,
    // also when the reading throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void VentanaImportacion::acabarLectura() {
    // "&Salir" comes back whatever happens.
    QApplication::restoreOverrideCursor();
    Command2->setEnabled(true);
    if (barra_) {
        Frame9->hide();
    }
}

void VentanaImportacion::detenida(const QString& mensaje) {
    // Takes away the "reading" text, which would otherwise stay beside the message of a reading
    // that stopped.
    Text10->clear();
    s.services.dialogs->message(mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

void VentanaImportacion::mostrarLeidas() {
    ListarSocios();
    ListarPalomas();
    Command3->setEnabled(ListView1->rowCount() > 0);
    if (ListView1->rowCount() > 0) {
        // Unless the list already had the focus, this passes through filtrar and fills both lists
        // once more.
        ListView1->setFocus();
    }
}

void VentanaImportacion::terminar(const QString& aviso) {
    Text10->setText(u"Proceso Terminado"_s);
    // The lists come before the notice, so the message opens over the finished result.
    mostrarLeidas();
    if (!aviso.isEmpty()) {
        s.services.dialogs->aviso(aviso);
    }
}

// ---- Store

void VentanaImportacion::Grabar() {
    ui::Dialogs* d = s.services.dialogs;
    db::Database& informe = core::abrirInforme(s);
    // Without an accepted race the count is 0; opcionesGrabar decides whether that ends the
    // matter, before the user is asked anything.
    const int n = ctx_.codigo.isEmpty() ? 0 : llegadas::contarImportadas(informe, ctx_.codigo);
    llegadas::OpcionesGrabarImportadas o;
    if (!opcionesGrabar(n, o)) {
        return;
    }
    if (d->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    Frame9->show();
    ProgressBar1->show();
    // With 40 pigeons the range is 0 to 41, so step 40 still leaves the bar short of full. With
    // none it is 0 to 1, since QProgressBar takes 0 to 0 as a busy indicator.
    ProgressBar1->setRange(0, n + 1);
    ProgressBar1->setValue(0);
    // Hides the frame if the store throws; on the normal path it is dismissed and the frame hidden
    // by hand, before any message opens.
    auto fin = qScopeGuard([this] { Frame9->hide(); });
    if (const QVariant z = db::fieldOrEmpty(s.rsConfig, u"zczs"_s); z.isValid() && !z.isNull()) {
        o.zczs = z.toString();
    }
    o.paso = [this](int grabadas) { ProgressBar1->setValue(grabadas); };
    const llegadas::ResultadoGrabarImportadas r =
        llegadas::GrabarLlegadasImportadas(informe, s.dbPal, ctx_, o);
    fin.dismiss();
    Frame9->hide();
    if (r.error) {
        d->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        // "Grabar" stays enabled after an error, so the store can be tried again.
        return;
    }
    Text9->setText(r.texto());
    // Off until another reading reaches mostrarLeidas and finds members.
    Command3->setEnabled(false);
    ListView1->setFocus();
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        d->aviso(aviso);
    }
}

} // namespace importacion
