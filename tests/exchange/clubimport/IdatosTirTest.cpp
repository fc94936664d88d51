/*
 * Drives the clubimport::IdatosTir window as a user would, on small fixed-column files written to
 * a temporary drive folder, and checks what it previews, which import it picks and what reaches
 * the database. Ventana stands in for the window and notes each import with its request, so most
 * tests check the choice without running the import. The fixture opens the season data, fills the
 * configuration and drive A:, and gives the helpers that click, double-click and press Enter. A
 * test writes its files, queues the messages it expects, opens the window and then acts. The queue
 * is checked at the end of each test, so a notice that was expected but not shown also counts.
 */
#include "exchange/clubimport/IdatosTir.h"
#include "exchange/formatos/LecturaCenso.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/ui/ListView.h"

#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"
#include <QTreeView>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using clubimport::IdatosTir;
using clubimport::Peticion;
using testenv::findControl;
using namespace ficherosprueba;

namespace {

// Serves both as the program's version in SetUp and as the stamp in the records built below, so
// the two match unless a test passes another stamp.
const QString kVersion = u"3.1.7"_s;

// The window with its imports noted as they are handed a file.
class Ventana : public IdatosTir {
public:
    using IdatosTir::IdatosTir;
    // Grows together with peticiones, one entry per import. Tests clear only this list between
    // steps, so afterwards the indexes of the two no longer match and peticiones is read through
    // last().
    QStringList corridos;
    QList<Peticion> peticiones;

