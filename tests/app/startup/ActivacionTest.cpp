/*
 * Runs the activation over an installation set up by the fixture, and checks what it asks, what it
 * loads into the program state and which callbacks it calls. A test prepares the files and
 * settings, queues the dialogs it expects with their answers, calls activar(), and then reads the
 * state, the menus, the recorded dialogs or the stored configuration. The calendar year here is
 * 2026, so an installation with only season 25 lacks the current one. Activations in a test share
 * one object, so a second call is a later activation in the same run. The last tests cover the
 * caption and the season left behind at exit.
 */
#include "app/Activacion.h"
#include "app/ClaveInicio.h"
#include "app/Salida.h"
#include "app/Titulo.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "tests/app/startup/StartupFixture.h"

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

// The test for wrong passwords looks this up as a whole text among those shown, so the blank
// before the comma is part of it.
const QString kAnoNuevo = u"El Año 2026 No Existe , Deseas crearlo ahora"_s;
const QString kIncompleta = u"La Configuracion No esta Completa,Deseas actualizarla Ahora"_s;

class Activacion : public StartupTest {
protected:
    // Made at the first call, so that a test can prepare its installation beforehand, and kept
    // afterwards, since it remembers an accepted password. The callbacks are told apart by
    // position: end the program, open the year close, open the configuration. Here they just
    // count, so a test can see which were asked for.
    app::Activacion& activacion() {
        if (!activacion_) {
            activacion_ = std::make_unique<app::Activacion>(
                state(), marco,
                app::AccionesActivacion{[this] { ++cierres; }, [this] { ++cierresAno; },
                                        [this] { ++configuraciones; }});
        }
        return *activacion_;
    }
    bool activar() { return activacion().ejecutar(); }

    int cierres = 0;
    int cierresAno = 0;
    int configuraciones = 0;

private:
    // Declared after the counters and so destroyed before them, because its callbacks write to
    // them.
    std::unique_ptr<app::Activacion> activacion_;
};

TEST_F(Activacion, PasswordInAnotherLetterCaseIsAcceptedOnceForTheRun) {
    instalar(u"2026"_s, {u"26"_s});
    ponerConfig(u"confclave"_s, app::hashClave(u"abc"_s));
    dialogs().expectInput(u"Introduzca la Clave"_s, u"aBc"_s);
    EXPECT_TRUE(activar());
    ASSERT_FALSE(dialogs().records().isEmpty());
    EXPECT_TRUE(dialogs().records().first().masked);
    EXPECT_TRUE(activacion().claveValidada());
    // The typed password may not stay in the state once it has been checked. What lasts is the
    // answer of claveValidada(), which lets the next activation pass without a prompt.
    EXPECT_TRUE(state().ClaveTecleada.isEmpty());
    EXPECT_TRUE(activar()); // no second prompt in the same run
    EXPECT_EQ(cierres, 0);
}

// No password is set, season 2026 exists and the configuration is complete, so there is nothing to
// ask. Other tests rely on this same starting point when they queue only the dialog they are
// about.
TEST_F(Activacion, EmptyPasswordAsksNothing) {
    instalar(u"2026"_s, {u"26"_s});
    EXPECT_TRUE(activar());
    EXPECT_TRUE(dialogs().records().isEmpty());
}

TEST_F(Activacion, ThreeWrongPasswordsEndTheProgramWithoutFurtherOffers) {
    instalar(u"2025"_s, {u"25"_s}); // no season 2026: its offer would come next
    ponerConfig(u"confclave"_s, app::hashClave(u"abc"_s));
    ponerConfig(u"comunidad"_s, u""_s); // so would the configuration's
    // An empty entry uses up an attempt like any other. The entry abcd shows that a longer text
    // does not pass just because it begins with the password.
    for (const auto& wrong : {u"abd"_s, u""_s, u"abcd"_s}) {
        dialogs().expectInput(u"Introduzca la Clave"_s, wrong);
        dialogs().expectMessage(u"CLAVE INCORRECTA"_s).title(QString()).buttons(ui::Buttons::Ok);
    }
    // The third failure ends the activation with false before the season and configuration steps.
    // Both of those would have had an offer to make here, and neither was queued.
    EXPECT_FALSE(activar());
    EXPECT_EQ(cierres, 1);
    EXPECT_EQ(cierresAno, 0);
    EXPECT_EQ(configuraciones, 0);
    EXPECT_FALSE(dialogs().shownTexts().contains(kAnoNuevo));
}

