/*
 * Builds a complete season in databases and program state, opens the Soclub window on it and gives
 * the tests short ways to press, tick and read. SetUp fills everything before a window exists.
 * abrir, directly or through clubA and norte, then writes the opener, key and name into the state
 * and creates the window in w_; the helpers that look up controls or rows work on that window, so
 * one of these three must run first. socio reads the report database instead. TearDown destroys
 * the window before it checks for leftover expectations.
 */
#pragma once

// The season of the member list's tests: federation FN with its clubs and
// members, Informe.mdb, the member listing's template and the presenter
// that keeps what the window prints.

#include "listings/members/Soclub.h"

#include "core/ProgramState.h"
#include "listings/members/ListaSocios.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace soclub_test {

using namespace Qt::StringLiterals;
using namespace campeonato_test;
using listados::Soclub;
using testenv::findControl;

// Federation FN "FEDERACION NORTE" with clubs 0001 "Club A" (seven members
// of every class, a tandem, Null licences and dates left as the mask), 0002
// "Club B" (no members, no registry number), 0003 (four regional adults) and
// 0004 (twelve national adults); federation FS holds 0009 without members.
class Socios : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        configurar(state(), datos(), kOtras);
        state().dbConfig.execute(u"update config set confnosist = 'Federación Norte'"_s);
        // Opened after the update above, so that the recordset carries the new name; the listing's
        // column fede is expected to show it.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().CodRegion = u"Zir"_s;
        crearInforme(datos() + u"Informe.mdb"_s);
        copiarPlantillas(programFolder(), {u"Comun/socioclub.rpt"_s});
        // The state keeps a pointer to a member of the fixture, so the reports land in impresos_
        // where a test can inspect them.
        state().services.reports = &impresos_;
        db::Database& pal = state().dbPal;
        pal.execute(u"insert into club (ccodigo, cnombre, ccodfed, cfede, anillas, cregistro) "
                    u"values ('0001', 'Club A', '07', 'FN', 150, ' R-1 '), "
                    u"('0002', 'Club B', '07', 'FN', null, null), "
                    u"('0003', 'Club C', '07', 'FN', 0, ''), "
                    u"('0004', 'Club D', null, 'FN', 20, 'R-4'), "
                    u"('0009', 'Club S', '08', 'FS', 5, 'R-9')"_s);
        // Licence 10 is inserted before 9 on purpose: neither insertion order nor text order gives
        // the numeric order the tests expect. The optional fields mix Null, empty text, one blank
        // and real values, because the cells treat them differently.
        const struct {
            const char16_t* lic;
            const char16_t* nombre;
            QVariant cat, licreg, licnac, abcisa, ordenada, fnac, antig;
            QVariant standen, tanden, grupo4;
        } socios[] = {
            {u"10", u"ana ruiz", u"A"_s, u"007"_s, u"N10"_s, 512345.678, 4387654.329,
             u"03/05/1980"_s, u"01/02/2025"_s, u"No"_s, QVariant(), u"AB"_s},
            {u"9", u"luis gil", u"Adulta"_s, u" "_s, u" "_s, 0.0, QVariant(), u"__/__/____"_s,
             u"__/__/____"_s, QVariant(), QVariant(), QVariant()},
            {u"11", u"eva sanz", u"A"_s, u"12A"_s, QVariant(), QVariant(), QVariant(), u""_s,
             QVariant(), u"Si"_s, u"50 "_s, u"3"_s},
            {u"12", u"paco diaz", u"J"_s, u"A1"_s, u""_s, QVariant(), QVariant(), QVariant(),
             u"10/10/2026"_s, QVariant(), QVariant(), QVariant()},
            {u"13", u"rosa vila", u"adulta"_s, QVariant(), u"X"_s, QVariant(), QVariant(),
             QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {u"14", u"teo luna", u"I"_s, QVariant(), u"5"_s, QVariant(), QVariant(), QVariant(),
             QVariant(), QVariant(), QVariant(), QVariant()},
            {u"15", u"juan mora", u"V"_s, u"1"_s, u"1"_s, QVariant(), QVariant(), QVariant(),
             QVariant(), QVariant(), QVariant(), QVariant()},
        };
        // An empty QVariant is bound as Null, which is how a member gets no licence, date or
        // coordinate. The fixed values are shared by all seven, among them a sexo with blanks
        // around it that the list must trim.
        for (const auto& m : socios) {
            pal.execute(u"insert into socios (slicencia, snombre, sclub, scategoria, licreg, "
                        u"licnac, sabcisa, sordenada, fnac, santiguedad, standen, slitanden, "
                        u"grupons4, sdni, shuso, sexo, grupon, grupor, grupos, registro) "
                        u"values (?, ?, '0001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '123X', '3', "
                        u"' m ', 'N', 'R', 'S', 'REG-1')"_s,
                        {QString::fromUtf16(m.lic), QString::fromUtf16(m.nombre), m.cat, m.licreg,
                         m.licnac, m.abcisa, m.ordenada, m.fnac, m.antig, m.standen, m.tanden,
                         m.grupo4});
        }
        // Licences 300 to 303 with only a regional licence, which gives club 0003 the total "0 -
        // 4".
        for (int i = 0; i < 4; ++i) {
            pal.execute(u"insert into socios (slicencia, snombre, sclub, scategoria, licreg) "
                        u"values (?, 'C', '0003', 'A', 'R')"_s,
                        {QString::number(300 + i)});
        }
        // Licences 400 to 411 with only a national licence, which gives club 0004 the total "12 -
        // 0".
        for (int i = 0; i < 12; ++i) {
            pal.execute(u"insert into socios (slicencia, snombre, sclub, scategoria, licnac) "
                        u"values (?, 'D', '0004', 'A', 'N')"_s,
                        {QString::number(400 + i)});
        }
        // Two pigeons of 10; the tandem 11 flies its partner's three, not its own one.
        int anilla = 0;
        // The second ring of 10 is stored under "10 ", with a trailing blank, and must still be
        // counted as his. The counter gives each pigeon its own ring, 1 to 6.
        for (const char16_t* p : {u"10", u"10 ", u"50", u"50", u"50", u"11"}) {
            pal.execute(u"insert into paloma (psocio, panilla) values (?, ?)"_s,
                        {QString::fromUtf16(p), QString::number(++anilla)});
        }
    }
    void TearDown() override {
        // The window goes first, so that a message or dialog raised while it is destroyed is still
        // caught by the two checks below.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // The state is written before the window is built, because the window takes its mode, key and
    // caption from it. A second call replaces the window, so a reference returned by an earlier
    // call must not be used afterwards.
    Soclub& abrir(const QString& origen, const QString& clave, const QString& nombre) {
        state().FormOrigen = origen;
        state().ClaveSeleccionada = clave;
        state().NombreElegido = nombre;
        w_ = std::make_unique<Soclub>(state());
        w_->show();
        // Focus and key tests need an active window; without it the focus widget and the key
        // presses could not be relied on.
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    Soclub& clubA() { return abrir(u"Club1"_s, u"0001"_s, u"CLUB A"_s); }
    Soclub& norte() { return abrir(u"Feder1"_s, u"FN"_s, u"FEDERACION NORTE"_s); }
    template <class T> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    QPushButton* boton(const QString& n) { return c<QPushButton>(n); }
    bool mostrado(const QString& n) { return !c<QWidget>(n)->isHidden(); }
    QStringList claves() {
        QStringList r;
        for (int i = 0; i < w_->lista()->rowCount(); ++i) {
            r << ui::ListView::key(w_->lista()->row(i));
        }
        return r;
    }
    QString celda(const QString& clave, int columna) {
        QTreeWidgetItem* f = w_->lista()->rowByKey(clave);
        return f ? f->text(columna) : u"<none>"_s;
    }
    int seleccionada() { return w_->lista()->indexOfTopLevelItem(w_->lista()->selectedRow()); }
    // Takes the position in the list, not the licence, so the row meant changes with the sort
    // order.
    void marcar(int fila, bool si = true) { ui::ListView::setChecked(w_->lista()->row(fila), si); }
    QStringList socio(const QString& columna) {
        return columnaInforme(state().dbInforme, u"socio"_s, columna);
    }
    void buscar(const QString& texto) {
        // The answer is registered before the click that opens the dialog. The Command1 inside it
        // belongs to the dialog, while the one clicked below belongs to the window.
        windows().expectWindow(u"BuscarL"_s, [texto](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(texto);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
        boton(u"Command1"_s)->click();
    }
    InformesVistos impresos_;
    std::unique_ptr<Soclub> w_;
};

} // namespace soclub_test
