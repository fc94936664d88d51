/*
 * Lets the user pick a race, a club or member and an amount, shows the shifted times and stores
 * them on request. Leaving a code box looks its code up and sets a flag; listing relies on those
 * flags and does not repeat the lookups. The listed rows are kept in memory together with their
 * race, and storing works from that copy, not from the boxes. Typing in a code box drops its flag
 * and the list. The store button is enabled just while a list waits to be stored, and closing the
 * window uses that state to decide whether to ask.
 */
#include "exchange/timeshift/AnadirT.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "races/flight/ActualizarConcurso.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace timeshift {

namespace {

// The values index the rows of `anchos` in juegoColumnas, so both must keep the same order.
enum Juego { Apertura, Ver, Quitar };

// The three sets share the titles and differ in width and alignment. A row of `anchos` needs as
// many entries as there are titles, since the loop runs over the titles and indexes the row with
// the same number.
QList<ui::ListColumn> juegoColumnas(int juego) {
    const QStringList titulos{u"anilla"_s, u"Hora"_s,     u"HorNueva"_s, u"Dia"_s,
                              u"Dist"_s,   u"N\u00baR"_s, u"Desv1"_s,    u"Desv2"_s};
    struct Ancho {
        double twips;
        Qt::Alignment alineado;
    };
    constexpr auto I = Qt::AlignLeft;
    constexpr auto C = Qt::AlignHCenter;
    constexpr auto D = Qt::AlignRight;
    const QList<QList<Ancho>> anchos{
        {{1250, I}, {1000, C}, {1000, I}, {400, C}, {1000, D}, {400, D}, {600, D}, {600, D}},
        {{1000, I}, {1000, I}, {1000, I}, {400, I}, {700, D}, {700, D}, {700, D}, {700, D}},
        {{1000, I}, {1000, I}, {1000, I}, {400, I}, {800, D}, {400, D}, {700, D}, {700, D}},
    };
    QList<ui::ListColumn> c;
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        c.append({titulos[i], anchos[juego][i].twips, anchos[juego][i].alineado});
    }
    return c;
}

