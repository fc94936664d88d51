#include "exchange/hub/ImpExp.h"

#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "platform/db/FileErrors.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <span>

using namespace Qt::StringLiterals;
using impexp::ImpExp;
using testenv::findControl;

namespace {

const QStringList Menus{u"boton15"_s, u"boton9"_s, u"m1salir"_s, u"mutilidades"_s};

class Hub : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30), "
                                 u"federacion text(10), tipedos text(1))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', 'Kordiana', 'FCK', 'S')"_s);
        state().dbPal.execute(
            u"insert into concurso (cocodigo, conombre) values ('7', 'VUELTA')"_s);
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().CodRegion = u"Kor"_s;
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    void config(const QString& columna, const QString& valor) {
        state().dbConfig.execute(u"update config set "_s + columna + u" = ?"_s, {valor});
    }
    ImpExp& abrir() {
        w_.reset();
        w_ = std::make_unique<ImpExp>(state());
        w_->show();
        activar();
        return *w_;
    }
    void activar() {
        QApplication::setActiveWindow(w_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    }
    template <class T = QPushButton> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    void pestana(int i) { c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(i); }
    QListWidget* lista() { return c<QListWidget>(u"List1"_s); }
    bool menus(bool si) {
        for (const QString& m : Menus) {
            if (state().menus.isEnabled(m) != si) {
                return false;
            }
        }
        return true;
    }
    std::unique_ptr<ImpExp> w_;
};

// Every command of the import and utilities pages opens its window, modally,
// with BotonPulsado set where the window reads it.
TEST_F(Hub, EveryCommandOpensItsWindow) {
    state().dbPal.execute(
        u"insert into club (ccodigo, cnombre, ntipo) values ('0001', 'ARENA', ' colombodromo ')"_s);
    struct Caso {
        const char* control;
        int pestana;
        const char* ventana;
        const char* boton;
    };
    const Caso casos[] = {
        {"Command4", 0, "relojT", nullptr},         {"Command6", 0, "Ipaltipe", nullptr},
        {"Command10", 0, "Idatosexc", nullptr},     {"Command5", 0, "reloBL", nullptr},
        {"Command17", 0, "Unicon", nullptr},        {"Command24", 0, "Idatosex", nullptr},
        {"Command30", 0, "relojTauri", nullptr},    {"Command33", 0, "Iregexcel", nullptr},
        {"Command7", 0, "IdatosColT", "Command7"},  {"Command18", 0, "RColUni", nullptr},
        {"Command20", 0, "RColmega", nullptr},      {"Command32", 0, "IdatosColB", "Command32"},
        {"Command11", 2, "Configuración", nullptr}, {"Command12", 2, "CACLAVE", nullptr},
        {"Command15", 2, "Cierreaño", nullptr},     {"Command16", 2, "Copseg", nullptr},
        {"Command14", 2, "Ccncs", nullptr},         {"Command2", 2, "CcConA", nullptr},
        {"Command21", 2, "csocvuelo", "Command21"}, {"Command23", 2, "csocvuelo", "Command23"},
        {"Command8", 2, "QuitaPR", nullptr},        {"Command22", 2, "Qcero", nullptr},
        {"Command1", 2, "AñadirT", nullptr},        {"Command13", 2, "Idatosocio", nullptr},
    };
    abrir();
    EXPECT_TRUE(menus(false));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.control);
        pestana(k.pestana);
        state().BotonPulsado = u"antes"_s;
        QPushButton* b = c(QString::fromLatin1(k.control));
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        windows().expectWindow(QString::fromUtf8(k.ventana));
        b->click();
        ASSERT_EQ(windows().pending(), 0);
        EXPECT_TRUE(windows().openings().last().modal);
        EXPECT_EQ(state().BotonPulsado, k.boton ? QString::fromLatin1(k.boton) : u"antes"_s);
    }
    // The two with nothing to do stand disabled.
    EXPECT_FALSE(c(u"Command28"_s)->isEnabled());
    EXPECT_FALSE(c(u"Command25"_s)->isEnabled());

    // A window not built yet opens its stand-in, which names the command.
    windows().setMaker([](const QString& nombre, QWidget* padre) -> QWidget* {
        return new core::VentanaPendiente(nombre, padre);
    });
    windows().expectWindow(u"CcConA"_s, [](QWidget* v) {
        EXPECT_EQ(v->windowTitle(), u"Cambiar Codigo de Concurso en otra unidad"_s);
    });
    c(u"Command2"_s)->click();
}

