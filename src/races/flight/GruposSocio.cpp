/*
 * Builds the group keys of a race row from a member's zone and letters, and tells listings which
 * group field to show. The letters are read from a `socios` row into a table of five sets by three
 * families, in the order camposGrupos fixes. CalcularGruposSocio then picks a zone and a set by
 * the caller's rule, where a set of -1 means that none applies. campoGrupoListado answers with a
 * position in the same table, not with a value. The functions keep no state beyond the constant
 * name table.
 */
#include "races/flight/GruposSocio.h"

#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace flight {

namespace {

// The set (0-based) a race takes, or -1 for none: before 2022 by its
// championship class, one letter of a set's `clases`; from then on by its
// sector, 1 to 5.
int setPorClase(const EntradaGrupos& e, const std::array<QStringView, 3>& clases) {
    if (e.ano < 2022) {
        const QString& c = e.mcampto;
        for (int i = 0; i < 3; ++i) {
            // The class must be exactly one character, so an empty or longer text matches no set.
            // The letters differ by caller: "C" finds set 2 with "GC" but none with "G".
            if (c.size() == 1 && clases[i].contains(c[0])) {
                return i;
            }
        }
        return -1;
    }
    const int s = numeroSector(e.nsector);
    return s >= 1 && s <= 5 ? s - 1 : -1;
}

int setRecalculo(const EntradaGrupos& e) {
    // Seasons up to 2013 leave before class or sector is looked at.
    return e.ano <= 2013 ? -1 : setPorClase(e, {u"VMJP", u"F", u"G"});
}

int setClasificacion(const EntradaGrupos& e) {
    return setPorClase(e, {u"MVPJ", u"F", u"GC"});
}

int setDatosConcur(const EntradaGrupos& e) {
    // A race without a sector takes the first.
    if (e.ano >= 2022 && numeroSector(e.nsector) == 0 && vb::Val(e.nsector) == 0) {
        return 0;
    }
    return setPorClase(e, {u"VMP", u"F", u"G"});
}

// The automatic classification's key for one member, see ReglaGrupos.
Grupos gruposGenerarClasifg(const EntradaGrupos& e) {
    // The first letter alone decides between the national and the regional column, whereas the
    // member's own zone below asks for the kind to be exactly "N" or "A".
    const bool nacional = e.conasofe.left(1) == u"N";
    QString zona;
    if (e.zonaClub) {
        const bool propia =
            !(e.zczs.isEmpty() || e.zczs == u"N") && (e.conasofe == u"N" || e.conasofe == u"A");
        zona = propia ? (e.socio ? e.socio->zonas : QString()) : *e.zonaClub;
    }
    QString grupo;
    if (e.socio != nullptr) {
        int set = 0;
        // In 2017 a national race still takes set 0 whatever its sector, while a regional one
        // already goes by sector: sector 3 gives index 2.
        if (nacional ? e.ano >= 2018 : e.ano >= 2017) {
            const int s = numeroSector(e.nsector);
            set = s >= 1 && s <= 5 ? s - 1 : -1;
        }
        if (set >= 0) {
            grupo = e.socio->sets[static_cast<size_t>(set)][nacional ? 0 : 1];
        }
    }
    Grupos g;
    (nacional ? g.n : g.r) = vb::Trim(zona) + vb::Trim(grupo);
    return g;
}

} // namespace

int numeroSector(const QString& nsector) {
    // An empty text is settled first, because a number read from it could not be told from a real
    // 0.
    if (vb::Trim(nsector).isEmpty()) {
        return 1;
    }
    const double v = vb::Val(nsector);
    // A fraction gives 0, which callers treat as outside 1 to 5: "3" gives 3, "2.5" gives 0.
    return v == static_cast<int>(v) ? static_cast<int>(v) : 0;
}

namespace {

// The row is the set index and the column the family (national, regional, social), matching
// SocioGrupos::sets. The select list and both ways of reading follow this order, so a change here
// moves them together.
const std::array<std::array<QString, 3>, 5>& camposGrupos() {
    static const std::array<std::array<QString, 3>, 5> campos{{
        {u"grupon"_s, u"grupor"_s, u"grupos"_s},
        {u"gruponF"_s, u"gruporF"_s, u"gruposF"_s},
        {u"gruponGF"_s, u"gruporGF"_s, u"gruposGF"_s},
        {u"grupons4"_s, u"grupors4"_s, u"gruposs4"_s},
        {u"grupons5"_s, u"grupors5"_s, u"gruposs5"_s},
    }};
    return campos;
}

} // namespace

