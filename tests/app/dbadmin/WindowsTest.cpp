#include "app/dbadmin/CierreAno.h"
#include "app/dbadmin/Copseg.h"
#include "app/dbadmin/Form1.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;
using testenv::findControl;

namespace {

class BackupWindow : public UpgradeTest {};

TEST_F(BackupWindow, OpensOnTheProgramDriveAndCopiesThere) {
    build(dato(u"Pal26.mdb"_s), QStringList{u"CREATE TABLE club (ccodigo text(4))"_s});
    state().AnoTrabajo = u"26"_s;
    Copseg w(state());
    const QStringList captions = {u"A:"_s, u"C:"_s, u"E:"_s, u"F:"_s, u"G:"_s,
                                  u"H:"_s, u"I:"_s, u"J:"_s, u"K:"_s};
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(findControl<QRadioButton>(&w, u"Option"_s + QString::number(i + 1))->text(),
                  captions[i]);
    }
    EXPECT_TRUE(findControl<QRadioButton>(&w, u"Option2"_s)->isChecked());
    auto* text1 = findControl<QLineEdit>(&w, u"Text1"_s);
    EXPECT_TRUE(text1->isReadOnly());
    EXPECT_TRUE(text1->text().endsWith(u"Copia/"_s) || text1->text().endsWith(u"Copia\\"_s));

    findControl<QRadioButton>(&w, u"Option3"_s)->setChecked(true);
    EXPECT_EQ(text1->text(), u"E:"_s);
    EXPECT_EQ(text1->maxLength(), 2);
    EXPECT_FALSE(text1->isReadOnly());
    text1->setSelection(0, 1);
    ASSERT_TRUE(text1->hasSelectedText());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(text1, &focusIn);
    QCoreApplication::processEvents();
    EXPECT_FALSE(text1->hasSelectedText());
    EXPECT_EQ(text1->cursorPosition(), 2);

    findControl<QRadioButton>(&w, u"Option2"_s)->setChecked(true);
    dialogs().expectMessage(u"Copia  Correcta"_s);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Copia/10052026/Datos/Pal26.mdb"_s));
}

TEST_F(BackupWindow, ACopyLeavesTheWindowLaidOutAsBefore) {
    build(dato(u"Pal26.mdb"_s), QStringList{u"CREATE TABLE club (ccodigo text(4))"_s});
    state().AnoTrabajo = u"26"_s;
    Copseg w(state());
    w.show();
    QCoreApplication::processEvents();
    const QSize tamano = w.size();
    const QSize pedido = w.sizeHint();
    // The progress rows come and go in room kept for them: no band is left behind.
    const std::pair<QString, QString> copias[] = {{u"Option2"_s, u"Copia  Correcta"_s},
                                                  {u"Option3"_s, u"Copia Correcta"_s}};
    for (const auto& [opcion, mensaje] : copias) {
        findControl<QRadioButton>(&w, opcion)->setChecked(true);
        dialogs().expectMessage(mensaje);
        findControl<QPushButton>(&w, u"Command1"_s)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.size(), tamano);
        EXPECT_EQ(w.sizeHint(), pedido);
    }
}

TEST_F(BackupWindow, TheProgramCannotBeLeftWhileItIsOpen) {
    {
        Copseg w(state());
        EXPECT_FALSE(state().menus.isEnabled(u"boton15"_s));
        EXPECT_FALSE(state().menus.isEnabled(u"m1salir"_s));
        findControl<QPushButton>(&w, u"Command2"_s)->click();
        EXPECT_TRUE(state().menus.isEnabled(u"boton15"_s));
        EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s));
        state().menus.setEnabled(u"m1salir"_s, false);
    }
    // Gone without being closed (the main window ends the run): switched on again too.
    EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s));
}

class YearCloseWindow : public UpgradeTest {};

