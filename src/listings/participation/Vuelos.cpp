/*
 * Gathers one pigeon's prized flights from several season databases into a staging table, reads
 * them back as display rows and copies those rows into the pedigree table. The search must come
 * first, since the listing reads only what it staged, and the pedigree copy takes the listed texts
 * and not the staged values. Each of the two writing steps empties its table and refills it inside
 * one transaction, so an exception on the way leaves the earlier rows in place.
 */
#include "listings/participation/Vuelos.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace listados {

QString filtroClases(const ProgramState::Genealogia& g) {
    // The flags and the letters below are matched by position, so both must change together. With
    // only PedNacionales and PedDerby set the result is "  N  D"; PedRegionales answers to the
    // letter A.
    const bool marcas[] = {g.PedSociales,    g.PedPichones,   g.PedNacionales,
                           g.PedFederativos, g.PedRegionales, g.PedDerby};
    const QString letras = u"SPNFAD"_s;
    QString f;
    for (int i = 0; i < 6; ++i) {
        f += marcas[i] ? letras[i] : u' ';
    }
    return f;
}

bool clasePasa(const QString& filtro, const QString& nasofe) {
    return nasofe.isEmpty() || filtro.contains(nasofe, Qt::CaseInsensitive);
}

namespace {

struct Carrera {
    QVariant nombre, fecha;
    double palomas = 0, cien = 0, socios = 0;
};

struct FilaVuelo {
    QString anilla, codigo;
    double distancia = 0, coeficiente = 0, provi = 0;
    // Points into the `carreras` of the same Temporada and is null when the season has no such
    // race, so a row must not outlive its season.
    const Carrera* carrera = nullptr;
};

struct Temporada {
    QHash<QString, Carrera> carreras;
    std::vector<FilaVuelo> filas;
};

// A season's prized rows of the ring whose kind passes, with its races;
// throws db::Error when the file is no season.
Temporada leerTemporada(const QString& ruta, const QString& anilla, const QString& filtro) {
    db::Database pal = db::Database::open(ruta, db::Database::Mode::ReadOnly);
    // The races are loaded completely before any row takes a pointer to one, because a later
    // insert could rehash the table and move them.
    Temporada t;
    {
        db::Reader r = pal.read(u"select cocodigo, conombre, cofecha, copalomas, cociento, "
                                u"consocios from concurso"_s);
        while (r.next()) {
            // Codes are trimmed and upper-cased here and again at the lookup, so " ab1" and "AB1"
            // meet. When two races share a key, the first one read is kept.
            const QString k = r.text(0).trimmed().toUpper();
            if (!t.carreras.contains(k)) {
                t.carreras.insert(k,
                                  {r.value(1), r.value(2), r.number(3), r.number(4), r.number(5)});
            }
        }
    }
    db::Reader r = pal.read(u"select anilla, codigo, nasofe, distancia, coeficiente, provi "
                            u"from coldeta where veinte = 'S' order by codigo"_s);
    while (r.next()) {
        const QString a = r.text(0);
        // The ring is compared here and not in the query, so that surrounding blanks and letter
        // case do not matter. `anilla` must arrive already trimmed, as buscarVuelosPaloma() passes
        // it.
        if (a.trimmed().compare(anilla, Qt::CaseInsensitive) != 0 ||
            !clasePasa(filtro, r.text(2))) {
            continue;
        }
        const QString codigo = r.text(1);
        const auto c = t.carreras.constFind(codigo.trimmed().toUpper());
        t.filas.push_back({a, codigo, r.number(3), r.number(4), r.number(5),
                           c == t.carreras.cend() ? nullptr : &*c});
    }
    return t;
}

} // namespace

