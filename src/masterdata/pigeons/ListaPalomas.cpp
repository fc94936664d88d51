/*
 * Lists the pigeons of a filter, either as finished rows in memory or as a list of rowids whose
 * rows are read when asked for. Both ways open s.rsSocios and s.rsPaloma anew, load the members
 * into a map and walk the rows once, shaping each by its owner and the season's year. When asked
 * to write, the walk also stores the values that the shaping changed, in one transaction. The ring
 * check and the reading of the configured year stand apart from the fill.
 */
#include "masterdata/pigeons/ListaPalomas.h"

#include "common/listas/FilasLeidas.h"
#include "core/ProgramState.h"
#include "masterdata/pigeons/Propietarios.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/TextosComunes.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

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
    // Tests the licence as stored, not the new one. A chip or country starting with an underscore
    // is dropped only for such rows; a country emptied here can then become "ESP" below.
    if (licenciaNumerica(g.psocio)) {
        if (a.chip.startsWith(u'_')) {
            a.chip.clear();
        }
        if (a.pais.startsWith(u'_')) {
            a.pais.clear();
        }
    }
    const QString clubDueno = dueno ? dueno->sclub : QString();
    // Before 2006 the ring's length decides what is shown. A nine-character ring shows "ESP", and
    // if its country is empty it is stored as "ESP" along with the owner's club; once the country
    // is filled, the club is no longer touched. A ring of ten characters shows no country and
    // keeps its stored country and club.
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
    // Compares only the four stored columns, so a difference in the shown country alone causes no
    // write.
    a.cambia = a.psocio != g.psocio || a.chip != g.chip || a.pais != g.pais || a.pclub != g.pclub;
    return a;
}

} // namespace

Consulta consultaLista(Filtro filtro, const QString& valor) {
    // `desde` is kept apart from the full select so that recorrer can read other columns of the
    // same rows in the same order.
    const auto consulta = [](const QString& desde, const QList<QVariant>& params) {
        return Consulta{u"select *"_s + desde, params, desde};
    };
    switch (filtro) {
    case Filtro::Club:
        return consulta(u" from paloma where pclub = ? order by panilla"_s, {valor});
    // Mid counts from 1: a `valor` of "2006" gives "06", compared with the first two characters of
    // the ring.
    case Filtro::Ano:
        return consulta(u" from paloma where left(panilla, 2) = ? order by panilla"_s,
                        {vb::Mid(valor, 3, 2)});
    case Filtro::Todas:
        break;
    }
    return consulta(u" from paloma order by panilla"_s, {});
}

namespace {

// The readers take these columns by position, from 0 for the rowid to 7 for pcolor. A change of
// order here must be matched in leer, fila, recorrer and leerLista.
const QString kColumnas =
    u"select rowid as rid, panilla, psocio, chip, pais, pclub, psexo, pcolor"_s;

// The list's texts of pigeons read one by one: each owner's name, colour and
// country is one text however many pigeons show it.
class Formas {
public:
    Formas(std::shared_ptr<const MapaSocios> socios, int confano)
        : socios_(std::move(socios)), confano_(confano) {}

    // The row read by kColumnas, shaped (see Arreglo).
    struct Leida {
        QString anilla;
        const Socio* dueno;
        Arreglo a;
    };
    Leida leer(const db::Reader& rd) const {
        const QString anilla = rd.text(1).trimmed();
        const Guardado g{rd.text(2), rd.text(3), rd.text(4), rd.text(5)};
        const Socio* dueno = socios_->propietario(g.psocio);
        return {anilla, dueno,
                arreglar(g, dueno, licenciaGuardada(g.psocio, *socios_), anilla, confano_)};
    }
    // The owner's name is put in capitals once per member and then reused. Any sex not starting
    // with a capital H, an empty one included, shows as MACHO. The club shown is the owner's,
    // empty without an owner, and not the pigeon's own pclub.
    FilaPaloma fila(const db::Reader& rd, const Leida& l) {
        const QString psexo = rd.text(6);
        QString nombre;
        if (l.dueno) {
            auto it = nombres_.find(l.dueno);
            if (it == nombres_.end()) {
                it = nombres_.insert(l.dueno, vb::UCase(l.dueno->nombreMostrado()));
            }
            nombre = *it;
        }
        return FilaPaloma{l.anilla,
                          comunes_(l.a.columnaPais),
                          nombre,
                          psexo.startsWith(u'H') ? u"HEMBRA"_s : u"MACHO"_s,
                          comunes_(rd.text(7)),
                          l.dueno ? l.dueno->sclub : QString(),
                          l.a.chip,
                          l.dueno && l.a.psocio == l.dueno->slicencia ? l.dueno->slicencia
                                                                      : l.a.psocio};
    }

private:
    // Held here so that the map outlives the Socio pointers that serve as keys in nombres_.
    std::shared_ptr<const MapaSocios> socios_;
    int confano_;
    QHash<const Socio*, QString> nombres_;
    text::TextosComunes comunes_;
};

// The fill's walk: reopens rsSocios and rsPaloma, shapes every row of the
// filter (storing what the shaping changes when `escribir`) and gives each
// with its reader to `cada`.
void recorrer(ProgramState& s, const Consulta& c, const Formas& formas, bool escribir,
              const Progreso& progreso,
              const std::function<void(const db::Reader&, const Formas::Leida&)>& cada) {
    db::Recordset& rs = s.rsPaloma;
    // The caller must have opened s.rsPaloma with the same query, as it supplies the total for the
    // progress. An empty result returns before any progress call.
    const qint64 total = rs.recordCount();
    if (total == 0) {
        return;
    }
    if (progreso.inicio) {
        progreso.inicio(total);
    }
    // The list's columns in one forward pass over the filter's rows: the
    // window's dynaset gives their keys, not one read of every column per row.
    db::Reader rd = s.dbPal.read(kColumnas + c.desde, c.params);
    // Begun only at the first row to mend, so a plain listing writes nothing.
    std::optional<db::Transaction> t;
    // Declared after the transaction, so on leaving the function the writer is destroyed first.
    std::optional<db::Writer> arreglo;
    for (qint64 n = 1; rd.next(); ++n) {
        const Formas::Leida l = formas.leer(rd);
        if (escribir && l.a.cambia) {
            if (!t) {
                t.emplace(s.dbPal);
                arreglo.emplace(s.dbPal.writer(
                    u"update paloma set psocio = ?, chip = ?, pais = ?, pclub = ? where rowid = ?"_s));
            }
            // The order follows the question marks of the update, with the rowid last.
            arreglo->bindAll({l.a.psocio, l.a.chip, l.a.pais, l.a.pclub, rd.value(0)});
            arreglo->run();
        }
        // Runs after the row's own update but before the commit: an exception thrown here leaves
        // the commit undone for all the mended rows.
        cada(rd, l);
        if (progreso.paso) {
            progreso.paso(n);
        }
    }
    if (t) {
        t->commit();
        rs.moveFirst();
    }
}

// The census read as the list shows it: each row's rowid in list order.
class PalomasLeidas : public listas::FilasLeidas {
public:
    PalomasLeidas(db::Database pal, std::shared_ptr<const MapaSocios> socios, int confano)
        : pal_(std::move(pal)), formas_(std::move(socios), confano) {}