// Names 17 columns: sclub, zonas and then five sets of three. The overload that reads by position
// relies on exactly this sequence.
QString columnasSocioGrupos() {
    QStringList c{u"sclub"_s, u"zonas"_s};
    for (const auto& set : camposGrupos()) {
        for (const QString& f : set) {
            c << f;
        }
    }
    return c.join(u", "_s);
}

namespace {

template <typename Filas> SocioGrupos leerGrupos(const Filas& rs) {
    const auto& campos = camposGrupos();
    SocioGrupos s;
    s.sclub = rs.text(u"sclub"_s);
    s.zonas = rs.text(u"zonas"_s);
    for (size_t i = 0; i < campos.size(); ++i) {
        for (size_t j = 0; j < 3; ++j) {
            s.sets[i][j] = rs.text(campos[i][j]);
        }
    }
    return s;
}

} // namespace

SocioGrupos leerSocioGrupos(const db::Recordset& rs) {
    return leerGrupos(rs);
}

SocioGrupos leerSocioGrupos(const db::Reader& rs) {
    return leerGrupos(rs);
}

// With `primera` 3, sclub is column 3, zonas column 4 and the letters columns 5 to 19.
SocioGrupos leerSocioGrupos(const db::Reader& rs, int primera) {
    SocioGrupos s;
    int i = primera;
    s.sclub = rs.text(i++);
    s.zonas = rs.text(i++);
    for (auto& set : s.sets) {
        for (QString& letra : set) {
            letra = rs.text(i++);
        }
    }
    return s;
}

Grupos CalcularGruposSocio(ReglaGrupos regla, const EntradaGrupos& e) {
    // Handled before the test for a member, because this rule can give a key, the zone alone, for
    // a licence that is no member.
    if (regla == ReglaGrupos::GenerarClasifg) {
        return gruposGenerarClasifg(e);
    }
    Grupos g;
    if (e.socio == nullptr) {
        return g;
    }
    switch (regla) {
    case ReglaGrupos::Recalculo: {
        // An empty zczs counts as "N" here. The club's zone is trimmed, the member's own is taken
        // as stored.
        const QString zona = (e.zczs.isEmpty() || e.zczs == u"N")
                                 ? vb::Trim(e.zonaClub.value_or(QString()))
                                 : e.socio->zonas;
        const int set = setRecalculo(e);
        // Without a set all three keys stay empty; the zone is not stored alone.
        if (set < 0) {
            return g;
        }
        const auto& letras = e.socio->sets[static_cast<size_t>(set)];
        g.n = zona + letras[0];
        g.r = zona + letras[1];
        g.s = zona + letras[2];
        break;
    }
    case ReglaGrupos::Clasificacion: {
        const QString club = e.zonaClub.value_or(QString());
        // Only a race of kind exactly "A" can use the member's own zone, so a national race takes
        // the club's even when zczs asks for another.
        const bool propia = !(e.zczs.isEmpty() || e.zczs == u"N") && e.conasofe == u"A";
        const QString zona = propia ? e.socio->zonas : club;
        const int set = setClasificacion(e);
        if (set >= 0) {
            const auto& letras = e.socio->sets[static_cast<size_t>(set)];
            g.n = zona + letras[0];
            g.r = zona + letras[1];
            if (e.ano >= 2022) {
                g.s = zona + letras[2];
            }
        }
        // Before 2022 this holds with or without a set. In 2021, class "F", zone "2" and letters
        // "A" and "B" give "2A", "2B" and a grupos of "2".
        if (e.ano < 2022) {
            g.s = zona;
            g.sNulo = zona.isEmpty();
        }
        break;
    }
    case ReglaGrupos::DatosConcur: {
        const int set = setDatosConcur(e);
        if (set < 0) {
            return g;
        }
        const auto& letras = e.socio->sets[static_cast<size_t>(set)];
        g = {letras[0], letras[1], letras[2]};
        break;
    }
    case ReglaGrupos::Importacion: {
        // Only an exact "N" selects the club's zone; an empty zczs leads to the member's own,
        // unlike in Recalculo.
        const QString zona =
            e.zczs == u"N" ? vb::Trim(e.zonaClub.value_or(QString())) : e.socio->zonas;
        const QString& c = e.mcampto;
        const int set = c == u"M" || c == u"V" ? 0 : c == u"F" ? 1 : c == u"G" ? 2 : -1;
        // The keys start as the zone, so a class without a set still leaves it in all three.
        g = {zona, zona, zona};
        if (set >= 0) {
            const auto& letras = e.socio->sets[static_cast<size_t>(set)];
            g.n += vb::Trim(letras[0]);
            g.r += vb::Trim(letras[1]);
            g.s += vb::Trim(letras[2]);
        }
        break;
    }
    case ReglaGrupos::Actualizacion: {
        const QString zona = e.zczs == u"N" ? e.zonaClub.value_or(QString()) : e.socio->zonas;
        int set = -1;
        if (e.ano >= 2022) {
            const int s = numeroSector(e.nsector);
            set = s >= 1 && s <= 5 ? s - 1 : -1;
        } else {
            const QString& c = e.mcampto;
            // Class "C" mixes keys with and without a zone, so it is filled in by hand and returns
            // before the common step.
            if (c == u"C") {
                const auto& letras = e.socio->sets[2];
                g.r = zona + letras[1];
                g.s = letras[2];
                return g;
            }
            set = c == u"V" || c == u"M" || c == u"P" || c == u"J" ? 0
                  : c == u"F"                                      ? 1
                  : c == u"G"                                      ? 2
                                                                   : -1;
        }
        if (set >= 0) {
            const auto& letras = e.socio->sets[static_cast<size_t>(set)];
            g = {zona + letras[0], zona + letras[1], zona + letras[2]};
        }
        break;
    }
    case ReglaGrupos::GenerarClasifg:
        break;
    }
    return g;
}

