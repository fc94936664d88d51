/*
 * Gives window tests a season on disk, a one-row settings table and helpers that drive a window by
 * focus, keys and clicks. SetUp opens the season and then writes the settings; a test next calls
 * abrir, and the helpers that look up or press controls work on the window it leaves open. Events
 * are processed after the actions so that queued work is done before a test reads the result.
 * TearDown destroys the window before it checks for dialogs that were expected and never came.
 */
#pragma once

// The season and the window driving the race maintenance tests share.

#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace utilidades_test {

class Utilidades : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        configuracion(QStringLiteral("2026"));
    }
    void TearDown() override {
        ventana_.reset();
        dialogs().verifyDrained();
    }
    // The recordset and the database are let go before the file is removed, since both still refer
    // to the old Config.mdb. A test may call this again to work in another year.
    void configuracion(const QString& ano) {
        state().rsConfig = db::Recordset();
        state().dbConfig.close();
        QFile::remove(datos() + QStringLiteral("Config.mdb"));
        state().dbConfig = db::Database::create(datos() + QStringLiteral("Config.mdb"));
        state().dbConfig.execute(QStringLiteral("create table config (confano text(4))"));
        state().dbConfig.execute(QStringLiteral("insert into config values (?)"), {ano});
        state().rsConfig = state().dbConfig.openRecordset(QStringLiteral("select * from config"));
    }
    // The fixture owns the window, so opening another destroys the earlier one and pointers to its
    // controls die with it.
    template <class W> W* abrir() {
        auto* w = new W(state());
        ventana_.reset(w);
        w->show();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return w;
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return testenv::findControl<T>(ventana_.get(), nombre);
    }
    // Types into a box (a combo's too) by the keyboard and leaves it by Enter.
    void teclear(const QString& caja, const QString& texto) {
        QWidget* w = c<QWidget>(caja);
        w->setFocus();
        QCoreApplication::processEvents();
        // Keys go to the widget that really holds the focus, which for a combo can be its inner
        // editor.
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, texto);
        // The focus is read again here because typing may have moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void pulsar(const QString& boton) {
        c<QPushButton>(boton)->click();
        QCoreApplication::processEvents();
    }
    db::Database& pal() { return state().dbPal; }
    QVariant valor(const QString& sql, const db::Params& p = {}) {
        db::Reader rs = pal().read(sql, p);
        return rs.next() ? rs.value(0) : QVariant(QStringLiteral("<sin fila>"));
    }
    // A query without rows also counts as 0, because "<sin fila>" does not convert to a number.
    qint64 cuenta(const QString& sql, const db::Params& p = {}) {
        return valor(sql, p).toLongLong();
    }

    std::unique_ptr<QWidget> ventana_;
};

} // namespace utilidades_test
