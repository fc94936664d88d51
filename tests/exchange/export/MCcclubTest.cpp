/*
 * Drives the flight plan window as a user would, with clicks and keys, and compares its list, its
 * title, the season database and the files it writes. The fixture adds configuration, zones and
 * two more races to the shared season and sets the window's services, all before abrir() builds
 * the window, which takes its state from there. Dialogs are scripted: a test queues the expected
 * messages and answers first and clicks afterwards. DialogosQueLeen stands between the window and
 * that script to see the file at the moment the closing message appears.
 */
#include "exchange/export/MCcclub.h"

#include "platform/db/FileErrors.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/export/ExportarFixture.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exportar::MCcclub;
using testenv::findControl;

namespace {

// A federation of Kordia in its open season 2025 with two zones; race "R1"
// of the race export's season (two clubs' conditions, one of them without
// counts) and races "3A" and "N3B", released in that order.
class VentanaPlan : public ExportarTest {
protected:
    void SetUp() override {
        ExportarTest::SetUp();
        // Dialogs, windows and clock come from the test, so messages are answered by script and
        // the closing date of a file is known beforehand.
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(
            u"create table config (confano text(4), comunidad text(30), confutm bit)"_s);
        state().dbConfig.execute(u"insert into config values ('2025', 'Kordia', true)"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().dbComuzona = db::Database::create(datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(u"create table zona (codigo text(2), nombre text(30))"_s);
        // The blanks in ' 3' and 'Norte ' are deliberate data: the zone box has to show "3
        // Norte", both parts trimmed and three blanks between them.
        state().dbComuzona.execute(u"insert into zona values (' 3', 'Norte ')"_s);
        state().dbComuzona.execute(u"insert into zona values ('4', 'Sur')"_s);
        abrirZonas();
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().SeparadorDecimal = u","_s;
        state().SeparadorFecha = u"/"_s;
        state().VersionPrograma = u"3.1.7"_s;
        // The two years being equal makes this the open season, the condition for storing race
        // totals. One test sets AnoTrabajo apart to show the other case.
        state().AnoTrabajo = state().AnoActual = u"25"_s;
        // With R1 on 5 June, the order by date is R1, 3A, N3B, while the order by code is 3A, N3B,
        // R1. The two differ, so a test can tell which one the list uses.
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"3A"_s}, {u"cofecha"_s, QDate(2024, 7, 1)}});
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"N3B"_s}, {u"cofecha"_s, QDate(2024, 8, 1)}});
        // The window does not create a missing folder, as a test below shows, so the output folder
        // has to exist.
        QDir().mkpath(salida());
    }
    void abrirZonas() {
        // Sorted by code, ' 3' comes before '4', which fixes the positions of the zones in the
        // box.
        state().rsZona = state().dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
    }
    QString salida() const { return programFolder() + u"/salida/"_s; }

    // Opens the window on the state as it is now, so a test that changes the configuration or the
    // year does so before this call. The output folder is put into the box afterwards, which keeps
    // the files inside the test's own folder.
    std::unique_ptr<MCcclub> abrir() {
        auto w = std::make_unique<MCcclub>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        windows().track(w.get());
        findControl<QComboBox>(w.get(), u"Combo2"_s)->setEditText(salida());
        return w;
    }
    static ui::ListView* lista(MCcclub& w) { return findControl<ui::ListView>(&w, u"ListView1"_s); }
    // The race codes in the order shown. A row's key is its race code.
    static QStringList claves(MCcclub& w) {
        QStringList c;
        for (int i = 0; i < lista(w)->rowCount(); ++i)
            c << ui::ListView::key(lista(w)->row(i));
        return c;
    }
    static QList<bool> marcas(MCcclub& w) {
        QList<bool> m;
        for (int i = 0; i < lista(w)->rowCount(); ++i)
            m << ui::ListView::isChecked(lista(w)->row(i));
        return m;
    }
    static QComboBox* zonas(MCcclub& w) { return findControl<QComboBox>(&w, u"Combo1"_s); }
    static QString titulo(MCcclub& w) { return findControl<QLabel>(&w, u"Label3"_s)->text(); }
    // Picks a zone entry with the keyboard, as a click on it does.
    static void elegirZona(MCcclub& w, int indice) {
        QComboBox* c = zonas(w);
        // The keys go straight to the box, so stepping goes on even though a choice moves the
        // focus to the list.
        c->setFocus();
        while (c->currentIndex() != indice)
            QTest::keyClick(c, c->currentIndex() < indice ? Qt::Key_Down : Qt::Key_Up);
    }
    static void clic(MCcclub& w, const QString& nombre) {
        findControl<QAbstractButton>(&w, nombre)->click();
    }
    // Opens a fresh recordset for each question, so it sees what is stored now and not what the
    // window holds.
    QVariant campo(const QString& codigo, const QString& nombre) {
        auto rs = pal().openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        return rs.value(nombre);
    }
};