    int cuantas() const override { return static_cast<int>(rowids_.size()); }
    // Reads the row afresh at each call, so later changes to it show. It is shaped again, hence it
    // looks mended even if the fill wrote nothing. An index out of range or a row deleted since
    // gives an empty list.
    QStringList fila(int i) const override {
        if (i < 0 || i >= cuantas()) {
            return {};
        }
        db::Reader rd = pal_.read(kColumnas + u" from paloma where rowid = ?"_s,
                                  {rowids_[static_cast<size_t>(i)]});
        if (!rd.next()) {
            return {};
        }
        const FilaPaloma f = formas_.fila(rd, formas_.leer(rd));
        return {f.anilla, f.pais, f.socio, f.sexo, f.color, f.club, f.chip, f.licencia};
    }
    int buscar(const QString& clave) const override {
        db::Reader rd =
            pal_.read(u"select rowid from paloma where trim(panilla) = ?"_s, {clave.trimmed()});
        // Several pigeons may share a ring and the query sets no order, so the lowest list
        // position is kept. With rowids 40, 12, 7 and the ring on 7 and 12, the positions are 2
        // and 1 and the result is 1. Matches outside the filter are skipped; with none left it is
        // -1.
        int primera = -1;
        while (rd.next()) {
            const auto f = std::find(rowids_.begin(), rowids_.end(), rd.value(0).toLongLong());
            if (f != rowids_.end()) {
                const int i = static_cast<int>(f - rowids_.begin());
                primera = primera < 0 ? i : std::min(primera, i);
            }
        }
        return primera;
    }
    // Takes the row out of the list only, with no change to the database. The rows after it move
    // up one position.
    void quitar(int i) override {
        if (i >= 0 && i < cuantas()) {
            rowids_.erase(rowids_.begin() + i);
        }
    }

    // The index is the row's position in the list; leerLista fills it during the walk.
    std::vector<qint64> rowids_;

private:
    mutable db::Database pal_;
    // Mutable because the const fila() adds to its stores of names and texts.
    mutable Formas formas_;
};

} // namespace

QList<FilaPaloma> llenarLista(ProgramState& s, Filtro filtro, const QString& valor, int confano,
                              bool escribir, const Progreso& progreso) {
    s.rsSocios = s.dbPal.openRecordset(u"select * from socios order by slicencia"_s);
    const Consulta c = consultaLista(filtro, valor);
    s.rsPaloma = s.dbPal.openRecordset(c.sql, c.params);
    auto socios = std::make_shared<const MapaSocios>(s.dbPal);
    Formas formas(socios, confano);
    QList<FilaPaloma> filas;
    filas.reserve(s.rsPaloma.recordCount());
    recorrer(s, c, formas, escribir, progreso,
             [&](const db::Reader& rd, const Formas::Leida& l) { filas << formas.fila(rd, l); });
    return filas;
}

std::shared_ptr<listas::FilasLeidas> leerLista(ProgramState& s, Filtro filtro, const QString& valor,
                                               int confano, bool escribir,
                                               const Progreso& progreso) {
    s.rsSocios = s.dbPal.openRecordset(u"select * from socios order by slicencia"_s);
    const Consulta c = consultaLista(filtro, valor);
    s.rsPaloma = s.dbPal.openRecordset(c.sql, c.params);
    auto socios = std::make_shared<const MapaSocios>(s.dbPal);
    auto leidas = std::make_shared<PalomasLeidas>(s.dbPal, socios, confano);
    // A second Formas for the walk, which only shapes rows; the one inside `leidas` makes the
    // texts later, on the same member map.
    const Formas formas(socios, confano);
    leidas->rowids_.reserve(static_cast<size_t>(s.rsPaloma.recordCount()));
    recorrer(s, c, formas, escribir, progreso, [&](const db::Reader& rd, const Formas::Leida&) {
        leidas->rowids_.push_back(rd.value(0).toLongLong());
    });
    return leidas;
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
        // One row is the pigeon itself, so a count of 1 means the ring is free for it and 2 means
        // another pigeon has it too.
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
    // Reached when the configuration is closed, has no current row or fails to read. The list's
    // shaping takes 0 as a year before 2006.
    return 0;
}

} // namespace pigeons
