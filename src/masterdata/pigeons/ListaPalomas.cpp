#include "masterdata/pigeons/ListaPalomas.h"

#include "core/ProgramState.h"
#include "masterdata/pigeons/Propietarios.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

const QString kEsp = u"ESP"_s;

// The pigeon row shaped for the list (see Arreglo). Seasons before 2006 kept
// rings of ten or more characters for foreign rings and show no country.
Arreglo arreglar(db::Recordset& rs, const Socio* dueno, const QString& psocioNuevo,
                 const QString& anilla, int confano) {
    Arreglo a;
    const QString psocio = rs.text(u"psocio"_s);
    a.psocio = psocioNuevo;
    a.chip = rs.text(u"chip"_s);
    a.pais = rs.text(u"pais"_s);
    a.pclub = rs.text(u"pclub"_s);
    if (licenciaNumerica(psocio)) {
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
    a.cambia = a.psocio != psocio || a.chip != rs.text(u"chip"_s) || a.pais != rs.text(u"pais"_s) ||
               a.pclub != rs.text(u"pclub"_s);
    return a;
}

} // namespace

Consulta consultaLista(Filtro filtro, const QString& valor) {
    switch (filtro) {
    case Filtro::Club:
        return {u"select * from paloma where pclub = ? order by panilla"_s, {valor}};
    case Filtro::Ano:
        return {u"select * from paloma where left(panilla, 2) = ? order by panilla"_s,
                {vb::Mid(valor, 3, 2)}};
    case Filtro::Todas:
        break;
    }
    return {u"select * from paloma order by panilla"_s, {}};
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
    // Begun only at the first row to mend, so a plain listing writes nothing.
    std::optional<db::Transaction> t;
    for (qint64 n = 1; !rs.eof(); rs.moveNext(), ++n) {
        const QString anilla = rs.text(u"panilla"_s).trimmed();
        const QString psocio = rs.text(u"psocio"_s);
        const Socio* dueno = socios.propietario(psocio);
        const Arreglo a = arreglar(rs, dueno, licenciaGuardada(psocio, socios), anilla, confano);
        if (escribir && a.cambia) {
            if (!t) {
                t.emplace(s.dbPal);
            }
            rs.edit();
            rs.setValue(u"psocio"_s, a.psocio);
            rs.setValue(u"chip"_s, a.chip);
            rs.setValue(u"pais"_s, a.pais);
            rs.setValue(u"pclub"_s, a.pclub);
            rs.update();
        }
        const QString psexo = rs.text(u"psexo"_s);
        filas << FilaPaloma{anilla,
                            a.columnaPais,
                            dueno ? vb::UCase(dueno->nombreMostrado()) : QString(),
                            psexo.startsWith(u'H') ? u"HEMBRA"_s : u"MACHO"_s,
                            rs.text(u"pcolor"_s),
                            dueno ? dueno->sclub : QString(),
                            a.chip,
                            a.psocio};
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