TEST_F(Activacion, ClearPasswordOfAnOlderDatabaseIsReplacedByItsHash) {
    crearCompartidas();
    crearTemporada(u"26"_s);
    {
        // The inner block closes this database before the activation opens it. Confclave is three
        // characters wide, too narrow for a hash, so reading a hash back later also proves that
        // the column was made wider on the way.
        db::Database old = db::Database::create(datos() + u"Config.mdb"_s);
        old.execute(u"CREATE TABLE config (Confclave text(3), confano text(4), confnosist "
                    u"text(50), conflanbert yesno, confutm yesno, comunidad text(20), tcampto "
                    u"text(10))"_s);
        old.execute(u"INSERT INTO config (Confclave, confano, confnosist, comunidad, tcampto) "
                    u"VALUES ('xYz', '2026', 'Club Uno', 'Kordia', 'Peninsular')"_s);
    }
    dialogs().expectInput(u"Introduzca la Clave"_s, u"XYZ"_s);
    EXPECT_TRUE(activar());
    const QString stored = leerConfig(u"confclave"_s).toString();
    EXPECT_TRUE(app::esHashClave(stored)) << stored.toStdString();
    // The salt and hash are random base64, which may hold "xyz" by chance: the
    // clear text must only not be one of the stored fields.
    EXPECT_FALSE(stored.split(u'$').contains(u"XYZ"_s, Qt::CaseInsensitive));
    // The new hash still answers to the old password in any letter case, while xy shows that a
    // part of it is not enough.
    EXPECT_TRUE(app::claveCoincide(stored, u"xyz"_s));
    EXPECT_FALSE(app::claveCoincide(stored, u"xy"_s));
}

TEST_F(Activacion, HashesAreSaltedAndIgnoreLetterCase) {
    const QString a = app::hashClave(u"Clave1"_s);
    const QString b = app::hashClave(u"Clave1"_s);
    // The salt is random, so hashing the same password twice gives two different texts. A password
    // can therefore be checked only through claveCoincide(), not by hashing it again and
    // comparing.
    EXPECT_NE(a, b);
    EXPECT_LE(a.size(), 128);
    EXPECT_TRUE(app::claveCoincide(a, u"CLAVE1"_s));
    EXPECT_TRUE(app::claveCoincide(b, u"clave1"_s));
    EXPECT_FALSE(app::claveCoincide(a, u"clave2"_s));
    // This has the right prefix, but the parts after it are unusable. A stored text that cannot be
    // read counts as no match, not as an error.
    EXPECT_FALSE(app::claveCoincide(u"pbkdf2-sha256$x$y$z"_s, u"clave1"_s));
}

TEST_F(Activacion, PastSeasonLeavesMenusAloneButAsksAndOffersTheNewYearEachTime) {
    instalar(u"2025"_s, {u"25"_s});
    ponerConfig(u"confclave"_s, app::hashClave(u"k"_s));
    // Both the disabled button and the status text are set before the activation and must survive
    // it. With the calendar season loaded, the activation would enable boton13 and write its own
    // status text.
    state().menus.setEnabled(u"boton13"_s, false);
    status().show(u"otra ventana"_s);
    dialogs().expectInput(u"Introduzca la Clave"_s, u"K"_s);
    dialogs()
        .expectMessage(kAnoNuevo, ui::Answer::No)
        .title(u"Aviso"_s)
        .buttons(ui::Buttons::YesNo);
    EXPECT_TRUE(activar());
    EXPECT_FALSE(state().menus.isEnabled(u"boton13"_s));
    EXPECT_EQ(state().services.status->text(), u"otra ventana"_s);
    // In the second activation the password is not asked for again, but the offer comes back in
    // spite of the earlier No. Yes then leads to the year close callback.
    dialogs().expectMessage(kAnoNuevo, ui::Answer::Yes);
    EXPECT_TRUE(activar());
    EXPECT_EQ(cierresAno, 1);
}

