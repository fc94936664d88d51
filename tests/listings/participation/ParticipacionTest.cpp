/*
 * Runs the season listing windows against small databases built on disk for the purpose and
 * compares what they show, write, print and export with exact expected texts. Temporadas prepares
 * the data, and Envios and Vuelos call its SetUp first and then add their own rows. A test opens
 * one window at a time through abrir, drives its controls by object name, then reads back the
 * lists, the files under the folders standing for drives, the staging database or the captured
 * report documents. Messages and choosers have to be queued before the click that raises them,
 * because the click runs through to the end of the action. A few plain tests call the formatting
 * and query functions directly, with no window.
 */
#include "listings/participation/Participacion.h"
#include "listings/participation/CvuelanC.h"
#include "listings/participation/CvuelanZ.h"
#include "listings/participation/Envios.h"
#include "listings/participation/Informe.h"
#include "listings/participation/Lisconcd.h"
#include "listings/participation/Lpvuelan.h"
#include "listings/participation/Svuelan.h"
#include "listings/participation/Vuelos.h"
#include "listings/participation/cvuelan.h"

#include "app/schema/Catalogue.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/report/Presenter.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// Stands in for the real presenter and keeps the documents it is handed, so a test can look at
// their pages. Previews and direct prints go to separate lists, which lets a test tell which of
// the two ways a window took.
class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d); }
    void print(const report::Document& d) override { impresos.append(d); }
    QList<report::Document> vistos, impresos;
};

// A file that cannot be opened comes back as an empty array, the same as an empty file, so a
// comparison with expected text fails normally when the window wrote nothing.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The end of the message of a document written in `tecleado`, the folder
// of this machine it stands for beside it.
QString grabadoEn(const QString& tecleado, const QString& local) {
    // The folder as typed keeps its own separators, and the local path alone is turned to the
    // native ones, so the expected text holds on any platform.
    return u" ha sido Grabado en "_s + tecleado + u" ("_s + QDir::toNativeSeparators(local) +
           u")"_s;
}

// Builds the exact bytes of a written document: one byte per character and a CR LF after each
// line, the last one included. A missing final line end in the written file therefore shows up as
// a difference.
QByteArray crlf(const QStringList& lineas) {
    QByteArray b;
    for (const QString& l : lineas) {
        b += l.toLatin1() + "\r\n";
    }
    return b;
}

// Seasons 2022 and 2023 beside the working 2026: clubs 12, 0002 and 0003;
// members T208 (licreg 208, DNI, province, in tandem with 9), 9, 10 of club
// 12 and 77 (licreg L77) of 0002; race rows of kinds N, A, F and S.
class Temporadas : public testenv::ProgramTest {
protected:
    // The services and season are set before any window exists, since windows are built from
    // state(). The owner name is 22 characters long, which fixes the indents expected later: (80 -
    // 22) / 2 = 29 in some documents and (98 - 22) / 2 = 38 in others.
    void SetUp() override {
        state().services.reports = &impresos_;
        state().CodRegion = u"Kor"_s;
        state().TipoInstalacion = core::Instalacion::Federacion;
        abrirTemporada(state(), datos());
        campeonato_test::configurar(state(), datos(), campeonato_test::kKordia);
        state().dbConfig.execute(u"update config set confnosist = 'Federacion Kordia 20ch'"_s);
        // The recordset is opened again after the update so that it holds the new owner name and
        // not the row read earlier.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // Both past seasons get the same rows, so a difference between a 2022 and a 2023 listing
        // comes from the clock or from rows a test adds itself.
        for (const char* yy : {"22", "23"}) {
            db::Database d = crear(u"Pal"_s + QLatin1String(yy) + u".mdb"_s);
            llenar(d);
        }
        // These two folders stand for drives A: and C: under the program folder; paths typed with
        // those letters in the windows end up below them.
        QDir().mkpath(programFolder() + u"/unidades/A"_s);
        QDir().mkpath(programFolder() + u"/unidades/C"_s);
    }
    // The window goes first, so a message raised while it closes is still counted when the dialog
    // queue is checked for leftovers.
    void TearDown() override {
        cerrar();
        dialogs().verifyDrained();
    }
    // Builds an empty season from the program's own table catalogue, so the tests run on the same
    // columns as the program. The checks are EXPECT because ASSERT needs a function returning
    // void, and this one returns the database.
    db::Database crear(const QString& nombre) {
        schema::Catalogue cat;
        QString error;
        EXPECT_TRUE(schema::loadCatalogue(
            schema::catalogueFolder(testenv::sourceDir()) + u"/Pal.json"_s, cat, error));
        db::Database d = db::Database::create(datos() + nombre);
        EXPECT_TRUE(schema::createTables(d, cat, error));
        return d;
    }
    // Tests depend on how many rows each licence has here, not just on which licences appear: some
    // listings number a member by the position of his first row. Add or remove a coldeta row and
    // those expected numbers move.
    static void llenar(db::Database& d) {
        d.execute(u"insert into club (ccodigo, cnombre) values ('12', 'Club Doce'), "
                  u"('0002', 'Club Dos'), ('0003', 'Club Tres')"_s);
        // T208 is the one member flagged 'Si' and tied to a second licence, 9, so his electoral
        // line ends with that licence and Ana's name. Bea has no DNI or province, and Carlos has a
        // licreg starting with a letter, which keeps him out of the electoral census.
        d.execute(u"insert into socios (slicencia, snombre, sclub, licreg, licnac, sdni, "
                  u"sprovincia, standen, liccon2) values "
                  u"('T208', 'Tomas', '12', '208', 'N208', '123A', 'Leon', 'Si', '9'), "
                  u"('9', 'Ana', '12', '9', 'N9', '99B', 'Soria', 'No', ''), "
                  u"('10', 'Bea', '12', '10', 'N10', '', '', 'No', ''), "
                  u"('77', 'Carlos', '0002', 'L77', '', '', '', 'No', '')"_s);
        // Licence '0' has a row here but no member record, and 77 shares ring C with member 10.
        // The first feeds the cases where a row counts but is left out, the second the ring counts
        // that cross members.
        d.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe) values "
                  u"('N1', 'T208', '12', 'r1', 'N'), ('N1', 'T208', '12', 'r2', 'N'), "
                  u"('N1', '9', '12', 'r3', 'N'), ('N1', '0', '12', 'r4', 'N'), "
                  u"('N1', '77', '0002', 'r5', 'N'), ('A1', '10', '12', 'r6', 'A'), "
                  u"('A1', 'T208', '12', 'r7', 'A'), ('F1', '77', '0002', 'r8', 'F'), "
                  u"('S1', '9', '12', 'A', 'S'), ('S2', '9', '12', 'A', 'S'), "
                  u"('S3', '9', '12', 'A', 'S'), ('S1', '9', '12', 'B', 'S'), "
                  u"('S1', '10', '12', 'C', 'S'), ('S1', '10', '12', 'D', 'S'), "
                  u"('S2', '77', '0002', 'C', 'S'), ('S3', '77', '0002', 'C', 'S')"_s);
        // Ten S rows with the same ring E in races S1 to S10: many entries but a single pigeon,
        // which separates counting rows from counting rings.
        for (int i = 1; i <= 10; ++i) {
            d.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe) values "
                      u"(?, 'T208', '12', 'E', 'S')"_s,
                      {u"S%1"_s.arg(i)});
        }
        // Codes 9 and 10 sort differently as text and as numbers, and FEDERAL7 is eight characters
        // long, so both the order and the width of the code column get tried.
        d.execute(u"insert into concurso (cocodigo, conombre, copalomas, conasofe) values "
                  u"('9', 'Nueve', 50, 'N'), ('10', 'Diez', 1234, 'N'), "
                  u"('A1', 'Regional', 20, 'A'), ('FEDERAL7', 'Federativo largo', 7, 'F')"_s);
        // Race 10 includes club 99, which has no row in club and so gets a blank name. Race 9 and
        // A1 have no clubs at all, which exercises the empty club list.
        d.execute(u"insert into palclub (pcccodigo, pcclub, pcpaloma, pcnsocio) values "
                  u"('10', '12', 1234, 3), ('10', '0002', 5, 1), ('10', '99', 2, 1), "
                  u"('FEDERAL7', '0003', 7, 2)"_s);
    }
    // The new window is built before the old one is destroyed by the assignment to w_. The
    // reference is taken before the move and stays good, as only the pointer changes hands, but it
    // dies at the next abrir or cerrar.
    template <class W> W& abrir() {
        auto w = std::make_unique<W>(state());
        W& r = *w;
        w_ = std::move(w);
        w_->show();
        // Qt gives keyboard focus to widgets of the active window, and many checks here depend on
        // focus arriving and leaving.
        QApplication::setActiveWindow(w_.get());
        return r;
    }
    // Destroys the open window, so references and control pointers obtained from it must not be
    // used afterwards.
    void cerrar() { w_.reset(); }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(w_.get(), n); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    QRadioButton* opcion(const QString& n) { return findControl<QRadioButton>(w_.get(), n); }
    ui::ListView* lista(const QString& n = u"ListView1"_s) {
        return findControl<ui::ListView>(w_.get(), n);
    }
    QString titulo() { return findControl<QLabel>(w_.get(), u"Label1"_s)->text(); }
    // Types the season in its box, as a secretary does, and presses Aceptar.
    void temporada(const QString& ano) {
        // Focus has to come before the text: entering the box puts the calendar year back in it,
        // so a season typed first would be overwritten.
        caja(u"Text1"_s)->setFocus();
        caja(u"Text1"_s)->setText(ano);
        boton(u"Command5"_s)->click();
    }
    // QStringList::value gives an empty string when a row is shorter than the column asked for, so
    // a short row appears as a mismatch and does not stop the run.
    QStringList columna(int c, const QString& n = u"ListView1"_s) {
        QStringList r;
        for (const QStringList& f : lista(n)->rowTexts()) {
            r << f.value(c);
        }
        return r;
    }
    // Declared before w_ and so destroyed after it, which keeps the presenter alive for as long as
    // a window could use it.
    Impresos impresos_;
    std::unique_ptr<QWidget> w_;
};