std::optional<CampoGrupo> campoGrupoListado(ReglaListado regla, const EntradaCampoGrupo& e) {
    if (regla == ReglaListado::DatosConcurso) {
        const int familia = e.letra == u"N" ? 0 : e.letra == u"R" ? 1 : 2;
        // The social family is left out of the sector rule and goes by class in later seasons too.
        // In 2022 kind "N" with sector 4 gives family 0, set 3.
        if (e.ano >= 2022 && familia < 2) {
            if (e.sector < 1 || e.sector > 5) {
                return std::nullopt;
            }
            return CampoGrupo{familia, e.sector - 1};
        }
        const QString& c = e.mcampto;
        if (c == u"V" || c == u"M" || c == u"P" || c == u"J") {
            return CampoGrupo{familia, 0};
        }
        if (c == u"F") {
            return CampoGrupo{familia, 1};
        }
        if (c == u"G") {
            return CampoGrupo{familia, 2};
        }
        return std::nullopt;
    }
    if (regla == ReglaListado::Club) {
        if (e.ano <= 2013) {
            return std::nullopt;
        }
        return CampoGrupo{e.letra == u"N" ? 0 : e.letra == u"A" ? 1 : 2, 0};
    }
    // The family first: national and regional races by their kind, the
    // other kinds only with "Poner Puntos", "F" in the regional family.
    int familia = -1;
    // With the national and regional columns shown, a letter other than "N" or "A" leaves the
    // family at -1 and so gives no field.
    if (e.nacionalRegional) {
        if (e.letra == u"N") {
            familia = 0;
        } else if (e.letra == u"A") {
            familia = 1;
        }
    } else if (regla != ReglaListado::Brezalia && e.ponerPuntos) {
        familia = e.letra == u"F" ? 1 : 2;
    }
    if (familia < 0) {
        return std::nullopt;
    }
    auto porSector = [&]() -> std::optional<CampoGrupo> {
        if (e.sector < 1 || e.sector > 5) {
            return std::nullopt;
        }
        return CampoGrupo{familia, e.sector - 1};
    };
    // True only for national and regional races before their change of season. For 2017 it holds
    // for "N" but not for "A"; the other kinds go straight to class or sector.
    const bool antes = e.nacionalRegional && (familia == 0 ? e.ano < 2018 : e.ano < 2017);
    switch (regla) {
    case ReglaListado::PorSector:
        return porSector();
    case ReglaListado::Brezalia:
        return antes ? std::optional<CampoGrupo>(CampoGrupo{familia, 0}) : porSector();
    case ReglaListado::PorClase:
    // These two have returned above; only PorClase goes on to the code after the switch.
    case ReglaListado::Club:
    case ReglaListado::DatosConcurso:
        break;
    }
    if (antes) {
        return CampoGrupo{familia, 0};
    }
    const QString& c = e.mcampto;
    if (c == u"M" || c == u"V" || c == u"J" || c == u"P") {
        return CampoGrupo{familia, 0};
    }
    if (c == u"F") {
        return CampoGrupo{familia, 1};
    }
    if (c == u"G" || c == u"C") {
        return CampoGrupo{familia, 2};
    }
    return std::nullopt;
}

} // namespace flight
