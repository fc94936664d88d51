#include "championships/regionales/ClasificacionRegional.h"

#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class ClasificacionRegional : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campre_ = campeonato_test::crearCampre(datos() + u"Campre.mdb"_s);
        // 1001 a member, 1002 a tandem named by its tandem name, 1003 a tandem
        // whose name is blank ("si" in lower case), 1009 no member.
        m_.socios.insert(u"1001"_s, {{}, u"0001"_s, u"ANA"_s, u"NO"_s, {}, {}});
        m_.socios.insert(u"1002"_s, {{}, u"0002"_s, u"LUIS"_s, u"SI"_s, u"LOS DOS"_s, {}});
        m_.socios.insert(u"1003"_s, {{}, u"0002"_s, u"PEPE"_s, u"si"_s, u"   "_s, {}});
        m_.clubes.insert(u"0001"_s, u"NORTE"_s);
        m_.clubes.insert(u"0002"_s, u"SUR"_s);
    }
    // licencia, club, Puntos, puntosv, coef, vuelos, tanden, lic2, zona, sexo, categ, orden, ozona
    void total(const QString& tabla, const QVariantList& v) {
        campre_.execute(u"insert into "_s + tabla +
                            u" (licencia, club, Puntos, puntosv, coef, vuelos, tanden, lic2, zona, "
                            u"sexo, categ, orden, ozona) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            u"?, ?)"_s,
                        v);
    }
    QStringList listar(const QString& boton, ReglaRegion regla, const QString& tipo,
                       const QString& zona = {}) {
        QStringList r;
        for (const FilaClasificacion& f :
             clasificarRegional(campre_, listadoRegional(boton, regla, tipo), zona, m_)) {
            r << f.columnas.join(u'|');
        }
        return r;
    }
    db::Database campre_;
    Miembros m_;
};

TEST_F(ClasificacionRegional, KordiaShowsItsStoredPositionsInAZone) {
    // Zone 3 holds the 4th, 9th and 15th overall.
    total(u"crvelo1"_s,
          {u"1001"_s, u"0001"_s, 2, 1900.0, 1.0, 2, u"N"_s, u""_s, u"3"_s, u"H"_s, u"S"_s, 4, 1});
    total(u"crvelo1"_s, {u"1002"_s, u"0002"_s, 2, 1800.0, 1.0, 2, u"S"_s, u"2002"_s, u"3"_s, u"H"_s,
                         u"S"_s, 9, 2});
    total(u"crvelo1"_s,
          {u"1009"_s, u"0009"_s, 1, 900.0, 0.5, 3, u"N"_s, u""_s, u"3"_s, u"H"_s, u"S"_s, 15, 3});
    total(u"crvelo1"_s,
          {u"1003"_s, u"0002"_s, 3, 2000.0, 1.0, 3, u"N"_s, u""_s, u"2"_s, u"H"_s, u"S"_s, 1, 1});
    EXPECT_EQ(listar(u"Command11"_s, ReglaRegion::Kor, u"V"_s, u"3"_s),
              (QStringList{u"4|1|1001|ANA|NORTE|2|1900,00|2|N| |1,0000|3"_s,
                           u"9|2|1002|LOS DOS|SUR|2|1800,00|2|S|2002|1,0000|3"_s,
                           // no member: a blank name, the club unknown
                           u"15|3|1009| ||1|900,00|3|N| |0,5000|3"_s}));
    // Every zone, and a blank tandem name gives the member's own.
    EXPECT_EQ(listar(u"Command11"_s, ReglaRegion::Kor, u"V"_s).first(),
              u"1|1|1003|PEPE|SUR|3|2000,00|3|N| |1,0000|2"_s);
    // Kordia's Fondo has its own totals table.
    EXPECT_TRUE(listar(u"Command12"_s, ReglaRegion::Kor, u"V"_s).isEmpty());
}

TEST_F(ClasificacionRegional, ListsNumberAndShowTheirColumnsByKindAndScoring) {
    // licence, sexo, categ, tanden, puntosv: in speed order.
    const struct {
        const char16_t *licencia, *sexo, *categ, *tanden;
        double puntosv;
        int puntos;
    } filas[] = {
        {u"1001", u"H", u"S", u"N", 5000, 1}, {u"1002", u"H", u"J", u"N", 4000, 5},
        {u"1003", u"M", u"I", u"N", 3000, 2}, {u"1009", u"M", u"J", u" ", 2000, 4},
        {u"1001", u"M", u"S", u"S", 1000, 3},
    };
    for (const auto& f : filas) {
        total(u"crvelo1"_s, {QString::fromUtf16(f.licencia), u"0001"_s, f.puntos, f.puntosv, 0.25,
                             2, QString::fromUtf16(f.tanden), u""_s, u"1"_s,
                             QString::fromUtf16(f.sexo), QString::fromUtf16(f.categ), 0, 0});
    }
    const auto orden = [&](const QString& boton, const QString& tipo,
                           ReglaRegion regla = ReglaRegion::Otras) {
        QStringList r;
        for (const QString& f : listar(boton, regla, tipo)) {
            const QStringList c = f.split(u'|');
            r << c[0] + u' ' + c[1] + u' ' + c[4] + u' ' + c[5] + u' ' + c[9];
        }
        return r;
    };
    // Female: the first two rows are men, so the first woman is 3rd; the
    // female tandem is left out. Points "0" and the member's club.
    EXPECT_EQ(orden(u"Command19"_s, u"V"_s), (QStringList{u"3 1003 0 3000,00 0,2500"_s}));
    // Junior: I or J and no tandem (N or a blank), numbered as listed.
    EXPECT_EQ(orden(u"Command35"_s, u"V"_s),
              (QStringList{u"1 1002 0 4000,00 0,2500"_s, u"2 1003 0 3000,00 0,2500"_s,
                           u"3 1009 0 2000,00 0,2500"_s}));
    // Junior under points: by points; the coefficient under "PVeloc".
    EXPECT_EQ(orden(u"Command35"_s, u"P"_s),
              (QStringList{u"1 1002 5 0,2500 "_s, u"2 1009 4 0,2500 "_s, u"3 1003 2 0,2500 "_s}));
    // General under points: no speed points; "p" is speed scoring.
    EXPECT_EQ(orden(u"Command30"_s, u"P"_s).first(), u"1 1002 5  0,2500"_s);
    EXPECT_EQ(orden(u"Command30"_s, u"p"_s).first(), u"1 1001 1 5000,00 0,2500"_s);
    // Brezalia's general list shows no coefficient; its female list does.
    EXPECT_EQ(orden(u"Command11"_s, u"V"_s, ReglaRegion::Brezalia).first(),
              u"1 1001 1 5000,00 0,0000"_s);
    EXPECT_EQ(orden(u"Command19"_s, u"V"_s, ReglaRegion::Brezalia),
              (QStringList{u"3 1003 0 3000,00 0,2500"_s}));
    // A venue list numbers every row; an unknown name lists nothing.
    EXPECT_EQ(orden(u"Command49"_s, u"V"_s).size(), 5);
    EXPECT_TRUE(orden(u"command11"_s, u"V"_s).isEmpty());
}

} // namespace
