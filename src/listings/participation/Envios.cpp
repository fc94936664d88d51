#include "listings/participation/Envios.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// How the season's lookups find a code: blanks around it and letter case aside.
QString llave(const QString& codigo) {
    return codigo.trimmed().toUpper();
}

// The first row of each key in the query's order: key, then its values.
QHash<QString, QStringList> primeros(db::Database& pal, const QString& sql, int valores) {
    QHash<QString, QStringList> r;
    db::Reader rd = pal.read(sql);
    while (rd.next()) {
        const QString k = llave(rd.text(0));
        if (!r.contains(k)) {
            QStringList v;
            for (int i = 1; i <= valores; ++i) {
                v << rd.text(i);
            }
            r.insert(k, v);
        }
    }
    return r;
}

QString oBlanco(const QString& t) {
    return t.isEmpty() ? u" "_s : t;
}

// The head both documents share: the owner, the title, their rules and blanks.
QStringList cabecera(const QString& propietario, const QString& titulo) {
    const QString raya(80, u'-'), blanco(80, u' ');
    return {centrado(propietario.trimmed(), 80),
            raya,
            blanco,
            blanco,
            centrado(titulo, 80),
            raya,
            blanco,
            blanco};
}

} // namespace

QString letraCategoria(CategoriaEnvio c) {
    return c == CategoriaEnvio::Regional ? u"A"_s : u"N"_s;
}

QString tituloEnvios(CategoriaEnvio c) {
    return c == CategoriaEnvio::Regional
               ? u"Listado de Socios que han participado en algun vuelo Reg/Fed"_s
               : u"Listado de Socios que han participado en algun vuelo Nacional"_s;
}

QString federacionEnvios(CategoriaEnvio c) {
    return c == CategoriaEnvio::Regional ? u"Regional/Fedetativo"_s : u"Nacional"_s;
}

QString numeroCorto(const QString& codigo, CategoriaEnvio c) {
    return c == CategoriaEnvio::Nacional ? codigo.mid(4, 1) : codigo.mid(3, 2);
}

std::vector<SocioEnvios> enviosSocios(db::Database& pal, CategoriaEnvio c) {
    const auto socios =
        primeros(pal, u"select slicencia, snombre from socios order by slicencia"_s, 1);
    const auto clubes = primeros(pal, u"select ccodigo, cnombrea from club order by ccodigo"_s, 1);
    const auto concursos =
        primeros(pal, u"select cocodigo, conombre, conasofe from concurso order by cocodigo"_s, 2);
    std::vector<SocioEnvios> r;
    db::Reader rd = pal.read(
        u"select socio, club, codigo from coldeta where nasofe = ? order by socio, codigo"_s,
        {letraCategoria(c)});
    QString licencia, codigo;
    SocioEnvios* socio = nullptr;
    Fila* concurso = nullptr;
    QStringList cortos, cuentas;
    const auto cerrarSocio = [&] {
        if (socio) {
            socio->socio.columnas[eConcursos] = cortos.join(QString());
            socio->socio.columnas[ePalomas] = cuentas.join(QString());
        }
        cortos.clear();
        cuentas.clear();
    };
    while (rd.next()) {
        const QString l = rd.text(0).trimmed();
        const QString k = rd.text(2).trimmed();
        if (!socio || l != licencia) {
            cerrarSocio();
            licencia = l;
            const QString club = rd.text(1).trimmed();
            r.push_back({{l,
                          {l, oBlanco(socios.value(llave(l)).value(0)), club,
                           oBlanco(clubes.value(llave(club)).value(0)), QString(), QString()}},
                         {}});
            socio = &r.back();
            concurso = nullptr;
        }
        if (!concurso || k != codigo) {
            codigo = k;
            const QStringList datos = concursos.value(llave(k));
            socio->concursos.push_back(
                {k, {k, oBlanco(datos.value(0)), oBlanco(datos.value(1)), QString()}});
            concurso = &socio->concursos.back();
            cortos << u" "_s + numeroCorto(k, c);
            cuentas << QString();
        }
        const qint64 n = concurso->columnas[ecPalomas].toLongLong() + 1;
        concurso->columnas[ecPalomas] = QString::number(n);
        cuentas.back() = u" "_s + QString::number(n);
    }
    cerrarSocio();
    return r;
}

QString nombreDocumentoEnvios(const QString& temporada) {
    return u"socclubconc"_s + temporada + u".txt"_s;
}

QStringList documentoEnvios(const QString& propietario, const QString& temporada,
                            const std::vector<SocioEnvios>& socios) {
    const QString raya(80, u'-'), blanco(80, u' ');
    QStringList l =
        cabecera(propietario,
                 u"Listado de Socio/Club que Participan en cada Concurso del año  "_s + temporada);
    for (const SocioEnvios& s : socios) {
        const auto v = [&](int i) { return s.socio.columnas.value(i).trimmed(); };
        l << blanco;
        l << lineaDocumento({blancos(2),
                             {s.socio.clave, 4},
                             blancos(2),
                             {v(eNombre), 25},
                             blancos(3),
                             {v(eClub), 12},
                             blancos(3),
                             {v(eNombreClub), 1}});
        l << blanco;
        for (const Fila& f : s.concursos) {
            l << lineaDocumento({blancos(2),
                                 {f.clave, 4},
                                 blancos(2),
                                 {f.columnas.value(ecNombre).trimmed(), 30},
                                 blancos(3),
                                 {f.columnas.value(ecClase).trimmed(), 2}});
        }
        l << raya;
    }
    return l;
}

