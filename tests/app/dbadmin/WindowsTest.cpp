#include "app/dbadmin/CierreAno.h"
#include "app/dbadmin/Copseg.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"
#include "tests/support/Controls.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
    QFile f(dato(u"Pal26.mdb"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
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

    findControl<QRadioButton>(&w, u"Option2"_s)->setChecked(true);
    dialogs().expectMessage(u"Copia  Correcta"_s);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Copia/10052026/Datos/Pal26.mdb"_s));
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
}

} // namespace