TEST_F(VentanaPlan, AKordiaFederationListsItsZonesAndTheRacesByDate) {
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), u"Form3"_s);
    QComboBox* z = zonas(*w);
    ASSERT_EQ(z->count(), 3);
    EXPECT_EQ(z->itemText(0), u"Todos"_s);
    EXPECT_EQ(z->itemText(1), u"3   Norte"_s);
    EXPECT_EQ(z->itemText(2), u"4   Sur"_s);
    EXPECT_EQ(z->currentIndex(), -1);
    EXPECT_EQ(z->placeholderText(), u"Todo"_s);
    EXPECT_EQ(titulo(*w), u"Plan de Vuelo Todo  2025"_s);
    // Filling the box has read the zones through to their end.
    EXPECT_TRUE(state().rsZona.eof());
    ui::ListView* l = lista(*w);
    ASSERT_EQ(l->columnCount(), 14);
    EXPECT_EQ(l->headerItem()->text(12), u"Atercecer"_s);
    EXPECT_EQ(claves(*w), (QStringList{u"R1"_s, u"3A"_s, u"N3B"_s}));
    EXPECT_EQ(marcas(*w), (QList<bool>{false, false, false}));
    EXPECT_EQ(l->row(0)->text(1), u"VUELTA"_s);
    // The first row is chosen, and the race behind it.
    EXPECT_EQ(l->selectedRow(), l->row(0));
    EXPECT_EQ(state().ClaveSeleccionada.toString(), u"R1"_s);
    EXPECT_EQ(state().rsConcurso5.text(u"conombre"_s), u"VUELTA"_s);
    for (const char* n : {"Check1", "Check2", "Check3", "Option2"})
        EXPECT_TRUE(findControl<QAbstractButton>(w.get(), QString::fromLatin1(n))->isChecked())
            << n;
    EXPECT_FALSE(findControl<QAbstractButton>(w.get(), u"Check4"_s)->isChecked());
    EXPECT_FALSE(findControl<QAbstractButton>(w.get(), u"Option1"_s)->isChecked());
    // The folder that abrir() typed into the box is edit text and adds no entry to the nine.
    EXPECT_EQ(findControl<QComboBox>(w.get(), u"Combo2"_s)->count(), 9);
    EXPECT_TRUE(testenv::controlNameProblems(w.get()).isEmpty());
}

TEST_F(VentanaPlan, AZoneTicksItsRacesAsTheBoxSaysAndTheDateOrderUnticksThem) {
    // A race without a date, to see where the date order puts it.
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"41"_s}});
    auto w = abrir();
    clic(*w, u"Check4"_s);
    EXPECT_TRUE(lista(*w)->hasFocus());
    // This box lists the races by code and ticks them all.
    EXPECT_EQ(claves(*w), (QStringList{u"3A"_s, u"41"_s, u"N3B"_s, u"R1"_s}));
    EXPECT_EQ(marcas(*w), (QList<bool>{true, true, true, true}));
    elegirZona(*w, 1);
    EXPECT_EQ(titulo(*w), u"Plan de Vuelo 3   Norte  2025"_s);
    // Zone 3 takes 3A and N3B: the digit counts at the start of the code and also after the N. 41
    // and R1 stay out.
    EXPECT_EQ(claves(*w), (QStringList{u"3A"_s, u"N3B"_s}));
    EXPECT_EQ(marcas(*w), (QList<bool>{true, true}));
    EXPECT_TRUE(lista(*w)->hasFocus());
    // With a zone chosen the box changes the ticks and leaves the rows as they are.
    clic(*w, u"Check4"_s);
    EXPECT_EQ(marcas(*w), (QList<bool>{false, false}));
    clic(*w, u"Check4"_s);
    // Option3 keeps the chosen zone's races, where Option2 further down brings back the races of
    // all zones.
    clic(*w, u"Option3"_s);
    EXPECT_EQ(claves(*w), (QStringList{u"3A"_s, u"N3B"_s}));
    clic(*w, u"Option2"_s);
    // The race without a date comes first, ahead of R1 in June. The ticks are gone although the
    // box is still on.
    EXPECT_EQ(claves(*w), (QStringList{u"41"_s, u"R1"_s, u"3A"_s, u"N3B"_s}));
    EXPECT_EQ(marcas(*w), (QList<bool>{false, false, false, false}));
    // A zone without races empties the list: there is nothing to write.
    pal().execute(u"delete from concurso where cocodigo in ('41')"_s);
    elegirZona(*w, 2);
    EXPECT_EQ(titulo(*w), u"Plan de Vuelo 4   Sur  2025"_s);
    EXPECT_EQ(lista(*w)->rowCount(), 0);
    // With an empty list the button does not even ask whether to save, so no dialog is recorded.
    clic(*w, u"Command2"_s);
    EXPECT_EQ(dialogs().records().size(), 0);
}

