/*
 * Checks the rules that decide how the three championship menus look and what their buttons open.
 * Settings (Ajustes) and data flags (Datos) go in, and apertura, pestana, paginaColombodromo and
 * finPase give back a Vista, a set of changes to controls rather than a full picture of them. A
 * control the rules do not mention stays as it was, so the tests tell "untouched" apart from
 * "off". The helpers squeeze many controls into one string, a character each, which the case
 * tables compare. No window is created.
 */
#include "championships/menus/MenuCampeonatos.h"

#include "core/NombresVentanas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos::menus;

namespace {

const auto Club = core::Instalacion::Club;
const auto Fed = core::Instalacion::Federacion;

// Common settings for the cases: a camptos row exists, c13 is "N", and c14 and uvmf are "S". A
// test that needs something else changes the field afterwards. The default tcampto is the word
// that appears in titles such as "Campeonatos Peninsular Año :2021".
Ajustes ajustes(int ano, core::Instalacion inst, const QString& comunidad,
                const QString& tcampto = u"Peninsular"_s) {
    Ajustes a;
    a.ano = ano;
    a.instalacion = inst;
    a.comunidad = comunidad;
    a.tcampto = tcampto;
    a.hayCamptos = true;
    a.c13 = u"N"_s;
    a.c14 = u"S"_s;
    a.uvmf = u"S"_s;
    return a;
}

// The regional database counts as present unless a test passes false for campre, which switches
// the regional buttons off whatever the other two flags say.
Datos datos(bool concursos, bool resultados, bool campre = true) {
    Datos d;
    d.concursos = concursos;
    d.resultados = resultados;
    d.campre = campre;
    return d;
}

// The states of several controls, "1" enabled and "0" disabled; "-" untouched.
QString habilitados(const Vista& v, const QStringList& nombres) {
    QString r;
    for (const QString& n : nombres) {
        const Estado e = v.controles[n];
        // The state is optional, and its value is read after checking that there is one. Three
        // controls that are on, untouched and off give "1-0", in the order of the names passed in.
        r += !e.habilitado ? u'-' : *e.habilitado ? u'1' : u'0';
    }
    return r;
}

QString visibles(const Vista& v, const QStringList& nombres) {
    QString r;
    for (const QString& n : nombres) {
        const Estado e = v.controles[n];
        // Same reading as habilitados, but for visibility. The two are independent: a button may
        // be enabled and hidden at once.
        r += !e.visible ? u'-' : *e.visible ? u'1' : u'0';
    }
    return r;
}

QString texto(const Vista& v, const QString& nombre) {
    // A caption the rules do not set reads "-", so it cannot be confused with one set to an empty
    // text.
    return v.controles[nombre].texto.value_or(u"-"_s);
}

TEST(MenuCampeonatos, TheSeasonChoosesTheMenuAndTheMenuThePass) {
    // The years sit on both sides of each change. 2013 and 2014 differ in menu and pass, while
    // 2021 and 2022 share the menu Camptos14 and differ in the pass alone.
    const struct {
        int ano;
        std::optional<Menu> menu;
        Generacion pase;
    } casos[] = {
        {2008, Menu::Camptos, Generacion::Antes2009},
        {2009, std::nullopt, Generacion::Antes2009},
        {2010, Menu::Camptos10, Generacion::De2010a2013},
        {2012, Menu::Camptos10, Generacion::De2010a2013},
        {2013, Menu::Camptos10, Generacion::De2010a2013},
        {2014, Menu::Camptos14, Generacion::De2014a2021},
        {2021, Menu::Camptos14, Generacion::De2014a2021},
        {2022, Menu::Camptos14, Generacion::Desde2022},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(menuDeTemporada(c.ano), c.menu) << c.ano;
        // 2009 has no menu, so there is nothing to ask generacion about and the pass written in
        // that row is not compared.
        if (c.menu) {
            EXPECT_EQ(generacion(*c.menu, c.ano), c.pase) << c.ano;
        }
    }
}

TEST(MenuCampeonatos, TheOpeningsContext) {
    const struct {
        Menu menu;
        int ano;
        const char16_t* comunidad;
        // CodRegion, national folder, TipoPuntuacion ("-" kept)
        const char16_t* region;
        report::Folder nacionales;
        const char16_t* puntuacion;
    } casos[] = {
        {Menu::Camptos14, 2021, u"Kordia", u"Kor", report::Folder::Nacionales14, u"V"},
        {Menu::Camptos14, 2022, u"Ustiria", u"Ust", report::Folder::Nacionales14, u"V"},
        {Menu::Camptos14, 2018, u"Otras", u"Zir", report::Folder::Nacionales14, u"V"},
        // The 2010-2013 menu keeps only Dal and Kor.
        {Menu::Camptos10, 2012, u"Ustiria", u"Zir", report::Folder::Nacionales, u"-"},
        {Menu::Camptos10, 2012, u"Vesmar", u"Zir", report::Folder::Nacionales, u"-"},
        {Menu::Camptos10, 2012, u"Kordia", u"Kor", report::Folder::Nacionales, u"-"},
        {Menu::Camptos10, 2011, u"Dalmira Alta", u"Dal", report::Folder::Nacionales, u"-"},
        {Menu::Camptos, 2008, u"Ustiria", u"Ust", report::Folder::Nacionales, u"-"},
    };
    // The region code depends on the menu as well as the community: Ustiria gives Ust in Camptos14
    // and Camptos, but Zir in Camptos10.
    for (const auto& c : casos) {
        const QString comunidad = QString::fromUtf16(c.comunidad);
        const Ajustes a = ajustes(c.ano, Club, comunidad, u"Insular"_s);
        // The regional context is worked out first, by the function all menus share. contexto then
        // adjusts it for one menu: the region code may change, but the race class and the scope
        // must come through as they were.
        const campeonatos::ContextoRegional regional =
            campeonatos::contextoRegional(comunidad, u"S"_s, Club, QVariant(u"1"_s));
        const Contexto k = contexto(c.menu, a, regional);
        const std::string caso = QString(comunidad + u" "_s + QString::number(c.ano)).toStdString();
        EXPECT_EQ(k.regional.codRegion, QString::fromUtf16(c.region)) << caso;
        EXPECT_EQ(k.RutaInformesNacionales, c.nacionales) << caso;
        // Every case is set up as Insular, which gives "I".
        EXPECT_EQ(k.TipoCampeonato, u"I"_s);
        // The two earlier menus leave TipoPuntuacion without a value, shown here as "-", so a
        // score type chosen before is kept. Camptos14 sets "V".
        EXPECT_EQ(k.TipoPuntuacion.value_or(u"-"_s), QString::fromUtf16(c.puntuacion)) << caso;
        // The rest of the regional context is every menu's alike.
        EXPECT_EQ(k.regional.claseConcursoRegional, regional.claseConcursoRegional) << caso;
        EXPECT_EQ(k.regional.ambitoCampeonato, regional.ambitoCampeonato) << caso;
        EXPECT_EQ(k.regional.carpeta, report::Folder::Regionales) << caso;
    }
}

// The position in this list is the position in the expected strings. In "1111111111111-11" the
// dash is the fourteenth character, Command33, which the opening leaves alone. Adding or moving a
// number here means rewriting those strings.
const QStringList kNacionales14 = botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27, 31, 32, 33, 34, 37});
// Command16 is not touched while opening.
const QStringList kRegionales14 =
    botones({11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 30, 35, 36, 38, 39});

