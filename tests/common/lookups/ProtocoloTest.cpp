#include "common/lookups/Protocolo.h"
#include "common/lookups/AyudaClubSimple.h"
#include "common/lookups/Ayudas.h"
#include "common/lookups/DialogoBusqueda.h"
#include "core/NombresVentanas.h"
#include "platform/ui/ListView.h"
#include "tests/common/lookups/Llamador.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using lookups::Ayuda;
using lookups::TipoBusqueda;
using testenv::findControl;

namespace {

class Protocolo : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        pal().execute(
            u"insert into club (ccodigo, cnombre) values ('7', 'Siete'), ('12', 'Doce')"_s);
        pal().execute(
            u"insert into socios (slicencia, snombre, sclub) values ('55', 'Ana', '7')"_s);
        pal().execute(
            u"insert into concurso (cocodigo, conombre, cofecha) values ('C1 ', 'x', ?)"_s,
            {QDate(2019, 5, 12)});
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }

    // The lookup `nombre` is expected; its driver picks the first row with Enter.
    void esperarEleccion(const QString& nombre) {
        windows().expectWindow(nombre, [](QWidget* w) {
            auto* lista = static_cast<lookups::ListaAyuda*>(w)->lista();
            lista->selectRow(lista->row(0));
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Return);
        });
    }
};

struct CasoLlamada {
    QString llamador;
    QStringList cajas;
    QString caja; // the box in which F1 is pressed
    Ayuda ayuda;
    QString lookup;
    QString esperado;
};

TEST_F(Protocolo, F1InACallersBoxOpensTheLookupAndThePickLandsInThatBox) {
    const CasoLlamada casos[] = {
        {QString(core::ventanas::Socios),
         {u"Text2"_s},
         u"Text2"_s,
         Ayuda::Club,
         QString(core::ventanas::AyuClub1),
         u"12"_s}, // name order: Doce first
        {QString(core::ventanas::Listado),
         {u"Text3"_s, u"Text5"_s},
         u"Text5"_s,
         Ayuda::Club,
         QString(core::ventanas::AyuClub1),
         u"12"_s},
        {QString(core::ventanas::palomas),
         {u"Text1"_s, u"Text2"_s},
         u"Text2"_s,
         Ayuda::Socio,
         QString(core::ventanas::ASocio1),
         u"55"_s},
        {QString(core::ventanas::Listado),
         {u"Text1"_s, u"Text5"_s},
         u"Text5"_s,
         Ayuda::Socio,
         QString(core::ventanas::ASocio1),
         u"55"_s},
        {QString(core::ventanas::Lidacon),
         {u"Text1"_s},
         u"Text1"_s,
         Ayuda::Concurso,
         QString(core::ventanas::AConcurso1),
         u"C1"_s},
        // an opener the original tables left out
        {QString(core::ventanas::LiParcol),
         {u"Text1"_s},
         u"Text1"_s,
         Ayuda::Concurso,
         QString(core::ventanas::AConcurso1),
         u"C1"_s},
    };
    for (const CasoLlamada& c : casos) {
        SCOPED_TRACE(c.llamador.toStdString() + " " + c.caja.toStdString());
        Llamador llamador(c.llamador, c.cajas);
        lookups::conectarAyuda(state(), c.ayuda, llamador.caja(c.caja));
        esperarEleccion(c.lookup);
        QTest::keyClick(llamador.caja(c.caja), Qt::Key_F1);
        EXPECT_EQ(state().FormOrigen, c.llamador);
        for (const QString& caja : c.cajas) {
            EXPECT_EQ(llamador.texto(caja), caja == c.caja ? c.esperado : QString());
        }
        EXPECT_FALSE(state().AyudaClub || state().AyudaSocio || state().AyudaConcurso);
    }
}

TEST_F(Protocolo, TheLookupRaisesTheCallersFlagWhileItIsOpen) {
    Llamador llamador(QString(core::ventanas::DatosConcur), {u"Text1"_s, u"Text3"_s});
    bool alzada = false;
    windows().expectWindow(QString(core::ventanas::AConcurso1), [&](QWidget* w) {
        alzada = state().AyudaConcurso;
        static_cast<QDialog*>(w)->reject();
    });
    lookups::abrirAyuda(state(), Ayuda::Concurso, llamador.caja(u"Text1"_s));
    EXPECT_TRUE(alzada);
    EXPECT_FALSE(state().AyudaConcurso); // lowered when the lookup closed
    EXPECT_EQ(llamador.texto(u"Text1"_s), QString());
}

