#include "app/config/puertos.h"
#include "app/config/FilaPuertos.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/ui/FormBehaviour.h"
#include "tests/app/config/ConfigFixture.h"
#include "tests/support/Controls.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// The computer's ports as the test says.
class SondaFija final : public serial::PortProbe {
public:
    explicit SondaFija(QList<int> presentes, QList<int>* consultados = nullptr)
        : presentes_(std::move(presentes)), consultados_(consultados) {}
    bool isPresent(int number) const override {
        if (consultados_) {
            consultados_->append(number);
        }
        return presentes_.contains(number);
    }

private:
    QList<int> presentes_;
    QList<int>* consultados_;
};

class PuertosTest : public config_test::ConfigTest {
protected:
    config::puertos* abrir(QList<int> presentes, QList<int>* consultados = nullptr) {
        ventana_ = std::make_unique<config::puertos>(
            state(), std::make_unique<SondaFija>(std::move(presentes), consultados));
        mostrar(ventana_.get());
        return ventana_.get();
    }
    void TearDown() override { ventana_.reset(); }
    void guardado(int n) {
        state().dbPuertos.execute(u"delete from puertos"_s);
        state().dbPuertos.execute(u"insert into puertos (puerto) values (?)"_s, {n});
    }
    int puerto() {
        db::Recordset rs = state().dbPuertos.openRecordset(u"puertos"_s);
        EXPECT_EQ(rs.recordCount(), 1);
        return rs.value(u"puerto"_s).toInt();
    }
    QComboBox* combo() { return findControl<QComboBox>(ventana_.get(), u"Combo2"_s); }
    QStringList lista() {
        QStringList out;
        for (int i = 0; i < combo()->count(); ++i) {
            out << combo()->itemText(i);
        }
        return out;
    }
    void aceptar() { pulsar(findControl<QPushButton>(ventana_.get(), u"Command1"_s)); }

    std::unique_ptr<config::puertos> ventana_;
};

TEST_F(PuertosTest, ListsThePresentPortsAndShowsTheStoredOne) {
    guardado(4);
    QList<int> consultados;
    config::puertos* w = abrir({1, 4}, &consultados);
    testenv::expectUniqueControlNames(w);
    EXPECT_EQ(w->objectName(), u"puertos"_s);
    EXPECT_EQ(w->windowTitle(), u"Puertos COM"_s);
    // Wide enough for the title bar to show its caption whole.
    EXPECT_GE(w->width(), ui::titleBarWidth(w->windowTitle()));
    EXPECT_EQ(lista(), (QStringList{u"COM 1"_s, u"COM 4"_s}));
    EXPECT_EQ(combo()->currentText(), u"COM4"_s);
    EXPECT_EQ(consultados.first(), 1);
    EXPECT_EQ(consultados.last(), 16); // never past COM16
    aceptar();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(puerto(), 4);
}

TEST_F(PuertosTest, AnAbsentStoredPortIsShownAndKept) {
    guardado(7);
    abrir({});
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(combo()->currentText(), u"COM7"_s);
    aceptar();
    EXPECT_EQ(puerto(), 7);
}

TEST_F(PuertosTest, ChosenOrTypedPortIsStoredAndCancelStoresNothing) {
    abrir({2, 3}); // an empty table gets port 1
    EXPECT_EQ(combo()->currentText(), u"COM1"_s);
    EXPECT_EQ(puerto(), 1);
    combo()->setCurrentIndex(1); // "COM 3"
    aceptar();
    EXPECT_EQ(puerto(), 3);

    abrir({});
    combo()->setEditText(u"COM12"_s);
    pulsar(findControl<QPushButton>(ventana_.get(), u"Command2"_s));
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(puerto(), 3);

    abrir({});
    combo()->setEditText(u""_s);
    aceptar();
    EXPECT_EQ(puerto(), 1);
}

TEST_F(PuertosTest, ATextNamingNoPortIsRefused) {
    guardado(2);
    config::puertos* w = abrir({});
    for (const QString& texto : {u"COMx"_s, u"COM17"_s}) {
        combo()->setEditText(texto);
        dialogs().expectMessage(u"Puerto Incorrecto"_s).title(u"Aviso"_s);
        aceptar();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(puerto(), 2);
    }
}

TEST_F(PuertosTest, TheSettingsNameTheDeviceOfEachPort) {
    const QString ini = programFolder() + u"/puertos.ini"_s;
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(u"Puertos/COM2"_s, QString(datos() + u"Pal26.mdb"_s)); // a device that exists
        s.setValue(u"Puertos/COM3"_s, QString(programFolder() + u"/no/ttyUSB9"_s));
    }
    InstallSettings ajustes(ini);
    const auto sonda = config::sondaPuertos(ajustes);
    EXPECT_TRUE(sonda->isPresent(2));
    EXPECT_FALSE(sonda->isPresent(3));
    EXPECT_FALSE(sonda->isPresent(17));
}

} // namespace