// What starts the pass differs by case. The clubs of Otras and Kordia run it here with races even
// when there are no results, the club of Dalmira Alta needs races, the club of Vesmar runs none,
// and the federation runs it with results but not without them.
TEST(MenuCampeonatos, TheOpeningFrom2014ByInstallationRegionAndData) {
    const struct {
        const char* caso;
        core::Instalacion inst;
        const char16_t* comunidad;
        Datos datos;
        bool pase;
        // The caption of Frame2 goes with the pass: it is set in the rows that run one and
        // untouched in the rows that do not.
        const char16_t* frame2; // caption, "-" untouched
        const char16_t* frame3; // visibility
        const char16_t* nacionales;
        // Read against kRegionales14, "---11-----0---00" has Command14 and Command15 on,
        // Command22, Command38 and Command39 off, and the rest untouched. The federation with
        // results differs from it in Command22 and Command39, which are on.
        const char16_t* regionales;
    } casos[] = {
        {"club Zir, races, no results", Club, u"Otras", datos(true, false), true,
         u"Actualizando Campeonatos Regionales ,Espere por Favor ", u"1", u"0000000000000000",
         u"000000000000000-"},
        {"club Kor, races, no results", Club, u"Kordia", datos(true, false), true,
         u"Actualizando Campeonatos Regionales ,Espere por Favor ", u"1", u"0000000000000000",
         u"000000000000000-"},
        {"club Kor with results", Club, u"Kordia", datos(true, true), true,
         u"Actualizando Campeonatos Regionales ,Espere por Favor ", u"1", u"1111111111111-11",
         u"---11-----0---00"},
        {"club Ves, whatever the data", Club, u"Vesmar", datos(true, true), false, u"-", u"-",
         u"1111111111111-11", u"---11---------0-"},
        {"club Ves without results", Club, u"Vesmar", datos(true, false), false, u"-", u"-",
         u"1111111111111-11", u"---11---------01"},
        {"club Dal, races", Club, u"Dalmira Alta", datos(true, false), true,
         u"Actualizando Campeonatos Nacionales y Regionales ,Espere por Favor", u"-",
         u"1111111111111-11", u"---11---------01"},
        {"club Dal, no races", Club, u"Dalmira Alta", datos(false, false), false, u"-", u"-",
         u"1111111111111-11", u"---11---------01"},
        {"federation with results", Fed, u"Kordia", datos(true, true), true,
         u"Actualizando Campeonatos Nacionales y Regionales ,Espere por Favor", u"0",
         u"1111111111111-11", u"---11-----1---01"},
        {"federation without results", Fed, u"Otras", datos(true, false), false, u"-", u"0",
         u"1111111111111-11", u"---11---------0-"},
    };
    for (const auto& c : casos) {
        const Vista v =
            apertura(Menu::Camptos14, ajustes(2021, c.inst, QString::fromUtf16(c.comunidad)),
                     c.datos, u"A"_s, u"21"_s);
        EXPECT_EQ(v.pase, c.pase) << c.caso;
        EXPECT_EQ(texto(v, u"Frame2"_s), QString::fromUtf16(c.frame2)) << c.caso;
        EXPECT_EQ(visibles(v, {u"Frame3"_s}), QString::fromUtf16(c.frame3)) << c.caso;
        EXPECT_EQ(habilitados(v, kNacionales14), QString::fromUtf16(c.nacionales)) << c.caso;
        EXPECT_EQ(habilitados(v, kRegionales14), QString::fromUtf16(c.regionales)) << c.caso;
        EXPECT_EQ(v.titulo, u"Campeonatos Peninsular Año :2021"_s);
        // The national page is in front in every case, including those with a pass still to run.
        // The page that finally shows is chosen by finPase.
        EXPECT_EQ(v.frente, Pagina::Nacional);
    }
}

