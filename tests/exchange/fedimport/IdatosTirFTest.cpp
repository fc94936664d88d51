/*
 * Drives the federation import window through its own controls and checks which frames, boxes,
 * columns and procedures a file name or an option brings up. A subclass of the window notes the
 * names of its procedures instead of running them, so a test reads the dispatch from that list.
 * The usual path is to write a file, answer the open dialog with it, double-click or press Enter
 * on the list entry, choose options and press a button. The chosen file is kept in the program
 * state and outlives the window. Expected dialogs are queued before the action that opens them.
 */
#include "exchange/fedimport/IdatosTirF.h"

#include "platform/ui/ListView.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using fedimport::IdatosTirF;
using testenv::findControl;
using namespace ficherosprueba;

namespace {

// The window with its procedures noted as they run.
class Ventana : public IdatosTirF {
public:
    using IdatosTirF::IdatosTirF;
    // Names in the order they ran. Tests compare the whole list, so an extra run fails as surely
    // as a missing one. It fills up over the life of one window: clear it between two steps, or
    // the names noted by the preview are counted with those of the button.
    QStringList corridos;
    // Runs inside ImportarConcursoAnilla12(), so a test can change the options while the button
    // press is still being handled. It is empty unless a test sets it.
    std::function<void()> alImportarConcurso;

