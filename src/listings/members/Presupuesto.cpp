/*
 * Turns a club's licence counts, the season's prices and its ring total into the texts of a budget
 * panel, and stages one invoice row from those texts. The counts arrive as list cells holding a
 * national and a regional number, and the arithmetic on them touches no database. The invoice step
 * takes the texts back by box name and does not calculate again, so what the boxes hold at that
 * moment is what gets stored. The names TextN are therefore the contract between both halves and
 * the window: renaming one means changing it in all of them.
 */
#include "listings/members/Presupuesto.h"

#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// A null or invalid value becomes 0 here, before CDbl is asked to convert it.
double numero(const db::Recordset& rs, const QString& campo) {
    const QVariant v = db::fieldOrEmpty(rs, campo);
    return v.isNull() || !v.isValid() ? 0 : vb::CDbl(v);
}

// Val reads the leading number, so a blank side of a cell gives 0; the cast drops any fraction.
int entero(const QString& texto) {
    return static_cast<int>(vb::Val(vb::Trim(texto)));
}

// Cents as the "0.00" form rounds them: halves away from zero.
double centimos(double x) {
    // Rounding goes through text and back, so the number equals what the "0.00" form shows. The
    // parser has to accept the separator Format writes.
    return vb::parseSpanishNumber(vb::Format(x, u"0.00"_s));
}

} // namespace

std::optional<PreciosLicencia> leerPrecios(const db::Recordset& rs) {
    // The open test comes first, so a closed recordset is never asked for eof.
    if (!rs.isOpen() || rs.eof()) {
        return std::nullopt;
    }
    PreciosLicencia p;
    p.lnaca = numero(rs, u"lnaca"_s);
    p.lnacj = numero(rs, u"lnacj"_s);
    p.lrega = numero(rs, u"lrega"_s);
    p.lregj = numero(rs, u"lregj"_s);
    p.cuotan = numero(rs, u"cuotan"_s);
    p.cuota = numero(rs, u"cuota"_s);
    p.seguro = numero(rs, u"seguro"_s);
    // Kept as text because the panel shows it as stored; it is parsed just for the multiplication.
    p.panilla = db::textOrEmpty(rs, u"panilla"_s);
    return p;
}

qint64 anillasClub(db::Database& pal, const QString& club) {
    // A sum over no rows still returns one row, holding null, so a club without rings is caught by
    // the null test and not by eof.
    db::Recordset rs = pal.openRecordset(u"select sum(cantidad) as n from aniclub where club = ?"_s,
                                         {vb::Trim(club)});
    return rs.eof() || rs.value(u"n"_s).isNull() ? 0 : static_cast<qint64>(rs.number(u"n"_s));
}

Cuenta partirCuenta(const QString& celda) {
    const qsizetype guion = celda.indexOf(u'-');
    // Without a dash the whole cell is national: "4" gives {4, 0}, while "3 - 2" gives {3, 2}.
    if (guion < 0) {
        return {entero(celda), 0};
    }
    return {entero(celda.left(guion)), entero(celda.mid(guion + 1))};
}

QHash<QString, QString> presupuesto(const QString& adultas, const QString& juvenil,
                                    const QString& infantil, const PreciosLicencia& p,
                                    qint64 anillas) {
    const Cuenta a = partirCuenta(adultas);
    const Cuenta j = partirCuenta(juvenil);
    const Cuenta i = partirCuenta(infantil);
    // With adults "3 - 2", juveniles "1 - 1" and infants "2 - 0", nacJI is 3, regJI is 1 and
    // regTotal is 3.
    const int nacJI = j.nacional + i.nacional;
    const int regJI = j.regional + i.regional;
    const int regTotal = a.regional + regJI;

    QHash<QString, QString> c;
    const auto n = [](double x) { return vb::CStr(x); };
    const double nacA = a.nacional * p.lnaca;
    const double nacJ = nacJI * p.lnacj;
    // The fee cuotan is added once per club, not per licence; cuota does the same on the regional
    // side.
    const double totalNac = nacA + nacJ + p.cuotan;
    c[u"Text1"_s] = QString::number(a.nacional);
    c[u"Text2"_s] = n(p.lnaca);
    c[u"Text3"_s] = n(nacA);
    c[u"Text4"_s] = QString::number(nacJI);
    c[u"Text5"_s] = n(p.lnacj);
    c[u"Text6"_s] = n(nacJ);
    c[u"Text8"_s] = n(p.cuotan);
    c[u"Text19"_s] = n(p.seguro);
    c[u"Text13"_s] = n(totalNac);

    const double regA = a.regional * p.lrega;
    const double regJ = regJI * p.lregj;
    const double seguro = regTotal * p.seguro;
    const double totalReg = regA + regJ + seguro + p.cuota;
    c[u"Text7"_s] = QString::number(a.regional);
    c[u"Text10"_s] = n(p.lrega);
    c[u"Text11"_s] = n(regA);
    c[u"Text14"_s] = QString::number(regJI);
    c[u"Text15"_s] = n(p.lregj);
    c[u"Text16"_s] = n(regJ);
    c[u"Text17"_s] = n(p.cuota);
    c[u"Text20"_s] = n(p.seguro);
    c[u"Text9"_s] = n(seguro);
    c[u"Text18"_s] = n(totalReg);

    const bool sinPrecio = vb::Trim(p.panilla).isEmpty();
    // A blank price skips the parse and counts as 0. A price of 0,35 for 10 rings gives 3.5.
    const double importeAnillas =
        sinPrecio ? 0 : centimos(vb::parseSpanishNumber(p.panilla) * static_cast<double>(anillas));
    c[u"Text21"_s] = QString::number(anillas);
    c[u"Text22"_s] = sinPrecio ? u"0"_s : p.panilla;
    c[u"Text23"_s] = n(importeAnillas);

    // No VAT is charged: the total is the base.
    const double base = centimos(totalNac + importeAnillas + totalReg);
    // The two licence totals enter the base unrounded, so the sum is rounded to cents once, as a
    // whole.
    c[u"Text24"_s] = vb::Format(base, u"0.00"_s);
    c[u"Text25"_s] = u"0"_s;
    c[u"Text26"_s] = vb::Format(base, u"0.00"_s);
    return c;
}