TEST(MenuCampeonatos, CaptionsFrom2014FollowTheSettings) {
    // Insular championships: nine national captions.
    Ajustes insular = ajustes(2021, Fed, u"Kordia"_s, u"Insular"_s);
    Vista v = apertura(Menu::Camptos14, insular, datos(true, true), u"A"_s, u"21"_s);
    // The names are not in numeric order because they follow the expected captions: Command4 is
    // Fondo, Command1 is M.Fondo and Command34 is Velocidad.
    const QStringList nueve = botones({4, 1, 34, 6, 7, 8, 9, 31, 32});
    QStringList textos;
    for (const QString& n : nueve) {
        textos << texto(v, n);
    }
    EXPECT_EQ(
        textos,
        (QStringList{u"Campto Nac Insular de Fondo"_s, u"Campto Nac Insular de M.Fondo"_s,
                     u"Campto Nac Insular de Velocidad"_s, u"Campto As palomas I. Velc/MFondo"_s,
                     u"Campto As palomas I. Fondo"_s, u"Prestigio Velc/MFondo de 2 Años"_s,
                     u"Prestigio Velc/MFondo de 3 Años"_s, u"Prestigio Ins. Fondo de 2 Años"_s,
                     u"Prestigio Ins. Fondo de 3 Años"_s}));
    // With the default Peninsular setting the same button is not captioned at all and keeps the
    // text it was designed with.
    EXPECT_EQ(texto(apertura(Menu::Camptos14, ajustes(2021, Fed, u"Kordia"_s), datos(true, true),
                             u"A"_s, u"21"_s),
                    u"Command4"_s),
              u"-"_s);

    // Brezalia with uvmf "N": the club reads M.Fondo, the federation's
    // installation step captions it again.
    for (const auto inst : {Club, Fed}) {
        Ajustes a = ajustes(2021, inst, u"Brezalia"_s);
        a.uvmf = u"N"_s;
        a.unir = true;
        v = apertura(Menu::Camptos14, a, datos(true, true), u"S"_s, u"21"_s);
        EXPECT_EQ(texto(v, u"Command19"_s),
                  inst == Club ? u"As Paloma de M.Fondo"_s : u"Campto Reg Femenino"_s);
        // In the order given, Command14 is off and the other three are on. The federation's
        // opening in Kordia has 14 and 38 the other way round.
        EXPECT_EQ(habilitados(v, botones({19, 14, 38, 15})), u"1011"_s);
        EXPECT_EQ(texto(v, u"Command15"_s), u"Campto Reg Regularidad"_s);
        EXPECT_EQ(texto(v, u"Command11"_s), u"Campto Reg Velocidad"_s);
        EXPECT_EQ(texto(v, u"Command12"_s), u"Campto Reg Fondo-GFonfo"_s);
        EXPECT_EQ(texto(v, u"Label4"_s), u"Los C.Reg se haran con los Conc.Soc"_s);
    }

    // No camptos row: the notice, and the design captions.
    Ajustes sin = ajustes(2021, Fed, u"Kordia"_s);
    sin.hayCamptos = false;
    v = apertura(Menu::Camptos14, sin, datos(true, true), u"A"_s, u"21"_s);
    // The notice depends on the menu too: the same settings without a camptos row are reported for
    // Camptos14 and not for Camptos10.
    EXPECT_TRUE(faltanCamptos(Menu::Camptos14, sin));
    EXPECT_FALSE(faltanCamptos(Menu::Camptos10, sin));
    // Three untouched captions joined together, one dash for each of Command11, Command12 and
    // Label3.
    EXPECT_EQ(texto(v, u"Command11"_s) + texto(v, u"Command12"_s) + texto(v, u"Label3"_s),
              u"---"_s);
    // Command15 gets a caption even without the row, so the missing row does not stop all
    // captions.
    EXPECT_EQ(texto(v, u"Command15"_s), u"Campto Reg de Seguridad"_s);
}

