#include "exchange/export/CensoFicheros.h"

#include "exchange/common/Sellos.h"
#include "exchange/formatos/Censo.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"

#include <QHash>
#include <array>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// A condition of the dispatch table: the box ticked, not ticked, or any.
enum class C { Si, No, Igual };

bool cumple(C c, bool v) {
    return c == C::Igual || (c == C::Si) == v;
}

struct Despacho {
    bool palomas, socios, tanden; // the modes the row serves
    C csv, excel, rfce, codigo;
    Escritor escritor;
};

// CSV beats workbook beats the text files; an empty code box writes nothing.
constexpr std::array<Despacho, 11> kDespacho{{
    {true, false, false, C::Si, C::Igual, C::Igual, C::Igual, Escritor::CensoPalomasCsv},
    {false, true, true, C::Si, C::Igual, C::Igual, C::Igual, Escritor::SociosCsv},
    {true, false, false, C::No, C::Si, C::Igual, C::Igual, Escritor::CensoExcel},
    {false, true, true, C::No, C::Si, C::Si, C::Igual, Escritor::LicenciasExcel},
    {false, true, true, C::No, C::Si, C::No, C::Igual, Escritor::SociosExcel},
    {true, true, true, C::No, C::No, C::Igual, C::No, Escritor::Ninguno},
    {true, false, false, C::No, C::No, C::Si, C::Si, Escritor::CensoRfce},
    {true, false, false, C::No, C::No, C::No, C::Si, Escritor::CensoPalomas},
    {false, true, false, C::No, C::No, C::Si, C::Si, Escritor::SociosRfce},
    {false, true, false, C::No, C::No, C::No, C::Si, Escritor::Socios},
    {false, false, true, C::No, C::No, C::Igual, C::Si, Escritor::Tanden},
}};

bool sirve(const Despacho& d, ModoCenso m) {
    switch (m) {
    case ModoCenso::Palomas:
        return d.palomas;
    case ModoCenso::Socios:
        return d.socios;
    case ModoCenso::Tanden:
        return d.tanden;
    }
    return false;
}

struct Club {
    QString letral, ccodfed;
};

QHash<QString, Club> clubes(db::Database& pal) {
    QHash<QString, Club> r;
    db::Reader rd = pal.read(u"select ccodigo, letral, ccodfed from club"_s);
    while (rd.next())
        if (!r.contains(rd.text(0)))
            r.insert(rd.text(0), {rd.text(1), rd.text(2)});
    return r;
}

// A birth date as the file writes it: a date, or blanks for any text that is
// none (the unfilled entry mask included), which no reader could take back.
QVariant fechaNacimiento(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v;
    const QString t = vb::Trim(v.toString());
    return !v.isNull() && vb::IsDate(t) ? QVariant(vb::CDate(t).date()) : QVariant();
}

// The layout's fields read from the member's row: each text trimmed unless
// taken as stored, numbers as they are.
text::Record registro(const text::RecordLayout& l, const db::Reader& rd, bool recortar) {
    text::Record r(l);
    for (qsizetype i = 0; i < l.size(); ++i) {
        const text::Field& f = l.field(i);
        if (!rd.hasField(f.name))
            continue;
        QVariant v = rd.value(f.name);
        if (f.kind == text::FieldKind::Date)
            v = fechaNacimiento(v);
        else if (recortar && v.typeId() == QMetaType::QString)
            v = vb::Trim(v.toString());
        r.set(i, v);
    }
    return r;
}

// The data line; a value that does not fit names the member's line.
QString linea(const text::RecordWriter& w, const text::Record& r, qsizetype numero) {
    try {
        return w.line(r);
    } catch (const text::RecordError& e) {
        throw text::RecordError(numero, e.fieldName(), e.problem());
    }
}

QString seleccion(const PeticionFichero& p, db::Params& valores, const QString& orden) {
    const QString codigo = vb::UCase(vb::Trim(p.codigo));
    if (codigo == u"T")
        return u"select * from socios"_s + orden;
    valores = {codigo};
    return (p.porZona ? u"select * from socios where zonas = ?"_s
                      : u"select * from socios where sclub = ?"_s) +
           orden;
}

text::WriteOptions opciones(const EntornoCenso& e, bool csv) {
    text::WriteOptions o;
    o.regional = e.regional;
    if (csv) {
        o.style = text::RecordStyle::Csv;
        o.separatorAfterLast = false;
    }
    return o;
}

} // namespace

Escritor escritorCenso(const OpcionesExportar& o) {
    for (const Despacho& d : kDespacho)
        if (sirve(d, o.modo) && cumple(d.csv, o.csv) && cumple(d.excel, o.excel) &&
            cumple(d.rfce, o.rfce) && cumple(d.codigo, o.conCodigo))
            return d.escritor;
    return Escritor::Ninguno;
}

bool cierraConFin(Escritor e) {
    switch (e) {
    case Escritor::CensoRfce:
    case Escritor::CensoPalomas:
    case Escritor::SociosRfce:
    case Escritor::Socios:
    case Escritor::Tanden:
        return true;
    default:
        return false;
    }
}

QString rutaCenso(const QString& destino, const QString& prefijo, const QString& confano,
                  const QString& codigo, const QString& sufijo) {
    return fs::destino(destino, prefijo + vb::Mid(confano, 3) + fs::nombreSeguro(codigo) + sufijo);
}