TEST_F(VentanaPlan, TheDateOrderStoresEachRacesTotalsInTheOpenSeasonOnly) {
    // 99 marks a value nobody has counted: where it remains, the window stored nothing.
    pal().execute(u"update concurso set copalomas = 99, consocios = 99, coclubreales = 99"_s);
    // The code is in lower case here and in upper case in the next row. Both count for race 3A: 20
    // + 5 pigeons, 2 + 1 members, two clubs.
    insertar(u"palclub"_s, {{u"pcccodigo"_s, u"3a"_s},
                            {u"pcclub"_s, u"1"_s},
                            {u"pcnsocio"_s, 2},
                            {u"pcpaloma"_s, 20}});
    insertar(
        u"palclub"_s,
        {{u"pcccodigo"_s, u"3A"_s}, {u"pcclub"_s, u"2"_s}, {u"pcnsocio"_s, 1}, {u"pcpaloma"_s, 5}});
    // Another season's file keeps what it holds.
    state().AnoTrabajo = u"24"_s;
    // The window is dropped at once; opening it is enough to start a count, as the date order is
    // chosen from the beginning.
    abrir();
    EXPECT_EQ(campo(u"N3B"_s, u"copalomas"_s).toInt(), 99);

    state().AnoTrabajo = u"25"_s;
    auto w = abrir();
    EXPECT_EQ(campo(u"3A"_s, u"copalomas"_s).toInt(), 25);
    EXPECT_EQ(campo(u"3A"_s, u"consocios"_s).toInt(), 3);
    EXPECT_EQ(campo(u"3A"_s, u"coclubreales"_s).toInt(), 2);
    // Without club rows: 0, 0, 0.
    for (const char* f : {"copalomas", "consocios", "coclubreales"})
        EXPECT_EQ(campo(u"N3B"_s, QString::fromLatin1(f)), QVariant(0)) << f;
    // R1's second club has no counts: its totals are unknown, its clubs two.
    EXPECT_TRUE(campo(u"R1"_s, u"copalomas"_s).isNull());
    EXPECT_TRUE(campo(u"R1"_s, u"consocios"_s).isNull());
    EXPECT_EQ(campo(u"R1"_s, u"coclubreales"_s).toInt(), 2);
    EXPECT_TRUE(campo(u"R1"_s, u"copalreales"_s).isNull());

    // Every click on "Por Fecha" counts them again.
    pal().execute(u"delete from palclub where pcccodigo = '3A' and pcclub = '2'"_s);
    // The option is already chosen, yet the click counts again: club 2 is gone and 20 pigeons
    // remain.
    clic(*w, u"Option2"_s);
    EXPECT_EQ(campo(u"3A"_s, u"copalomas"_s).toInt(), 20);

    // A season file another copy holds busy: said once, nothing stored, the
    // races listed all the same.
    pal().execute(u"delete from palclub where pcccodigo = '3A'"_s);
    {
        const QString temporada = datos() + u"Pal26.mdb"_s;
        // Held inside these braces alone, so the season can be read again for the checks after
        // them.
        testenv::ArchivoOcupado otra(temporada);
        dialogs()
            .expectMessage(u"No se han podido guardar los totales de los Concursos: "_s +
                           db::lockedText(temporada, {}, false))
            .title(u"Aviso"_s);
        // The message is queued once, for one failed store, although the list holds three races.
        clic(*w, u"Option2"_s);
    }
    EXPECT_EQ(campo(u"3A"_s, u"copalomas"_s).toInt(), 20);
    EXPECT_EQ(claves(*w), (QStringList{u"R1"_s, u"3A"_s, u"N3B"_s}));
}