TEST(DocumentoTemporada, CentredCutPaddedAndCountsWhole) {
    using listados::centrado;
    // The result carries blanks on the left alone: (80 - 20) / 2 = 30 of them before the text and
    // none after it.
    EXPECT_EQ(centrado(QString(20, u'x'), 80), QString(30, u' ') + QString(20, u'x'));
    EXPECT_EQ(centrado(QString(20, u'x'), 98), QString(39, u' ') + QString(20, u'x'));
    // Halves to the even number: (80 - 21) / 2 = 29.5 is 30, (80 - 23) / 2 = 28.5 is 28.
    EXPECT_EQ(centrado(QString(21, u'x'), 80).indexOf(u'x'), 30);
    EXPECT_EQ(centrado(QString(23, u'x'), 80).indexOf(u'x'), 28);
    // Text wider than the line comes back unchanged, without a cut or a negative indent.
    EXPECT_EQ(centrado(QString(90, u'x'), 80), QString(90, u'x'));
    // Text and counts obey different rules. ABCDEFG is cut to its 5 places and "a" is padded to 3,
    // but 1234 in a field of 3 is written whole and pushes the rest along, because a cut number
    // would be a wrong number. 7 is padded on the right to 3 places.
    EXPECT_EQ(listados::lineaDocumento({listados::blancos(2),
                                        {u"ABCDEFG"_s, 5},
                                        {u"a"_s, 3},
                                        listados::cuenta(1234, 3),
                                        listados::cuenta(7, 3)}),
              u"  ABCDEa  12347  "_s);
    // A season is exactly four digits and yields its last two; a null digitos marks input that
    // must give no value. "abcd" has the right length but no digits, and "20191" is one digit too
    // long.
    const struct {
        const char16_t *tecleado, *digitos;
    } casos[] = {{u"2019", u"19"},
                 {u"19", nullptr},
                 {u"abcd", nullptr},
                 {u"20 9", nullptr},
                 {u"20191", nullptr}};
    for (const auto& c : casos) {
        const auto d = listados::digitosTemporada(QString::fromUtf16(c.tecleado));
        EXPECT_EQ(d.has_value(), c.digitos != nullptr);
        if (d && c.digitos) {
            EXPECT_EQ(*d, QString::fromUtf16(c.digitos));
        }
    }
    // The folder box: the drive A: when empty; a path ending in a file's
    // name is that file in its folder.
    const struct {
        const char16_t *tecleado, *carpeta, *ruta;
    } rutas[] = {{u"", u"A:", u"A:sovuelanR2019.txt"},
                 {u"A:\\", u"A:", u"A:sovuelanR2019.txt"},
                 {u"C:\\listas", u"C:\\listas", u"C:\\listas\\sovuelanR2019.txt"},
                 {u"C:\\listas\\", u"C:\\listas\\", u"C:\\listas\\sovuelanR2019.txt"},
                 {u"C:\\listas.2019", u"C:\\listas.2019", u"C:\\listas.2019\\sovuelanR2019.txt"},
                 {u" C:\\listas\\socios.txt ", u"C:\\listas\\", u"C:\\listas\\socios.txt"},
                 {u"/home/ana/socios.TXT", u"/home/ana/", u"/home/ana/socios.TXT"},
                 {u"E:lista.doc", u"E:", u"E:lista.doc"}};
    for (const auto& r : rutas) {
        // The second argument is the default file name, used when the typed path names just a
        // folder.
        const fs::LugarDocumento l =
            fs::lugarDocumento(QString::fromUtf16(r.tecleado), u"sovuelanR2019.txt"_s);
        EXPECT_EQ(l.carpeta, QString::fromUtf16(r.carpeta));
        EXPECT_EQ(l.ruta, QString::fromUtf16(r.ruta));
    }
}

TEST_F(Temporadas, SeasonBoxTypedSeasonAndItsMessages) {
    auto& w = abrir<listados::cvuelan>();
    EXPECT_EQ(w.windowTitle(), u"Form1"_s);
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    // Getting the focus writes the calendar year into the box and selects it, so that typing
    // replaces it at once.
    caja(u"Text1"_s)->setFocus();
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"2026"_s);
    EXPECT_EQ(caja(u"Text1"_s)->selectedText(), u"2026"_s);
    caja(u"Text1"_s)->setText(u"2023"_s);
    // Enter moves on; coming back shows the calendar year again.
    QTest::keyClick(caja(u"Text1"_s), Qt::Key_Return);
    EXPECT_FALSE(caja(u"Text1"_s)->hasFocus());
    caja(u"Text1"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"2026"_s);

    // The file named in the message is built from what follows the second character typed, even
    // for input that is no valid season: "19" leaves nothing and gives pal.mdb, "abcd" gives
    // palcd.mdb.
    const struct {
        const char16_t *tecleado, *archivo;
    } malos[] = {
        {u"19", u"Datos/pal.mdb"}, {u"abcd", u"Datos/palcd.mdb"}, {u"2019", u"Datos/pal19.mdb"}};
    for (const auto& m : malos) {
        dialogs()
            .expectMessage(u"No existe la temporada %1: %2"_s.arg(QString::fromUtf16(m.tecleado),
                                                                  QString::fromUtf16(m.archivo)))
            .title(u"Aviso"_s);
        temporada(QString::fromUtf16(m.tecleado));
        // A refused season leaves nothing open and the list empty, so rows can't be mistaken for
        // those of the season just typed.
        EXPECT_FALSE(w.temporada().isOpen());
        EXPECT_EQ(lista()->rowCount(), 0);
    }
    temporada(u"2023"_s);
    ASSERT_TRUE(w.temporada().isOpen());
    // The listing opens the season read-only, so looking at an old season can't alter its file.
    EXPECT_TRUE(w.temporada().isReadOnly());
    EXPECT_TRUE(w.temporada().path().endsWith(u"Pal23.mdb"_s));
    // The working season stays where it was for the hub and what it opens.
    cerrar();
    // The window works on a connection of its own; had it reused dbPal, the rest of the program
    // would now be on season 2023.
    EXPECT_TRUE(state().dbPal.path().endsWith(u"Pal26.mdb"_s));
}

// An electoral census with no member to list says so, and its workbook
// export writes nothing.
TEST_F(Temporadas, AnEmptyElectoralCensusSaysSoAndExportsNothing) {
    {
        // The inner block gives up this handle before the window opens the same season file.
        db::Database d = db::Database::open(datos() + u"Pal22.mdb"_s);
        d.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe) values "
                  u"('F1', 'F477', '0002', 'r10', 'F')"_s);
    }
    abrir<listados::Svuelan>();
    opcion(u"Option4"_s)->setChecked(true);
    // Club 0002 looks populated but has nobody for the census: Carlos is refused for his licreg
    // L77, and F477 has no member record and flew just in F races.
    caja(u"Text3"_s)->setText(u"0002"_s);
    const QString vacio = QString::fromUtf16(listados::kCensoElectoralVacio);
    dialogs().expectMessage(vacio).title(u"Aviso"_s);
    temporada(u"2022"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(boton(u"Command6"_s)->isEnabled());
    // Not even the layout is looked for: no chooser, no workbook.
    dialogs().expectMessage(vacio).title(u"Aviso"_s);
    // The export checks for members before anything else, so the same message comes a second time
    // and no file chooser has to be queued.
    boton(u"Command7"_s)->click();
    dialogs().verifyDrained();
    EXPECT_TRUE(processes().calls().isEmpty());
}

TEST_F(Temporadas, MembersWhoFlewByCategory) {
    // Two licences beginning with a letter, both worth 0, whose rows come
    // mixed with each other's and with licence "0" in the file.
    {
        // With these three rows season 2022 holds 29 coldeta rows, the total behind the row
        // numbers expected below.
        db::Database d = db::Database::open(datos() + u"Pal22.mdb"_s);
        d.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe) values "
                  u"('F1', 'F477', '0002', 'r10', 'F'), ('F1', 'T208', '12', 'r11', 'F'), "
                  u"('F2', 'F477', '0002', 'r10', 'F')"_s);
    }
    auto& w = abrir<listados::Svuelan>();
    EXPECT_TRUE(boton(u"Command7"_s)->isVisible());
    EXPECT_FALSE(boton(u"Command6"_s)->isEnabled());
    using L = QStringList;
    // Each case gives the option, the club typed, and the licences, row numbers and DNI expected
    // in list order. The option pointers are the names of radio buttons; an empty club means all
    // clubs. L(5) and L(3) are lists of that many empty strings, as the DNI is filled in for the
    // electoral option alone.
    const struct {
        const char16_t* opcion;
        const char16_t* club;
        L licencias, numeros, dni;
    } casos[] = {
        // Past season: the member's record; "Nº" is the run's first row.
        {u"Option1", u"", L{u"77"_s, u"9"_s, u"T208"_s}, L{u"2"_s, u"3"_s, u"4"_s},
         L{u""_s, u""_s, u""_s}},
        {u"Option2", u"", L{u"T208"_s, u"10"_s}, L{u"1"_s, u"2"_s}, L{u""_s, u""_s}},
        // T208 is 208 once, with DNI and province; 77's L77 and "0" are out.
        {u"Option4", u"", L{u"10"_s, u"9"_s, u"208"_s}, L{u"2"_s, u"4"_s, u"5"_s},
         L{u""_s, u"99B"_s, u"123A"_s}},
        // Every member once: the licences worth 0 come by their text ("0"
        // first and left out), each as one run.
        {u"Option3", u"", L{u"F477"_s, u"T208"_s, u"9"_s, u"10"_s, u"77"_s},
         L{u"2"_s, u"4"_s, u"18"_s, u"23"_s, u"26"_s}, L(5)},
        // A club code with blanks around it is that club.
        {u"Option3", u" 12 ", L{u"T208"_s, u"9"_s, u"10"_s}, L{u"2"_s, u"16"_s, u"21"_s}, L(3)},
    };
    for (const auto& c : casos) {
        opcion(QString::fromUtf16(c.opcion))->setChecked(true);
        caja(u"Text3"_s)->setText(QString::fromUtf16(c.club));
        temporada(u"2022"_s);
        // The order depends on the option. The national and electoral lists go by text, so 77
        // comes before 9 and 10 before 9; the regional list and the one of every member go by
        // value, so T208, worth 0, comes before 10.
        EXPECT_EQ(columna(listados::sLicencia), c.licencias)
            << QString::fromUtf16(c.opcion).toStdString();
        // The number is the position of the member's first row among the sorted rows, hidden ones
        // included. For every member: "0" takes 1, F477 rows 2 to 3, T208 his 14 rows 4 to 17, 9
        // rows 18 to 22, 10 rows 23 to 25, and 77 starts at 26. With club 12 the F477 rows drop
        // out and T208 starts at 2.
        EXPECT_EQ(columna(listados::sNumero), c.numeros);
        EXPECT_EQ(columna(listados::sDni), c.dni);
    }
    // Row 0 of the last case, every member of club 12. His record has the province Leon, yet it
    // stays blank outside the electoral census.
    const QStringList t208 = lista()->rowTexts().value(0);
    EXPECT_EQ(t208.value(listados::sProv), QString());
    opcion(u"Option4"_s)->setChecked(true);
    caja(u"Text3"_s)->clear();
    temporada(u"2022"_s);
    // The electoral row shows licreg 208 in place of licence T208. The 5 is again his first sorted
    // row: 0, 10, 77 and 9 take one row each before him, although 0 and 77 are not listed.
    EXPECT_EQ(lista()->rowTexts().value(2),
              (QStringList{u"208"_s, u"208"_s, u"N208"_s, u"Tomas"_s, u"123A"_s, u"Club Doce"_s,
                           u"Leon"_s, u"5"_s, u"Si"_s, u"9"_s, u"Ana"_s}));
    EXPECT_EQ(titulo(), u"Listado de Socios que han Volado en Concurso Nacionales o Regionales"_s);
    // The total counts the members listed, 3, and not the 7 race rows read to find them.
    EXPECT_EQ(findControl<QLabel>(&w, u"Label4"_s)->text(), u"Total de Socios 3"_s);
    // A past season's bar counts the rows read up to all of them.
    std::vector<std::pair<int, int>> avance;
    // Calls the query without the window to collect each progress step. The steps must start at 1
    // and end with done equal to total, or the bar would stop short of full.
    listados::sociosQueVolaron(w.temporada(), listados::Categoria::Electoral, QString(), true,
                               [&](int hechas, int total) { avance.emplace_back(hechas, total); });
    ASSERT_FALSE(avance.empty());
    EXPECT_EQ(avance.front().first, 1);
    EXPECT_EQ(avance.back().first, avance.back().second);
    EXPECT_FALSE(findControl<QProgressBar>(&w, u"ProgressBar1"_s)->isVisible());

    // The current season numbers the rows and shows only licence, name and club.
    clock().set(QDateTime(QDate(2023, 5, 1), QTime(10, 0)));
    opcion(u"Option1"_s)->setChecked(true);
    caja(u"Text3"_s)->setText(u"12"_s);
    temporada(u"2023"_s);
    EXPECT_EQ(columna(listados::sLicencia), (QStringList{u"0"_s, u"T208"_s, u"9"_s}));
    // Here the number is simply the line of the list. T208 has two national rows, so counting rows
    // would have put 9 at 4 and not at 3.
    EXPECT_EQ(columna(listados::sNumero), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // The current season also lists licence 0, and the columns for DNI, province, regional and
    // national licence and tandem stay empty even where the record has them.
    EXPECT_EQ(lista()->rowTexts().value(1),
              (QStringList{u"T208"_s, u""_s, u""_s, u"Tomas"_s, u""_s, u"Club Doce"_s, u""_s,
                           u"2"_s, u""_s, u""_s, u""_s}));
}

