#include "venue/imports/IdatosCol.h"

#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "exchange/hub/ImpExp.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using venue::IdatosCol;
using venue::Proveedor;

namespace {

// A season with the venue club "7" (licence letter C) and the club "8",
// which the clock registry lacks; the registry's "TIPE" row names a Tipes
// venue database stored as "TIPE", and club 7's row a Benzing one with
// three seasons and its password in the column.
class IdatosColTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        state().RutaPrograma = programFolder();
        abrirTemporada(state(), datos());
        campeonato_test::configurar(state(), datos(), u"Kordia"_s);
        state().dbConfig.execute(u"update config set confcoma = true"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().dbPal.execute(u"insert into club (ccodigo, cnombre, letral, ntipo) values "
                              u"('7', 'Colombodromo Siete', 'C', 'Colombodromo'), "
                              u"('8', 'Ocho', '', 'Normal')"_s);
        state().dbReloj = campeonato_test::crearBase(u"Reloj.json"_s, datos() + u"Reloj.mdb"_s);
        tipes_ = datos() + u"Tipes.mdb"_s;
        benzing_ = datos() + u"Benzing.mdb"_s;
        // The registry names them from the program folder, as it does any
        // file of the installation.
        state().dbReloj.execute(u"insert into relbenci (bclub, rutab, contraseña) values "
                                u"('TIPE', 'Datos\\Tipes.mdb', null), "
                                u"('7', 'Datos\\Benzing.mdb', ' clave ')"_s);
        crearTipes(tipes_);
        db::Database b = db::Database::create(benzing_);
        b.execute(u"create table Season (ID text, Name text)"_s);
        b.execute(u"insert into season values ('10', 'Temporada diez'), "
                  u"('9', 'Temporada nueve con un nombre largo'), ('2', 'Dos')"_s);
        b.execute(u"create table fancier (id integer, name text, season_id text, land text)"_s);
        b.execute(u"create table pigeon (id integer, season_id text, fancier text, "
                  u"ring_descriptor text, electronic_id text, color text)"_s);
        b.execute(u"create table lands (id integer, land_long text)"_s);
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    static void crearTipes(const QString& ruta) {
        db::Database t = db::Database::create(ruta);
        t.execute(u"create table Zuechter (id integer, Name text, adresse text)"_s);
        t.execute(u"create table Tauben (nummer text, zuechterid text, ering text, farbe text)"_s);
    }
    IdatosCol& abrir(Proveedor p) {
        if (p == Proveedor::Tipes) {
            w_ = std::make_unique<venue::IdatosColT>(state());
        } else {
            w_ = std::make_unique<venue::IdatosColB>(state());
        }
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QApplication::processEvents();
        return *w_;
    }
    // A double-click on the source entry `texto`.
    static void elegir(IdatosCol& w, const QString& texto) {
        const auto items = w.List1->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << texto.toStdString();
        w.List1->setCurrentItem(items.first());
        emit w.List1->itemDoubleClicked(items.first());
        QApplication::processEvents();
    }
    // Types into the club box and leaves it with Tab.
    static void club(IdatosCol& w, const QString& texto) {
        w.Text2->setFocus();
        w.Text2->setText(texto);
        QTest::keyClick(w.Text2, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static QStringList cabeceras(const ui::ListView* l) {
        QStringList c;
        for (int i = 0; i < l->columnCount(); ++i) {
            c << l->headerItem()->text(i);
        }
        return c;
    }
    static QStringList entradas(const QListWidget* l) {
        QStringList e;
        for (int i = 0; i < l->count(); ++i) {
            e << l->item(i)->text();
        }
        return e;
    }
    static QStringList entradas(const QComboBox* c) {
        QStringList e;
        for (int i = 0; i < c->count(); ++i) {
            e << c->itemText(i);
        }
        return e;
    }
    static QString noAbre(const QString& detalle) {
        return QString::fromUtf16(venue::kNoAbre) + detalle;
    }
    QString externa() { return state().colombodromo.dbExterna.path(); }
    std::unique_ptr<IdatosCol> w_;
    QString tipes_, benzing_;
};

TEST_F(IdatosColTest, EachWindowOpensInItsDesignState) {
    const QStringList socios{u"Nº"_s,       u"Lic"_s,    u"nombre"_s, u"Club"_s,
                             u"Ordenada"_s, u"Abcisa"_s, u"Huso"_s,   u"Direcion"_s};
    for (Proveedor p : {Proveedor::Tipes, Proveedor::Benzing}) {
        const bool b = p == Proveedor::Benzing;
        SCOPED_TRACE(b ? "Benzing" : "Tipes");
        IdatosCol& w = abrir(p);
        EXPECT_TRUE(testenv::controlNameProblems(&w).isEmpty());
        EXPECT_EQ(w.windowTitle(), b ? u"Importar Datos desde Base de Datos del Benzinc"_s
                                     : u"Importar Datos desde Base de Datos del Tipes"_s);
        QStringList fuentes{u"Socios"_s, u"Palomas"_s, u"Enceste/Llegada"_s};
        if (b) {
            fuentes << u"As Palomas"_s;
        }
        EXPECT_EQ(entradas(w.List1), fuentes);
        EXPECT_TRUE(w.List1->hasFocus());
        EXPECT_TRUE(w.List1->selectedItems().isEmpty());
        EXPECT_EQ(w.Combo1->currentText(), u"C:"_s);
        EXPECT_EQ(w.Label2->text(), u"Origen de los Datos"_s);
        EXPECT_EQ(w.Label1->text(), QString());
        EXPECT_TRUE(w.Check1->isChecked()); // confcoma
        EXPECT_EQ(w.Frame3->title(), u"Socios"_s);
        EXPECT_EQ(w.ListView1->rowCount(), 0);
        EXPECT_EQ(cabeceras(w.ListView1), socios);
        EXPECT_EQ(w.Frame1->title(), b ? u"Club                    Seccion"_s : u"Club"_s);
        for (QWidget* oculto : std::initializer_list<QWidget*>{w.Frame1, w.Frame2, w.Command6,
                                                               w.ProgressBar1, w.Text1}) {
            EXPECT_FALSE(oculto->isVisible()) << oculto->objectName().toStdString();
        }
        EXPECT_TRUE(w.Command2->isEnabled());
        EXPECT_EQ(w.Command1->isEnabled(), !b);
        EXPECT_EQ(w.Text3->maxLength(), 4);
        EXPECT_EQ(w.Text2->maxLength(), b ? 4 : 32767);
        EXPECT_EQ(w.Text4->isVisible(), b);
        EXPECT_EQ(w.Label3->isVisible(), b);
        if (b) {
            EXPECT_EQ(w.Label3->text(), u"Contraseña"_s);
            EXPECT_EQ(w.Text4->text(), QString());
            EXPECT_EQ(w.Text4->echoMode(), QLineEdit::Password);
            EXPECT_TRUE(w.Option1->isChecked());
            EXPECT_FALSE(w.Option3->isEnabled());
            EXPECT_TRUE(w.Option4->isChecked());
            for (QWidget* oculto : std::initializer_list<QWidget*>{w.ListView2, w.Frame4, w.Frame5,
                                                                   w.Command7, w.Command8}) {
                EXPECT_FALSE(oculto->isVisible()) << oculto->objectName().toStdString();
            }
        }
        w_.reset();
    }
}

TEST_F(IdatosColTest, BothWindowsOpenFromTheUtilitiesHub) {
    app::CatalogoVentanas catalogo;
    registrarVentanas(catalogo);
    windows().setMaker([this, &catalogo](const QString& nombre, QWidget* padre) {
        return catalogo.crear(nombre, state(), padre);
    });
    impexp::ImpExp hub(state());
    hub.show();
    for (const QString& boton : {u"Command7"_s, u"Command32"_s}) {
        const bool b = boton == u"Command32"_s;
        windows().expectWindow(b ? u"IdatosColB"_s : u"IdatosColT"_s, [&](QWidget* w) {
            EXPECT_EQ(state().BotonPulsado, boton);
            auto* v = qobject_cast<IdatosCol*>(w);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->forma().proveedor, b ? Proveedor::Benzing : Proveedor::Tipes);
        });
        QPushButton* c = testenv::findControl<QPushButton>(&hub, boton);
        ASSERT_TRUE(c->isVisible());
        c->click();
    }
}

TEST_F(IdatosColTest, TheDefaultPasswordIsTheInstallationsSecret) {
    state().settings().setSecret(u"Reloj.mdb"_s, u"relbenci.defecto"_s, u"zeta"_s);
    EXPECT_EQ(abrir(Proveedor::Benzing).Text4->text(), u"zeta"_s);
}

TEST_F(IdatosColTest, SociosThenPalomasWithoutAClubLeaveNoRowsAndThePigeonColumns) {
    for (Proveedor p : {Proveedor::Tipes, Proveedor::Benzing}) {
        const bool b = p == Proveedor::Benzing;
        SCOPED_TRACE(b ? "Benzing" : "Tipes");
        IdatosCol& w = abrir(p);
        w.ListView1->addRow(u"1"_s, {u"1"_s});
        elegir(w, u"Socios"_s);
        EXPECT_TRUE(w.Frame1->isVisible());
        EXPECT_TRUE(w.Text2->hasFocus());
        EXPECT_EQ(cabeceras(w.ListView1).at(2), u"Nombre"_s);
        EXPECT_EQ(w.ListView1->rowCount(), 0);
        w.Text2->setText(u"77"_s);
        elegir(w, u"Palomas"_s);
        EXPECT_EQ(w.wfich, u"Palomas"_s);
        EXPECT_TRUE(w.Frame1->isVisible());
        EXPECT_EQ(w.Text2->text(), QString());
        EXPECT_EQ(w.ListView1->rowCount(), 0);
        QStringList palomas{u"Nº"_s,   u"Anilla"_s, u"Licen"_s, u"Nombre"_s,
                            u"Club"_s, u"Chip"_s,   u"Color"_s};
        if (b) {
            palomas << u"Pais"_s;
        }
        EXPECT_EQ(cabeceras(w.ListView1), palomas);
        EXPECT_EQ(w.ListView1->columnWidth(6), ui::twipsToPixels(b ? 2480.1893 : 3180.1893));
        EXPECT_EQ(w.Frame3->title(), b ? u"Socios"_s : u"Palomas"_s);
        w_.reset();
    }
}

TEST_F(IdatosColTest, TipesFindsItsDatabaseByTheTipeRowAndTestsTheClubOnAceptar) {
    IdatosCol& w = abrir(Proveedor::Tipes);
    elegir(w, u"Socios"_s);
    // The row is stored as "TIPE": found in any letter case.
    EXPECT_EQ(externa(), tipes_);
    EXPECT_TRUE(state().colombodromo.dbExterna.isReadOnly());
    EXPECT_EQ(w.ruta, u"Datos\\Tipes.mdb"_s);

    // An empty club does nothing.
    w.Command1->click();
    EXPECT_TRUE(w.Frame1->isVisible());

    dialogs().expectMessage(u"Club Inexistente "_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    w.Text2->setText(u"77"_s);
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.cclubt, u"77"_s);

    w.Text2->setText(u" 7"_s);
    w.Command1->click();
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_TRUE(w.Command2->isEnabled());
}

TEST_F(IdatosColTest, TipesEnterOpensDataMdbAndKeepsIt) {
    crearTipes(datos() + u"Data.mdb"_s);
    IdatosCol& w = abrir(Proveedor::Tipes);
    w.List1->setCurrentRow(0);
    QTest::keyClick(w.List1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(externa(), datos() + u"Data.mdb"_s);
    // Enter acts as the double-click, without the registry's database.
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_TRUE(w.Text2->hasFocus());
    w.Text2->setText(u"7"_s);
    w.Command1->click();
    EXPECT_EQ(externa(), datos() + u"Data.mdb"_s);
}

TEST_F(IdatosColTest, TipesWithoutDataMdbSaysSoNamingTheFileAndKeepsWhatWasOpen) {
    IdatosCol& w = abrir(Proveedor::Tipes);
    elegir(w, u"Socios"_s);
    w.Command3->click();
    w.List1->setCurrentRow(1);
    dialogs().expectMessage(noAbre(u"No se encontró el archivo '"_s + datos() + u"Data.mdb'."_s));
    QTest::keyClick(w.List1, Qt::Key_Return);
    EXPECT_EQ(externa(), tipes_);
    EXPECT_FALSE(w.Frame1->isVisible());
}

TEST_F(IdatosColTest, TipesWithoutATipeRowKeepsTheOpenDatabaseAndWithNoneTheListingsSaySo) {
    state().dbReloj.execute(u"delete from relbenci where bclub = 'TIPE'"_s);
    {
        IdatosCol& w = abrir(Proveedor::Tipes);
        elegir(w, u"Socios"_s);
        EXPECT_FALSE(state().colombodromo.dbExterna.isOpen());
        dialogs().expectMessage(QString::fromUtf16(venue::kSinBase)).title(u"Aviso"_s);
        w.Text2->setText(u"7"_s);
        w.Command1->click();
        EXPECT_EQ(w.ListView1->rowCount(), 0);

        elegir(w, u"Palomas"_s);
        w.Text2->setText(u"7"_s);
        w.Command1->click();
        EXPECT_TRUE(w.Frame2->isVisible());
        w.Text3->setText(u"26"_s);
        dialogs().expectMessage(QString::fromUtf16(venue::kSinBase));
        w.Command4->click();
    }
    // What an earlier window opened stays: its fanciers are listed.
    db::Database::open(benzing_).execute(
        u"create table Zuechter (id integer, Name text, adresse text)"_s);
    state().colombodromo.dbExterna = db::Database::open(benzing_, db::Database::Mode::ReadOnly);
    IdatosCol& w = abrir(Proveedor::Tipes);
    elegir(w, u"Socios"_s);
    EXPECT_EQ(externa(), benzing_);
    w.Text2->setText(u"7"_s);
    w.Command1->click();
}

TEST_F(IdatosColTest, BenzingTestsTheClubWhenItsBoxIsLeft) {
    IdatosCol& w = abrir(Proveedor::Benzing);
    elegir(w, u"Socios"_s);

    dialogs().expectMessage(u"Club Inexistente"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    club(w, u"77"_s);
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_TRUE(w.Text2->hasFocus());
    EXPECT_EQ(w.cclubt, u"77"_s);

    dialogs()
        .expectMessage(u"Club sin Rtua ni contraseña puesta en Reloj"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    club(w, u"8"_s);
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_TRUE(w.Text2->hasFocus());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(state().colombodromo.dbExterna.isOpen());
    EXPECT_EQ(w.Text4->text(), QString());

    // Three seasons in the numeric order of their ids, names cut to 20.
    club(w, u"7"_s);
    EXPECT_EQ(entradas(w.Combo2),
              (QStringList{u"2  Dos"_s, u"9  Temporada nueve con "_s, u"10  Temporada diez"_s}));
    EXPECT_EQ(w.Combo2->currentIndex(), 0);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(externa(), benzing_);
    EXPECT_TRUE(state().colombodromo.dbExterna.isReadOnly());
    EXPECT_EQ(w.ruta, u"Datos\\Benzing.mdb"_s);
    EXPECT_EQ(w.Text4->text(), u"clave"_s);

    // A later refusal leaves "Aceptar" enabled.
    dialogs().expectMessage(u"Club Inexistente"_s);
    club(w, u"77"_s);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(externa(), benzing_);
}

TEST_F(IdatosColTest, BenzingClubsWithoutSeasonsOrDatabase) {
    state().dbPal.execute(u"insert into club (ccodigo, cnombre) values ('5', 'Cinco'), "
                          u"('6', 'Seis'), ('4', 'Cuatro')"_s);
    const QString vacia = datos() + u"Vacia.mdb"_s;
    db::Database::create(vacia).execute(u"create table season (id integer, name text)"_s);
    state().dbReloj.execute(u"insert into relbenci (bclub, rutab, contraseña) values "
                            u"('5', 'Datos\\Vacia.mdb', ''), ('6', 'Datos\\Falta.mdb', null), "
                            u"('4', '', null)"_s);
    state().settings().setSecret(u"Reloj.mdb"_s, u"relbenci.5"_s, u"cinc"_s);
    IdatosCol& w = abrir(Proveedor::Benzing);
    elegir(w, u"Socios"_s);

    // No season: nothing said, "Aceptar" as it was; the password from the
    // installation's secrets.
    club(w, u"5"_s);
    EXPECT_EQ(w.Combo2->count(), 0);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(externa(), vacia);
    EXPECT_EQ(w.Text4->text(), u"cinc"_s);

    // A missing file and an empty path: named, the club not accepted,
    // nothing else changed.
    dialogs().expectMessage(noAbre(u"No se encontró el archivo '"_s + datos() + u"Falta.mdb'."_s));
    club(w, u"6"_s);
    EXPECT_EQ(w.Text2->text(), u"6"_s);
    EXPECT_EQ(externa(), vacia);
    EXPECT_EQ(w.ruta, u"Datos\\Vacia.mdb"_s);
    EXPECT_EQ(w.Text4->text(), u"cinc"_s);
    dialogs().expectMessage(noAbre(u"El registro del reloj no da su ruta."_s));
    club(w, u"4"_s);
    EXPECT_EQ(externa(), vacia);
    // A folder is no database either.
    state().dbReloj.execute(u"update relbenci set rutab = 'Datos' where bclub = '4'"_s);
    dialogs().expectMessage(noAbre(u"Datos es una carpeta."_s));
    club(w, u"4"_s);
    EXPECT_EQ(externa(), vacia);
}

// The numbers of the list's rows.
QStringList numeros(const ui::ListView* l) {
    QStringList n;
    for (const QStringList& fila : l->rowTexts()) {
        n << fila.value(0);
    }
    return n;
}

// The Tipes fanciers listed into ListView1 from 1, stored after a No and a
// Yes, and listed again from 1 with "Grabar" still disabled.
TEST_F(IdatosColTest, TipesListsTheFanciersAndStoresThemAsMembers) {
    db::Database::open(tipes_).execute(
        u"insert into Zuechter values (57, 'Ana', 'Calle Uno'), (3, 'Luis', null)"_s);
    IdatosCol& w = abrir(Proveedor::Tipes);
    const auto listar = [&] {
        elegir(w, u"Socios"_s);
        w.Text2->setText(u"7"_s);
        w.Command1->click();
    };
    listar();
    ASSERT_EQ(w.ListView1->rowCount(), 2);
    EXPECT_EQ(w.ListView1->rowTexts()[0], (QStringList{u"1"_s, u"3"_s, u"Luis"_s, u"7"_s, u"0,00"_s,
                                                       u"0,00"_s, u"30"_s, u""_s}));
    EXPECT_EQ(ui::ListView::key(w.ListView1->row(1)), u"2"_s);
    EXPECT_EQ(w.Text1->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(w.Text1->isVisible());
    EXPECT_TRUE(w.Command6->isVisible());
    EXPECT_TRUE(w.ListView1->hasFocus());

    dialogs().expectMessage(u"¿Deseas Grabar los Socios?"_s, ui::Answer::No).title(u"Aviso"_s);
    w.Command6->click();
    EXPECT_FALSE(state().dbPal.exists(u"select 1 from socios where slicencia = 'C57'"_s));
    EXPECT_TRUE(w.Command6->isEnabled());

    dialogs().expectMessage(u"¿Deseas Grabar los Socios?"_s, ui::Answer::Yes);
    w.Command6->click();
    EXPECT_EQ(w.Text1->text(), u"2 Socios"_s);
    EXPECT_FALSE(w.Command6->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_TRUE(w.ListView1->hasFocus());
    EXPECT_TRUE(state().dbPal.exists(u"select 1 from socios where slicencia = 'C57' and "
                                     u"slicenreloj = '57' and reloj = 'TIPE' and "
                                     u"spoblacion = 'Calle Uno'"_s));

    listar();
    EXPECT_EQ(numeros(w.ListView1), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_TRUE(w.Command6->isVisible());
    EXPECT_FALSE(w.Command6->isEnabled());
}

// The Benzing pigeons listed twice, appended and numbered from 1 each time,
// the rows without chip ticked; "Grabar" adds the unticked rings once.
TEST_F(IdatosColTest, BenzingListsThePigeonsTwiceAndStoresTheUntickedOnce) {
    {
        db::Database b = db::Database::open(benzing_);
        b.execute(u"insert into fancier values (12, 'Doce', '10', '1')"_s);
        b.execute(u"insert into pigeon values (1, '10', '12', '50731', 'E1', 'Azul'), "
                  u"(2, '10', '12', '50732', ' ', ''), (3, '9', '12', '1', 'E3', '')"_s);
        b.execute(u"insert into lands values (1, 'España')"_s);
    }
    IdatosCol& w = abrir(Proveedor::Benzing);
    elegir(w, u"Palomas"_s);
    club(w, u"7"_s);
    w.Combo2->setCurrentIndex(w.Combo2->findText(u"10  Temporada diez"_s));
    w.Command1->click();
    w.Command4->click();
    w.Command4->click();
    EXPECT_EQ(numeros(w.ListView1), (QStringList{u"1"_s, u"2"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(w.ListView1->rowTexts()[0], (QStringList{u"1"_s, u"50731"_s, u"12"_s, u"Doce"_s,
                                                       u"7"_s, u"E1"_s, u"Azul"_s, u"España"_s}));
    QList<bool> marcas;
    for (int i = 0; i < w.ListView1->rowCount(); ++i) {
        marcas << ui::ListView::isChecked(w.ListView1->row(i));
    }
    EXPECT_EQ(marcas, (QList<bool>{false, true, false, true}));
    EXPECT_NE(w.Text1->text(), u"Proceso Terminado"_s);

    dialogs().expectMessage(u"¿Deseas Grabar las Palomas?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    w.Command6->click();
    EXPECT_EQ(w.Text1->text(), u"1 Palomas"_s);
    EXPECT_FALSE(w.Command6->isEnabled());
    db::Reader r = state().dbPal.read(u"select panilla, psocio, pais, pclub from paloma"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ((QStringList{r.text(0), r.text(1), r.text(2), r.text(3)}),
              (QStringList{u"50731"_s, u"C12"_s, u""_s, u"7"_s}));
    EXPECT_FALSE(r.next());
}

TEST_F(IdatosColTest, TheYearFrame) {
    {
        IdatosCol& w = abrir(Proveedor::Tipes);
        elegir(w, u"Palomas"_s);
        w.Text2->setText(u"7"_s);
        w.Command1->click();
        EXPECT_FALSE(w.Frame1->isVisible());
        EXPECT_TRUE(w.Frame2->isVisible());
        EXPECT_TRUE(w.Text3->hasFocus());
        EXPECT_EQ(w.Text3->text(), QString());
        dialogs()
            .expectMessage(u"¿Deseas Grabar las Anillas sin el Año?"_s, ui::Answer::No)
            .title(u"Aviso"_s);
        w.Command4->click();
        EXPECT_TRUE(w.Frame2->isVisible());
        w.Text3->setText(u"26"_s);
        QTest::keyClick(w.Text3, Qt::Key_Tab);
        EXPECT_EQ(w.anoGuardado, u"26"_s);
        w.Command4->click();
        EXPECT_FALSE(w.Frame2->isVisible());
    }
    IdatosCol& w = abrir(Proveedor::Benzing);
    elegir(w, u"Palomas"_s);
    club(w, u"7"_s);
    w.Command1->click();
    EXPECT_TRUE(w.Frame2->isVisible());
    EXPECT_EQ(w.Text3->text(), u"2026"_s);
    w.Text3->clear();
    dialogs().expectMessage(u"¿Deseas Grabar las Anillas sin el Año?"_s, ui::Answer::No);
    w.Command4->click();
    // Only "Exportar Palomas" asks.
    w.Option2->click();
    w.Command4->click();
    EXPECT_TRUE(w.Frame2->isVisible());

    // An option click empties the list and the result line and hides "Grabar".
    w.ListView1->addRow(u"1"_s, {u"1"_s});
    w.Text1->setText(u"3 Palomas"_s);
    w.mostrarGrabar(true);
    w.Option1->click();
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_TRUE(w.Command6->isHidden());
}

TEST_F(IdatosColTest, TheDriveBoxListsTheDrivesTirFiles) {
    const QString a = programFolder() + u"/unidades/A"_s;
    QDir().mkpath(a);
    for (const QString& f : {u"ACLUB0007.Tir"_s, u"Socios.TIR"_s, u"nota.txt"_s}) {
        QFile(a + u'/' + f).open(QIODevice::WriteOnly);
    }
    const QString e = programFolder() + u"/unidades/E"_s;
    QDir().mkpath(e);
    state().settings().setText(Setting::UnidadF, QString());
    IdatosCol& w = abrir(Proveedor::Tipes);

    struct Caso {
        QString unidad;
        QStringList lista;
        bool aviso;
    };
    for (const Caso& c :
         {Caso{u"A:"_s, {u"ACLUB0007.Tir"_s, u"Socios.TIR"_s}, false}, Caso{u"E:"_s, {}, false},
          Caso{u"F:"_s, {}, true}, Caso{u"D:"_s, {}, true}}) {
        SCOPED_TRACE(c.unidad.toStdString());
        if (c.aviso) {
            dialogs().expectMessage(u"No existen Ficheros"_s).title(u"Aviso"_s);
        }
        w.Combo1->setCurrentText(c.unidad);
        emit w.Combo1->activated(w.Combo1->currentIndex());
        EXPECT_EQ(w.Label1->text(), u"Ficheros en "_s + c.unidad.left(1));
        EXPECT_EQ(entradas(w.List1), c.lista);
    }
    // A file name is no choice: the Tipes window opens no club frame for it.
    w.Combo1->setCurrentText(u"A:"_s);
    emit w.Combo1->activated(w.Combo1->currentIndex());
    EXPECT_EQ(w.List1->currentRow(), 0);
    elegir(w, u"Socios.TIR"_s);
    EXPECT_FALSE(w.Frame1->isVisible());

    // C: asks for the file; a cancel adds the earlier title.
    state().TituloFichero = u"Antes.Tir"_s;
    dialogs().expectOpenFile(u"Abrir"_s, {});
    w.Combo1->setCurrentText(u"C:"_s);
    emit w.Combo1->activated(w.Combo1->currentIndex());
    EXPECT_EQ(entradas(w.List1), QStringList{u"Antes.Tir"_s});
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"Nuevo.Tir"_s);
    emit w.Combo1->activated(w.Combo1->currentIndex());
    EXPECT_EQ(entradas(w.List1), QStringList{u"Nuevo.Tir"_s});
    EXPECT_EQ(state().RutaFichero, datos() + u"Nuevo.Tir"_s);
    EXPECT_EQ(state().TituloFichero, u"Nuevo.Tir"_s);
    EXPECT_EQ(dialogs().records().last().filter, u"Todos los archivos (*.Tir)|*.*"_s);
}

TEST_F(IdatosColTest, EncesteLlegadaOpensTheArrivalsWindowOverTheClubsDatabase) {
    {
        IdatosCol& w = abrir(Proveedor::Tipes);
        elegir(w, u"Enceste/Llegada"_s);
        w.Text2->setText(u"7"_s);
        bool visto = false;
        windows().expectWindow(u"relojTC"_s, [&](QWidget*) {
            visto = true;
            EXPECT_EQ(externa(), tipes_);
            EXPECT_EQ(w.Text2->text(), u"7"_s);
        });
        w.Command1->click();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(windows().openings().last().modal);
        EXPECT_FALSE(w.Frame1->isVisible());
        EXPECT_TRUE(w.Command2->isEnabled());
    }
    state().colombodromo.dbExterna.close();
    IdatosCol& w = abrir(Proveedor::Benzing);
    elegir(w, u"Enceste/Llegada"_s);
    club(w, u"7"_s);
    state().colombodromo.dbExterna.close();
    w.Text4->setText(u"otra"_s);
    // Reopened with the club's password.
    windows().expectWindow(u"relojTC"_s, [&](QWidget*) {
        EXPECT_EQ(externa(), benzing_);
        EXPECT_EQ(w.Text4->text(), u"clave"_s);
    });
    w.Command1->click();
    EXPECT_FALSE(w.Frame1->isVisible());

    // A club the registry lacks opens nothing.
    elegir(w, u"Enceste/Llegada"_s);
    w.Text2->setText(u"8"_s);
    dialogs().expectMessage(u"Club sin Rtua ni contraseña puesta en Reloj"_s);
    w.Command1->click();
    EXPECT_TRUE(w.Frame1->isVisible());
}

// The licence letter is the listed club's: "Cancelar" in the club frame
// after listing, which empties the box, does not change what "Grabar" stores.
TEST_F(IdatosColTest, GrabarTakesTheLetterOfTheClubTheRowsWereListedFor) {
    db::Database::open(tipes_).execute(
        u"insert into Zuechter (id, Name, adresse) values (15, 'Quince', 'Calle'), "
        u"(57, 'Cincuenta', 'Plaza')"_s);
    state().dbPal.execute(u"insert into socios (slicencia, snombre, sclub) values "
                          u"('C15', 'Antes', '7')"_s);
    IdatosCol& w = abrir(Proveedor::Tipes);
    elegir(w, u"Socios"_s);
    w.Text2->setText(u"7"_s);
    w.Command1->click();
    ASSERT_EQ(w.ListView1->rowCount(), 2);
    w.Command3->click();
    EXPECT_EQ(w.Text2->text(), QString());
    ASSERT_EQ(w.ListView1->rowCount(), 2);
    dialogs().expectMessage(QString::fromUtf16(venue::kGrabarSocios), ui::Answer::Yes);
    w.Command6->click();
    EXPECT_EQ(w.Text1->text(), u"2 Socios"_s);
    db::Reader r = state().dbPal.read(
        u"select slicencia, snombre, slicenreloj from socios order by slicencia"_s);
    QStringList guardados;
    while (r.next()) {
        guardados << r.text(0) + u'/' + r.text(1) + u'/' + r.text(2);
    }
    EXPECT_EQ(guardados, (QStringList{u"C15/Quince/15"_s, u"C57/Cincuenta/57"_s}));
}

// A venue database that opens but lacks the vendor's tables is named.
TEST_F(IdatosColTest, AVenueDatabaseWithoutItsTablesIsNamed) {
    QFile::remove(tipes_);
    db::Database::create(tipes_).execute(u"create table Otra (id integer)"_s);
    IdatosCol& w = abrir(Proveedor::Tipes);
    elegir(w, u"Socios"_s);
    w.Text2->setText(u"7"_s);
    dialogs().expectMessage(
        u"No se pueden leer los datos de %1: El motor de base de datos no encuentra la tabla o "
        u"consulta de entrada 'Zuechter'. Asegúrese de que existe y que su nombre está escrito "
        u"correctamente."_s.arg(QDir::toNativeSeparators(tipes_)));
    w.Command1->click();
    EXPECT_EQ(w.ListView1->rowCount(), 0);
}

TEST_F(IdatosColTest, AStoreThatDisabledGrabarKeepsItSoUntilTheWindowOpensAgain) {
    {
        IdatosCol& w = abrir(Proveedor::Benzing);
        w.mostrarGrabar(true);
        EXPECT_TRUE(w.Command6->isVisible());
        EXPECT_TRUE(w.Command6->isEnabled());
        w.deshabilitarGrabar();
        w.mostrarGrabar(false);
        EXPECT_TRUE(w.Command6->isHidden());
        w.mostrarGrabar(true);
        EXPECT_TRUE(w.Command6->isVisible());
        EXPECT_FALSE(w.Command6->isEnabled());
    }
    IdatosCol& w = abrir(Proveedor::Benzing);
    w.mostrarGrabar(true);
    EXPECT_TRUE(w.Command6->isEnabled());
}

TEST_F(IdatosColTest, EnterInTheClubAndYearBoxesDoesNotMoveTheFocus) {
    for (Proveedor p : {Proveedor::Tipes, Proveedor::Benzing}) {
        SCOPED_TRACE(p == Proveedor::Benzing ? "Benzing" : "Tipes");
        IdatosCol& w = abrir(p);
        elegir(w, u"Palomas"_s);
        w.Text2->setText(u"7"_s);
        QTest::keyClick(w.Text2, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(w.Text2->hasFocus());
        EXPECT_TRUE(w.Frame1->isVisible());
        if (p == Proveedor::Benzing) {
            club(w, u"7"_s);
        }
        w.Command1->click();
        ASSERT_TRUE(w.Frame2->isVisible());
        w.Text3->setText(u"26"_s);
        QTest::keyClick(w.Text3, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(w.Text3->hasFocus());
        EXPECT_TRUE(w.Frame2->isVisible());
        w_.reset();
    }
}

TEST_F(IdatosColTest, EscapeClosesTheOpenFrameFirst) {
    IdatosCol& w = abrir(Proveedor::Tipes);
    elegir(w, u"Socios"_s);
    w.Text2->setText(u"7"_s);
    QTest::keyClick(w.Text2, Qt::Key_Escape);
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.List1, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The venue club 7 with the Derby races D01 (452,870 m) and D02 (999 m):
// A2 (Álvaro) placed in both, faster than A1 (zeta); A3 (Álvaro) placed 0;
// A4 of an owner who is no member of the club.
class AsPalomasVentana : public IdatosColTest {
protected:
    void SetUp() override {
        IdatosColTest::SetUp();
        state().services.reports = &impresos_;
        state().CodRegion = u"Zir"_s;
        prepararInforme(programFolder(), datos());
        db::Database& pal = state().dbPal;
        pal.execute(u"insert into concurso (cocodigo, conasofe) values ('D01', 'D'), "
                    u"('D02', 'D'), ('N01', 'A')"_s);
        pal.execute(u"insert into socios (slicencia, snombre, sclub) values "
                    u"('C10', 'zeta', '7'), ('C20', 'Álvaro', '7')"_s);
        pal.execute(u"insert into paloma (panilla, pais, psocio, pclub) values "
                    u"('A1', 'E', 'C10', '7'), ('A2', 'E', 'C20', '7'), "
                    u"('A3', 'P', 'C20', '7'), ('A4', 'E', '99', '7')"_s);
        pal.execute(
            u"insert into coldeta (codigo, nasofe, club, anilla, distancia, provi, velocidad) "
            u"values ('D01', 'D', '7', 'A1', 452870, 3, 1200), "
            u"('D01', 'D', '7', 'A2', 452870, 1, 1300), ('D01', 'D', '7', 'A3', 452870, 0, 999), "
            u"('D02', 'D', '7', 'A1', 999, 2, 1100), ('D02', 'D', '7', 'A2', 999, 5, 1200), "
            u"('N01', 'A', '7', 'A4', 1000, 1, 900)"_s);
    }
    IdatosCol& clasificar() {
        IdatosCol& w = abrir(Proveedor::Benzing);
        elegir(w, u"As Palomas"_s);
        club(w, u"7"_s);
        w.Command1->click();
        return w;
    }
    static QStringList columna(const ui::ListView* l, int c) {
        QStringList r;
        for (int i = 0; i < l->rowCount(); ++i) {
            r << l->row(i)->text(c);
        }
        return r;
    }
    InformesVistos impresos_;
};

TEST_F(AsPalomasVentana, AsPalomasRanksReordersAndPrints) {
    IdatosCol& w = clasificar();
    EXPECT_FALSE(w.Frame1->isVisible());
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.ListView2, w.Command7, w.Command8, w.Frame4, w.Frame5}) {
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    }
    QStringList cabecera{u"Equipo"_s, u"Anilla"_s, u"Pais"_s, u"452K"_s, u"0K"_s};
    cabecera << QStringList(7, u" "_s) << u"Total"_s << u"Vel/Med"_s;
    EXPECT_EQ(cabeceras(w.ListView2), cabecera);
    EXPECT_EQ(w.ListView2->columnWidth(0), ui::twipsToPixels(3650.378));
    // By races placed, then mean speed.
    EXPECT_EQ(columna(w.ListView2, 1), (QStringList{u"A2"_s, u"A1"_s, u"A3"_s, u"A4"_s}));
    QStringList a2{u"Álvaro"_s, u"A2"_s, u"E"_s, u"1"_s, u"5"_s};
    a2 << QStringList(7, u"-"_s) << u"2"_s << u"1250,00"_s;
    EXPECT_EQ(w.ListView2->rowTexts().first(), a2);
    EXPECT_EQ(w.ListView2->row(3)->text(0), u" "_s);
    EXPECT_EQ(w.ListView2->row(2)->text(13), u"0,00"_s);
    EXPECT_TRUE(w.ListView2->hasFocus());

    // By team, then mean speed; the print stages the list's order.
    w.Option5->click();
    EXPECT_EQ(columna(w.ListView2, 1), (QStringList{u"A4"_s, u"A2"_s, u"A3"_s, u"A1"_s}));
    w.Command8->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(impresos_.vistos[0].windowTitle, u"Informe generado: - aspalob"_s);
    db::Database informe = db::Database::open(datos() + u"Informe.mdb"_s);
    EXPECT_EQ(columnaInforme(informe, u"aspalob"_s, u"anilla"_s),
              (QStringList{u"A4"_s, u"A2"_s, u"A3"_s, u"A1"_s}));

    w.Command7->click();
    for (QWidget* c : std::initializer_list<QWidget*>{w.ListView2, w.Command7, w.Command8}) {
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    }
}

TEST_F(AsPalomasVentana, AFilterWithoutMatchOrAClubWithoutDerbyRowsListsNothing) {
    {
        IdatosCol& w = clasificar();
        w.Text5->setText(u" C10 "_s);
        w.Option4->click();
        EXPECT_EQ(columna(w.ListView2, 1), QStringList{u"A1"_s});
        w.Text5->setText(u"99x"_s);
        w.Option4->click();
        EXPECT_EQ(w.ListView2->rowCount(), 0);
        EXPECT_EQ(w.ListView2->columnCount(), 14);
        EXPECT_FALSE(w.Command8->isVisible());
    }
    state().dbPal.execute(u"delete from coldeta"_s);
    dialogs()
        .expectMessage(u"No Hay Registro Palomas Selecionadas"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    IdatosCol& w = clasificar();
    EXPECT_EQ(w.ListView2->rowCount(), 0);
    EXPECT_FALSE(w.ListView2->isVisible());
    EXPECT_FALSE(w.Command8->isVisible());
}

} // namespace
