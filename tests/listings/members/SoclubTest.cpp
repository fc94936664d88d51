/*
 * Drives the member list window through its controls and compares rows, captions, buttons and
 * staged report data with values worked out from the fixture's season. Most tests open the window
 * with clubA, norte or abrir, act on it and read it back through the fixture's helpers. Tests that
 * change the state, the season or the files do so before opening, since the window reads them
 * then. Expected messages and dialogs are registered before the click that raises them. The
 * printing tests follow the ticked rows into the table socio of Informe.mdb and on to the captured
 * document.
 */
#include "tests/listings/members/Socios.h"

#include "platform/db/FileErrors.h"
#include "tests/support/ArchivoOcupado.h"

using namespace Qt::StringLiterals;
using namespace soclub_test;

namespace {

// Opener "Club1" gives the list of members with 19 columns, opener "Feder1" the list of clubs with
// 9. Captions, the text of the tick box and the visible buttons change along with it.
TEST_F(Socios, OpensInTheModeOfItsOpener) {
    auto& w = clubA();
    EXPECT_EQ(w.modo(), Soclub::Modo::Socios);
    EXPECT_EQ(w.windowTitle(), u"Socios del Club : CLUB A"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Socios del Club : CLUB A"_s);
    EXPECT_EQ(c<QCheckBox>(u"todo"_s)->text(), u"Selecionar Todos los Socios"_s);
    EXPECT_EQ(w.lista()->columnCount(), 19);
    // By the licence's number: 9 before 10.
    EXPECT_EQ(claves(),
              (QStringList{u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s}));
    EXPECT_EQ(seleccionada(), 0);
    for (const char* n : {"Command1", "Command3", "Command4", "Command9"}) {
        EXPECT_TRUE(mostrado(QString::fromLatin1(n))) << n;
        EXPECT_TRUE(boton(QString::fromLatin1(n))->isEnabled()) << n;
    }
    for (const char* n :
         {"Command12", "Command14", "Check3", "Label25", "Label28", "Frame1", "Frame4"}) {
        EXPECT_FALSE(mostrado(QString::fromLatin1(n))) << n;
    }

    // This replaces the window, so the reference w is dead from here on and the checks go through
    // w_.
    norte();
    EXPECT_EQ(w_->modo(), Soclub::Modo::Federacion);
    EXPECT_EQ(w_->windowTitle(), u"Socios del Club : FEDERACION NORTE"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Federacion : FEDERACION NORTE"_s);
    EXPECT_EQ(c<QCheckBox>(u"todo"_s)->text(), u"Selecionar Todos los Club"_s);
    EXPECT_EQ(w_->lista()->columnCount(), 9);
    EXPECT_EQ(claves(), (QStringList{u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}));
    for (const char* n : {"Command4", "Command9", "Command14", "Check3"}) {
        EXPECT_FALSE(mostrado(QString::fromLatin1(n))) << n;
    }
    for (const char* n : {"Command12", "Label25", "Label26", "Label27", "Label28"}) {
        EXPECT_TRUE(mostrado(QString::fromLatin1(n))) << n;
    }
    EXPECT_EQ(c<QLabel>(u"Label27"_s)->text(), u"Nac-Reg "_s);
    EXPECT_FALSE(c<QGroupBox>(u"Frame2"_s)->isEnabled());
}

// An empty key, or one of a single blank, lifts the filter: the member list covers every club and
// the club list every federation.
TEST_F(Socios, AnEmptyKeyListsTheWholeSeason) {
    state().dbPal.execute(u"insert into socios (slicencia, snombre, sclub) values "
                          u"('1', 'zoe', '0002'), ('2', 'abel', '0002')"_s);
    abrir(u"Listado"_s, u" "_s, QString());
    EXPECT_EQ(w_->windowTitle(), u"Socios del Club : Todos los Club"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Listado de Socios "_s);
    // By club, then name; the licence option orders every member by number,
    // the name option by club and name again.
    EXPECT_EQ(claves().mid(0, 4), (QStringList{u"10"_s, u"11"_s, u"15"_s, u"9"_s}));
    // Rows 0 to 6 are the seven members of 0001, so 7 and 8 are those of 0002 by name, abel (2)
    // before zoe (1), and row 9 opens club 0003.
    EXPECT_EQ(claves().mid(7, 3), (QStringList{u"2"_s, u"1"_s, u"300"_s}));
    c<QRadioButton>(u"Option1"_s)->click();
    EXPECT_EQ(claves().mid(0, 4), (QStringList{u"1"_s, u"2"_s, u"9"_s, u"10"_s}));
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_EQ(claves().mid(0, 2), (QStringList{u"10"_s, u"11"_s}));
    EXPECT_EQ(w_->windowTitle(), u"Socios del Club : Todos los Club"_s);

    // Without a federation key the clubs of FN and FS come together, which is why 0009 is listed
    // here.
    abrir(u"Feder1"_s, QString(), QString());
    EXPECT_EQ(w_->windowTitle(), u"Federaciones : Todos los Club"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Listado de Socios "_s);
    EXPECT_EQ(claves(), (QStringList{u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s, u"0009"_s}));
    // The last club listed has no members: no budget.
    EXPECT_FALSE(boton(u"Command12"_s)->isEnabled());
}

TEST_F(Socios, RegistrySummaryAndSignatureByInstallationRegionAndOpener) {
    // Rows one and two differ only in the opener, and so do rows four and five: region "Zir" shows
    // the registry button only for "Club1", and region "Kor" the signature box only for "Listado".
    const struct {
        core::Instalacion inst;
        const char16_t* region;
        const char16_t* origen;
        bool registro, firma;
    } casos[] = {
        {core::Instalacion::Federacion, u"Zir", u"Club1", true, false},
        {core::Instalacion::Federacion, u"Zir", u"Listado", false, false},
        {core::Instalacion::Club, u"Kor", u"Club1", false, false},
        {core::Instalacion::Federacion, u"Kor", u"Listado", false, true},
        {core::Instalacion::Federacion, u"Kor", u"Feder1", false, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(QString::fromUtf16(k.origen).toStdString());
        // Installation and region are set before abrir because the visibility is read as soon as
        // the window is shown.
        state().TipoInstalacion = k.inst;
        state().CodRegion = QString::fromUtf16(k.region);
        abrir(QString::fromUtf16(k.origen), u"0001"_s, u"CLUB A"_s);
        EXPECT_EQ(mostrado(u"Command14"_s), k.registro);
        EXPECT_EQ(mostrado(u"Check3"_s), k.firma);
    }
}

// Checks how each stored form of a value appears in its cell, above all the difference between
// Null, empty text, a blank and an unfilled date mask.
TEST_F(Socios, MemberCells) {
    clubA();
    // A regional licence is read as a number from its leading digits: "007" gives 7, "12A" gives
    // 12, "A1" gives 0, while a blank stays a blank and Null stays empty. The national one is
    // shown as text, with Null as a blank. The ordinate 4387654.329 is cut to "4387654,32", but
    // the abscissa 512345.678 is rounded to "512345,68". A Null ordinate gives ten blanks. A
    // seniority that is Null, a mask or dated 10/10/2026 counts 0.
    const struct {
        const char16_t* lic;
        int col;
        QString esperado;
    } casos[] = {
        {u"10", listados::cLicReg, u"7"_s},
        {u"9", listados::cLicReg, u" "_s},
        {u"11", listados::cLicReg, u"12"_s},
        {u"12", listados::cLicReg, u"0"_s},
        {u"13", listados::cLicReg, QString()},
        {u"10", listados::cLicNac, u"N10"_s},
        {u"9", listados::cLicNac, u" "_s},
        {u"11", listados::cLicNac, u" "_s},
        {u"10", listados::cNombre, u"ANA RUIZ"_s},
        {u"9", listados::cCategoria, u"Adulta"_s},
        {u"10", listados::cOrdenada, u"4387654,32"_s},
        {u"10", listados::cAbscisa, u"512345,68"_s},
        {u"9", listados::cAbscisa, u"0,00"_s},
        {u"9", listados::cOrdenada, QString(10, u' ')},
        {u"10", listados::cHuso, u"3 "_s},
        {u"10", listados::cSexo, u"m"_s},
        {u"10", listados::cFechaNacimiento, u"03/05/1980"_s},
        {u"9", listados::cFechaNacimiento, u" "_s},
        {u"11", listados::cFechaNacimiento, u" "_s},
        {u"10", listados::cAntiguedad, u"1"_s},
        {u"9", listados::cAntiguedad, u"0"_s},
        {u"11", listados::cAntiguedad, u"0"_s},
        {u"12", listados::cAntiguedad, u"0"_s},
        {u"10", listados::cPalomas, u"2"_s},
        {u"11", listados::cPalomas, u"3"_s},
        {u"9", listados::cPalomas, u"0"_s},
        {u"10", listados::cS1, u"N"_s},
        {u"10", listados::cS3, u"S"_s},
        {u"10", listados::cS4, u"AB"_s},
        {u"9", listados::cS4, u" "_s},
        {u"9", listados::cS5, u" "_s},
        {u"9", listados::cRegistro, u"REG-1"_s},
    };
    // The message carries licence and column, since one failing line would otherwise not tell
    // which of the cases it was.
    for (const auto& k : casos) {
        EXPECT_EQ(celda(QString::fromUtf16(k.lic), k.col), k.esperado)
            << QString::fromUtf16(k.lic).toStdString() << " column " << k.col;
    }
}

// A tandem partner's licence stored with blanks around it still finds the
// partner's pigeons in a list of one club.
TEST_F(Socios, ATandemPartnerStoredWithBlanksKeepsThePigeons) {
    // The fixture has "50 " with one trailing blank; leading blanks are added here, so trimming
    // only the end would lose the three pigeons.
    state().dbPal.execute(u"update socios set slitanden = '  50 ' where slicencia = '11'"_s);
    clubA();
    EXPECT_EQ(celda(u"11"_s, listados::cPalomas), u"3"_s);
}

TEST_F(Socios, AnOlderSeasonWithoutTheNewGroupsShowsBlanks) {
    // A season of before the fourth and fifth groups and the register number.
    const QString vieja = datos() + u"Pal20.mdb"_s;
    db::Database pal = db::Database::create(vieja);
    // The table has no grupons4 and no registro, so a window that asked for them by name
    // unconditionally would fail on this season.
    pal.execute(u"create table socios (slicencia text(10), snombre text(50), sclub text(4), "
                u"scategoria text(10), licreg text(10), licnac text(10), sdni text(10), "
                u"sabcisa double, sordenada double, shuso text(2), sexo text(6), fnac text(10), "
                u"santiguedad text(10), standen text(2), slitanden text(10), grupon text(2), "
                u"grupor text(2), grupos text(2))"_s);
    pal.execute(u"create table paloma (psocio text(10), panilla text(15))"_s);
    // Stored in club 0001, the key clubA opens with. Its first group is filled to show that the
    // older groups are still read.
    pal.execute(u"insert into socios (slicencia, snombre, sclub, grupon) "
                u"values ('5', 'viejo', '0001', '1')"_s);
    // The season is swapped before the window opens, so the list is filled from the old tables
    // from the start.
    state().dbPal = pal;
    clubA();
    ASSERT_EQ(claves(), QStringList{u"5"_s});
    EXPECT_EQ(celda(u"5"_s, listados::cS1), u"1"_s);
    // The columns without a field show one blank, the same as a Null group does in a current
    // season.
    for (int col : {listados::cS4, listados::cS5, listados::cRegistro}) {
        EXPECT_EQ(celda(u"5"_s, col), u" "_s) << col;
    }
}

TEST_F(Socios, ClubCellsCountLicencesByClass) {
    norte();
    // Adults: 10 both, 9 ("Adulta", blank licences) both, 11 regional only;
    // "adulta" and "V" count nowhere; J 12 regional only ("" is no licence); I 14 national.
    EXPECT_EQ(w_->lista()->row(0)->text(0), u"0001"_s);
    // Each pair reads national - regional. The classes of club 0001 give 2 - 3, 0 - 1 and 1 - 0,
    // so the total is 2 + 0 + 1 = 3 national and 3 + 1 + 0 = 4 regional. The registry number loses
    // the blanks it is stored with.
    const QStringList a = w_->lista()->rowTexts().value(0);
    EXPECT_EQ(a, (QStringList{u"0001"_s, u"07"_s, u"CLUB A"_s, u"2 - 3"_s, u"0 - 1"_s, u"1 - 0"_s,
                              u"3 - 4"_s, u"150"_s, u"R-1"_s}));
    // A Null number of rings gives an empty cell, but a Null registry number gives a blank; the
    // staged rows and the list are compared literally, so the two are not interchangeable.
    const QStringList b = w_->lista()->rowTexts().value(1);
    EXPECT_EQ(b, (QStringList{u"0002"_s, u"07"_s, u"CLUB B"_s, u"0 - 0"_s, u"0 - 0"_s, u"0 - 0"_s,
                              u"0 - 0"_s, QString(), u" "_s}));
    EXPECT_EQ(celda(u"0003"_s, listados::cTotal), u"0 - 4"_s);
    // An empty registry number shows the same blank as the Null one of club 0002.
    EXPECT_EQ(celda(u"0003"_s, listados::cRegistroClub), u" "_s);
    EXPECT_EQ(celda(u"0004"_s, listados::cTotal), u"12 - 0"_s);
    EXPECT_EQ(celda(u"0004"_s, listados::cFederacion), QString());
    // The last club listed has members.
    EXPECT_TRUE(boton(u"Command12"_s)->isEnabled());

    // A federation whose one club has no members, and one without clubs.
    abrir(u"Feder1"_s, u"FS"_s, u"SUR"_s);
    EXPECT_EQ(claves(), QStringList{u"0009"_s});
    EXPECT_FALSE(boton(u"Command12"_s)->isEnabled());
    EXPECT_TRUE(boton(u"Command3"_s)->isEnabled());
    // With no rows at all, search, listing and budget are disabled together and Command2 stays
    // available.
    abrir(u"Feder1"_s, u"XX"_s, u"NADA"_s);
    EXPECT_EQ(w_->lista()->rowCount(), 0);
    for (const char* n : {"Command1", "Command3", "Command12"}) {
        EXPECT_FALSE(boton(QString::fromLatin1(n))->isEnabled()) << n;
    }
    EXPECT_TRUE(boton(u"Command2"_s)->isEnabled());
}

TEST_F(Socios, SearchTicksAndKeys) {
    auto& w = clubA();
    // Row 2 is selected first, so that the search has to move the selection and drop the old one.
    // Licence 14 is the sixth in numeric order, hence row 5.
    w.lista()->selectRow(w.lista()->row(2));
    buscar(u"14"_s);
    EXPECT_EQ(seleccionada(), 5);
    EXPECT_EQ(w.lista()->selectedItems().size(), 1);
    EXPECT_EQ(w.focusWidget(), w.lista());
    // "140" starts with an existing licence but matches none: the search compares the whole key,
    // says so and leaves the selection where it was.
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    buscar(u"140"_s);
    EXPECT_EQ(seleccionada(), 5);

    // Ticks: all, then none, also those set by hand.
    auto* todo = c<QCheckBox>(u"todo"_s);
    todo->click();
    EXPECT_EQ(w.lista()->checkedRows().size(), 7);
    todo->click();
    // A row ticked by hand between two rounds of the box must not survive the next clearing.
    marcar(1);
    todo->click();
    todo->click();
    EXPECT_TRUE(w.lista()->checkedRows().isEmpty());
    // By name; the caption stays the club's.
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_EQ(claves().mid(0, 3), (QStringList{u"10"_s, u"11"_s, u"15"_s}));
    EXPECT_EQ(w.windowTitle(), u"Socios del Club : CLUB A"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Socios del Club : CLUB A"_s);

    // Keyboard only: the arrows move, Space ticks, Enter leaves the window open.
    w.lista()->setFocus();
    // No row is ticked at this point, so the tick found on row 1 below proves both that Down moved
    // one row from the first and that Space ticked it.
    QTest::keyClick(w.lista(), Qt::Key_Down);
    QTest::keyClick(w.lista(), Qt::Key_Space);
    QTest::keyClick(w.lista(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.lista()->checkedRows().value(0), w.lista()->row(1));
    // Escape in the list closes.
    w.lista()->setFocus();
    QTest::keyClick(w.lista(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The button follows the national count of the selected club: enabled on 0001 (3 - 4) and 0004 (12
// - 0), disabled on 0002 (0 - 0) and 0003 (0 - 4), whose four members are all regional.
TEST_F(Socios, TheBudgetFollowsTheSelectedClub) {
    auto& w = norte();
    auto* l = w.lista();
    auto* presupuesto = boton(u"Command12"_s);
    // Selects the row and then sends a real click to its centre. The click goes to the viewport,
    // because that is the widget of an item view that receives the mouse.
    const auto clic = [l](int fila) {
        QTreeWidgetItem* r = l->row(fila);
        l->selectRow(r);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(r).center());
    };
    clic(2); // 0 - 4
    EXPECT_FALSE(presupuesto->isEnabled());
    clic(3); // 12 - 0
    EXPECT_TRUE(presupuesto->isEnabled());
    clic(1);
    EXPECT_FALSE(presupuesto->isEnabled());
    // The arrows move the key with the selection; on the last row it stays.
    l->setFocus();
    // From row 1 to row 0: the key in the state must change too, because other windows are handed
    // their club through it.
    QTest::keyClick(l, Qt::Key_Up);
    EXPECT_EQ(state().ClaveSeleccionada.toString(), u"0001"_s);
    EXPECT_TRUE(presupuesto->isEnabled());
    l->selectRow(l->row(3));
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(state().ClaveSeleccionada.toString(), u"0004"_s);
    EXPECT_EQ(seleccionada(), 3);

    // The search dialog writes its own name into FormOrigen when asked for
    // the member lookup: the window keeps its mode.
    windows().expectWindow(u"BuscarL"_s, [this](QWidget* d) {
        state().FormOrigen = u"BuscarL"_s;
        findControl<QPushButton>(d, u"Command2"_s)->click();
    });
    boton(u"Command1"_s)->click();
    // Ticking the box refills the list. Had the window read FormOrigen again, the refill would
    // have come out in another mode, which the row and column counts below would show.
    c<QCheckBox>(u"todo"_s)->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(l->rowCount(), 4);
    EXPECT_EQ(w.modo(), Soclub::Modo::Federacion);
    EXPECT_EQ(l->columnCount(), 9);
    EXPECT_EQ(l->checkedRows().size(), 4);
    // In this mode the search goes by the club's code, and 0003 is the third row.
    buscar(u"0003"_s);
    EXPECT_EQ(seleccionada(), 2);
}

TEST_F(Socios, TheListingStagesTheTickedRowsInListOrder) {
    // A listing left in the slot on another file stays there.
    db::Database otra = db::Database::create(datos() + u"Otra.mdb"_s);
    // The slot points at another file before the window opens; the path checked after printing
    // shows that the window put Informe.mdb in its place.
    state().dbInforme = otra;
    auto& w = clubA();
    // Ticked from the bottom up, yet the staged rows must come as 9, 10, 12, the order of the list
    // and not that of the ticks.
    marcar(3);
    marcar(1);
    marcar(0);
    boton(u"Command3"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(QFileInfo(state().dbInforme.path()).fileName(), u"Informe.mdb"_s);
    EXPECT_EQ(socio(u"licen"_s), (QStringList{u"9"_s, u"10"_s, u"12"_s}));
    // The staged values are those of the cells: a blank for 9, 7 for "007" and 0 for "A1".
    EXPECT_EQ(socio(u"licreg"_s), (QStringList{u" "_s, u"7"_s, u"0"_s}));
    EXPECT_EQ(socio(u"ordenada"_s).value(1), u"4387654,32"_s);
    EXPECT_EQ(socio(u"zS4"_s), (QStringList{u" "_s, u"AB"_s, u" "_s}));
    EXPECT_EQ(socio(u"club"_s), QStringList(3, u"CLUB A"_s));
    // The registry number is staged with its stored blanks, unlike the trimmed cell in the list of
    // clubs.
    EXPECT_EQ(socio(u"nclub"_s), QStringList(3, u" R-1 "_s));
    // This is the name set in the configuration, not the name of the federation the club belongs
    // to.
    EXPECT_EQ(socio(u"fede"_s), QStringList(3, u"Federación Norte"_s));
    EXPECT_EQ(socio(u"registro"_s), QStringList(3, u"REG-1"_s));
    EXPECT_EQ(socio(u"sexo"_s), QStringList(3, u"m"_s));
    // The table holds '123X' for these members, but the column dni is left Null in the staged
    // rows.
    EXPECT_EQ(socio(u"dni"_s), QStringList(3, u"<null>"_s));
    // Printing leaves the last row of the list selected, whichever rows were ticked.
    EXPECT_EQ(w.lista()->selectedRow(), w.lista()->row(6));
    // "Otras" prints from the "Zir" folder; the program's region code stays.
    EXPECT_EQ(state().CodRegion, u"Zir"_s);
    const report::Document& d = impresos_.vistos[0];
    EXPECT_EQ(d.templateName, u"socioclub.rpt"_s);
    EXPECT_GE(d.pages[0].rowContaining(u"10 | 7 | N10 | ANA RUIZ"_s), 0);

    // A refill empties the staging table; nothing ticked prints an empty listing.
    c<QCheckBox>(u"todo"_s)->click();
    EXPECT_TRUE(socio(u"licen"_s).isEmpty());
    c<QCheckBox>(u"todo"_s)->click();
    boton(u"Command3"_s)->click();
    EXPECT_EQ(impresos_.vistos.size(), 2);
    EXPECT_TRUE(socio(u"licen"_s).isEmpty());
}

TEST_F(Socios, TheListingOfEveryMemberHasNoClubRegistryAndFindsTheRegionsTemplate) {
    // The folder is made first because QFile::copy does not create it. The template is then
    // removed from Comun, so printing succeeds only if the region's own folder is searched.
    QDir().mkpath(programFolder() + u"/reportes/ReportesZir"_s);
    QFile::copy(programFolder() + u"/reportes/Comun/socioclub.rpt"_s,
                programFolder() + u"/reportes/ReportesZir/socioclub.rpt"_s);
    QFile::remove(programFolder() + u"/reportes/Comun/socioclub.rpt"_s);
    state().CodRegion = u"Ote"_s; // as an older window left it
    abrir(u"Listado"_s, QString(), QString());
    marcar(0);
    boton(u"Command3"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    // Opened without a club there is no registry number to stage: the single row carries an empty
    // one.
    EXPECT_EQ(socio(u"nclub"_s), QStringList{QString()});
    EXPECT_EQ(state().CodRegion, u"Ote"_s);
}

// A season another copy of the program holds: one message naming the file,
// and the list keeps the rows it showed; the refill lists once the file is free.
TEST_F(Socios, ABusySeasonIsSaidOnceAndTheListKept) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    auto& w = clubA();
    // The box goes on here, off while the file is held and on again afterwards, so the last click
    // ends with all seven rows ticked.
    c<QCheckBox>(u"todo"_s)->click();
    {
        // Holds the season file until the end of this block; the click after it finds the file
        // free again.
        testenv::ArchivoOcupado otra(temporada, true);
        dialogs()
            .expectMessage(db::lockedText(temporada, {}, false))
            .title(u"Aviso"_s)
            .icon(ui::Icon::Critical);
        c<QCheckBox>(u"todo"_s)->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.lista()->rowCount(), 7);
        // The rows kept from before can still be printed, so the button must not be disabled by
        // the failed refill.
        EXPECT_TRUE(boton(u"Command3"_s)->isEnabled());
    }
    c<QCheckBox>(u"todo"_s)->click();
    EXPECT_EQ(w.lista()->checkedRows().size(), 7);
}

// Without Informe.mdb the rows are listed and the missing file said once.
TEST_F(Socios, AMissingReportDatabaseIsSaidAndTheRowsListed) {
    // Closed before the removal, since Windows refuses to delete a file that is open.
    state().dbInforme.close();
    QFile::remove(datos() + u"Informe.mdb"_s);
    // The hook that fails a test on an unannounced message is silenced only while the window
    // opens. The message is still recorded and is examined below, where exactly one is accepted.
    dialogs().setFailureHook([](const QString&) {});
    clubA();
    dialogs().setFailureHook(testenv::failTest);
    ASSERT_EQ(dialogs().records().size(), 1);
    EXPECT_TRUE(dialogs().records()[0].text.contains(u"Informe.mdb"_s, Qt::CaseInsensitive))
        << dialogs().records()[0].text.toStdString();
    EXPECT_EQ(w_->lista()->rowCount(), 7);
}

} // namespace