// Up to 15 significant digits without trailing zeros: 0.5 shows as "0.5" and 2.0 as "2".
QString numero(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

AnadirT::AnadirT(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"A\u00f1adir Tiempo a un Vuelo"_s);
    auto* raiz = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    Frame1 = ui::groupBox(this, u"Selecionar"_s, u"Frame1"_s);
    Option1 = ui::radioButton(Frame1, u"Club Entero"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame1, u"Socio"_s, u"Option2"_s);
    auto* f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Option1);
    f1->addWidget(Option2);
    Frame5 = ui::groupBox(this, u"Opciones"_s, u"Frame5"_s);
    Option3 = ui::radioButton(Frame5, u"A\u00f1adir Hora"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame5, u"Quitar Hora"_s, u"Option4"_s);
    auto* f5 = new QHBoxLayout(Frame5);
    f5->addWidget(Option3);
    f5->addWidget(Option4);
    arriba->addWidget(Frame1);
    arriba->addWidget(Frame5);
    arriba->addStretch(1);
    // Checked before the handlers are connected further down, so opcion does not run here and the
    // list opens with the Apertura columns.
    Option1->setChecked(true);
    Option3->setChecked(true);

    auto* concurso = new QHBoxLayout;
    raiz->addLayout(concurso);
    Text5 = ui::lineEdit(this, u"Text5"_s, 8);
    // Room for eight of the wide letter W, the box's maximum length, plus 12 pixels for the frame
    // and margins.
    Text5->setFixedWidth(Text5->fontMetrics().horizontalAdvance(u'W') * 8 + 12);
    Text6 = ui::shownBox(this, u"Text6"_s);
    QLabel* Label1 = ui::label(this, u"Concurso"_s, u"Label1"_s);
    Label1->setBuddy(Text5);
    concurso->addWidget(Label1);
    concurso->addWidget(Text5);
    concurso->addWidget(Text6, 1);

    auto* codigos = new QHBoxLayout;
    raiz->addLayout(codigos);
    Frame2 = ui::groupBox(this, u"Socio"_s, u"Frame2"_s);
    Text1 = ui::lineEdit(Frame2, u"Text1"_s, 10);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(u'W') * 10 + 12);
    Text2 = ui::shownBox(Frame2, u"Text2"_s);
    auto* f2 = new QHBoxLayout(Frame2);
    f2->addWidget(Text1);
    f2->addWidget(Text2, 1);
    Frame3 = ui::groupBox(this, u"Club"_s, u"Frame3"_s);
    Text3 = ui::lineEdit(Frame3, u"Text3"_s, 4);
    Text3->setFixedWidth(Text3->fontMetrics().horizontalAdvance(u'W') * 4 + 12);
    Text4 = ui::shownBox(Frame3, u"Text4"_s);
    auto* f3 = new QHBoxLayout(Frame3);
    f3->addWidget(Text3);
    f3->addWidget(Text4, 1);
    codigos->addWidget(Frame3, 1);
    codigos->addWidget(Frame2, 1);

    auto* tiempo = new QHBoxLayout;
    raiz->addLayout(tiempo);
    Frame4 = ui::groupBox(this, u"Tiempo a A\u00f1adir hhmmss"_s, u"Frame4"_s);
    Text7 = ui::lineEdit(Frame4, u"Text7"_s, 8);
    Text7->setFixedWidth(Text7->fontMetrics().horizontalAdvance(u'W') * 8 + 12);
    auto* f4 = new QHBoxLayout(Frame4);
    f4->addWidget(Text7);
    Text8 = ui::shownBox(this, u"Text8"_s);
    tiempo->addWidget(Frame4);
    tiempo->addWidget(Text8, 1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    raiz->addWidget(ListView1, 1);
    columnas(Apertura);

    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    Command1 = ui::button(this, u"Ver"_s, u"Command1"_s);
    Command2 = ui::button(this, u"Salir"_s, u"Command2"_s);
    Command3 = ui::button(this, u"Grabar"_s, u"Command3"_s);
    botones->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // In a dialog a push button is auto-default unless told otherwise, and Enter in a box
        // would then press one.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    // Matches Option1 being checked; from here on its toggled handler shows or hides the member's
    // frame.
    Frame2->hide();

    const QList<QWidget*> orden{Text5,   Text6,   Text3,    Text4,    Text1,
                                Text2,   Text7,   Command1, Command2, Command3,
                                Option1, Option2, Option3,  Option4,  ListView1};
    // setTabOrder links two widgets at a time, so the pairs must be set from first to last. The
    // option buttons come after the command buttons, leaving the typing path from the race to
    // "Ver" free of them.
    for (qsizetype i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] {
        // Takes away the "Proceso Terminado" of an earlier store before a new list appears.
        Text8->clear();
        ListarHorasNuevas();
    });
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    ui::onClicked(Command2, d, [this] { reject(); });
    // The two buttons of a frame exclude each other, so the toggled signal of one covers both
    // choices.
    ui::onToggled(Option1, d, [this](bool on) { Frame2->setVisible(!on); });
    ui::onToggled(Option3, d, [this](bool) { opcion(); });
    // textEdited reports the user's typing but not setText. The handlers that rewrite a code in
    // capitals or fill in a member's club therefore keep the flag they have just set; with
    // textChanged they would lose it.
    connect(Text5, &QLineEdit::textEdited, this, [this] {
        concursoHallado_ = false;
        olvidarLista();
    });
    connect(Text3, &QLineEdit::textEdited, this, [this] {
        clubHallado_ = false;
        olvidarLista();
    });
    connect(Text1, &QLineEdit::textEdited, this, [this] {
        socioHallado_ = false;
        olvidarLista();
    });
    // "Ver" is ready as soon as there is an amount, so the Enter that leaves
    // the amount moves on to it.
    connect(Text7, &QLineEdit::textChanged, this,
            [this](const QString& t) { Command1->setEnabled(!t.isEmpty()); });
    ui::FormBehaviour::install(this);
    // These four boxes act when the focus leaves them, which eventFilter sees only for widgets it
    // is installed on.
    for (QWidget* w : {Text5, Text3, Text1, Text7}) {
        w->installEventFilter(this);
    }
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(7000));
    Text5->setFocus();
}

