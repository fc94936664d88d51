/*
 * Builds the dialog that reads a vendor clock's arrivals into the staging table and then stores
 * them. Opening it fixes the mode, lists the vendor's races and takes the club from the window
 * that opened it. Leaving the race box looks the race up; club and race are kept in ctx_, which
 * Comenzar hands to the reading together with the chosen vendor race and the flight codes. The
 * staged rows are then shown and stored through listas_. Key and focus events reach filtrar
 * through an application-wide filter, which drives the race lookup and, for Tipes, the start
 * button.
 */
#include "venue/llegadas/relojTC.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Clock.h"
#include "venue/llegadas/LecturaRelojTC.h"
#include "venue/llegadas/ParteLlegadas.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// A reading that takes longer than this shows its progress.
constexpr qint64 kMsHastaBarra = 1000;

void anchoDe(QLineEdit* e, int caracteres) {
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(u'0') * caracteres + 14);
}

// The buddy lets the label's mnemonic move the focus to the box: the one in C&onc leads to Text3.
QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja) {
    QLabel* l = ui::label(padre, texto);
    l->setBuddy(caja);
    return l;
}

} // namespace

relojTC::relojTC(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar Concursos Reloj Tipes Colombodromo"_s);
    ctx_.modo = modoRelojTC(s.BotonPulsado);
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    // An invalid or null value counts as true, so only a value that is present and converts to
    // false clears it.
    ctx_.confutm = !utm.isValid() || utm.isNull() || utm.toBool();
    const bool tipes = ctx_.modo == ModoRelojTC::Tipes;

    auto* raiz = new QVBoxLayout(this);

    // The race and the club.
    auto* cajas = new QGridLayout;
    Text3 = ui::lineEdit(this, u"Text3"_s, 6);
    anchoDe(Text3, 7);
    Text8 = ui::shownBox(this, u"Text8"_s);
    // The club is the opener's.
    Text2 = ui::shownBox(this, u"Text2"_s);
    Text2->setMaxLength(4);
    anchoDe(Text2, 5);
    Text7 = ui::shownBox(this, u"Text7"_s);
    Text1 = ui::shownBox(this, u"Text1"_s);
    anchoDe(Text1, 2);
    cajas->addWidget(etiqueta(this, u"C&onc "_s, Text3), 0, 0);
    cajas->addWidget(Text3, 0, 1);
    cajas->addWidget(Text8, 0, 2);
    cajas->addWidget(etiqueta(this, u"C&lub"_s, Text2), 0, 3);
    cajas->addWidget(Text2, 0, 4);
    cajas->addWidget(Text7, 0, 5);
    cajas->addWidget(Text1, 0, 6);
    cajas->setColumnStretch(2, 1);
    cajas->setColumnStretch(5, 1);
    raiz->addLayout(cajas);

    // What the race looked up shows.
    auto* datos = new QHBoxLayout;
    Label8 = ui::label(this, {}, u"Label8"_s);
    Label9 = ui::label(this, {}, u"Label9"_s);
    Label12 = ui::label(this, u"FEnceste"_s, u"Label12"_s);
    Label13 = ui::label(this, u"FSuelta"_s, u"Label13"_s);
    Label14 = ui::label(this, u"HSuelta"_s, u"Label14"_s);
    Label10 = ui::label(this, u"Distancia :"_s, u"Label10"_s);
    Label11 = ui::label(this, {}, u"Label11"_s);
    for (QLabel* l : {Label8, Label9, Label12, Label13, Label14}) {
        datos->addWidget(l);
        datos->addSpacing(12);
    }
    datos->addWidget(Label10);
    datos->addWidget(Label11);
    datos->addStretch(1);
    Label10->hide();
    Label11->hide();
    raiz->addLayout(datos);

    // The vendor's race, the flight codes and the venue's coordinates.
    auto* medio = new QHBoxLayout;
    auto* Frame2 = ui::groupBox(this, u"Selecion "_s, u"Frame2"_s);
    auto* v2 = new QVBoxLayout(Frame2);
    Option1 = ui::radioButton(Frame2, u"Concurso"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame2, u"Entrenamiento"_s, u"Option2"_s);
    // Set before the toggle handlers are connected, so it starts no reading of races; the
    // constructor fills the list itself near its end.
    Option1->setChecked(true);
    // The Benzing venue has no trainings to read.
    Option2->setEnabled(tipes);
    v2->addWidget(Option1);
    v2->addWidget(Option2);
    medio->addWidget(Frame2);

    auto* Frame3 = ui::groupBox(this, u"Concursos del Reloj Tipes"_s, u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    Combo1 = ui::comboBox(Frame3, u"Combo1"_s);
    Combo1->setMinimumContentsLength(24);
    v3->addWidget(Combo1);
    medio->addWidget(Frame3, 1);

    auto* Frame4 = ui::groupBox(this, u"Codigos Reloj Tipes"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    // Each entry holds the address of the member it fills, so one loop can create the three boxes
    // and leave Text5, Text6 and Text14 pointing at them.
    const struct {
        const char16_t *titulo, *marco, *caja;
        QLineEdit** destino;
    } codigos[] = {{u"Cod. 1", u"Frame5", u"Text5", &Text5},
                   {u"Cod. 2", u"Frame6", u"Text6", &Text6},
                   {u"Cod 3", u"Frame7", u"Text14", &Text14}};
    for (const auto& c : codigos) {
        auto* marco =
            ui::groupBox(Frame4, QString::fromUtf16(c.titulo), QString::fromUtf16(c.marco));
        auto* h = new QHBoxLayout(marco);
        *c.destino = ui::lineEdit(marco, QString::fromUtf16(c.caja), 3);
        (*c.destino)->setText(u"0"_s);
        anchoDe(*c.destino, 4);
        h->addWidget(*c.destino);
        h4->addWidget(marco);
    }
    // A Benzing race is read whole: its results carry no flight code.
    Frame4->setEnabled(tipes);
    medio->addWidget(Frame4);

    Frame1 = ui::groupBox(this, u"Cordenadas"_s, u"Frame1"_s);
    auto* g1 = new QGridLayout(Frame1);
    g1->addWidget(ui::label(Frame1, u"Ordenada"_s, u"Label4"_s), 0, 0);
    g1->addWidget(ui::label(Frame1, u"Abcisa"_s), 0, 1);
    g1->addWidget(ui::label(Frame1, u"Huso"_s), 0, 2);
    Label5 = ui::label(Frame1, {}, u"Label5"_s);
    Label6 = ui::label(Frame1, {}, u"Label6"_s);
    Label7 = ui::label(Frame1, {}, u"Label7"_s);
    g1->addWidget(Label5, 1, 0);
    g1->addWidget(Label6, 1, 1);
    g1->addWidget(Label7, 1, 2);
    Frame1->hide();
    medio->addWidget(Frame1);
    raiz->addLayout(medio);

    // The staged rows: members, and the pigeons of the member chosen.
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    raiz->addWidget(ListView1, 1);
    ListView2 = new ui::ListView(this);
    ListView2->setObjectName(u"ListView2"_s);
    raiz->addWidget(ListView2, 1);

    // The foot: the reading's count and state, the bars and the buttons.
    auto* pie = new QHBoxLayout;
    pie->addWidget(ui::label(this, u"Ruta"_s, u"Label1"_s));
    Text9 = ui::shownBox(this, u"Text9"_s);
    Text10 = ui::shownBox(this, u"Text10"_s);
    pie->addWidget(Text9, 1);
    pie->addWidget(Text10, 1);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(u"ProgressBar2"_s);
    ProgressBar2->hide();
    pie->addWidget(ProgressBar2, 1);
    Frame9 = ui::groupBox(this, u"Grabando Palomas"_s, u"Frame9"_s);
    auto* h9 = new QHBoxLayout(Frame9);
    ProgressBar1 = new QProgressBar(Frame9);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    h9->addWidget(ProgressBar1);
    Frame9->hide();
    pie->addWidget(Frame9, 1);
    Command1 = ui::button(this, u"Co&menzar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    // A push button in a QDialog is auto-default, and Enter in a line edit would press it; here
    // Enter is left to the form's key rules.
    for (QPushButton* b : {Command1, Command3, Command2}) {
        b->setAutoDefault(false);
        pie->addWidget(b);
    }
    raiz->addLayout(pie);

    const QList<QWidget*> orden{Text3,  Option1,  Option2,  Combo1,    Text5,     Text6,
                                Text14, Command1, Command3, ListView1, ListView2, Command2};
    for (qsizetype i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
    ui::FormBehaviour::install(this);
    ui::onClicked(Command1, s.services.dialogs, [this] { Comenzar(); });
    // Created once the controls it is handed exist; as a child of the dialog it needs no delete.
    // Its event filter goes in before the dialog's own, and Qt runs the filter installed last
    // first, so filtrar sees an event ahead of the lists.
    listas_ = new ParteLlegadas(
        s, {this, Text2, Text3, ListView1, ListView2, Frame9, ProgressBar1, Text9, Command3});
    ui::onClicked(Command3, s.services.dialogs, [this] { Grabar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { reject(); });
    for (QRadioButton* o : {Option1, Option2}) {
        // Choosing one radio button toggles both, one off and one on; acting only on the one
        // switched on reads the vendor's races once.
        ui::onToggled(o, s.services.dialogs, [this](bool elegida) {
            if (elegida) {
                llenarCarreras();
            }
        });
    }
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { habilitarComenzar(); });
    qApp->installEventFilter(this);
    resize(1000, 660);

    llenarCarreras();
    ui::guard(s.services.dialogs, [this] { abrirClub(); });
    Text3->setFocus();
}

// The services' clock comes first, so its day governs both the race lookup and the date handed to
// the reading; the system date serves only without one.
QDate relojTC::hoy() const {
    return s.services.clock ? s.services.clock->today() : QDate::currentDate();
}

QStringList relojTC::codigos() const {
    return {Text5->text(), Text6->text(), Text14->text()};
}

// The list is read inside the guard and used after it. When the vendor's file is closed or cannot
// be read, the box is therefore left empty instead of keeping the former races, and the start
// button is worked out again from that.
void relojTC::llenarCarreras() {
    Combo1->clear();
    QStringList lista;
    // Opened without a vendor's database there is nothing to list.
    ui::guard(s.services.dialogs, [&] {
        if (s.colombodromo.dbExterna.isOpen()) {
            lista = carrerasVendedor(s.colombodromo.dbExterna, ctx_.modo, Option2->isChecked());
        }
    });
    Combo1->addItems(lista);
    if (!lista.isEmpty()) {
        Combo1->setCurrentIndex(0);
    }
    habilitarComenzar();
}

// The opener depends on the mode, and the club is whatever its own Text2 holds at this moment.
// Without a window service, that window or that box the result is an empty string, which abrirClub
// takes as no club to show.
QString relojTC::clubDelAbridor() const {
    const QString abridor = ctx_.modo == ModoRelojTC::Tipes ? QString(core::ventanas::IdatosColT)
                                                            : QString(core::ventanas::IdatosColB);
    QWidget* w = s.services.windows ? s.services.windows->openWindow(abridor) : nullptr;
    auto* caja = w ? w->findChild<QLineEdit*>(u"Text2"_s) : nullptr;
    return caja ? caja->text() : QString();
}

void relojTC::abrirClub() {
    const QString club = clubDelAbridor();
    // Stored before the checks, so ctx_.club answers to the club asked for even when that is empty
    // or unknown; the race lookup relies on it.
    ctx_.club = leerClubRelojTC(s.dbPal, club);
    if (club.isEmpty()) {
        return;
    }
    if (!ctx_.club.existe) {
        s.services.dialogs->message(u"Club Inexistente"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        Text2->clear();
        Text7->clear();
        return;
    }
    Text1->setText(ctx_.club.letral);
    Text7->setText(ctx_.club.nombre);
    Text2->setText(ctx_.club.codigo);
    Frame1->setVisible(ctx_.club.colombodromo());
    if (ctx_.club.colombodromo()) {
        Label5->setText(ctx_.club.ordenada);
        Label6->setText(ctx_.club.abcisa);
        Label7->setText(ctx_.club.huso);
    }
}

// Returns false only for a code typed but not found, which makes filtrar bring the focus back. An
// empty box returns true, so the user can leave it without a message.
bool relojTC::buscarCarrera() {
    Text3->setText(Text3->text().trimmed().toUpper());
    const QString codigo = Text3->text();
    if (codigo.isEmpty()) {
        return true;
    }
    const std::optional<CarreraRelojTC> c =
        leerCarreraRelojTC(s.dbPal, codigo, ctx_.club.codigo, ctx_.confutm, hoy());
    if (!c) {
        s.services.dialogs->message(u" Concurso Inexistente "_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
        for (QLineEdit* e : {Text3, Text8, Text5, Text6, Text14}) {
            e->clear();
        }
        // With its box emptied no race is read: an earlier one's rows would
        // be staged under it.
        ctx_.carrera.reset();
        habilitarComenzar();
        return false;
    }
    ctx_.carrera = *c;
    Text8->setText(c->nombre);
    Text8->setCursorPosition(0);
    if (!c->clase.isEmpty()) {
        Label8->setText(c->clase);
    }
    if (!c->edad.isEmpty()) {
        Label9->setText(c->edad);
    }
    Label12->setText(c->enceste);
    Label13->setText(c->suelta);
    Label14->setText(c->hora);
    // Asked for only after ctx_.carrera holds the new race, since it comes from the context;
    // without a value the label is emptied instead of showing 0.
    const std::optional<qint64> distancia = ctx_.distanciaVenue();
    Label10->setVisible(ctx_.club.colombodromo());
    Label11->setVisible(ctx_.club.colombodromo());
    Label11->setText(distancia ? QString::number(*distancia) : QString());
    habilitarComenzar();
    return true;
}

// Governs Benzing alone, which needs a race found and a vendor's race chosen; index -1 means none
// is chosen. For Tipes the button is set when the focus leaves the third code box.
void relojTC::habilitarComenzar() {
    if (ctx_.modo == ModoRelojTC::Benzing) {
        Command1->setEnabled(ctx_.carrera.has_value() && Combo1->currentIndex() >= 0);
    }
}

void relojTC::Comenzar() {
    if (!Command1->isEnabled()) {
        return;
    }
    const EntradaLectura e{.contexto = ctx_,
                           .carreraVendedor = Combo1->currentText(),
                           .codigos = codigos(),
                           .hoy = hoy()};
    Text9->clear();
    Text10->clear();
    // Leaving by this button is held off while the vendor's file is read, and allowed again before
    // either outcome is shown.
    Command2->setEnabled(false);
    ResultadoLectura r;
    {
        const ui::Ocupado ocupado(Qt::WaitCursor);
        ui::TrabajoLargo trabajo;
        QElapsedTimer reloj;
        reloj.start();
        // Hides the bar on leaving the block, by an error too. Declared last, it is destroyed
        // first, while the wait cursor and trabajo still exist.
        struct Barra {
            QProgressBar* b;
            ~Barra() { b->hide(); }
        } barra{ProgressBar2};
        r = ComenzarRelojTC(s, s.colombodromo.dbExterna, lectorDe(ctx_.modo, Option2->isChecked()),
                            e, [&](qint64 hechas, qint64 total) {
                                // Quick readings show no bar: a row reported after 999 ms returns
                                // here, one after 1000 ms shows and paints it.
                                if (reloj.elapsed() < kMsHastaBarra) {
                                    return;
                                }
                                ui::advance(ProgressBar2, hechas, total);
                                ProgressBar2->show();
                                trabajo.pintar();
                            });
    }
    Command2->setEnabled(true);
    // A stopped reading has staged nothing new, so the lists stay as they are and the count stays
    // blank.
    if (r.detenida) {
        ui::showError(s.services.dialogs, r.mensaje);
        return;
    }
    Text9->setText(QString::number(r.palomas) + u" Palomas"_s);
    Text10->setText(u"Proceso Terminado"_s);
    listas_->mostrarLeidas();
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        s.services.dialogs->aviso(aviso);
    }
}

// The race code gets the same trimming and upper case as in the lists' queries, so the rows
// counted and stored are those of the race listed. The two fields taken from the race are set only
// when one was looked up; otherwise they keep their defaults.
void relojTC::Grabar() {
    MarcoLlegadas m;
    m.codigo = Text3->text().trimmed().toUpper();
    m.letra = Text1->text();
    if (ctx_.carrera) {
        m.nasofe = ctx_.carrera->carrera.clase;
        m.adujov = ctx_.carrera->carrera.edad;
    }
    listas_->GrabarLlegadas(m);
}

// Being installed on the application, this also sees the events of other windows, such as message
// boxes, and of objects that are no widgets; both pass untouched.
bool relojTC::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) {
        return false;
    }
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool relojTC::filtrar(QObject* o, QEvent* e) {
    const bool foco = e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
    // While the return to the race box is pending, focus changes belong to that return and must
    // start neither a second lookup nor a check of the codes.
    if (foco && retener_) {
        return false;
    }
    if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        if (o == Text3 && !buscarCarrera()) {
            // Back into the race box once the focus has settled.
            retener_ = Text3;
            // Deferred to the event loop, since the focus is still moving during this event.
            // retener_ is cleared only after setFocus, so the focus events that call causes are
            // skipped too: going from Text3 to Text14 and back, the loss at Text14 leaves the
            // start button alone.
            QTimer::singleShot(0, this, [this] {
                if (QWidget* r = retener_) {
                    r->setFocus();
                }
                retener_ = nullptr;
            });
        } else if (o == Text14 && ctx_.modo == ModoRelojTC::Tipes) {
            // Judged on leaving the third box, with all three codes as they then stand.
            Command1->setEnabled(codigosHabilitan(codigos()));
        }
        return false;
    }
    if (e->type() != QEvent::KeyPress) {
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    // F1 with a modifier goes on as usual; returning true keeps the handled key from the race box.
    if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier && o == Text3) {
        lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text3);
        return true;
    }
    return false;
}

} // namespace colombodromo