// The export list of each installation kind, each entry by Enter and by a
// double-click: its description and status text while highlighted, the
// window it opens with its text trimmed in OpcionElegida, "&Salir" disabled
// while that window is open and usable again once it closes.
TEST_F(Hub, ExportEntriesOpenTheirWindowsByEnterAndDoubleClick) {
    struct Caso {
        const char* texto;
        const char* descripcion;
        const char* estado;
        const char* ventana;
    };
    const Caso club[] = {
        {"Exportar club", "Exportar Club", "Exportar Club", "Mclub"},
        {"Exportar Socios", "Exportar Socios", "Exportar Socios ", "McenF"},
        {"Exportar Concurso", "Copiar un Concurso", "Copiar un Concurso ", "MclasF"},
        {" Exportar Concurso a RFCE", "Exportar Concurso a RFCE", "Exportar Concurso a RFCE ",
         "MclasFE"},
        {"Exportar Censo", "Copiar Palomas de un Club", "Mandar Censo ", "McenF"},
        {"Mandar Palomas al Tipes", "Mandar Palomas y Socios al Tipes", "Mandar Palomas al Tipes",
         "Ppaltipe"},
        {"Mandar Concur. al Socio", "Mandar Concurso al Socio", "Mandar Concursos al Socio",
         "Mconsoc"},
        {"Exportar Tanden y Z.Infl.", "Exportar Tanden y Z.Infl.", "Exportar Tanden y Z.Influencia",
         "McenD"},
        {"Exportar Nº de Registro ", "Exportar Nº de Registro.", "Exportar Nº de Registro",
         "McenD"},
    };
    const Caso federacion[] = {
        {"Exportar club", "Exportar Club", "Exportar Club", "Mclub"},
        {"Exportar Socios", "Exportar Socios", "Exportar Socios ", "McenF"},
        {"Exportar Concurso", "Exportar Concurso", "Exportar Concurso ", "MclasF"},
        {"Exportar Conc. a los Club", "Exportar Conc a los Club", "Exportar Conc a los Club ",
         "MCcclub"},
        {"Exportar Concurso a RFCE", "Exportar Concurso a RFCE", "Exportar Concurso a RFCE ",
         "MclasFE"},
        {"Exportar Censo", "Exportar Palomas de un Club", "Mandar Censo ", "McenF"},
        {"Mandar Palomas al Tipes", "Mandar Palomas y Socios al Tipes", "Mandar Palomas al Tipes",
         "Ppaltipe"},
        {"Mandar Concur. al Socio", "Mandar Concurso al Socio", "Mandar Concursos al Socio",
         "Mconsoc"},
        {"Exportar Tanden y Z.Infl.", "Exportar Tanden y Z.Infl.", "Exportar Tanden y Z.Influencia",
         "McenD"},
        {"Exportar Nº de Registro ", "Exportar Nº de Registro.", "Exportar Nº de Registro",
         "McenD"},
    };
    const auto probar = [this](std::span<const Caso> casos) {
        abrir();
        pestana(1);
        ASSERT_EQ(lista()->count(), static_cast<int>(casos.size()));
        for (int i = 0; i < lista()->count(); ++i) {
            const Caso& k = casos[static_cast<size_t>(i)];
            SCOPED_TRACE(k.texto);
            EXPECT_EQ(lista()->item(i)->text(), QString::fromUtf8(k.texto));
            for (const bool doble : {true, false}) {
                activar(); // as the user comes back to it
                lista()->setCurrentRow(-1);
                lista()->setCurrentRow(i);
                EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), QString::fromUtf8(k.descripcion));
                EXPECT_EQ(status().text(), QString::fromUtf8(k.estado));
                state().OpcionElegida.clear();
                windows().expectWindow(QString::fromUtf8(k.ventana), [this](QWidget*) {
                    EXPECT_FALSE(c(u"Command3"_s)->isEnabled());
                });
                if (doble) {
                    const QRect r = lista()->visualItemRect(lista()->item(i));
                    // A user's double-click: a click, then the second press.
                    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, r.center());
                    QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, r.center());
                } else {
                    lista()->setFocus();
                    QTest::keyClick(lista(), Qt::Key_Return);
                }
                ASSERT_EQ(windows().pending(), 0) << (doble ? "double-click" : "Enter");
                EXPECT_TRUE(windows().openings().last().modal);
                EXPECT_EQ(state().OpcionElegida, QString::fromUtf8(k.texto).trimmed());
                EXPECT_TRUE(c(u"Command3"_s)->isEnabled());
            }
        }
        w_.reset();
    };
    state().TipoInstalacion = core::Instalacion::Club;
    probar(club);
    state().TipoInstalacion = core::Instalacion::Federacion;
    probar(federacion);
}