void AnadirT::columnas(int juego) {
    ListView1->setColumns(juegoColumnas(juego));
}

// Renames the amount's frame and changes the column widths; the direction itself is read from
// Option3 when the list is made.
void AnadirT::opcion() {
    const bool anadir = Option3->isChecked();
    Frame4->setTitle(anadir ? u"Tiempo a A\u00f1adir hhmmss"_s : u"Tiempo a Quitar hhmmss"_s);
    columnas(anadir ? Ver : Quitar);
}

void AnadirT::olvidarLista() {
    // Both are tested because after a store filas_ is empty while the rows are still shown; those
    // rows must go too.
    if (filas_.isEmpty() && ListView1->rowCount() == 0) {
        return;
    }
    filas_.clear();
    ListView1->clearRows();
    Command3->setEnabled(false);
}

// Runs the lookups when a box loses the focus. It returns false even then, so that the box still
// gets the event and finishes its own focus handling.
bool AnadirT::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (e->type() != QEvent::FocusOut || !ui::isOwnFocusChange(e)) {
            return false;
        }
        if (o == Text5) {
            Text5_LostFocus();
        } else if (o == Text3) {
            Text3_LostFocus();
        } else if (o == Text1) {
            Text1_LostFocus();
        } else if (o == Text7) {
            Text7_LostFocus();
        }
        return false;
    });
}

void AnadirT::Text5_LostFocus() {
    if (!Text5->text().isEmpty()) {
        const QString codigo = Text5->text().toUpper();
        // The capitals are written back because ListarHorasNuevas takes the race's code from the
        // box, and it must be the code that was looked up.
        if (codigo != Text5->text()) {
            Text5->setText(codigo);
        }
        const std::optional<QString> nombre = nombreConcurso(s.dbPal, codigo);
        concursoHallado_ = nombre.has_value();
        Text6->setText(nombre.value_or(u"Concurso Inexistente"_s));
        Text6->setCursorPosition(0);
    }
    if (Option2->isChecked()) {
        // Waits for the event loop, because the focus is still changing while this runs and the
        // widget receiving it would otherwise keep it. With Text1 as context, the call is dropped
        // if the box is destroyed first.
        QTimer::singleShot(0, Text1, [this] { Text1->setFocus(); });
    }
}

void AnadirT::buscarClub(const QString& codigo) {
    const std::optional<QString> nombre = nombreClub(s.dbPal, codigo);
    clubHallado_ = nombre.has_value();
    Text4->setText(nombre.value_or(u"Club Inexistente"_s));
    Text4->setCursorPosition(0);
}

void AnadirT::Text3_LostFocus() {
    if (!Text3->text().isEmpty()) {
        buscarClub(Text3->text());
    }
}

// Finding a member also fills in the club box and looks that club up, so both flags are settled
// here.
void AnadirT::Text1_LostFocus() {
    if (Text1->text().isEmpty()) {
        return;
    }
    const std::optional<SocioAjuste> socio = socioAjuste(s.dbPal, Text1->text());
    socioHallado_ = socio.has_value();
    if (!socio) {
        Text2->setText(u"Socio Inexistente"_s);
        Text3->clear();
        // Reset by hand, as clear() does not send textEdited.
        clubHallado_ = false;
        return;
    }
    Text2->setText(socio->nombre);
    Text2->setCursorPosition(0);
    Text3->setText(socio->club);
    if (!socio->club.isEmpty()) {
        buscarClub(socio->club);
    } else {
        clubHallado_ = false;
    }
}

