#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "app/schema/Catalogue.h"
#include "clocks/benzing/RABencing.h"
#include "clocks/licencias/Idatorcn1.h"
#include "clocks/tipes/Ipaltipe.h"
#include "clocks/tipes/Ppaltipe.h"
#include "common/listas/BarraNumerada.h"
#include "common/listas/VentanaRegistro.h"
#include "common/lookups/Ayudas.h"
#include "core/BasesDeTrabajo.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "exchange/census/Idatosex.h"
#include "exchange/census/Idatosexc.h"
#include "exchange/clubimport/IdatosTir.h"
#include "exchange/export/MCcclub.h"
#include "exchange/export/McenD.h"
#include "exchange/export/MclasF.h"
#include "exchange/export/Mclub.h"
#include "exchange/fedbatch/IdatosTirFKor.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/msdos/IDatosPal.h"
#include "exchange/otherimport/IdatosTormel.h"
#include "exchange/otherimport/Idatosocio.h"
#include "exchange/otherimport/Iregexcel.h"
#include "exchange/timeshift/AnadirT.h"
#include "exchange/utilities/CcConA.h"
#include "listings/members/Soclub.h"
#include "masterdata/clubs/Club.h"
#include "masterdata/federations/Feder.h"
#include "platform/db/Transaction.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBox.h"
#include "platform/ui/Widgets.h"
#include "platform/vendor/Benzing.h"
#include "src/masterdata/members/Socios.h" // not the tests fixture of that name
#include "tests/PrincipalPrueba.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/clocks/benzing/RegistrosBenzing.h"
#include "tests/exchange/census/ImpresoCenso.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Campeonato.h"
#include "tests/support/TablaDbf.h"
#include "venue/llegadas/relojTC.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A window's closing words with the longest count of short lines a file
// gives them.
const QString kCierreLargo = u"%1; 20.200 l\u00edneas m\u00e1s cortas que su registro"_s;

// The first windows a secretary meets, rendered offscreen as on a 1024x768
// screen: each fits the screen, no caption is cut and no box is squeezed.
// The pictures are left in <temp>/tirsel-pantallas to be looked at.
class Pantallas : public startup_test::StartupTest {
protected:
    void SetUp() override {
        instalar(u"2026"_s, {u"26"_s});
        db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
        // Long texts everywhere a panel or a box shows them.
        pal.execute(u"insert into federaciones (ccodigo, cnombre) values ('7', ?)"_s,
                    {u"FEDERACION COLOMBOFILA DE LAS TIERRAS ALTAS DEL NORTE Y DEL MAR"_s});
        pal.execute(u"insert into club (ccodigo, cnombre, ccalle, cpoblacion, cprovincia, ccorreo, "
                    u"cobser, cfede, czona) values ('12', ?, ?, ?, ?, ?, ?, '7', 'A')"_s,
                    {QString(50, u'N'), QString(50, u'C'), QString(50, u'P'), QString(50, u'V'),
                     QString(50, u'm'), QString(50, u'o')});
        pal.execute(u"insert into socios (slicencia, snombre, sclub) values ('77', ?, '12')"_s,
                    {QString(50, u'S')});
        pal.close();
        principal_ = ventanas_test::principalCargada(state(), catalogo_, programFolder());
        principal_->show();
        principal_->activar();
        carpeta_ =
            QDir::temp().filePath(escritorio() ? u"tirsel-pantallas-x11"_s : u"tirsel-pantallas"_s);
        QDir().mkpath(carpeta_);
    }

    QWidget* crear(const QString& nombre) {
        ventanas_.emplace_back(catalogo_.crear(nombre, state(), principal_.get()));
        return ventanas_.back().get();
    }

    // Shows the window, saves its picture and checks what a user would see.
    void revisar(QWidget* w, const QString& archivo) {
        SCOPED_TRACE(archivo.toStdString());
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(sitio().contains(w->frameGeometry())) << fuera(w);
        EXPECT_TRUE(w->grab().save(carpeta_ + u'/' + archivo));
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty() || l->wordWrap()) {
                continue;
            }
            if (l->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) {
                // A value that may be longer than its room is elided, never cut.
                auto* elided = qobject_cast<ui::ElidedLabel*>(l);
                EXPECT_NE(elided, nullptr) << "value cut: " << l->objectName().toStdString();
                if (elided && elided->shownText() != l->text()) {
                    EXPECT_TRUE(elided->shownText().endsWith(u'…'));
                    EXPECT_EQ(elided->toolTip(), l->text());
                }
                continue;
            }
            EXPECT_GE(l->width(), l->minimumSizeHint().width())
                << "caption cut: " << l->objectName().toStdString() << " \""
                << l->text().toStdString() << '"';
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && !b->text().isEmpty()) {
                EXPECT_GE(b->width(), b->minimumSizeHint().width())
                    << "button cut: " << b->text().toStdString();
            }
        }
        for (ui::StatusBox* e : w->findChildren<ui::StatusBox*>()) {
            // The closing words are seen whole.
            if (e->isVisible() && !e->text().isEmpty()) {
                EXPECT_GE(e->width(), e->sizeHint().width())
                    << "closing words cut: " << e->objectName().toStdString() << " \""
                    << e->text().toStdString() << '"';
            }
        }
        for (QListWidget* l : w->findChildren<QListWidget*>()) {
            // Each line a list names (a file, a line left out, a count) reads whole.
            if (!l->isVisible()) {
                continue;
            }
            for (int i = 0; i < l->count(); ++i) {
                EXPECT_LE(l->visualItemRect(l->item(i)).right(), l->viewport()->width())
                    << "line cut: " << l->objectName().toStdString() << " \""
                    << l->item(i)->text().toStdString() << '"';
            }
        }
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            // A box for a long text keeps room for a good part of it.
            if (e->isVisible() && e->maxLength() >= 30 && e->maxLength() < 32767) {
                EXPECT_GE(e->width(), 200) << "box squeezed: " << e->objectName().toStdString();
            }
        }
    }

    // A caption that is its control's own name ("Label8", "Frame4") or a tab
    // without one is a design name left for the user to see.
    static void sinNombresDeDiseno(QWidget* w) {
        static const QRegularExpression diseno(u"^[A-Za-z]+[0-9]+$"_s);
        const auto revisarTexto = [](QWidget* c, QString texto) {
            texto.remove(u'&');
            EXPECT_FALSE(texto == c->objectName() && diseno.match(texto).hasMatch())
                << "design name shown: " << c->objectName().toStdString();
        };
        for (QLabel* l : w->findChildren<QLabel*>()) {
            revisarTexto(l, l->text());
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            revisarTexto(b, b->text());
        }
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
            revisarTexto(g, g->title());
        }
        for (QTabBar* t : w->findChildren<QTabBar*>()) {
            for (int i = 0; i < t->count(); ++i) {
                EXPECT_FALSE(t->tabText(i).isEmpty())
                    << "tab without caption: " << t->objectName().toStdString() << " " << i;
            }
        }
    }

    // Every window in turn (below the tests).
    void recorrerVentanas(const std::function<void(QWidget*)>& revisarVentana);

    // The season as a federation's fills it at its longest: every name,
    // address and remark of the clubs, members, pigeons and races as wide as
    // its column (in words, as typed), phones and licences of all their
    // digits, counts of six digits, coordinates of seven.
    void llenarConValoresLargos() {
        db::Database& pal = state().dbPal;
        pal.execute(u"insert into concurso (cocodigo, cofecha, coenceste) values "
                    u"('C1', #05/30/2026#, '29/05/2026')"_s);
        pal.execute(u"insert into paloma (panilla, psocio, pclub, pais, psexo) values "
                    u"('26-1234567', '77', '12', 'E', 'M')"_s);
        schema::Catalogue cat;
        QString error;
        ASSERT_TRUE(schema::loadCatalogue(
            schema::catalogueFolder(testenv::sourceDir()) + u"/Pal.json"_s, cat, error))
            << error.toStdString();
        const QString palabras = u"MAXIMILIANO WENCESLAO DOM\u00cdNGUEZ DE LA MONTA\u00d1A "_s;
        const auto texto = [&palabras](int ancho) {
            QString t = palabras.repeated(ancho / palabras.size() + 1).left(ancho);
            if (t.endsWith(u' ')) {
                t.back() = u'W';
            }
            return t;
        };
        // The short columns a window shows as they are: phones, licences, identity
        // and postal numbers, clocks; and the dates.
        const QSet<QString> cifras{
            u"stelefono"_s, u"stelefon1"_s, u"stelefon2"_s,   u"sfax"_s,       u"ctelefono"_s,
            u"cfax"_s,      u"licreg"_s,    u"licnac"_s,      u"slitanden"_s,  u"registro"_s,
            u"cregistro"_s, u"snreloj"_s,   u"slicenreloj"_s, u"reloj"_s,      u"nreloj"_s,
            u"sdni"_s,      u"cdni"_s,      u"Nif"_s,         u"scodpostal"_s, u"ccodpostal"_s};
        const QSet<QString> fechas{u"fnac"_s, u"santiguedad"_s, u"pfechanac"_s};
        const QSet<QString> coordenadas{u"sordenada"_s, u"sabcisa"_s,    u"cordenada"_s,
                                        u"abcisa"_s,    u"coordenada"_s, u"coabcisa"_s};
        for (const QString& tabla :
             {u"club"_s, u"socios"_s, u"paloma"_s, u"concurso"_s, u"federaciones"_s}) {
            QStringList columnas;
            db::Params valores;
            for (const schema::Column& c : cat.table(tabla)->columns) {
                if (c.type == schema::ColumnType::Text && c.size >= 20) {
                    valores.append(texto(c.size));
                } else if (c.type == schema::ColumnType::Text && cifras.contains(c.name)) {
                    valores.append(QString(c.size, u'9'));
                } else if (c.type == schema::ColumnType::Text && c.name.startsWith(u"grupo"_s)) {
                    valores.append(QString(c.size, u'9')); // the zones of each release sector
                } else if (fechas.contains(c.name)) {
                    valores.append(u"28/12/2026"_s);
                } else if (c.type == schema::ColumnType::Long) {
                    valores.append(999999);
                } else if (coordenadas.contains(c.name)) {
                    valores.append(4999999.999);
                } else {
                    continue;
                }
                columnas.append(u'[' + c.name + u"] = ?"_s);
            }
            pal.execute(u"update "_s + tabla + u" set "_s + columnas.join(u", "_s), valores);
        }
    }

    // Every value a window shows reads whole: a caption or value is never
    // narrower than its text, nor elided outside a list.
    static void valoresEnteros(QWidget* w) {
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) {
                continue;
            }
            if (auto* elided = qobject_cast<ui::ElidedLabel*>(l)) {
                EXPECT_TRUE(elided->shownText() == l->text())
                    << "value elided: " << l->objectName().toStdString() << " \""
                    << elided->shownText().toStdString() << '"';
            } else if (l->wordWrap()) {
                EXPECT_GE(l->height(), l->heightForWidth(l->width()))
                    << "value cut: " << l->objectName().toStdString() << " \""
                    << l->text().toStdString() << '"';
            } else {
                EXPECT_GE(l->width(), l->minimumSizeHint().width())
                    << "value cut: " << l->objectName().toStdString() << " \""
                    << l->text().toStdString() << '"';
            }
        }
    }

    void TearDown() override {
        ventanas_.clear();
        principal_.reset();
    }

    // The room the windows have: the whole screen offscreen; on the virtual
    // X server what the task bar leaves of it.
    static QRect sitio() { return escritorio() ? QRect(0, 0, 1024, 728) : QRect(0, 0, 1024, 768); }
    static bool escritorio() { return qEnvironmentVariableIsSet("TIRSEL_ESCRITORIO"); }
    static std::string fuera(QWidget* w) {
        const QRect f = w->frameGeometry();
        return w->objectName().toStdString() + " at " + std::to_string(f.x()) + "," +
               std::to_string(f.y()) + " " + std::to_string(f.width()) + "x" +
               std::to_string(f.height());
    }

    app::CatalogoVentanas catalogo_;
    std::unique_ptr<app::DOREdodavi> principal_;
    std::vector<std::unique_ptr<QWidget>> ventanas_;
    QString carpeta_;
};