TEST(MenuCampeonatos, RegionalButtonsStayOffWithoutTheRegionalDatabase) {
    for (const Menu m : {Menu::Camptos14, Menu::Camptos10, Menu::Camptos}) {
        // The year is 2021 for the three menus. The functions work with the menu they are given
        // and do not derive it from the year.
        const Ajustes a = ajustes(2021, Fed, u"Kordia"_s);
        const Datos d = datos(true, true, false);
        QStringList regionales;
        // The names come from the menu's own button table, so a button added there on a page other
        // than the national one is covered without touching this test.
        for (const Boton& b : botonesMenu(m)) {
            if (b.pagina != Pagina::Nacional) {
                regionales << b.nombre;
            }
        }
        // One "0" per button. A dash would fail as well: the buttons have to be switched off
        // explicitly, since leaving them untouched would keep whatever state they had.
        const QString apagados(regionales.size(), u'0');
        EXPECT_EQ(habilitados(apertura(m, a, d, u"A"_s, u"21"_s), regionales), apagados);
        // The tab sets the buttons again when it is chosen, so it has to repeat the check made at
        // the opening; otherwise a visit to the tab could switch them back on.
        EXPECT_EQ(habilitados(pestana(m, Pagina::Regional, a, d, u"A"_s, u"21"_s), regionales),
                  apagados);
    }
    const Vista v = paginaColombodromo(ajustes(2021, Fed, u"Kordia"_s), datos(true, true, false),
                                       u"A"_s, u"Rio"_s, true);
    // Command49 and Command50 are included because the club's venue page leaves them untouched
    // when the regional database is there. Without it they must be switched off too.
    EXPECT_EQ(habilitados(v, botones({40, 47, 49, 50})), u"0000"_s);
}

