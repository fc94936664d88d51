#include "masterdata/clubs/ClubDatos.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <QHash>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace clubs {

namespace {

// Right-aligned in `ancho` characters; a longer text is shown whole.
QString alDerecha(const QString& t, int ancho) {
    return t.rightJustified(ancho, u' ', false);
}

// A club code as the database compares it: letter case and trailing blanks
// (kept by older files) do not count.
QString claveClub(const QString& codigo) {
    return vb::RTrim(codigo).toCaseFolded();
}

// One number per club code from a grouped query, by claveClub.
QHash<QString, qint64> porClub(db::Database& pal, const QString& sql) {
    QHash<QString, qint64> n;
    for (auto rs = pal.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        n[claveClub(rs.text(u"club"_s))] += static_cast<qint64>(rs.number(u"n"_s));
    }
    return n;
}

QString dosDecimales(const QVariant& v) {
    return vb::Format(v.toDouble(), u"0.00"_s);
}

} // namespace

QList<FilaClub> filasClubes(db::Database& pal, db::Recordset& rsClub, Orden orden) {
    const bool porCodigo = orden == Orden::Codigo;
    rsClub = pal.openRecordset(porCodigo ? u"select * from club order by val(ccodigo)"_s
                                         : u"select * from club order by cnombre"_s);
    QHash<QString, qint64> anillas, socios;
    try {
        anillas = porClub(pal, u"select club, sum(cantidad) as n from aniclub group by club"_s);
        socios = porClub(pal, u"select sclub as club, count(*) as n from socios group by sclub"_s);
    } catch (const db::Error&) {
        // an older season without those tables: no rings and no members
        anillas.clear();
        socios.clear();
    }
    QList<FilaClub> filas;
    const int ancho = porCodigo ? 9 : 10;
    for (; !rsClub.eof(); rsClub.moveNext()) {
        const QString codigo = db::textOrEmpty(rsClub, u"ccodigo"_s);
        const QString fed = db::textOrEmpty(rsClub, u"ccodfed"_s);
        filas << FilaClub{codigo,
                          {codigo, db::textOrEmpty(rsClub, u"cnombre"_s).toUpper(),
                           fed.isEmpty() ? u" "_s : alDerecha(fed, 2),
                           alDerecha(db::textOrEmpty(rsClub, u"cdni"_s), ancho),
                           alDerecha(db::textOrEmpty(rsClub, u"ctelefono"_s), ancho),
                           QString::number(anillas.value(claveClub(codigo))),
                           db::textOrEmpty(rsClub, u"czona"_s).left(1),
                           QString::number(socios.value(claveClub(codigo)))}};
    }
    if (porCodigo && !filas.isEmpty()) {
        // The counts are kept in the club rows, in every season.
        db::Transaction t(pal);
        for (const FilaClub& f : std::as_const(filas)) {
            pal.execute(
                u"update club set csocio = ?, anillas = ? where ccodigo = ?"_s,
                {socios.value(claveClub(f.clave)), anillas.value(claveClub(f.clave)), f.clave});
        }
        t.commit();
    }
    return filas;
}

QString buscarNombreClub(db::Database& pal, db::Recordset& rsClub, const QString& texto) {
    rsClub = pal.openRecordset(u"select * from club order by cnombre"_s);
    // Compared here, not as a like-pattern, so "*" or "?" typed are plain letters.
    for (; !rsClub.eof(); rsClub.moveNext()) {
        const QString nombre = rsClub.text(u"cnombre"_s);
        if (nombre.contains(texto, Qt::CaseInsensitive)) {
            return nombre;
        }
    }
    return {};
}

db::Recordset leerFilaClub(db::Database& pal, const QString& codigo) {
    return pal.openRecordset(u"select * from club where ccodigo = ?"_s, {codigo});
}

bool conRegistro(int temporada) {
    return temporada > 2020;
}

bool conClubWeb(int temporada) {
    return temporada > 2021;
}

bool leerClub(db::Database& pal, const QString& codigo, int temporada, DatosClub& c) {
    return leerClub(leerFilaClub(pal, codigo), temporada, c);
}

bool leerClub(const db::Recordset& rs, int temporada, DatosClub& c) {
    if (rs.eof()) {
        return false;
    }
    const auto t = [&rs](const char16_t* campo) {
        return db::textOrEmpty(rs, QString::fromUtf16(campo));
    };
    const auto v = [&rs](const char16_t* campo) {
        return db::fieldOrEmpty(rs, QString::fromUtf16(campo));
    };
    c.codigo = t(u"ccodigo");
    c.nombre = t(u"cnombre").toUpper();
    c.nombreAbrev = t(u"cnombrea");
    c.federacion = t(u"cfede").toUpper();
    c.codFed = t(u"ccodfed");
    c.nif = t(u"cdni");
    c.telefono = t(u"ctelefono");
    c.zona = t(u"czona").toUpper();
    c.calle = t(u"ccalle").toUpper();
    c.poblacion = t(u"cpoblacion").toUpper();
    c.codPostal = t(u"ccodpostal");
    c.provincia = t(u"cprovincia").toUpper();
    c.fax = t(u"cfax");
    c.correo = t(u"ccorreo");
    c.observaciones = t(u"cobser");
    c.anillas = t(u"anillas");
    if (!v(u"csocio").isNull()) {
        c.socios = t(u"csocio");
    }
    if (conRegistro(temporada)) {
        c.registro = t(u"cregistro");
    }
    if (conClubWeb(temporada)) {
        c.clubWeb = t(u"nclubtop");
    }
    const QVariant tipo = v(u"ntipo");
    if (!tipo.isNull()) {
        c.tipo = tipo.toString();
    }
    if (!tipo.isNull() && tipo.toString() != u"Normal"_s) {
        if (!v(u"cordenada").isNull()) {
            c.y = dosDecimales(v(u"cordenada"));
        }
        if (!v(u"abcisa").isNull()) {
            c.x = dosDecimales(v(u"abcisa"));
        }
        c.huso = t(u"huso");
        c.reloj = t(u"reloj");
        c.nreloj = t(u"nreloj");
        c.letra = t(u"letral");
    }
    return true;
}

