#include "clocks/registro/RegistroRelojes.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace registro {

namespace {

// The club whose name a "TIPE" row shows: the Tipes venue's own code.
const QString kClubTipe = u"0027"_s;

QString seleccion(const TablaRegistro& t, bool porCodigo) {
    QString sql = u"select * from "_s + t.tabla + u" where "_s + t.codigo + u" = ?"_s;
    if (porCodigo) {
        sql += u" order by "_s + t.codigo;
    }
    return sql;
}

// A code as the database compares codes: letter case and blanks at the ends aside.
QString claveCodigo(const QString& codigo) {
    return codigo.trimmed().toCaseFolded();
}

} // namespace

const TablaRegistro& tablaRegistro(Registro r) {
    static const TablaRegistro tablas[] = {
        {u"reltipe"_s,
         u"tclub"_s,
         {u"region"_s, u"ta"_s, u"club"_s, u"rutat"_s},
         true,
         true,
         false},
        {u"relbenci"_s, u"bclub"_s, {u"rutab"_s}, false, false, true},
        {u"relmega"_s, u"mclub"_s, {u"rutam"_s}, false, true, false},
        {u"rderoru"_s, u"club"_s, {u"rutau"_s}, false, false, false},
    };
    return tablas[static_cast<int>(r)];
}

db::Recordset ajustesClub(db::Database& reloj, Registro r, const QString& codigo) {
    return reloj.openRecordset(seleccion(tablaRegistro(r), true), {codigo});
}

QList<FilaRegistro> filasRegistro(db::Database& reloj, db::Database& pal, Registro r) {
    const TablaRegistro& t = tablaRegistro(r);
    QHash<QString, QString> nombres;
    if (pal.isOpen()) {
        try {
            db::Reader clubes = pal.read(u"select ccodigo, cnombre from club order by ccodigo"_s);
            while (clubes.next()) {
                // The first club of a code gives the name.
                const QString clave = claveCodigo(clubes.text(0));
                if (!nombres.contains(clave)) {
                    nombres.insert(clave, clubes.text(1));
                }
            }
        } catch (const db::Error& e) {
            if (e.number() != db::Error::TableNotFound) {
                throw;
            }
        }
    }
    QString sql = u"select * from "_s + t.tabla;
    if (t.ordenCodigo) {
        sql += u" order by "_s + t.codigo;
    }
    QList<FilaRegistro> filas;
    db::Reader rs = reloj.read(sql);
    while (rs.next()) {
        const QString codigo = rs.text(t.codigo);
        FilaRegistro f{codigo, {codigo, nombres.value(claveCodigo(codigo))}};
        for (const QString& campo : t.campos) {
            f.columnas << (rs.hasField(campo) ? rs.text(campo) : QString());
        }
        filas << f;
    }
    return filas;
}

bool hayFilas(db::Database& reloj, Registro r) {
    return reloj.exists(u"select * from "_s + tablaRegistro(r).tabla);
}

QString nombreClub(db::Database& pal, Registro r, const QString& codigo) {
    if (codigo.isEmpty() || !pal.isOpen()) {
        return {};
    }
    const bool tipe = tablaRegistro(r).tipe && codigo.compare(u"TIPE"_s, Qt::CaseInsensitive) == 0;
    try {
        db::Reader rs = pal.read(u"select cnombre from club where ccodigo = ? order by ccodigo"_s,
                                 {tipe ? kClubTipe : codigo});
        return rs.next() ? rs.text(0) : QString();
    } catch (const db::Error& e) {
        if (e.number() != db::Error::TableNotFound) {
            throw;
        }
        return {};
    }
}

int anchoCarpeta(db::Database& reloj, Registro r) {
    const TablaRegistro& t = tablaRegistro(r);
    return db::TextWidths(reloj, t.tabla)(t.campos.last());
}

QString carpetaGuardada(Registro r, const QString& carpeta) {
    if (!tablaRegistro(r).barraFinal || carpeta.isEmpty() || carpeta.endsWith(u'\\') ||
        carpeta.endsWith(u'/')) {
        return carpeta;
    }
    // The separator the folder is written with: a path of forward slashes
    // ends with one of them.
    return carpeta + (carpeta.contains(u'/') && !carpeta.contains(u'\\') ? u'/' : u'\\');
}

Rechazo guardarEntrada(db::Database& reloj, Registro r, const QString& anterior, const Entrada& e) {
    const TablaRegistro& t = tablaRegistro(r);
    const QString codigo = e.codigo.trimmed();
    if (codigo.isEmpty()) {
        return Rechazo::CodigoVacio;
    }
    // Readers reach only the first row of a code: a second one would never be read.
    const bool mismoCodigo = !anterior.isEmpty() && claveCodigo(anterior) == claveCodigo(codigo);
    if (!mismoCodigo && reloj.exists(u"select "_s + t.codigo + u" from "_s + t.tabla +
                                         u" where "_s + t.codigo + u" = ?"_s,
                                     {codigo})) {
        return Rechazo::Existente;
    }
    QStringList valores = e.valores;
    valores.resize(t.campos.size());
    valores.last() = carpetaGuardada(r, valores.last());
    const int ancho = anchoCarpeta(reloj, r);
    if (ancho > 0 && valores.last().size() > ancho) {
        return Rechazo::CarpetaLarga;
    }
    db::Recordset rs = reloj.openRecordset(seleccion(t, t.ordenCodigo), {anterior});
    if (anterior.isEmpty()) {
        rs.addNew();
    } else {
        if (rs.eof()) {
            throw db::recordDeleted(); // deleted by another copy since it was listed
        }
        rs.edit();
    }
    rs.setValue(t.codigo, codigo);
    for (int i = 0; i < t.campos.size(); ++i) {
        rs.setValue(t.campos[i], valores[i]);
    }
    rs.update();
    return Rechazo::Ninguno;
}

bool borrarEntrada(db::Database& reloj, Registro r, const QString& codigo) {
    const TablaRegistro& t = tablaRegistro(r);
    db::Recordset rs = reloj.openRecordset(seleccion(t, t.ordenCodigo), {codigo});
    if (rs.eof()) {
        return false;
    }
    rs.deleteRecord();
    return true;
}

} // namespace registro