BusquedaVuelos buscarVuelosPaloma(db::Database& informe, const QStringList& temporadas,
                                  const QString& anilla, const QString& filtro,
                                  const QString& socio,
                                  const std::function<void(int, int)>& avance) {
    BusquedaVuelos b;
    // Opened before the delete, so that emptying the table and all the inserts take effect
    // together at commit().
    db::Transaction tx(informe);
    informe.execute(u"delete from informe"_s);
    const QString ring = anilla.trimmed();
    int hechas = 0;
    for (const QString& ruta : temporadas) {
        Temporada t;
        try {
            t = leerTemporada(ruta, ring, filtro);
        } catch (const std::exception&) {
            // `t` is assigned only when the whole season was read, so a file that fails adds its
            // name here and no rows. The search then goes on with the next file, and the progress
            // count still includes this one.
            b.descartadas << QFileInfo(ruta).fileName();
        }
        for (const FilaVuelo& f : t.filas) {
            // A row without its race uses a default Carrera, with null name and date and zero
            // counts. The null name is written as a QString, while the date goes in as it is.
            const Carrera c = f.carrera ? *f.carrera : Carrera{};
            // The placement comes from `provi`, and the distance is divided by 1000 and cut to
            // whole kilometres: 345678 is stored as 345.
            informe.execute(u"insert into informe (Anilla, Vuelo, paloma, KM, fecha, orden, "
                            u"coef, socio, codigo, cien, nsocios) values "
                            u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                            {f.anilla, c.nombre.isNull() ? QVariant(QString()) : c.nombre,
                             qint64(c.palomas), qint64(vb::Int(f.distancia / 1000)), c.fecha,
                             qint64(f.provi), f.coeficiente, socio, f.codigo, qint64(c.cien),
                             qint64(c.socios)});
            ++b.vuelos;
        }
        if (avance) {
            avance(++hechas, int(temporadas.size()));
        }
    }
    tx.commit();
    return b;
}

std::vector<Fila> listarVuelos(db::Database& informe) {
    // The row id settles equal dates, so flights of one day keep the order in which they were
    // inserted.
    db::Reader r = informe.read(u"select codigo, Vuelo, fecha, paloma, cien, orden, KM, coef, "
                                u"nsocios from informe order by fecha, rowid"_s);
    std::vector<Fila> filas;
    while (r.next()) {
        const QString codigo = r.text(0).trimmed();
        const double palomas = r.number(3);
        const auto n = [](double v) { return QString::number(qint64(v)); };
        filas.push_back({codigo,
                         {codigo, r.text(1), vb::Format(r.value(2), u"dd/mm/yy"_s), n(palomas),
                          n(vb::Round(palomas * r.number(4) / 100)), n(r.number(5)), n(r.number(6)),
                          vb::Format(r.number(7), u"0.0000"_s), n(r.number(8))}});
    }
    return filas;
}

void escribirPedigri(db::Database& informe, const ProgramState::Genealogia& g,
                     const std::vector<Fila>& vuelos) {
    // The delete belongs to the transaction too, so a failing insert, or a text that cannot be
    // converted, keeps the previous pedigree rows.
    db::Transaction tx(informe);
    informe.execute(u"delete from pedigri"_s);
    for (const Fila& f : vuelos) {
        const QStringList& v = f.columnas;
        informe.execute(
            u"insert into pedigri (anilla, pais, fnac, sexo, color, padre, madre, abpm, abph, "
            u"abmm, abmh, codigo, nconc, puesto, palc, cien, km, coef, feconc, nsocios) values "
            u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {g.PedAnilla,
             g.PedPais,
             g.PedFechaNac,
             g.PedSexo,
             g.PedColor,
             g.PedPadre,
             g.PedMadre,
             g.PedAbueloPaterno,
             g.PedAbuelaPaterna,
             g.PedAbueloMaterno,
             g.PedAbuelaMaterna,
             f.clave,
             v.value(vVuelo),
             v.value(vOrden),
             v.value(vPalomas),
             v.value(vPremios),
             vb::CDbl(v.value(vKm)),
             vb::CDbl(v.value(vCoef)),
             v.value(vFecha),
             v.value(vSocios)});
    }
    tx.commit();
}

} // namespace listados