// The tabs: the export tab highlights its first entry and then says what the
// list is for, the others name the federation; "&Salir" and the close box
// give the main window its four keys back.
TEST_F(Hub, TabsStatusTextsAndClosing) {
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Importar / Exportar Datos / Utilidades"_s);
    // Placed and sized as designed, as far as the desktop's font lets.
    EXPECT_GE(w.width(), 593);
    EXPECT_GE(w.height(), 380);
    EXPECT_EQ(lista()->count(), 0);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Exportar Socios"_s);
    EXPECT_FALSE(c<QGroupBox>(u"Frame3"_s)->isVisible());
    EXPECT_FALSE(c<QGroupBox>(u"Frame5"_s)->isVisible());
    EXPECT_EQ(c(u"Command9"_s)->text(), u"Datos  &Generales "_s);
    EXPECT_EQ(c(u"Command23"_s)->toolTip(), u"Cambia las Anillas de Un Socio a otro Socio\""_s);
    EXPECT_EQ(c(u"Command22"_s)->toolTip(),
              u"\"Quita los ceros que estan delante de la Anilla\""_s);
    pestana(1);
    EXPECT_EQ(lista()->currentItem()->text(), u"Exportar club"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Exportar Club"_s);
    EXPECT_EQ(status().text(), u"Exportar Socio a la Unidad A"_s);
    EXPECT_EQ(w.focusWidget(), lista());
    QTest::keyClick(lista(), Qt::Key_Down);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Exportar Socios"_s);
    EXPECT_EQ(status().text(), u"Exportar Socios "_s);
    // The keyboard reaches the tabs by their letters.
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(c<QTabWidget>(u"TabStrip1"_s)->currentIndex(), 2);
    EXPECT_EQ(status().text(), u"Federación Colombófila Kordiana"_s);
    QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(c<QTabWidget>(u"TabStrip1"_s)->currentIndex(), 1);
    EXPECT_EQ(lista()->count(), 10); // filled anew, never twice
    c(u"Command3"_s)->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(status().text(), u"Federación Colombofila Kordiana"_s);
    EXPECT_TRUE(menus(true));

    // The close box, and Escape, leave the hub's entry usable again.
    abrir();
    EXPECT_TRUE(menus(false));
    w_->close();
    EXPECT_TRUE(menus(true));
    abrir();
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
    EXPECT_TRUE(menus(true));
}

// "Datos  &Generales " by installation kind and region, the region compared
// exactly; the licence and register imports by the configured community,
// upper-cased.
TEST_F(Hub, GeneralDataByKindAndRegion) {
    // A club of Dal chooses the program the data come from.
    state().TipoInstalacion = core::Instalacion::Club;
    state().CodRegion = u"Dal"_s;
    abrir();
    EXPECT_TRUE(c(u"Command13"_s)->isHidden());
    EXPECT_TRUE(c(u"Command33"_s)->isHidden());
    c(u"Command9"_s)->click();
    auto* marco = c<QGroupBox>(u"Frame3"_s);
    ASSERT_TRUE(marco->isVisible());
    EXPECT_TRUE(c<QRadioButton>(u"Option1"_s)->isChecked());
    windows().expectWindow(u"IdatosTir"_s);
    c(u"Command26"_s)->click();
    EXPECT_TRUE(marco->isVisible()); // until its "Cancelar"
    c<QRadioButton>(u"Option2"_s)->click();
    windows().expectWindow(u"IdatosTormel"_s);
    c(u"Command26"_s)->click();
    c(u"Command27"_s)->click();
    EXPECT_FALSE(marco->isVisible());
    EXPECT_EQ(w_->focusWidget(), c(u"Command9"_s));

    // Any other club region opens the club import at once.
    state().CodRegion = u"Zir"_s;
    abrir();
    windows().expectWindow(u"IdatosTir"_s);
    c(u"Command9"_s)->click();
    EXPECT_FALSE(c<QGroupBox>(u"Frame3"_s)->isVisible());

    // A federation of Kor chooses the kind of import; neither is chosen first.
    state().TipoInstalacion = core::Instalacion::Federacion;
    state().CodRegion = u"Kor"_s;
    abrir();
    EXPECT_FALSE(c(u"Command13"_s)->isHidden());
    c(u"Command9"_s)->click();
    auto* tipo = c<QGroupBox>(u"Frame5"_s);
    ASSERT_TRUE(tipo->isVisible());
    // It stands over the page's buttons opaque: what lies under it does not
    // show through.
    {
        const QRect area = QRect(tipo->mapTo(w_.get(), QPoint()), tipo->size());
        const QImage sin = w_->grab(area).toImage();
        if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty()) {
            w_->grab().save(png + u"/ImpExp-tipo-importacion.png"_s);
        }
        // A button of the page's under it, as the venue's are in a full page.
        QPushButton debajo(u"Manual y mas"_s, tipo->parentWidget());
        debajo.setGeometry(tipo->geometry());
        debajo.show();
        tipo->raise();
        EXPECT_EQ(w_->grab(area).toImage(), sin);
    }
    windows().expectWindow(u"IdatosTirF"_s);
    c<QRadioButton>(u"Option3"_s)->click();
    windows().expectWindow(u"IdatosTirFKor"_s);
    c<QRadioButton>(u"Option4"_s)->click();
    c(u"Command34"_s)->click();
    EXPECT_FALSE(tipo->isVisible());

    // A community of Kor in other letters: the two imports show, yet the
    // region, taken exactly, is another.
    config(u"comunidad"_s, u"kordiana"_s);
    state().CodRegion = u"Ust"_s;
    abrir();
    EXPECT_FALSE(c(u"Command13"_s)->isHidden());
    EXPECT_FALSE(c(u"Command33"_s)->isHidden());
    windows().expectWindow(u"IdatosTirF"_s);
    c(u"Command9"_s)->click();
    EXPECT_FALSE(c<QGroupBox>(u"Frame5"_s)->isVisible());

    // A club never shows them.
    state().TipoInstalacion = core::Instalacion::Club;
    abrir();
    EXPECT_TRUE(c(u"Command13"_s)->isHidden());
    EXPECT_TRUE(c(u"Command33"_s)->isHidden());
}

