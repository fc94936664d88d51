#include "masterdata/pigeons/Palomas1.h"
#include "masterdata/pigeons/listpalo.h"
#include "masterdata/pigeons/palomas.h"
#include "masterdata/pigeons/palsocio.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/Enlaces.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using pigeons::Palomas1;
using testenv::findControl;

namespace {

// A small season: member 10's pigeon 26-1 raced twice, 26-2 never; member
// 9's pigeon 26-3.
class EnlacesPaloma : public CensoTest {
protected:
    void SetUp() override {
        CensoTest::SetUp();
        club(u"C1"_s, u"Club Uno"_s);
        club(u"C2"_s, u"Club Dos"_s);
        socio(u"10"_s, u"ANA"_s, u"C1"_s);
        socio(u"9"_s, u"LUIS"_s, u"C2"_s);
        paloma(u"26-1"_s, u"10"_s, u"C1"_s);
        paloma(u"26-2"_s, u"10"_s, u"C1"_s);
        paloma(u"26-3"_s, u"9"_s, u"C2"_s);
        concurso(u"1"_s, u"26-1"_s, u"10"_s);
        concurso(u"2"_s, u"26-1"_s, u"10"_s);
    }
    void TearDown() override {
        lista_.reset();
        CensoTest::TearDown();
    }
    Palomas1& abrirLista() {
        lista_ = std::make_unique<Palomas1>(state());
        windows().track(lista_.get());
        lista_->show();
        QApplication::setActiveWindow(lista_.get());
        lista_->listp();
        return *lista_;
    }
    void ctrl(int digito) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lista_.get(),
                        Qt::Key(Qt::Key_0 + digito), Qt::ControlModifier);
    }
    void seleccionar(const QString& anilla) {
        lista_->elegirFila(lista_->filaDeClave(anilla));
        lista_->listaMostrada()->setFocus();
    }
    static void pulsar(QWidget* ventana, const QString& boton) {
        auto* b = findControl<QPushButton>(ventana, boton);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    }
    QStringList anillasConcursos() {
        return valores(u"select anilla from coldeta order by codigo"_s);
    }
    std::unique_ptr<Palomas1> lista_;
};

// The pigeon record: a taken ring is refused and changes nothing; a new ring
// takes the pigeon's race rows along.
TEST_F(EnlacesPaloma, ARingChangedInTheRecordKeepsThePigeonsRaces) {
    abrirLista();
    seleccionar(u"26-1"_s);
    windows().expectWindow(pigeons::palomas::Nombre, [&](QWidget* f) {
        auto* anilla = findControl<QLineEdit>(f, u"Text1"_s);
        anilla->setFocus();
        anilla->selectAll();
        QTest::keyClicks(anilla, u"26/3"_s);
        QTest::keyClick(anilla, Qt::Key_Tab);
        EXPECT_EQ(anilla->text(), u"26-3"_s);
        dialogs().expectMessage(u"Anilla Existente"_s).title(u"Aviso"_s);
        pulsar(f, u"aceptar"_s);
        EXPECT_EQ(anillasConcursos(), (QStringList{u"26-1"_s, u"26-1"_s}));
        anilla->setFocus();
        anilla->selectAll();
        QTest::keyClicks(anilla, u"26/07"_s);
        QTest::keyClick(anilla, Qt::Key_Tab);
        pulsar(f, u"aceptar"_s);
        EXPECT_TRUE(anilla->isReadOnly());
        pulsar(f, u"Command1"_s);
    });
    ctrl(4);
    EXPECT_EQ(campo(u"26-7"_s, u"psocio"_s), u"10"_s);
    EXPECT_EQ(campo(u"26-1"_s, u"psocio"_s), u"<sin fila>"_s);
    EXPECT_EQ(anillasConcursos(), (QStringList{u"26-7"_s, u"26-7"_s}));
    EXPECT_EQ(filasHuerfanas(pal()), QStringList());
}

// A member's pigeons: "&Anular" refuses a pigeon with results as the pigeon
// list does, and deletes one without.
TEST_F(EnlacesPaloma, AMembersPigeonWithResultsIsNotDeleted) {
    state().ClaveSeleccionada = u"10"_s;
    auto w = std::make_unique<pigeons::palsocio>(state());
    w->show();
    QApplication::setActiveWindow(w.get());
    auto* lista = w->lista();
    lista->selectRow(lista->rowByKey(u"26-1"_s));
    dialogs().expectMessage(u"Esta Paloma ha participado en Concursos"_s).title(u"Aviso"_s);
    pulsar(w.get(), u"Command2"_s);
    EXPECT_EQ(campo(u"26-1"_s, u"psocio"_s), u"10"_s);
    EXPECT_EQ(lista->rowCount(), 2);
    lista->selectRow(lista->rowByKey(u"26-2"_s));
    dialogs().expectMessage(u"¿Deseas Borrar la Paloma?"_s, ui::Answer::Yes);
    pulsar(w.get(), u"Command2"_s);
    EXPECT_EQ(campo(u"26-2"_s, u"psocio"_s), u"<sin fila>"_s);
    EXPECT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(filasHuerfanas(pal()), QStringList());
}

