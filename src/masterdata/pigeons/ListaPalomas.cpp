#include "masterdata/pigeons/ListaPalomas.h"

#include "core/ProgramState.h"
#include "masterdata/pigeons/Propietarios.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/TextosComunes.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <optional>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

const QString kEsp = u"ESP"_s;

// What the list may mend of a pigeon row, as stored.
struct Guardado {
    QString psocio, chip, pais, pclub;
};

// The pigeon row shaped for the list (see Arreglo). Seasons before 2006 kept
// rings of ten or more characters for foreign rings and show no country.
Arreglo arreglar(const Guardado& g, const Socio* dueno, const QString& psocioNuevo,
                 const QString& anilla, int confano) {
    Arreglo a;
    a.psocio = psocioNuevo;
    a.chip = g.chip;
    a.pais = g.pais;
    a.pclub = g.pclub;
    if (licenciaNumerica(g.psocio)) {
        if (a.chip.startsWith(u'_')) {
            a.chip.clear();
        }
        if (a.pais.startsWith(u'_')) {
            a.pais.clear();
        }
    }
    const QString clubDueno = dueno ? dueno->sclub : QString();
    if (confano < 2006) {
        if (anilla.size() >= 10) {
            a.columnaPais.clear();
        } else {
            a.columnaPais = kEsp;
            if (a.pais.isEmpty()) {
                a.pais = kEsp;
                if (dueno) {
                    a.pclub = clubDueno;
                }
            }
        }
    } else {
        if (a.pais.isEmpty()) {
            a.pais = kEsp;
        }
        // An owner that is not found leaves the club as it was.
        if (dueno) {
            a.pclub = clubDueno;
        }
        a.columnaPais = a.pais;
    }
    a.cambia = a.psocio != g.psocio || a.chip != g.chip || a.pais != g.pais || a.pclub != g.pclub;
    return a;
}

} // namespace

Consulta consultaLista(Filtro filtro, const QString& valor) {
    const auto consulta = [](const QString& desde, const QList<QVariant>& params) {
        return Consulta{u"select *"_s + desde, params, desde};
    };
    switch (filtro) {
    case Filtro::Club:
        return consulta(u" from paloma where pclub = ? order by panilla"_s, {valor});
    case Filtro::Ano:
        return consulta(u" from paloma where left(panilla, 2) = ? order by panilla"_s,
                        {vb::Mid(valor, 3, 2)});
    case Filtro::Todas:
        break;
    }
    return consulta(u" from paloma order by panilla"_s, {});
}

QList<FilaPaloma> llenarLista(ProgramState& s, Filtro filtro, const QString& valor, int confano,
                              bool escribir, const Progreso& progreso) {
    s.rsSocios = s.dbPal.openRecordset(u"select * from socios order by slicencia"_s);
    const Consulta c = consultaLista(filtro, valor);
    s.rsPaloma = s.dbPal.openRecordset(c.sql, c.params);
    const MapaSocios socios(s.dbPal);
    db::Recordset& rs = s.rsPaloma;
    QList<FilaPaloma> filas;
    const qint64 total = rs.recordCount();
    if (total == 0) {
        return filas;
    }
    filas.reserve(total);
    if (progreso.inicio) {
        progreso.inicio(total);
    }
    // The list's columns in one forward pass over the filter's rows: the
    // window's dynaset gives their keys, not one read of every column per row.
    db::Reader rd = s.dbPal.read(
        u"select rowid as rid, panilla, psocio, chip, pais, pclub, psexo, pcolor"_s + c.desde,
        c.params);
    // Begun only at the first row to mend, so a plain listing writes nothing.
    std::optional<db::Transaction> t;
    std::optional<db::Writer> arreglo;
    // A whole census is held at once: each owner's name, colour and country
    // is one text however many pigeons show it.
    QHash<const Socio*, QString> nombres;
    text::TextosComunes comunes;
    for (qint64 n = 1; rd.next(); ++n) {
        const QString anilla = rd.text(1).trimmed();
        const Guardado g{rd.text(2), rd.text(3), rd.text(4), rd.text(5)};
        const Socio* dueno = socios.propietario(g.psocio);
        const Arreglo a = arreglar(g, dueno, licenciaGuardada(g.psocio, socios), anilla, confano);
        if (escribir && a.cambia) {
            if (!t) {
                t.emplace(s.dbPal);
                arreglo.emplace(s.dbPal.writer(
                    u"update paloma set psocio = ?, chip = ?, pais = ?, pclub = ? where rowid = ?"_s));
            }
            arreglo->bindAll({a.psocio, a.chip, a.pais, a.pclub, rd.value(0)});
            arreglo->run();
        }
        const QString psexo = rd.text(6);
        QString nombre;
        if (dueno) {
            auto it = nombres.find(dueno);
            if (it == nombres.end()) {
                it = nombres.insert(dueno, vb::UCase(dueno->nombreMostrado()));
            }
            nombre = *it;
        }
        filas << FilaPaloma{anilla,
                            comunes(a.columnaPais),
                            nombre,
                            psexo.startsWith(u'H') ? u"HEMBRA"_s : u"MACHO"_s,
                            comunes(rd.text(7)),
                            dueno ? dueno->sclub : QString(),
                            a.chip,
                            dueno && a.psocio == dueno->slicencia ? dueno->slicencia : a.psocio};
        if (progreso.paso) {
            progreso.paso(n);
        }
    }
    if (t) {
        t->commit();
        rs.moveFirst();
    }
    return filas;
}

bool existeAnilla(db::Database& pal, const QString& anilla, const QString& salvo) {
    const QString a = anilla.trimmed();
    if (a.isEmpty()) {
        return false;
    }
    if (!salvo.trimmed().isEmpty() && a.compare(salvo.trimmed(), Qt::CaseInsensitive) == 0) {
        // Its own ring, unless another pigeon shares it.
        auto rs =
            pal.openRecordset(u"select count(*) as n from paloma where trim(panilla) = ?"_s, {a});
        return rs.number(u"n"_s) > 1;
    }
    return !pal.openRecordset(u"select panilla from paloma where trim(panilla) = ?"_s, {a}).eof();
}

int anoConfig(ProgramState& s) {
    try {
        if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
            return int(s.rsConfig.number(u"confano"_s));
        }
    } catch (const db::Error&) {
    }
    return 0;
}

} // namespace pigeons
