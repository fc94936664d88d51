/*
 * Ranks a club's pigeons over its Derby races and hands the ranking to the report table.
 * clasificarAsPalomas first loads races, results and team names into memory, then walks the
 * pigeons once and looks each race up by key, and sorts at the end. Its result feeds the notice of
 * races left out and llenarAspalob, which fills the table both for saving and for printing. Races
 * keep the same index in the headings, the places and the report columns.
 */
#include "venue/imports/AsPalomas.h"

#include "common/impresion/ImprimirInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace venue {

namespace {

// What one pigeon did in one race.
struct Resultado {
    bool nulo = true; // a Null place is no place
    qint64 puesto = 0;
    double velocidad = 0;
};

// The separator keeps race "1" with ring "23" apart from race "12" with ring "3". Both parts are
// upper-cased so that case doesn't matter, but only the race is trimmed.
QString clave(const QString& carrera, const QString& anilla) {
    return carrera.trimmed().toUpper() + u'\x1f' + anilla.toUpper();
}

// Cut to whole thousands, not rounded: 345678 gives "345K". A Null distance gives a blank heading.
QString tituloDistancia(const QVariant& distancia) {
    if (distancia.isNull()) {
        return u" "_s;
    }
    return QString::number(static_cast<qint64>(std::trunc(db::numberOf(distancia) / 1000))) + u'K';
}

} // namespace

QString FilaAsPalomas::mediaTexto() const {
    return vb::Format(media, u"0.00"_s);
}

ClasificacionAsPalomas clasificarAsPalomas(db::Database& pal, const QString& club,
                                           const QString& filtro, bool filtrar,
                                           OrdenAsPalomas orden) {
    ClasificacionAsPalomas c;
    c.club = club.trimmed();
    c.titulos.fill(u" "_s);
    {
        db::Reader r = pal.read(u"select cnombre from club where ccodigo = ?"_s, {c.club});
        if (r.next()) {
            c.nombreClub = r.text(0);
        }
    }

    QStringList carreras;
    {
        db::Reader r =
            pal.read(u"select cocodigo from concurso where conasofe = 'D' order by cocodigo"_s);
        while (r.next()) {
            carreras << r.text(0).trimmed();
        }
    }

    // The club's Derby rows, the first of each race and ring; the first of
    // each race gives its heading.
    QHash<QString, Resultado> resultados;
    QHash<QString, QVariant> distancias;
    {
        db::Reader r = pal.read(u"select codigo, anilla, distancia, provi, velocidad from coldeta "
                                u"where nasofe = 'D' and club = ? order by codigo"_s,
                                {c.club});
        while (r.next()) {
            const QString carrera = r.text(0).trimmed().toUpper();
            // The first row decides even when its distance is Null; later rows of the race don't
            // replace it.
            if (!distancias.contains(carrera)) {
                distancias.insert(carrera, r.value(2));
            }
            const QString k = clave(carrera, r.text(1));
            // Later rows for the same race and ring are ignored, so a duplicate can't add to a
            // pigeon's total.
            if (!resultados.contains(k)) {
                const QVariant provi = r.value(3);
                resultados.insert(k, {provi.isNull(), static_cast<qint64>(db::numberOf(provi)),
                                      db::numberOf(r.value(4))});
            }
        }
    }
    // Either no Derby race is defined or the club has no Derby rows. The club's name is already
    // filled in for the caller.
    if (carreras.isEmpty() || distancias.isEmpty()) {
        c.sinRegistros = true;
        return c;
    }
    // The races are in code order, so the ones beyond the limit are those with the highest codes.
    // They are kept aside for avisoCarrerasFuera and count in no total or mean.
    if (carreras.size() > kCarrerasAsPalomas) {
        c.carrerasFuera = carreras.mid(kCarrerasAsPalomas);
        carreras = carreras.mid(0, kCarrerasAsPalomas);
    }
    for (int i = 0; i < carreras.size(); ++i) {
        const auto d = distancias.constFind(carreras[i].toUpper());
        // A race in which the club has no rows keeps its column, with a blank heading.
        if (d != distancias.constEnd()) {
            c.titulos[i] = tituloDistancia(*d);
        }
    }

    QHash<QString, QString> equipos;
    {
        db::Reader r =
            pal.read(u"select slicencia, snombre from socios where sclub = ? order by slicencia"_s,
                     {c.club});
        while (r.next()) {
            const QString licencia = r.text(0).toUpper();
            // Licences are compared in upper case, and the first name read for each one stays.
            if (!equipos.contains(licencia)) {
                equipos.insert(licencia, r.text(1));
            }
        }
    }

    // The parameters are added in the order of the question marks: the club, then the member when
    // filtering. Rings of a single blank are left out.
    QString sql = u"select panilla, pais, psocio from paloma where pclub = ? and panilla <> ' '"_s;
    db::Params params{c.club};
    if (filtrar) {
        sql += u" and psocio = ?"_s;
        params << filtro.trimmed();
    }
    sql += u" order by panilla"_s;
    db::Reader r = pal.read(sql, params);
    while (r.next()) {
        FilaAsPalomas f;
        f.anilla = r.text(0);
        f.pais = r.text(1);
        // A pigeon whose member isn't among the club's gets a blank team.
        f.equipo = equipos.value(r.text(2).toUpper(), u" "_s);
        f.puestos.fill(u"-"_s);
        // Only races with a place enter the sum and the count. Velocities of 1200.5 and 1100.25 in
        // two races out of three give a total of 2 and a mean of 1150.38.
        double suma = 0;
        for (int i = 0; i < carreras.size(); ++i) {
            const auto res = resultados.constFind(clave(carreras[i], f.anilla));
            // No result, a Null place and a place of 0 are treated alike: the column keeps its
            // "-".
            if (res == resultados.constEnd() || res->nulo || res->puesto == 0) {
                continue;
            }
            f.puestos[i] = QString::number(res->puesto);
            suma += res->velocidad;
            ++f.total;
        }
        // The mean as the list shows it: what the order and the print take.
        f.media = f.total > 0 ? std::round(suma / f.total * 100) / 100 : 0;
        c.filas << f;
    }

    // More placed races come first, and the higher mean decides between equals. The sort is
    // stable, so full ties stay in the ring order of the query.
    if (orden == OrdenAsPalomas::Total) {
        std::stable_sort(c.filas.begin(), c.filas.end(),
                         [](const FilaAsPalomas& a, const FilaAsPalomas& b) {
                             if (a.total != b.total) {
                                 return a.total > b.total;
                             }
                             return a.media > b.media;
                         });
    } else {
        // Teams are compared with the database's collation, both ways round: when neither comes
        // first they are the same team, and the higher mean goes ahead.
        const db::Database::CollatedLess menor;
        std::stable_sort(c.filas.begin(), c.filas.end(),
                         [&menor](const FilaAsPalomas& a, const FilaAsPalomas& b) {
                             if (menor(a.equipo, b.equipo)) {
                                 return true;
                             }
                             if (menor(b.equipo, a.equipo)) {
                                 return false;
                             }
                             return a.media > b.media;
                         });
    }
    return c;
}