TEST_F(Protocolo, AStaleFlagNeverWritesIntoAnotherWindow) {
    Llamador socios(QString(core::ventanas::Socios), {u"Text2"_s});
    windows().track(&socios.w);
    state().AyudaClub = true; // left raised by the member record window
    Llamador rtipe(QString(core::ventanas::RTipe), {u"Text1"_s});
    state().ModoEdicion = false;
    windows().expectWindow(QString(core::ventanas::Ayuclub), [](QWidget* w) {
        findControl<QPushButton>(w, u"Command2"_s)->click(); // Aceptar: the first line
    });
    lookups::abrirAyuda(state(), Ayuda::ClubSimple, rtipe.caja(u"Text1"_s));
    EXPECT_EQ(rtipe.texto(u"Text1"_s), u"12"_s); // text order of the code: "12" < "7"
    EXPECT_EQ(socios.texto(u"Text2"_s), QString());
    EXPECT_TRUE(state().ModoEdicion);
    EXPECT_TRUE(state().AyudaClubCargada);
    EXPECT_FALSE(state().AyudaClub || state().AyudaClubRTipe || state().AyudaClubRBenci ||
                 state().AyudaClubIpaltipe);
}

TEST_F(Protocolo, TheBenzingImportGetsTheSimpleLookupsChoiceInItsOwnBox) {
    Llamador ipalbenc(QString(core::ventanas::Ipalbenc), {u"Text2"_s});
    windows().expectWindow(QString(core::ventanas::Ayuclub), [](QWidget* w) {
        auto* ayuda = static_cast<lookups::Ayuclub*>(w);
        ayuda->lista()->setCurrentRow(1);
        QTest::keyClick(ayuda->lista(), Qt::Key_Return);
    });
    lookups::abrirAyuda(state(), Ayuda::ClubSimple, ipalbenc.caja(u"Text2"_s));
    EXPECT_EQ(windows().openings().back().modal, false);
    EXPECT_EQ(ipalbenc.texto(u"Text2"_s), u"7"_s);
}

// ---- The simple club lookup on its own

class ClubSimple : public Protocolo {
protected:
    std::unique_ptr<lookups::Ayuclub> abrir() {
        auto a = std::make_unique<lookups::Ayuclub>(state());
        a->show();
        QApplication::setActiveWindow(a.get());
        return a;
    }
};

TEST_F(ClubSimple, SearchSelectsTheLineOfTheCodeOrSaysClubNoEncontrado) {
    auto a = abrir();
    auto* t = findControl<QLineEdit>(a.get(), u"Text1"_s);
    auto* buscar = findControl<QPushButton>(a.get(), u"Command1"_s);
    t->setText(u"7"_s); // a short code is found without typing blanks
    buscar->click();
    EXPECT_EQ(a->lista()->currentItem()->text(), u"7  Siete"_s);
    t->setText(u"99"_s);
    dialogs().expectMessage(u"Club no encontrado"_s).title(u"Aviso"_s).icon(ui::Icon::None);
    buscar->click();
    EXPECT_EQ(t->text(), QString());
    EXPECT_EQ(a->lista()->currentItem()->text(), u"7  Siete"_s);
}

TEST_F(ClubSimple, NameOrderStillShowsTheCodeFirst) {
    auto a = abrir();
    EXPECT_EQ(a->lista()->item(0)->text(), u"12  Doce"_s);
    findControl<QRadioButton>(a.get(), u"Option2"_s)->click();
    ASSERT_EQ(a->lista()->count(), 2);
    EXPECT_EQ(a->lista()->item(0)->text(), u"12  Doce"_s);
    EXPECT_EQ(a->lista()->item(1)->text(), u"7  Siete"_s);
    pal().execute(u"insert into club (ccodigo, cnombre) values ('3', 'Alfa')"_s);
    findControl<QRadioButton>(a.get(), u"Option1"_s)->click();
    EXPECT_EQ(a->lista()->item(2)->text(), u"7  Siete"_s);
    EXPECT_EQ(a->lista()->currentRow(), 0);
}

TEST_F(ClubSimple, WithoutClubsEnterSaysNoHayNingunClubAndAceptarSaysNothing) {
    pal().execute(u"delete from club"_s);
    {
        auto a = abrir();
        EXPECT_EQ(a->lista()->count(), 0);
        dialogs()
            .expectMessage(u"No hay Ningun Club"_s)
            .title(u"Aviso"_s)
            .icon(ui::Icon::Information);
        a->lista()->setFocus();
        QTest::keyClick(a->lista(), Qt::Key_Return);
        EXPECT_FALSE(a->isVisible());
    }
    auto a = abrir();
    state().ModoEdicion = false;
    findControl<QPushButton>(a.get(), u"Command2"_s)->click();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(state().ModoEdicion);
}