// The main window of a fresh installation shows every menu and toolbar
// button (no "»" to reach the rest), and opens again at the size the user
// left it at.
TEST_F(Pantallas, FirstWindowsBeginWithTheMainWindowShowingEveryMenuAndButton) {
    {
        // The size it asks for, before anything else in it can widen it.
        app::DOREdodavi nueva(state(), catalogo_);
        EXPECT_GE(nueva.width(), nueva.menuBar()->sizeHint().width());
        EXPECT_GE(nueva.width(), nueva.findChild<QToolBar*>(u"Toolbar1"_s)->sizeHint().width());
        EXPECT_LE(nueva.width(), sitio().width());
        EXPECT_LE(nueva.height(), sitio().height());
    }
    QApplication::processEvents();
    EXPECT_TRUE(sitio().contains(principal_->frameGeometry())) << fuera(principal_.get());
    auto* barra = principal_->findChild<QToolBar*>(u"Toolbar1"_s);
    for (QWidget* parte :
         {static_cast<QWidget*>(principal_->menuBar()), static_cast<QWidget*>(barra)}) {
        SCOPED_TRACE(parte->objectName().toStdString());
        for (QToolButton* mas : parte->findChildren<QToolButton*>()) {
            if (mas->objectName().endsWith(u"_ext_button"_s)) {
                EXPECT_FALSE(mas->isVisible());
            }
        }
        EXPECT_LE(parte->sizeHint().width(), parte->width());
    }
    EXPECT_TRUE(principal_->grab().save(carpeta_ + u"/DOREdodavi.png"_s));

    principal_->resize(900, 650);
    principal_->close();
    principal_ = std::make_unique<app::DOREdodavi>(state(), catalogo_);
    EXPECT_EQ(principal_->size(), QSize(900, 650));
}

TEST_F(Pantallas, FirstWindowsFitTheScreenWithNothingCut) {
    QWidget* lista = crear(u"Club1"_s);
    revisar(lista, u"Club1.png"_s);
    // The panel of a club with long texts does not widen the list.
    const int ancho = lista->width();
    QApplication::processEvents();
    EXPECT_EQ(lista->width(), ancho);

    auto* club = new clubs::Club(state(), principal_.get());
    ventanas_.emplace_back(club);
    club->abrir(listas::Modo::Modificar, u"12"_s);
    revisar(club, u"Club.png"_s);
    // The long federation name beside its code box reads whole, on more lines.
    auto* federacion = qobject_cast<ui::WrappedLabel*>(club->findChild<QLabel*>(u"Label26"_s));
    ASSERT_NE(federacion, nullptr);
    EXPECT_GT(federacion->height(), federacion->fontMetrics().height());
    EXPECT_GE(federacion->height(), federacion->heightForWidth(federacion->width()));

    auto* feder = new federaciones::Feder(state(), principal_.get());
    ventanas_.emplace_back(feder);
    feder->abrir(listas::Modo::Consulta, u"7"_s);
    revisar(feder, u"Feder.png"_s);
    // No empty band between the boxes and the buttons.
    EXPECT_LE(feder->height(), feder->sizeHint().height());

    // The federation window's one toolbar button says what it does.
    EXPECT_EQ(feder->findChild<QAction*>(u"cb"_s)->text(), u"Salir"_s);

    // The race list, its frames laid out by itself around the list base's.
    revisar(crear(u"Concurso1"_s), u"Concurso1.png"_s);

    QWidget* config = crear(u"Configuración"_s);
    revisar(config, u"Configuracion.png"_s);
    // "&Opciones" shows its mnemonic, not the "&".
    EXPECT_NE(config->findChild<QLabel*>(u"Opciones"_s)->buddy(), nullptr);

    // The utilities hub, each of its pages.
    auto* hub = qobject_cast<QTabWidget*>(crear(u"ImpExp"_s)->findChild<QTabWidget*>());
    ASSERT_NE(hub, nullptr);
    for (int i = 0; i < hub->count(); ++i) {
        hub->setCurrentIndex(i);
        revisar(hub->window(), u"ImpExp-%1.png"_s.arg(i));
    }
}

// The venue's Deroru window, then its settings and its message frames shown
// over its list, every block open (RColUni*.png).
TEST_F(Pantallas, TheVenueWindowShowsItsFramesOverItsListInsideTheScreen) {
    campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"CDerOru.mdb"_s);
    QWidget* w = crear(u"RColUni"_s);
    revisar(w, u"RColUni.png"_s);
    w->findChild<QPushButton*>(u"Command8"_s)->click();
    w->findChild<QPushButton*>(u"Command6"_s)->click();
    w->findChild<QPushButton*>(u"Command7"_s)->click();
    revisar(w, u"RColUni-Configuracion.png"_s);
    w->findChild<QPushButton*>(u"Command10"_s)->click();
    EXPECT_FALSE(w->findChild<QWidget*>(u"Frame8"_s)->isVisible());
    auto* mensajes = w->findChild<QWidget*>(u"Frame18"_s);
    mensajes->show();
    mensajes->raise();
    revisar(w, u"RColUni-Mensajes.png"_s);
    mensajes->hide();
    // A reading under way, then the notice of the continuous reading.
    for (const auto& [marco, archivo] : {std::pair{u"Frame5"_s, u"RColUni-Lectura.png"_s},
                                         std::pair{u"Frame11"_s, u"RColUni-Aviso.png"_s}}) {
        auto* f = w->findChild<QWidget*>(marco);
        f->show();
        f->raise();
        revisar(w, archivo);
        f->hide();
    }
}

// The venue's Mega window with its online buttons, then its settings with
// the Mega boxes, every block open (RColmega*.png).
TEST_F(Pantallas, TheMegaVenueWindowShowsItsSettingsOverItsListInsideTheScreen) {
    campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
    QWidget* w = crear(u"RColmega"_s);
    revisar(w, u"RColmega.png"_s);
    w->findChild<QPushButton*>(u"Command8"_s)->click();
    w->findChild<QPushButton*>(u"Command6"_s)->click();
    w->findChild<QPushButton*>(u"Command7"_s)->click();
    revisar(w, u"RColmega-Configuracion.png"_s);
}

// The venue import windows, their club and year frames shown; the Benzing
// one with its ranking's list and controls too (IdatosColT.png, IdatosColB*.png).
TEST_F(Pantallas, TheVenueImportWindowsShowTheirFramesInsideTheScreen) {
    for (const QString& nombre : {u"IdatosColT"_s, u"IdatosColB"_s}) {
        QWidget* w = crear(nombre);
        revisar(w, nombre + u".png"_s);
        for (const QString& marco : {u"Frame1"_s, u"Frame2"_s}) {
            w->findChild<QWidget*>(marco)->show();
        }
        revisar(w, nombre + u"-Marcos.png"_s);
        for (const QString& marco : {u"Frame1"_s, u"Frame2"_s}) {
            w->findChild<QWidget*>(marco)->hide();
        }
        // A fancier listing's rows, the Benzing ones with their ticks, and the
        // store's line under them.
        auto* lista = w->findChild<ui::ListView*>(u"ListView1"_s);
        lista->setCheckBoxes(nombre == u"IdatosColB"_s);
        for (int i = 1; i <= 40; ++i) {
            lista->addRow(QString::number(i),
                          {QString::number(i), QString::number(1000 + i), QString(50, u'N'),
                           u"CL01"_s, u"4456789,13"_s, u"512345,50"_s, u"30"_s, QString(50, u'D')});
        }
        lista->fitColumnsToContents();
        for (const QString& parte : {u"Text1"_s, u"Command6"_s}) {
            w->findChild<QWidget*>(parte)->show();
        }
        w->findChild<QLineEdit*>(u"Text1"_s)->setText(u"40 Socios Grabados"_s);
        revisar(w, nombre + u"-Lista.png"_s);
        if (nombre == u"IdatosColB"_s) {
            for (const QString& parte :
                 {u"ListView2"_s, u"Frame4"_s, u"Frame5"_s, u"Command7"_s, u"Command8"_s}) {
                w->findChild<QWidget*>(parte)->show();
            }
            revisar(w, nombre + u"-AsPalomas.png"_s);
        }
    }
}