    // Noting comes before any real import, so an import that then refuses its file still counts as
    // run.
    void nota(const char* que, const Peticion& p) {
        corridos << QString::fromLatin1(que);
        peticiones << p;
    }
    // With `real` the census imports run after being noted.
    bool real = false;
    // With real false the call ends after the note, so the database stays untouched and the file's
    // records need not be good enough to import.
    void ImportarSocios(const Peticion& p) override {
        nota("ImportarSocios", p);
        if (real)
            IdatosTir::ImportarSocios(p);
    }
    void ImportarSociosAntiguo(const Peticion& p) override {
        nota("ImportarSociosAntiguo", p);
        if (real)
            IdatosTir::ImportarSociosAntiguo(p);
    }
    void ImportarTanden(const Peticion& p) override {
        nota("ImportarTanden", p);
        if (real)
            IdatosTir::ImportarTanden(p);
    }
    void ImportarCoordenadas(const Peticion& p) override {
        nota("ImportarCoordenadas", p);
        if (real)
            IdatosTir::ImportarCoordenadas(p);
    }
    void ImportarPalomas(const Peticion& p) override {
        nota("ImportarPalomas", p);
        if (real)
            IdatosTir::ImportarPalomas(p);
    }
    void ImportarClubes(const Peticion& p) override {
        nota("ImportarClubes", p);
        if (real)
            IdatosTir::ImportarClubes(p);
    }
    // From here down the overrides ignore real: race, flight plan and Palclub imports are noted
    // and never carried out in these tests.
    void ImportarConcursoAnilla10(const Peticion& p) override {
        nota("ImportarConcursoAnilla10", p);
    }
    void ImportarConcursoAnilla12(const Peticion& p) override {
        nota("ImportarConcursoAnilla12", p);
    }
    void ImportarPlanVuelo(const Peticion& p) override { nota("ImportarPlanVuelo", p); }
    void ImportarPalClub(const Peticion& p) override { nota("ImportarPalClub", p); }
    void ImportarDatConc(const Peticion& p) override { nota("ImportarDatConc", p); }
};

// Each test starts from its own season and may open the window several times. Window state lives
// in w_, while configuration, clubs and drive files outlast a reopening within the same test.
class IdatosTirTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().VersionPrograma = kVersion;
        state().SeparadorFecha = u"/"_s;
        // A default season of 2023, which a test can replace by calling configurar again.
        configurar(2023, u"S"_s);
        // Clubs 0015 and 0034 differ in type because the window shows the type in Label11 and
        // hides Check3 for a Normal club. File names ending in these codes, such as
        // SOCIOS230034.TIR, lead to them.
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, ntipo) values ('0015', 'PISTA', 'Colombodromo')"_s);
        // The blank after Normal is deliberate test data: the label is expected to read "Normal"
        // without it.
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, ntipo) values ('0034', 'NORTE', 'Normal ')"_s);
        // The folder must exist before the window opens, or the window gives its "No existen
        // Ficheros" notice; one test removes it again to get just that.
        QDir().mkpath(unidadA());
    }
    void TearDown() override {
        // The window goes first, so a message raised while it closes is still seen by the check
        // that follows.
        w_.reset();
        dialogs().verifyDrained();
    }
    // The folder behind drive A:. Tests write here by real path, while the window names the same
    // file with the drive, as in A:/PALOMAS23T.TIR.
    QString unidadA() { return programFolder() + u"/unidades/A"_s; }
    // Leaves exactly one row in configimp and reopens rsConfig on it. The reopening matters: the
    // program reads the season through that recordset, and a test may change the year while the
    // window is open. The table is created only when the database lacks it, so repeated calls
    // work.
    void configurar(int ano, const QString& letral) {
        auto& pal = state().dbPal;
        if (!pal.hasTable(u"configimp"_s))
            pal.execute(
                u"create table configimp (confcoma bit, confano text(4), letral text(1))"_s);
        pal.execute(u"delete from configimp"_s);
        pal.execute(u"insert into configimp values (0, ?, ?)"_s, {QString::number(ano), letral});
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
    }
    void abrir() {
        // Destroys the old window before the new one is built; assigning alone would have both
        // alive for a moment. The new Ventana starts with empty notes and real set to false.
        w_.reset();
        w_ = std::make_unique<Ventana>(state());
        w_->show();
        // Key presses and focus checks need an active window, and the pending events must run
        // before the tests look at the controls.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    // Finds a control by its name in the current window. The default type suits the many text
    // boxes, so c(u"Text1"_s) needs no template argument. The pointer dies with the window at the
    // next abrir.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // QPushButton::click does nothing on a disabled button, so tests check grabar() first where a
    // silent miss could pass for a result.
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    // The file in drive A:, the window opened on it and its entry chosen.
    void enA(const QString& nombre, const QStringList& lineas) {
        // Writes the file and no more; the tests call abrir and choose the entry themselves. The
        // list is filled as the window opens, so a file meant to be listed is written before that.
        escribir(unidadA() + u'/' + nombre, lineas);
    }
    // Makes the entry current without previewing it. The name must match exactly, letter case
    // included, and occur once. A failed ASSERT leaves only this helper, so the caller carries on
    // with whatever entry was current.
    void seleccionar(const QString& nombre) {
        auto* l = c<QListWidget>(u"List1"_s);
        const auto items = l->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nombre.toStdString();
        l->setCurrentItem(items.first());
    }
    void dobleClic(const QString& nombre) {
        seleccionar(nombre);
        auto* l = c<QListWidget>(u"List1"_s);
        // The click goes to the middle of the entry's rectangle, in viewport coordinates, so the
        // list receives it as real mouse input.
        const QRect r = l->visualItemRect(l->currentItem());
        // A single click comes before the double-click event, as a real double-click delivers
        // them, so the window's click handling runs too.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    void enter(const QString& nombre) {
        seleccionar(nombre);
        auto* l = c<QListWidget>(u"List1"_s);
        // The list takes the focus first, as it would have when a user presses Enter on an entry.
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    int columnas() { return lista()->columnCount(); }
    // The rows on view: a race file's are in a list of their own, read from
    // the file as they are shown.
    int filas() {
        // Whichever list is on view decides the count. The race list keeps its rows in a model,
        // while ListView1 holds items, hence the two ways of counting. isHidden looks at the
        // control's own flag, not at whether its parents are showing.
        auto* concurso = c<QTreeView>(u"ListaConcurso"_s);
        return concurso->isHidden() ? lista()->topLevelItemCount() : concurso->model()->rowCount();
    }
    // A cell of the rows on view.
    QString celda(int fila, int columna) {
        auto* concurso = c<QTreeView>(u"ListaConcurso"_s);
        if (concurso->isHidden())
            return lista()->topLevelItem(fila)->text(columna);
        return concurso->model()->index(fila, columna).data().toString();
    }
    // Command4 is the button that stores the previewed file; its enabled state tells whether the
    // window accepts the preview for storing.
    bool grabar() { return c<QPushButton>(u"Command4"_s)->isEnabled(); }
    std::unique_ptr<Ventana> w_;
};

// A pigeon record with the ring at column 1 and the version stamp at column 128. Another stamp can
// be passed to get a record that the import refuses.
QString paloma(const QString& anilla, const QString& sello = kVersion) {
    return enColumnas({{1, anilla}, {13, u"1234"_s}, {110, u"ES"_s}, {128, sello}}, 176);
}
// A member record. The stamp sits at column 334 in the current layout and at 314 in the older one,
// which a test selects through columna.
QString socio(const QString& licencia, int columna = 334) {
    return enColumnas({{1, licencia}, {11, u"GARCIA"_s}, {columna, kVersion}}, 475);
}

TEST_F(IdatosTirTest, SinCarpetaParaLaUnidadNoHayFicheros) {
    QDir(unidadA()).removeRecursively();
    // Queued before abrir, since the window looks for files while it opens.
    dialogs().expectMessage(u"No existen Ficheros"_s).title(u"Aviso"_s);
    abrir();
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->count(), 0);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Ficheros en A"_s);
    EXPECT_FALSE(grabar());
}