void contarClub(db::Database& pal, const QString& codigo, DatosClub& c) {
    try {
        auto socios =
            pal.openRecordset(u"select count(*) as n from socios where sclub = ?"_s, {codigo});
        auto anillas =
            pal.openRecordset(u"select sum(cantidad) as n from aniclub where club = ?"_s, {codigo});
        c.socios = QString::number(static_cast<qint64>(socios.number(u"n"_s)));
        c.anillas = QString::number(static_cast<qint64>(anillas.number(u"n"_s)));
    } catch (const db::Error&) {
        // an older season without those tables: the stored counts stand
    }
}

double coordenada(const QString& texto) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    bool ok = false;
    double v = es.toDouble(texto.trimmed(), &ok);
    if (!ok) {
        v = QLocale::c().toDouble(texto.trimmed(), &ok);
    }
    if (!ok) {
        v = 0;
    }
    return es.toDouble(vb::Format(v, u"0.00"_s));
}

bool guardarClub(db::Database& pal, const QString& anterior, const DatosClub& c, int temporada,
                 db::Recordset* fila) {
    const bool alta = anterior.isEmpty();
    db::Recordset rs =
        !alta && fila ? *fila : leerFilaClub(pal, alta ? c.codigo.trimmed() : anterior);
    if (alta) {
        rs.addNew();
    } else if (rs.eof()) {
        return false;
    } else {
        rs.edit();
    }
    try {
        rs.setValue(u"ccodigo"_s, alta ? c.codigo.trimmed() : rs.text(u"ccodigo"_s));
        rs.setValue(u"cnombre"_s, c.nombre.toUpper());
        rs.setValue(u"cnombrea"_s, c.nombreAbrev);
        if (conRegistro(temporada)) {
            rs.setValue(u"cregistro"_s, c.registro);
        }
        rs.setValue(u"cfede"_s, c.federacion);
        rs.setValue(u"ccodfed"_s, c.codFed);
        rs.setValue(u"cdni"_s, c.nif);
        rs.setValue(u"ctelefono"_s, c.telefono);
        rs.setValue(u"czona"_s, c.zona);
        rs.setValue(u"ntipo"_s, c.tipo);
        rs.setValue(u"cordenada"_s, coordenada(c.y));
        rs.setValue(u"abcisa"_s, coordenada(c.x));
        rs.setValue(u"huso"_s, c.huso);
        rs.setValue(u"letral"_s, c.letra);
        rs.setValue(u"reloj"_s, c.reloj);
        rs.setValue(u"nreloj"_s, c.nreloj);
        rs.setValue(u"ccalle"_s, c.calle.toUpper());
        rs.setValue(u"cpoblacion"_s, c.poblacion.toUpper());
        rs.setValue(u"ccodpostal"_s, c.codPostal);
        rs.setValue(u"cprovincia"_s, c.provincia.toUpper());
        rs.setValue(u"cfax"_s, c.fax);
        rs.setValue(u"ccorreo"_s, c.correo);
        rs.setValue(u"cobser"_s, c.observaciones);
        if (conClubWeb(temporada)) {
            rs.setValue(u"nclubtop"_s, c.clubWeb);
        }
        rs.update();
    } catch (const db::Error&) {
        rs.cancelUpdate();
        throw;
    }
    return true;
}

bool existeClub(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select ccodigo from club where ccodigo = ?"_s, {codigo}).eof();
}

void cambiarCodigoClub(db::Database& pal, const QString& anterior, const QString& nuevo) {
    static const std::pair<const char16_t*, const char16_t*> tablas[] = {
        {u"socios", u"sclub"}, {u"paloma", u"pclub"}, {u"palclub", u"pcclub"},
        {u"coldeta", u"club"}, {u"cesta", u"club"},   {u"aniclub", u"club"},
        {u"anisoci", u"club"}, {u"club", u"ccodigo"},
    };
    db::Transaction t(pal);
    for (const auto& [tabla, campo] : tablas) {
        const QString t = QString::fromUtf16(tabla);
        const QString c = QString::fromUtf16(campo);
        if (!pal.hasTable(t)) {
            continue; // an older season without that table holds no code to move
        }
        pal.execute(u"update "_s + t + u" set "_s + c + u" = ? where "_s + c + u" = ?"_s,
                    {nuevo, anterior});
    }
    t.commit();
}

bool tieneSocios(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select slicencia from socios where sclub = ?"_s, {codigo}).eof();
}

Borrado borrarClub(db::Database& pal, const QString& codigo) {
    if (tieneSocios(pal, codigo)) {
        return Borrado::TieneSocios;
    }
    return pal.execute(u"delete from club where ccodigo = ?"_s, {codigo}) > 0 ? Borrado::Borrado
                                                                              : Borrado::NoExiste;
}

QString calcul(const QString& nif) {
    static const QString letras = u"TRWAGMYFPDXBNJZSQVHLCKE"_s;
    if (nif.size() != 8) {
        return nif;
    }
    for (const QChar c : nif) {
        if (c < u'0' || c > u'9') {
            return nif; // a foreigner's number: no letter can be computed
        }
    }
    return nif + u'-' + letras[nif.toLongLong() % 23];
}

} // namespace clubs