// The venue race arrivals window over a Tipes venue's database, its venue
// club's coordinates and a race looked up (relojTC.png).
TEST_F(Pantallas, TheVenueArrivalsWindowShowsItsRaceAndClubInsideTheScreen) {
    const QString ruta = datos() + u"Tipes.mdb"_s;
    {
        db::Database venue = db::Database::create(ruta);
        venue.execute(u"create table reiseplan (ID text(5), ort text(40), auflass text(10))"_s);
        venue.execute(u"insert into reiseplan values ('3', 'Soria', '07:30'), "
                      "('12', 'Gran Premio de las Tierras Altas', '08:00')"_s);
    }
    state().dbPal.execute(u"update club set ntipo = 'Colombodromo', cordenada = 4650000, "
                          "abcisa = 450000, huso = '30', letral = 'V' where ccodigo = '12'"_s);
    state().dbPal.execute(u"insert into concurso (cocodigo, conombre, cofecha, coenceste, "
                          "cosuelta, coordenada, coabcisa, conasofe, coadujov, codias) values "
                          "('N1', ?, ?, '29/05/2026', '07:30', 4570000, 510000, 'N', 'A', 2)"_s,
                          {QString(50, u'R'), QDate(2026, 5, 30)});
    state().BotonPulsado = u"Command7"_s;
    state().colombodromo.dbExterna = db::Database::open(ruta, db::Database::Mode::ReadOnly);
    // Its opener with the venue club in its club box.
    QWidget* abridor = crear(u"IdatosColT"_s);
    abridor->findChild<QLineEdit*>(u"Text2"_s)->setText(u"12"_s);
    abridor->show();
    state().services.windows->track(abridor);
    ventanas_.emplace_back(new colombodromo::relojTC(state(), principal_.get()));
    QWidget* w = ventanas_.back().get();
    w->show();
    QApplication::setActiveWindow(w);
    auto* concurso = w->findChild<QLineEdit*>(u"Text3"_s);
    concurso->setFocus();
    concurso->setText(u"N1"_s);
    QTest::keyClick(concurso, Qt::Key_Tab);
    EXPECT_EQ(w->findChild<QLabel*>(u"Label11"_s)->text(), u"100000"_s);
    revisar(w, u"relojTC.png"_s);

    // A reading's members and the pigeons of the first (relojTC-Listas.png).
    db::Database& informe = core::abrirInforme(state());
    for (int i = 0; i < 14; ++i) {
        informe.execute(u"insert into coldeta (codigo, socio, anilla, pais, comprobacion, dia, "
                        "club, palreg, distancia, ordenadas, abcisas, huso, rosor, carre, tireal, "
                        "velocidad) values ('N1', ?, ?, 'ESP', '15:30:30', '1', '12', 10, "
                        "400000, '4650000,00', '450000,00', '30', ?, '30/05/2026', '510,50', "
                        "'783,5455')"_s,
                        {QString::number(10 + i % 4), u"26-%1"_s.arg(1234560 + i),
                         u"CHIP%1"_s.arg(9000000 + i)});
    }
    w->findChild<QWidget*>(u"ListView1"_s)->setFocus();
    QApplication::processEvents();
    revisar(w, u"relojTC-Listas.png"_s);
}

// The race export window with a race previewed: its boxes, options and
// both lists inside the screen (MclasF.png).
TEST_F(Pantallas, TheRaceExportWindowShowsAPreviewInsideTheScreen) {
    state().dbPal.execute(u"insert into concurso (cocodigo, conombre, cofecha, cosuelta) "
                          u"values ('R1', ?, '2026-05-03', '07:00')"_s,
                          db::Params{QVariant(QString(30, u'V'))});
    state().dbPal.execute(u"insert into palclub (pcccodigo, pcclub) values ('R1', '12')"_s);
    for (int i = 0; i < 30; ++i) {
        state().dbPal.execute(u"insert into coldeta (codigo, socio, club, anilla, pais, "
                              u"comprobacion, dia, distancia) values ('R1', '77', '12', ?, "
                              u"'E', '10:11:12', '1', 250000)"_s,
                              db::Params{QVariant(u"26-"_s + QString::number(1000000 + i))});
    }
    QWidget* w = crear(exportar::MclasF::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    auto* codigo = w->findChild<QLineEdit*>(u"Text1"_s);
    codigo->setFocus();
    QTest::keyClicks(codigo, u"R1"_s);
    QTest::keyClick(codigo, Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command3"_s))->click();
    QApplication::processEvents();
    revisar(w, u"MclasF.png"_s);
    sinNombresDeDiseno(w);
}

// The club import window after a pigeon census imported, with its option
// frame and the pigeon counts shown over it (IdatosTir-palomas.png).
TEST_F(Pantallas, TheClubImportWindowShowsItsCensusImportInsideTheScreen) {
    QStringList palomas{formatos::cabeceraDe(formatos::ClaseCenso::Palomas)};
    for (int i = 0; i < 3; ++i) {
        QString l = ficherosprueba::enColumnas({{1, u"26-00000"_s + QString::number(i)},
                                                {13, u"77"_s},
                                                {23, u"VELOZ"_s},
                                                {110, u"ES"_s}},
                                               176);
        l.replace(127, state().VersionPrograma.size(), state().VersionPrograma);
        palomas << l;
    }
    ficherosprueba::escribir(datos() + u"PALOMAS26T.TIR"_s, palomas);
    dialogs().expectMessage(u"No existen Ficheros"_s);
    auto* w = static_cast<clubimport::IdatosTir*>(crear(clubimport::IdatosTir::Nombre));
    auto* combo = w->findChild<QComboBox*>(u"Combo1"_s);
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"PALOMAS26T.TIR"_s);
    combo->setCurrentText(u"C:"_s);
    emit combo->activated(combo->currentIndex());
    w->List1_DblClick();
    EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1"_s)->text(), u"3 Palomas Importadas"_s);
    w->findChild<QWidget*>(u"Frame1"_s)->show();
    w->findChild<QWidget*>(u"Frame2"_s)->show();
    revisar(w, u"IdatosTir-palomas.png"_s);
    sinNombresDeDiseno(w);
    // The longest closing words a file gives, whole.
    w->findChild<QLineEdit*>(u"Text1"_s)->setText(kCierreLargo.arg(u"20.200 Registros Grabados"_s));
    revisar(w, u"IdatosTir-cierre.png"_s);
}

// The federation import window in each of its states: loaded, a race file
// previewed with its import kind and second race, then a pigeon file beside
// it, then a member file's options (IdatosTirF*.png).
TEST_F(Pantallas, TheFederationImportWindowShowsEveryStateInsideTheScreen) {
    // A race file with arrivals: the preview lists its rows and chooses "LLegadas".
    QStringList carrera = ficherosprueba::lineasCarrera({});
    for (int i = 0; i < 3; ++i)
        carrera.insert(ficherosprueba::filasCarrera(carrera),
                       ficherosprueba::lineaD({.licencia = QString::number(735 + i / 2),
                                               .anilla = u"26-000073"_s + QString::number(i),
                                               .hora = u"09:10:1"_s + QString::number(i),
                                               .dia = u"1"_s}));
    ficherosprueba::escribir(datos() + u"AConc000804T.TIR"_s, carrera);
    auto* w = static_cast<fedimport::IdatosTirF*>(crear(fedimport::IdatosTirF::Nombre));
    revisar(w, u"IdatosTirF.png"_s);
    sinNombresDeDiseno(w);
    // Every state keeps the size it opened with: none grows it past the screen.
    const QSize abierta = w->frameGeometry().size();
    const auto elegir = [&](const QString& nombre) {
        dialogs().expectOpenFile(u"Abrir"_s, datos() + nombre);
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command7"_s))->click();
        QApplication::processEvents();
    };
    elegir(u"AConc000804T.TIR"_s);
    dialogs().expectMessage(u"Palomas maximas por Socio  2  Palomas "_s).title(u"Aviso"_s);
    w->List1_DblClick();
    w->findChild<QRadioButton*>(u"Option5"_s)->setChecked(true);
    revisar(w, u"IdatosTirF-concurso.png"_s);
    EXPECT_TRUE(w->findChild<QWidget*>(u"Frame7"_s)->isVisible());
    // The race imported: its basketing counted, the closing status.
    w->findChild<QRadioButton*>(u"Option7"_s)->setChecked(true);
    dialogs().expectMessage(u"\u00bfConcurso sin Enceste Importado,Desea Importarlo?"_s,
                            ui::Answer::No);
    dialogs().expectMessage(u"Palomas maximas por Socio  2  Palomas "_s);
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command5"_s))->click();
    EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    revisar(w, u"IdatosTirF-importado.png"_s);
    elegir(u"PALOMAS260001A.TIR"_s);
    w->findChild<QWidget*>(u"Frame2"_s)->show();
    w->List1_DblClick();
    revisar(w, u"IdatosTirF-palomas.png"_s);
    // The pigeons listed with the rings the season holds.
    ficherosprueba::escribir(datos() + u"PALOMAS260001A.TIR"_s,
                             {formatos::cabeceraDe(formatos::ClaseCenso::Palomas),
                              ficherosprueba::enColumnas({{1, u"26-1234"_s},
                                                          {13, u"735"_s},
                                                          {23, u"PEREZ LOPEZ"_s},
                                                          {53, u"0001"_s},
                                                          {57, u"Macho"_s},
                                                          {63, u"ROJO"_s},
                                                          {110, u"es"_s}},
                                                         176)});
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command8"_s))->click();
    revisar(w, u"IdatosTirF-listapalomas.png"_s);
    // A member file's options, then its lofts and tandems listed.
    QStringList socios{formatos::cabeceraDe(formatos::ClaseCenso::Socios)};
    for (int i = 0; i < 3; ++i)
        socios << ficherosprueba::enColumnas({{1, QString::number(735 + i)},
                                              {11, u"PEREZ LOPEZ, JUAN"_s},
                                              {41, u"0001"_s},
                                              {145, u"4398761.25"_s},
                                              {155, u"512345.50"_s},
                                              {165, u"30"_s},
                                              {226, u"LOS DOS"_s},
                                              {258, u"A12"_s},
                                              {268, u"S"_s},
                                              {350, u"B-13"_s}},
                                             475);
    ficherosprueba::escribir(datos() + u"SOCIOS26T.TIR"_s, socios);
    elegir(u"SOCIOS26T.TIR"_s);
    w->List1_DblClick();
    revisar(w, u"IdatosTirF-socios.png"_s);
    for (const auto& [opcion, png] : {std::pair{u"Option1"_s, u"IdatosTirF-coordenadas.png"_s},
                                      {u"Option8"_s, u"IdatosTirF-tanden.png"_s}}) {
        w->List1_DblClick();
        w->findChild<QRadioButton*>(opcion)->setChecked(true);
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command1"_s))->click();
        EXPECT_EQ(w->findChild<QLineEdit*>(u"Text1"_s)->text(), u"Proceso Terminado"_s);
        revisar(w, png);
    }
    // The longest closing words a file gives, whole beside the bar.
    w->findChild<QLineEdit*>(u"Text1"_s)->setText(kCierreLargo.arg(u"Proceso Terminado"_s));
    revisar(w, u"IdatosTirF-cierre.png"_s);
    // A loft registry file is listed as soon as previewed.
    ficherosprueba::escribir(datos() + u"Registro26T.TIR"_s,
                             {formatos::cabeceraDe(formatos::ClaseCenso::Registro),
                              ficherosprueba::enColumnas({{1, u"735"_s},
                                                          {11, u"PEREZ LOPEZ, JUAN"_s},
                                                          {41, u"0001"_s},
                                                          {45, u"CR-0001"_s},
                                                          {60, u"A"_s},
                                                          {68, u"Macho"_s},
                                                          {74, u"SORIA"_s},
                                                          {126, u"RS-735"_s}},
                                                         190)});
    elegir(u"Registro26T.TIR"_s);
    w->List1_DblClick();
    revisar(w, u"IdatosTirF-registros.png"_s);
    sinNombresDeDiseno(w);
    EXPECT_EQ(w->frameGeometry().size(), abierta);
}

// The federation's batch import after a run over its mail folder: the
// races listed, one closed to changes, and the log (IdatosTirFKor.png).
TEST_F(Pantallas, TheBatchImportWindowShowsItsListAndLog) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    state().dbConfig.execute(u"update config set rutacorreo = 'Correo\\'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    state().dbPal.execute(u"insert into concurso (cocodigo, edi) values ('000034', 'No')"_s);
    QDir().mkpath(programFolder() + u"/Correo"_s);
    for (const QString& n : {u"EConc000034C001.Tir"_s, u"RConc000034C001.Tir"_s,
                             u"EConcN2A001C002.Tir"_s, u"RConcN2A001C002.Tir"_s})
        ficherosprueba::escribir(programFolder() + u"/Correo/"_s + n, {u"*"_s});
    QWidget* w = crear(fedbatch::IdatosTirFKor::Nombre);
    revisar(w, u"IdatosTirFKor.png"_s);
    w->findChild<QAbstractButton*>(u"Command11"_s)->click();
    w->findChild<QAbstractButton*>(u"Command7"_s)->click();
    EXPECT_EQ(w->findChild<QListWidget*>(u"List1"_s)->count(), 8);
    revisar(w, u"IdatosTirFKor-informe.png"_s);
    sinNombresDeDiseno(w);
}

// The other race program's import with a joint workbook read: the race
// header, the four clubs and the pigeons (IdatosTormel.png).
TEST_F(Pantallas, TheOtherProgramsRaceImportShowsAJointWorkbookInsideTheScreen) {
    libros::Celdas celdas{{u"U3"_s, u"R12"_s},
                          {u"C5"_s, u"CUENCA DEL RIO JUCAR"_s},
                          {u"C6"_s, QDate(2024, 5, 4)},
                          {u"M6"_s, 8.0},
                          {u"N6"_s, 30.0},
                          {u"U7"_s, 512345.5},
                          {u"U8"_s, 4412345.25},
                          {u"C8"_s, 340.0},
                          {u"C9"_s, 32.5}};
    for (int r = 3; r <= 6; ++r)
        celdas += libros::Celdas{{u"X%1"_s.arg(r), u"00%1"_s.arg(r * 11)},
                                 {u"W%1"_s.arg(r), u"CLUB COLOMBOFILO NUMERO %1"_s.arg(r)},
                                 {u"Y%1"_s.arg(r), 40.0 + r},
                                 {u"Z%1"_s.arg(r), 7.0 + r}};
    for (int r = 11; r < 41; ++r)
        celdas += libros::Celdas{{u"B%1"_s.arg(r), u"SOCIO DE NOMBRE LARGO %1"_s.arg(r)},
                                 {u"C%1"_s.arg(r), 54300.0 + r},
                                 {u"D%1"_s.arg(r), 24.0},
                                 {u"E%1"_s.arg(r), 1.0},
                                 {u"F%1"_s.arg(r), 11.0},
                                 {u"G%1"_s.arg(r), double(r)},
                                 {u"H%1"_s.arg(r), 5.0},
                                 {u"I%1"_s.arg(r), 3.0},
                                 {u"N%1"_s.arg(r), 150.0 + r},
                                 {u"O%1"_s.arg(r), 250123.0},
                                 {u"P%1"_s.arg(r), 1666.6667},
                                 {u"S%1"_s.arg(r), u"0033"_s},
                                 {u"T%1"_s.arg(r), u"%1/2019"_s.arg(7300 + r)},
                                 {u"U%1"_s.arg(r), 512000.5},
                                 {u"V%1"_s.arg(r), 4412000.25}};
    libros::escribirLibro(datos() + u"conjunto.xlsx"_s, celdas);
    auto* w = static_cast<otherimport::IdatosTormel*>(crear(otherimport::IdatosTormel::Nombre));
    revisar(w, u"IdatosTormel-vacia.png"_s);
    w->findChild<QRadioButton*>(u"Option3"_s)->setChecked(true);
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"conjunto.xlsx"_s);
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command1"_s))->click();
    w->List1_DblClick();
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command3"_s))->click();
    QApplication::processEvents();
    revisar(w, u"IdatosTormel.png"_s);
    sinNombresDeDiseno(w);
}

