#include "exchange/fedimport/IdatosTirF.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using fedimport::IdatosTirF;
using testenv::findControl;
using namespace ficherosprueba;

namespace {

// The basketing and the race header as the secretary takes them: the file
// chosen and opened, its preview said, an option and "Aceptar".
class IdatosTirFEncesteTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        auto& pal = state().dbPal;
        pal.execute(u"create table configimp (confcoma bit, ZcZs text(1), letral text(1), "
                    u"comunidad text(50))"_s);
        pal.execute(u"insert into configimp values (0, 'N', 'N', 'Zir')"_s);
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().SeparadorFecha = u"/"_s;
        state().AnoTrabajo = u"24"_s;
        pal.execute(u"insert into club (ccodigo, ntipo) values ('0034', 'Normal')"_s);
        pal.execute(u"insert into socios (slicencia, sclub) values ('735', '0034')"_s);
        // The window ticks "Control Censo" for a regional race.
        pal.execute(u"insert into paloma (panilla, psocio) values ('22-0000735', '735'), "
                    u"('22-0000736', '735')"_s);
        w_ = std::make_unique<IdatosTirF>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    QString ruta() const { return datos() + u"EConc0008040034.TIR"_s; }
    // Chosen with "Buscar Ficheros" and opened by a double-click: the
    // preview says the most pigeons of one member.
    void ver(const FicheroCarrera& f, qint64 maximo) {
        escribir(ruta(), lineasFichero(f));
        dialogs().expectOpenFile(u"Abrir"_s, ruta());
        c<QPushButton>(u"Command7"_s)->click();
        dialogs()
            .expectMessage(u"Palomas maximas por Socio  "_s + QString::number(maximo) +
                           u"  Palomas "_s)
            .title(u"Aviso"_s);
        auto* l = c<QListWidget>(u"List1"_s);
        const QRect r = l->visualItemRect(l->item(0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    void aceptar() {
        c<QPushButton>(u"Command5"_s)->click();
        QCoreApplication::processEvents();
    }
    QStringList columna(int n) {
        auto* v = c<ui::ListView>(u"ListView1"_s);
        QStringList r;
        for (int i = 0; i < v->topLevelItemCount(); ++i)
            r << v->topLevelItem(i)->text(n);
        return r;
    }
    qint64 cuenta(const QString& tabla) {
        db::Reader r = state().dbPal.read(u"select count(*) from "_s + tabla);
        r.next();
        return static_cast<qint64>(r.number(0));
    }
    std::unique_ptr<IdatosTirF> w_;
};

TEST_F(IdatosTirFEncesteTest, ABasketingFileIsListedThenImportedAndListedAgain) {
    ver({.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)},
         .filas = {lineaD({}), lineaD({.anilla = u"22-0000736"_s}),
                   lineaD({.licencia = u"555"_s, .anilla = u"22-0000737"_s})}},
        2);
    EXPECT_EQ(state().importarFederacion.dcomp, u"Comprobacio"_s);
    EXPECT_EQ(columna(0), (QStringList{u"555"_s, u"735"_s, u"735"_s}));
    EXPECT_EQ(columna(14), (QStringList{u"No"_s, u"Si"_s, u"Si"_s}));
    EXPECT_EQ(columna(15), QStringList(3, u"No"_s));
    EXPECT_TRUE(c<QRadioButton>(u"Option12"_s)->isChecked());
    EXPECT_TRUE(c<QRadioButton>(u"Option6"_s)->isChecked());
    EXPECT_FALSE(c<QWidget>(u"Frame7"_s)->isVisible());
    EXPECT_FALSE(c<QPushButton>(u"Command4"_s)->isEnabled());

    dialogs().expectMessage(u"Palomas maximas por Socio  2  Palomas "_s);
    // The row of a licence the season lacks is named once at the end.
    dialogs().expectMessage(u"Filas de palomas grabadas: 2; sin grabar: 1\n"
                            u"Sin grabar porque su socio no est\u00e1 en la temporada: 1\n\n"
                            u"Licencia 555, anilla 22-737: su socio no est\u00e1 en la "
                            u"temporada"_s);
    aceptar();
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
    EXPECT_EQ(cuenta(u"palclub"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s), 2);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c(u"Text1"_s)->isVisible());
    EXPECT_FALSE(c<QProgressBar>(u"ProgressBar1"_s)->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(columna(15), (QStringList{u"No"_s, u"Si"_s, u"Si"_s}));
}

TEST_F(IdatosTirFEncesteTest, AFileWithArrivalsChoosesLLegadas) {
    ver({.filas = {lineaD({}), lineaD({.licencia = u"736"_s, .hora = u"09:10:11"_s})}}, 1);
    EXPECT_TRUE(c<QRadioButton>(u"Option13"_s)->isChecked());
    EXPECT_TRUE(c<QWidget>(u"Frame7"_s)->isVisible());
    EXPECT_EQ(columna(5), (QStringList{QString(), u"09:10:11"_s}));
}

TEST_F(IdatosTirFEncesteTest, ARefusedBasketingSaysWhyAndKeepsTheBoxes) {
    ver({.filas = {lineaD({})}}, 1);
    c(u"Text2"_s)->clear();
    c(u"Text3"_s)->setText(u"TECLEADO"_s);
    dialogs()
        .expectMessage(u"No se ha importado nada del fichero "_s +
                       QDir::toNativeSeparators(ruta()) +
                       u": la caja \"Codigo Conc\" est\u00e1 vac\u00eda"_s)
        .title(u"Aviso"_s);
    aceptar();
    EXPECT_EQ(cuenta(u"concurso"_s) + cuenta(u"coldeta"_s), 0);
    EXPECT_TRUE(c(u"Text1"_s)->text().isEmpty());
    EXPECT_EQ(c(u"Text3"_s)->text(), u"TECLEADO"_s);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(IdatosTirFEncesteTest, TheRaceHeaderAloneIsTaken) {
    ver({.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)}, .filas = {lineaD({})}}, 1);
    c(u"Text6"_s)->setText(u"08:05"_s);
    c<QRadioButton>(u"Option9"_s)->setChecked(true);
    aceptar();
    db::Reader r = state().dbPal.read(u"select cocodigo, cosuelta from concurso"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"A12"_s);
    EXPECT_EQ(r.text(1), u"08:05"_s);
    EXPECT_EQ(cuenta(u"palclub"_s) + cuenta(u"coldeta"_s), 0);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(IdatosTirFEncesteTest, ArrivalsAreTakenOverTheBasketingAndCounted) {
    const FicheroCarrera enceste{.filas = {lineaD({}), lineaD({.anilla = u"22-0000736"_s})}};
    ver(enceste, 2);
    dialogs().expectMessage(u"Palomas maximas por Socio  2  Palomas "_s);
    aceptar();
    ASSERT_EQ(cuenta(u"coldeta"_s), 2);
    c(u"Text16"_s)->setText(u"X"_s);
    ver({.filas = {lineaD({.hora = u"09:10:11"_s, .dia = u"1"_s})},
         .cestas = {lineaT(u"A12"_s, u"0034"_s, u"  1"_s, u"S1"_s)}},
        1);
    ASSERT_TRUE(c<QRadioButton>(u"Option13"_s)->isChecked());
    c<QRadioButton>(u"Option19"_s)->setChecked(true);
    dialogs().expectMessage(u"Palomas maximas por Socio  1  Palomas "_s);
    aceptar();
    db::Reader r = state().dbPal.read(u"select comprobacion from coldeta where anilla = "
                                      u"'22-735'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"09:10:11"_s);
    EXPECT_EQ(cuenta(u"cesta"_s), 1);
    EXPECT_EQ(c<QLabel>(u"Label10"_s)->text(), u"1 Palomas Pasadas"_s);
    EXPECT_TRUE(c(u"Text16"_s)->text().isEmpty());
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(IdatosTirFEncesteTest, ANationalRaceWithoutBasketingSaysSoAndStoresNothing) {
    ver({.filas = {lineaD({.hora = u"09:10:11"_s, .dia = u"1"_s})},
         .cestas = {lineaT(u"A12"_s, u"0034"_s, u"  1"_s, u"S1"_s)}},
        1);
    c<QComboBox>(u"Combo2"_s)->setCurrentText(u"N"_s);
    c<QRadioButton>(u"Option19"_s)->setChecked(true);
    dialogs().expectMessage(u"El enceste no esta grabado"_s).title(u"Avio"_s);
    aceptar();
    EXPECT_EQ(cuenta(u"coldeta"_s) + cuenta(u"cesta"_s) + cuenta(u"palclub"_s), 0);
    EXPECT_EQ(c<QLabel>(u"Label10"_s)->text(), u"0 Palomas Pasadas"_s);
    EXPECT_NE(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(IdatosTirFEncesteTest, TheReleasePointOfTheBoxesGoesToTheRace) {
    state().dbPal.execute(u"insert into concurso (cocodigo, conombre, coordenada, coabcisa, "
                          u"cohuso) values ('A12', 'GUARDADO', 1, 2, '29')"_s);
    ver({.filas = {lineaD({})}}, 1);
    c(u"Text9"_s)->setText(u"4500123.50"_s);
    c(u"Text10"_s)->setText(u"512345,25"_s);
    c(u"Text11"_s)->setText(u"30"_s);
    c<QRadioButton>(u"Option11"_s)->setChecked(true);
    aceptar();
    db::Reader r = state().dbPal.read(u"select conombre, cast(coordenada as text), "
                                      u"cast(coabcisa as text), cohuso from concurso"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"GUARDADO"_s);
    EXPECT_EQ(r.text(1), u"4500123.5"_s);
    EXPECT_EQ(r.text(2), u"512345.25"_s);
    EXPECT_EQ(r.text(3), u"30"_s);
    EXPECT_FALSE(r.next());
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    // A race the season lacks is not added.
    c(u"Text2"_s)->setText(u"B77"_s);
    aceptar();
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
}

// A file refused by the preview after a good race file: the race frame
// closes and nothing of the earlier file is left for its "Aceptar".
TEST_F(IdatosTirFEncesteTest, AFileTheRacePreviewRefusesLeavesNothingOfTheEarlierOne) {
    QStringList cortada = lineasFichero({.filas = {lineaD({})}});
    cortada[4] = cortada[4].left(100);
    cortada.removeLast(); // without its end line the short line is a cut
    QStringList otra = lineasFichero({});
    otra[0] = u"*X"_s;
    const struct {
        QStringList lineas;
        QString motivo;
    } casos[] = {
        {cortada,
         u"el fichero termina en la l\u00ednea %1 sin la l\u00ednea final"_s.arg(cortada.size())},
        {otra, QString()},
    };
    for (const auto& k : casos) {
        ver({.filas = {lineaD({}), lineaD({.anilla = u"22-0000736"_s})}}, 2);
        ASSERT_TRUE(c<QWidget>(u"Frame2"_s)->isVisible());
        ASSERT_EQ(c(u"Text2"_s)->text(), u"A12"_s);
        c<QRadioButton>(u"Option9"_s)->setChecked(true);
        c(u"Text16"_s)->setText(u"R2"_s);
        c<QCheckBox>(u"Check3"_s)->setChecked(true);

        escribir(ruta(), k.lineas);
        dialogs().expectOpenFile(u"Abrir"_s, ruta());
        c<QPushButton>(u"Command7"_s)->click();
        const QString nativa = QDir::toNativeSeparators(ruta());
        dialogs()
            .expectMessage(k.motivo.isEmpty()
                               ? u"El fichero %1 no es un fichero de concursos"_s.arg(nativa)
                               : u"No se ha importado nada del fichero %1: "_s.arg(nativa) +
                                     k.motivo)
            .title(u"Aviso"_s);
        auto* l = c<QListWidget>(u"List1"_s);
        const QRect r = l->visualItemRect(l->item(0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();

        EXPECT_FALSE(c<QWidget>(u"Frame2"_s)->isVisible());
        for (QLineEdit* t : w_->findChildren<QLineEdit*>()) {
            if (t->objectName() != u"Text1"_s && t->objectName() != u"Text7"_s) {
                EXPECT_TRUE(t->text().isEmpty()) << t->objectName().toStdString();
            }
        }
        EXPECT_TRUE(c<QComboBox>(u"Combo2"_s)->currentText().isEmpty());
        for (QRadioButton* o : w_->findChildren<QRadioButton*>()) {
            if (o->parentWidget() == c<QWidget>(u"Frame2"_s) ||
                o->parentWidget() == c<QWidget>(u"Frame4"_s)) {
                EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
            }
        }
        EXPECT_FALSE(c<QCheckBox>(u"Check3"_s)->isChecked());
        EXPECT_EQ(c<ui::ListView>(u"ListView1"_s)->topLevelItemCount(), 0);
        EXPECT_FALSE(c<QPushButton>(u"Command4"_s)->isEnabled());
        // Its "Aceptar" asks for an option and runs nothing.
        dialogs().expectMessage(u"Seleciona una Opcion"_s);
        aceptar();
        EXPECT_EQ(cuenta(u"concurso"_s), 0);
    }
}

TEST_F(IdatosTirFEncesteTest, TheMembersLoftsAreListedAndTheTickedOnesStored) {
    auto& pal = state().dbPal;
    pal.execute(u"update socios set snombre = 'PEREZ', sordenada = 1, shuso = '29'"_s);
    pal.execute(u"insert into socios (slicencia, sclub, snombre, sordenada, sabcisa) values "
                u"('736', '0034', 'GOMEZ', 1, 6), ('737', '0034', 'RUIZ', 1, 7)"_s);
    const QString blanco(10, u' ');
    ver({.filas = {lineaD({}), lineaD({.anilla = u"22-0000736"_s}),
                   lineaD({.licencia = u"736"_s, .anilla = u"22-1"_s, .abcisa = blanco}),
                   lineaD({.licencia = u"737"_s, .anilla = u"22-2"_s, .ordenada = u"700.00"_s})}},
        2);
    // The bar counts the pigeon rows against all of them from the first.
    QList<int> pasos;
    auto* barra = c<QProgressBar>(u"ProgressBar1"_s);
    QObject::connect(barra, &QProgressBar::valueChanged, [&pasos](int v) {
        if (v > 0)
            pasos << v;
    });
    c<QRadioButton>(u"Option22"_s)->setChecked(true);
    aceptar();
    EXPECT_EQ(pasos, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(barra->maximum(), 4);
    EXPECT_FALSE(barra->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(columna(0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(columna(4), (QStringList{u"PEREZ"_s, u"GOMEZ"_s, u"RUIZ"_s}));
    EXPECT_EQ(columna(15), QStringList(3, u"*"_s));
    EXPECT_EQ(c<QLabel>(u"Label10"_s)->text(), u"3 Coordenadas Leidas"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    auto* grabar = c<QPushButton>(u"Command4"_s);
    ASSERT_TRUE(grabar->isEnabled());
    const auto socios = [&pal] {
        QStringList r;
        db::Reader rd = pal.read(u"select slicencia, cast(sordenada as text), "
                                 u"cast(sabcisa as text), shuso from socios order by slicencia"_s);
        while (rd.next())
            r << QStringList{rd.text(0), rd.text(1), rd.text(2), rd.text(3)}.join(u'|');
        return r;
    };
    const QStringList antes = socios();
    const QString pregunta = u"\u00bfDeseas Grabar las Coordenatas a los Socios?"_s;
    // No: nothing is written and "Grabar" waits.
    dialogs().expectMessage(pregunta, ui::Answer::No).title(u"Aviso"_s).buttons(ui::Buttons::YesNo);
    grabar->click();
    EXPECT_EQ(socios(), antes);
    EXPECT_TRUE(c(u"Text1"_s)->text().isEmpty());
    EXPECT_TRUE(grabar->isEnabled());
    // A member that cannot be written leaves every member as it was.
    testenv::otraCopia(pal.path(), "create trigger bloqueo before update on socios when "
                                   "new.slicencia = '737' begin select raise(abort, 'bloqueado'); "
                                   "end");
    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    dialogs().expectMessage(u"bloqueado"_s).title(u"Aviso"_s);
    grabar->click();
    EXPECT_EQ(socios(), antes);
    EXPECT_TRUE(grabar->isEnabled());
    testenv::otraCopia(pal.path(), "drop trigger bloqueo");
    // Yes: the lofts that read are written; a blank easting is written over
    // nobody's, and a blank zone keeps the member's.
    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    dialogs().expectMessage(u"No se ha guardado:\nLicencia 736, club 0034: la ordenada o la "
                            u"abscisa est\u00e1 en blanco o no es un n\u00famero"_s);
    grabar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(socios(),
              (QStringList{u"735|400.0|600.0|29"_s, u"736|1.0|6.0|"_s, u"737|700.0|600.0|"_s}));
    EXPECT_EQ(c(u"Text1"_s)->text(), u"2 Socios"_s);
    EXPECT_FALSE(grabar->isEnabled());
}

// "Sustituir Punto por Coma" ticked or not, a loft written with a point or a
// comma is listed as the same number; one that is no number shows blank.
TEST_F(IdatosTirFEncesteTest, TheMembersLoftsReadAlikeWhicheverTheDecimalMarkAndTheBox) {
    for (bool conComa : {true, false}) {
        SCOPED_TRACE(conComa);
        ver({.filas = {lineaD({.ordenada = u"4500123.50"_s, .abcisa = u"512345,25"_s}),
                       lineaD({.licencia = u"736"_s,
                               .anilla = u"22-1"_s,
                               .ordenada = u"12x"_s,
                               .abcisa = u"  7,5"_s})}},
            1);
        c<QCheckBox>(u"Check1"_s)->setChecked(conComa);
        c<QRadioButton>(u"Option22"_s)->setChecked(true);
        aceptar();
        EXPECT_EQ(columna(10), (QStringList{u"4500123,50"_s, u" "_s}));
        EXPECT_EQ(columna(11), (QStringList{u"512345,25"_s, u"7,50"_s}));
    }
}

} // namespace