// Rules for the community and for empty results are applied one after another over the same
// controls, and the last one to mention a control wins. The strings therefore show the final
// state, and reordering the rules can change them.
TEST(MenuCampeonatos, TheRegionalTabFrom2014RowsOverrideInOrder) {
    const QStringList b = botones({11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 30, 35, 36, 38, 39});
    // Of the sixteen buttons, visibility is checked for these four. With results, Otras has
    // Command20 and Command21 enabled but hidden, so the enabled string alone does not say what
    // the user can press.
    const QStringList ocultables = botones({20, 21, 22, 39});
    const struct {
        const char16_t* comunidad;
        bool resultados;
        const char16_t* habilitados;
        const char16_t* visibles;
    } casos[] = {
        {u"Brezalia", true, u"1111011000-0010-", u"0000"},
        {u"Kordia", true, u"1111111111111101", u"---1"},
        {u"Otras", true, u"1111011111-1010-", u"0000"},
        {u"Kordia", false, u"0000-00000000000", u"--11"},
        {u"Otras", false, u"0000-00000-0--0-", u"--00"},
    };
    for (const auto& c : casos) {
        Ajustes a = ajustes(2021, Fed, QString::fromUtf16(c.comunidad));
        // The helper gives "N"; these expectations are for c13 set to "S".
        a.c13 = u"S"_s;
        const Vista v = pestana(Menu::Camptos14, Pagina::Regional, a, datos(true, c.resultados),
                                u"S"_s, u"21"_s);
        const std::string caso =
            QString::fromUtf16(c.comunidad).toStdString() + (c.resultados ? " rows" : " empty");
        EXPECT_EQ(habilitados(v, b), QString::fromUtf16(c.habilitados)) << caso;
        EXPECT_EQ(visibles(v, ocultables), QString::fromUtf16(c.visibles)) << caso;
        EXPECT_EQ(v.titulo, u"Campeonatos Regionalses Comunidad de "_s + a.comunidad);
        EXPECT_EQ(v.estado, u"Campeonatos Regionales "_s);
        EXPECT_EQ(v.opcion1, true);
        // Frame5 is shown with the regional tab and hidden with the national and local ones.
        EXPECT_EQ(visibles(v, {u"Frame5"_s}), u"1"_s);
        EXPECT_EQ(texto(v, u"Label4"_s), u"Los C.Reg se haran con los Conc.Soc"_s);
    }
}

// With results the club's national tab touches none of the seventeen buttons and leaves the state
// the opening gave them. Without results it sets them all: off for the clubs of Kordia and Otras,
// on for the club of Dalmira Alta and for the federation.
TEST(MenuCampeonatos, TheNationalAndLocalTabsFrom2014) {
    const struct {
        core::Instalacion inst;
        const char16_t* comunidad;
        bool resultados;
        const char16_t* habilitados; // the sixteen national buttons and Command38
        std::optional<QString> estado;
    } casos[] = {
        {Club, u"Kordia", false, u"00000000000000000", u"Campeonatos Nacionales"_s},
        {Club, u"Otras", false, u"00000000000000000", u"Campeonatos Nacionales"_s},
        {Club, u"Dalmira Alta", false, u"11111111111111111", std::nullopt},
        {Fed, u"Kordia", false, u"11111111111111111", std::nullopt},
        {Club, u"Kordia", true, u"-----------------", std::nullopt},
    };
    for (const auto& c : casos) {
        const Vista v = pestana(Menu::Camptos14, Pagina::Nacional,
                                ajustes(2021, c.inst, QString::fromUtf16(c.comunidad)),
                                datos(true, c.resultados), u"A"_s, u"21"_s);
        // Command38 is a regional button but follows the national ones on this tab, so it is added
        // as the seventeenth character. Command33 is set here as well, although the opening leaves
        // it untouched.
        EXPECT_EQ(habilitados(v, kNacionales14 + QStringList{u"Command38"_s}),
                  QString::fromUtf16(c.habilitados));
        // An empty optional means the status text is not changed. In these cases it is written
        // just when the buttons go off.
        EXPECT_EQ(v.estado, c.estado);
        EXPECT_EQ(visibles(v, {u"Frame5"_s}), u"0"_s);
        EXPECT_EQ(v.titulo, u"Campeonatos Peninsular Año :2021"_s);
    }
    for (const bool icono : {true, false}) {
        Datos d = datos(true, true);
        // The flag decides whether Command28 is visible. Frame5 is hidden either way, hence "10"
        // and "00".
        d.iconoColombodromo = icono;
        const Vista v = pestana(Menu::Camptos14, Pagina::Local, ajustes(2021, Club, u"Kordia"_s), d,
                                u"A"_s, u"21"_s);
        EXPECT_EQ(visibles(v, {u"Command28"_s, u"Frame5"_s}), icono ? u"10"_s : u"00"_s);
        EXPECT_EQ(v.titulo, u"Campeonatos  Sociales "_s);
        EXPECT_EQ(v.estado, u"Campeonatos de un Club"_s);
    }
    // The venue's page re-evaluates its buttons from the results.
    for (const bool resultados : {true, false}) {
        const Vista v = paginaColombodromo(ajustes(2021, Club, u"Kordia"_s),
                                           datos(true, resultados), u"A"_s, u"Rio Claro"_s, true);
        // The first eight buttons follow the results, on or off together. The last two, Command49
        // and Command50, stay untouched in both cases.
        EXPECT_EQ(habilitados(v, botones({40, 41, 42, 43, 44, 45, 46, 47, 49, 50})),
                  resultados ? u"11111111--"_s : u"00000000--"_s);
        EXPECT_EQ(v.estado, u"Campeonatos Sociales del Colombodromo de Rio Claro "_s);
        EXPECT_EQ(texto(v, u"Label4"_s), u"Los C.del Colombodromo se haran con los Conc.Reg"_s);
        EXPECT_EQ(v.frente, Pagina::Colombodromo);
    }
}

