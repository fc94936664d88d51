#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "app/config/Ayuano.h"
#include "app/dbadmin/Form1.h"
#include "app/schema/Catalogue.h"
#include "bench/season/SeasonGenerator.h"
#include "common/lookups/AyudaClubSimple.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "masterdata/clubs/Club.h"
#include "masterdata/federations/Feder.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/ScriptedDialogs.h"
#include "races/clubclass/lisclaclub.h"
#include "tests/PrincipalPrueba.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/support/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class Ventanas : public startup_test::StartupTest {
protected:
    void SetUp() override {
        // The background picture a screen wider than 800 pixels shows.
        QFile fondo(programFolder() + u"/Pal1024.bmp"_s);
        fondo.open(QIODevice::WriteOnly);
    }
    void TearDown() override {
        principal_.reset();
        StartupTest::TearDown();
    }
    // The main window on an installed season, with every window registered.
    app::DOREdodavi& principal() {
        instalar(u"2026"_s, {u"26"_s});
        principal_ = ventanas_test::principalCargada(state(), catalogo, programFolder());
        return *principal_;
    }
    app::CatalogoVentanas catalogo;

private:
    std::unique_ptr<app::DOREdodavi> principal_;
};

// The letter after a single "&" of a caption, in lower case, or none.
QChar mnemonico(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] == u'&') {
            if (texto[i + 1] != u'&') {
                return texto[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// The letter Alt presses a button with: its shortcut, which Qt takes from
// the caption's first single "&" unless the window gives it another.
QChar teclaAlt(const QAbstractButton& b) {
    const QKeySequence k = b.shortcut();
    if (k.count() != 1 || k[0].keyboardModifiers() != Qt::AltModifier) {
        return {};
    }
    const int tecla = k[0].key();
    return tecla >= Qt::Key_A && tecla <= Qt::Key_Z   ? QChar(u'a' + (tecla - Qt::Key_A))
           : tecla >= Qt::Key_0 && tecla <= Qt::Key_9 ? QChar(u'0' + (tecla - Qt::Key_0))
                                                      : mnemonico(b.text());
}

// Alt and a letter reach one control of the window: the mnemonics of the
// buttons, captions and frames shown, and of each menu's entries, differ.
void expectUniqueMnemonics(QWidget* w) {
    QHash<QChar, QString> vistos;
    auto anotar = [&vistos](QChar m, const QString& donde) {
        if (m.isNull()) {
            return;
        }
        EXPECT_FALSE(vistos.contains(m))
            << "Alt+" << QString(m).toStdString() << ": \"" << vistos.value(m).toStdString()
            << "\" and \"" << donde.toStdString() << '"';
        vistos.insert(m, donde);
    };
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || !c->isVisibleTo(w) || qobject_cast<QToolButton*>(c)) {
            continue;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            anotar(teclaAlt(*b), b->text());
        } else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) {
            anotar(mnemonico(l->text()), l->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            anotar(mnemonico(g->title()), g->title());
        }
    }
    QList<QMenu*> menus = w->findChildren<QMenu*>();
    QList<QList<QAction*>> grupos;
    if (auto* barra = w->findChild<QMenuBar*>()) {
        grupos << barra->actions();
    }
    for (QMenu* m : menus) {
        grupos << m->actions();
    }
    for (const QList<QAction*>& g : grupos) {
        QHash<QChar, QString> enMenu;
        for (QAction* a : g) {
            const QChar m = mnemonico(a->text());
            if (m.isNull() || !a->isVisible()) {
                continue;
            }
            EXPECT_FALSE(enMenu.contains(m))
                << "Alt+" << QString(m).toStdString() << ": \"" << enMenu.value(m).toStdString()
                << "\" and \"" << a->text().toStdString() << '"';
            enMenu.insert(m, a->text());
        }
    }
}

// Every list the window shows, of whatever kind, shows its values whole.
void expectListsWhole(QWidget* w) {
    for (QAbstractItemView* lista : w->findChildren<QAbstractItemView*>()) {
        if (lista->window() != w || !lista->isVisible() || qobject_cast<QHeaderView*>(lista)) {
            continue;
        }
        EXPECT_EQ(testenv::cutTexts(lista, 200).join(u" | "_s).toStdString(), "")
            << lista->objectName().toStdString();
    }
}

// How many connections a signal of an object has (QObject keeps the count to
// its subclasses).
struct Oyentes : QObject {
    using QObject::receivers;
};

// Every push button, radio button and check box of the window runs its
// action through ui::onClicked (or ui::onToggled), which connects the button
// to itself: with those and the window's watch of changes, which only marks
// it changed, taken off, none of its signals reaches anything. Leaves the
// window's buttons connected to nothing.
void expectButtonsThroughTheGuard(QWidget* w) {
    static const char* const senales[] = {SIGNAL(clicked(bool)), SIGNAL(toggled(bool)),
                                          SIGNAL(pressed()), SIGNAL(released())};
    // The one place that differs: the championships' "Detalles" notes, as it
    // is pressed, that its click asks for the member's name too.
    const QObject* detalles = w->inherits("campeonatos::VentanaTemporadas")
                                  ? w->findChild<QPushButton*>(u"Command10"_s)
                                  : nullptr;
    const QList<ui::ChangeWatch*> vigias = w->findChildren<ui::ChangeWatch*>();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QRadioButton*>(b) &&
            !qobject_cast<QCheckBox*>(b)) {
            continue;
        }
        if (b == detalles) {
            QObject::disconnect(b, SIGNAL(pressed()), w, nullptr);
        }
        for (const char* senal : senales) {
            QObject::disconnect(b, senal, b, nullptr);
            for (ui::ChangeWatch* vigia : vigias) {
                QObject::disconnect(b, senal, vigia, nullptr);
            }
            EXPECT_EQ((b->*&Oyentes::receivers)(senal), 0)
                << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\" "
                << senal + 1 << " goes around the guard";
        }
    }
}