TEST_F(YearCloseWindow, CaptionNamesTheSeasonAndTheBackupIsOfferedFirst) {
    state().AnoTrabajo = u"25"_s;
    CierreAno w(state());
    EXPECT_EQ(w.windowTitle(), u" Cierre del Año :2025"_s);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame3"_s)->isVisibleTo(&w));

    dialogs().expectMessage(u"Quiere Hacer una Copia de Seguridad"_s, ui::Answer::Yes);
    windows().expectWindow(u"Copseg"_s);
    dialogs().expectMessage(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Answer::No);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_FALSE(QFile::exists(dato(u"Pal26.mdb"_s)));
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame3"_s)->isVisibleTo(&w));
}

TEST_F(YearCloseWindow, ExistingNextSeasonLeavesTheProgressPanelShown) {
    state().AnoTrabajo = u"25"_s;
    build(dato(u"Pal26.mdb"_s), QStringList{u"CREATE TABLE club (ccodigo text(4))"_s});
    CierreAno w(state());
    dialogs().expectMessage(u"Quiere Hacer una Copia de Seguridad"_s, ui::Answer::No);
    dialogs().expectMessage(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"El Año está ya creado"_s);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_TRUE(findControl<QWidget>(&w, u"Frame3"_s)->isVisibleTo(&w));
    EXPECT_FALSE(findControl<QWidget>(&w, u"Label5"_s)->isVisibleTo(&w));
}