// The loft registry import with a club's workbook listed, and the licence
// import with a club's licences (Iregexcel.png, Idatosocio.png).
TEST_F(Pantallas, TheRegistryAndLicenceImportsShowTheirListsInsideTheScreen) {
    libros::Celdas registro{{u"A4"_s, u"0012"_s},
                            {u"B4"_s, u"CLUB COLOMBOFILO DE LAS TIERRAS ALTAS"_s},
                            {u"C4"_s, u"ES-45-0012"_s}};
    libros::Celdas licencias;
    for (int r = 6; r < 36; ++r) {
        registro += libros::Celdas{{u"A%1"_s.arg(r), 4700.0 + r},
                                   {u"B%1"_s.arg(r), u"Socio de nombre largo numero %1"_s.arg(r)},
                                   {u"C%1"_s.arg(r), u"ES-45-%1"_s.arg(r)},
                                   {u"D%1"_s.arg(r), u"Villanueva de la Jara"_s},
                                   {u"E%1"_s.arg(r), 4412345.5},
                                   {u"F%1"_s.arg(r), 512345.25},
                                   {u"G%1"_s.arg(r), u"30"_s}};
        licencias += libros::Celdas{{u"A%1"_s.arg(r - 4), u"H"_s},
                                    {u"B%1"_s.arg(r - 4), u"7"_s},
                                    {u"C%1"_s.arg(r - 4), u"C.D. COLOMBOFILO TIERRAS ALTAS"_s},
                                    {u"D%1"_s.arg(r - 4), u"SOCIO DE NOMBRE LARGO %1"_s.arg(r)},
                                    {u"H%1"_s.arg(r - 4), QDate(1970, 4, 5)},
                                    {u"I%1"_s.arg(r - 4), 7300.0 + r}};
    }
    registro.append({u"A36"_s, u"*"_s});
    libros::escribirLibro(datos() + u"registro.xlsx"_s, registro);
    libros::escribirLibro(datos() + u"licencias.xlsx"_s, licencias);
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    pal.execute(u"update club set ccodfed = '7' where ccodigo = '12'"_s);
    pal.close();

    auto* r = static_cast<otherimport::Iregexcel*>(crear(otherimport::Iregexcel::Nombre));
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"registro.xlsx"_s);
    qobject_cast<QAbstractButton*>(r->findChild<QWidget*>(u"Command4"_s))->click();
    r->LeerRegistroExcel();
    revisar(r, u"Iregexcel.png"_s);
    sinNombresDeDiseno(r);

    auto* l = static_cast<otherimport::Idatosocio*>(crear(otherimport::Idatosocio::Nombre));
    l->show();
    QApplication::setActiveWindow(l);
    QApplication::processEvents();
    auto* club = l->findChild<QLineEdit*>(u"Text1"_s);
    club->setFocus();
    QTest::keyClicks(club, u"12"_s);
    QTest::keyClick(club, Qt::Key_Tab);
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"licencias.xlsx"_s);
    qobject_cast<QAbstractButton*>(l->findChild<QWidget*>(u"Command4"_s))->click();
    revisar(l, u"Idatosocio.png"_s);
    sinNombresDeDiseno(l);
}

// The census printout import with a member's thirty pigeons read
// (Idatosex.png), and stored with fourteen lines left out for want of a ring:
// the closing words that name them read whole (Idatosex-grabado.png).
TEST_F(Pantallas, TheCensusPrintoutImportShowsThePrintoutsPigeons) {
    QList<impreso::Paloma> palomas;
    for (int i = 0; i < 30; ++i)
        palomas.append(
            {u"ESP"_s, u"%1"_s.arg(1234500 + i), u"24"_s, u"M"_s, u"PIZARRA INTENSO MUY"_s});
    impreso::escribir(datos() + u"censo.prn"_s, palomas, u"77"_s, u"78"_s);
    QStringList lineas = text::readText(datos() + u"censo.prn"_s).lines;
    for (int i = 20; i < 34; ++i)
        lineas[i].clear();
    text::writeLines(datos() + u"censo.prn"_s, lineas);
    auto* w = crear(census::Idatosex::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    auto* licencia = w->findChild<QLineEdit*>(u"Text2"_s);
    licencia->setFocus();
    QTest::keyClicks(licencia, u"77"_s);
    QTest::keyClick(licencia, Qt::Key_Return);
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"censo.prn"_s);
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command1"_s))->click();
    QApplication::processEvents();
    revisar(w, u"Idatosex.png"_s);
    sinNombresDeDiseno(w);
    QTest::mouseClick(w->findChild<QPushButton*>(u"Command3"_s), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(
        w->findChild<QLineEdit*>(u"Text1"_s)->text().endsWith(u"y 4 m\u00e1s de censo.prn"_s));
    revisar(w, u"Idatosex-grabado.png"_s);
}

// The census import with a workbook's census read, its holder found and
// the Ferlan review listed (IdatosexcFerlan.png).
TEST_F(Pantallas, TheCensusImportShowsTheFerlanReview) {
    libros::Celdas censo{
        {u"J16"_s, 2024.0}, {u"D17"_s, QString(40, u'T')}, {u"K17"_s, u"77"_s}, {u"F24"_s, 25.0}};
    for (int i = 0; i < 25; ++i) {
        const QString r = QString::number(26 + i);
        censo += libros::Celdas{{u"B"_s + r, double(i + 1)}, {u"C"_s + r, u"ESP"_s},
                                {u"D"_s + r, 8150700.0 + i}, {u"E"_s + r, 2024.0},
                                {u"F"_s + r, u"M"_s},        {u"G"_s + r, u"PIZARRA"_s}};
    }
    libros::escribirLibro(datos() + u"censo.xlsx"_s, censo, u"censo"_s);
    const QString ferlan = datos() + u"Palomas.mdb"_s;
    {
        db::Database b = db::Database::create(ferlan);
        b.execute(u"create table Palomas (anilla text(20), socio text(3), club text(4), "
                  u"sexo text(1), color integer, chipElectronico text(10), [a\u00f1o] text(4))"_s);
        b.execute(u"create table [Maestro de Socios] (codigo text(3), club text(4), "
                  u"Nombre text(30), Apellidos text(30))"_s);
        b.execute(u"insert into [Maestro de Socios] values ('007', 'C12', ?, ?)"_s,
                  {QString(30, u'N'), QString(30, u'A')});
        db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
        pal.execute(u"update socios set reloj = 'Unikon', slicenreloj = '007'"_s);
    }
    state().dbReloj.execute(u"insert into rderoru (club, rutau) values ('12', ?)"_s, {ferlan});
    auto* w = crear(census::Idatosexc::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    const auto pulsar = [w](const QString& n) {
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(n))->click();
        QApplication::processEvents();
    };
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"censo.xlsx"_s);
    pulsar(u"Command4"_s);
    w->findChild<QWidget*>(u"Command1"_s)->show();
    pulsar(u"Command1"_s);
    pulsar(u"Option1"_s);
    pulsar(u"Command5"_s);
    pulsar(u"Command6"_s);
    revisar(w, u"IdatosexcFerlan.png"_s);
    sinNombresDeDiseno(w);
}