    // The base procedure is not called by these overrides, so nothing it would read, list or store
    // happens here. A procedure the window gains later needs its own override, or the tests run
    // the real one without noting it.
    void VerCoordenadasSocios() override { corridos << u"VerCoordenadasSocios"_s; }
    void ImportarSocios() override { corridos << u"ImportarSocios"_s; }
    void ActualizarClubFNacSexo() override { corridos << u"ActualizarClubFNacSexo"_s; }
    void ActualizarRelojNumero() override { corridos << u"ActualizarRelojNumero"_s; }
    void VerTanden() override { corridos << u"VerTanden"_s; }
    void ActualizarZonas() override { corridos << u"ActualizarZonas"_s; }
    void ImportarClubes() override { corridos << u"ImportarClubes"_s; }
    void VerFicheroRegistros() override { corridos << u"VerFicheroRegistros"_s; }
    void VerFicheroConcurso() override { corridos << u"VerFicheroConcurso"_s; }
    void ImportarConcursoAnilla12() override {
        corridos << u"ImportarConcursoAnilla12"_s;
        // Calling an empty std::function throws, and most tests leave the hook unset.
        if (alImportarConcurso)
            alImportarConcurso();
    }
    void ImportarConcursoAnilla10() override { corridos << u"ImportarConcursoAnilla10"_s; }
    void ImportarEncesteAnilla12() override { corridos << u"ImportarEncesteAnilla12"_s; }
    void ImportarEncesteAnilla10() override { corridos << u"ImportarEncesteAnilla10"_s; }
    void ImportarDatosGeneralesConcurso() override {
        corridos << u"ImportarDatosGeneralesConcurso"_s;
    }
    void ImportarCoordenadasConcurso() override { corridos << u"ImportarCoordenadasConcurso"_s; }
    void ImportarLlegadasAnilla12() override { corridos << u"ImportarLlegadasAnilla12"_s; }
    void ImportarLlegadasAnilla10() override { corridos << u"ImportarLlegadasAnilla10"_s; }
    void LeerCoordenadasSociosConcurso() override {
        corridos << u"LeerCoordenadasSociosConcurso"_s;
    }
    void GrabarCoordenadasSocios() override { corridos << u"GrabarCoordenadasSocios"_s; }
    void GrabarTanden() override { corridos << u"GrabarTanden"_s; }
    void GrabarPalomas() override { corridos << u"GrabarPalomas"_s; }
    void GrabarRegistros() override { corridos << u"GrabarRegistros"_s; }
};

// Keeps one window open over a season database and a data folder. The helpers build on each other:
// elegir() puts a file in the list, dobleClic() and tecla() act on the entry, and ver() is a
// choice followed by a double-click.
class IdatosTirFTest : public testenv::ProgramTest {
protected:
    // The order matters: the window takes its settings when it opens, so the season, the region
    // and the settings row must stand before abrir(). The region is one other than "Kor", for
    // which Enter on a member file acts differently.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().CodRegion = u"Zir"_s;
        configurar(true, u"N"_s, u"S"_s);
        // The two clubs differ in ntipo, because the member preview offers its letter check for
        // "Colombodromo" and not for "Normal". Their four-character codes are the ones the member
        // file names carry.
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, ntipo) values ('0012', 'PISTA', 'Colombodromo')"_s);
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, ntipo) values ('0034', 'NORTE', 'Normal')"_s);
        abrir();
    }
    // The window goes first, so a dialog raised while it closes is still caught by the check that
    // each expected one was shown.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    // Puts one row of settings in place of the former one. Tests follow it with abrir(), as the
    // boxes are set from the row when a window opens.
    void configurar(bool confcoma, const QString& zczs, const QString& letral) {
        auto& pal = state().dbPal;
        // Some tests call this several times on one database, and creating the table twice would
        // fail.
        if (!pal.hasTable(u"configimp"_s))
            pal.execute(u"create table configimp (confcoma bit, ZcZs text(1), letral text(1))"_s);
        pal.execute(u"delete from configimp"_s);
        pal.execute(u"insert into configimp values (?, ?, ?)"_s, {confcoma, zczs, letral});
        // Opened after the insert, so that the recordset in the state stands on the new row and
        // not on the deleted one.
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
    }
    // Gives a test a fresh window on the same state: the noted names and the boxes start anew,
    // while the file chosen earlier in the run is still remembered in state().
    void abrir() {
        // Assigning the new window directly would build it while the old one is still alive on the
        // same state, since the old one is destroyed after the new one is constructed.
        w_.reset();
        w_ = std::make_unique<Ventana>(state());
        w_->show();
        // QApplication::focusWidget() answers for the active window, so the focus checks depend on
        // this.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    // Text boxes are the common case, hence the default type. Other controls name theirs, as in
    // c<QComboBox>(u"Combo2"_s).
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // isVisible() also needs the parents shown, so a box inside a hidden frame counts as hidden
    // even if it was not hidden itself.
    bool visible(const QString& nombre) { return c<QWidget>(nombre)->isVisible(); }
    // Goes through the common base of check boxes and radio buttons, so one helper serves both.
    bool marcado(const QString& nombre) { return c<QAbstractButton>(nombre)->isChecked(); }
    // click() does nothing on a disabled button. Where a button would still be off, as "Grabar"
    // after a noted procedure, the test enables it first.
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    // The name is appended as it stands, so datos() has to end with its separator.
    QString ruta(const QString& nombre) { return datos() + nombre; }
    // "Buscar Ficheros" answered with the file, or cancelled with empty text.
    void elegir(const QString& nombre) {
        // The dialog opens within the press, so its answer must be waiting already. An empty name
        // is passed on as an empty path, a cancel; through ruta() it would become the folder. The
        // file need not exist.
        dialogs().expectOpenFile(u"Abrir"_s, nombre.isEmpty() ? QString() : ruta(nombre));
        pulsar(u"Command7"_s);
    }
    // Acts on the first entry. The assertion leaves this helper alone when the list is empty, so
    // the calling test goes on and fails again at its own checks.
    void dobleClic() {
        auto* l = c<QListWidget>(u"List1"_s);
        ASSERT_GT(l->count(), 0);
        // The rectangle is in viewport coordinates, which is why the clicks are sent to the
        // viewport and not to the list.
        const QRect r = l->visualItemRect(l->item(0));
        // A plain click first, as a user's double-click begins with one, so the entry is current
        // before the double-click arrives.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    // Sends the key to the list without clicking it, so the key works on whatever row is current
    // after the choice.
    void tecla(Qt::Key k) {
        auto* l = c<QListWidget>(u"List1"_s);
        l->setFocus();
        QTest::keyClick(l, k);
        QCoreApplication::processEvents();
    }
    void ver(const QString& nombre) {
        elegir(nombre);
        dobleClic();
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    // Reads the captions by position, so value(4) is the fifth column.
    QStringList titulos() {
        QStringList r;
        for (int i = 0; i < lista()->columnCount(); ++i)
            r << lista()->headerItem()->text(i);
        return r;
    }
    // Writes the file at the moment of the call. Calling it again for the same name replaces the
    // content under an unchanged choice, which several tests use to see whether a press reads the
    // file anew.
    void carrera(const QString& nombre, const Carrera& datos = {}) {
        escribir(ruta(nombre), lineasCarrera(datos));
    }
    std::unique_ptr<Ventana> w_;
};

// With the check on, the first point becomes a comma and later ones stay: "1.2.3" gives "1,2.3". A
// text that has its comma already is left alone, as "1.234,5" shows. With the check off the change
// goes the other way: "1,2,3" gives "1.2,3". Blanks are kept in both.
TEST_F(IdatosTirFTest, ComaFollowsTheCheckBox) {
    struct Caso {
        bool marcado;
        QString texto, esperado;
    };
    const Caso casos[] = {
        {true, u"123.45"_s, u"123,45"_s}, {true, u"  12.5"_s, u"  12,5"_s},
        {true, u"12."_s, u"12,"_s},       {true, u".5"_s, u",5"_s},
        {true, u"1.2.3"_s, u"1,2.3"_s},   {true, u"1.234,5"_s, u"1.234,5"_s},
        {true, QString(), QString()},     {true, u"12"_s, u"12"_s},
        {false, u"1,2,3"_s, u"1.2,3"_s},  {false, u"123.45"_s, u"123.45"_s},
    };
    EXPECT_TRUE(marcado(u"Check1"_s)); // confcoma
    for (const Caso& k : casos) {
        c<QCheckBox>(u"Check1"_s)->setChecked(k.marcado);
        EXPECT_EQ(w_->coma(k.texto), k.esperado) << k.texto.toStdString();
    }
    // A window opened on the changed row starts with the check off, whatever the loop left in the
    // former window.
    configurar(false, u"N"_s, u"S"_s);
    abrir();
    EXPECT_FALSE(marcado(u"Check1"_s));
}

// None of these files is written, so the kind can come from the name alone. Letter case does not
// matter, but the extension does: "ACLUB0001.Tir" imports the clubs and "ACLUB0001.csv" does
// nothing.
TEST_F(IdatosTirFTest, TheDoubleClickTellsTheKindByTheName) {
    struct Caso {
        QString nombre;
        QString marco;     // the frame shown, or empty
        QStringList corre; // the procedures run at once
    };
    const Caso casos[] = {
        {u"socios.tir"_s, u"Frame1"_s, {}},
        {u"Socios26T.TIR"_s, u"Frame1"_s, {}},
        {u"Censos26T.csv"_s, u"Frame3"_s, {}},
        {u"palomas26t.tir"_s, u"Frame3"_s, {}},
        {u"ACLUB0001.Tir"_s, QString(), {u"ImportarClubes"_s}},
        {u"ACLUB0001.csv"_s, QString(), {}},
        {u"AClubT.txt"_s, QString(), {}},
        {u"REGISTRO26T.tir"_s, QString(), {u"VerFicheroRegistros"_s}},
        {u"ExcSocios.xls"_s, QString(), {}},
        {u"SINPUNTO"_s, QString(), {}},
    };
    // A window for each case, so that no frame and no noted name is left from the one before.
    for (const Caso& k : casos) {
        abrir();
        // The box gets a text first, as an empty box could not show whether the double-click
        // emptied it.
        c(u"Text1"_s)->setText(u"Proceso Terminado"_s);
        // The pigeon files are not opened: none of these exists.
        ver(k.nombre);
        EXPECT_EQ(w_->corridos, k.corre) << k.nombre.toStdString();
        // With an empty marco the comparison expects all three frames hidden; otherwise exactly
        // the named one shows.
        for (const QString& m : {u"Frame1"_s, u"Frame2"_s, u"Frame3"_s})
            EXPECT_EQ(visible(m), m == k.marco) << k.nombre.toStdString() << " " << m.toStdString();
        // The name is kept in the letter case it was chosen with and without its folder.
        EXPECT_EQ(state().importarFederacion.wfich, k.nombre);
        // The old status text goes when the file opens a frame, runs a procedure or is an "xls".
        // For "ACLUB0001.csv", "AClubT.txt" and "SINPUNTO" it must still stand.
        const bool vaciado = !k.marco.isEmpty() || !k.corre.isEmpty() || k.nombre.endsWith(u"xls");
        EXPECT_EQ(c(u"Text1"_s)->text().isEmpty(), vaciado) << k.nombre.toStdString();
    }
    // The pigeon preview's columns and ring format.
    abrir();
    ver(u"palomas26t.tir"_s);
    EXPECT_EQ(titulos().size(), 14);
    EXPECT_TRUE(visible(u"Frame8"_s));
    EXPECT_TRUE(visible(u"Command10"_s));
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Palomas : "_s);
    // The pigeon preview leaves the user in the box to type in, not in the list.
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text7"_s));
    // An empty entry: the first choice of the run cancelled.
    abrir();
    // The state would otherwise still hold the pigeon file, and a cancel would list that name
    // again instead of an empty entry.
    state().importarFederacion = {};
    elegir(QString());
    // A double-click on the empty entry must pass through without taking it for any kind of file.
    dobleClic();
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_FALSE(visible(u"Frame1"_s));
}

// The club is the four characters from the ninth of the name. "SOCIOS260012.TIR" gives "0012",
// "SOCIOS26T.TIR" gives "T.TI", and "Socios.Tir", ten characters long, gives the two that are
// left, "ir". Codes that match no club leave the kind label empty.
TEST_F(IdatosTirFTest, TheMemberPreviewFindsTheClubOfTheName) {
    struct Caso {
        QString nombre, letral;
        QString club, tipo;
        bool letra, marcada;
    };
    const Caso casos[] = {
        {u"SOCIOS26T.TIR"_s, u"S"_s, u"T.TI"_s, QString(), false, false},
        {u"Socios.Tir"_s, u"S"_s, u"ir"_s, QString(), false, false},
        {u"SOCIOS260012.TIR"_s, u"S"_s, u"0012"_s, u"Colombodromo"_s, true, true},
        {u"SOCIOS260012.TIR"_s, u"N"_s, u"0012"_s, u"Colombodromo"_s, true, false},
        {u"SOCIOS260034.TIR"_s, u"S"_s, u"0034"_s, u"Normal"_s, false, false},
    };
    // The letter setting is read when the window opens, so each case stores its own before
    // abrir().
    for (const Caso& k : casos) {
        configurar(true, u"N"_s, k.letral);
        abrir();
        ver(k.nombre);
        EXPECT_EQ(state().ClubActual, k.club);
        EXPECT_EQ(c<QLabel>(u"Label11"_s)->text(), k.tipo);
        EXPECT_EQ(visible(u"Check2"_s), k.letra) << k.nombre.toStdString();
        // The state of the check is compared where it is offered: on with letral "S" and off with
        // "N" for the same file.
        if (k.letra) {
            EXPECT_EQ(marcado(u"Check2"_s), k.marcada);
        }
        EXPECT_EQ(titulos().size(), 16);
        EXPECT_EQ(titulos().value(4), u"Socio"_s);
        // "Salir" is off while the options wait, and the focus is on "Cancelar", the way back.
        EXPECT_FALSE(c<QPushButton>(u"Command2"_s)->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command3"_s));
        EXPECT_TRUE(visible(u"Command10"_s));
        // The files do not exist, so the columns are set up over no rows and without an error.
        EXPECT_EQ(lista()->rowCount(), 0);
    }
    // "Cancelar" lets the window close again.
    pulsar(u"Command3"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command2"_s)->isEnabled());
    EXPECT_FALSE(visible(u"Frame1"_s));
    EXPECT_FALSE(visible(u"Command10"_s));
    EXPECT_EQ(QApplication::focusWidget(), c<QListWidget>(u"List1"_s));
}

// A member CSV is shown after a question, on the answer Yes. The row without a licence ends the
// listing, so of the four lines written two are shown and "C30" is not.
TEST_F(IdatosTirFTest, TheMemberCsvIsListedOnlyWhenAskedFor) {
    escribir(ruta(u"socios26t.csv"_s),
             lineasSociosCsv({{u"A75"_s, u"PEPE"_s, u"PEREZ"_s, u"RUIZ"_s, u"600"_s, u"M"_s},
                              {u"B20"_s, u"LUIS"_s},
                              {QString(), u"FIN"_s},
                              {u"C30"_s}}));
    const QString pregunta = u"El Archivo leido no es del Socio,desea leerlo aun"_s;
    elegir(u"socios26t.csv"_s);
    // On No the frame and the sixteen columns come up all the same, but nothing is listed.
    dialogs().expectMessage(pregunta, ui::Answer::No).title(u"Atencion"_s);
    dobleClic();
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_EQ(titulos().size(), 16);
    EXPECT_TRUE(visible(u"Frame1"_s));
    EXPECT_FALSE(visible(u"ListaFilas"_s));
    dialogs().expectMessage(pregunta, ui::Answer::Yes).title(u"Atencion"_s);
    dobleClic();
    // The rows stand in a list of their own, read from the file as they are shown.
    const auto* filas = c<QTreeView>(u"ListaFilas"_s);
    EXPECT_TRUE(filas->isVisible());
    EXPECT_FALSE(lista()->isVisible());
    // The model is held to be asked again after the refused import, which must leave the listing
    // as it was.
    const QAbstractItemModel* m = filas->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 16);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), u"Socio"_s);
    // Collects the cells of one row as text, so a whole row can be compared at once, blanks
    // included.
    const auto fila = [m](int i) {
        QStringList r;
        for (int k = 0; k < m->columnCount(); ++k)
            r << m->index(i, k).data().toString();
        return r;
    };
    // Seven filled cells and nine empty ones make the sixteen columns. The "M" is expected in two
    // neighbouring cells.
    EXPECT_EQ(fila(0),
              (QStringList{u"A75"_s, u"PEPE"_s, u"PEREZ"_s, u"RUIZ"_s, u"600"_s, u"M"_s, u"M"_s} +
               QStringList(9)));
    EXPECT_EQ(fila(1).first(), u"B20"_s);
    // The member imports refuse it: read by columns it would make garbage members.
    dialogs().expectMessage(
        u"El fichero socios26t.csv no es un fichero de socios de columnas fijas"_s);
    pulsar(u"Command1"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_TRUE(visible(u"Frame1"_s));
    EXPECT_EQ(m->rowCount(), 2);
}

// The header boxes must show what the file says, for each race kind. The census check is on for
// the kinds "N" and "A" and off for "S" and "I", while the zone check follows the ZcZs setting:
// "S" turns it on whatever the kind.
TEST_F(IdatosTirFTest, TheRacePreviewFillsTheHeaderFromTheFile) {
    struct Caso {
        QString nasofe, zczs;
        bool censo, zona;
    };
    const Caso casos[] = {
        {u"N"_s, u"S"_s, true, true},
        {u"A"_s, u"N"_s, true, false},
        {u"S"_s, u"N"_s, false, false},
        {u"I"_s, u"S"_s, false, true},
    };
    for (const Caso& k : casos) {
        configurar(true, k.zczs, u"N"_s);
        abrir();
        // Written before it is chosen: unlike the member and pigeon names above, a ".TIR" race
        // file is opened by its preview.
        carrera(u"AConc000804T.TIR"_s, {.nasofe = k.nasofe});
        ver(u"AConc000804T.TIR"_s);
        EXPECT_TRUE(visible(u"Frame2"_s));
        EXPECT_EQ(c(u"Text2"_s)->text(), u"T26001"_s);
        EXPECT_EQ(c(u"Text3"_s)->text(), u"GRAN PREMIO"_s);
        EXPECT_EQ(c(u"Text8"_s)->text(), u"04/06/2026"_s);
        EXPECT_EQ(c(u"Text4"_s)->text(), u"05/06/2026"_s);
        EXPECT_EQ(c<QComboBox>(u"Combo2"_s)->currentText(), k.nasofe);
        EXPECT_EQ(c(u"Text5"_s)->text(), u"A"_s);
        EXPECT_EQ(c(u"Text6"_s)->text(), u"07:15"_s);
        // Taken from the file name and not from its content: four characters from the twelfth, so
        // "AConc000804T.TIR" gives "T.TI".
        EXPECT_EQ(c(u"Text12"_s)->text(), u"T.TI"_s);
        EXPECT_EQ(c(u"Text14"_s)->text(), u"S"_s);
        EXPECT_EQ(c(u"Text9"_s)->text(), u"4612345.50"_s);
        EXPECT_EQ(c(u"Text10"_s)->text(), u"512345.25"_s);
        EXPECT_EQ(c(u"Text11"_s)->text(), u"30"_s);
        EXPECT_EQ(c(u"Text13"_s)->text(), u"3.1.7"_s);
        EXPECT_EQ(c(u"Text15"_s)->text(), u"2"_s);
        EXPECT_EQ(c<QLabel>(u"Label9"_s)->text(), u"Version:"_s);
        EXPECT_TRUE(visible(u"Check3"_s));
        EXPECT_EQ(marcado(u"Check3"_s), k.censo) << k.nasofe.toStdString();
        EXPECT_TRUE(visible(u"Check4"_s));
        EXPECT_EQ(marcado(u"Check4"_s), k.zona);
        // A "T" code: the arrivals and the import without basketing.
        EXPECT_TRUE(marcado(u"Option13"_s));
        EXPECT_TRUE(visible(u"Frame7"_s));
        EXPECT_TRUE(marcado(u"Option7"_s));
        EXPECT_EQ(titulos().size(), 20);
        // One entry, so the preview reads the race once and starts no import.
        EXPECT_EQ(w_->corridos, QStringList{u"VerFicheroConcurso"_s});
    }
    // A file whose first line is no race caption is refused as another kind
    // before anything of it is shown; no box is filled.
    configurar(true, u"N"_s, u"N"_s);
    abrir();
    // The caption alone makes the file unacceptable. The code begins with "R" so that a marked
    // Option13 could not come from this file.
    carrera(u"ACONC000805T.TIR"_s, {.codigo = u"R26001"_s, .cabecera = u"*X"_s});
    elegir(u"ACONC000805T.TIR"_s);
    dialogs()
        .expectMessage(u"El fichero %1 no es un fichero de concursos"_s.arg(
            QDir::toNativeSeparators(ruta(u"ACONC000805T.TIR"_s))))
        .title(u"Aviso"_s);
    dobleClic();
    // The four cases before had this check visible, so its absence shows that the refusal came
    // before the header was filled.
    EXPECT_FALSE(visible(u"Check4"_s));
    EXPECT_TRUE(c(u"Text2"_s)->text().isEmpty());
    EXPECT_FALSE(marcado(u"Option13"_s));
    // A ".TXT" file wants "*F": with "*C" nothing is filled; with "*F" kind A shows Check4.
    carrera(u"ACONC000806T.TXT"_s);
    ver(u"ACONC000806T.TXT"_s);
    EXPECT_TRUE(c(u"Text2"_s)->text().isEmpty());
    EXPECT_TRUE(visible(u"Check3"_s));
    // The national file: "*F" alone, its race line of kind "A" or "N".
    for (const QString& clase : {u"A"_s, u"N"_s}) {
        SCOPED_TRACE(clase.toStdString());
        // The same name is written again with the other kind, and choosing it again must show the
        // new content.
        carrera(u"ACONC000807T.TXT"_s, {.nasofe = clase, .cabecera = u"*F"_s});
        ver(u"ACONC000807T.TXT"_s);
        EXPECT_EQ(c(u"Text2"_s)->text(), u"T26001"_s);
        EXPECT_TRUE(visible(u"Check3"_s));
        EXPECT_TRUE(marcado(u"Check3"_s));
        // The ZcZs setting is "N" during these two, so it is the kind that brings the check up:
        // "A" shows it, "N" hides it.
        EXPECT_EQ(visible(u"Check4"_s), clase == u"A"_s);
    }
    // A CSV race file: the frame and the columns, the file not read.
    abrir();
    // No such file is written. The frame and the twenty columns come from the name.
    ver(u"AConc000804T.csv"_s);
    EXPECT_TRUE(visible(u"Frame2"_s));
    EXPECT_EQ(titulos().size(), 20);
    EXPECT_TRUE(w_->corridos.isEmpty());
}

TEST_F(IdatosTirFTest, ARaceFileThatEndsBeforeItsRaceLineIsNamedAndChangesNothing) {
    escribir(ruta(u"ACONC000808T.TIR"_s), {u"*C cabecera"_s});
    const QString texto =
        u"No se ha importado nada del fichero %1: el fichero termina en la l\u00ednea 1 sin la "
        u"l\u00ednea final"_s.arg(QDir::toNativeSeparators(ruta(u"ACONC000808T.TIR"_s)));
    elegir(u"ACONC000808T.TIR"_s);
    // Typed between the choice and the double-click, to see that a refused file clears the box
    // instead of leaving it for the next import.
    c(u"Text14"_s)->setText(u"N"_s);
    dialogs().expectMessage(texto).title(u"Aviso"_s);
    dobleClic();
    EXPECT_FALSE(visible(u"Frame2"_s));
    EXPECT_TRUE(w_->corridos.isEmpty());
    // Nothing typed for an earlier file is left to run on.
    EXPECT_TRUE(c(u"Text14"_s)->text().isEmpty());
    // Enter says the same.
    dialogs().expectMessage(texto).title(u"Aviso"_s);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(visible(u"Frame2"_s));
}

// A race file of another season stores nothing into the working one (2026
// here), naming the file and both years; the season's own file runs.
TEST_F(IdatosTirFTest, ARaceFileOfAnotherSeasonRunsNoImport) {
    carrera(u"AConc000804T.TIR"_s, {.ano = u"2023"_s, .marcaFilas = u"Comprobacio"_s});
    ver(u"AConc000804T.TIR"_s);
    // The preview noted its own procedure; without this the final check would pass even if the
    // second press ran nothing.
    w_->corridos.clear();
    c<QRadioButton>(u"Option12"_s)->setChecked(true);
    dialogs()
        .expectMessage(u"El Concurso es de un a\u00f1o distinto: el fichero "_s +
                       QDir::toNativeSeparators(ruta(u"AConc000804T.TIR"_s)) +
                       u" es de 2023 y la temporada de 2026"_s)
        .title(u"Aviso"_s);
    pulsar(u"Command5"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    // Only the year in the file changes; the choice and the options stay. The second press can run
    // only if the year is read from the file at each press.
    carrera(u"AConc000804T.TIR"_s, {.ano = u"2026"_s, .marcaFilas = u"Comprobacio"_s});
    pulsar(u"Command5"_s);
    EXPECT_FALSE(w_->corridos.isEmpty());
}

// The word in the caption of the pigeon rows picks the layout: "Comprobacio" runs the "Anilla12"
// procedures and "Enceste" the "Anilla10" ones. The options pick which import of that layout runs.
TEST_F(IdatosTirFTest, TheRaceAceptarRunsWhatTheOptionsSelectedAtThePress) {
    carrera(u"AConc000804T.TIR"_s);
    ver(u"AConc000804T.TIR"_s);
    w_->corridos.clear();
    // The file's own caption says the newer layout; the closing preview's
    // "Enceste" does not run the basketing import in the same press.
    w_->alImportarConcurso = [this] { c<QRadioButton>(u"Option12"_s)->setChecked(true); };
    // The hook marks Option12 in the middle of this press. Options read again after the import
    // would add a second name to the list.
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarConcursoAnilla12"_s});
    EXPECT_EQ(state().importarFederacion.dcomp, u"Comprobacio"_s);
    // The change made by the hook stays for the next press, which is why that one runs the
    // basketing import.
    EXPECT_TRUE(marcado(u"Option6"_s));
    EXPECT_FALSE(visible(u"Frame7"_s));
    // An older layout runs the ten-wide ring import.
    carrera(u"AConc000804T.TIR"_s, {.marcaFilas = u"Enceste"_s});
    w_->corridos.clear();
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarEncesteAnilla10"_s});
    EXPECT_EQ(state().importarFederacion.dcomp, u"Enceste"_s);
    // Tanden/arrivals: "Con enceste" selects the arrivals import.
    c<QRadioButton>(u"Option13"_s)->setChecked(true);
    c<QRadioButton>(u"Option21"_s)->setChecked(true);
    // Option21 marks Option19 by itself, and the press acts on that.
    EXPECT_TRUE(marcado(u"Option19"_s));
    w_->corridos.clear();
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarLlegadasAnilla10"_s});
    // "Ver Palomas Rep" runs nothing and asks for the second race.
    c<QRadioButton>(u"Option5"_s)->setChecked(true);
    EXPECT_TRUE(visible(u"Frame6"_s));
    w_->corridos.clear();
    pulsar(u"Command5"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
}

// A code beginning with "R" marks no file kind, unlike the "T" codes of the other race tests, so
// an option that needs one is answered with a question. The frame stays open for the user to
// choose.
TEST_F(IdatosTirFTest, TheRaceAceptarAsksForAFileKindButNotForTheMembersCoordinates) {
    carrera(u"ACONC000804R.TIR"_s, {.codigo = u"R26001"_s});
    ver(u"ACONC000804R.TIR"_s);
    w_->corridos.clear();
    c<QRadioButton>(u"Option9"_s)->setChecked(true);
    dialogs()
        .expectMessage(u"Seleciona una Opcion"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    pulsar(u"Command5"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_TRUE(visible(u"Frame2"_s));
    // After the message the focus is on "Cancelar", not on the button just pressed.
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command6"_s));
    // "Coord del Socio" needs neither.
    c<QRadioButton>(u"Option22"_s)->setChecked(true);
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"LeerCoordenadasSociosConcurso"_s});
    EXPECT_EQ(titulos().size(), 16);
    EXPECT_EQ(titulos().value(15), u"*"_s);
    // The window remembers which listing it shows, and "Grabar" stores according to it. Were it
    // left from an earlier listing, the wrong rows would be saved.
    EXPECT_EQ(w_->listado(), IdatosTirF::Listado::CoordenadasConcurso);
    // "Grabar" stores the coordinates of that listing.
    w_->corridos.clear();
    // The noted procedure lists nothing, so the test turns the button on itself; a press on a
    // disabled one would do nothing.
    c<QPushButton>(u"Command4"_s)->setEnabled(true);
    pulsar(u"Command4"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"GrabarCoordenadasSocios"_s});
    // "Cancelar" hides the frame, the import kind and the census check.
    pulsar(u"Command6"_s);
    EXPECT_FALSE(visible(u"Frame2"_s));
    EXPECT_FALSE(visible(u"Frame7"_s));
    EXPECT_FALSE(visible(u"Check3"_s));
}

// A file kind with nothing chosen to import from it: the race frame's
// "Aceptar" asks for it and leaves the focus on the first of the kinds.
TEST_F(IdatosTirFTest, TheRaceAceptarAsksForAnImportKind) {
    carrera(u"ACONC000804R.TIR"_s, {.codigo = u"R26001"_s});
    ver(u"ACONC000804R.TIR"_s);
    w_->corridos.clear();
    auto* llegadas = c<QRadioButton>(u"Option13"_s);
    // The default click goes to the middle of the control, which can lie beyond the label, where a
    // radio button does not react. Eight pixels from the left edge is on its mark.
    QTest::mouseClick(llegadas, Qt::LeftButton, {}, QPoint(8, llegadas->height() / 2));
    ASSERT_TRUE(llegadas->isChecked());
    // Checks the starting point: if the window had marked one of these by itself, the press would
    // import and the question would not be reached.
    for (const char* opcion :
         {"Option7", "Option6", "Option5", "Option9", "Option11", "Option19", "Option22"})
        ASSERT_FALSE(marcado(QString::fromLatin1(opcion))) << opcion;
    dialogs()
        .expectMessage(u"Selecciona qu\u00e9 importar del concurso"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    // A real mouse click can bring the focus to the button, so finding it on Option7 afterwards
    // shows that the window moved it there.
    QTest::mouseClick(c<QPushButton>(u"Command5"_s), Qt::LeftButton);
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_TRUE(visible(u"Frame2"_s));
    EXPECT_EQ(QApplication::focusWidget(), c<QRadioButton>(u"Option7"_s));
}

// Each option runs its one procedure and closes the frame. Only two of them leave a listing, the
// coordinates and the "Tanden", and "Grabar" stores just that; after the other four it must do
// nothing.
TEST_F(IdatosTirFTest, TheMemberOptionsRunOneProcedureEach) {
    struct Caso {
        QString opcion, procedimiento;
        IdatosTirF::Listado listado;
        QStringList graba;
    };
    const Caso casos[] = {
        {u"Option1"_s,
         u"VerCoordenadasSocios"_s,
         IdatosTirF::Listado::Coordenadas,
         {u"GrabarCoordenadasSocios"_s}},
        {u"Option2"_s, u"ImportarSocios"_s, IdatosTirF::Listado::Ninguno, {}},
        {u"Option3"_s, u"ActualizarClubFNacSexo"_s, IdatosTirF::Listado::Ninguno, {}},
        {u"Option4"_s, u"ActualizarRelojNumero"_s, IdatosTirF::Listado::Ninguno, {}},
        {u"Option8"_s, u"VerTanden"_s, IdatosTirF::Listado::Tanden, {u"GrabarTanden"_s}},
        {u"Option16"_s, u"ActualizarZonas"_s, IdatosTirF::Listado::Ninguno, {}},
    };
    for (const Caso& k : casos) {
        // A new window for each option, since the listing kept by the former one would decide what
        // "Grabar" stores.
        abrir();
        ver(u"SOCIOS26T.TIR"_s);
        c<QRadioButton>(k.opcion)->setChecked(true);
        pulsar(u"Command1"_s);
        EXPECT_EQ(w_->corridos, QStringList{k.procedimiento});
        EXPECT_EQ(w_->listado(), k.listado);
        EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
        EXPECT_TRUE(c<QPushButton>(u"Command2"_s)->isEnabled());
        EXPECT_FALSE(visible(u"Frame1"_s));
        w_->corridos.clear();
        // Turned on by the test for all six, so that the options with nothing to store are pressed
        // too.
        c<QPushButton>(u"Command4"_s)->setEnabled(true);
        pulsar(u"Command4"_s);
        EXPECT_EQ(w_->corridos, k.graba) << k.opcion.toStdString();
    }
    // "Datos Personales" does nothing: the frame waits, "&Salir" stays off.
    abrir();
    ver(u"SOCIOS26T.TIR"_s);
    c<QRadioButton>(u"Option10"_s)->setChecked(true);
    pulsar(u"Command1"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    EXPECT_TRUE(visible(u"Frame1"_s));
    EXPECT_FALSE(c<QPushButton>(u"Command2"_s)->isEnabled());
    // Escape does not leave while the options wait.
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_TRUE(w_->isVisible());
}

// No preview is opened here, so there is no listing to go by and the name alone decides what
// "Grabar" stores. A member name without a listing stores nothing.
TEST_F(IdatosTirFTest, GrabarStoresPigeonsAndRegistersByTheNameLetterCaseAside) {
    struct Caso {
        QString nombre, graba;
    };
    const Caso casos[] = {
        {u"palomas26t.tir"_s, u"GrabarPalomas"_s},    {u"PALOMAS260001A.TIR"_s, u"GrabarPalomas"_s},
        {u"CENSO26T.TIR"_s, u"GrabarPalomas"_s},      {u"censos26t.csv"_s, u"GrabarPalomas"_s},
        {u"REGISTRO26T.tir"_s, u"GrabarRegistros"_s}, {u"Socios26T.TIR"_s, QString()},
    };
    for (const Caso& k : casos) {
        abrir();
        elegir(k.nombre);
        c<QPushButton>(u"Command4"_s)->setEnabled(true);
        pulsar(u"Command4"_s);
        // A list made of an empty name would hold one entry, not none, so the case that stores
        // nothing needs a list of its own.
        EXPECT_EQ(w_->corridos, k.graba.isEmpty() ? QStringList() : QStringList{k.graba})
            << k.nombre.toStdString();
        EXPECT_EQ(state().importarFederacion.wfich, k.nombre);
    }
}

// A cancelled dialog keeps the last file, which lives in the state. The folder the dialog starts
// at belongs to the window, so a new window begins without it.
TEST_F(IdatosTirFTest, BuscarFicherosKeepsTheEarlierChoiceOnACancel) {
    // The first choice of the run cancelled: one empty entry.
    elegir(QString());
    auto* l = c<QListWidget>(u"List1"_s);
    ASSERT_EQ(l->count(), 1);
    EXPECT_TRUE(l->item(0)->text().isEmpty());
    EXPECT_EQ(l->currentRow(), 0);
    EXPECT_TRUE(state().FicheroImportar.isEmpty());

    carrera(u"AConc000804T.TIR"_s);
    ver(u"AConc000804T.TIR"_s);
    // FicheroImportar has the whole path, the other two the bare name shown in the list.
    EXPECT_EQ(state().FicheroImportar, ruta(u"AConc000804T.TIR"_s));
    EXPECT_EQ(state().importarFederacion.TituloImportar, u"AConc000804T.TIR"_s);
    EXPECT_EQ(state().importarFederacion.sfichero, u"AConc000804T.TIR"_s);
    // Not filled by the preview, to see that a typed box outlasts the cancel.
    c(u"Text16"_s)->setText(u"R2"_s);
    // The dialog starts at the last choice of this opening.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(u"Command7"_s);
    // The dialog is given the full path of the last file, not only its folder.
    EXPECT_EQ(dialogs().records().last().initialFolder, ruta(u"AConc000804T.TIR"_s));
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->text(), u"AConc000804T.TIR"_s);
    // A cancel closes the frame and empties the rows but keeps the twenty columns.
    EXPECT_FALSE(visible(u"Frame2"_s));
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_EQ(titulos().size(), 20);
    // These boxes describe the race of the file and are emptied by the cancel, as is the kind.
    // Text13 to Text16 are kept.
    for (const QString& caja : {u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s,
                                u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text11"_s, u"Text12"_s})
        EXPECT_TRUE(c(caja)->text().isEmpty()) << caja.toStdString();
    EXPECT_TRUE(c<QComboBox>(u"Combo2"_s)->currentText().isEmpty());
    EXPECT_EQ(c(u"Text13"_s)->text(), u"3.1.7"_s);
    EXPECT_EQ(c(u"Text14"_s)->text(), u"S"_s);
    EXPECT_EQ(c(u"Text15"_s)->text(), u"2"_s);
    EXPECT_EQ(c(u"Text16"_s)->text(), u"R2"_s);

    // Another opening starts afresh and still lists the run's choice.
    abrir();
    // The list of a new window is empty until the dialog has been opened, even though the state
    // remembers a file.
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->count(), 0);
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(u"Command7"_s);
    EXPECT_TRUE(dialogs().records().last().initialFolder.isEmpty());
    EXPECT_EQ(c<QListWidget>(u"List1"_s)->item(0)->text(), u"AConc000804T.TIR"_s);
    EXPECT_EQ(state().FicheroImportar, ruta(u"AConc000804T.TIR"_s));
}

// Enter and the double-click take separate paths, and these are the differences a change to either
// must keep. In places the test first uses the double-click to leave a known set of columns, then
// presses Enter to see what is left alone.
TEST_F(IdatosTirFTest, EnterPreviewsLessThanTheDoubleClick) {
    // Any key hides the status box.
    elegir(u"ExcSocios.xls"_s);
    c(u"Text1"_s)->setText(u"Proceso Terminado"_s);
    tecla(Qt::Key_Down);
    EXPECT_FALSE(visible(u"Text1"_s));

    // A member file outside Kor: the options, the columns kept.
    abrir();
    ver(u"palomas26t.tir"_s);
    // The fourteen pigeon columns are still up. The double-click would put sixteen for a member
    // file; Enter leaves the fourteen.
    elegir(u"Socios26T.TIR"_s);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(visible(u"Frame1"_s));
    EXPECT_FALSE(c<QPushButton>(u"Command2"_s)->isEnabled());
    EXPECT_EQ(titulos().size(), 14);
    // Command10 may remain from the pigeon file, but only together with its Frame3.
    EXPECT_FALSE(visible(u"Command10"_s) && !visible(u"Frame3"_s));
    // In Kor: nine comparison columns, twice, and no options.
    state().CodRegion = u"Kor"_s;
    abrir();
    elegir(u"Socios26T.TIR"_s);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    // A second Enter must replace the columns; appended they would be eighteen.
    EXPECT_EQ(titulos().size(), 9);
    EXPECT_EQ(titulos().value(4), u"liregFed"_s);
    EXPECT_FALSE(visible(u"Frame1"_s));
    // The region is in the state, which abrir() does not reset, so it is put back for the steps
    // that follow.
    state().CodRegion = u"Zir"_s;

    // A pigeon file after a member file: fourteen columns, narrower licences.
    abrir();
    ver(u"SOCIOS26T.TIR"_s);
    pulsar(u"Command3"_s);
    elegir(u"PALOMAS260001A.TIR"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(titulos().size(), 14);
    EXPECT_EQ(titulos().value(2), u"Licen"_s);
    // The limit is in twips and converted, as the width of the column is measured in pixels.
    EXPECT_LT(lista()->columnWidth(2), ui::twipsToPixels(1200));
    EXPECT_TRUE(visible(u"Frame3"_s));
    // The double-click on a pigeon file shows these two; Enter does not.
    EXPECT_FALSE(visible(u"Frame8"_s));
    EXPECT_FALSE(visible(u"Command10"_s));

    // A race file: the header, "Datos Generales" for a "T" code, days and census kept.
    abrir();
    carrera(u"ACONC000804T.TIR"_s);
    elegir(u"ACONC000804T.TIR"_s);
    // Typed over on purpose: the double-click would fill them from the file with "S" and "2",
    // while Enter must leave "X" and "9".
    c(u"Text14"_s)->setText(u"X"_s);
    c(u"Text15"_s)->setText(u"9"_s);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(visible(u"Frame2"_s));
    EXPECT_EQ(c(u"Text2"_s)->text(), u"T26001"_s);
    EXPECT_EQ(c(u"Text12"_s)->text(), u"T.TI"_s);
    EXPECT_TRUE(marcado(u"Option9"_s));
    // The same "T" code makes the double-click mark Option13. Here neither Option12 nor Option13
    // may be marked, so the file kind is still to be chosen.
    EXPECT_FALSE(marcado(u"Option12"_s) || marcado(u"Option13"_s));
    EXPECT_EQ(c(u"Text14"_s)->text(), u"X"_s);
    EXPECT_EQ(c(u"Text15"_s)->text(), u"9"_s);
    EXPECT_TRUE(w_->corridos.isEmpty());
    // The import then reads the layout from the file itself.
    c<QRadioButton>(u"Option13"_s)->setChecked(true);
    c<QRadioButton>(u"Option7"_s)->setChecked(true);
    pulsar(u"Command5"_s);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarConcursoAnilla12"_s});

    // ECONC: nothing; ACONC .TXT: only the frame.
    abrir();
    // The content is that of a valid race file, so it is the name beginning with "E" that keeps
    // the frame closed.
    carrera(u"ECONC000804T.TIR"_s);
    elegir(u"ECONC000804T.TIR"_s);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(visible(u"Frame2"_s));
    carrera(u"ACONC000804T.TXT"_s, {.cabecera = u"*F"_s});
    elegir(u"ACONC000804T.TXT"_s);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(visible(u"Frame2"_s));
    // With the double-click a ".TXT" file with "*F" fills this box.
    EXPECT_TRUE(c(u"Text2"_s)->text().isEmpty());
    // The club file is imported at once.
    elegir(u"ACLUB0001.Tir"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(w_->corridos, QStringList{u"ImportarClubes"_s});
}

TEST_F(IdatosTirFTest, PickingARaceKindSetsTheZoneCheck) {
    configurar(true, u"S"_s, u"N"_s);
    abrir();
    auto* combo = c<QComboBox>(u"Combo2"_s);
    // Turned off first, so that the later check can only be on because the kind was picked.
    c<QCheckBox>(u"Check4"_s)->setChecked(false);
    // Setting the index from code does not send activated(), which Qt keeps for a choice by the
    // user, so the test sends it itself.
    combo->setCurrentIndex(1);
    emit combo->activated(1); // "A" picked from the list
    QCoreApplication::processEvents();
    // No race frame is open here, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the check would show once its parents do.
    EXPECT_TRUE(c<QCheckBox>(u"Check4"_s)->isVisibleTo(w_.get()));
    EXPECT_TRUE(marcado(u"Check4"_s));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_FALSE(c<QCheckBox>(u"Check4"_s)->isVisibleTo(w_.get()));
}

} // namespace