// Ctrl+9 stands for the bulk deletion's "Aceptar" only as that button
// would: not while it is disabled, and after the code box's own check.
TEST_F(EnlacesPaloma, TheBulkDeletionKeyObeysItsButton) {
    Palomas1& w = abrirLista();
    ctrl(9);
    auto* codigo = findControl<QLineEdit>(&w, u"Text13"_s);
    auto* aceptar = findControl<QPushButton>(&w, u"Command7"_s);
    ASSERT_TRUE(codigo->hasFocus());
    // Left empty: the button stays disabled and the key does nothing.
    findControl<QPushButton>(&w, u"Command8"_s)->setFocus();
    EXPECT_FALSE(aceptar->isEnabled());
    ctrl(9);
    // A licence without pigeons, the key pressed in the box: the box's check speaks.
    codigo->setFocus();
    QTest::keyClicks(codigo, u"77"_s);
    dialogs().expectMessage(u"No existen Palomas de ese Socio"_s).title(u"Aviso"_s);
    ctrl(9);
    EXPECT_TRUE(codigo->text().isEmpty());
    // A licence with pigeons: asked first; No deletes nothing.
    QTest::keyClicks(codigo, u"10"_s);
    dialogs().expectMessage(u"Espere Por Favor "_s);
    dialogs().expectMessage(u"¿Desea Borrar Todas las Palomas del Socio?"_s, ui::Answer::No);
    ctrl(9);
    EXPECT_EQ(valores(u"select count(*) from paloma"_s), QStringList{u"3"_s});
    EXPECT_EQ(filasHuerfanas(pal()), QStringList());
}

// Two licences that the database calls equal (letter case, trailing blanks):
// the pigeon's owner is the first in licence order, as a search finds it.
TEST_F(EnlacesPaloma, ThePigeonListShowsTheFirstOfEqualLicences) {
    const struct {
        const char16_t *primera, *segunda, *psocio;
    } casos[] = {
        {u"12A", u"12a", u"12a"},
        {u"12 ", u"12", u"12"},
    };
    for (const auto& c : casos) {
        pal().execute(u"delete from socios"_s);
        pal().execute(u"delete from paloma"_s);
        pal().execute(u"delete from coldeta"_s);
        socio(QString::fromUtf16(c.primera), u"PRIMERO"_s, u"C1"_s);
        socio(QString::fromUtf16(c.segunda), u"SEGUNDO"_s, u"C2"_s);
        paloma(u"26-9"_s, QString::fromUtf16(c.psocio));
        auto primero = pal().openRecordset(u"select snombre from socios where slicencia = ? "
                                           u"order by slicencia"_s,
                                           {QString::fromUtf16(c.psocio)});
        ASSERT_EQ(primero.text(u"snombre"_s), u"PRIMERO"_s);
        Palomas1& w = abrirLista();
        const QStringList fila = w.textosFila(w.filaDeClave(u"26-9"_s));
        ASSERT_FALSE(fila.isEmpty());
        EXPECT_EQ(fila.value(2), u"PRIMERO"_s) << QString::fromUtf16(c.primera).toStdString();
        EXPECT_EQ(fila.value(5), u"C1"_s);
        EXPECT_NE(campo(u"26-9"_s, u"pclub"_s), u"C2"_s);
        lista_.reset();
    }
}

// The census listing's order options retitle it with the chosen name.
TEST_F(EnlacesPaloma, TheCensusOrderOptionsRetitleTheListing) {
    state().FormOrigen = QString(core::ventanas::palsocio);
    state().ClaveSeleccionada = u"10"_s;
    pigeons::listpalo w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.windowTitle(), u"Palomas del Socio : ANA"_s);
    auto* nombre = findControl<QRadioButton>(&w, u"Option2"_s);
    nombre->setFocus();
    QTest::keyClick(nombre, Qt::Key_Space);
    EXPECT_EQ(w.windowTitle(), u"Socios del Club : ANA"_s);
    EXPECT_EQ(w.lista()->rowCount(), 2);
}

} // namespace