void escribirFactura(db::Database& informe, db::Database& pal, db::Database& federaciones,
                     const CabeceraFactura& c, const QHash<QString, QString>& cajas) {
    const auto caja = [&cajas](const char16_t* nombre) {
        // A name absent from the hash yields an empty text, so the row is still written.
        return cajas.value(QString::fromUtf16(nombre));
    };
    const auto recortada = [&](const char16_t* nombre) { return vb::Trim(caja(nombre)); };
    // The federation's and the club's identity, empty when not found.
    QString nifF, calleF, poblacionF, provinciaF, postalF;
    if (federaciones.isOpen()) {
        db::Recordset f = federaciones.openRecordset(
            u"select * from Federaciones where ccodigo = ?"_s, {vb::Trim(c.codfed)});
        if (!f.eof()) {
            nifF = f.text(u"Nif"_s);
            calleF = f.text(u"ccalle"_s).left(30);
            poblacionF = f.text(u"cpoblacion"_s).left(30);
            provinciaF = f.text(u"cprovincia"_s).left(30);
            postalF = f.text(u"ccodpostal"_s).left(5);
        }
    }
    const QString club = vb::Trim(c.club);
    QString nifC, calleC, poblacionC, provinciaC, postalC, nombre;
    db::Recordset k = pal.openRecordset(u"select * from club where ccodigo = ?"_s, {club});
    if (!k.eof()) {
        nifC = k.text(u"cdni"_s);
        calleC = k.text(u"ccalle"_s).left(30);
        poblacionC = k.text(u"cpoblacion"_s).left(30);
        provinciaC = k.text(u"cprovincia"_s).left(30);
        postalC = k.text(u"ccodpostal"_s).left(5);
        nombre = k.text(u"cnombre"_s).left(40);
    }
    // The lookups are finished before the transaction starts, and the commit comes after both
    // statements, so the delete is not committed without its insert.
    db::Transaction t(informe);
    informe.execute(u"delete from factura"_s);
    // Values match the thirty columns by position. Mind the rings: anilla takes the price (Text22)
    // and canilla the count (Text21), the reverse of their order on the panel.
    informe.execute(
        u"insert into factura (club, nclub, fede, Fact, NifF, callef, Poblacionf, provinciaf, "
        u"codpostalf, Nifc, callec, Poblacionc, provinciac, codpostalc, tlna, lna, tlnj, lnj, "
        u"tlra, lra, tlrj, lrj, cuotan, cuotar, cseguro, anilla, canilla, bimp, iva, total) "
        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        u"?, ?, ?, ?)"_s,
        {club,
         nombre,
         c.fede,
         caja(u"Text27"),
         nifF,
         calleF,
         poblacionF,
         provinciaF,
         postalF,
         nifC,
         calleC,
         poblacionC,
         provinciaC,
         postalC,
         caja(u"Text1"),
         recortada(u"Text2"),
         caja(u"Text4"),
         recortada(u"Text5"),
         caja(u"Text7"),
         recortada(u"Text10"),
         recortada(u"Text14"),
         recortada(u"Text15"),
         recortada(u"Text8"),
         caja(u"Text17"),
         caja(u"Text19"),
         caja(u"Text22"),
         caja(u"Text21"),
         recortada(u"Text24"),
         recortada(u"Text25"),
         recortada(u"Text26")});
    t.commit();
}

} // namespace listados