// finPase takes the menu and the settings but no data flags, so the page brought to the front does
// not depend on what the pass found. The clubs of Kordia and Otras land on the regional page; the
// club of Ustiria and the federation land on the national one.
TEST(MenuCampeonatos, TheEndOfThePassBringsTheInstallationsPage) {
    const struct {
        Menu menu;
        core::Instalacion inst;
        const char16_t* comunidad;
        Pagina frente;
        const char16_t* frame5;
    } casos[] = {
        {Menu::Camptos14, Club, u"Kordia", Pagina::Regional, u"1"},
        {Menu::Camptos14, Club, u"Otras", Pagina::Regional, u"1"},
        {Menu::Camptos14, Club, u"Ustiria", Pagina::Nacional, u"0"},
        {Menu::Camptos14, Fed, u"Kordia", Pagina::Nacional, u"0"},
        {Menu::Camptos10, Club, u"Kordia", Pagina::Regional, u"-"},
        {Menu::Camptos10, Fed, u"Kordia", Pagina::Nacional, u"-"},
    };
    for (const auto& c : casos) {
        const Vista v = finPase(c.menu, ajustes(2021, c.inst, QString::fromUtf16(c.comunidad)));
        EXPECT_EQ(v.frente, c.frente);
        // The leading "0" is Frame2, the waiting notice, which is hidden at the end in every case.
        // Frame5 then agrees with the page in front for Camptos14, and Camptos10 does not touch
        // it.
        EXPECT_EQ(visibles(v, {u"Frame2"_s, u"Frame5"_s}), u"0"_s + QString::fromUtf16(c.frame5));
        // The tabs become usable again here; without this the user could not leave the page the
        // pass ended on.
        EXPECT_EQ(v.pestanas, true);
    }
}

