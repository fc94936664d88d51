#include "venue/llegadas/ParteLlegadas.h"

#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/venue/llegadas/LlegadasFixture.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The lists and "Grabar" in a window of their own: the club and race boxes,
// the two lists one after the other in the tab order, the progress frame,
// the result line and the button.
class ParteLlegadas : public LlegadasTest {
protected:
    void SetUp() override {
        LlegadasTest::SetUp();
        socio(u"T5"_s, u"045"_s, u"V"_s, 1, 2);
        socio(u"T12"_s, u"046"_s, u"V"_s, 1, 2);
        // Member 5 (staged under the bare number), then T12... by licence value.
        for (const auto& [socio, anilla] :
             {std::pair{u"12"_s, u"26-1"_s}, std::pair{u"5"_s, u"26-2"_s},
              std::pair{u"12"_s, u"26-3"_s}, std::pair{u"30"_s, u"26-4"_s},
              std::pair{u"12"_s, u"26-5"_s}, std::pair{u"5"_s, u"26-6"_s}}) {
            llegada(u"N1"_s, socio, anilla);
        }
        auto* raiz = new QVBoxLayout(&w_);
        c_.ventana = &w_;
        for (QLineEdit** caja : {&c_.Text2, &c_.Text3}) {
            *caja = new QLineEdit(&w_);
            raiz->addWidget(*caja);
        }
        c_.Text2->setText(u"0001"_s);
        c_.Text3->setText(u"N1"_s);
        c_.ListView1 = new ui::ListView(&w_);
        c_.ListView2 = new ui::ListView(&w_);
        otra_ = new QLineEdit(&w_);
        c_.Frame9 = new QGroupBox(u"Grabando Palomas"_s, &w_);
        c_.ProgressBar1 = new QProgressBar(c_.Frame9);
        c_.Text9 = new QLineEdit(&w_);
        c_.Command3 = new QPushButton(u"Grabar"_s, &w_);
        for (QWidget* x : std::initializer_list<QWidget*>{c_.ListView1, c_.ListView2, otra_,
                                                          c_.Frame9, c_.Text9, c_.Command3}) {
            raiz->addWidget(x);
        }
        c_.Frame9->hide();
        ui::FormBehaviour::install(&w_);
        parte_ = new colombodromo::ParteLlegadas(state(), c_);
        w_.resize(800, 700);
        w_.show();
        QApplication::setActiveWindow(&w_);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        dialogs().verifyDrained();
        LlegadasTest::TearDown();
    }
    static void tecla(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    }
    void enfocar(QWidget* x) {
        x->setFocus();
        QCoreApplication::processEvents();
    }
    static QStringList columna(ui::ListView* l, int c) {
        QStringList r;
        for (int i = 0; i < l->rowCount(); ++i) {
            r << l->row(i)->text(c);
        }
        return r;
    }
    QStringList socios() const { return columna(c_.ListView1, 0); }
    QStringList anillas() const { return columna(c_.ListView2, 2); }
    QString seleccionado() const {
        return c_.ListView1->selectedRow() ? c_.ListView1->selectedRow()->text(0) : QString();
    }
    colombodromo::MarcoLlegadas marco() const { return {u"N1"_s, u"T"_s, u"D"_s, u"A"_s}; }

    QDialog w_;
    colombodromo::ParteLlegadas::Controles c_;
    colombodromo::ParteLlegadas* parte_ = nullptr;
    QLineEdit* otra_ = nullptr;
};

// The focus fills both lists from the first member; the arrows show the
// member they select, the same one at either end; a typed letter does
// nothing; Enter and a double-click go to the pigeons, Escape back.
TEST_F(ParteLlegadas, TheListsFollowTheKeys) {
    enfocar(c_.ListView1);
    EXPECT_EQ(socios(), (QStringList{u"*5"_s, u"*12"_s, u"*30"_s}));
    EXPECT_EQ(seleccionado(), u"*5"_s);
    EXPECT_EQ(anillas(), (QStringList{u"26-2"_s, u"26-6"_s}));
    EXPECT_EQ(columna(c_.ListView2, 0), (QStringList{u"1"_s, u"2"_s}));

    const struct {
        Qt::Key tecla;
        QString socio;
        QStringList anillas;
    } pasos[] = {
        {Qt::Key_Down, u"*12"_s, {u"26-1"_s, u"26-3"_s, u"26-5"_s}},
        {Qt::Key_Down, u"*30"_s, {u"26-4"_s}},
        {Qt::Key_Down, u"*30"_s, {u"26-4"_s}},
        {Qt::Key_Up, u"*12"_s, {u"26-1"_s, u"26-3"_s, u"26-5"_s}},
        {Qt::Key_Up, u"*5"_s, {u"26-2"_s, u"26-6"_s}},
        {Qt::Key_Up, u"*5"_s, {u"26-2"_s, u"26-6"_s}},
        {Qt::Key_Down, u"*12"_s, {u"26-1"_s, u"26-3"_s, u"26-5"_s}},
        {Qt::Key_A, u"*12"_s, {u"26-1"_s, u"26-3"_s, u"26-5"_s}},
        {Qt::Key_3, u"*12"_s, {u"26-1"_s, u"26-3"_s, u"26-5"_s}},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(QTest::toString(p.tecla));
        tecla(p.tecla);
        EXPECT_EQ(seleccionado(), p.socio);
        EXPECT_EQ(anillas(), p.anillas);
        EXPECT_EQ(QApplication::focusWidget(), c_.ListView1);
    }
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), c_.ListView2);
    // Escape: back to the members, rebuilt from the first.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), c_.ListView1);
    EXPECT_EQ(seleccionado(), u"*5"_s);
    EXPECT_EQ(anillas(), (QStringList{u"26-2"_s, u"26-6"_s}));
    EXPECT_TRUE(w_.isVisible());

    // A click on a member shows his rows, "*" or not; a double-click goes on.
    const QRect r = c_.ListView1->visualItemRect(c_.ListView1->row(2));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(c_.ListView1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(anillas(), QStringList{u"26-4"_s});
    QTest::mouseDClick(c_.ListView1->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c_.ListView2);
}