// The MS-DOS import with the six kinds of the diskette listed, as the
// import of one stands while its closing count is shown (IDatosPal.png).
TEST_F(Pantallas, TheMsdosImportListsTheDiskettesKinds) {
    const QString a = programFolder() + u"/unidades/A"_s;
    QDir().mkpath(a);
    for (const char* n :
         {"COLCLUB.DBF", "COLSOCI.DBF", "COLPALO.DBF", "COLCONC.DBF", "COLDETA.DBF", "COLPACL.DBF"})
        testenv::escribirDbf(a + u'/' + QString::fromLatin1(n), {{"codigo", FTString, 8}},
                             {{{"0001"}}, {{"0002"}}}, nullptr);
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s);
    auto* w = static_cast<msdos::IDatosPal*>(crear(msdos::IDatosPal::Nombre));
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    w->findChild<QLineEdit*>(u"Text3"_s)->setText(u"2"_s);
    w->findChild<QLineEdit*>(u"Text5"_s)->setText(u"1"_s);
    auto* barra = w->findChild<QProgressBar*>(u"ProgressBar1"_s);
    barra->setRange(0, 2);
    barra->setValue(1);
    barra->show();
    revisar(w, u"IDatosPal.png"_s);
    sinNombresDeDiseno(w);
}

// The flight-time adjustment window with a club's rows listed an hour later,
// by the member's licence typed in lower case (AnadirT.png).
TEST_F(Pantallas, TheFlightTimeAdjustmentWindowListsTheNewTimesInsideTheScreen) {
    state().dbPal.execute(u"insert into concurso (cocodigo, conombre, cosuelta, coamanecer, "
                          u"coatardecer, codias) values ('R1', ?, '07:00', '07:30', '21:00', 2)"_s,
                          db::Params{QVariant(QString(30, u'V'))});
    state().dbPal.execute(u"insert into club (ccodigo, cnombre) values ('0012', ?)"_s,
                          db::Params{QVariant(QString(30, u'C'))});
    state().dbPal.execute(u"insert into socios (slicencia, snombre, sclub) values "
                          u"('A77', ?, '0012')"_s,
                          db::Params{QVariant(QString(30, u'S'))});
    for (int i = 0; i < 30; ++i) {
        state().dbPal.execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, "
                              u"dia, distancia, nreloj) values ('R1', 'A77', '0012', ?, "
                              u"'10:11:12', '1', 250000.5, '1')"_s,
                              db::Params{QVariant(u"26-"_s + QString::number(1000000 + i))});
    }
    QWidget* w = crear(timeshift::AnadirT::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Option2"_s))->click();
    for (const auto& [caja, texto] :
         {std::pair{u"Text5"_s, u"r1"_s}, std::pair{u"Text1"_s, u"a77"_s},
          std::pair{u"Text7"_s, u"010000"_s}}) {
        auto* box = w->findChild<QLineEdit*>(caja);
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(box, texto);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(u"Command1"_s))->click();
    QApplication::processEvents();
    revisar(w, u"AnadirT.png"_s);
    sinNombresDeDiseno(w);
}

// The race maintenance windows with a race, a race file and two members in
// them, keyboard typed (Ccncs.png, CcConA.png, csocvuelo.png, QuitaPR.png,
// CSPalA.png).
TEST_F(Pantallas, TheRaceMaintenanceWindowsShowWhatWasTypedInsideTheScreen) {
    db::Database& pal = state().dbPal;
    pal.execute(u"insert into concurso (cocodigo, conombre, conasofe) values ('R1', ?, 'S'), "
                u"('R2', ?, 'A')"_s,
                {QString(30, u'V'), QString(30, u'W')});
    pal.execute(u"insert into socios (slicencia, snombre, sclub) values ('A77', ?, '12')"_s,
                {QString(50, u'T')});
    for (int i = 0; i < 30; ++i) {
        const QString anilla = u"26-"_s + QString::number(1000000 + i);
        pal.execute(u"insert into coldeta (codigo, socio, club, anilla) values ('R1', '77', "
                    u"'12', ?), ('R2', 'A77', '12', ?)"_s,
                    {anilla, i % 3 ? anilla : u"26-9"_s + anilla});
    }
    const auto teclear = [](QWidget* w, const QString& caja, const QString& texto) {
        auto* box = w->findChild<QWidget*>(caja);
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    const auto mostrar = [](QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    };
    const auto pulsar = [](QWidget* w, const QString& boton) {
        qobject_cast<QAbstractButton*>(w->findChild<QWidget*>(boton))->click();
        QApplication::processEvents();
    };

    QWidget* w = crear(u"Ccncs"_s);
    mostrar(w);
    teclear(w, u"Text1"_s, u"r1"_s);
    teclear(w, u"Text3"_s, u"r9"_s);
    teclear(w, u"Combo1"_s, {});
    revisar(w, u"Ccncs.png"_s);
    sinNombresDeDiseno(w);
    w->close();

    const QString fichero = datos() + u"AConc000034C001.Tir"_s;
    ASSERT_TRUE(QFile::copy(
        testenv::sourceDir() + u"/tests/fixtures/exchange/codigo/AConc000034C001.Tir"_s, fichero));
    dialogs().expectOpenFile(u"Abrir Archivo de Concurso"_s, fichero);
    w = crear(utilities::CcConA::Nombre);
    mostrar(w);
    QApplication::processEvents();
    auto* lista = w->findChild<QListWidget*>(u"List1"_s);
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
    QApplication::processEvents();
    teclear(w, u"Text3"_s, u"12"_s);
    teclear(w, u"Combo1"_s, u"R"_s);
    revisar(w, u"CcConA.png"_s);
    sinNombresDeDiseno(w);
    w->findChild<QLineEdit*>(u"Text5"_s)->setText(kCierreLargo.arg(u"Proceso Termimado"_s));
    revisar(w, u"CcConA-cierre.png"_s);
    w->close();

    state().BotonPulsado = u"Command21"_s;
    w = crear(u"csocvuelo"_s);
    mostrar(w);
    teclear(w, u"Text1"_s, u"77"_s);
    teclear(w, u"Text3"_s, u"a77"_s);
    pulsar(w, u"Command1"_s);
    revisar(w, u"csocvuelo.png"_s);
    sinNombresDeDiseno(w);
    w->close();

    w = crear(u"QuitaPR"_s);
    mostrar(w);
    teclear(w, u"Text1"_s, u"r1"_s);
    teclear(w, u"Text3"_s, u"r2"_s);
    pulsar(w, u"Command1"_s);
    revisar(w, u"QuitaPR.png"_s);
    sinNombresDeDiseno(w);
    w->close();

    w = crear(u"CSPalA"_s);
    mostrar(w);
    for (const auto& [caja, texto] :
         {std::pair{u"Text1"_s, u"A77"_s}, std::pair{u"Text6"_s, u"12"_s},
          std::pair{u"Text3"_s, u"77"_s}, std::pair{u"Text7"_s, u"12"_s}}) {
        teclear(w, caja, texto);
    }
    pulsar(w, u"Command1"_s);
    revisar(w, u"CSPalA.png"_s);
    sinNombresDeDiseno(w);
}

// Every button of a numbered toolbar shows its picture, its number and its
// caption; each line of the legend shown stands level with its button, beside
// a toolbar down the window's side, under one along its top.
void revisarLineas(const listas::BarraNumerada& barra) {
    QWidget* ventana = barra.barra()->window();
    const bool vertical = barra.barra()->orientation() == Qt::Vertical;
    for (int n = 1; n <= barra.cantidad(); ++n) {
        QAction* a = barra.accion(n);
        QWidget* boton = barra.barra()->widgetForAction(a);
        if (a->isSeparator() || !boton || !boton->isVisible()) {
            continue;
        }
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
        QLabel* linea = barra.lineaLeyenda(a->objectName());
        if (!linea) {
            continue;
        }
        const QString numero = linea->text().simplified().section(u' ', 0, 0);
        if (numero.size() <= 2) {
            EXPECT_TRUE(a->text().startsWith(numero + u' ')) << a->text().toStdString();
        }
        ASSERT_TRUE(linea->isVisible());
        const QRect b(boton->mapTo(ventana, QPoint(0, 0)), boton->size());
        const QRect l(linea->mapTo(ventana, QPoint(0, 0)), linea->size());
        if (vertical) {
            EXPECT_LE(std::abs(l.center().y() - b.center().y()), 1);
            EXPECT_GT(l.left(), b.right());
        } else {
            EXPECT_LE(std::abs(l.center().x() - b.center().x()), 1);
            EXPECT_GT(l.top(), b.bottom());
        }
    }
}

// On the users' 1024x768 screen every registered window opens inside the
// screen, its frame included. The member record, larger than the screen,
// scrolls its boxes while its buttons and label boxes stay in view, and a box
// reached by the keyboard scrolls into view; the main window keeps inside
// the screen with a caption longer than the screen is wide (pictures
// Socios.png, DOREdodavi.png).
// The club export window with a code typed and its name shown (Mclub.png).
TEST_F(Pantallas, TheClubExportWindowShowsTheChosenClub) {
    state().dbPal.execute(u"insert into club (ccodigo, cnombre) values ('0012', ?)"_s,
                          db::Params{QVariant(QString(50, u'N'))});
    QWidget* w = crear(exportar::Mclub::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    auto* codigo = w->findChild<QLineEdit*>(u"Text1"_s);
    codigo->setFocus();
    QTest::keyClicks(codigo, u"0012"_s);
    QTest::keyClick(codigo, Qt::Key_Return);
    QApplication::processEvents();
    revisar(w, u"Mclub.png"_s);
    sinNombresDeDiseno(w);
}

// The loft-register window with every club's grouped list, then its
// tandem list, each scrolling inside the screen (McenD*.png).
TEST_F(Pantallas, TheLoftRegisterWindowListsInsideTheScreen) {
    for (int i = 0; i < 40; ++i)
        state().dbPal.execute(u"insert into socios (slicencia, snombre, sclub, standen, liccon2, "
                              u"sordenada, sabcisa, shuso, registro) values (?, ?, '12', 'Si', "
                              u"'77', 4398761.25, 345678.5, '30', 'R-0012-000123')"_s,
                              {QString::number(100 + i), QString(50, u'S')});
    for (const auto& [opcion, archivo] :
         {std::pair{u"Exportar N\u00ba de Registro"_s, u"McenD.png"_s},
          std::pair{u"Exportar Tanden y Z.Infl."_s, u"McenD-tanden.png"_s}}) {
        state().OpcionElegida = opcion;
        QWidget* w = crear(exportar::McenD::Nombre);
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        if (archivo == u"McenD-tanden.png")
            w->findChild<QRadioButton*>(u"Option3"_s)->click();
        auto* codigo = w->findChild<QLineEdit*>(u"Text1"_s);
        codigo->setFocus();
        QTest::keyClicks(codigo, u"T"_s);
        QTest::keyClick(codigo, Qt::Key_Return);
        QApplication::processEvents();
        revisar(w, archivo);
        sinNombresDeDiseno(w);
        w->close();
    }
}

// The flight-plan window of Kordia's federation with its zones and a
// season's races, listed by code for a zone and ticked (MCcclub.png).
TEST_F(Pantallas, TheFlightPlanWindowListsAZonesRaces) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    state().dbConfig.execute(u"update config set comunidad = 'Kordia', confutm = true"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    state().dbComuzona.execute(u"delete from zona"_s);
    state().dbComuzona.execute(u"insert into zona (codigo, nombre) values ('3', ?)"_s,
                               db::Params{QVariant(QString(30, u'Z'))});
    state().rsZona = state().dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
    for (const char16_t* codigo : {u"3A", u"N3LARGOS", u"T1", u"N4"}) {
        state().dbPal.execute(
            u"insert into concurso (cocodigo, conombre, coenceste, cofecha, conasofe, coadujov, "
            u"mcampto, coordenada, coabcisa, cohuso, codias, coamanecer, coatardecer, cociento) "
            u"values (?, ?, '04/06/2026', ?, 'N', 'A', 'F', 4612345.5, 512345.25, '30', 2, "
            u"'06:30', '21:45', 25)"_s,
            {QString::fromUtf16(codigo), QString(50, u'V'), QDate(2026, 6, 5)});
    }
    QWidget* w = crear(exportar::MCcclub::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    w->findChild<QAbstractButton*>(u"Check4"_s)->click();
    auto* zonas = w->findChild<QComboBox*>(u"Combo1"_s);
    zonas->setFocus();
    QTest::keyClick(zonas, Qt::Key_Down);
    QTest::keyClick(zonas, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(w->findChild<QTreeWidget*>(u"ListView1"_s)->topLevelItemCount(), 3);
    revisar(w, u"MCcclub.png"_s);
    sinNombresDeDiseno(w);
}

// The member list of a club and the club list of a federation: the list
// wider than the screen scrolls sideways, the buttons stay in sight
// (Soclub.png, Soclub-federacion.png).
TEST_F(Pantallas, TheMemberListScrollsSidewaysWithItsButtonsInSight) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    for (int i = 0; i < 30; ++i) {
        state().dbPal.execute(
            u"insert into socios (slicencia, snombre, sclub, scategoria, licreg, licnac, "
            u"sordenada, sabcisa, shuso, sexo, fnac, santiguedad, grupon, registro) values "
            u"(?, ?, '12', 'A', '0012', '4567', 4387654.329, 512345.678, '30', 'M', "
            u"'03/05/1980', '01/01/2001', '1', 'R-0012-000123')"_s,
            {QString::number(100 + i), QString(50, u'S')});
    }
    for (const auto& [origen, clave, archivo] :
         {std::tuple{core::ventanas::Club1, u"12"_s, u"Soclub.png"_s},
          std::tuple{core::ventanas::Feder1, u"7"_s, u"Soclub-federacion.png"_s}}) {
        state().FormOrigen = QString(origen);
        state().ClaveSeleccionada = clave;
        state().NombreElegido = QString(50, u'N');
        QWidget* w = crear(listados::Soclub::Nombre);
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        auto* lista = w->findChild<QTreeWidget*>(u"ListView1"_s);
        EXPECT_GT(lista->topLevelItemCount(), 0);
        revisar(w, archivo);
        sinNombresDeDiseno(w);
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size())))
                    << b->objectName().toStdString();
            }
        }
        if (origen == core::ventanas::Feder1) {
            // The budget panel of the club, with the season's prices (Soclub-presupuesto.png).
            state().dbPal.execute(
                u"insert into licencia (lnaca, lnacj, lrega, lregj, seguro, cuota, cuotan, "
                u"panilla) values (31.5, 20.25, 15, 10, 2.5, 40, 60, '0,35')"_s);
            state().rsLicencia = state().dbPal.openRecordset(u"select * from licencia"_s);
            w->findChild<QPushButton*>(u"Command12"_s)->click();
            auto* factura = w->findChild<QLineEdit*>(u"Text27"_s);
            EXPECT_EQ(w->focusWidget(), factura);
            factura->setText(QString(20, u'9'));
            revisar(w, u"Soclub-presupuesto.png"_s);
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                if (b->isVisible()) {
                    EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size())))
                        << b->objectName().toStdString();
                }
            }
        } else {
            // Both census frames beside the order (Soclub-censo.png).
            w->findChild<QPushButton*>(u"Command4"_s)->click();
            w->findChild<QPushButton*>(u"Command9"_s)->click();
            revisar(w, u"Soclub-censo.png"_s);
        }
        w->close();
    }
}