TEST_F(ClubSimple, SalirLowersEveryFlagAndLeavesTheSaveModeAlone) {
    auto a = abrir();
    state().AyudaClubRBenci = true;
    state().AyudaClub = true;
    state().ModoEdicion = false;
    findControl<QPushButton>(a.get(), u"Command3"_s)->click();
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(state().AyudaClub || state().AyudaClubRBenci);
    EXPECT_FALSE(state().ModoEdicion);
}

// ---- Search dialogs

class Busquedas : public Protocolo {
protected:
    // Shows the dialog; `drive` works it. Returns what pedirBusqueda returns.
    bool pedir(TipoBusqueda tipo, std::function<void(QWidget*)> drive) {
        const QString nombre = lookups::formaBusqueda(tipo).ventana;
        windows().expectWindow(nombre, std::move(drive));
        return lookups::pedirBusqueda(state(), tipo, nullptr);
    }
    static QLineEdit* caja(QWidget* w) { return findControl<QLineEdit>(w, u"Text1"_s); }
    static void aceptar(QWidget* w) { findControl<QPushButton>(w, u"Command1"_s)->click(); }
    // Types `texto` over the box and leaves it for Aceptar.
    static void teclear(QWidget* w, const QString& texto) {
        caja(w)->setFocus();
        caja(w)->selectAll();
        if (texto.isEmpty()) {
            QTest::keyClick(caja(w), Qt::Key_Delete);
        } else {
            QTest::keyClicks(caja(w), texto);
        }
        findControl<QPushButton>(w, u"Command1"_s)->setFocus();
    }
};

struct CasoAnilla {
    QString tecleado;
    QString enLaCaja; // after leaving the box
    QString buscado;
    bool aceptada;
};

TEST_F(Busquedas, RingDialogHandsBackTheRingWithoutLeadingZeros) {
    const CasoAnilla casos[] = {
        {u"05/774"_s, u"05-774"_s, u"05-774"_s, true},
        {u"05774"_s, u"05-774"_s, u"05-774"_s, true},
        {u"05/0774"_s, u"05-0774"_s, u"05-774"_s, true},
        {u"0512345678"_s, u"05-12345678"_s, u"05-12345678"_s, true},
        {u""_s, u"-"_s, u"-"_s, true},
    };
    for (const CasoAnilla& c : casos) {
        SCOPED_TRACE(c.tecleado.toStdString());
        QString enLaCaja;
        const bool aceptada = pedir(TipoBusqueda::Anilla, [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u"Buscar Anilla"_s);
            teclear(w, c.tecleado);
            enLaCaja = caja(w)->text();
            aceptar(w);
        });
        EXPECT_EQ(enLaCaja, c.enLaCaja);
        EXPECT_EQ(state().TextoBuscado, c.buscado);
        EXPECT_EQ(aceptada, c.aceptada);
    }
}

TEST_F(Busquedas, TheUntouchedMaskIsNoEntry) {
    for (const TipoBusqueda tipo :
         {TipoBusqueda::Anilla, TipoBusqueda::Licencia, TipoBusqueda::Club}) {
        const bool aceptada = pedir(tipo, [](QWidget* w) { aceptar(w); });
        EXPECT_FALSE(aceptada);
        EXPECT_EQ(state().TextoBuscado, lookups::formaBusqueda(tipo).mascara);
    }
}

TEST_F(Busquedas, CancelarKeepsThePreviousValueAndCountsAsNotAccepted) {
    state().TextoBuscado = u"antes"_s;
    state().BusquedaAceptada = true;
    const bool aceptada = pedir(TipoBusqueda::Club, [](QWidget* w) {
        caja(w)->setText(u"12"_s);
        findControl<QPushButton>(w, u"Command2"_s)->click();
    });
    EXPECT_FALSE(aceptada);
    EXPECT_EQ(state().TextoBuscado, u"antes"_s);
}

TEST_F(Busquedas, EscapeClosesOnlyTheRingDialog) {
    bool abierta = true;
    pedir(TipoBusqueda::Anilla, [&](QWidget* w) {
        QTest::keyClick(caja(w), Qt::Key_Escape);
        abierta = w->isVisible();
    });
    EXPECT_FALSE(abierta);
    pedir(TipoBusqueda::Club, [&](QWidget* w) {
        QTest::keyClick(caja(w), Qt::Key_Escape);
        abierta = w->isVisible();
    });
    EXPECT_TRUE(abierta);
}