TEST_F(Temporadas, MembersWhoFlewDocumentPrintAndWorkbook) {
    auto& w = abrir<listados::Svuelan>();
    opcion(u"Option2"_s)->setChecked(true);
    temporada(u"2022"_s);
    boton(u"Command2"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
    // A new program folder has no folder for drive A: yet; the first file
    // written there makes it, and the message says where that is.
    QDir(programFolder() + u"/unidades/A"_s).removeRecursively();
    const auto en = [&](const QString& unidad, const QString& carpeta) {
        return grabadoEn(unidad, programFolder() + carpeta);
    };
    dialogs()
        .expectMessage(u"EL Archivo sovuelanR2022.txt"_s + en(u"A:"_s, u"/unidades/A"_s))
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    boton(u"Command3"_s)->click();
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
    const QString titulo = u"Listado de Socios que han Volado en los Concursos Regionales"_s;
    const QString l80(80, u' '), r80(80, u'-');
    QStringList esperado{
        QString(29, u' ') + u"Federacion Kordia 20ch"_s,
        r80,
        l80,
        l80,
        QString(10, u' ') + titulo + u"  2022"_s,
        r80,
        l80,
        l80,
        u"LConc       LicReg       LicNac        Socio                           "
        u"DNI        Club                     Provincia   Tanden       Socio2    "_s,
        r80};
    // Lays out one member line from fixed widths. DNI and province are ten blanks each, as a
    // regional listing leaves them empty even for T208, who has both. The second licence is
    // written with no padding, so the name after it starts one place earlier when there is none.
    const auto fila = [](const QString& lic, const QString& reg, const QString& nac,
                         const QString& socio, const QString& club, const QString& t,
                         const QString& lic2, const QString& n2) -> QString {
        return u"  "_s + lic.leftJustified(10) + u"  "_s + reg.leftJustified(10) + u"  "_s +
               nac.leftJustified(10) + u"  "_s + socio.leftJustified(30) + u"  "_s +
               QString(10, u' ') + u"  "_s + club.leftJustified(25) + u"  "_s + QString(10, u' ') +
               u"  "_s + t.leftJustified(2) + u"  "_s + lic2 + u"  "_s + n2.leftJustified(30);
    };
    // T208 comes before 10 because the regional order goes by value and a licence starting with a
    // letter is worth 0.
    esperado << fila(u"T208"_s, u"208"_s, u"N208"_s, u"Tomas"_s, u"Club Doce"_s, u"Si"_s, u"9"_s,
                     u"Ana"_s)
             << fila(u"10"_s, u"10"_s, u"N10"_s, u"Bea"_s, u"Club Doce"_s, u"No"_s, u""_s, u""_s)
             << u"  Total de Socios   2 "_s;
    EXPECT_EQ(leer(programFolder() + u"/unidades/A/sovuelanR2022.txt"_s), crlf(esperado));

    // A folder typed that does not exist is made when the user says so, and
    // holds the file; "No" writes nothing and leaves the frame up.
    caja(u"Text2"_s)->setText(u"C:\\listas\\nuevas"_s);
    boton(u"Command2"_s)->click();
    const QString pregunta = u"La carpeta C:\\listas\\nuevas no existe. \u00bfDesea crearla?"_s;
    // The question is asked before anything is created. Answering No must leave not even the
    // parent folder listas behind, which the check on that folder proves.
    dialogs()
        .expectMessage(pregunta, ui::Answer::No)
        .title(u"Pregunta"_s)
        .buttons(ui::Buttons::YesNo);
    boton(u"Command3"_s)->click();
    EXPECT_FALSE(QFileInfo::exists(programFolder() + u"/unidades/C/listas"_s));
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
    // After Yes both missing levels, listas and nuevas, are made in one go, and the closing
    // message follows the question in the queue.
    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    dialogs().expectMessage(u"EL Archivo sovuelanR2022.txt"_s +
                            en(u"C:\\listas\\nuevas"_s, u"/unidades/C/listas/nuevas"_s));
    boton(u"Command3"_s)->click();
    EXPECT_EQ(leer(programFolder() + u"/unidades/C/listas/nuevas/sovuelanR2022.txt"_s),
              crlf(esperado));
    // A path typed as a file's is that file, in the folder it names: no
    // folder of the file's name.
    caja(u"Text2"_s)->setText(u"C:\\listas\\nuevas\\socios.txt"_s);
    boton(u"Command2"_s)->click();
    // The message names socios.txt in place of the default name. The typed folder keeps its final
    // backslash, while the local folder beside it has none.
    dialogs().expectMessage(u"EL Archivo socios.txt"_s +
                            en(u"C:\\listas\\nuevas\\"_s, u"/unidades/C/listas/nuevas"_s));
    boton(u"Command3"_s)->click();
    EXPECT_EQ(leer(programFolder() + u"/unidades/C/listas/nuevas/socios.txt"_s), crlf(esperado));
    EXPECT_FALSE(QFileInfo(programFolder() + u"/unidades/C/listas/nuevas/socios.txt"_s).isDir());
    // One that cannot be made: said, nothing written, the frame stays.
    QFile estorbo(programFolder() + u"/unidades/C/fichero"_s);
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    caja(u"Text2"_s)->setText(u"C:\\fichero\\dentro"_s);
    boton(u"Command2"_s)->click();
    dialogs().expectMessage(u"La carpeta C:\\fichero\\dentro no existe. \u00bfDesea crearla?"_s,
                            ui::Answer::Yes);
    // The failure message carries the full local path and the cause. No closing message is queued,
    // so the attempt must not report a file as written.
    dialogs().expectMessage(
        text::notWrittenMessage(programFolder() + u"/unidades/C/fichero/dentro/sovuelanR2022.txt"_s,
                                u"hay un archivo donde va una carpeta"_s));
    boton(u"Command3"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());

    // The print stages the rows with the title after "Listado de ".
    crearInforme(datos() + u"Informe.mdb"_s);
    copiarPlantillas(programFolder(), {u"Svuelan.rpt"_s});
    opcion(u"Option4"_s)->setChecked(true);
    temporada(u"2022"_s);
    boton(u"Command6"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    // The staged licences are those on screen, in the same order, with 208 and not T208.
    EXPECT_EQ(columnaInforme(state().dbInforme, u"svuelan"_s, u"licencia"_s),
              (QStringList{u"10"_s, u"9"_s, u"208"_s}));
    EXPECT_EQ(columnaInforme(state().dbInforme, u"svuelan"_s, u"tipo"_s),
              QStringList(3, u"Socios que han Volado en Concurso Nacionales o Regionales"_s));
    EXPECT_EQ(columnaInforme(state().dbInforme, u"svuelan"_s, u"año"_s), QStringList(3, u"2022"_s));

    // The census workbook: its layout missing, named; then a new workbook
    // from the shipped layout where the user says, opened for him.
    const QString forma = programFolder() + u"/Plantillas/CensoEleciones.json"_s;
    dialogs()
        .expectMessage(u"Hoja de Calculo no encontrada: "_s + QDir::toNativeSeparators(forma))
        .title(u"Aviso"_s);
    boton(u"Command7"_s)->click();
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    ASSERT_TRUE(
        QFile::copy(testenv::sourceDir() + u"/resources/plantillas/CensoEleciones.json"_s, forma));
    const QString destino = programFolder() + u"/censo.xlsx"_s;
    // Installed so that opening the finished workbook is recorded as a process call, which is
    // counted further down.
    processes().installDocumentHandler();
    dialogs().expectSaveFile(u"Exportar a Excel"_s, destino);
    boton(u"Command7"_s)->click();
    const sheet::Workbook libro = sheet::Workbook::open(destino);
    const sheet::Sheet& h = libro.sheet(u"Hoja1"_s);
    EXPECT_EQ(h.value(1, 1).toText(), u"Censo Electoral"_s);
    EXPECT_EQ(h.value(2, 1).toText(), u"Año : 2022"_s);
    EXPECT_EQ(h.value(3, 4).toText(), u"Socio"_s);
    // Row 3 holds the captions and the three members follow from row 4, so 208, the third, is on
    // row 6 and row 7 is empty. The list's row number is not exported: after the province comes
    // the tandem flag directly, which leaves column 11 blank.
    QStringList fila6;
    for (int c = 1; c <= 11; ++c) {
        fila6 << h.value(6, c).toText();
    }
    EXPECT_EQ(fila6, (QStringList{u"208"_s, u"208"_s, u"N208"_s, u"Tomas"_s, u"123A"_s,
                                  u"Club Doce"_s, u"Leon"_s, u"Si"_s, u"9"_s, u"Ana"_s, u""_s}));
    EXPECT_TRUE(h.value(7, 1).isEmpty());
    ASSERT_EQ(processes().calls().size(), 1);
    // After the export the selection rests on the last member, row 2 of a list that starts at 0.
    EXPECT_TRUE(lista()->row(2)->isSelected());
}

// A name with letters the document's file cannot hold: the file holds the
// nearest ones, the closing words name its line, the print shows it whole.
TEST_F(Temporadas, ANameOutsideTheCodePageIsWrittenNearAndNamed) {
    {
        db::Database d = db::Database::open(datos() + u"Pal22.mdb"_s);
        // The name goes in as a bound parameter, and its first letters of both words lie outside
        // Latin-1.
        d.execute(u"update socios set snombre = ? where slicencia = 'T208'"_s,
                  {u"\u0218tefan \u0141ukasz"_s});
    }
    auto& w = abrir<listados::Svuelan>();
    QTest::mouseClick(opcion(u"Option2"_s), Qt::LeftButton);
    temporada(u"2022"_s);
    QTest::mouseClick(boton(u"Command2"_s), Qt::LeftButton);
    ASSERT_TRUE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
    dialogs()
        .expectMessage(u"EL Archivo sovuelanR2022.txt"_s +
                       grabadoEn(u"A:"_s, programFolder() + u"/unidades/A"_s) +
                       u"\nValores cambiados al escribir el fichero:\n"
                       u"Letras cambiadas en la l\u00ednea 11: \"\u0218tefan \u0141ukasz\" "
                       u"escrito \"Stefan Lukasz\""_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    QTest::mouseClick(boton(u"Command3"_s), Qt::LeftButton);
    const QByteArray escrito = leer(programFolder() + u"/unidades/A/sovuelanR2022.txt"_s);
    // Each letter is replaced by a single one, so the name keeps its 13 characters and the columns
    // after it stay in line. A plain conversion would have left question marks in their place.
    EXPECT_TRUE(escrito.contains("  Stefan Lukasz                   "));
    EXPECT_FALSE(escrito.contains('?'));
}

TEST_F(Temporadas, PigeonsSentPerClub) {
    auto& w = abrir<listados::cvuelan>();
    opcion(u"Option1"_s)->setChecked(true);
    temporada(u"2022"_s);
    // Race codes are ordered as text, so 10 comes before 9.
    EXPECT_EQ(columna(0), (QStringList{u"10"_s, u"9"_s}));
    EXPECT_EQ(titulo(), u"Listado de Club que han Volado en los Concursos Nacionales"_s);
    EXPECT_EQ(columna(2), (QStringList{u"1234"_s, u"50"_s}));
    // Club 99 has pigeons but no record; its row is kept with a blank name so the race's figures
    // stay complete.
    EXPECT_EQ(columna(2, u"ListView2"_s), (QStringList{u"Club Doce"_s, u"Club Dos"_s, u" "_s}));
    // The club list follows the race however the selection moves.
    QTest::keyClick(lista(), Qt::Key_End);
    EXPECT_EQ(w.clubes()->rowCount(), 0);
    EXPECT_FALSE(boton(u"Command6"_s)->isEnabled());
    QTest::keyClick(lista(), Qt::Key_Up);
    EXPECT_EQ(w.clubes()->rowCount(), 3);

    // The printout starts at the selected club.
    w.clubes()->selectRow(w.clubes()->row(1));
    boton(u"Command6"_s)->click();
    // This window prints directly: the document arrives in impresos and not in vistos.
    ASSERT_EQ(impresos_.impresos.size(), 1);
    const QStringList filas = impresos_.impresos[0].pages.value(0).textRows();
    // Empty lines hold no text: the owner, a rule, the race in bold, a rule,
    // the heading, the clubs from the selected one, a rule.
    EXPECT_EQ(filas.value(0), u"Federacion Kordia 20ch"_s);
    EXPECT_EQ(filas.value(2), u"  10" + QString(10, u' ') + u"Diez" + QString(36, u' ') +
                                  QString(15, u' ') + u"1234");
    EXPECT_EQ(filas.value(4),
              u" Codigo       Club                              Palomas   Nº Socios"_s);
    EXPECT_EQ(filas.value(5), u"  0002  Club Dos" + QString(32, u' ') + u"  5   " + u"      1  ");
    // Starting at the second of three clubs leaves two club lines, so the page has five heading
    // rows, two clubs and the closing rule: 8 in all.
    EXPECT_EQ(filas.size(), 8);

    // Federativos after a regional Aceptar: the regional races under the new title and name.
    opcion(u"Option2"_s)->setChecked(true);
    temporada(u"2022"_s);
    // Aceptar is not pressed after this choice. The focus goes to the option and on to the list,
    // after which the title is the new one while the rows are still those loaded for the regional
    // option.
    opcion(u"Option4"_s)->setChecked(true);
    opcion(u"Option4"_s)->setFocus(Qt::TabFocusReason);
    lista()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(titulo(), u"Listado de Socios que han Volado en cualquier Concurso Federativos"_s);
    EXPECT_EQ(columna(0), (QStringList{u"A1"_s}));
    boton(u"Command2"_s)->click();
    dialogs().expectMessage(u"EL Archivo PalomasClubFed.txt"_s +
                            grabadoEn(u"A:"_s, programFolder() + u"/unidades/A"_s));
    boton(u"Command7"_s)->click();
    // The file follows the same mix: its name comes from the option now chosen, its contents from
    // the races already loaded.
    EXPECT_TRUE(leer(programFolder() + u"/unidades/A/PalomasClubFed.txt"_s).contains("  A1     "));

    // Every race of the season into the file.
    opcion(u"Option3"_s)->setChecked(true);
    temporada(u"2022"_s);
    boton(u"Command2"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame3"_s)->isVisible());
    dialogs().expectMessage(u"EL Archivo PalomasClubTod.txt"_s +
                            grabadoEn(u"A:"_s, programFolder() + u"/unidades/A"_s));
    boton(u"Command7"_s)->click();
    const QString r85(85, u'-'), b85(85, u' ');
    const QString cab =
        u"  Ord     codigo        Club                              Palomas Nº Socios"_s;
    // Lays out a club line; n is the club's place within its race and starts again at 1 for the
    // next race.
    const auto club = [](const QString& n, const QString& c, const QString& nombre,
                         const QString& p, const QString& s) -> QString {
        return u"  "_s + n.leftJustified(3) + QString(6, u' ') + c.leftJustified(4) + u"  "_s +
               nombre.leftJustified(40) + u"   "_s + p.leftJustified(3) + QString(5, u' ') +
               s.leftJustified(3);
    };
    // Rules and blank lines are 85 wide, but the owner is centred on 98, hence 38 blanks. A race
    // with clubs gets a rule, the captions and its club lines; one without, such as 9 or A1, gets
    // the rule alone. Two blank lines close either kind.
    const QStringList esperado{
        QString(38, u' ') + u"Federacion Kordia 20ch"_s, r85, b85,
        u" Relacion de Palomas Mandadas por los Club en los vuelo Siguiente "_s, r85, b85,
        // Codes as text: 10, 9, A1, FEDERAL7, whole.
        u"  10" + QString(8, u' ') + u"Diez" + QString(36, u' ') + u"  1234", r85, cab,
        club(u"1"_s, u"12"_s, u"Club Doce"_s, u"1234"_s, u"3"_s),
        club(u"2"_s, u"0002"_s, u"Club Dos"_s, u"5"_s, u"1"_s),
        club(u"3"_s, u"99"_s, u" "_s, u"2"_s, u"1"_s), b85, b85,
        u"  9" + QString(9, u' ') + u"Nueve" + QString(35, u' ') + u"  50  ", r85, b85, b85,
        u"  A1" + QString(8, u' ') + u"Regional" + QString(32, u' ') + u"  20  ", r85, b85, b85,
        u"  FEDERAL7  Federativo largo" + QString(24, u' ') + u"  7   ", r85, cab,
        club(u"1"_s, u"0003"_s, u"Club Tres"_s, u"7"_s, u"2"_s), b85, b85};
    EXPECT_EQ(leer(programFolder() + u"/unidades/A/PalomasClubTod.txt"_s).toStdString(),
              crlf(esperado).toStdString());
}

TEST_F(Temporadas, PigeonsFlownPerMember) {
    auto& w = abrir<listados::Lpvuelan>();
    // At load the box already holds the calendar year.
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"2026"_s);
    // The club filters the members listed, but not the entries counted for their rings, as the
    // totals below show.
    caja(u"Text4"_s)->setText(u"12"_s);
    temporada(u"2022"_s);
    EXPECT_EQ(titulo(), u"Listado de Palomas que han Volado en los Concursos "_s);
    // Licence as text: 10 before 9; T208's one ring in ten races is out.
    EXPECT_EQ(lista()->rowTexts(),
              (QList<QStringList>{{u"10"_s, u"Bea"_s, u"2"_s}, {u"9"_s, u"Ana"_s, u"2"_s}}));
    // C counts 77's entries too.
    EXPECT_EQ(w.palomas()->rowTexts(),
              (QList<QStringList>{{u"1"_s, u"C"_s, u"3"_s}, {u"2"_s, u"D"_s, u"1"_s}}));
    QTest::keyClick(lista(), Qt::Key_Down);
    // Ring A flew in S1, S2 and S3 and B in S1 alone. Ana's national ring r3 is in neither count,
    // because this listing takes S rows only.
    EXPECT_EQ(w.palomas()->rowTexts(),
              (QList<QStringList>{{u"1"_s, u"A"_s, u"3"_s}, {u"2"_s, u"B"_s, u"1"_s}}));

    boton(u"Command6"_s)->click();
    ASSERT_EQ(impresos_.impresos.size(), 1);
    const QStringList filas = impresos_.impresos[0].pages.value(0).textRows();
    // The page is for the member selected, 9. His 2 is the number of different rings, A and B, and
    // not his four S rows.
    EXPECT_EQ(filas.value(2), u"  9" + QString(11, u' ') + u"Ana" + QString(37, u' ') +
                                  QString(15, u' ') + u"2   ");
    EXPECT_EQ(filas.value(4), u"  O     Anilla           NºC "_s);
    EXPECT_EQ(filas.value(5), u"  1     A                3   "_s);

    // Unlike the print, the file covers every member listed, whichever one is selected.
    boton(u"Command2"_s)->click();
    dialogs().expectMessage(u"EL Archivo Palomasvoladas.txt"_s +
                            grabadoEn(u"A:"_s, programFolder() + u"/unidades/A"_s));
    boton(u"Command7"_s)->click();
    const QString r85(85, u'-'), b85(85, u' ');
    const QStringList esperado{QString(38, u' ') + u"Federacion Kordia 20ch"_s,
                               r85,
                               b85,
                               u" Relacion de Palomas Mandadas por los Socios en el Año : 2022"_s,
                               r85,
                               b85,
                               u"  Licencia   Socio                             Palomas"_s,
                               u"  10" + QString(10, u' ') + u"Bea" + QString(37, u' ') + u"  2   ",
                               r85,
                               u"   1      C" + QString(9, u' ') + QString(10, u' ') + u"3 ",
                               u"   2      D" + QString(9, u' ') + QString(10, u' ') + u"1 ",
                               b85,
                               b85,
                               u"  9" + QString(11, u' ') + u"Ana" + QString(37, u' ') + u"  2   ",
                               r85,
                               u"   1      A" + QString(9, u' ') + QString(10, u' ') + u"3 ",
                               u"   2      B" + QString(9, u' ') + QString(10, u' ') + u"1 ",
                               b85,
                               b85};
    QByteArray bytes = crlf(esperado);
    bytes.replace("Año", QByteArray("A\xf1o"));
    EXPECT_EQ(leer(programFolder() + u"/unidades/A/Palomasvoladas.txt"_s), bytes);
    EXPECT_TRUE(lista()->hasFocus());
    // The progress frame named the last member written and counted his pigeons.
    EXPECT_EQ(findControl<QLabel>(&w, u"Label5"_s)->text(),
              u"Nº: 2  9" + QString(11, u' ') + u"Ana" + QString(37, u' ') + u"  2   ");
    const auto* palomas = findControl<QProgressBar>(&w, u"ProgressBar2"_s);
    EXPECT_EQ(palomas->maximum(), 3);
    EXPECT_EQ(palomas->value(), 3);
    EXPECT_EQ(findControl<QProgressBar>(&w, u"ProgressBar1"_s)->value(), 2);
}

TEST(DocumentoPalomas, RingsInColumnElevenAndCountsWhole) {
    // Built by hand from a key, the member's columns and his pigeons. The licence is seven
    // characters and the last count three digits, to try the fields at more than the sizes the
    // windows above use.
    listados::SocioPalomas s{{u"1234567"_s, {u"1234567"_s, u"Socio"_s, u"12"_s}}, {}};
    for (int k = 1; k <= 10; ++k) {
        s.palomas.push_back({QString::number(k),
                             {QString::number(k), u"R%1"_s.arg(k), k == 10 ? u"100"_s : u"1"_s}});
    }
    const QStringList l = listados::documentoPalomas(u"F"_s, u"2019"_s, {s});
    EXPECT_TRUE(l.value(3).endsWith(u"2019"_s));
    EXPECT_TRUE(l.value(7).startsWith(u"  1234567     Socio"_s));
    EXPECT_EQ(l.value(17).indexOf(u"R9"_s), 10);
    EXPECT_EQ(l.value(18).indexOf(u"R10"_s), 10);
    EXPECT_TRUE(l.value(18).endsWith(u"100"_s));
}

// Licences, rings and race codes as long as their fields print whole: two
// members, rings or races that differ only at the end never print alike.
TEST(DocumentosEnteros, LasClavesLargasSeImprimenEnteras) {
    std::vector<listados::Fila> socios;
    for (const QString& lic : {u"O-3381"_s, u"O-3384"_s, u"1234567890"_s}) {
        // The list is created at its full size so that columns can be assigned by index; the ones
        // not set stay empty strings.
        QStringList col(listados::kColumnasSvuelan);
        col[listados::sLicencia] = lic;
        col[listados::sLicReg] = lic;
        // N plus at most nine characters fits a field of ten: O-3381 is used whole and gives
        // NO-3381, while 1234567890 gives N234567890.
        col[listados::sLicNac] = u"N"_s + lic.right(9);
        col[listados::sSocio] = u"GARCIA"_s;
        socios.push_back({lic, col});
    }
    const QStringList doc = listados::documentoSocios(u"F"_s, u"T"_s, u"2022"_s, socios);
    // O-3381 and O-3384 differ in their last character alone, so a field one place too narrow
    // would make the two lines identical.
    EXPECT_TRUE(doc.value(10).startsWith(u"  O-3381      O-3381      NO-3381     GARCIA"_s))
        << doc.value(10).toStdString();
    EXPECT_TRUE(doc.value(11).startsWith(u"  O-3384      O-3384      NO-3384     GARCIA"_s));
    EXPECT_TRUE(doc.value(12).startsWith(u"  1234567890  1234567890  N234567890  GARCIA"_s));
    // Each caption over its column.
    EXPECT_EQ(doc.value(8).indexOf(u"LicReg"_s), doc.value(10).indexOf(u"O-3381"_s, 3) - 2);

    listados::SocioPalomas s{{u"O-3381"_s, {u"O-3381"_s, u"Socio"_s, u"1"_s}}, {}};
    s.palomas.push_back({u"1"_s, {u"1"_s, u"ESP-22-1234567"_s, u"1"_s}});
    const QStringList palomas = listados::documentoPalomas(u"F"_s, u"2022"_s, {s});
    EXPECT_TRUE(palomas.value(7).startsWith(u"  O-3381      Socio"_s));
    // The blank after the 14 characters of the ring matters: it proves the ring is complete and
    // does not run into the count.
    EXPECT_TRUE(palomas.value(8 + 1).contains(u"ESP-22-1234567 "_s))
        << palomas.value(9).toStdString();
}

} // namespace

namespace {

// The group distance window over the working season: a race code with a
// release point, an unknown code, typed coordinates, and the file.
TEST_F(Temporadas, GroupDistanceWindowFromRaceOrTypedPoint) {
    // This window reads the working season and not a typed one, so the rows go into dbPal.
    db::Database& pal = state().dbPal;
    // The zone of G1 is stored in lower case and has to match the A the window turns the typed
    // letter into. G2 is in another zone and keeps G300 off the list.
    pal.execute(u"insert into club (ccodigo, cnombrea, czona) values ('G1', 'Grupo Uno', 'a'), "
                u"('G2', 'Grupo Dos', 'B')"_s);
    // Against a release point at 4000000, 500000, G100 lies 99999.5 away along a single axis and
    // is shown as 100, so the fraction is rounded up and not cut to 99. G200 has a zero coordinate
    // and is shown with distance 0.
    pal.execute(u"insert into socios (slicencia, snombre, sclub, sordenada, sabcisa, shuso) "
                u"values ('G100', 'Gil', 'G1', 4099999.5, 500000, '30'), "
                u"('G200', 'Gomez', 'G1', 4200000, 0, '30'), "
                u"('G300', 'Otra', 'G2', 4100000, 500000, '30')"_s);
    pal.execute(u"insert into concurso (cocodigo, conombre, coordenada, coabcisa) values "
                u"('SUELTA', 'Suelta Gru', 4000000, 500000)"_s);
    // The two final digits of this year go into the name of the file written below,
    // listgrupoA23.txt. The recordset is opened again so that the window sees the change.
    state().dbConfig.execute(u"update config set confano = '2023'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    auto& w = abrir<listados::Lisconcd>();
    EXPECT_FALSE(boton(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command4"_s)->isEnabled());
    caja(u"Text1"_s)->setFocus();
    // The box takes a single letter: the b is dropped, and Enter turns the a into a capital.
    QTest::keyClicks(caja(u"Text1"_s), u"ab"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"a"_s);
    QTest::keyClick(caja(u"Text1"_s), Qt::Key_Return);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"A"_s);
    // An unknown race empties the point's boxes.
    caja(u"Text4"_s)->setText(u"1"_s);
    QTest::keyClicks(caja(u"Text2"_s), u"NOHAY"_s);
    dialogs().expectMessage(u"Concurso Inexistente"_s).title(u"Aviso"_s);
    QTest::keyClick(caja(u"Text2"_s), Qt::Key_Return);
    EXPECT_TRUE(caja(u"Text4"_s)->text().isEmpty());
    EXPECT_FALSE(boton(u"Command1"_s)->isEnabled());
    // The code is typed in lower case and still finds SUELTA. With a point loaded, the calculate
    // button is enabled and takes the focus, so a key press can follow directly.
    caja(u"Text2"_s)->setText(u"suelta"_s);
    QTest::keyClick(caja(u"Text2"_s), Qt::Key_Return);
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"Suelta Gru"_s);
    ASSERT_TRUE(boton(u"Command1"_s)->isEnabled());
    EXPECT_TRUE(boton(u"Command1"_s)->hasFocus());
    QTest::keyClick(boton(u"Command1"_s), Qt::Key_Space);
    ASSERT_EQ(w.lista()->rowCount(), 2);
    EXPECT_EQ(columna(0), (QStringList{u"G100"_s, u"G200"_s}));
    EXPECT_EQ(columna(6), (QStringList{u"100"_s, u"0"_s}));
    EXPECT_EQ(findControl<QLabel>(&w, u"Label6"_s)->text(), u"2 Socios"_s);
    EXPECT_TRUE(boton(u"Command4"_s)->isEnabled());
    w.lista()->selectRow(w.lista()->row(1));
    // No folder was typed, so the message shows the window's own default, and no question about
    // creating it is queued.
    dialogs()
        .expectMessage(u"EL Archivo listgrupoA23.txt"_s +
                       grabadoEn(u"C:\\Archivos de Programa\\Tirsel\\"_s,
                                 programFolder() + u"/unidades/C/Archivos de Programa/Tirsel"_s))
        .title(u"Aviso"_s);
    boton(u"Command4"_s)->click();
    // The file is read back as Latin-1 and cut at its line ends; the two members are at indexes 12
    // and 13, numbered from 1 in the order of the list.
    const QStringList l =
        QString::fromLatin1(leer(programFolder() + u"/unidades/C/Archivos de Programa/Tirsel/"
                                                   u"listgrupoA23.txt"_s))
            .split(u"\r\n"_s);
    ASSERT_EQ(l.size(), 15);
    EXPECT_TRUE(l[12].startsWith(u"  1    G100        Gil"_s));
    EXPECT_TRUE(l[13].startsWith(u"  2    G200        Gomez"_s));
    // A typed point that is no number is refused naming its box.
    caja(u"Text5"_s)->setText(u"x1"_s);
    dialogs().expectMessage(u"La Abcisa ( X) no es un numero"_s);
    boton(u"Command1"_s)->click();
    // The refused coordinate must leave the previous result as it was, both members included.
    EXPECT_EQ(w.lista()->rowCount(), 2);
}

} // namespace

namespace {

// Season 2022 with the races each member sent to: 10 sends 2, 3 and 1
// pigeons to three national races, 123456 one to a regional and one to a
// national, O'1 one to a national and one to a federal, X99 (nobody) of
// club 88 (none) one to a race the season lacks. The working season names
// NACI2 otherwise.
class Envios : public Temporadas {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since it creates the Pal22.mdb opened on the next line.
        Temporadas::SetUp();
        db::Database d = db::Database::open(datos() + u"Pal22.mdb"_s);
        // Club 12 alone gets a short name. Club 0002 stays without one, so its members show a
        // blank in that column.
        d.execute(u"update club set cnombrea = 'Doce' where ccodigo = '12'"_s);
        // The doubled quote is SQL for a single one: the licence is O'1, which would break a query
        // that pasted it in unprotected.
        d.execute(u"insert into socios (slicencia, snombre, sclub) values "
                  u"('123456', 'Seis Cifras', '12'), ('O''1', 'Comilla', '0002')"_s);
        d.execute(u"insert into concurso (cocodigo, conombre, conasofe) values "
                  u"('NACI2', 'Nac Dos', 'N'), ('NACI4', 'Nac Cuatro', 'N'), "
                  u"('NACI7', 'Nac Siete', 'N'), ('NACI5', 'Nac Cinco', 'N'), "
                  u"('REG13', 'Reg Trece', 'A'), ('FED11', 'Fed Once', 'F')"_s);
        // The last field says how many identical entries to insert, which is the number of pigeons
        // that member sent to that race.
        const struct {
            const char16_t *codigo, *socio, *club, *clase;
            int filas;
        } filas[] = {{u"NACI2", u"10", u"12", u"N", 2},     {u"NACI4", u"10", u"12", u"N", 3},
                     {u"NACI7", u"10", u"12", u"N", 1},     {u"REG13", u"123456", u"12", u"A", 1},
                     {u"NACI5", u"123456", u"12", u"N", 1}, {u"NACI5", u"O'1", u"0002", u"N", 1},
                     {u"FED11", u"O'1", u"0002", u"F", 1},  {u"NACI9", u"X99", u"88", u"N", 1}};
        for (const auto& f : filas) {
            for (int i = 0; i < f.filas; ++i) {
                // Rings start again at E0 for each entry of the table, so the same ring turns up
                // under several members and races.
                d.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe) values "
                          u"(?, ?, ?, ?, ?)"_s,
                          {QString::fromUtf16(f.codigo), QString::fromUtf16(f.socio),
                           QString::fromUtf16(f.club), u"E%1"_s.arg(i),
                           QString::fromUtf16(f.clase)});
            }
        }
        // Race NACI2 has another name in the working season. If the window took names from there
        // and not from the typed season, the detail would show Otro Nombre.
        state().dbPal.execute(u"insert into concurso (cocodigo, conombre, conasofe) values "
                              u"('NACI2', 'Otro Nombre', 'N')"_s);
        crearInforme(datos() + u"Informe.mdb"_s);
        copiarPlantillas(programFolder(), {u"Comun/lidaconft.rpt"_s});
    }
    // The same steps as temporada, with the focus first for the same reason, but in these windows
    // the accept button is Command7.
    void aceptar(const QString& ano) {
        caja(u"Text1"_s)->setFocus();
        caja(u"Text1"_s)->setText(ano);
        boton(u"Command7"_s)->click();
    }
    QStringList enceste(const QString& columna) {
        return columnaInforme(state().dbInforme, u"enceste"_s, columna);
    }
};

TEST_F(Envios, PigeonsSentPerMemberByCategory) {
    auto& w = abrir<listados::CvuelanC>();
    EXPECT_EQ(w.windowTitle(), u"Form1"_s);
    EXPECT_TRUE(opcion(u"Option1"_s)->isChecked());
    EXPECT_EQ(titulo(), u"Listado de Socios que han participado en algun vuelo Reg/Fed"_s);
    for (const char* b : {"Command2", "Command5", "Command6"}) {
        EXPECT_FALSE(boton(QString::fromLatin1(b))->isEnabled()) << b;
    }
    // Regional: the rows of kind A alone, by licence; the club short name.
    aceptar(u"2022"_s);
    // The last two columns are the race numbers and the pigeons sent. REG13 appears as 13, while
    // A1 leaves the races blank and its pigeon still counts. O'1 is missing, as his federal entry
    // is of kind F and this option takes kind A.
    EXPECT_EQ(
        lista()->rowTexts(),
        (QList<QStringList>{{u"10"_s, u"Bea"_s, u"12"_s, u"Doce"_s, u" "_s, u" 1"_s},
                            {u"123456"_s, u"Seis Cifras"_s, u"12"_s, u"Doce"_s, u" 13"_s, u" 1"_s},
                            {u"T208"_s, u"Tomas"_s, u"12"_s, u"Doce"_s, u" "_s, u" 1"_s}}));
    EXPECT_TRUE(lista()->hasFocus());
    for (const char* b : {"Command2", "Command5", "Command6"}) {
        EXPECT_TRUE(boton(QString::fromLatin1(b))->isEnabled()) << b;
    }
    // National: F rows under neither; unknown member, club and race blank;
    // the race names of the season typed.
    opcion(u"Option2"_s)->click();
    EXPECT_EQ(titulo(), u"Listado de Socios que han participado en algun vuelo Nacional"_s);
    aceptar(u"2022"_s);
    // Text order throughout: 123456 comes before 77, and the licences starting with a letter
    // follow the digits.
    EXPECT_EQ(columna(listados::eLicencia), (QStringList{u"0"_s, u"10"_s, u"123456"_s, u"77"_s,
                                                         u"9"_s, u"O'1"_s, u"T208"_s, u"X99"_s}));
    const QList<QStringList> filas = lista()->rowTexts();
    // Races and pigeons run in parallel, position by position: 2 pigeons to race 2, 3 to race 4
    // and 1 to race 7.
    EXPECT_EQ(filas.value(1),
              (QStringList{u"10"_s, u"Bea"_s, u"12"_s, u"Doce"_s, u" 2 4 7"_s, u" 2 3 1"_s}));
    EXPECT_EQ(filas.value(2).value(listados::eConcursos), u" 5"_s);
    EXPECT_EQ(filas.value(5),
              (QStringList{u"O'1"_s, u"Comilla"_s, u"0002"_s, u" "_s, u" 5"_s, u" 1"_s}));
    EXPECT_EQ(filas.value(6).value(listados::ePalomas), u" 2"_s);
    EXPECT_EQ(filas.value(7), (QStringList{u"X99"_s, u" "_s, u"88"_s, u" "_s, u" 9"_s, u" 1"_s}));
    // The first row is selected once the list is filled, so the detail already shows licence 0.
    // Race N1 has no record in the season, which leaves its name and kind blank.
    EXPECT_EQ(w.detalle()->rowTexts(), (QList<QStringList>{{u"N1"_s, u" "_s, u" "_s, u"1"_s}}));

    // The detail follows the arrows, and stays at either end.
    lista()->selectRow(lista()->row(1));
    EXPECT_EQ(w.detalle()->rowTexts(),
              (QList<QStringList>{{u"NACI2"_s, u"Nac Dos"_s, u"N"_s, u"2"_s},
                                  {u"NACI4"_s, u"Nac Cuatro"_s, u"N"_s, u"3"_s},
                                  {u"NACI7"_s, u"Nac Siete"_s, u"N"_s, u"1"_s}}));
    // The first Up reaches row 0 and the second has nowhere to go; the detail must stay on that
    // row and neither empty nor wrap round.
    QTest::keyClick(lista(), Qt::Key_Up);
    QTest::keyClick(lista(), Qt::Key_Up);
    EXPECT_EQ(columna(0, u"ListView2"_s), QStringList{u"N1"_s});
    QTest::keyClick(lista(), Qt::Key_End);
    QTest::keyClick(lista(), Qt::Key_Down);
    EXPECT_EQ(w.detalle()->rowTexts(), (QList<QStringList>{{u"NACI9"_s, u" "_s, u" "_s, u"1"_s}}));
    // Typing in the list does not move it.
    QTest::keyClicks(lista(), u"1"_s);
    EXPECT_EQ(lista()->selectedRow(), lista()->row(7));
    // A double click goes to the detail; Esc there rebuilds from the first row.
    const QPoint quinta = lista()->visualItemRect(lista()->row(5)).center();
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, quinta);
    QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, quinta);
    EXPECT_TRUE(w.detalle()->hasFocus());
    EXPECT_TRUE(w.isVisible());
    // Esc is taken by the detail list and goes back to the members; the window must not close on
    // it.
    QTest::keyClick(w.detalle(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(lista()->hasFocus());
    EXPECT_EQ(lista()->selectedRow(), lista()->row(0));
    EXPECT_EQ(columna(0, u"ListView2"_s), QStringList{u"N1"_s});

    // Buscar finds a licence, quote and all, and keeps it selected.
    windows().expectWindow(u"BuscarL"_s, [](QWidget* d) {
        findControl<QLineEdit>(d, u"Text1"_s)->setText(u"O'1"_s);
        findControl<QPushButton>(d, u"Command1"_s)->click();
    });
    boton(u"Command6"_s)->click();
    // O'1 is sixth in text order, row 5. The detail has to move with the selection, to his one
    // national race.
    EXPECT_EQ(lista()->selectedRow(), lista()->row(5));
    EXPECT_EQ(columna(0, u"ListView2"_s), QStringList{u"NACI5"_s});

    // A season without its file lists nothing of the one before.
    dialogs().expectMessage(u"No existe la temporada 2019: Datos/pal19.mdb"_s);
    aceptar(u"2019"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_EQ(w.detalle()->rowCount(), 0);
    EXPECT_FALSE(boton(u"Command5"_s)->isEnabled());
    // No row of the category: nothing to list, print or write.
    opcion(u"Option1"_s)->click();
    aceptar(u"2023"_s);
    opcion(u"Option2"_s)->click();
    // The rows are removed through a separate handle after the season has been listed, so an empty
    // result proves that Aceptar reads the file again.
    db::Database::open(datos() + u"Pal23.mdb"_s).execute(u"delete from coldeta"_s);
    aceptar(u"2023"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_EQ(w.detalle()->rowCount(), 0);
    for (const char* b : {"Command2", "Command5", "Command6"}) {
        EXPECT_FALSE(boton(QString::fromLatin1(b))->isEnabled()) << b;
    }
    // Neither option: asked for one, the lists kept.
    opcion(u"Option1"_s)->setAutoExclusive(false);
    opcion(u"Option2"_s)->setAutoExclusive(false);
    opcion(u"Option2"_s)->setChecked(false);
    dialogs()
        .expectMessage(u"Selecione una Opcion"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    aceptar(u"2022"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
}

TEST_F(Envios, PigeonsSentPerMemberDocumentAndPrint) {
    auto& w = abrir<listados::CvuelanC>();
    aceptar(u"2022"_s);
    boton(u"Command2"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
    EXPECT_TRUE(caja(u"Text2"_s)->hasFocus());
    dialogs()
        .expectMessage(u"EL Archivo socclubconc2022.txt"_s +
                       grabadoEn(u"A:"_s, programFolder() + u"/unidades/A"_s))
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    boton(u"Command3"_s)->click();
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
    EXPECT_TRUE(lista()->hasFocus());
    const QString b80(80, u' '), r80(80, u'-');
    // The licence is cut to four characters here, so 123456 is written as 1234. The club comes as
    // its code and the letter D, where the list shows Doce.
    const auto socio = [](const QString& l, const QString& n, const QString& c,
                          const QString& nc) -> QString {
        return u"  "_s + l.leftJustified(4, u' ', true) + u"  "_s + n.leftJustified(25) + u"   "_s +
               c.leftJustified(12) + u"   "_s + nc;
    };
    // The race code is cut to four in the same way: REG13 becomes REG1.
    const auto carrera = [](const QString& c, const QString& n, const QString& k) -> QString {
        return u"  "_s + c.leftJustified(4, u' ', true) + u"  "_s + n.leftJustified(30) + u"   "_s +
               k.leftJustified(2);
    };
    // The title is centred with its year this time. It has 67 characters, (80 - 67) / 2 = 6.5, and
    // the half goes to the even number, giving 6 blanks.
    QStringList esperado{
        QString(29, u' ') + u"Federacion Kordia 20ch"_s,
        r80,
        b80,
        b80,
        QString(6, u' ') + u"Listado de Socio/Club que Participan en cada Concurso del año  2022"_s,
        r80,
        b80,
        b80};
    // Each member is a block of his own: a blank line, his line, a blank line, one line per race
    // and a rule.
    esperado << b80 << socio(u"10"_s, u"Bea"_s, u"12"_s, u"D"_s) << b80
             << carrera(u"A1"_s, u"Regional"_s, u"A"_s) << r80;
    esperado << b80 << socio(u"123456"_s, u"Seis Cifras"_s, u"12"_s, u"D"_s) << b80
             << carrera(u"REG13"_s, u"Reg Trece"_s, u"A"_s) << r80;
    esperado << b80 << socio(u"T208"_s, u"Tomas"_s, u"12"_s, u"D"_s) << b80
             << carrera(u"A1"_s, u"Regional"_s, u"A"_s) << r80;
    QByteArray bytes = crlf(esperado);
    bytes.replace("año", QByteArray("a\xf1o"));
    EXPECT_EQ(leer(programFolder() + u"/unidades/A/socclubconc2022.txt"_s), bytes);

    // Two prints: the second's rows alone, one per member.
    boton(u"Command5"_s)->click();
    opcion(u"Option2"_s)->click();
    aceptar(u"2022"_s);
    boton(u"Command5"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 2);
    EXPECT_EQ(enceste(u"lsocio"_s), (QStringList{u"0"_s, u"10"_s, u"123456"_s, u"77"_s, u"9"_s,
                                                 u"O'1"_s, u"T208"_s, u"X99"_s}));
    EXPECT_EQ(enceste(u"federacion"_s), QStringList(8, u"Nacional"_s));
    EXPECT_EQ(enceste(u"lineav"_s).value(1), u" 2 4 7"_s);
    EXPECT_EQ(enceste(u"lineap"_s).value(1), u" 2 3 1"_s);
    EXPECT_EQ(enceste(u"club"_s).value(1), u"Doce"_s);
    EXPECT_EQ(enceste(u"año"_s), QStringList(8, u"2022"_s));
    // Printing writes one row per member and not one per race, so orden is 1 throughout, even for
    // member 10 with three races.
    EXPECT_EQ(enceste(u"orden"_s), QStringList(8, u"1"_s));
    // As with the export of the other window, printing leaves the last row selected.
    EXPECT_EQ(lista()->selectedRow(), lista()->row(7));
    opcion(u"Option1"_s)->click();
    aceptar(u"2022"_s);
    boton(u"Command5"_s)->click();
    EXPECT_EQ(enceste(u"federacion"_s), QStringList(3, u"Regional/Fedetativo"_s));
}

} // namespace

namespace {

// Season 2023's regional races by zone: ZONAREG1 with 12 members of zone Z1
// (their regional zone another) and 9 of Z2, two rows each; ZONA10 with 10
// of Z3; ZONAX whose rows are social; A1 from before, its rows without a
// zone.
// A member who flew some hundred races of a category: his lines of races and
// of pigeons are staged whole, however long.
TEST(EncesteSocios, LinesOfAnyLengthAreStagedWhole) {
    // Declared before the database so that it is destroyed after it; the folder is deleted from
    // disk when this object goes.
    QTemporaryDir dir;
    db::Database informe =
        campeonato_test::crearBase(u"Informe.json"_s, dir.filePath(u"Informe.mdb"_s));
    QStringList carreras, palomas;
    for (int i = 1; i <= 120; ++i) {
        // The number is padded to three digits, R001 to R120, so the joined line has 120 * 4 + 119
        // = 599 characters. The pigeons are one digit each and make 239.
        carreras << u"R%1"_s.arg(i, 3, 10, QChar(u'0'));
        palomas << QString::number(i % 9 + 1);
    }
    listados::SocioEnvios s;
    s.socio = {u"10"_s,
               {u"10"_s, u"Bea"_s, u"12"_s, u"D"_s, carreras.join(u' '), palomas.join(u' ')}};
    listados::escribirEncesteSocios(informe, listados::CategoriaEnvio::Regional, u"2022"_s, {s});
    db::Reader r = informe.read(u"select lineav, lineap from enceste"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), carreras.join(u' '));
    // Checks the data of the test itself: without a line longer than this, the equality above
    // would say nothing about long texts.
    EXPECT_GT(r.text(0).size(), 255);
    EXPECT_EQ(r.text(1), palomas.join(u' '));
}

TEST_F(Envios, MembersPerZoneOfEachRace) {
    // Fixes the day that the document prints as its last line.
    clock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    {
        db::Database d = db::Database::open(datos() + u"Pal23.mdb"_s);
        d.execute(u"insert into concurso (cocodigo, conombre, conasofe) values "
                  u"('ZONAREG1', 'Doce y Nueve', 'A'), ('ZONA10', 'Diez Socios', 'A'), "
                  u"('ZONAX', 'Otra Clase', 'A')"_s);
        // Inserts a number of members for a race and zone, with veces rows for each. The member
        // codes are the zone plus a counter, so they don't repeat between zones. The grupor value
        // is R9 throughout, so a listing that used that column would merge the zones and fail.
        const auto filas = [&](const QString& codigo, const QString& zona, int socios,
                               const QString& clase, int veces) {
            for (int i = 0; i < socios; ++i) {
                for (int k = 0; k < veces; ++k) {
                    d.execute(
                        u"insert into coldeta (codigo, socio, club, anilla, nasofe, grupon, "
                        u"grupor) values (?, ?, '12', ?, ?, ?, 'R9')"_s,
                        {codigo, QString(zona + QString::number(i)), u"E%1"_s.arg(k), clase, zona});
                }
            }
        };
        // Z2 goes in before Z1, so finding Z1 first later on is proof of sorting and not of
        // insertion order.
        filas(u"ZONAREG1"_s, u"Z2"_s, 9, u"A"_s, 2);
        filas(u"ZONAREG1"_s, u"Z1"_s, 12, u"A"_s, 2);
        filas(u"ZONA10"_s, u"Z3"_s, 10, u"A"_s, 1);
        // The race is regional but its entries are of kind S, so it has to be listed with no zones
        // at all.
        filas(u"ZONAX"_s, u"Z4"_s, 3, u"S"_s, 1);
    }
    auto& w = abrir<listados::CvuelanZ>();
    EXPECT_FALSE(boton(u"Command6"_s)->isVisible());
    aceptar(u"2023"_s);
    EXPECT_EQ(lista()->rowTexts(), (QList<QStringList>{{u"A1"_s, u"Regional"_s},
                                                       {u"ZONA10"_s, u"Diez Socios"_s},
                                                       {u"ZONAREG1"_s, u"Doce y Nueve"_s},
                                                       {u"ZONAX"_s, u"Otra Clase"_s}}));
    // A1 has entries by 10 and T208 without a zone, which form one group with an empty name. The
    // star marks a zone with fewer than ten members: 2 and 9 have it, 10 and 12 don't.
    EXPECT_EQ(w.detalle()->rowTexts(), (QList<QStringList>{{u""_s, u"2"_s, u"*"_s}}));
    QTest::keyClick(lista(), Qt::Key_Down);
    EXPECT_EQ(w.detalle()->rowTexts(), (QList<QStringList>{{u"Z3"_s, u"10"_s, u" "_s}}));
    QTest::keyClick(lista(), Qt::Key_Down);
    // ZONAREG1 has 24 rows in Z1 and 18 in Z2, two per member, so 12 and 9 show that members are
    // counted and not entries.
    const QList<QStringList> doce{{u"Z1"_s, u"12"_s, u" "_s}, {u"Z2"_s, u"9"_s, u"*"_s}};
    EXPECT_EQ(w.detalle()->rowTexts(), doce);
    // The first Down reaches ZONAX and the second stays there, as it is the last race.
    QTest::keyClick(lista(), Qt::Key_Down);
    QTest::keyClick(lista(), Qt::Key_Down);
    EXPECT_EQ(w.detalle()->rowCount(), 0);
    // Esc in the zones rebuilds the races from the first.
    w.detalle()->setFocus();
    QTest::keyClick(w.detalle(), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(lista()->selectedRow(), lista()->row(0));
    lista()->selectRow(lista()->row(2));
    EXPECT_EQ(w.detalle()->rowTexts(), doce);
    // Nacional: none in this season.
    opcion(u"Option2"_s)->click();
    aceptar(u"2023"_s);
    // The two national races are listed although no entry refers to them, so the zone list is
    // empty.
    EXPECT_EQ(columna(0), (QStringList{u"10"_s, u"9"_s}));
    EXPECT_EQ(w.detalle()->rowCount(), 0);

    opcion(u"Option1"_s)->click();
    aceptar(u"2023"_s);
    boton(u"Command2"_s)->click();
    dialogs().expectMessage(u"EL Archivo NSocioZInfconc2023.txt"_s +
                            grabadoEn(u"A:"_s, programFolder() + u"/unidades/A"_s));
    boton(u"Command3"_s)->click();
    const QString b80(80, u' '), r80(80, u'-');
    // The code is cut to six characters, so ZONAREG1 is written as ZONARE, while ZONA10 just fits.
    const auto carrera = [](const QString& c, const QString& n) -> QString {
        return u"  "_s + c.leftJustified(6, u' ', true) + u"  "_s + n.leftJustified(25);
    };
    const auto zona = [](const QString& z, const QString& n, const QString& m) -> QString {
        return u"  "_s + z.leftJustified(2) + u"  "_s + n.leftJustified(30) + u"   "_s +
               m.leftJustified(2);
    };
    // This title has 70 characters with its year, which gives (80 - 70) / 2 = 5 blanks.
    QStringList esperado{
        QString(29, u' ') + u"Federacion Kordia 20ch"_s,
        r80,
        b80,
        b80,
        QString(5, u' ') +
            u"Numero de Socios en cada Zona de Inflencias por Concurso del año  2023"_s,
        r80,
        b80,
        b80};
    esperado << b80 << carrera(u"A1"_s, u"Regional"_s) << b80 << zona(u""_s, u"2"_s, u"*"_s) << r80;
    esperado << b80 << carrera(u"ZONA10"_s, u"Diez Socios"_s) << b80
             << zona(u"Z3"_s, u"10"_s, u""_s) << r80;
    esperado << b80 << carrera(u"ZONAREG1"_s, u"Doce y Nueve"_s) << b80
             << zona(u"Z1"_s, u"12"_s, u""_s) << zona(u"Z2"_s, u"9"_s, u"*"_s) << r80;
    // A race without zones still gets its block, with the rule right after the second blank line.
    // The day closes the file, once and not per race.
    esperado << b80 << carrera(u"ZONAX"_s, u"Otra Clase"_s) << b80 << r80 << u"07/03/2026"_s;
    QByteArray bytes = crlf(esperado);
    bytes.replace("año", QByteArray("a\xf1o"));
    EXPECT_EQ(leer(programFolder() + u"/unidades/A/NSocioZInfconc2023.txt"_s), bytes);

    // One staged row per race: its code and name.
    boton(u"Command5"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(enceste(u"lsocio"_s), (QStringList{u"A1"_s, u"ZONA10"_s, u"ZONAREG1"_s, u"ZONAX"_s}));
    EXPECT_EQ(enceste(u"socio"_s),
              (QStringList{u"Regional"_s, u"Diez Socios"_s, u"Doce y Nueve"_s, u"Otra Clase"_s}));
    EXPECT_EQ(enceste(u"federacion"_s), QStringList(4, u"Regional/Fedetativo"_s));
    // The races have no club, so the column is left null and not filled with an empty text.
    EXPECT_EQ(enceste(u"lclub"_s), QStringList(4, u"<null>"_s));
    EXPECT_EQ(enceste(u"año"_s), QStringList(4, u"2023"_s));
}

} // namespace

namespace {

// Ring 24-77 prized in seasons 2022 and 2023: a national race stored in
// lower case, a regional one, a race the season lacks with no kind, a
// restricted kind, and rows not prized or of another ring; Palomas.mdb in
// Datos is no season.
class Vuelos : public Temporadas {
protected:
    void SetUp() override {
        Temporadas::SetUp();
        {
            db::Database d = db::Database::open(datos() + u"Pal22.mdb"_s);
            // The prize places shown later are copalomas times cociento over 100, with halves
            // going to the even number: 250 * 25 / 100 = 62.5 gives 62, and 254 * 25 / 100 = 63.5
            // gives 64.
            d.execute(u"insert into concurso (cocodigo, conombre, cofecha, copalomas, cociento, "
                      u"consocios, conasofe) values "
                      u"('V1', 'Vuelo Uno', '2022-05-01', 250, 25, 30, 'N'), "
                      u"('V2', 'Vuelo Dos', '2022-05-08', 254, 25, 40, 'A'), "
                      u"('V3', 'Vuelo Tres', '2022-05-15', 10, 10, 5, 'R')"_s);
            // The ring is stored once with a blank after it and the kind once as a small n; both
            // must still match. V4 has no race record and no kind, and the row with veinte 'N' has
            // to stay out although it is for the same ring and race as the first.
            d.execute(u"insert into coldeta (codigo, anilla, nasofe, veinte, distancia, "
                      u"coeficiente, provi) values "
                      u"('V1', '24-77 ', 'n', 'S', 123999, 1.23456, 3), "
                      u"('V2', '24-77', 'A', 'S', 254000, 0, 7), "
                      u"('V3', '24-77', 'R', 'S', 1000, 1, 1), "
                      u"('V4', '24-77', '', 'S', 9999, 2, 2), "
                      u"('V1', '24-77', 'N', 'N', 5000, 1, 90), "
                      u"('V1', 'OTRA', 'N', 'S', 7000, 0.5, 1)"_s);
        }
        {
            db::Database d = db::Database::open(datos() + u"Pal23.mdb"_s);
            d.execute(u"insert into concurso (cocodigo, conombre, cofecha, copalomas, cociento, "
                      u"consocios, conasofe) values "
                      u"('V1', 'Vuelo Uno', '2023-04-30', 100, 10, 12, 'N')"_s);
            d.execute(u"insert into coldeta (codigo, anilla, nasofe, veinte, distancia, "
                      u"coeficiente, provi) values ('V1', '24-77', 'N', 'S', 50000, 0.5, 1)"_s);
        }
        // The name begins like a season's, so the window comes across it when looking for seasons
        // and has to report it and go on.
        db::Database::create(datos() + u"Palomas.mdb"_s);
        crearInforme(datos() + u"Informe.mdb"_s);
        copiarPlantillas(programFolder(), {u"Comun/Pedigri.rpt"_s});
        auto& g = state().genealogia;
        g.PedAnilla = u"24-77"_s;
        g.PedPais = u"ESP"_s;
        g.PedPadre = u"24-1"_s;
        g.PedAbuelaMaterna = u"20-9"_s;
        g.PedSocio = u"T208"_s;
        state().AnillaElegida = u"ESP"_s;
    }
    // Opens the history of one ring. The ring is passed through ClaveSeleccionada, so it must be
    // set before the window is built, and the message about Palomas.mdb is queued each time
    // because each opening goes through the season files again.
    listados::Informe& historial(const QString& anilla) {
        state().ClaveSeleccionada = anilla;
        dialogs()
            .expectMessage(u"No se han podido leer como temporadas: Palomas.mdb"_s)
            .title(u"Aviso"_s);
        return abrir<listados::Informe>();
    }
    QStringList informe(const QString& tabla, const QString& columna) {
        return columnaInforme(state().dbInforme, tabla, columna);
    }
};

TEST(FiltroVuelos, KindsTickedBlanksAndCase) {
    ProgramState::Genealogia g;
    // The filter is six places, one per kind in the order S, P, N, F, A, D. A kind not ticked
    // leaves a blank in its place, so ticking N and D gives two blanks, N, two blanks, D.
    EXPECT_EQ(listados::filtroClases(g), u"      "_s);
    g.PedNacionales = g.PedDerby = true;
    EXPECT_EQ(listados::filtroClases(g), u"  N  D"_s);
    g = {};
    g.PedSociales = g.PedPichones = g.PedNacionales = g.PedFederativos = g.PedRegionales =
        g.PedDerby = true;
    const QString todas = listados::filtroClases(g);
    EXPECT_EQ(todas, u"SPNFAD"_s);
    const struct {
        const char16_t* clase;
        bool todas, ninguna;
    } casos[] = {{u"", true, true},    {u"n", true, false},  {u"D", true, false},
                 {u" ", false, true},  {u"R", false, false}, {u"I", false, false},
                 {u"M", false, false}, {u"e", false, false}};
    for (const auto& c : casos) {
        const QString k = QString::fromUtf16(c.clase);
        EXPECT_EQ(listados::clasePasa(todas, k), c.todas) << k.toStdString();
        EXPECT_EQ(listados::clasePasa(u"      "_s, k), c.ninguna) << k.toStdString();
    }
}

TEST_F(Vuelos, EveryPrizedFlightOfTheRingOverTheSeasons) {
    state().genealogia.PedNacionales = true;
    state().genealogia.PedRegionales = true;
    auto& w = historial(u" 24-77 "_s);
    // The title and the label show the ring as it was passed, blanks included, while the search
    // finds 24-77 without them.
    EXPECT_EQ(w.windowTitle(), u"Vuelos Realizados por la Paloma Nº :  24-77 "_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label1"_s)->text(), u"Anilla Nº ESP  24-77 "_s);
    // By date, the race the season lacks first; R never; "n" as N; V1 twice.
    EXPECT_EQ(w.lista()->rowTexts(),
              (QList<QStringList>{
                  {u"V4"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"2"_s, u"9"_s, u"2,0000"_s, u"0"_s},
                  {u"V1"_s, u"Vuelo Uno"_s, u"01/05/22"_s, u"250"_s, u"62"_s, u"3"_s, u"123"_s,
                   u"1,2346"_s, u"30"_s},
                  {u"V2"_s, u"Vuelo Dos"_s, u"08/05/22"_s, u"254"_s, u"64"_s, u"7"_s, u"254"_s,
                   u"0,0000"_s, u"40"_s},
                  {u"V1"_s, u"Vuelo Uno"_s, u"30/04/23"_s, u"100"_s, u"10"_s, u"1"_s, u"50"_s,
                   u"0,5000"_s, u"12"_s}}));
    EXPECT_EQ(informe(u"informe"_s, u"socio"_s), QStringList(4, u"T208"_s));
    EXPECT_EQ(informe(u"informe"_s, u"KM"_s).value(0), u"123"_s);
    EXPECT_TRUE(findControl<QPushButton>(&w, u"Command3"_s)->isEnabled());
    EXPECT_FALSE(findControl<QProgressBar>(&w, u"ProgressBar1"_s)->isVisible());

    // The print: the pedigree on every row, the list's texts.
    findControl<QPushButton>(&w, u"Command3"_s)->click();
    // The history goes through the preview, so it is found in vistos.
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(informe(u"pedigri"_s, u"nconc"_s),
              (QStringList{u""_s, u"Vuelo Uno"_s, u"Vuelo Dos"_s, u"Vuelo Uno"_s}));
    EXPECT_EQ(informe(u"pedigri"_s, u"cien"_s), (QStringList{u"0"_s, u"62"_s, u"64"_s, u"10"_s}));
    EXPECT_EQ(informe(u"pedigri"_s, u"feconc"_s).value(3), u"30/04/23"_s);
    // The staged coefficient has a point where the list has a comma.
    EXPECT_EQ(informe(u"pedigri"_s, u"coef"_s).value(1), u"1.2346"_s);
    EXPECT_EQ(informe(u"pedigri"_s, u"km"_s).value(1), u"123"_s);
    EXPECT_EQ(informe(u"pedigri"_s, u"padre"_s), QStringList(4, u"24-1"_s));
    EXPECT_EQ(informe(u"pedigri"_s, u"abmh"_s), QStringList(4, u"20-9"_s));
    EXPECT_EQ(informe(u"pedigri"_s, u"Anilla"_s), QStringList(4, u"24-77"_s));

    // Salir closes the staging database and names the window.
    findControl<QPushButton>(&w, u"Command2"_s)->click();
    // The next opening of the window has to open the staging database again by itself, as the
    // following calls to historial do.
    EXPECT_FALSE(state().dbInforme.isOpen());
    EXPECT_EQ(state().FormOrigen, u"Informe"_s);

    // A second ring replaces the first, and its print the first print's rows.
    auto& otra = historial(u"otra"_s);
    EXPECT_EQ(otra.lista()->rowTexts().value(0).value(listados::vOrden), u"1"_s);
    EXPECT_EQ(informe(u"informe"_s, u"Anilla"_s), QStringList{u"OTRA"_s});
    findControl<QPushButton>(&otra, u"Command3"_s)->click();
    EXPECT_EQ(informe(u"pedigri"_s, u"codigo"_s), QStringList{u"V1"_s});

    // No box ticked: only the race without a kind.
    state().genealogia.PedNacionales = false;
    state().genealogia.PedRegionales = false;
    auto& ninguna = historial(u"24-77"_s);
    // The blank kind passes an empty filter, so V4 remains, while the N and A flights are gone.
    EXPECT_EQ(ninguna.lista()->rowCount(), 1);
    EXPECT_EQ(ninguna.lista()->rowTexts().value(0).value(0), u"V4"_s);
    // A ring never prized: nothing to print.
    auto& nada = historial(u"99-1"_s);
    EXPECT_EQ(nada.lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(&nada, u"Command3"_s)->isEnabled());
}

} // namespace

// Zones named alike but for letter case and blanks are one zone, in the
// engine's text order; a licence counts once however it is padded.
TEST_F(Envios, ZonesNamedAlikeAreOneZoneInTextOrder) {
    db::Database& pal = state().dbPal;
    pal.execute(u"insert into concurso (cocodigo, conombre, conasofe) values "
                u"('NZ1', 'Zonas', 'N')"_s);
    // The spellings are mixed on purpose: z1 and Z1, S with and without a blank after it, licence
    // 7 with and without one. Member 10 flies under both n1 and ñ1, which have to remain two
    // zones.
    const struct {
        const char16_t *grupo, *socio;
    } filas[] = {{u"z1", u"7"},  {u"S", u"8"},   {u"Z1", u"7 "}, {u"Z1", u"9"},
                 {u"ñ1", u"10"}, {u"n1", u"10"}, {u"S ", u"8"},  {u"", u"11"}};
    int anilla = 0;
    for (const auto& f : filas) {
        pal.execute(
            u"insert into coldeta (codigo, socio, club, anilla, nasofe, grupon) values "
            u"('NZ1', ?, '12', ?, 'N', ?)"_s,
            {QString::fromUtf16(f.socio), QString::number(++anilla), QString::fromUtf16(f.grupo)});
    }
    const auto r = listados::zonasConcursos(pal, listados::CategoriaEnvio::Nacional);
    const auto it = std::find_if(r.begin(), r.end(),
                                 [](const auto& c) { return c.concurso.clave == u"NZ1"_s; });
    // The iterator is dereferenced below, so the test must stop here if the race was not found.
    ASSERT_NE(it, r.end());
    QList<QStringList> zonas;
    for (const auto& z : it->zonas) {
        zonas << z.columnas;
    }
    // Zone z1 has three rows but two members, since "7" and "7 " are the same licence, and it
    // shows the spelling met first. The order ignores case, with ñ1 after n1 and before S, where
    // sorting by character code would put it last.
    EXPECT_EQ(zonas, (QList<QStringList>{{u""_s, u"1"_s, u"*"_s},
                                         {u"n1"_s, u"1"_s, u"*"_s},
                                         {u"ñ1"_s, u"1"_s, u"*"_s},
                                         {u"S"_s, u"1"_s, u"*"_s},
                                         {u"z1"_s, u"2"_s, u"*"_s}}));
}