TEST_F(IdatosTirTest, AbreConLosTirDeLaUnidadYCadaClaseVaASuImportacion) {
    enA(u"PALOMAS23T.TIR"_s,
        {formatos::cabeceraDe(formatos::ClaseCenso::Palomas), paloma(u"A1"_s), paloma(u"A2"_s)});
    enA(u"SOCIOS230034.TIR"_s,
        {formatos::cabeceraDe(formatos::ClaseCenso::Socios), socio(u"77"_s)});
    enA(u"Tanden23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Tanden),
                             enColumnas({{1, u"1"_s}, {92, kVersion}}, 110)});
    // One letter is content enough, since the imports of these files are only noted here.
    enA(u"AClubT.TIR"_s, {u"x"_s});
    enA(u"Palclub.Tir"_s, {u"x"_s});
    enA(u"notas.txt"_s, {u"x"_s});
    abrir();
    auto* l = c<QListWidget>(u"List1"_s);
    EXPECT_EQ(l->count(), 5); // *.TIR letter case aside
    EXPECT_EQ(l->currentRow(), 0);

    // Double-click previews and imports a pigeon census at once; Enter only previews.
    dobleClic(u"PALOMAS23T.TIR"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarPalomas"_s});
    EXPECT_EQ(w_->peticiones.last().ruta, u"A:/PALOMAS23T.TIR"_s);
    EXPECT_EQ(state().FicheroImportar, u"A:/PALOMAS23T.TIR"_s);
    EXPECT_EQ(filas(), 2);
    EXPECT_EQ(columnas(), 13);
    EXPECT_EQ(c<QGroupBox>(u"Frame4"_s)->title(), u"Fichero de Palomas"_s);
    // Cleared before each step, so that the comparison below sees the imports of that step alone.
    w_->corridos.clear();
    // Enter previews without importing, so the save button is what starts the import. A
    // double-click on the same entry has already imported above.
    enter(u"PALOMAS23T.TIR"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_TRUE(grabar());
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarPalomas"_s});

    // A member file: its 15 columns, its club "Normal" hides Check3.
    w_->corridos.clear();
    // The 0034 at the end of the name brings up that club, whose type is Normal.
    dobleClic(u"SOCIOS230034.TIR"_s);
    EXPECT_EQ(columnas(), 15);
    EXPECT_EQ(c<QLabel>(u"Label11"_s)->text(), u"Normal"_s);
    EXPECT_TRUE(c<QCheckBox>(u"Check3"_s)->isHidden());
    EXPECT_EQ(c<QLineEdit>(u"Text10"_s)->text(), kVersion);
    // A click on another entry does not change what "Grabar" stores.
    seleccionar(u"Tanden23T.TIR"_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarSocios"_s});
    EXPECT_EQ(w_->peticiones.last().entrada, u"SOCIOS230034.TIR"_s);

    w_->corridos.clear();
    dobleClic(u"Tanden23T.TIR"_s);
    EXPECT_TRUE(grabar());
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarTanden"_s});

    w_->corridos.clear();
    // The club file is imported on Enter already, unlike the pigeon census, and needs no press of
    // the save button.
    enter(u"AClubT.TIR"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarClubes"_s});

    w_->corridos.clear();
    // Even a double-click only previews this one; the import waits for the save button.
    dobleClic(u"Palclub.Tir"_s);
    EXPECT_TRUE(grabar());
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarPalClub"_s});
}

TEST_F(IdatosTirTest, OtraExtensionOLaCopiaDelClubNoHacenNada) {
    abrir();
    auto* l = c<QListWidget>(u"List1"_s);
    // Added by hand because the window lists only names ending in .TIR, and the case to test is an
    // entry with another ending.
    l->addItems({u"PALOMAS23T.TXT"_s, u"AClubT.BAK"_s});
    enA(u"PALOMAS23T.TXT"_s,
        {formatos::cabeceraDe(formatos::ClaseCenso::Palomas), paloma(u"A1"_s)});
    // One message is queued for two double-clicks: the TXT entry gives it, while the BAK entry
    // does nothing and is silent.
    dialogs().expectMessage(u"Archivo no Valido , use archivos Tir"_s).title(u"Aviso"_s);
    dobleClic(u"PALOMAS23T.TXT"_s);
    EXPECT_EQ(filas(), 0);
    dobleClic(u"AClubT.BAK"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    // Enter skips the check of the ending that a double-click makes: the same TXT file now shows
    // its one row, still without an import.
    enter(u"PALOMAS23T.TXT"_s);
    EXPECT_EQ(filas(), 1);
    EXPECT_TRUE(w_->corridos.isEmpty());
}

TEST_F(IdatosTirTest, SociosDespuesDeUnConcursoYLaOpcionDelFormatoAnterior) {
    Carrera carrera;
    QStringList l = lineasCarrera(carrera);
    // Adds one basket row at the place where the race file keeps its rows, which gives the single
    // row expected below.
    l.insert(ficherosprueba::filasCarrera(l), enColumnas({{1, u" D"_s}, {23, u"E1"_s}}, 260));
    enA(u"ACONC2600150015.TIR"_s, l);
    // The first line "licconc" and the stamp at column 314 mark the older member layout.
    enA(u"SOCIOS23T.TIR"_s, {u"licconc"_s, socio(u"77"_s, 314)});
    abrir();
    dobleClic(u"ACONC2600150015.TIR"_s);
    EXPECT_EQ(columnas(), 14);
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(c<QLineEdit>(u"Text18"_s)->text(), u"0015"_s);
    EXPECT_EQ(c<QLineEdit>(u"Text11"_s)->text(), u"T26001"_s);
    EXPECT_EQ(c<QLabel>(u"Label11"_s)->text(), u"Colombodromo"_s);
    EXPECT_FALSE(c<QCheckBox>(u"Check3"_s)->isHidden());
    EXPECT_TRUE(c<QCheckBox>(u"Check3"_s)->isChecked());
    EXPECT_TRUE(grabar());
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarConcursoAnilla12"_s});
    EXPECT_EQ(w_->peticiones.last().dcomp, u"Comprobacio"_s);
    EXPECT_TRUE(w_->peticiones.last().letra);

    w_->corridos.clear();
    dobleClic(u"SOCIOS23T.TIR"_s);
    EXPECT_EQ(columnas(), 15);
    EXPECT_TRUE(grabar());
    // For the older layout the save button runs nothing and opens the option frame instead, even
    // in season 2023. Command5 then runs the import of the marked option and closes the frame.
    pulsar(u"Command4"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_FALSE(c<QGroupBox>(u"Frame1"_s)->isHidden());
    c<QRadioButton>(u"Option1"_s)->setChecked(true);
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarCoordenadas"_s});
    EXPECT_TRUE(c<QGroupBox>(u"Frame1"_s)->isHidden());
}

// Otro fichero visto no deja nada del concurso anterior: ni su cabecera,
// ni sus filas, ni su "Proceso Terminado"; un fichero rechazado, ninguna fila.
TEST_F(IdatosTirTest, OtroFicheroVaciaElConcursoAnterior) {
    Carrera carrera;
    QStringList l = lineasCarrera(carrera);
    l.insert(ficherosprueba::filasCarrera(l), enColumnas({{1, u" D"_s}, {23, u"E1"_s}}, 260));
    enA(u"ACONC2600150015.TIR"_s, l);
    QStringList roto = l;
    // Only the first line is spoilt, which is enough for the window to refuse the file as a race.
    roto[0] = u"*X"_s;
    enA(u"ACONC2600160015.TIR"_s, roto);
    enA(u"SOCIOS23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Socios), socio(u"77"_s)});
    abrir();
    const QString rechazo = u"El fichero %1 no es un fichero de concursos"_s.arg(
        QDir::toNativeSeparators(unidadA() + u"/ACONC2600160015.TIR"_s));
    const struct {
        QString fichero, aviso;
        int filas;
    } casos[] = {{u"ACONC2600160015.TIR"_s, rechazo, 0}, {u"SOCIOS23T.TIR"_s, QString(), 1}};
    for (const auto& k : casos) {
        // Each round shows the race again, and the two ASSERTs make sure its heading is really
        // there; otherwise the emptiness checked below would prove nothing.
        dobleClic(u"ACONC2600150015.TIR"_s);
        ASSERT_EQ(c<QLineEdit>(u"Text11"_s)->text(), u"T26001"_s);
        ASSERT_FALSE(c<QGroupBox>(u"Frame6"_s)->isHidden());
        // As an import leaves it.
        c(u"Text1"_s)->setText(u"Proceso Terminado"_s);
        c(u"Text1"_s)->show();
        if (!k.aviso.isEmpty())
            dialogs().expectMessage(k.aviso).title(u"Aviso"_s);
        dobleClic(k.fichero);
        EXPECT_TRUE(c<QGroupBox>(u"Frame6"_s)->isHidden()) << k.fichero.toStdString();
        for (const char* caja : {"Text11", "Text12", "Text14", "Text18", "Text21", "Text24"})
            EXPECT_TRUE(c(QString::fromLatin1(caja))->text().isEmpty()) << caja;
        EXPECT_TRUE(c(u"Text1"_s)->text().isEmpty());
        EXPECT_EQ(filas(), k.filas);
        EXPECT_EQ(grabar(), k.filas > 0);
    }
}

TEST_F(IdatosTirTest, LaTemporadaDecideLaImportacionDeSocios) {
    enA(u"SOCIOS23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Socios), socio(u"77"_s)});
    // The two years on either side of the limit. With the same file in the current layout, 2014
    // opens the option frame and runs nothing, while 2015 runs the import directly. Each round
    // opens a new window, so corridos starts empty.
    for (const int ano : {2014, 2015}) {
        SCOPED_TRACE(ano);
        configurar(ano, u"N"_s);
        abrir();
        dobleClic(u"SOCIOS23T.TIR"_s);
        pulsar(u"Command4"_s);
        EXPECT_EQ(w_->corridos.size(), ano == 2015 ? 1 : 0);
        EXPECT_EQ(c<QGroupBox>(u"Frame1"_s)->isHidden(), ano == 2015);
    }
}

TEST_F(IdatosTirTest, UnidadCAbreElDialogoYUnaCancelacionDejaElTituloAnterior) {
    abrir();
    const QString ruta = datos() + u"SOCIOS23T.TIR"_s;
    escribir(ruta, {formatos::cabeceraDe(formatos::ClaseCenso::Socios), socio(u"77"_s)});
    auto* combo = c<QComboBox>(u"Combo1"_s);
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    combo->setCurrentText(u"C:"_s);
    // QComboBox emits activated only for a user's choice, not for setCurrentText, so the test
    // emits it itself.
    emit combo->activated(combo->currentIndex());
    QCoreApplication::processEvents();
    auto* l = c<QListWidget>(u"List1"_s);
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->text(), u"SOCIOS23T.TIR"_s);
    EXPECT_EQ(state().FicheroImportar, ruta);
    dobleClic(u"SOCIOS23T.TIR"_s);
    EXPECT_EQ(filas(), 1);
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->peticiones.last().ruta, ruta);

    // An empty path stands for a cancelled dialog. The drive is chosen a second time, and the list
    // and FicheroImportar must keep the file picked before.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    emit combo->activated(combo->currentIndex());
    QCoreApplication::processEvents();
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->text(), u"SOCIOS23T.TIR"_s);
    EXPECT_EQ(state().FicheroImportar, ruta);
}

// On any drive the file the dialog picked is the one previewed and stored,
// never a file of the same name lying in the drive's folder.
TEST_F(IdatosTirTest, ElFicheroElegidoEsElLeidoEnCualquierUnidad) {
    const QString cabecera = formatos::cabeceraDe(formatos::ClaseCenso::Socios);
    // Two members here against one in the picked file of the same name, so the row count tells
    // which of them was read.
    enA(u"SOCIOS23T.TIR"_s, {cabecera, socio(u"77"_s), socio(u"78"_s)});
    const QString elegido = datos() + u"SOCIOS23T.TIR"_s;
    escribir(elegido, {cabecera, socio(u"88"_s)});
    abrir();
    auto* combo = c<QComboBox>(u"Combo1"_s);
    for (const QString& unidad : {u"A:"_s, u"E:"_s, u"C:"_s}) {
        SCOPED_TRACE(unidad.toStdString());
        dialogs().expectOpenFile(u"Abrir"_s, elegido);
        combo->setCurrentText(unidad);
        emit combo->activated(combo->currentIndex());
        QCoreApplication::processEvents();
        dobleClic(u"SOCIOS23T.TIR"_s);
        EXPECT_EQ(filas(), 1); // the drive's file of that name has two members
        EXPECT_EQ(state().FicheroImportar, elegido);
        pulsar(u"Command4"_s);
        EXPECT_EQ(w_->peticiones.last().ruta, elegido);
    }
}

// A file listed from a drive whose folder the settings took away is refused
// naming the path and the drive.
TEST_F(IdatosTirTest, UnaUnidadSinCarpetaSeNombraConLaRuta) {
    enA(u"SOCIOS23T.TIR"_s, {u"licconc"_s, socio(u"77"_s)});
    abrir();
    // Taken away only after abrir, so the entry is already listed when its drive loses its folder.
    state().settings().setText(Setting::UnidadA, QString());
    dialogs()
        .expectMessage(u"La ruta A:/SOCIOS23T.TIR est\u00e1 en la unidad A:, que no tiene carpeta "
                       u"en esta instalaci\u00f3n"_s)
        .title(u"Aviso"_s);
    dobleClic(u"SOCIOS23T.TIR"_s);
    EXPECT_EQ(filas(), 0);
}

TEST_F(IdatosTirTest, PlanDeVueloCambiaElMarcoVersionAAno) {
    enA(u"VCONCTodo2025.Tir"_s,
        {u"*Cabecera"_s,
         enColumnas({{1, u" C"_s}, {3, u"V1"_s}, {74, u"12.05.2025"_s}, {137, u"2025"_s}}, 151),
         u"*19/12/2025"_s});
    abrir();
    dobleClic(u"VCONCTodo2025.Tir"_s);
    EXPECT_EQ(c<QGroupBox>(u"Frame5"_s)->title(), u"A\u00f1o"_s);
    EXPECT_EQ(c<QLineEdit>(u"Text10"_s)->text(), u"2025"_s);
    ASSERT_EQ(filas(), 1);
    EXPECT_EQ(celda(0, 4), u"12/05/2025"_s);
    EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarPlanVuelo"_s});
}

TEST_F(IdatosTirTest, RegistroGrabaLosSociosTrasPreguntar) {
    state().dbPal.execute(u"insert into socios (slicencia, snombre) values ('123', 'X')"_s);
    // Licence 123 has a member in the database and 999 has none, so the preview shows two rows but
    // the save counts one member.
    enA(u"REGISTRO23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Registro),
                               enColumnas({{1, u"123"_s}, {126, u"R-1"_s}}, 190),
                               enColumnas({{1, u"999"_s}, {126, u"R-9"_s}}, 190)});
    abrir();
    dobleClic(u"REGISTRO23T.TIR"_s);
    EXPECT_EQ(columnas(), 12);
    EXPECT_EQ(filas(), 2);
    EXPECT_TRUE(grabar());
    dialogs().expectMessage(u"\u00bfDeseas Grabar los Registros a los Socios?"_s, ui::Answer::No);
    pulsar(u"Command4"_s);
    // Answering No writes nothing and leaves the button on, so the same preview can be saved
    // afterwards. After a Yes the button goes off.
    EXPECT_TRUE(grabar());
    db::Reader r = state().dbPal.read(u"select registro from socios where slicencia = '123'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"registro"_s), QString());

    dialogs().expectMessage(u"\u00bfDeseas Grabar los Registros a los Socios?"_s, ui::Answer::Yes);
    pulsar(u"Command4"_s);
    EXPECT_FALSE(grabar());
    EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), u"1 Socios"_s);
    db::Reader g = state().dbPal.read(u"select registro from socios where slicencia = '123'"_s);
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.text(u"registro"_s), u"R-1"_s);
}

// The previews of the loft registry and the flight plan, and the registry's
// store, count in their closing words the lines an editor trimmed.
TEST_F(IdatosTirTest, LasPreviasDelRegistroYDelPlanCuentanSusLineasCortas) {
    state().dbPal.execute(u"insert into socios (slicencia, snombre) values ('123', 'X')"_s);
    const QString vuelo =
        enColumnas({{1, u" C"_s}, {3, u"V1"_s}, {74, u"12.05.2025"_s}, {137, u"2025"_s}}, 151);
    const QString registro = enColumnas({{1, u"123"_s}, {126, u"R-1"_s}}, 190);
    const QString una = u"; 1 l\u00ednea m\u00e1s corta que su registro"_s;
    const struct {
        const char* que;
        QString fichero;
        QStringList lineas;
        QString previa, grabado;
    } casos[] = {
        {"whole registry",
         u"REGISTRO23T.TIR"_s,
         {formatos::cabeceraDe(formatos::ClaseCenso::Registro), registro},
         u"Proceso Terminado"_s,
         u"1 Socios"_s},
        {"trimmed registry",
         u"REGISTRO23T.TIR"_s,
         {formatos::cabeceraDe(formatos::ClaseCenso::Registro), registro.left(128)},
         u"Proceso Terminado"_s + una,
         u"1 Socios"_s + una},
        {"trimmed flight plan",
         u"VCONCTodo2025.Tir"_s,
         {u"*Cabecera"_s, vuelo, vuelo.left(140), u"*19/12/2025"_s},
         u"Proceso Terminado"_s + una,
         QString()},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        enA(k.fichero, k.lineas);
        abrir();
        dobleClic(k.fichero);
        EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), k.previa);
        // An empty grabado marks a case that checks the preview alone. The second registry case
        // writes the same R-1 again and still counts one member.
        if (k.grabado.isEmpty())
            continue;
        dialogs().expectMessage(u"\u00bfDeseas Grabar los Registros a los Socios?"_s,
                                ui::Answer::Yes);
        pulsar(u"Command4"_s);
        EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), k.grabado);
    }
}