TEST_F(YearCloseWindow, SeasonAfterTwoThousandNinetyNineClosesFromItsFourDigitYear) {
    // confano "2100" makes the working season "00": its close opens 2101, not 2001.
    build(dato(u"Pal00.mdb"_s), shipped(u"Pal"_s));
    build(dato(u"Config.mdb"_s), shipped(u"Config"_s));
    db::Database config = db::Database::open(dato(u"Config.mdb"_s));
    config.execute(u"INSERT INTO config (confano) VALUES ('2100')"_s);
    state().rsConfig = config.openRecordset(u"select * from config"_s);
    state().AnoTrabajo = u"00"_s;
    CierreAno w(state());
    dialogs().expectMessage(u"Quiere Hacer una Copia de Seguridad"_s, ui::Answer::No);
    dialogs().expectMessage(u"¿Deseas Empezar el Cierre Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"El Cierre se ha efectuado Correctamente"_s);
    dialogs().expectMessage(u"Puedes cerrar todas las Ventanas"_s);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_TRUE(QFile::exists(dato(u"Pal01.mdb"_s)));
    state().rsConfig.requery();
    EXPECT_EQ(state().rsConfig.text(u"confano"_s), u"2101"_s);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame3"_s)->isVisibleTo(&w));
    EXPECT_FALSE(findControl<QWidget>(&w, u"Label5"_s)->isVisibleTo(&w));
}

TEST_F(YearCloseWindow, DatabaseCopyGoesIntoCopiaAndSaysCorrectOnlyWhenAllWent) {
    build(dato(u"Pal25.mdb"_s), QStringList{u"CREATE TABLE club (ccodigo text(4))"_s});
    build(dato(u"Reloj.mdb"_s), QStringList{u"CREATE TABLE rtipec (club text(4))"_s});
    CierreAno w(state());
    dialogs().expectMessage(u"Copia  Correcta"_s);
    w.CopiarBasesDatos();
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Copia/Pal25.mdb"_s));
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Copia/Reloj.mdb"_s));
    EXPECT_EQ(findControl<QLabel>(&w, u"Label4"_s)->text(), u"Reloj.mdb"_s);

    // A folder in the way of one copy: that file is reported, the other copied.
    QFile::remove(programFolder() + u"/Copia/Reloj.mdb"_s);
    QFile::remove(programFolder() + u"/Copia/Pal25.mdb"_s);
    ASSERT_TRUE(QDir(programFolder()).mkpath(u"Copia/Pal25.mdb/x"_s));
    dialogs().expectMessage(u"Copia incorrecta: hay una carpeta con ese nombre"_s);
    dialogs().expectMessage(
        u"Copia incorrecta. No se han podido copiar: Pal25.mdb (hay una carpeta con ese nombre)"_s);
    w.CopiarBasesDatos();
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Copia/Reloj.mdb"_s));
}

class MaintenanceWindow : public UpgradeTest {
protected:
    void seasonWithTemplate() {
        build(dato(u"Pal26.mdb"_s),
              QStringList{u"CREATE TABLE socios (slicencia text(5), cuota double, baja yesno)"_s,
                          u"CREATE TABLE MSysDatos (x text(1))"_s});
        db::Database::open(dato(u"Pal26.mdb"_s))
            .execute(u"INSERT INTO socios (slicencia, cuota) VALUES ('12345', 2.5)"_s);
        QDir(programFolder()).mkdir(u"BDV"_s);
        build(programFolder() + u"/BDV/Palxxx.mdb"_s,
              QStringList{u"CREATE TABLE socios (slicencia text(10), cuota double, "
                          u"anillas long, baja yesno)"_s});
        state().AnoTrabajo = u"26"_s;
    }
    static QStringList entries(QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
};

TEST_F(MaintenanceWindow, ListsTheSeasonItsTablesAndAChosenTablesColumns) {
    seasonWithTemplate();
    Form1 w(state());
    EXPECT_EQ(w.windowTitle(), u"Actualizacion Bases de Datos"_s);
    EXPECT_EQ(entries(findControl<QListWidget>(&w, u"List1"_s)), QStringList{u"Pal26.mdb"_s});
    auto* list2 = findControl<QListWidget>(&w, u"List2"_s);
    EXPECT_EQ(entries(list2), QStringList{u"socios"_s}); // "MS" tables left out
    EXPECT_TRUE(findControl<QPushButton>(&w, u"Command3"_s)->isEnabled());
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text1"_s)->text(), u"0"_s);

    emit list2->itemDoubleClicked(list2->item(0));
    EXPECT_EQ(entries(findControl<QListWidget>(&w, u"List3"_s)),
              (QStringList{u"slicencia 5"_s, u"cuota 8"_s, u"baja 1"_s}));
    EXPECT_EQ(w.tipom(), (QStringList{u"Text"_s, u"Double"_s, u"Boolean"_s}));

    findControl<QLineEdit>(&w, u"Text2"_s)->setText(u"90"_s);
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text3"_s)->text(), u"60"_s);
    findControl<QPushButton>(&w, u"Command3"_s)->click();
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text4"_s)->text(), u"1,5"_s);

    w.BuscarCamptos(dato(u"Pal26.mdb"_s));
    EXPECT_EQ(w.etabla(), u"No"_s);
}

TEST_F(MaintenanceWindow, RenewalCopiesTheRowsBackAndSaysItIsDone) {
    seasonWithTemplate();
    Form1 w(state());
    w.RenovarBaseDatos();
    EXPECT_FALSE(findControl<QPushButton>(&w, u"Command3"_s)->isEnabled());
    EXPECT_EQ(findControl<QLabel>(&w, u"Label3"_s)->text(),
              u"Actualizacion Terminada con exito , pulse Salir"_s);
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text1"_s)->text(), u"1"_s);
    EXPECT_TRUE(w.TableExists(u"Pal26"_s, u"socios"_s)); // the saved copy under Tabla
    EXPECT_FALSE(w.TableExists(u"Pal26"_s, u"club"_s));

    db::Database d = db::Database::open(dato(u"Pal26.mdb"_s), db::Database::Mode::ReadOnly);
    db::Recordset rs = d.openRecordset(u"socios"_s);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(u"slicencia"_s), u"12345"_s);
    EXPECT_EQ(rs.number(u"cuota"_s), 2.5);
    EXPECT_EQ(rs.number(u"anillas"_s), 0);
    EXPECT_EQ(d.tableDef(u"socios"_s).field(u"slicencia"_s).size, 10);
}

TEST_F(MaintenanceWindow, WithoutTheSeasonDatabaseNothingIsListedAndTheCalculatorIsOff) {
    state().AnoTrabajo = u"26"_s;
    Form1 w(state());
    EXPECT_EQ(findControl<QListWidget>(&w, u"List1"_s)->count(), 0);
    EXPECT_EQ(findControl<QListWidget>(&w, u"List2"_s)->count(), 0);
    EXPECT_FALSE(findControl<QPushButton>(&w, u"Command3"_s)->isEnabled());
}

} // namespace