// The venue club's members by name; a race without rows empties both lists
// and the arrows then do nothing.
TEST_F(ParteLlegadas, ClubMembersAndARaceWithoutRows) {
    informe().execute(u"update coldeta set socio = 'T' || socio where socio <> '30'"_s);
    enfocar(c_.ListView1);
    // Licences of one value come in runs as the rows were staged.
    EXPECT_EQ(socios(), (QStringList{u"T12"_s, u"T5"_s, u"T12"_s, u"T5"_s, u"*30"_s}));
    EXPECT_EQ(columna(c_.ListView1, 1).mid(0, 2), (QStringList{u"Socio T12"_s, u"Socio T5"_s}));
    EXPECT_EQ(columna(c_.ListView1, 3), (QStringList{u"3"_s, u"2"_s, u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(anillas(), (QStringList{u"26-1"_s, u"26-3"_s, u"26-5"_s}));

    enfocar(otra_);
    c_.Text3->setText(u"S1"_s);
    enfocar(c_.ListView1);
    EXPECT_TRUE(socios().isEmpty());
    EXPECT_TRUE(anillas().isEmpty());
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Up);
    EXPECT_TRUE(anillas().isEmpty());
    c_.Text3->clear();
    parte_->ListarSociosConcurso();
    parte_->ListarPalomasSocio();
    EXPECT_TRUE(socios().isEmpty());
}

// "Grabar": No stores nothing and keeps the button; Yes stores the race's
// rows, says how many, disables the button and goes to the members.
TEST_F(ParteLlegadas, GrabarAsksStoresAndSays) {
    parte_->mostrarLeidas();
    EXPECT_TRUE(c_.Command3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), c_.ListView1);

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No).title(u"Aviso"_s);
    parte_->GrabarLlegadas(marco());
    EXPECT_TRUE(temporada(u"anilla"_s).isEmpty());
    EXPECT_TRUE(c_.Command3->isEnabled());

    enfocar(otra_);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    parte_->GrabarLlegadas(marco());
    EXPECT_EQ(temporada(u"socio"_s).size(), 6);
    EXPECT_EQ(c_.Text9->text(), u"Palomas Grabadas : 6"_s);
    EXPECT_EQ(c_.ProgressBar1->maximum(), 7);
    EXPECT_EQ(c_.ProgressBar1->value(), 6);
    EXPECT_FALSE(c_.Frame9->isVisible());
    EXPECT_FALSE(c_.Command3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), c_.ListView1);
    EXPECT_EQ(seleccionado(), u"*5"_s);
}

// A store the database refuses stores nothing and keeps the button; a race
// without staged rows is named and nothing is asked.
TEST_F(ParteLlegadas, AFailedStoreKeepsGrabar) {
    parte_->mostrarLeidas();
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    testenv::rechazoPorOcupado(dialogs(), pal().path(), [&] { parte_->GrabarLlegadas(marco()); });
    EXPECT_TRUE(dialogs().records().last().text.contains(u"26-"_s));
    EXPECT_TRUE(temporada(u"anilla"_s).isEmpty());
    EXPECT_TRUE(c_.Command3->isEnabled());
    EXPECT_TRUE(c_.Text9->text().isEmpty());

    dialogs().expectMessage(colombodromo::sinLlegadas(u"S1"_s)).title(u"Aviso"_s);
    parte_->GrabarLlegadas({u"S1"_s, u"T"_s, u"D"_s, u"A"_s});
    EXPECT_TRUE(temporada(u"anilla"_s).isEmpty());
}

} // namespace