// The save moves the bar with each member written, against the rows and one.
TEST_F(IdatosTirTest, RegistroAvanzaLaBarraConLosSociosGrabados) {
    state().dbPal.execute(u"insert into socios (slicencia, snombre) values ('1', 'A'), ('2', "
                          u"'B'), ('3', 'C')"_s);
    enA(u"REGISTRO23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Registro),
                               enColumnas({{1, u"1"_s}, {126, u"R-1"_s}}, 190),
                               enColumnas({{1, u"999"_s}, {126, u"R-9"_s}}, 190),
                               enColumnas({{1, u"2"_s}, {126, u"R-2"_s}}, 190),
                               enColumnas({{1, u"3"_s}, {126, u"R-3"_s}}, 190)});
    abrir();
    dobleClic(u"REGISTRO23T.TIR"_s);
    ASSERT_EQ(filas(), 4);
    auto* barra = c<QProgressBar>(u"ProgressBar1"_s);
    QList<int> valores;
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        // Changes made while the bar is hidden, such as a reset, are left out, so only the
        // progress a user sees is compared.
        if (barra->isVisible())
            valores << v;
    });
    dialogs().expectMessage(u"\u00bfDeseas Grabar los Registros a los Socios?"_s, ui::Answer::Yes);
    pulsar(u"Command4"_s);
    EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), u"3 Socios"_s);
    // Four rows plus one make five steps, so each stored member adds 20. Licence 999 has no member
    // and moves nothing, so the bar ends at 60 and not at 80.
    EXPECT_EQ(valores, (QList<int>{20, 40, 60}));
    EXPECT_FALSE(barra->isVisible());
}