// Empty when every race fitted, so the caller can tell whether there is anything to show.
QString avisoCarrerasFuera(const ClasificacionAsPalomas& c) {
    if (c.carrerasFuera.isEmpty()) {
        return {};
    }
    return u"Solo se clasifican los nueve primeros concursos Derby; quedan fuera: "_s +
           c.carrerasFuera.join(u", "_s);
}

// Replaces the whole contents of aspalob with the ranking. The column names and the values are
// built separately, so a change in the order of one has to be made in the other.
void llenarAspalob(db::Database& informe, const ClasificacionAsPalomas& c, const QString& ano,
                   bool conPuet9) {
    QStringList columnas{u"equipo"_s, u"anilla"_s, u"club"_s, u"nclub"_s, u"pais"_s};
    for (int i = 1; i <= kCarrerasAsPalomas; ++i) {
        columnas << u"conc"_s + QString::number(i);
    }
    columnas << u"totalc"_s;
    // One heading fewer than there are places; the last is added only on request.
    for (int i = 1; i <= kCarrerasAsPalomas - 1; ++i) {
        columnas << u"puet"_s + QString::number(i);
    }
    if (conPuet9) {
        columnas << u"puet9"_s;
    }
    columnas << u"Año"_s << u"veloc"_s;
    // One question mark for each column. With nine races that makes 26, or 25 without puet9.
    const QString sql = u"insert into aspalob ("_s + columnas.join(u", "_s) + u") values ("_s +
                        QStringList(columnas.size(), u"?"_s).join(u", "_s) + u')';

    // The delete and the inserts share one transaction, so the old rows are replaced by the new in
    // a single step.
    db::Transaction t(informe);
    informe.execute(u"delete from aspalob"_s);
    for (const FilaAsPalomas& f : c.filas) {
        db::Params p{f.equipo, f.anilla, c.club, c.nombreClub, f.pais};
        for (const QString& puesto : f.puestos) {
            // A blank place is stored as "-", like a race without a place.
            p << (puesto.trimmed().isEmpty() ? u"-"_s : puesto.trimmed());
        }
        p << f.total;
        for (int i = 0; i < kCarrerasAsPalomas - 1; ++i) {
            // The headings belong to the ranking, not to the pigeon, so they are repeated in each
            // row.
            p << c.titulos[i].trimmed();
        }
        if (conPuet9) {
            // The ninth heading column gets a dash, not the ninth race's distance.
            p << u"-"_s;
        }
        p << ano.trimmed() << f.media;
        informe.execute(sql, p);
    }
    t.commit();
}

namespace {

// Common path of saving and printing. Printing names a template and passes the headings as
// formulas as well; saving does neither but fills puet9.
bool pasarAspalob(ProgramState& s, const ClasificacionAsPalomas& c, const QString& ano,
                  report::Presenter& presenter, bool imprimir) {
    impresion::Informe informe;
    informe.region = s.CodRegion;
    if (imprimir) {
        informe.plantilla = u"aspalob.rpt"_s;
        for (int i = 0; i < kCarrerasAsPalomas - 1; ++i) {
            informe.formulas << report::Formula{u"Puet"_s + QString::number(i + 1),
                                                c.titulos[i].trimmed()};
        }
    }
    informe.errorPreparar = u"No se pudo preparar la clasificación de As Palomas: "_s;
    informe.errorImprimir = u"No se pudo imprimir la clasificación de As Palomas: "_s;
    // The table is filled in the database that imprimirInforme hands to the callback, and its
    // result is returned unchanged.
    return impresion::imprimirInforme(
        s, informe, [&](db::Database& base) { llenarAspalob(base, c, ano, !imprimir); }, presenter);
}

} // namespace

// Fills the table with no template set.
bool grabarAsPalomas(ProgramState& s, const ClasificacionAsPalomas& c, const QString& ano,
                     report::Presenter& presenter) {
    return pasarAspalob(s, c, ano, presenter, false);
}

// Fills the table without puet9 and prints it with the template aspalob.rpt.
bool imprimirAsPalomas(ProgramState& s, const ClasificacionAsPalomas& c, const QString& ano,
                       report::Presenter& presenter) {
    return pasarAspalob(s, c, ano, presenter, true);
}

} // namespace venue
