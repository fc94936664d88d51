/*
 * Drives a window that lists members with their coordinates in two kinds, chosen by radio button:
 * by club for a printed report, or by zone for a text file. The fixture points the program's
 * services at test objects, then opens the season, settings and zone databases and prepares the
 * report one. A test types a code and leaves the box with Enter, fills the list with Command1, and
 * prints or writes the file with Command2. Functions that format numbers, lines and file names are
 * also checked directly, without a window.
 */
#include "listings/coordinates/ListGener.h"

#include "core/ProgramState.h"
#include "listings/coordinates/CoordenadasSocios.h"
#include "platform/fs/Destino.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// Clubs 1 and 2; members by name Ana (club 1, tandem "SI"), Bea (club 2,
// tandem "Si"), Luis (club 1, no licences, no easting); zone N "Norte" holds
// all three: Uno Dos, Tres with no second surname, and a long surname.
class Coordenadas : public testenv::ProgramTest {
protected:
    void SetUp() override {
        // The window reaches dialogs, other windows, the status text and the report output through
        // these pointers, so the tests can read what it did from the fixture's own objects.
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().services.reports = &impresos_;
        state().CodRegion = u"Zir"_s;
        abrirTemporada(state(), datos());
        campeonato_test::configurar(state(), datos(), campeonato_test::kKordia);
        state().dbConfig.execute(
            u"update config set confsalto = '30', confnosist = 'Federación Ustrava'"_s);
        // The settings are read again after the update so that the shared recordset holds the new
        // values.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().dbComuzona =
            campeonato_test::crearBase(u"comuzona.json"_s, datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(
            u"insert into zona (codigo, nombre) values ('N', 'Norte'), ('S', 'Sur/Este')"_s);
        prepararInforme(programFolder(), datos());
        pal().execute(u"insert into club (ccodigo, cnombre, cnombrea) values "
                      u"('1', 'Club Uno', 'UNO'), ('2', 'Club Dos', 'DOS')"_s);
        // The rows differ where the tests look: 'SI' against 'Si', a lower-case 'r10', an empty
        // regional licence, a null easting and a surname of 47 letters.
        pal().execute(
            u"insert into socios (slicencia, snombre, sclub, licreg, licnac, sabcisa, sordenada, "
            u"shuso, standen, liccon2, slitanden, snotanden, apellidos, apellidos2, zonas) values "
            u"('10', 'Ana', '1', 'r10', 'N10', 715, 436.5, '30', 'SI', '11', '10', 'Pareja', "
            u"'Uno', 'Dos', 'N'), "
            u"('20', 'Bea', '2', 'R20', 'N20', 1.25, 4123456.78, '30', 'Si', '21', '20', "
            u"'Tanden', 'Tres', '', 'N'), "
            u"('3', 'Luis', '1', '', null, null, 436.25, '31', 'No', null, null, null, "
            u"'Apellidolargodemasdecincuentacaracteresdeverdad', 'Xu', 'N')"_s);
    }
    void TearDown() override {
        // The window goes first, while the state and services it uses still exist.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    listados::ListGener& abrir() {
        w_ = std::make_unique<listados::ListGener>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        caja(u"Text1"_s)->setFocus();
        return *w_;
    }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(w_.get(), n); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    ui::ListView* lista() { return findControl<ui::ListView>(w_.get(), u"ListView1"_s); }
    // Types a code and leaves the box with Enter, as a secretary does.
    void teclear(const QString& codigo) {
        caja(u"Text1"_s)->setFocus();
        // The text replaces whatever the box held, so codes from earlier calls cannot mix with
        // this one.
        caja(u"Text1"_s)->setText(codigo);
        QTest::keyClick(caja(u"Text1"_s), Qt::Key_Return);
    }
    QStringList columna(int c) {
        QStringList r;
        for (const QStringList& f : lista()->rowTexts()) {
            // A row with fewer cells gives an empty string here, so the comparison fails without
            // stopping the run.
            r << f.value(c);
        }
        return r;
    }
    // Needs state().dbInforme to be open; the print tests open it themselves before the first
    // call.
    QStringList socio(const QString& campo) {
        return columnaInforme(state().dbInforme, u"socio"_s, campo);
    }
    InformesVistos impresos_;
    std::unique_ptr<listados::ListGener> w_;
};

TEST_F(Coordenadas, EveryClubByNameThenOneClubAsTyped) {
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Listado de Coord.UTM, Huso 30"_s);
    EXPECT_TRUE(findControl<QRadioButton>(&w, u"Option1"_s)->isChecked());
    EXPECT_EQ(status().text(), u"Codigo del Club   F1 : Ayuda de Club"_s);
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());