// In the 2010-2013 menu a club runs the pass with or without races and has its national buttons
// off. The federation follows the races in both respects.
TEST(MenuCampeonatos, TheEarlierMenusOpeningAndTabs) {
    const QStringList nac10 = botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 31, 32, 33, 34});
    const struct {
        core::Instalacion inst;
        bool concursos;
        bool pase;
        const char16_t* frame3;
        const char16_t* nacionales;
    } casos10[] = {
        {Club, false, true, u"1", u"00000000000000"},
        {Club, true, true, u"1", u"00000000000000"},
        {Fed, true, true, u"-", u"11111111111111"},
        {Fed, false, false, u"-", u"00000000000000"},
    };
    for (const auto& c : casos10) {
        const Ajustes a = ajustes(2012, c.inst, u"Kordia"_s);
        const Vista v =
            apertura(Menu::Camptos10, a, datos(c.concursos, false, false), u"A"_s, u"12"_s);
        EXPECT_EQ(v.pase, c.pase);
        EXPECT_EQ(visibles(v, {u"Frame3"_s}), QString::fromUtf16(c.frame3));
        EXPECT_EQ(habilitados(v, nac10), QString::fromUtf16(c.nacionales));
        EXPECT_EQ(habilitados(v, {u"Command22"_s}), u"0"_s);
        EXPECT_EQ(v.titulo, u"Campeonatos Peninsular Año :2012"_s);
        EXPECT_EQ(texto(v, u"Label3"_s), u"Puntuacion por Puntos"_s);
        const Vista n = pestana(Menu::Camptos10, Pagina::Nacional, a, datos(c.concursos, false),
                                u"A"_s, u"12"_s);
        // The opening is given no regional database and the tab is given one, yet the same string
        // is expected: the national buttons do not depend on it.
        EXPECT_EQ(habilitados(n, nac10), QString::fromUtf16(c.nacionales));
    }
    // The 2010-2013 regional tab: Command22 only in Kordia, Command35 never touched.
    const QStringList reg10 = botones({11, 16, 21, 22, 30, 35});
    for (const bool concursos : {true, false}) {
        for (const char16_t* comunidad : {u"Kordia", u"Otras"}) {
            const Vista v = pestana(Menu::Camptos10, Pagina::Regional,
                                    ajustes(2012, Fed, QString::fromUtf16(comunidad)),
                                    datos(concursos, false), u"A"_s, u"12"_s);
            // The loop variable is a pointer to characters, so comparing it directly with a
            // literal would compare addresses. The string view makes it a comparison of text.
            const bool kordia = comunidad == std::u16string_view(u"Kordia");
            const QString si = concursos ? u"1"_s : u"0"_s;
            // With races this builds "11111-" for Kordia and "111-1-" for Otras. Without races the
            // ones become zeros and the dashes stay.
            EXPECT_EQ(habilitados(v, reg10), si + si + si + (kordia ? si : u"-"_s) + si + u"-"_s);
            EXPECT_EQ(visibles(v, {u"Command22"_s}), kordia ? u"1"_s : u"0"_s);
            EXPECT_EQ(v.estado, u"Campeonatos Regionales"_s);
        }
    }

    // Before 2009: the pass and the national buttons follow the races alone.
    const QStringList nacAntes = botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27});
    // Both installations must give the same result, which is what shows that the installation
    // plays no part in this menu.
    for (const auto inst : {Club, Fed}) {
        for (const bool concursos : {true, false}) {
            const Ajustes a = ajustes(2008, inst, u"Kordia"_s);
            const Vista v = apertura(Menu::Camptos, a, datos(concursos, false), u"A"_s, u"08"_s);
            EXPECT_EQ(v.pase, concursos);
            // Eleven equal characters, one for each name in nacAntes: the national buttons go on
            // or off together.
            EXPECT_EQ(habilitados(v, nacAntes), QString(11, concursos ? u'1' : u'0'));
            // The opening enables Command22 even without races. It is the regional tab, checked
            // below, that switches it off in that case.
            EXPECT_EQ(habilitados(v, {u"Command22"_s}), u"1"_s);
            EXPECT_EQ(v.titulo, u"Campeonatos Año :2008"_s);
            const Vista r = pestana(Menu::Camptos, Pagina::Regional, a, datos(concursos, false),
                                    u"A"_s, u"08"_s);
            // The two numbers are the ends of a range, Command11 to Command22, hence twelve
            // characters. With races the tab sets Command22 alone and leaves the other eleven as
            // they were; without races it switches all twelve off.
            EXPECT_EQ(habilitados(r, botones(11, 22)),
                      concursos ? u"-----------1"_s : u"000000000000"_s);
        }
    }
}

