/*
 * Chooses the title and counting rules of the young-bird championships from generation and menu
 * button; the shared national computation does the work with them. The button matters only through
 * palomasDelAno, for the title and the age.
 */
#include "championships/nacionales/Jovenes.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

bool palomasDelAno(const QString& boton) {
    return boton == u"Command27"_s;
}

QString tituloJovenes(const QString& boton) {
    return palomasDelAno(boton) ? u"C Nacional Palomas del A\u00f1o"_s
                                : u"C Nacional Palomas Jovenes"_s;
}

ReglasNacional reglasJovenes(GeneracionJovenes g, int ano, const QString& boton) {
    const bool desde2014 = g == GeneracionJovenes::Desde2014;
    ReglasNacional r;
    r.detalle = u"napichon"_s;
    r.totales = u"npichon1"_s;
    // Before 2014 the age is "J" whatever the button; from 2014 "Command27" gives "P".
    r.edad = desde2014 && palomasDelAno(boton) ? u"P"_s : u"J"_s;
    r.ano = ano;
    r.marca = u"desip"_s;
    r.valorMarca = u"P"_s;
    r.todasLasClases = true;
    r.claseLetra = desde2014;
    if (desde2014) {
        r.velocidad = TablaGrupos::Pichones;
    }
    // Both generations take the club the member's results carry.
    r.clubDelSocio = false;
    r.columnaVelocidad = u"sumavelo"_s;
    r.veinte = true;
    r.distanciaTotales = false;
    r.coefCuatroDecimales = true;
    return r;
}

} // namespace campeonatos