    // An empty code is valid and stands for all the clubs.
    teclear(QString());
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"Todos los Clubs"_s);
    boton(u"Command1"_s)->click();
    ASSERT_EQ(lista()->rowCount(), 3);
    // The order is by name across clubs: Bea of club 2 stands between two members of club 1.
    EXPECT_EQ(columna(3), (QStringList{u"Ana"_s, u"Bea"_s, u"Luis"_s}));
    // Every club: no club column; no licence is one blank; a Null easting reads 0.
    EXPECT_EQ(columna(4), (QStringList{u" "_s, u" "_s, u" "_s}));
    // This kind of list writes a decimal comma, "436,25", where the zone kind further down writes
    // a point.
    EXPECT_EQ(lista()->rowTexts().value(2),
              (QStringList{u"3"_s, u" "_s, u" "_s, u"Luis"_s, u" "_s, u"0"_s, u"436,25"_s, u"31"_s,
                           u"No"_s, u" "_s, u" "_s, u" "_s}));
    // Only "Si" as written shows the tandem.
    EXPECT_EQ(lista()->rowTexts().value(0).mid(8), (QStringList{u"SI"_s, u" "_s, u" "_s, u" "_s}));
    // From column 8 on come the tandem flag and the partner's three fields. Ana's row holds 11, 10
    // and Pareja too, but her "SI" leaves them blank.
    EXPECT_EQ(lista()->rowTexts().value(1).mid(8),
              (QStringList{u"Si"_s, u"21"_s, u"20"_s, u"Tanden"_s}));
    EXPECT_TRUE(boton(u"Command2"_s)->isEnabled());
    // The buttons take turns: a fill disables Command1 and enables Command2, until a code is
    // entered again.
    EXPECT_FALSE(boton(u"Command1"_s)->isEnabled());

    // Back in the code box the list empties: every print follows a fill.
    teclear(u"1"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"Club Uno"_s);
    boton(u"Command1"_s)->click();
    // With one club the club column shows its short name, UNO, while the box beside the code shows
    // the full one.
    EXPECT_EQ(columna(0), (QStringList{u"10"_s, u"3"_s}));
    EXPECT_EQ(columna(4), (QStringList{u"UNO"_s, u"UNO"_s}));
}

TEST_F(Coordenadas, AnUnknownClubOrAClubWithoutMembersEmptiesTheBox) {
    // Club 7 exists but has no members, so its code passes and only the fill is refused.
    pal().execute(u"insert into club (ccodigo, cnombre) values ('7', 'Vacío')"_s);
    abrir();
    dialogs().expectMessage(u"Club Inexistente"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    teclear(u"9"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), QString());
    EXPECT_TRUE(caja(u"Text1"_s)->hasFocus());
    // A code with a blank is another code.
    dialogs().expectMessage(u"Club Inexistente"_s);
    teclear(u" 1"_s);

    teclear(u"7"_s);
    dialogs().expectMessage(u"No existen Socios"_s).title(u"aviso"_s);
    boton(u"Command1"_s)->click();
    // The refused fill also clears the code, so the next Enter means every club.
    EXPECT_EQ(caja(u"Text1"_s)->text(), QString());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    // The emptied box lists every club next.
    teclear(QString());
    boton(u"Command1"_s)->click();
    EXPECT_EQ(lista()->rowCount(), 3);
}