TEST(MenuCampeonatos, WhatEachButtonOpens) {
    // Rows that share a button differ in one condition at a time. Command12 opens CAFondGF for the
    // federation in 2021, but CAvelmf in 2020 or for a club. Command16 in Camptos14 opens crclub
    // for Kordia in 2017, and CRClub18 from 2018 or for Otras.
    const struct {
        Menu menu;
        const char16_t* boton;
        int ano;
        core::Instalacion inst;
        const char16_t* comunidad;
        QLatin1String ventana; // empty: none
        bool guarda;
        bool formOrigen;
        bool conResultados;
        bool tituloNacional;
    } casos[] = {
        {Menu::Camptos14, u"Command12", 2020, Fed, u"Kordia", core::ventanas::CAvelmf, true, false,
         true, false},
        {Menu::Camptos14, u"Command12", 2021, Fed, u"Kordia", core::ventanas::CAFondGF, true, false,
         true, false},
        {Menu::Camptos14, u"Command12", 2021, Club, u"Kordia", core::ventanas::CAvelmf, true, false,
         true, false},
        {Menu::Camptos14, u"Command16", 2017, Club, u"Kordia", core::ventanas::crclub, false, false,
         false, false},
        {Menu::Camptos14, u"Command16", 2018, Club, u"Kordia", core::ventanas::CRClub18, false,
         false, false, false},
        {Menu::Camptos14, u"Command16", 2017, Club, u"Otras", core::ventanas::CRClub18, false,
         false, false, false},
        {Menu::Camptos14, u"Command19", 2021, Fed, u"Dalmira Alta", core::ventanas::Craspalv, true,
         true, true, false},
        {Menu::Camptos14, u"Command19", 2021, Fed, u"Kordia", core::ventanas::CAvelmf, true, false,
         true, false},
        {Menu::Camptos14, u"Command33", 2021, Fed, u"Kordia", core::ventanas::Csmrey14, true, false,
         true, true},
        {Menu::Camptos14, u"Command3", 2021, Fed, u"Kordia", core::ventanas::Cnseguridad14, false,
         false, true, true},
        {Menu::Camptos14, u"Command26", 2021, Fed, u"Kordia", core::ventanas::CNTerri14, false,
         false, false, false},
        {Menu::Camptos14, u"Command22", 2021, Fed, u"Kordia", QLatin1String(), true, false, true,
         false},
        {Menu::Camptos14, u"Command39", 2021, Fed, u"Kordia", QLatin1String(), false, false, false,
         false},
        {Menu::Camptos14, u"Command46", 2021, Fed, u"Kordia", core::ventanas::Craspalv, true, true,
         true, false},
        {Menu::Camptos10, u"Command17", 2012, Fed, u"Kordia", core::ventanas::Craspalv, true, true,
         false, false},
        {Menu::Camptos10, u"Command1", 2012, Fed, u"Kordia", core::ventanas::CADULTAS, true, false,
         false, true},
        {Menu::Camptos10, u"Command2", 2012, Fed, u"Kordia", core::ventanas::Cnjovenes, false,
         false, false, true},
        {Menu::Camptos10, u"Command22", 2012, Fed, u"Kordia", QLatin1String(), true, false, false,
         false},
        {Menu::Camptos10, u"Command16", 2012, Fed, u"Otras", core::ventanas::crclub, false, false,
         false, false},
        {Menu::Camptos, u"Command1", 2008, Fed, u"Kordia", core::ventanas::CADULTAS, false, false,
         false, true},
        {Menu::Camptos, u"Command4", 2008, Fed, u"Kordia", core::ventanas::CEspana, false, false,
         false, true},
        {Menu::Camptos, u"Command11", 2008, Fed, u"Kordia", core::ventanas::CAvelmf, false, false,
         false, false},
        {Menu::Camptos, u"Command18", 2008, Fed, u"Kordia", QLatin1String(), false, false, false,
         false},
    };
    for (const auto& c : casos) {
        const std::optional<Boton> b =
            accion(c.menu, QString::fromUtf16(c.boton),
                   ajustes(c.ano, c.inst, QString::fromUtf16(c.comunidad)));
        const std::string caso = QString(nombre(c.menu)).toStdString() + " " +
                                 QString::fromUtf16(c.boton).toStdString() + " " +
                                 std::to_string(c.ano);
        // The checks below read through the optional, so a button that is not found has to stop
        // the test here.
        ASSERT_TRUE(b) << caso;
        // A button may exist and open no window, as Command22 does in Camptos14; its other flags
        // still count and are compared.
        EXPECT_EQ(b->ventana, QString(c.ventana)) << caso;
        EXPECT_EQ(b->guardaBoton, c.guarda) << caso;
        EXPECT_EQ(b->formOrigen, c.formOrigen) << caso;
        EXPECT_EQ(b->conResultados, c.conResultados) << caso;
        EXPECT_EQ(b->tituloNacional, c.tituloNacional) << caso;
    }
    // Camptos has no Command33, so there is no Boton at all. That is a different answer from
    // Command18 in the same menu, which is found but has an empty window name.
    EXPECT_FALSE(accion(Menu::Camptos, u"Command33"_s, ajustes(2008, Fed, u"Kordia"_s)));
    // The year arrives as two digits and the title puts "20" before it.
    EXPECT_EQ(tituloNacional(u"12"_s), u"Campeonatos Nacionales Año : 2012"_s);
}

} // namespace
