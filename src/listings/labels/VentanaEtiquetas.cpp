/*
 * Two dialogs that edit the stored label layout and print labels with it, one for clubs and one
 * for members, on a common base. The base builds the boxes and buttons and handles load, edit,
 * save, cancel and print; each derived constructor arranges these widgets, connects "&Aceptar" and
 * ends by calling cargar. Printing takes the measures from the boxes as they stand, saved or not.
 * The member dialog adds a club code and a panel of roles, and passes its choice through the table
 * etiquetas before printing.
 */
#include "listings/labels/VentanaEtiquetas.h"

#include "common/impresion/PresentadorVentana.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/report/Presenter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

// Gives the dialog itself no layout and leaves Command5 unconnected: each derived class places
// Frame1, Frame2, Command2 and Command5 and decides what accepting does.
VentanaEtiquetas::VentanaEtiquetas(ProgramState& state, const QString& nombre,
                                   const QString& titulo, QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    Frame1 = ui::groupBox(this, u"Caracteristica de las Etiquetas"_s, u"Frame1"_s);
    marco1_ = new QVBoxLayout(Frame1);
    // The boxes have a widget of their own so that Etiqsocio can hide them all at once while the
    // rest of Frame1 stays visible.
    cajas_ = new QWidget(Frame1);
    auto* g = new QGridLayout(cajas_);
    g->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < Text.size(); ++i) {
        const CampoHoja& c = camposHoja()[i];
        Text[i] = ui::lineEdit(cajas_, u"Text%1"_s.arg(i + 1));
        Text[i]->setMaxLength(c.tipo == CampoHoja::Tipo::Texto ? 50 : 20);
        Text[i]->setFixedWidth(ui::twipsToPixels(1000));
        QLabel* l = ui::label(cajas_, c.leyenda, u"Label%1"_s.arg(i + 1));
        l->setBuddy(Text[i]);
        // Four boxes go on the left and five on the right, with column 2 between them for the
        // unit. Box index 6, for example, lands in row 2 with its label in column 3.
        const int columna = i < 4 ? 0 : 3;
        const int fila = int(i < 4 ? i : i - 4);
        g->addWidget(l, fila, columna);
        g->addWidget(Text[i], fila, columna + 1);
    }
    g->addWidget(ui::label(cajas_, u"mm"_s, u"LabelMm"_s), 0, 2);
    g->setColumnMinimumWidth(2, ui::twipsToPixels(400));
    marco1_->addWidget(cajas_);

    Frame2 = ui::groupBox(this, QString(), u"Frame2"_s);
    auto* v2 = new QVBoxLayout(Frame2);
    Command3 = ui::button(Frame2, u"&Modificar"_s, u"Command3"_s);
    Command4 = ui::button(Frame2, u"&Guardar"_s, u"Command4"_s);
    Command1 = ui::button(Frame2, u"&Cancelar"_s, u"Command1"_s);
    for (QPushButton* b : {Command3, Command4, Command1}) {
        v2->addWidget(b);
    }
    v2->addStretch(1);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    Command5 = ui::button(this, u"&Aceptar"_s, u"Command5"_s);
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5}) {
        // Push buttons in a QDialog are auto-default, so Enter in a text box could otherwise press
        // one of them.
        b->setAutoDefault(false);
    }
    ui::onClicked(Command3, s.services.dialogs, [this] { Modificar(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { Guardar(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { Cancelar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { Salir(); });
}

// Runs from the derived constructors, once their own widgets exist. estado comes before the
// database is opened because it enables "&Modificar", which the error branch must be able to
// switch off again.
void VentanaEtiquetas::cargar() {
    ui::FormBehaviour::install(this);
    estado(false);
    try {
        // The layout is no season's: every season shows and keeps it.
        etiquetas_ = core::abrirBaseDeTrabajo(
            s, s.files().resolve(s.RutaPrograma + u"/Datos/Etiquetas.mdb"_s), false);
        mostrar();
    } catch (const db::Error& e) {
        // Without its layout the window can still be left.
        for (QPushButton* b : {Command1, Command3, Command4, Command5}) {
            b->setEnabled(false);
        }
        ui::showError(s.services.dialogs, db::errorText(e));
    }
    Text[0]->setFocus();
}

// Fills the boxes and sets the reference that cambiado compares with. When the table is empty the
// boxes keep their text, and that text becomes the reference.
void VentanaEtiquetas::mostrar() {
    const std::optional<TextosHoja> t = leerHoja(etiquetas_);
    for (size_t i = 0; i < Text.size(); ++i) {
        if (t) {
            Text[i]->setText((*t)[i]);
        }
        // Read back from the box, not from the row: setText cuts a text at the box's maximum
        // length, and comparing with the uncut value would report a change nobody made.
        mostrados_[i] = Text[i]->text();
    }
}

TextosHoja VentanaEtiquetas::textos() const {
    TextosHoja t;
    for (size_t i = 0; i < Text.size(); ++i) {
        t[i] = Text[i]->text();
    }
    return t;
}

// Compares texts, not values: typing something and undoing it is no change, but "12.5" in place of
// "12,5" is one.
bool VentanaEtiquetas::cambiado() const {
    return textos() != mostrados_;
}

// Sets the flag and the three buttons together, so "&Guardar" and "&Cancelar" are enabled only
// while editing. The boxes themselves are not touched.
void VentanaEtiquetas::estado(bool editando) {
    editando_ = editando;
    Command3->setEnabled(!editando);
    Command4->setEnabled(editando);
    Command1->setEnabled(editando);
}

void VentanaEtiquetas::Modificar() {
    estado(true);
    Text[0]->setFocus();
}

// A refusal leaves editing on and the typed texts in place, so the user can correct them.
void VentanaEtiquetas::Guardar() {
    const QString rechazo = rechazoHoja(textos());
    if (!rechazo.isEmpty()) {
        s.services.dialogs->message(u"No se puede guardar: "_s + rechazo + u"."_s, ui::Buttons::Ok,
                                    ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    guardarHoja(etiquetas_, textos());
    // Only after the row is written: if guardarHoja throws, the window is still in editing and
    // closing it still asks about the changes.
    mostrados_ = textos();
    estado(false);
}

void VentanaEtiquetas::Cancelar() {
    // The stored row again: what was typed since "&Modificar" goes, the row
    // was never changed. An empty table keeps the typing.
    if (leerHoja(etiquetas_)) {
        mostrar();
    }
    estado(false);
}

void VentanaEtiquetas::Salir() {
    // Goes through reject, as Escape does, so both ways out ask the same question.
    reject();
}

void VentanaEtiquetas::reject() {
    // Asks only when editing is on and a text differs. Any answer but Yes keeps the window open.
    if (editando_ && cambiado() &&
        s.services.dialogs->destructive(u"¿Desea salir sin guardar los cambios?"_s,
                                        ui::Icon::Question) != ui::Answer::Yes) {
        return;
    }
    QDialog::reject();
}

// Shared last step of both windows. The layout is checked before the list, so a bad measure is
// reported even when there is no label to print.
void VentanaEtiquetas::imprimir(const QList<Etiqueta>& etiquetas) {
    QString error;
    const std::optional<Medidas> m = medidasHoja(textos(), &error);
    if (!m) {
        s.services.dialogs->message(error, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    if (etiquetas.isEmpty()) {
        return;
    }
    const impresion::PresentadorVentana presentador(s, this);
    (*presentador).print(documentoEtiquetas(*m, etiquetas, windowTitle()));
}

// ---- Etiqclub

Etiqclub::Etiqclub(ProgramState& state, QWidget* parent)
    : VentanaEtiquetas(state, QString(Nombre), u"Etiquetas de Club"_s, parent) {
    Command6 = ui::button(this, u"&Parar"_s, u"Command6"_s);
    Command6->setAutoDefault(false);
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(Frame1, 1);
    h->addWidget(Frame2);
    v->addLayout(h, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Command5);
    abajo->addWidget(Command6);
    abajo->addStretch(1);
    abajo->addWidget(Command2);
    v->addLayout(abajo);
    // Each call places the second widget right after the first, so the pairs must form one
    // unbroken chain in this order.
    setTabOrder(Command2, Text[0]);
    for (size_t i = 1; i < Text.size(); ++i) {
        setTabOrder(Text[i - 1], Text[i]);
    }
    setTabOrder(Text[8], Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command1);
    setTabOrder(Command1, Command5);
    setTabOrder(Command5, Command6);
    ui::onClicked(Command5, s.services.dialogs, [this] { ImprimirEtiquetasClub(); });
    // "&Parar" does nothing: a run hands its document whole, none is left
    // open to discard.
    cargar();
}

void Etiqclub::ImprimirEtiquetasClub() {
    // The clubs come from the season's database, the layout from the one opened in cargar.
    imprimir(etiquetasClubes(s.dbPal));
}

// ---- Etiqsocio

Etiqsocio::Etiqsocio(ProgramState& state, QWidget* parent)
    : VentanaEtiquetas(state, QString(Nombre), u"Etiquetas de Socios"_s, parent) {
    Frame4 = ui::groupBox(Frame1, u"Club"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    Text10 = ui::lineEdit(Frame4, u"Text10"_s);
    Text10->setMaxLength(4);
    Text10->setFixedWidth(ui::twipsToPixels(800));
    Text11 = ui::lineEdit(Frame4, u"Text11"_s);
    Text11->setReadOnly(true);
    // Shows only the name that comprobarClub finds, so the Tab key and the mouse pass it by.
    Text11->setFocusPolicy(Qt::NoFocus);
    h4->addWidget(Text10);
    h4->addWidget(Text11, 1);
    marco1_->addWidget(Frame4);
    marco1_->addWidget(
        ui::label(Frame1, u"Ext Horz : Desde el filo de la 1º etiqueta al filo de la de al lado"_s,
                  u"Label12"_s));
    marco1_->addWidget(
        ui::label(Frame1, u"Ext Vert  : Desde el filo de la 1º etiqueta al filo de la de abajo"_s,
                  u"Label13"_s));

    Frame3 = ui::groupBox(Frame1, u"Condiciones de Impresion"_s, u"Frame3"_s);
    auto* g3 = new QGridLayout(Frame3);
    g3->addWidget(ui::label(Frame3, u"Selecione la o las Opciones Correspondiente"_s, u"Label14"_s),
                  0, 0, 1, 2);
    Check1 = ui::checkBox(Frame3, u"Presidentes de Club"_s, u"Check1"_s);
    Check2 = ui::checkBox(Frame3, u"Comité Deportivo"_s, u"Check2"_s);
    Check3 = ui::checkBox(Frame3, u"Asambleistas"_s, u"Check3"_s);
    Check4 = ui::checkBox(Frame3, u"Junta Directivas"_s, u"Check4"_s);
    Check5 = ui::checkBox(Frame3, u"Todos los Socios"_s, u"Check5"_s);
    g3->addWidget(Check1, 1, 0);
    g3->addWidget(Check2, 2, 0);
    g3->addWidget(Check3, 3, 0);
    g3->addWidget(Check4, 4, 0);
    g3->addWidget(Check5, 5, 0, 1, 2);
    Label11 = ui::label(Frame3, QString(), u"Label11"_s);
    Label15 = ui::label(Frame3, u"Espere por Favor"_s, u"Label15"_s);
    Label15->hide();
    g3->addWidget(Label11, 1, 1);
    g3->addWidget(Label15, 2, 1);
    Command7 = ui::button(Frame3, u"&Empezar"_s, u"Command7"_s);
    Command8 = ui::button(Frame3, u"&Ocultar"_s, u"Command8"_s);
    g3->addWidget(Command7, 3, 1);
    g3->addWidget(Command8, 4, 1);
    Frame3->hide();
    // Position 1 is directly below the boxes and above the club frame, so the panel appears where
    // the boxes were when Aceptar swaps the two.
    marco1_->insertWidget(1, Frame3);
    for (QPushButton* b : {Command7, Command8}) {
        b->setAutoDefault(false);
    }

    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* izq = new QVBoxLayout;
    izq->addWidget(Frame1, 1);
    izq->addWidget(Command5, 0, Qt::AlignLeft);
    h->addLayout(izq, 1);
    auto* der = new QVBoxLayout;
    der->addWidget(Frame2);
    der->addWidget(Command2);
    der->addStretch(1);
    h->addLayout(der);
    v->addLayout(h, 1);

    setTabOrder(Text10, Command2);
    setTabOrder(Command2, Text[0]);
    for (size_t i = 1; i < Text.size(); ++i) {
        setTabOrder(Text[i - 1], Text[i]);
    }
    setTabOrder(Text[8], Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command1);
    setTabOrder(Command1, Command5);

    Text10->installEventFilter(this);
    ui::onClicked(Command5, s.services.dialogs, [this] { Aceptar(); });
    ui::onClicked(Command8, s.services.dialogs, [this] { Ocultar(); });
    ui::onClicked(Command7, s.services.dialogs, [this] { Empezar(); });
    cargar();
    // After cargar, which gives the focus to the first layout box; this window starts at the club
    // code.
    Text10->setFocus();
}

// The name is blank while the code is being typed and is looked up when the focus leaves. The
// event always goes on to the base class, so the box still handles its own focus change.
bool Etiqsocio::eventFilter(QObject* o, QEvent* e) {
    if (o == Text10 && e->type() == QEvent::FocusIn) {
        Text11->clear();
    } else if (o == Text10 && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        ui::guard(s.services.dialogs, [this] { comprobarClub(); });
    }
    return QDialog::eventFilter(o, e);
}

void Etiqsocio::comprobarClub() {
    // No code is a valid choice and means members of every club.
    if (Text10->text().isEmpty()) {
        return;
    }
    // Trimmed as in Aceptar and Empezar, so the code checked is the code later used to select
    // members.
    auto rs = s.dbPal.openRecordset(u"select cnombre from club where ccodigo = ?"_s,
                                    {Text10->text().trimmed()});
    if (!rs.eof()) {
        Text11->setText(rs.text(u"cnombre"_s));
        return;
    }
    s.services.dialogs->aviso(u" Club Inexistente "_s);
    // The unknown code is removed and the focus returns, so it cannot go on to select members.
    Text10->clear();
    Text10->setFocus();
}

// Opens the role panel in place of the boxes. The hidden boxes keep their texts, which imprimir
// still reads, and an edit in progress is not ended.
void Etiqsocio::Aceptar() {
    cajas_->hide();
    Frame3->show();
    Frame2->hide();
    Label15->hide();
    Command5->setEnabled(false);
    const QString club = Text10->text().trimmed();
    Check5->setText(club.isEmpty() ? u"Todos los Socios"_s
                                   : u"Todos los Socios del Club "_s + club);
    Label11->setText(Text11->text().trimmed());
    Check1->setFocus();
}

// Undoes the swap made by Aceptar; the ticks stay for the next time the panel opens.
void Etiqsocio::Ocultar() {
    Frame3->hide();
    cajas_->show();
    Frame2->show();
    // Has to come before setFocus, since a disabled button cannot take the focus.
    Command5->setEnabled(true);
    Command5->setFocus();
}

void Etiqsocio::Empezar() {
    const QString club = Text10->text().trimmed();
    // Filled by position, in the order in which Roles declares its members. All are bool, so a
    // swapped pair would compile and select the wrong people.
    const Roles roles{Check1->isChecked(), Check2->isChecked(), Check3->isChecked(),
                      Check4->isChecked(), Check5->isChecked()};
    const bool alguna =
        roles.presidentes || roles.comite || roles.asambleistas || roles.junta || roles.todos;
    Command7->setEnabled(false);
    // Enables the button again on every way out, an exception included.
    const auto fin = qScopeGuard([this] { Command7->setEnabled(true); });
    if (alguna) {
        Label15->show();
        // Paints the wait notice at once; a normal update would wait for the event loop, which
        // gets no turn while the queries below run.
        repaint();
    }
    if (!hayMiembros(s.dbPal)) {
        Label15->hide();
        s.services.dialogs->aviso(u"No hay Opcion Selecionada"_s);
        return;
    }
    // Zero covers two cases: no box ticked, or ticked boxes that match no member of the chosen
    // club.
    if (llenarEtiquetas(s.dbPal, roles, club) == 0) {
        s.services.dialogs->aviso(u"No hay Opcion Selecionada"_s);
        return;
    }
    // Read back by name across all roles, so the order in which the boxes were processed does not
    // show in print.
    imprimir(etiquetasSocios(s.dbPal));
    Label15->hide();
}

} // namespace listados
