/*
 * Builds the tables behind the hub's three lists, pairing each text with a caption and with what a
 * double-click and Enter do. Small helpers cover the usual shapes: an entry that opens a window,
 * one that opens a panel and one that does nothing. The hub finds an entry by its row, so the
 * order given here is both the order on screen and the index it acts on.
 */
#include "listings/hub/EntradasListado.h"

#include "core/NombresVentanas.h"

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// Both gestures open the window. An empty leyenda falls back to the text.
Entrada ventana(const QString& texto, QLatin1String nombre, const QString& leyenda = {}) {
    return {texto, leyenda.isEmpty() ? texto : leyenda, Accion::Ventana, Accion::Ventana,
            QString(nombre)};
}

// The window name stays empty, as these actions work inside the hub.
Entrada panel(const QString& texto, Accion doble, Accion intro, const QString& leyenda) {
    return {texto, leyenda, doble, intro, {}};
}

Entrada nada(const QString& texto, const QString& leyenda) {
    return panel(texto, Accion::Nada, Accion::Nada, leyenda);
}

} // namespace

// Row and text both matter to the hub: it asks for a club at row 1 and a member at row 2, and
// compares the chosen text with Listados de Socios and Listados de Palomas. Moving or rewording
// those entries needs the same change there.
std::vector<Entrada> entradasGenerales() {
    return {
        nada(u"Listados de Club"_s, u"Listados de Club"_s),
        panel(u"Listados de Socios"_s, Accion::SeleccionClub, Accion::SeleccionClub,
              u"Listados de Socios"_s),
        panel(u"Listados de Palomas"_s, Accion::SeleccionSocio, Accion::SeleccionSocio,
              u"Listados de Palomas"_s),
        ventana(u"Listados de Concursos"_s, core::ventanas::Lisconc),
        ventana(u"Etiquetas de Club"_s, core::ventanas::Etiqclub),
        ventana(u"Etiquetas de Socios"_s, core::ventanas::Etiqsocio),
        ventana(u"Listado Cord UTM Huso 30"_s, core::ventanas::ListGener,
                u"Listado Coord UTM Huso 30"_s),
    };
}

std::vector<Entrada> entradasConcursos(bool relojDeroru) {
    std::vector<Entrada> e{
        ventana(u"Datos de Concursos"_s, core::ventanas::Lidacon),
        ventana(u"Listados de Concursos"_s, core::ventanas::Lisconc, u"Listado de Concursos"_s),
        panel(u"Clasificación General por Club"_s, Accion::Criterios, Accion::CriteriosSinVaciar,
              u"Clasificación General por Club"_s),
        ventana(u"Clasificación por Designación"_s, core::ventanas::Lisdesig),
    };
    if (relojDeroru) {
        Entrada venue = ventana(u"Palomas inscritas Concurso"_s, core::ventanas::LiParcol);
        // Cleared afterwards because ventana would put the text in place of an empty caption.
        venue.leyenda.clear();
        e.push_back(venue);
    }
    return e;
}

std::vector<Entrada> entradasOtros(bool federacion) {
    if (!federacion) {
        return {nada(u"Nº de Palomas Volada por Socio"_s, {}),
                ventana(u"Distancia al Palomar"_s, core::ventanas::ListDist)};
    }
    return {
        ventana(u"Confecion de Grupo"_s, core::ventanas::Lisconcd),
        ventana(u"Socios que han volado"_s, core::ventanas::Svuelan),
        nada(u"Conf Equipo Territorial "_s, {}),
        ventana(u"Palomas Env a Federativos por Club"_s, core::ventanas::cvuelan),
        ventana(u"Palomas que Concursan por Club"_s, core::ventanas::Lpvuelan),
        // Enter opens the basket list on a race typed there; a double-click nothing.
        {u"Palomas que envia cada Socio"_s,
         {},
         Accion::Nada,
         Accion::Ventana,
         QString(core::ventanas::Lidaconf)},
        ventana(u"Palomas que envia cada socio (nuevo)"_s, core::ventanas::CvuelanC),
        ventana(u"Distancia al Palomar"_s, core::ventanas::ListDist),
        ventana(u"Resumen Zona Influencia/Concurso"_s, core::ventanas::CvuelanZ),
    };
}

} // namespace listados