struct KindCase {
    // Becomes the ending of the test's name, where GoogleTest takes only ASCII letters, digits and
    // underscores. That is why it is Federacion here, while tipo keeps the accent.
    const char* name;
    QString tipo;
    bool m1fed;
};

class InstallationKinds : public Activacion, public ::testing::WithParamInterface<KindCase> {};

TEST_P(InstallationKinds, EnableTheFederationsMenu) {
    instalar(u"2026"_s, {u"26"_s});
    state().settings().setText(Setting::TipoInstalacion, GetParam().tipo);
    state().menus.setEnabled({u"cam"_s, u"m1fed"_s}, false);
    // cam starts at the opposite of the expected m1fed. For Federación it starts disabled and has
    // to be enabled by the activation. For Club it starts enabled and has to stay that way, which
    // shows that it is left alone rather than switched off.
    state().menus.setEnabled(u"cam"_s, GetParam().m1fed ? false : true);
    const bool camBefore = state().menus.isEnabled(u"cam"_s);
    activar();
    EXPECT_EQ(state().menus.isEnabled(u"m1fed"_s), GetParam().m1fed);
    EXPECT_EQ(state().menus.isEnabled(u"cam"_s), GetParam().m1fed ? true : camBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, InstallationKinds,
                         ::testing::Values(KindCase{"Club", u"Club"_s, false},
                                           KindCase{"Federacion", u"Federación"_s, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Activacion, RaceDataButtonsFollowTheCalendarSeason) {
    instalar(u"2026"_s, {u"26"_s});
    activar();
    // The new season has no row in concurso yet, which keeps these two disabled while the other
    // buttons are enabled.
    EXPECT_FALSE(state().menus.isEnabled(u"boton5"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"m5datos"_s));
    EXPECT_TRUE(state().menus.isEnabled(u"boton7"_s));
    EXPECT_TRUE(state().menus.isEnabled(u"boton13"_s));
    EXPECT_EQ(state().services.status->text(),
              u"Programa para la Gestion de Palomas Mensajeras; Menú Principal"_s);

    // The Database is a temporary, destroyed at the end of the statement, so the row is in the
    // file before the next activation. A single race is enough to enable both entries.
    db::Database::open(datos() + u"Pal26.mdb"_s)
        .execute(u"INSERT INTO concurso (cocodigo) VALUES ('C1')"_s);
    activar();
    EXPECT_TRUE(state().menus.isEnabled(u"boton5"_s));
    EXPECT_TRUE(state().menus.isEnabled(u"m5datos"_s));
}

// The two codes fall back differently. Kordia gives Kor for both, and Otras gives Zir for both.
// Nolmara keeps Nol as its own code but has Zir as region. An empty comunidad leaves codComunidad
// empty and still gets Zir as region.
struct RegionCase {
    const char* name;
    QString comunidad;
    QString codComunidad;
    QString codRegion;
};

class Regions : public Activacion, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(Regions, ComeFromTheFirstLettersOfComunidad) {
    instalar(u"2026"_s, {u"26"_s});
    ponerConfig(u"comunidad"_s, GetParam().comunidad);
    ponerConfig(u"confnosist"_s, u"Peña Uno"_s);
    // An empty comunidad makes the configuration incomplete, so this case alone has an offer to
    // queue. Answering No lets the activation go on to the values checked below.
    if (GetParam().comunidad.isEmpty()) {
        dialogs().expectMessage(kIncompleta, ui::Answer::No);
    }
    activar();
    EXPECT_EQ(state().CodComunidad, GetParam().codComunidad);
    EXPECT_EQ(state().CodRegion, GetParam().codRegion);
    EXPECT_EQ(state().NombreSistema, u"Peña Uno"_s);
    EXPECT_EQ(state().AnoCompleto, u"2026"_s);
    EXPECT_EQ(state().Contador.toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Comunidad, Regions,
                         ::testing::Values(RegionCase{"Kordia", u"Kordia"_s, u"Kor"_s, u"Kor"_s},
                                           RegionCase{"Nolmara", u"Nolmara"_s, u"Nol"_s, u"Zir"_s},
                                           RegionCase{"Otras", u"Otras"_s, u"Zir"_s, u"Zir"_s},
                                           RegionCase{"Empty", u""_s, u""_s, u"Zir"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Activacion, IncompleteConfigurationIsOfferedOnlyForEmptyText) {
    instalar(u"2026"_s, {u"26"_s});
    ponerConfig(u"tcampto"_s, QVariant()); // no value: no offer
    activar();
    EXPECT_EQ(configuraciones, 0);

    // Unlike the null above, an empty string is a value that was left blank, and it brings the
    // offer. Yes calls the configuration callback once.
    ponerConfig(u"tcampto"_s, u""_s);
    dialogs().expectMessage(kIncompleta, ui::Answer::Yes).title(u"Aviso"_s);
    activar();
    EXPECT_EQ(configuraciones, 1);
}

TEST_F(Activacion, NewConfigurationRowAsksOnlyForTheOwnersName) {
    // The row the load sequence adds has one blank in comunidad and tcampto
    // (no offer for those) and the owner's name still empty (the offer).
    crearConfig({}, false);
    crearCompartidas();
    crearTemporada(u"26"_s);
    dialogs().expectMessage(kIncompleta, ui::Answer::No);
    activar();
    // A single blank counts as filled in, so only the missing name caused the offer. Once the name
    // is written, the second activation has nothing to ask and no dialog is queued for it.
    EXPECT_EQ(leerConfig(u"comunidad"_s).toString(), u" "_s);
    ponerConfig(u"confnosist"_s, u"Club Uno"_s);
    activar();
    EXPECT_EQ(configuraciones, 0);
}

// These two come from the installation settings, not from the config table, and are copied into
// the state by the activation. They therefore have to be set before it runs.
TEST_F(Activacion, WebClockAccountComesFromTheInstallationSettings) {
    instalar(u"2026"_s, {u"26"_s});
    state().settings().setText(Setting::UsuarioWeb, u"usuario1"_s);
    state().settings().setText(Setting::ClaveWeb, u"0123456789abcdef"_s);
    activar();
    EXPECT_EQ(state().UsuarioWeb, u"usuario1"_s);
    EXPECT_EQ(state().ClaveWeb, u"0123456789abcdef"_s);
}

TEST_F(Activacion, ActivationAskedForInsideItselfRunsOnceItEnds) {
    instalar(u"2025"_s, {u"25"_s});
    // No count of records can be -1, so the check for 1 further down also proves that the callback
    // ran.
    qsizetype shownWhenInner = -1;
    // The callback refers to act inside its own declaration. That works because it is called
    // later, from ejecutar(), when act is complete.
    app::Activacion act(state(), marco,
                        app::AccionesActivacion{{},
                                                [&] {
                                                    // The nested call answers true at once and does no
                                                    // work. It is only noted, and the outer activation
                                                    // runs once more after the callback has returned.
                                                    EXPECT_TRUE(act.ejecutar());
                                                    shownWhenInner = dialogs().records().size();
                                                },
                                                {}});
    // The first answer opens the window and the second belongs to the run that follows. It has to
    // be No, as another Yes would call the callback again.
    dialogs().expectMessage(kAnoNuevo, ui::Answer::Yes);
    dialogs().expectMessage(kAnoNuevo, ui::Answer::No); // the run after the window
    EXPECT_TRUE(act.ejecutar());
    EXPECT_EQ(shownWhenInner, 1); // nothing ran inside
    EXPECT_EQ(dialogs().records().size(), 2);
}

// The window that the activation itself opened has made the new season: the
// run after it works on that season, with nothing left to offer.
TEST_F(Activacion, YearCloseOfferedByTheActivationIsLoadedRightAfter) {
    instalar(u"2025"_s, {u"25"_s});
    app::Activacion act(state(), marco,
                        app::AccionesActivacion{{},
                                                [&] {
                                                    // Does the work of the year close: it makes the
                                                    // season's database and points confano at it, then
                                                    // asks for an activation while the outer one is
                                                    // still running.
                                                    crearTemporada(u"26"_s);
                                                    ponerConfig(u"confano"_s, u"2026"_s);
                                                    act.ejecutar();
                                                },
                                                {}});
    dialogs().expectMessage(kAnoNuevo, ui::Answer::Yes);
    EXPECT_TRUE(act.ejecutar());
    // The outer call returns after the follow-up run, so the state already shows season 26. The
    // one recorded dialog is the first offer, since 2026 now exists.
    EXPECT_EQ(state().AnoTrabajo, u"26"_s);
    EXPECT_TRUE(state().dbPal.path().endsWith(u"Pal26.mdb"_s));
    EXPECT_TRUE(marco.titulo.contains(u"Año: 2026"_s));
    EXPECT_EQ(dialogs().records().size(), 1);
}

// Caption

TEST_F(Activacion, CaptionNamesOwnerKindSeasonCoordinatesVersionAndRegion) {
    instalar(u"2025"_s, {u"25"_s, u"26"_s});
    state().settings().setText(Setting::TipoInstalacion, u"Federación"_s);
    activar();
    // Set by hand so that the expected text is fixed, and the caption is then built again from the
    // state. The window's caption was made before this change, so only its beginning is compared
    // below.
    state().VersionPrograma = u"24.3.4"_s;
    EXPECT_EQ(app::construirTitulo(state()),
              u"Club Uno      Programa : Federación      Año: 2025  Coordenadas : UTM     "
              u"Version : 24.3.4      Camptos : Kordia , Peninsular"_s);
    EXPECT_EQ(marco.titulo.left(9), u"Club Uno "_s);
}

TEST_F(Activacion, CaptionOfANewRowAndGeographicWorking) {
    crearConfig({}, false);
    crearCompartidas();
    crearTemporada(u"26"_s);
    dialogs().expectMessage(kIncompleta, ui::Answer::No);
    activar();
    state().VersionPrograma = u"1.0.0"_s;
    // Empty and blank values keep their place in the caption. It starts with the spaces that
    // follow a missing name, and ends with the two blanks of comunidad and tcampto around their
    // comma.
    EXPECT_EQ(app::construirTitulo(state()),
              u"      Programa : Club      Año: 2026  "
              u"Coordenadas : GEOGRAFICAS     Version : 1.0.0      Camptos :   ,  "_s);
    // A new row already works with geographic coordinates, and an explicit false must give the
    // same. The name is still empty, so the offer has to be queued again.
    ponerConfig(u"confutm"_s, false);
    dialogs().expectMessage(kIncompleta, ui::Answer::No);
    activar();
    EXPECT_EQ(state().ModoCoordenadas, u"GEOGRAFICAS"_s);
}

// Exit

TEST_F(Activacion, ExitSetsTheSeasonBackWhenTheCalendarSeasonExists) {
    instalar(u"2025"_s, {u"25"_s, u"26"_s});
    activar();
    // The program was working on 2025, but season 26 has its database too. Exit therefore writes
    // 2026 into confano, and the next start begins with the calendar season.
    app::reponerTemporada(state());
    EXPECT_EQ(leerConfig(u"confano"_s).toString(), u"2026"_s);
}

TEST_F(Activacion, ExitKeepsTheSeasonWithoutTheCalendarSeason) {
    instalar(u"2025"_s, {u"25"_s});
    dialogs().expectMessage(kAnoNuevo, ui::Answer::No);
    activar();
    // With no database for 2026, confano has to keep 2025, the season that exists.
    app::reponerTemporada(state());
    EXPECT_EQ(leerConfig(u"confano"_s).toString(), u"2025"_s);
}

} // namespace