// The seasons every registered window is opened on.
enum class Temporada {
    ConFilas, // an installed season with a club, a member and a race
    Nueva,    // a fresh installation: every table empty
    Generada, // the benchmarks' generated season, small preset
};

// Opens every registered window on the installation in place, expecting only
// the messages each window gives of its own on that season: an engine error
// shown, or thrown out of an opening, fails the test.
void abrirCadaVentana(ProgramState& state, ui::ScriptedDialogs& dialogs, Temporada t) {
    app::CatalogoVentanas catalogo;
    registrarVentanas(catalogo);
    app::DOREdodavi principal(state, catalogo);
    principal.cargar();
    principal.show();
    principal.activar();
    {
        SCOPED_TRACE("DOREdodavi");
        expectUniqueMnemonics(&principal);
    }

    const QStringList nombres = catalogo.nombres();
    ASSERT_FALSE(nombres.isEmpty());
    for (const QString& nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        state.FormOrigen = u"Club"_s;   // the lookups need a caller
        if (nombre == u"Idatorcn1"_s) { // no import window chose its file
            dialogs.expectMessage(u"No se ha elegido el archivo a importar"_s);
        }
        if (nombre == u"CRsegFGF"_s) { // computes as it shows
            dialogs.expectMessage(
                t == Temporada::Generada
                    ? u"No hay nada que listar: ningún resultado de los concursos regionales ha "
                      u"puntuado."_s
                    : u"No hay nada que listar: la temporada no tiene concursos regionales."_s);
        }
        if (nombre == u"IdatosTir"_s) { // drive A: has no folder here
            dialogs.expectMessage(u"No existen Ficheros"_s);
        }
        if (nombre == QLatin1String(core::ventanas::IDatosPal)) { // nor for the diskette
            dialogs.expectMessage(u"Introduzca el Diskett en la Unidad A"_s);
            dialogs.expectMessage(u"No existen Ficheros"_s);
        }
        if (nombre == u"Listenc"_s) { // no race chosen, so no basketing date
            dialogs.expectMessage(u"La Fecha de enceste esta vacia, debes corregirla"_s);
        }
        QPointer<QWidget> w;
        EXPECT_NO_THROW(w = catalogo.crear(nombre, state, &principal));
        ASSERT_TRUE(w);
        w->show();
        testenv::expectUniqueControlNames(w);
        expectUniqueMnemonics(w);
        expectListsWhole(w);
        expectButtonsThroughTheGuard(w);
        delete w;
        dialogs.verifyDrained();
    }
}