std::vector<ConcursoZonas> zonasConcursos(db::Database& pal, CategoriaEnvio c) {
    std::vector<ConcursoZonas> r;
    QHash<QString, size_t> porCodigo;
    {
        db::Reader rd = pal.read(
            u"select cocodigo, conombre from concurso where conasofe = ? order by cocodigo"_s,
            {letraCategoria(c)});
        while (rd.next()) {
            const QString k = rd.text(0).trimmed();
            porCodigo.insert(llave(k), r.size());
            r.push_back({{k, {k, rd.text(1)}}, {}});
        }
    }
    // Per race, its zones in order with their licences, and whether a row of
    // the category's kind came.
    struct Zona {
        QString nombre;
        QSet<QString> socios;
    };
    std::vector<std::vector<Zona>> zonas(r.size());
    std::vector<bool> conClase(r.size(), false);
    const QString letra = letraCategoria(c);
    db::Reader rd =
        pal.read(u"select codigo, grupon, socio, nasofe from coldeta where codigo in "
                 u"(select cocodigo from concurso where conasofe = ?) order by codigo, grupon"_s,
                 {letra});
    while (rd.next()) {
        const auto it = porCodigo.constFind(llave(rd.text(0)));
        if (it == porCodigo.cend()) {
            continue;
        }
        std::vector<Zona>& z = zonas[*it];
        const QString nombre = rd.text(1).trimmed();
        if (z.empty() || z.back().nombre != nombre) {
            z.push_back({nombre, {}});
        }
        z.back().socios.insert(rd.text(2).trimmed());
        if (rd.text(3) == letra) {
            conClase[*it] = true;
        }
    }
    for (size_t i = 0; i < r.size(); ++i) {
        if (!conClase[i]) {
            continue;
        }
        for (const Zona& z : zonas[i]) {
            const qsizetype n = z.socios.size();
            r[i].zonas.push_back(
                {z.nombre, {z.nombre, QString::number(n), n < 10 ? u"*"_s : u" "_s}});
        }
    }
    return r;
}

QString nombreDocumentoZonas(const QString& temporada) {
    return u"NSocioZInfconc"_s + temporada + u".txt"_s;
}

QStringList documentoZonas(const QString& propietario, const QString& temporada,
                           const std::vector<ConcursoZonas>& concursos, const QDate& hoy) {
    const QString raya(80, u'-'), blanco(80, u' ');
    QStringList l = cabecera(
        propietario,
        u"Numero de Socios en cada Zona de Inflencias por Concurso del año  "_s + temporada);
    for (const ConcursoZonas& c : concursos) {
        l << blanco;
        l << lineaDocumento({blancos(2),
                             {c.concurso.clave, 6},
                             blancos(2),
                             {c.concurso.columnas.value(1).trimmed(), 25}});
        l << blanco;
        for (const Fila& z : c.zonas) {
            l << lineaDocumento({blancos(2),
                                 {z.clave, 2},
                                 blancos(2),
                                 cuenta(z.columnas.value(zSocios).toLongLong(), 30),
                                 blancos(3),
                                 {z.columnas.value(zMarca).trimmed(), 2}});
        }
        l << raya;
    }
    l << vb::Format(hoy, u"dd/mm/yyyy"_s);
    return l;
}

void escribirEncesteSocios(db::Database& informe, CategoriaEnvio c, const QString& temporada,
                           const std::vector<SocioEnvios>& socios) {
    db::Transaction tx(informe);
    informe.execute(u"delete from enceste"_s);
    for (const SocioEnvios& s : socios) {
        const QStringList& v = s.socio.columnas;
        informe.execute(u"insert into enceste (federacion, lsocio, socio, lclub, club, lineav, "
                        u"lineap, año, orden) values (?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
                        {federacionEnvios(c), s.socio.clave, v.value(eNombre), v.value(eClub),
                         v.value(eNombreClub), v.value(eConcursos), v.value(ePalomas), temporada});
    }
    tx.commit();
}

void escribirEncesteZonas(db::Database& informe, CategoriaEnvio c, const QString& temporada,
                          const std::vector<ConcursoZonas>& concursos) {
    db::Transaction tx(informe);
    informe.execute(u"delete from enceste"_s);
    for (const ConcursoZonas& z : concursos) {
        informe.execute(
            u"insert into enceste (federacion, lsocio, socio, año, orden) values "
            u"(?, ?, ?, ?, 1)"_s,
            {federacionEnvios(c), z.concurso.clave, z.concurso.columnas.value(1), temporada});
    }
    tx.commit();
}

} // namespace listados
