#include "common/lookups/Llamadores.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace lookups {

namespace {

struct Fila {
    QLatin1String ventana;
    // The box that receives the pick; several when the caller has more than
    // one code box (the one that had the focus wins; the first otherwise).
    std::initializer_list<const char*> cajas;
    bool recortar = true;
};

std::optional<Destino> buscar(std::initializer_list<Fila> tabla, const QString& formOrigen,
                              const QString& cajaActiva) {
    for (const Fila& f : tabla) {
        if (formOrigen != f.ventana) {
            continue;
        }
        QString caja = QString::fromLatin1(*f.cajas.begin());
        for (const char* c : f.cajas) {
            if (cajaActiva == QLatin1String(c)) {
                caja = cajaActiva;
            }
        }
        return Destino{QString(f.ventana), caja, f.recortar};
    }
    return std::nullopt;
}

} // namespace

std::optional<Destino> destinoClub(const QString& formOrigen, const QString& cajaActiva) {
    using namespace core::ventanas;
    return buscar(
        {
            {Socios, {"Text2"}},
            {McenF, {"Text1"}},
            {palclub, {"Text1"}},
            {relojT, {"Text2"}},
            {Ipaltipe, {"Text2"}},
            {Listado, {"Text3", "Text5"}},
            {Palomas1, {"Text13"}},
            {ListGener, {"Text1"}},
            {Ppaltipe, {"Text3"}},
            {Mclub, {"Text1"}},
            {RColUni, {"Text1"}},
            // Callers that open the lookup from their club box too.
            {McenD, {"Text1"}},
            {pcesta, {"Text1"}},
            {crclubb, {"Text1", "Text3", "Text4", "Text5"}},
            {RColmega, {"Text1"}},
            {relojTauri, {"Text2"}},
            {reloBL, {"Text2"}},
            {rderoru, {"Text1"}},
            {IpalUnik, {"Text2"}},
        },
        formOrigen, cajaActiva);
}

std::optional<Destino> destinoSocio(const QString& formOrigen, const QString& cajaActiva) {
    using namespace core::ventanas;
    return buscar(
        {
            {palomas, {"Text2"}},
            {DatosConcur, {"Text3"}},
            {Palomas1, {"Text13"}},
            {Ppaltipe, {"Text1"}},
            {csocvuelo, {"Text3"}},
            {BuscarL, {"Text1"}},
            {Listado, {"Text5"}},
            {Idatosex, {"Text2"}},
            // Callers that open the lookup from their licence boxes too.
            {Epterrit, {"Text1"}},
            {crclubb, {"Text3", "Text4", "Text5"}},
        },
        formOrigen, cajaActiva);
}

std::optional<Destino> destinoConcurso(const QString& formOrigen, const QString& cajaActiva) {
    using namespace core::ventanas;
    return buscar(
        {
            {MclasF, {"Text1"}},
            {MclasFE, {"Text1"}},
            {Mconsoc, {"Text1"}},
            {DatosConcur, {"Text1"}},
            {relojT, {"Text3"}},
            {reloBL, {"Text3"}},
            {relojTauri, {"Text3"}},
            {Lidacon, {"Text1"}},
            {Listado, {"Text1"}},
            {Lisdesig, {"Text1"}},
            {Idatose, {"Text2"}},
            {relojTC, {"Text3"}},
            {RColUni, {"Text3"}, false},
            {ListDist, {"Text1"}, false},
            {RColmega, {"Text3"}, false},
            {Ccncs, {"Text1"}, false},
            {LiParcol, {"Text1"}},
            {QuitaPR, {"Text1", "Text3"}},
            // The basket list opened from the listings hub takes its race here.
            {Lidaconf, {"Text1"}},
        },
        formOrigen, cajaActiva);
}

std::optional<Destino> destinoZona(const QString& formOrigen) {
    using namespace core::ventanas;
    return buscar({{Club, {"Text5"}}}, formOrigen, {});
}

std::optional<Destino> destinoClubSimple(const ProgramState& s) {
    using namespace core::ventanas;
    struct Bandera {
        bool alzada;
        QLatin1String ventana;
        const char* caja;
    };
    // RMega raises no flag of its own: FormOrigen alone names it.
    const Bandera tabla[] = {
        {s.AyudaClub, Socios, "Text2"},           {s.AyudaClubIpaltipe, Ipaltipe, "Text2"},
        {s.AyudaClubIpaltipe, Ipalbenc, "Text2"}, {s.AyudaClubRTipe, RTipe, "Text1"},
        {s.AyudaClubRBenci, RBenci, "Text1"},     {true, RMega, "Text1"},
    };
    for (const Bandera& b : tabla) {
        if (b.alzada && s.FormOrigen == b.ventana) {
            return Destino{QString(b.ventana), QString::fromLatin1(b.caja), false};
        }
    }
    return std::nullopt;
}

void bajarBanderasClubSimple(ProgramState& s) {
    s.AyudaClub = false;
    s.AyudaClubIpaltipe = false;
    s.AyudaClubRTipe = false;
    s.AyudaClubRBenci = false;
}

} // namespace lookups