TEST_F(Coordenadas, PrintStagesTheListedRowsEachTime) {
    state().dbInforme = db::Database::open(datos() + u"Informe.mdb"_s);
    // This leftover row must be gone after the first print.
    state().dbInforme.execute(u"insert into socio (licen, socio) values ('old', 'Otro')"_s);
    abrir();
    teclear(QString());
    boton(u"Command1"_s)->click();
    // The second print works from the same listed rows, without a new fill. Three licences each
    // time show that the staging table is emptied first; otherwise the second pass would read six.
    for (int vez = 0; vez < 2; ++vez) {
        boton(u"Command2"_s)->click();
        EXPECT_EQ(socio(u"licen"_s), (QStringList{u"10"_s, u"20"_s, u"3"_s}));
    }
    ASSERT_EQ(impresos_.vistos.size(), 2);
    EXPECT_EQ(impresos_.vistos[1].windowTitle, u"Informe generado: - Listadosocio"_s);
    // tlist is "1" on a list of every club and "2" on the list of a single club below.
    EXPECT_EQ(socio(u"tlist"_s), (QStringList(3, u"1"_s)));
    EXPECT_EQ(socio(u"club"_s), (QStringList(3, u"Todos los Clubs"_s)));
    EXPECT_EQ(socio(u"nclub"_s), (QStringList(3, u" "_s)));
    // An empty regional licence is staged as one blank, and letter case is kept as stored.
    EXPECT_EQ(socio(u"licreg"_s), (QStringList{u"r10"_s, u"R20"_s, u" "_s}));
    EXPECT_EQ(socio(u"ordenada"_s), (QStringList{u"436,5"_s, u"4123456,78"_s, u"436,25"_s}));
    EXPECT_EQ(socio(u"fede"_s), (QStringList(3, u"Federación Ustrava"_s)));
    EXPECT_EQ(socio(u"año"_s), (QStringList(3, u"2026"_s)));
    EXPECT_EQ(socio(u"li2"_s), (QStringList(3, u"<null>"_s)));
    // Printing leaves the last listed row selected.
    EXPECT_EQ(lista()->selectedRow(), lista()->row(2));

    teclear(u"2"_s);
    boton(u"Command1"_s)->click();
    boton(u"Command2"_s)->click();
    // One row is left from the three, so the new list has replaced the old one in the staging
    // table as well.
    EXPECT_EQ(socio(u"tlist"_s), (QStringList{u"2"_s}));
    EXPECT_EQ(socio(u"club"_s), (QStringList{u"Club Dos"_s}));
    EXPECT_EQ(socio(u"nclub"_s), (QStringList{u"DOS"_s}));
}

// One loft at full precision no longer refuses every row of the print.
TEST_F(Coordenadas, ALoftAtFullPrecisionPrintsWithTheDecimalsItsColumnHolds) {
    pal().execute(u"update socios set sabcisa = 512345.123456789 where slicencia = '20'"_s);
    state().dbInforme = db::Database::open(datos() + u"Informe.mdb"_s);
    abrir();
    teclear(QString());
    boton(u"Command1"_s)->click();
    boton(u"Command2"_s)->click();
    // The nine decimals of 512345.123456789 are rounded to eight, giving 512345,12345679, and the
    // other two rows are staged as usual.
    EXPECT_EQ(socio(u"abcisa"_s), (QStringList{u"715"_s, u"512345,12345679"_s, u"0"_s}));
    EXPECT_EQ(impresos_.vistos.size(), 1u);
}

TEST(LineaGrupo, CoordinatesInPlainDecimalsWhateverTheLocale) {
    // A line is the first surname, the initial of the second joined to it, both coordinates and a
    // 0. Outer blanks are dropped, so " Uno " and " Dos" give "UnoD"; the blank inside "San Juan"
    // stays, and an empty second surname adds nothing.
    EXPECT_EQ(listados::lineaGrupo(u" Uno "_s, u" Dos"_s, 715, 436.5), u"UnoD 715 436.5 0"_s);
    EXPECT_EQ(listados::lineaGrupo(u"San Juan"_s, QString(), 0, 436.25), u"San Juan 0 436.25 0"_s);
    // The cases cover what plain number formatting can get wrong: the sign of -0.0, the binary
    // remainder of 0.1 + 0.2, and the exponent that 1e20 or 1.5e-7 would otherwise show.
    const struct {
        double valor;
        const char16_t* texto;
    } casos[] = {{436.5, u"436.5"},
                 {436, u"436"},
                 {0, u"0"},
                 {-0.0, u"0"},
                 {4123456.78, u"4123456.78"},
                 {1e20, u"100000000000000000000"},
                 {0.1 + 0.2, u"0.3"},
                 {1.5e-7, u"0.00000015"},
                 {-3.25, u"-3.25"}};
    for (const auto& c : casos) {
        EXPECT_EQ(listados::numeroArchivo(c.valor), QString::fromUtf16(c.texto)) << c.valor;
    }
    // The "/" would act as a folder separator in a file name, so it becomes "_"; the outer blanks
    // go too.
    EXPECT_EQ(listados::nombreArchivoGrupo(u" Sur/Este "_s), u"CoordGrupo Sur_Este.TXT"_s);
    EXPECT_EQ(fs::destino(u"D:\\datos"_s, listados::nombreArchivoGrupo(u"Norte"_s)),
              u"D:\\datos\\CoordGrupo Norte.TXT"_s);
}