// Answers the scripted dialogs and reads the file when the closing message
// comes: it must be whole by then.
class DialogosQueLeen : public ui::Dialogs {
public:
    // Keeps a reference to the scripted dialogs, which must outlive this object, and the path of
    // the file to look at.
    DialogosQueLeen(ui::Dialogs& d, QString ruta) : d_(d), ruta_(std::move(ruta)) {}
    // Reads the file before passing the message on, so leidas shows the disk as it was when the
    // message came. A missing file is recorded as "(nada)", which differs from an empty one. Other
    // messages leave leidas alone, and all of them reach the script, which supplies the answer.
    ui::Answer message(const QString& text, ui::Buttons b, ui::Icon i, const QString& t) override {
        if (text.startsWith(u"El Archivo "_s))
            leidas = QFile::exists(ruta_) ? text::readLines(ruta_) : QStringList{u"(nada)"_s};
        return d_.message(text, b, i, t);
    }
    // The remaining dialogs pass straight through to the script.
    QString input(const QString& p, const QString& t, const QString& x, bool m) override {
        return d_.input(p, t, x, m);
    }
    QString openFile(const QString& t, const QString& f, const QString& i) override {
        return d_.openFile(t, f, i);
    }
    QString saveFile(const QString& t, const QString& f, const QString& i,
                     const QString& n) override {
        return d_.saveFile(t, f, i, n);
    }
    // The lines found at the latest closing message; empty until one comes.
    QStringList leidas;

private:
    ui::Dialogs& d_;
    QString ruta_;
};

TEST_F(VentanaPlan, GrabarArchivoWritesTheTickedRacesBeforeSayingSo) {
    const QString ruta = salida() + u"VCONCTodo2025.Tir"_s;
    // Declared before the window, so it is destroyed after it, and put into the services before
    // the window opens.
    DialogosQueLeen leer(dialogs(), ruta);
    state().services.dialogs = &leer;
    auto w = abrir();
    // Ticked from the keyboard: the first row, then the third.
    ui::ListView* l = lista(*w);
    // The first row is current when the window opens, so Space ticks R1; two steps down lead to
    // N3B.
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Space);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Space);
    ASSERT_EQ(marcas(*w), (QList<bool>{true, false, true}));
    QLineEdit* estado = findControl<QLineEdit>(w.get(), u"Text1"_s);

    // Answering No ends it there: no file and no word in the status box.
    dialogs()
        .expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::No)
        .title(u"Atenci\u00f3n"_s)
        .buttons(ui::Buttons::YesNo);
    clic(*w, u"Command2"_s);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_TRUE(estado->text().isEmpty());

    dialogs().expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::Yes);
    dialogs()
        .expectMessage(u"El Archivo VCONCTodo2025.Tir Ha sido Grabado en "_s + salida())
        .title(u"Aviso"_s);
    clic(*w, u"Command2"_s);
    // A heading, the two ticked races and the closing line. 3A, unticked, is left out.
    ASSERT_EQ(leer.leidas.size(), 4);
    // The code starts at the third character and is padded with blanks to six.
    EXPECT_EQ(leer.leidas[1].mid(2, 6), u"R1    "_s);
    EXPECT_EQ(leer.leidas[2].mid(2, 6), u"N3B   "_s);
    EXPECT_TRUE(leer.leidas[3].startsWith(u"*10/05/2026"_s));
    EXPECT_EQ(estado->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(findControl<QWidget>(w.get(), u"ProgressBar1"_s)->isVisible());
    // Saving leaves the selection where the keyboard put it, on the third row.
    EXPECT_EQ(lista(*w)->selectedRow(), lista(*w)->row(2));

    // "Exportar a csv" stays chosen, a second click on it too.
    clic(*w, u"Option1"_s);
    // Option2 belongs to the ordering, not to the format, so Option1 stays on. The click also
    // lists the races anew without ticks, which is why 3A alone is in the CSV below.
    clic(*w, u"Option2"_s);
    EXPECT_TRUE(findControl<QRadioButton>(w.get(), u"Option1"_s)->isChecked());
    clic(*w, u"Option1"_s);
    EXPECT_TRUE(findControl<QRadioButton>(w.get(), u"Option1"_s)->isChecked());
    QTest::keyClick(findControl<QRadioButton>(w.get(), u"Option1"_s), Qt::Key_Space);
    EXPECT_TRUE(findControl<QRadioButton>(w.get(), u"Option1"_s)->isChecked());
    ui::ListView::setChecked(lista(*w)->row(1), true);
    dialogs().expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"El Archivo VCONC2025.csv Ha sido Grabado en "_s + salida());
    clic(*w, u"Command2"_s);
    const QStringList csv = text::readLines(salida() + u"VCONC2025.csv"_s);
    // A heading and one race. The CSV's name has no zone word: VCONC2025.csv.
    ASSERT_EQ(csv.size(), 2);
    EXPECT_TRUE(csv[1].startsWith(u"3A;"_s));
}

