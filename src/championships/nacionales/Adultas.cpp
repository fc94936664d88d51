/*
 * Turns a season, championship type and menu button into the race classes and title of an adults
 * championship, and into the rule set for the national computation. One private choice answers for
 * both classes and title, so the two stay in step. reglasAdultas takes its classes from that same
 * choice and adds what differs by generation.
 */
#include "championships/nacionales/Adultas.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

struct Campeonato {
    QStringList clases;
    QString titulo;
};

Campeonato campeonatoAdultas(int ano, const QString& tipo, const QString& boton) {
    if (ano < 2010) {
        return {{u"F"_s, u"G"_s}, kTituloAdultas.toString()};
    }
    if (ano == 2010) {
        if (boton == u"Command1"_s) {
            return {{u"F"_s}, u"Nacional de Fondo"_s};
        }
        return {{u"G"_s}, u"Nacional de Gran Fondo"_s};
    }
    // The type matters only from 2011, and any text but exactly "P" is insular: in 2012 Command4
    // gives "G" with "P" and "F" with an empty type.
    const bool peninsular = tipo == u"P"_s;
    if (boton == u"Command1"_s) {
        return peninsular ? Campeonato{{u"F"_s}, u"Nacional de Fondo"_s}
                          : Campeonato{{u"M"_s}, u"Campto Nacional Insular de Medio Fondo"_s};
    }
    if (boton == u"Command4"_s) {
        return peninsular ? Campeonato{{u"G"_s}, u"Nacional de Gran Fondo"_s}
                          : Campeonato{{u"F"_s}, u"Campto Nacional Insular de Fondo"_s};
    }
    if (boton == u"Command34"_s) {
        return peninsular ? Campeonato{{u"V"_s, u"M"_s}, u"Nacional de Velocidad/MFondo"_s}
                          : Campeonato{{u"V"_s}, u"Campto Nacional Insular de Velocidad"_s};
    }
    return {{}, kTituloAdultas.toString()};
}

} // namespace

QStringList clasesAdultas(int ano, const QString& tipo, const QString& boton) {
    return campeonatoAdultas(ano, tipo, boton).clases;
}

QString tituloAdultas(int ano, const QString& tipo, const QString& boton) {
    return campeonatoAdultas(ano, tipo, boton).titulo;
}

ReglasNacional reglasAdultas(GeneracionAdultas g, int ano, const QString& tipo,
                             const QString& boton) {
    ReglasNacional r;
    r.ano = ano;
    r.clases = clasesAdultas(ano, tipo, boton);
    const bool desde2014 = g == GeneracionAdultas::Desde2014;
    r.claseLetra = desde2014;
    r.clubDelSocio = desde2014;
    // Setting the group table is what makes hacerDetalle score speed points and fill their
    // columns.
    if (desde2014) {
        r.velocidad = TablaGrupos::Adultas;
    }
    return r;
}

} // namespace campeonatos