TEST_F(Busquedas, RingAndClubBoxesStartAgainFromTheirMaskTheLicenceBoxKeepsItsText) {
    const std::pair<TipoBusqueda, QString> casos[] = {
        {TipoBusqueda::Anilla, u"00-0000000"_s},
        {TipoBusqueda::Club, u"0000"_s},
        {TipoBusqueda::Licencia, u"123"_s},
    };
    for (const auto& [tipo, esperado] : casos) {
        QString despues;
        pedir(tipo, [&](QWidget* w) {
            teclear(w, u"123"_s);
            caja(w)->setFocus();
            despues = caja(w)->text();
        });
        EXPECT_EQ(despues, esperado);
    }
}

TEST_F(Busquedas, AnotherWindowTakingTheFocusLeavesTheBoxAsTyped) {
    for (const TipoBusqueda tipo : {TipoBusqueda::Anilla, TipoBusqueda::Club}) {
        QString despues;
        pedir(tipo, [&](QWidget* w) {
            caja(w)->setFocus();
            QTest::keyClicks(caja(w), u"05774"_s);
            QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(caja(w), &fuera);
            QFocusEvent dentro(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(caja(w), &dentro);
            despues = caja(w)->text();
        });
        EXPECT_EQ(despues, u"05774"_s) << static_cast<int>(tipo); // neither mask nor dash
    }
}

TEST_F(Busquedas, AClubCodeIsHandedBackAsTypedWhateverItsLength) {
    const bool aceptada = pedir(TipoBusqueda::Club, [](QWidget* w) {
        teclear(w, u"123456"_s);
        EXPECT_EQ(w->windowTitle(), u"Buscar Club"_s);
        aceptar(w);
    });
    EXPECT_TRUE(aceptada);
    EXPECT_EQ(state().TextoBuscado, u"123456"_s);
}

TEST_F(Busquedas, F1InTheLicenceBoxPicksAMemberIntoIt) {
    const bool aceptada = pedir(TipoBusqueda::Licencia, [this](QWidget* w) {
        esperarEleccion(QString(core::ventanas::ASocio1));
        QTest::keyClick(caja(w), Qt::Key_F1);
        EXPECT_EQ(caja(w)->text(), u"55"_s);
        EXPECT_EQ(caja(w)->selectedText(), u"55"_s);
        EXPECT_FALSE(state().AyudaSocio);
        aceptar(w);
    });
    EXPECT_EQ(state().FormOrigen, QString(core::ventanas::BuscarL));
    EXPECT_TRUE(aceptada);
    EXPECT_EQ(state().TextoBuscado, u"55"_s);
}

TEST_F(Busquedas, EnterMovesFromTheBoxToAceptarWhichTakesTheTrimmedValue) {
    for (const QString& tecleado : {u"   "_s, u" 0000 "_s}) {
        const bool aceptada = pedir(TipoBusqueda::Club, [&](QWidget* w) {
            caja(w)->setFocus();
            caja(w)->setText(tecleado);
            QTest::keyClick(caja(w), Qt::Key_Return);
            auto* aceptar = findControl<QPushButton>(w, u"Command1"_s);
            EXPECT_TRUE(aceptar->hasFocus());
            QTest::keyClick(aceptar, Qt::Key_Return);
        });
        // Blanks around nothing, or around the mask, are no entry whichever way
        // Aceptar is pressed.
        EXPECT_FALSE(aceptada) << tecleado.toStdString();
        EXPECT_EQ(state().TextoBuscado, tecleado.trimmed());
    }
}

TEST_F(Protocolo, EveryControlOfTheLookupsHasAName) {
    std::vector<std::unique_ptr<QWidget>> ventanas;
    ventanas.push_back(std::make_unique<lookups::AyuClub1>(state()));
    ventanas.push_back(std::make_unique<lookups::ASocio1>(state()));
    ventanas.push_back(std::make_unique<lookups::AConcurso1>(state()));
    ventanas.push_back(std::make_unique<lookups::Ayuclub>(state()));
    for (const TipoBusqueda t :
         {TipoBusqueda::Anilla, TipoBusqueda::Licencia, TipoBusqueda::Club}) {
        ventanas.push_back(std::make_unique<lookups::DialogoBusqueda>(state(), t));
    }
    for (const auto& v : ventanas) {
        EXPECT_EQ(testenv::controlNameProblems(v.get()), QStringList())
            << v->objectName().toStdString();
    }
}

} // namespace