TEST_F(Coordenadas, GroupFileOfTheZonesMembersFiftyWideEachLine) {
    auto& w = abrir();
    // Choosing the zone kind gives Command2 another task and text, shows the frame that holds the
    // folder choice and cuts the list from 12 columns to 9.
    findControl<QRadioButton>(&w, u"Option2"_s)->click();
    EXPECT_EQ(boton(u"Command2"_s)->text(), u"Archivo para Grupo"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label1"_s)->text(), u"GRUPO"_s);
    EXPECT_TRUE(findControl<QWidget>(&w, u"Frame3"_s)->isVisible());
    auto* combo = findControl<QComboBox>(&w, u"Combo1"_s);
    EXPECT_EQ(combo->currentText(), u"C:\\"_s);
    EXPECT_EQ(lista()->columnCount(), 9);

    dialogs().expectMessage(u"Zona Inexistente"_s).title(u"Aviso"_s);
    // The refused code leaves the window ready, so a valid one can follow at once.
    teclear(u"Q"_s);
    teclear(u"N"_s);
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"Norte"_s);
    boton(u"Command1"_s)->click();
    // By club, then licence.
    EXPECT_EQ(columna(0), (QStringList{u"10"_s, u"3"_s, u"20"_s}));
    // The zone list shows the regional licence in capitals, R10 for the stored 'r10'. Its last
    // cell is the text that goes into the file.
    EXPECT_EQ(lista()->rowTexts().value(0),
              (QStringList{u"10"_s, u"R10"_s, u"N10"_s, u"Ana"_s, u"1"_s, u"715"_s, u"436.5"_s,
                           u"30"_s, u"UnoD 715 436.5 0"_s}));
    // The surname has 47 characters and the rest 12, so the line is 59 long. The list shows it
    // whole; the null easting reads 0.
    const QString largo = u"Apellidolargodemasdecincuentacaracteresdeverdad"
                          u"X 0 436.25 0"_s;
    EXPECT_EQ(columna(8).value(1), largo);
    EXPECT_EQ(columna(8).value(2), u"Tres 1.25 4123456.78 0"_s);

    // A folder typed without its closing separator holds the file.
    const QString carpeta = programFolder() + u"/datos"_s;
    QDir().mkpath(carpeta);
    combo->setEditText(carpeta);
    const QString archivo = carpeta + u"/CoordGrupo Norte.TXT"_s;
    // An older file of 500 bytes is put in place first. It is longer than the new content, so any
    // of it left behind would show in the size checked below.
    QFile viejo(archivo);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write(QByteArray(500, 'x'));
    viejo.close();
    dialogs().expectMessage(u"EL Archivo CoordGrupo Norte.TXT ha sido Grabado en "_s + carpeta);
    boton(u"Command2"_s)->click();
    // A file written without error disables the button, unlike a failed attempt, which leaves it
    // enabled.
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray todo = f.readAll();
    // Three lines of 50 characters plus carriage return and line feed make 3 x 52 = 156 bytes.
    EXPECT_EQ(todo.size(), 156);
    const QList<QByteArray> lineas = todo.split('\n');
    EXPECT_EQ(lineas.value(0), QByteArray("UnoD 715 436.5 0").leftJustified(50, ' ') + '\r');
    // The line of 59 is cut at 50, not wrapped: the 47 letters and "X 0" remain, and the northing
    // is lost from the file.
    EXPECT_EQ(lineas.value(1), largo.left(50).toLatin1() + '\r');

    // Another kind starts again from an empty code.
    findControl<QRadioButton>(&w, u"Option1"_s)->click();
    EXPECT_EQ(caja(u"Text1"_s)->text(), QString());
    // The list is back to the 12 columns of the club kind.
    EXPECT_EQ(lista()->columnCount(), 12);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame3"_s)->isVisible());
}