// The census imports run from the window on the file last previewed: the
// drive A: asked for first (never for pigeons), the stamp refused in one
// notice, the end said in the status box.
TEST_F(IdatosTirTest, LasImportacionesDelCensoCorrenDesdeLaVentana) {
    const QString otra = u"9.9.9"_s;
    enA(u"SOCIOS23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Socios), socio(u"77"_s)});
    enA(u"SOCIOS230034.TIR"_s,
        {formatos::cabeceraDe(formatos::ClaseCenso::Socios), socio(u"78"_s), socio(u"79"_s)});
    enA(u"Tanden23T.TIR"_s,
        {formatos::cabeceraDe(formatos::ClaseCenso::Tanden),
         enColumnas({{1, u"77"_s}, {50, u"Si"_s}, {52, u"PAREJA"_s}, {92, kVersion}}, 110)});
    enA(u"PALOMAS23T.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Palomas),
                              paloma(u"23-1"_s), paloma(u"23-2"_s)});
    // The preview looks at the last record's stamp, the import at the first's.
    enA(u"PALOMAS23X.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Palomas),
                              paloma(u"23-3"_s, otra), paloma(u"23-4"_s)});
    enA(u"AClubT.TIR"_s,
        {formatos::cabeceraDe(formatos::ClaseCenso::Clubes), enColumnas({{1, u"0099"_s}}, 435)});
    configurar(2023, u"N"_s);
    abrir();
    // From here on the noted imports also write to the database, so the order of the steps below
    // matters.
    w_->real = true;
    // The column name cannot be a bound parameter, so it goes into the text, while the licence is
    // bound. "(ninguno)" tells a missing member from one whose field is empty.
    const auto socioGuardado = [this](const QString& licencia, const QString& campo) {
        db::Reader r = state().dbPal.read(u"select %1 from socios where slicencia = ?"_s.arg(campo),
                                          {licencia});
        return r.next() ? r.text(0) : u"(ninguno)"_s;
    };

    dobleClic(u"SOCIOS23T.TIR"_s);
    // Queued after the double-click because the preview asks for nothing; the drive message
    // belongs to the import.
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(socioGuardado(u"77"_s, u"snombre"_s).trimmed(), u"GARCIA"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(c(u"Text1"_s)->isHidden());
    EXPECT_TRUE(c<QListWidget>(u"List1"_s)->hasFocus());

    // The older layout through the option frame: its tandem pairs.
    enter(u"Tanden23T.TIR"_s);
    EXPECT_TRUE(grabar());
    // The season changes under the open window, and the next press of the save button already
    // follows it.
    configurar(2014, u"N"_s);
    pulsar(u"Command4"_s);
    EXPECT_TRUE(w_->corridos.endsWith(u"ImportarSocios"_s)); // nothing run for 2014
    dobleClic(u"SOCIOS23T.TIR"_s);
    pulsar(u"Command4"_s);
    ASSERT_FALSE(c<QGroupBox>(u"Frame1"_s)->isHidden());
    // Command5 works on the file last previewed, so the tandem file is chosen again after the
    // member file that opened the frame.
    enter(u"Tanden23T.TIR"_s);
    c<QRadioButton>(u"Option3"_s)->setChecked(true);
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos.last(), u"ImportarTanden"_s);
    EXPECT_EQ(socioGuardado(u"77"_s, u"snotanden"_s).trimmed(), u"PAREJA"_s);
    EXPECT_TRUE(c<QGroupBox>(u"Frame1"_s)->isHidden());

    // Pigeons at once on a double-click, without the drive's message; one of
    // another stamp stores nothing.
    dobleClic(u"PALOMAS23T.TIR"_s);
    EXPECT_EQ(w_->corridos.last(), u"ImportarPalomas"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"2 Palomas Importadas"_s);
    EXPECT_TRUE(c<QGroupBox>(u"Frame2"_s)->isHidden());
    enter(u"PALOMAS23X.TIR"_s);
    ASSERT_TRUE(grabar());
    dialogs().expectMessage(u"La Version es distinta , Actualice el Programa"_s).title(u"Aviso"_s);
    pulsar(u"Command4"_s);
    EXPECT_EQ(c(u"Text10"_s)->text(), otra);
    db::Reader n = state().dbPal.read(u"select count(*) from paloma"_s);
    ASSERT_TRUE(n.next());
    // Still the two pigeons of the first file: the refused one stored neither record, not even
    // 23-4 with its matching stamp.
    EXPECT_EQ(n.value(0).toInt(), 2);

    // The club file at once on its choice.
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
    // The message must be queued before the double-click, since choosing the club file already
    // starts its import.
    dobleClic(u"AClubT.TIR"_s);
    EXPECT_EQ(w_->corridos.last(), u"ImportarClubes"_s);
    db::Reader club = state().dbPal.read(u"select ccodigo from club where ccodigo = '0099'"_s);
    EXPECT_TRUE(club.next());
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

} // namespace