// What the opening reads decides what is offered: the territorial federations
// of the national one, the races of the season, the open season and the
// Tipes setting, the venue clubs.
TEST_F(Hub, GatesFollowTheConfigurationAndTheOpenSeason) {
    // "RFCE" without federations opens, every entry reachable, and hides the
    // frame; with three lists them all.
    config(u"federacion"_s, u"RFCE"_s);
    state().rsFederaciones = state().dbPal.openRecordset(u"select * from federaciones"_s);
    ASSERT_EQ(state().rsFederaciones.recordCount(), 0);
    abrir();
    EXPECT_FALSE(c<QGroupBox>(u"Frame4"_s)->isVisible());
    EXPECT_TRUE(c(u"Command8"_s)->isEnabled());
    EXPECT_TRUE(c(u"Command7"_s)->isHidden()); // no venue club
    for (const char* n : {"NORTE", "SUR", "ESTE"}) {
        state().dbPal.execute(u"insert into federaciones (ccodigo, cnombre) values (?, ?)"_s,
                              {QString::fromLatin1(n).left(1), QString::fromLatin1(n)});
    }
    state().rsFederaciones =
        state().dbPal.openRecordset(u"select * from federaciones order by ccodigo"_s);
    abrir();
    EXPECT_TRUE(c<QGroupBox>(u"Frame4"_s)->isVisible());
    auto* combo = c<QComboBox>(u"Combo1"_s);
    EXPECT_EQ(combo->currentText(), u"ESTE"_s);
    EXPECT_EQ(combo->count(), 3);
    config(u"federacion"_s, u"rfce"_s);
    abrir();
    EXPECT_FALSE(c<QGroupBox>(u"Frame4"_s)->isVisible());

    // A season without races.
    state().dbPal.execute(u"delete from concurso"_s);
    abrir();
    EXPECT_FALSE(c(u"Command8"_s)->isEnabled());
    EXPECT_FALSE(c(u"Command1"_s)->isEnabled());
    EXPECT_TRUE(c(u"Command4"_s)->isEnabled());
    EXPECT_TRUE(c(u"Command6"_s)->isEnabled());

    // A past season: the clock readers stay off whatever the tab.
    state().AnoTrabajo = u"25"_s;
    abrir();
    for (int i : {1, 2, 0}) {
        pestana(i);
        for (const char* n : {"Command4", "Command5", "Command6"}) {
            EXPECT_FALSE(c(QString::fromLatin1(n))->isEnabled()) << n << " tab " << i;
        }
    }

    // The open season without the Tipes setting: its pigeons stay off too.
    state().AnoTrabajo = u"26"_s;
    config(u"tipedos"_s, u"N"_s);
    abrir();
    for (int i : {0, 1, 2, 0}) {
        pestana(i);
        EXPECT_TRUE(c(u"Command4"_s)->isEnabled());
        EXPECT_TRUE(c(u"Command5"_s)->isEnabled());
        EXPECT_FALSE(c(u"Command6"_s)->isEnabled()) << "tab " << i;
    }
    // The hub follows the open season, not a season chosen in the configuration.
    config(u"confano"_s, u"2019"_s);
    pestana(1);
    EXPECT_TRUE(c(u"Command4"_s)->isEnabled());
    EXPECT_EQ(state().AnoTrabajo, u"26"_s);

    // The venue's imports for a season with a venue club, whatever its letters.
    for (const char* tipo : {"Normal", " NORMAL ", ""}) {
        state().dbPal.execute(u"insert into club (ccodigo, ntipo) values (?, ?)"_s,
                              {QString::number(std::strlen(tipo)), QString::fromLatin1(tipo)});
    }
    abrir();
    EXPECT_TRUE(c(u"Command18"_s)->isHidden());
    state().dbPal.execute(u"insert into club (ccodigo, ntipo) values ('V', 'Colombodromo')"_s);
    abrir();
    for (const char* n : {"Command7", "Command18", "Command20", "Command32"}) {
        EXPECT_FALSE(c(QString::fromLatin1(n))->isHidden()) << n;
        EXPECT_TRUE(c(QString::fromLatin1(n))->isEnabled()) << n;
    }
    // A past season: shown, disabled as the readers are, on every tab.
    state().AnoTrabajo = u"25"_s;
    abrir();
    for (int i : {1, 0}) {
        pestana(i);
        for (const char* n : {"Command7", "Command18", "Command20", "Command32"}) {
            EXPECT_FALSE(c(QString::fromLatin1(n))->isHidden()) << n;
            EXPECT_FALSE(c(QString::fromLatin1(n))->isEnabled()) << n << " tab " << i;
        }
    }
}