FicheroCenso exportarSocios(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                            bool csv) {
    FicheroCenso x;
    const text::RecordLayout& l = csv ? formatos::ficheroSociosCsv() : formatos::ficheroSocios();
    db::Params valores;
    QHash<QString, text::Record> elegidos;
    {
        db::Reader rd = pal.read(seleccion(p, valores, u" order by slicencia"_s), valores);
        while (rd.next()) {
            const QString lic = vb::Trim(rd.text(u"slicencia"_s));
            if (!elegidos.contains(lic))
                elegidos.insert(lic, registro(l, rd, true));
        }
    }
    if (elegidos.isEmpty()) {
        x.rechazo = QString::fromUtf16(kSinSocios);
        return x;
    }
    // The regional licences of every member, for the venue letter's tandem
    // and second licences.
    QHash<QString, QString> regionales;
    if (p.letraSede) {
        db::Reader rd = pal.read(u"select slicencia, licreg from socios order by slicencia"_s);
        while (rd.next()) {
            const QString lic = vb::Trim(rd.text(0));
            if (!regionales.contains(lic))
                regionales.insert(lic, vb::Trim(rd.text(1)));
        }
    }
    const QHash<QString, Club> club = clubes(pal);
    const text::RecordWriter w(l, opciones(e, csv));
    x.ruta = rutaCenso(p.destino, u"SOCIOS"_s, e.confano, p.codigo, csv ? u".csv"_s : u".TIR"_s);
    x.lineas << w.captionLine();
    const QString sello = intercambio::selloVersion(e.version);
    for (const QString& tag : p.marcadas) {
        const auto it = elegidos.constFind(vb::Trim(tag));
        if (it == elegidos.cend())
            continue;
        text::Record r = *it;
        QString letra = u" "_s;
        if (auto c = club.constFind(r.text(u"sclub"_s)); c != club.cend()) {
            const QString t = vb::Trim(c->letral);
            if (!t.isEmpty())
                letra = t.left(1);
        }
        if (r.has(u"version"_s))
            r.set(u"version"_s, sello);
        if (!e.megaActivo && r.has(u"correo"_s)) {
            r.set(u"correo"_s, QVariant());
            r.set(u"cosms"_s, QVariant());
        }
        if (p.letraSede) {
            r.set(u"slicencia"_s, QString(letra + r.text(u"licreg"_s)).left(10));
            // A licence naming no member blanks its own column only: the
            // club's letter stays for the rest of the record.
            for (const QString& campo : {u"slitanden"_s, u"liccon2"_s}) {
                const QString otra = vb::Trim(r.text(campo));
                if (otra.isEmpty())
                    continue;
                const auto reg = regionales.constFind(otra);
                r.set(campo, reg == regionales.cend() ? QVariant()
                                                      : QVariant(QString(letra + *reg).left(10)));
            }
        }
        r.set(u"letral"_s, letra);
        x.lineas << linea(w, r, x.lineas.size() + 1);
        ++x.registros;
    }
    return x;
}

FicheroCenso exportarTanden(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p) {
    FicheroCenso x;
    const text::RecordLayout& l = formatos::ficheroTanden();
    const text::RecordWriter w(l, opciones(e, false));
    db::Params valores;
    db::Reader rd = pal.read(seleccion(p, valores, u" order by slicencia"_s), valores);
    const QString sello = intercambio::selloVersion(e.version);
    QStringList lineas{w.captionLine()};
    // The file tells members by their licence's first five characters.
    QHash<QString, QString> porLconc;
    while (rd.next()) {
        text::Record r = registro(l, rd, false);
        r.set(u"version"_s, sello);
        const QString lic = rd.text(u"slicencia"_s);
        const QString lconc = lic.left(5);
        if (auto otra = porLconc.constFind(lconc); otra != porLconc.cend()) {
            x.rechazo = u"Los socios de licencia %1 y %2 empiezan por las mismas cinco letras "
                        u"(%3): el fichero de tándem no podría distinguirlos. Cambie una de las "
                        u"dos licencias."_s.arg(vb::Trim(*otra), vb::Trim(lic), lconc);
            return x;
        }
        porLconc.insert(lconc, lic);
        lineas << linea(w, r, lineas.size() + 1);
    }
    if (lineas.size() == 1) {
        x.rechazo = QString::fromUtf16(kSinSocios);
        return x;
    }
    x.registros = lineas.size() - 1;
    x.lineas = std::move(lineas);
    x.ruta = rutaCenso(p.destino, u"Tanden"_s, e.confano, p.codigo, u".TIR"_s);
    return x;
}

FicheroCenso exportarSociosRfce(db::Database& pal, const EntornoCenso& e,
                                const PeticionFichero& p) {
    FicheroCenso x;
    const text::RecordLayout& l = formatos::ficheroSociosRfce();
    const text::RecordWriter w(l, opciones(e, false));
    const QHash<QString, Club> club = clubes(pal);
    const QString fed = vb::Trim(p.codigo).left(3);
    db::Reader rd = pal.read(u"select * from socios order by slicencia"_s);
    QStringList lineas{w.captionLine()};
    while (rd.next()) {
        text::Record r = registro(l, rd, true);
        r.set(u"fed"_s, fed);
        const auto c = club.constFind(vb::Trim(rd.text(u"sclub"_s)));
        r.set(u"ccodfed"_s, c == club.cend() ? QVariant() : QVariant(vb::Trim(c->ccodfed)));
        lineas << linea(w, r, lineas.size() + 1);
    }
    if (lineas.size() == 1) {
        x.rechazo = QString::fromUtf16(kSinSocios);
        return x;
    }
    x.registros = lineas.size() - 1;
    x.lineas = std::move(lineas);
    x.ruta = rutaCenso(p.destino, u"SOCIOS"_s, e.confano, p.codigo, u".TIR"_s);
    return x;
}

} // namespace exportar