// A surname with letters the code page lacks goes into the group file as
// the nearest ones it holds, and the closing words name the line; the
// member keeps his name as typed.
TEST_F(Coordenadas, AGroupFileWritesTheNearestLettersAndNamesTheLine) {
    pal().execute(u"update socios set apellidos = 'Ștefănescu', apellidos2 = 'Łukasz' "
                  u"where slicencia = '10'"_s);
    auto& w = abrir();
    QTest::mouseClick(findControl<QRadioButton>(&w, u"Option2"_s), Qt::LeftButton);
    teclear(u"N"_s);
    QTest::mouseClick(boton(u"Command1"_s), Qt::LeftButton);
    QTRY_COMPARE(lista()->rowCount(), 3);
    findControl<QComboBox>(&w, u"Combo1"_s)->setEditText(programFolder());
    dialogs().expectMessage(u"EL Archivo CoordGrupo Norte.TXT ha sido Grabado en "_s +
                            programFolder() +
                            u"\nValores cambiados al escribir el fichero:\n"
                            u"Letras cambiadas en la l\u00ednea 1: \"Ștefănescu\u0141\" "
                            u"escrito \"StefanescuL\""_s);
    QTest::mouseClick(boton(u"Command2"_s), Qt::LeftButton);
    dialogs().verifyDrained();
    QFile f(programFolder() + u"/CoordGrupo Norte.TXT"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("StefanescuL 715 436.5 0 "));
    // The where clause travels in the table argument and limits the read to this member, whose
    // surname must still hold its own letters.
    EXPECT_EQ(columnaInforme(pal(), u"socios where slicencia = '10'"_s, u"apellidos"_s),
              QStringList{u"Ștefănescu"_s});
}

TEST_F(Coordenadas, AZoneNameThatNoFileNameHoldsAndAFolderThatCannotBeWritten) {
    // All the members move to the zone named 'Sur/Este', so the fill finds rows and the file name
    // needs its "/" replaced.
    pal().execute(u"update socios set zonas = 'S'"_s);
    auto& w = abrir();
    findControl<QRadioButton>(&w, u"Option2"_s)->click();
    teclear(u"S"_s);
    boton(u"Command1"_s)->click();
    auto* combo = findControl<QComboBox>(&w, u"Combo1"_s);
    combo->setEditText(programFolder() + u"/falta/"_s);
    const QString falta = programFolder() + u"/falta/CoordGrupo Sur_Este.TXT"_s;
    QString problema;
    // The wording of the failure comes from the system, so the same failed write is made here
    // first to learn it. The assertion below stops the test if that write succeeded after all.
    try {
        text::writeLines(falta, {u"x"_s});
    } catch (const text::FileError& e) {
        problema = e.problem();
    }
    ASSERT_FALSE(problema.isEmpty());
    dialogs()
        .expectMessage(u"No se ha podido grabar el archivo "_s + falta + u": "_s + problema)
        .icon(ui::Icon::Critical);
    boton(u"Command2"_s)->click();
    // After a failure the button stays enabled, so the same list can be written to another folder
    // without a new fill.
    EXPECT_TRUE(boton(u"Command2"_s)->isEnabled());
    combo->setEditText(programFolder() + u"/"_s);
    dialogs().expectMessage(u"EL Archivo CoordGrupo Sur_Este.TXT ha sido Grabado en "_s +
                            programFolder() + u"/"_s);
    boton(u"Command2"_s)->click();
    EXPECT_TRUE(QFile::exists(programFolder() + u"/CoordGrupo Sur_Este.TXT"_s));
}

} // namespace
