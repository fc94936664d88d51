#pragma once

// A venue window on a small season: the program's services scripted, the
// configuration in UTM, the program folder as the test's; the window opened
// with the ports 1 and 2 present, and its boxes typed into as a secretary
// does.

#include "core/ProgramState.h"
#include "platform/serial/PortProbe.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace colombodromo_test {

class Sonda final : public serial::PortProbe {
public:
    bool isPresent(int n) const override { return n == 1 || n == 2; }
};

template <class Ventana> class VentanaColombodromoTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().services.clock = &clock();
        abrirTemporada(state(), datos());
        campeonato_test::configurar(state(), datos(), QStringLiteral("Kordia"));
        state().dbConfig.execute(QStringLiteral("update config set confutm = true"));
        state().rsConfig = state().dbConfig.openRecordset(QStringLiteral("select * from config"));
        state().RutaPrograma = programFolder();
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    Ventana& abrir() {
        w_ = std::make_unique<Ventana>(state(), std::make_unique<Sonda>());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    // Types into a box and leaves it with Enter.
    void teclear(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        caja->setText(texto);
        QTest::keyClick(caja, Qt::Key_Return);
        QApplication::processEvents();
    }
    std::unique_ptr<Ventana> w_;
    db::Database venue_;
};

} // namespace colombodromo_test