TEST_F(VentanaPlan, NothingTickedOrNoPlaceToWriteLeavesNoFile) {
    auto w = abrir();
    // With races listed but none ticked the question still comes first, and the refusal follows
    // the Yes.
    dialogs().expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No hay ning\u00fan concurso marcado"_s).title(u"Aviso"_s);
    clic(*w, u"Command2"_s);
    EXPECT_TRUE(QDir(salida()).isEmpty());

    clic(*w, u"Check4"_s);
    // Two levels that do not exist; the output folder staying empty shows that the window did not
    // create them.
    const QString falta = salida() + u"no/existe/"_s;
    findControl<QComboBox>(w.get(), u"Combo2"_s)->setEditText(falta);
    dialogs().expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::Yes);
    // One message naming the file.
    dialogs()
        .expectMessage(u"No se ha podido grabar el archivo "_s +
                       QDir::toNativeSeparators(falta + u"VCONCTodo2025.Tir"_s) +
                       u": la carpeta no existe"_s)
        .title(u"Aviso"_s);
    clic(*w, u"Command2"_s);
    EXPECT_TRUE(QDir(salida()).isEmpty());
    EXPECT_TRUE(findControl<QLineEdit>(w.get(), u"Text1"_s)->text().isEmpty());
}

TEST_F(VentanaPlan, OnAFullDiskTheEarlierFileStaysAndTheFileIsNamed) {
    auto w = abrir();
    clic(*w, u"Check4"_s);
    findControl<QComboBox>(w.get(), u"Combo2"_s)->setEditText(salida());
    const QString archivo = salida() + u"VCONCTodo2025.Tir"_s;
    // Queues the question and the notice in the order they come, then clicks. The same steps serve
    // the good save and the failing one.
    const auto grabar = [&](const QString& aviso) {
        dialogs().expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::Yes);
        dialogs().expectMessage(aviso);
        clic(*w, u"Command2"_s);
    };
    // This save has to succeed first, so that there is an earlier file to keep.
    grabar(u"El Archivo VCONCTodo2025.Tir Ha sido Grabado en "_s + salida());
    testenv::enDiscoLleno(dialogs(), archivo, [&] {
        grabar(text::notWrittenMessage(archivo, u"no queda espacio en el disco"_s));
    });
}

TEST_F(VentanaPlan, AnotherRegionsFederationListsWithoutZonesOrColumns) {
    // The lower-case name is enough to count as another region: the comparison with "Kordia" tells
    // capitals apart. The recordset is opened again because the window reads it and not the table.
    state().dbConfig.execute(u"update config set comunidad = 'kordia'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    auto w = abrir();
    EXPECT_EQ(zonas(*w)->count(), 0);
    EXPECT_EQ(zonas(*w)->placeholderText(), u"Todo"_s);
    EXPECT_EQ(titulo(*w), u"A\u00f1o"_s);
    // The rows are there without columns, so races can still be ticked and written.
    EXPECT_EQ(lista(*w)->columnCount(), 0);
    EXPECT_EQ(lista(*w)->rowCount(), 3);
    clic(*w, u"Check4"_s);
    EXPECT_EQ(titulo(*w), u"Plan de Vuelo Todo  2025"_s);
    EXPECT_EQ(marcas(*w), (QList<bool>{true, true, true}));
    dialogs().expectMessage(u"\u00bfDesea Grabar el archivo Plan de Vuelo?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"El Archivo VCONCTodo2025.Tir Ha sido Grabado en "_s + salida());
    clic(*w, u"Command2"_s);
    // A heading, three races and the closing line.
    EXPECT_EQ(text::readLines(salida() + u"VCONCTodo2025.Tir"_s).size(), 5);
}

} // namespace