// The coordinate listing, wider than the screen, lists every member with its
// twelve columns scrolling, and its group kind with the folder box
// (ListGener.png, ListGener-grupo.png).
TEST_F(Pantallas, TheCoordinateListingFitsAndScrollsItsColumns) {
    state().dbPal.execute(
        u"update socios set licreg = 'R77', sabcisa = 512345.25, sordenada = 4612345.5, "
        u"shuso = '30', standen = 'Si', liccon2 = '78', slitanden = '77', snotanden = ?"_s,
        db::Params{QVariant(QString(50, u'T'))});
    QWidget* w = crear(QString(core::ventanas::ListGener));
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    auto* codigo = w->findChild<QLineEdit*>(u"Text1"_s);
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    w->findChild<QAbstractButton*>(u"Command1"_s)->click();
    QApplication::processEvents();
    EXPECT_EQ(w->findChild<QTreeWidget*>(u"ListView1"_s)->topLevelItemCount(), 1);
    revisar(w, u"ListGener.png"_s);
    sinNombresDeDiseno(w);
    w->findChild<QAbstractButton*>(u"Option2"_s)->click();
    QApplication::processEvents();
    revisar(w, u"ListGener-grupo.png"_s);
}

// The loft distance window with a race's point and its list, then a typed
// point (ListDist.png, ListDist-punto.png).
TEST_F(Pantallas, TheLoftDistanceWindowShowsItsPointAndList) {
    state().dbConfig.execute(u"update config set confutm = true"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    state().dbPal.execute(u"insert into concurso (cocodigo, conombre, coordenada, coabcisa, "
                          u"cohuso) values ('C1', ?, 4612345.5, 512345.25, '30')"_s,
                          {QString(50, u'V')});
    state().dbPal.execute(u"update socios set sordenada = 4412345.75, sabcisa = 412345.5, "
                          u"shuso = '30'"_s);
    QWidget* w = crear(QString(core::ventanas::ListDist));
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    w->findChild<QAbstractButton*>(u"Option1"_s)->click();
    auto* codigo = w->findChild<QLineEdit*>(u"Text1"_s);
    codigo->setText(u"C1"_s);
    QTest::keyClick(codigo, Qt::Key_Return);
    w->findChild<QAbstractButton*>(u"Command2"_s)->click();
    QApplication::processEvents();
    EXPECT_EQ(w->findChild<QTreeWidget*>(u"ListView1"_s)->topLevelItemCount(), 1);
    revisar(w, u"ListDist.png"_s);
    sinNombresDeDiseno(w);
    w->findChild<QAbstractButton*>(u"Option2"_s)->click();
    QApplication::processEvents();
    revisar(w, u"ListDist-punto.png"_s);
}

// The pigeon transfer window with a club and a member of long texts shown
// (Ppaltipe.png).
TEST_F(Pantallas, ThePigeonTransferWindowShowsTheMember) {
    state().dbReloj.execute(u"insert into reltipe (tclub, Region, Ta, Club, rutat) "
                            u"values ('12', '301', '07', '12', 'C:\\Tipes\\')"_s);
    state().dbPal.execute(u"update socios set slicenreloj = '055', scodpostal = '28001', "
                          u"spoblacion = ?, sprovincia = ? where slicencia = '77'"_s,
                          {QString(50, u'P'), QString(25, u'V')});
    state().dbConfig.execute(u"update config set tipedos = 'S', tipecom = 'N'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    QWidget* w = crear(relojes::Ppaltipe::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    for (const auto& [caja, texto] : {std::pair{u"Text3"_s, u"12"_s}, {u"Text1"_s, u"77"_s}}) {
        auto* c = w->findChild<QLineEdit*>(caja);
        c->setFocus();
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(w->findChild<QLabel*>(u"Label2"_s)->text(), u"C:\\Tipes\\03010712.055"_s);
    revisar(w, u"Ppaltipe.png"_s);
    sinNombresDeDiseno(w);
}

// The Tipes pigeon import after a club check, and its Deroru copy
// (Ipaltipe.png, IpalUnik.png).
TEST_F(Pantallas, ThePigeonImportShowsTheClubsConditions) {
    state().dbReloj.execute(u"insert into reltipe (tclub, Region, Ta, Club, rutat) "
                            u"values ('12', '301', '07', '12', ?)"_s,
                            {QString(u"C:\\Tipes\\"_s + QString(40, u'T'))});
    QWidget* w = crear(relojes::Ipaltipe::Nombre);
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    auto* c = w->findChild<QLineEdit*>(u"Text2"_s);
    c->setFocus();
    QTest::keyClicks(c, u"12"_s);
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(w->findChild<QPushButton*>(u"Command1"_s)->isVisible());
    revisar(w, u"Ipaltipe.png"_s);
    sinNombresDeDiseno(w);
    QWidget* copia = crear(relojes::IpalUnik::Nombre);
    copia->show();
    QApplication::processEvents();
    revisar(copia, u"IpalUnik.png"_s);
    sinNombresDeDiseno(copia);
}

// The Benzing clock read into its list, every box of its header filled
// (RABencing.png), and the CN1 listing's rows (Idatorcn1.png).
TEST_F(Pantallas, TheBenzingReadingAndTheCn1ListingShowTheirRows) {
    namespace pb = pruebas_benzing;
    class Puertos final : public serial::PortProbe {
    public:
        bool isPresent(int n) const override { return n == 1 || n == 3; }
    };
    const QString reloj = programFolder() + u"/reloj.txt"_s;
    QList<pb::Respuesta> evaluaciones;
    for (int i = 1; i <= 40; ++i) {
        evaluaciones.append(
            {0, pb::evaluacion("<", "26", QByteArray::number(1000000 + i), "01", "260510101530-")});
    }
    pb::escribirReloj(reloj, 1, pb::sistema(QByteArray(25, 'N'), "123456"), evaluaciones);
    auto sim = std::make_unique<vendor::SimuladorBenzing>();
    ASSERT_TRUE(sim->cargar(reloj));
    auto* w = new relojes::RABencing(state(), std::make_unique<Puertos>(), std::move(sim),
                                     principal_.get());
    ventanas_.emplace_back(w);
    w->show();
    QApplication::setActiveWindow(w);
    w->Command2->click();
    EXPECT_EQ(w->ListView1->rowCount(), 40);
    revisar(w, u"RABencing.png"_s);
    sinNombresDeDiseno(w);

    const QString listado = programFolder() + u"/listado.cn1"_s;
    QStringList lineas{u"LISTADO"_s, QString(50, u' ') + u"Club  "_s + QString(50, u'C')};
    for (int i = 0; i < 30; ++i) {
        lineas << u"    licencia"_s.leftJustified(27) + QString::number(10000 + i)
               << u"Reloj  "_s + u"BRICON  "_s.leftJustified(16) + u"AB123456"_s;
    }
    text::writeLines(listado, lineas);
    state().FicheroImportar = listado;
    QWidget* c = crear(relojes::Idatorcn1::Nombre);
    c->show();
    QApplication::setActiveWindow(c);
    c->findChild<QPushButton*>(u"Command1"_s)->click();
    EXPECT_EQ(c->findChild<QTreeWidget*>(u"ListView1"_s)->topLevelItemCount(), 60);
    revisar(c, u"Idatorcn1.png"_s);
    sinNombresDeDiseno(c);
    state().FicheroImportar.clear();
}

// Opens every registered window in turn, as a user would from the menus,
// and hands each one shown to `revisarVentana` before closing it.
void Pantallas::recorrerVentanas(const std::function<void(QWidget*)>& revisarVentana) {
    state().ClaveSeleccionada = u"12"_s;
    // Kordia's regularity championship computes with its season's counts set.
    state().dbPal.execute(u"update camptos set csega = '3', nvuelos = '10'"_s);
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    // The regional standings that compute once up find no regional race here
    // and say so.
    const QSet<QString> sinConcursos{u"CRsegFGF"_s, u"CRseguridad"_s, u"Cajovenes"_s};
    for (const QString& nombre : catalogo_.nombres()) {
        SCOPED_TRACE(nombre.toStdString());
        state().FormOrigen = u"Club"_s; // the lookups need a caller
        if (nombre == QLatin1String(utilities::CcConA::Nombre)) {
            dialogs().expectOpenFile(u"Abrir Archivo de Concurso"_s,
                                     {}); // its chooser comes as it opens
        }
        if (sinConcursos.contains(nombre)) {
            dialogs().expectMessage(
                u"No hay nada que listar: la temporada no tiene concursos regionales."_s);
        }
        if (nombre == u"Idatorcn1"_s) { // no import window chose its file
            dialogs().expectMessage(u"No se ha elegido el archivo a importar"_s);
        }
        if (nombre == u"IdatosTir"_s) { // drive A: has no folder here
            dialogs().expectMessage(u"No existen Ficheros"_s);
        }
        if (nombre == QLatin1String(msdos::IDatosPal::Nombre)) {
            dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s);
            dialogs().expectMessage(u"No existen Ficheros"_s);
        }
        if (nombre == u"Listenc"_s) { // no race chosen, so no basketing date
            dialogs().expectMessage(u"La Fecha de enceste esta vacia, debes corregirla"_s);
        }
        QWidget* w = crear(nombre);
        w->show();
        testenv::dejarVencer(30); // a window that computes once up does so now
        revisarVentana(w);
        w->close();
    }
}

TEST_F(Pantallas, EveryWindowOpensInsideTheScreen) {
    const QRect pantalla = principal_->screen()->availableGeometry();
    ASSERT_EQ(pantalla, sitio());
    auto dentro = [&pantalla, this](QWidget* w) {
        EXPECT_TRUE(pantalla.contains(w->frameGeometry())) << fuera(w);
        if (escritorio()) {
            EXPECT_TRUE(w->grab().save(carpeta_ + u'/' + w->objectName() + u".png"_s));
        }
    };
    recorrerVentanas([&dentro](QWidget* w) {
        dentro(w);
        sinNombresDeDiseno(w);
    });

    auto* socio = new socios::Socios(state(), principal_.get());
    ventanas_.emplace_back(socio);
    state().AltaSocio = false;
    state().ModificarSocio = true;
    ASSERT_TRUE(socio->abrir(listas::Modo::Modificar, u"77"_s));
    socio->show();
    QApplication::setActiveWindow(socio);
    QApplication::processEvents();
    dentro(socio);
    sinNombresDeDiseno(socio);
    auto* ficha = socio->findChild<QScrollArea*>(u"Ficha"_s);
    ASSERT_NE(ficha, nullptr);
    EXPECT_TRUE(ficha->verticalScrollBar()->isVisible()); // the boxes need more than the screen
    auto aLaVista = [socio](QWidget* c) {
        return c->isVisible() &&
               socio->rect().contains(QRect(c->mapTo(socio, QPoint(0, 0)), c->size()));
    };
    for (const QString& n : {u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Text6"_s, u"Text9"_s}) {
        EXPECT_TRUE(aLaVista(socio->findChild<QWidget*>(n))) << n.toStdString();
    }
    EXPECT_EQ(socio->findChild<QWidget*>(u"Command1"_s)->property("text").toString(),
              u"&Aceptar"_s);
    // Enter from box to box reaches the remarks at the bottom.
    auto* observaciones = socio->findChild<QWidget*>(u"Text1(16)"_s);
    socio->findChild<QWidget*>(u"Combo2"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), observaciones);
    EXPECT_TRUE(socio->grab().save(carpeta_ + u"/Socios.png"_s));
    socio->close();

    principal_->setWindowTitle(u"Programa para la Gestion de Palomas Mensajeras - "_s +
                               QString(60, u'F') + u" - Federacion - Año 2026 - UTM"_s);
    QApplication::processEvents();
    EXPECT_GT(ui::titleBarWidth(principal_->windowTitle()), pantalla.width());
    dentro(principal_.get());
    EXPECT_TRUE(principal_->grab().save(carpeta_ + u"/DOREdodavi.png"_s));
}

// The same walk on a season filled with the longest values its columns hold:
// every window still opens inside the screen, each value whole.
TEST_F(Pantallas, EveryWindowOpensInsideTheScreenWithTheLongestValues) {
    llenarConValoresLargos();
    const QRect pantalla = principal_->screen()->availableGeometry();
    recorrerVentanas([&pantalla, this](QWidget* w) {
        EXPECT_TRUE(pantalla.contains(w->frameGeometry())) << fuera(w);
        valoresEnteros(w);
        if (qEnvironmentVariableIsSet("TIRSEL_PANTALLAS_LLENAS")) {
            EXPECT_TRUE(w->grab().save(carpeta_ + u"/llena-"_s + w->objectName() + u".png"_s));
        }
    });
    // The records of the member, his club and its federation as their lists open them.
    state().AltaSocio = false;
    state().ModificarSocio = true;
    auto* socio = new socios::Socios(state(), principal_.get());
    auto* club = new clubs::Club(state(), principal_.get());
    auto* feder = new federaciones::Feder(state(), principal_.get());
    for (const auto& [registro, modo, clave] :
         {std::tuple<listas::VentanaRegistro*, listas::Modo, QString>{
              socio, listas::Modo::Modificar, u"77"_s},
          {club, listas::Modo::Modificar, u"12"_s},
          {feder, listas::Modo::Consulta, u"7"_s}}) {
        SCOPED_TRACE(registro->objectName().toStdString());
        ventanas_.emplace_back(registro);
        ASSERT_TRUE(registro->abrir(modo, clave));
        registro->show();
        QApplication::processEvents();
        EXPECT_TRUE(pantalla.contains(registro->frameGeometry())) << fuera(registro);
        valoresEnteros(registro);
        if (qEnvironmentVariableIsSet("TIRSEL_PANTALLAS_LLENAS")) {
            EXPECT_TRUE(registro->grab().save(carpeta_ + u"/llena-"_s + registro->objectName() +
                                              u".png"_s));
        }
        registro->close();
    }
}

// The member and pigeon lists of a season of more than a hundred thousand
// members and pigeons, at their longest: the counts of six digits beside the
// lists read whole, the windows inside the screen.
TEST_F(Pantallas, TheMemberAndPigeonListsShowCountsOfSixDigitsWhole) {
    llenarConValoresLargos();
    {
        db::Transaction t(state().dbPal);
        state().dbPal.execute(u"update paloma set panilla = '1000000'"_s);
        // Each statement doubles the rows: 2^17 members and pigeons.
        for (int n = 1; n < 100000; n *= 2) {
            state().dbPal.execute(
                u"insert into socios (slicencia, snombre, sclub) select cstr(val(slicencia) + ?), "
                u"snombre, sclub from socios"_s,
                {n});
            state().dbPal.execute(
                u"insert into paloma (panilla, psocio, pclub, pais, psexo) select "
                u"cstr(val(panilla) + ?), psocio, pclub, pais, psexo from paloma"_s,
                {n});
        }
        t.commit();
    }
    const QRect pantalla = principal_->screen()->availableGeometry();
    for (const auto& [nombre, cuenta, texto] :
         {std::tuple{u"Socio1"_s, u"Label59"_s, u"Total Socios 131072"_s},
          std::tuple{u"Palomas1"_s, u"Label19"_s, u"131072 Palomas"_s}}) {
        SCOPED_TRACE(nombre.toStdString());
        QWidget* w = crear(nombre);
        w->show();
        // The pigeons are read after the window shows.
        auto* etiqueta = w->findChild<QLabel*>(cuenta);
        ASSERT_NE(etiqueta, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(etiqueta->text(), texto, 120000);
        QApplication::processEvents(); // the layout that follows the count
        EXPECT_TRUE(pantalla.contains(w->frameGeometry())) << fuera(w);
        valoresEnteros(w);
        EXPECT_TRUE(w->grab().save(carpeta_ + u"/cuenta-"_s + nombre + u".png"_s));
        w->close();
    }
}

// The CN1 window over a race with a member of long name and texts: its
// boxes, options and lists fit, nothing cut (Listenc.png, in both modes).
TEST_F(Pantallas, TheCn1WindowFitsWithItsRaceMembersAndPigeons) {
    state().dbPal.execute(u"insert into concurso (cocodigo, conombre, coprovincia, coenceste, "
                          u"conasofe, coadujov, mcampto) values ('C1', ?, ?, '02/05/2026', 'F', "
                          u"'A', 'E')"_s,
                          {QString(50, u'N'), QString(25, u'P')});
    for (int i = 1; i <= 12; ++i) {
        state().dbPal.execute(
            u"insert into coldeta (codigo, socio, club, anilla, rosor, pais, "
            u"comprobacion, dia, distancia) values ('C1', '77', '12', ?, ?, "
            u"'E', '14:05:33', '1', 123456.7)"_s,
            {QString(u"26-"_s + QString::number(1000000 + i)), QString(20, u'R')});
    }
    state().ClaveSeleccionada = u"C1"_s;
    state().rsConcursoEnceste =
        state().dbPal.openRecordset(u"select * from concurso where cocodigo = 'C1'"_s);
    state().ConcNombre = QString(50, u'N');
    state().ConcProvincia = QString(25, u'P');
    state().ConcEnceste = u"02/05/2026"_s;
    state().ConcSocios = u"1"_s;
    state().ConcPalomas = u"12"_s;
    state().ConcClubes = u"1"_s;
    state().ConcClase = u"F"_s;
    state().ConcEdad = u"A"_s;
    for (const QString& modo : {u"Si"_s, u"No"_s}) {
        state().ListaDesdeConcurso = modo;
        QWidget* w = crear(u"Listenc"_s);
        w->findChild<QWidget*>(u"Frame5"_s)->show();
        w->findChild<QWidget*>(u"Frame3"_s)->show();
        revisar(w, u"Listenc"_s + modo + u".png"_s);
        sinNombresDeDiseno(w);
        w->resize(1024, 768);
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(carpeta_ + u"/Listenc"_s + modo + u"-1024.png"_s));
        w->close();
    }
}

// Every window with a numbered toolbar shows its key legend while Ctrl is
// held, over the window and within it: the window keeps its size and its
// controls their places, at its opening size and on a 1024x768 screen
// (pictures <name>-leyenda.png).
TEST_F(Pantallas, HoldingCtrlShowsTheKeyLegendWithoutResizingTheWindow) {
    state().ClaveSeleccionada = u"12"_s; // the club of the rings and the conditions
    struct Caso {
        QString nombre;
        std::function<QWidget*()> crear;
    };
    const QList<Caso> casos{
        {u"Club1"_s, [this] { return crear(u"Club1"_s); }},
        {u"Feder1"_s, [this] { return crear(u"Feder1"_s); }},
        {u"Socio1"_s, [this] { return crear(u"Socio1"_s); }},
        {u"Palomas1"_s, [this] { return crear(u"Palomas1"_s); }},
        {u"Concurso1"_s, [this] { return crear(u"Concurso1"_s); }},
        {u"AyuClub1"_s,
         [this] {
             ventanas_.emplace_back(new lookups::AyuClub1(state(), principal_.get()));
             return ventanas_.back().get();
         }},
        {u"czona"_s, [this] { return crear(u"czona"_s); }},
        {u"palclub"_s, [this] { return crear(u"palclub"_s); }},
        {u"pcesta"_s, [this] { return crear(u"pcesta"_s); }},
        {u"AnillaC"_s, [this] { return crear(u"AnillaC"_s); }},
        {u"DatosConcur"_s, [this] { return crear(u"DatosConcur"_s); }},
        {u"Listenc"_s,
         [this] {
             state().ConcEnceste = u"02/05/2026"_s;
             return crear(u"Listenc"_s);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        QWidget* w = c.crear();
        auto* barra = w->findChild<listas::BarraNumerada*>();
        ASSERT_NE(barra, nullptr);
        w->show();
        QApplication::setActiveWindow(w);
        auto ctrl = [w](bool pulsar) {
            QWidget* foco = w->focusWidget() ? w->focusWidget() : w;
            if (pulsar) {
                QTest::keyPress(foco, Qt::Key_Control, Qt::ControlModifier);
            } else {
                QTest::keyRelease(foco, Qt::Key_Control);
            }
            QApplication::processEvents();
        };
        // Where the window's controls are, the legend aside.
        auto lugares = [w, barra] {
            QList<QRect> r;
            for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (c != barra->leyenda() && c->isVisible()) {
                    r << c->geometry();
                }
            }
            return r;
        };
        // Some lists fill a moment after they show, and a loaded machine can
        // leave layout requests pending between two looks: settle until the
        // controls keep their places for several looks in a row.
        auto asentar = [w, &lugares] {
            QList<QRect> antes;
            for (int i = 0, quietas = 0; i < 100 && quietas < 5; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                if (w->layout()) {
                    w->layout()->activate();
                }
                const QList<QRect> ahora = lugares();
                quietas = ahora == antes ? quietas + 1 : 0;
                antes = ahora;
                QTest::qWait(20);
            }
        };
        for (const bool pantalla : {false, true}) {
            if (pantalla) {
                w->resize(1024, 768);
            }
            asentar();
            const QSize tamano = w->size();
            const QList<QRect> antes = lugares();
            ctrl(true);
            EXPECT_TRUE(barra->leyenda()->isVisible());
            EXPECT_EQ(w->size(), tamano);
            EXPECT_TRUE(w->rect().contains(barra->leyenda()->geometry()));
            EXPECT_EQ(lugares(), antes) << "the legend moved the window's controls";
            revisarLineas(*barra);
            if (pantalla) {
                EXPECT_TRUE(w->grab().save(carpeta_ + u'/' + c.nombre + u"-leyenda.png"_s));
            }
            ctrl(false);
            EXPECT_FALSE(barra->leyenda()->isVisible());
            EXPECT_EQ(w->size(), tamano);
        }
        w->close();
    }
}

} // namespace

// The season list windows on a season of long names: members who flew,
// pigeons sent per club and flown per member, each listed and its document
// frame open (Svuelan.png, cvuelan.png, Lpvuelan.png), and the members and
// zones of each national race (CvuelanC.png, CvuelanZ.png); a pigeon's
// flights over the seasons (Informe.png).
TEST_F(Pantallas, TheSeasonListWindowsShowTheirListsAndFrames) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    db::Database& pal = state().dbPal;
    for (int i = 0; i < 30; ++i) {
        const QString lic = QString::number(100 + i);
        pal.execute(u"insert into socios (slicencia, snombre, sclub, licreg, licnac, sdni, "
                    u"sprovincia, standen, liccon2) values (?, ?, '12', ?, ?, '12345678A', ?, "
                    u"'Si', '77')"_s,
                    {lic, QString(50, u'S'), lic, lic, QString(20, u'P')});
        for (const char16_t* anilla : {u"ESP-26-1234567", u"ESP-26-7654321"}) {
            pal.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe) values "
                        u"('S1', ?, '12', ?, 'S'), ('N1', ?, '12', ?, 'N')"_s,
                        {lic, QString::fromUtf16(anilla), lic, QString::fromUtf16(anilla)});
        }
    }
    for (int i = 0; i < 12; ++i) {
        pal.execute(u"insert into concurso (cocodigo, conombre, copalomas, conasofe) values "
                    u"(?, ?, 1234, 'N')"_s,
                    {u"N%1"_s.arg(i), QString(50, u'V')});
        pal.execute(u"insert into palclub (pcccodigo, pcclub, pcpaloma, pcnsocio) values "
                    u"(?, '12', 1234, 30)"_s,
                    {u"N%1"_s.arg(i)});
    }
    for (const auto& [nombre, archivo] : {std::pair{core::ventanas::Svuelan, u"Svuelan.png"_s},
                                          std::pair{core::ventanas::cvuelan, u"cvuelan.png"_s},
                                          std::pair{core::ventanas::Lpvuelan, u"Lpvuelan.png"_s}}) {
        QWidget* w = crear(QString(nombre));
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        if (auto* club = w->findChild<QLineEdit*>(u"Text4"_s)) {
            club->setText(u"12"_s);
        }
        auto* ano = w->findChild<QLineEdit*>(u"Text1"_s);
        ano->setFocus();
        w->findChild<QAbstractButton*>(u"Command5"_s)->click();
        QApplication::processEvents();
        EXPECT_GT(w->findChild<QTreeWidget*>(u"ListView1"_s)->topLevelItemCount(), 0);
        w->findChild<QAbstractButton*>(u"Command2"_s)->click();
        revisar(w, archivo);
        sinNombresDeDiseno(w);
        w->close();
    }
    // A pigeon's prized flights of every kind (Informe.png).
    for (int i = 0; i < 12; ++i) {
        pal.execute(u"insert into coldeta (codigo, socio, club, anilla, nasofe, veinte, "
                    u"distancia, coeficiente, provi) values (?, '100', '12', 'ESP-26-1234567', "
                    u"'N', 'S', 523456.7, 12.3456, 1234)"_s,
                    {u"N%1"_s.arg(i)});
    }
    state().ClaveSeleccionada = u"ESP-26-1234567"_s;
    state().AnillaElegida = u"ESP"_s;
    state().genealogia.PedNacionales = true;
    {
        QWidget* w = crear(QString(core::ventanas::Informe));
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        EXPECT_EQ(w->findChild<QTreeWidget*>(u"ListView1"_s)->topLevelItemCount(), 12);
        revisar(w, u"Informe.png"_s);
        sinNombresDeDiseno(w);
        w->close();
    }
    // The two lists of one category, national, each with its second list.
    for (const auto& [nombre, archivo] : {std::pair{core::ventanas::CvuelanC, u"CvuelanC.png"_s},
                                          std::pair{core::ventanas::CvuelanZ, u"CvuelanZ.png"_s}}) {
        QWidget* w = crear(QString(nombre));
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        w->findChild<QAbstractButton*>(u"Option2"_s)->click();
        w->findChild<QLineEdit*>(u"Text1"_s)->setFocus();
        w->findChild<QAbstractButton*>(u"Command7"_s)->click();
        QApplication::processEvents();
        auto* lista = w->findChild<QTreeWidget*>(u"ListView1"_s);
        ASSERT_GT(lista->topLevelItemCount(), 1);
        // N1, the race with rows, second by code.
        lista->setCurrentItem(lista->topLevelItem(nombre == core::ventanas::CvuelanZ ? 1 : 0));
        EXPECT_GT(w->findChild<QTreeWidget*>(u"ListView2"_s)->topLevelItemCount(), 0);
        w->findChild<QAbstractButton*>(u"Command2"_s)->click();
        revisar(w, archivo);
        sinNombresDeDiseno(w);
        w->close();
    }
}