// Each window the program registers opens on an installed season with rows in
// it, asks nothing it was not asked, and names every control once (tests and
// the lookups reach controls by name).
TEST_F(Ventanas, EveryRegisteredWindowOpensWithItsControlsNamedOnce) {
    instalar(u"2026"_s, {u"26"_s});
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    pal.execute(u"insert into club (ccodigo, cnombre) values ('0001', 'CLUB UNO')"_s);
    pal.execute(
        u"insert into socios (slicencia, snombre, sclub) values ('1234567', 'SOCIO', '0001')"_s);
    pal.execute(u"insert into concurso (cocodigo) values ('C1')"_s);
    pal.close();
    abrirCadaVentana(state(), dialogs(), Temporada::ConFilas);
}

// A fresh installation: every table of the season empty. Each window opens on
// its own message or an empty list, never on the engine's words.
TEST_F(Ventanas, EveryRegisteredWindowOpensOnAnEmptySeason) {
    instalar(u"2026"_s, {u"26"_s});
    abrirCadaVentana(state(), dialogs(), Temporada::Nueva);
}

// The generated season the benchmarks run on: clubs, members, pigeons, races
// and their rows.
TEST_F(Ventanas, EveryRegisteredWindowOpensOnTheGeneratedSeason) {
    seasongen::Options options;
    ASSERT_TRUE(seasongen::presetSizes(u"small"_s, options.sizes));
    seasongen::Summary summary;
    QString error;
    ASSERT_TRUE(seasongen::generateInstallation(
        programFolder(), schema::catalogueFolder(testenv::sourceDir()), options, summary, error))
        << error.toStdString();
    abrirCadaVentana(state(), dialogs(), Temporada::Generada);
}

// The windows made by their class where they are used, which the walk above
// does not open, run their buttons through the guard too.
TEST_F(Ventanas, TheWindowsMadeByTheirClassRunTheirButtonsThroughTheGuard) {
    app::DOREdodavi& principal = this->principal();
    ProgramState& s = state();
    const std::function<QWidget*()> ventanas[] = {
        [&s] { return new clubs::Club(s); },
        [&s] { return new federaciones::Feder(s); },
        [&s] { return new lookups::Ayuclub(s); },
        [&s] { return new config::Ayuano(s); },
        [&s] { return new dbadmin::Form1(s); },
        [&s] { return new clasifclub::lisclaclub(s, u"C1"_s, u"0001"_s); },
        [] { return new core::VentanaPendiente(u"Pendiente"_s); },
    };
    for (const auto& crear : ventanas) {
        const std::unique_ptr<QWidget> w(crear());
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        expectButtonsThroughTheGuard(w.get());
        dialogs().verifyDrained();
    }
    expectButtonsThroughTheGuard(&principal);
}

// The main window and the maintenance lists show a picture on every button
// of their toolbar, drawn from the icon set compiled into the program.
TEST_F(Ventanas, ToolbarButtonsShowTheirPictures) {
    app::DOREdodavi& principal = this->principal();
    EXPECT_FALSE(principal.windowIcon().isNull());
    std::vector<std::unique_ptr<QWidget>> listas;
    for (const QString& nombre : {u"Club1"_s, u"Feder1"_s, u"czona"_s}) {
        listas.emplace_back(catalogo.crear(nombre, state(), &principal));
    }
    std::vector<QWidget*> ventanas{&principal};
    for (const auto& l : listas) {
        ventanas.push_back(l.get());
    }
    for (QWidget* w : ventanas) {
        auto* barra = w->findChild<QToolBar*>(u"Toolbar1"_s);
        ASSERT_NE(barra, nullptr) << w->objectName().toStdString();
        for (QAction* a : barra->actions()) {
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull())
                    << w->objectName().toStdString() << " " << a->objectName().toStdString();
            }
        }
    }
}