// Puts the colons in when the box is left; writing the text back sends textChanged, which sets
// "Ver" as well.
void AnadirT::Text7_LostFocus() {
    const QString escrito = reescribirCantidad(Text7->text());
    if (escrito != Text7->text()) {
        Text7->setText(escrito);
    }
    Command1->setEnabled(!Text7->text().isEmpty());
}

void AnadirT::ListarHorasNuevas() {
    // The old list goes before the checks, so an early return leaves nothing on show that could
    // still be stored.
    filas_.clear();
    ListView1->clearRows();
    columnas(Ver);
    Command3->setEnabled(false);
    ui::Dialogs* d = s.services.dialogs;
    const bool porSocio = Option2->isChecked();
    if (!concursoHallado_) {
        d->aviso(u"Concurso Inexistente"_s);
        return;
    }
    // For a member the club's flag is not asked for: the query goes by the licence, and a member
    // without a club can be listed.
    if (porSocio ? !socioHallado_ : !clubHallado_) {
        d->aviso(porSocio ? u"Socio Inexistente"_s : u"Club Inexistente"_s);
        return;
    }
    const Seleccion sel{Text5->text(), porSocio, Text3->text(), Text1->text()};
    const Listado l = listarHorasNuevas(s.dbPal, sel, Text7->text(),
                                        Option3->isChecked() ? Sentido::Anadir : Sentido::Quitar);
    if (!l.error.isEmpty()) {
        d->aviso(l.error);
        return;
    }
    // A selection without rows ends quietly, with the store button still disabled.
    if (l.filas.isEmpty()) {
        return;
    }
    QList<ui::ListView::NewRow> filas;
    for (const FilaAjuste& f : l.filas) {
        // The cells follow the order of the titles in juegoColumnas.
        filas.append({f.anilla,
                      {f.anilla, f.hora, f.horaNueva, f.dia, textoDistancia(f.distancia), f.nreloj,
                       numero(f.desviacion1), numero(f.desviacion2)}});
    }
    ListView1->addRows(filas);
    ListView1->fitColumnsToContents();
    // The rows and their race are kept together, so what is stored is what was listed, whatever
    // the race box holds by then.
    filas_ = l.filas;
    concursoListado_ = sel.concurso;
    ListView1->setFocus();
    Command3->setEnabled(true);
}

void AnadirT::Command3_Click() {
    // Disabled before the work starts and not enabled again here, so after a failure the list must
    // be made anew with "Ver".
    Command3->setEnabled(false);
    if (filas_.isEmpty()) {
        return;
    }
    const flight::ResultadoRecalculo r = grabarHorasNuevas(s.dbPal, concursoListado_, filas_);
    ui::Dialogs* d = s.services.dialogs;
    if (!r.ok) {
        d->aviso(r.error);
        return;
    }
    // Forgets the stored rows but leaves them on show, so the user can still read the result.
    filas_.clear();
    Text8->setText(u"Proceso Terminado"_s);
    for (const QString& club : r.clubesSinCondiciones) {
        d->aviso(flight::mensajeClubSinCondiciones(club));
    }
    if (const QString aviso = flight::avisoTiemposNoPositivos(r); !aviso.isEmpty()) {
        d->aviso(aviso);
    }
}

// Escape and the window's close button also come through here, not just "Salir". An enabled store
// button means a list not yet stored; any answer but Yes returns without calling the base class,
// and the window stays open.
void AnadirT::reject() {
    if (Command3->isEnabled() &&
        s.services.dialogs->destructive(u"\u00bfDesea salir sin guardar los cambios?"_s) !=
            ui::Answer::Yes) {
        return;
    }
    QDialog::reject();
}

} // namespace timeshift