// The Mega program starts without the hub waiting for it; missing, the hub says where it looked.
TEST_F(Hub, MegaProgramPresentAndMissing) {
    abrir();
    dialogs()
        .expectMessage(u" El Archivo Megappt.exe no se ha encontrado en C:\\MegaPPT"_s)
        .title({})
        .buttons(ui::Buttons::Ok);
    c(u"Command19"_s)->click();
    EXPECT_TRUE(processes().calls().isEmpty());
    const QString mega = programFolder() + u"/unidades/C/MegaPPT/Megappt.exe"_s;
    processes().install(mega);
    c(u"Command19"_s)->click();
    ASSERT_EQ(processes().calls().size(), 1);
    EXPECT_EQ(processes().calls()[0].program, mega);
    EXPECT_FALSE(processes().calls()[0].waited);
}

// A season that cannot be read: the error is said once, naming the file, and
// the hub does not open, the main window's keys left as they were.
TEST_F(Hub, ADatabaseErrorWhileOpeningIsSaidAndTheHubDoesNotOpen) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    testenv::ArchivoOcupado otra(temporada, true);
    windows().setMaker(
        [this](const QString&, QWidget* padre) -> QWidget* { return new ImpExp(state(), padre); });
    dialogs()
        .expectMessage(u"No se puede abrir la ventana ImpExp: "_s +
                       db::lockedText(temporada, {}, false))
        .title(u"Aviso"_s);
    EXPECT_EQ(windows().create(u"ImpExp"_s, nullptr), nullptr);
    EXPECT_TRUE(menus(true));
}

} // namespace