// Every window name is declared once, in core/NombresVentanas.h. Each one is
// registered in the catalogue, knowingly pending (a stand-in opens), or made
// by its class where it is used, and only one of these; every name opened by
// a constant opens a window or a stand-in known as pending. No caller in the
// program opens, finds or writes into a window by a literal name.
TEST(NombresVentanas, EachNameIsRegisteredPendingOrMadeByItsClassAndNoCallerWritesOne) {
    const QString src = QStringLiteral(TIRSEL_SOURCE_DIR) + u"/src/"_s;
    auto leer = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(f.readAll());
    };

    // The constants as the header writes them, \xNN escapes read as Latin-1;
    // a name whose escape is followed by a hex letter is written as two
    // literals ("CEspa\xf1" "a").
    QHash<QString, QString> nombres; // constant -> window name
    static const QRegularExpression constante(
        uR"re(inline constexpr QLatin1String (\w+)\{((?:\s*"[^"]*")+)\};)re"_s);
    static const QRegularExpression pieza(uR"re("([^"]*)")re"_s);
    for (const auto& m : constante.globalMatch(leer(src + u"core/NombresVentanas.h"_s))) {
        QString valor;
        for (const auto& p : pieza.globalMatch(m.captured(2))) {
            valor += p.captured(1);
        }
        static const QRegularExpression escape(uR"re(\\x([0-9a-fA-F]{2}))re"_s);
        for (auto e = escape.match(valor); e.hasMatch(); e = escape.match(valor)) {
            valor.replace(e.capturedStart(), e.capturedLength(),
                          QChar(e.captured(1).toUInt(nullptr, 16)));
        }
        nombres.insert(m.captured(1), valor);
    }
    ASSERT_GT(nombres.size(), 50);
    EXPECT_EQ(QSet<QString>(nombres.cbegin(), nombres.cend()).size(), nombres.size())
        << "two constants name one window";
    EXPECT_EQ(nombres.value(u"Configuracion"_s), u"Configuración"_s);
    EXPECT_EQ(nombres.value(u"CierreAno"_s), u"Cierreaño"_s);
    EXPECT_EQ(nombres.value(u"CEspana"_s), u"CEspaña"_s);

    app::CatalogoVentanas catalogo;
    registrarVentanas(catalogo);
    const QStringList registrados = catalogo.nombres();
    QSet<QString> pendientes;
    for (QLatin1String n : core::ventanas::pendientes) {
        pendientes.insert(QString(n));
    }
    // Windows made by their class where they are used, never opened by name:
    // the main window, the record windows their lists make, the simple club
    // lookup, the race's club listing (it takes the race and the club), the
    // season picker of the configuration and the update window.
    const QSet<QString> porSuClase{u"DOREdodavi"_s, u"Club"_s,   u"Feder"_s, u"lisclaclub"_s,
                                   u"Ayuclub"_s,    u"Ayuaño"_s, u"Form1"_s};
    for (const QString& nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        EXPECT_EQ(int(registrados.contains(nombre)) + int(pendientes.contains(nombre)) +
                      int(porSuClase.contains(nombre)),
                  1);
    }
    for (const QString& nombre : registrados) {
        EXPECT_TRUE(nombres.values().contains(nombre))
            << "registered undeclared: " << nombre.toStdString();
    }

    // The calls that open a window by name, find it open or write into it,
    // and the slot that carries a caller's name to the lookups.
    static const QRegularExpression literal(
        uR"re((\b(create|crear|abrir|abrirModal|abrirNoModal|abrirSinFallo|abrirVentana|openWindow|isOpen|registrar)\s*(<[^>]*>)?\(\s*|\bsetText\(\s*(?=[^,()]*"[^"]*"[^,()]*,)|\bFormOrigen\s*[!=]?=\s*|\bnombreRegistro\s*=\s*)(u8?|QStringLiteral\(|QLatin1String(View)?\()?")re"_s);
    static const QRegularExpression porConstante(
        uR"re(\b(create|crear|abrir|abrirModal|abrirNoModal|abrirVentana)\(\s*QString\(core::ventanas::(\w+)\))re"_s);
    QStringList conLiteral;
    int archivos = 0;
    QDirIterator it(src, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++archivos;
        const QStringList lineas = leer(path).split(u'\n');
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            const QString donde = path.mid(src.size()) + u':' + QString::number(i + 1);
            if (lineas[i].contains(literal)) {
                conLiteral << donde;
            }
            for (const auto& m : porConstante.globalMatch(lineas[i])) {
                const QString nombre = nombres.value(m.captured(2));
                EXPECT_TRUE(registrados.contains(nombre) || pendientes.contains(nombre))
                    << donde.toStdString() << " opens " << nombre.toStdString();
            }
        }
    }
    EXPECT_GT(archivos, 100);
    EXPECT_TRUE(conLiteral.isEmpty()) << conLiteral.join(u' ').toStdString();
}

} // namespace
