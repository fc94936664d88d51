/*
 * Turns the cup's generation and season into the title and the ReglasNacional that the shared
 * national computation runs on. It only fills in settings and reads no data; whatever is not set
 * here keeps the default of ReglasNacional.
 */
#include "championships/nacionales/Copa.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

QString tituloCopa(int ano, const QString& boton) {
    if (ano <= 2010) {
        return kTituloCopa.toString();
    }
    return boton == u"Command5"_s ? u"Nacional Copa de S.M.El Rey"_s
                                  : u"Nacional Copa de S.A.R.Principoe de Asturia"_s;
}

ReglasNacional reglasCopa(GeneracionCopa g, int ano) {
    ReglasNacional r;
    r.detalle = u"narey"_s;
    r.totales = u"nrey1"_s;
    r.ano = ano;
    r.columnaPuntos = u"punto"_s;
    r.veinte = true;
    r.veinteOrdinal = true;
    r.distanciaTotales = false;
    r.totalesRedondeados = true;
    // The club is the one the member's first result carries.
    r.clubDelSocio = false;
    r.claseLetra = false;
    if (g == GeneracionCopa::Desde2014) {
        r.clases = {u"V"_s, u"M"_s, u"F"_s, u"G"_s};
        r.edadesConcurso = {u"J"_s};
        r.velocidad = TablaGrupos::Estandar;
        // Returning here keeps the default mark, desid "D"; the older rules below replace it by
        // desir "R" and leave velocidad empty.
        return r;
    }
    r.marca = u"desir"_s;
    r.valorMarca = u"R"_s;
    r.velocidadDesignadas = true;
    if (ano >= 2010) {
        r.clases = {u"F"_s, u"G"_s};
        r.claseUnaVez = u"G"_s;
    } else {
        r.clases = {u"Fondo"_s, u"Gran Fondo"_s};
    }
    return r;
}

} // namespace campeonatos
