/*
 * Runs a national championship's calculation on the work database and builds its print rows from
 * the standings as listed. Derived windows supply the calculation and the row contents, while the
 * order of the rows always follows the list. The standings must therefore be listed before
 * printing, with each club recorded through recordarClub, or the revision rows get an empty club.
 */
#include "championships/nacionales/VentanaNacional.h"

#include "core/ProgramState.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

VentanaNacional::VentanaNacional(ProgramState& state, FormaCampeonato forma, bool desde2014,
                                 ImpresionesNacional impresiones, QWidget* parent)
    : VentanaCampeonato(state, std::move(forma), parent), desde2014_(desde2014),
      impresiones_(std::move(impresiones)) {
    Command3 = agregarBoton(u"&Campeonato"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    // The texts are read from the member because the parameter has already been moved from.
    botonRevision_ = agregarBoton(impresiones_.textoRevision, impresiones_.nombreRevision,
                                  [this] { RevisionCampeonato(); });
}

void VentanaNacional::calcularNacionalEnBase(
    const std::function<ResultadoNacional(const ProgresoNacional&)>& calculo, bool sector,
    bool avisar) {
    calculado_ = true;
    ResultadoNacional res;
    if (!calcularEnBase(desde2014(), [&](const ProgresoNacional& avance) {
            res = calculo(avance);
            // Stored only once calculo has returned, so a calculation that throws keeps the
            // previous sector.
            if (sector) {
                s.campeonato.NSectorCampeonato = res.ultimoSector;
            }
        })) {
        return;
    }
    if (avisar) {
        avisarSinReferencia(res.sinReferencia);
    }
}

QList<FilaInforme> VentanaNacional::filasCampeonato() {
    const CabeceraInforme cab = cabecera();
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        filas.append(filaCampeonato(f, cab));
    }
    return filas;
}

QList<FilaInforme>
VentanaNacional::filasPorResultado(const QString& sql,
                                   const std::function<FilaInforme(const ResultadoFila&)>& fila) {
    const CabeceraInforme cab = cabecera();
    const DatosTemporada& d = datos();
    // One query serves the whole list, grouped by licence. A listed row without results adds no
    // print rows, and a result whose race is not in the season is staged with a null race and a
    // share of 0.
    const QHash<QString, QList<QVariantList>> resultados =
        filasPorClave(s.campeonato.dbCampna, sql);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QString club = clubDe(f.licencia);
        for (const QVariantList& v : resultados.value(f.licencia.toUpper())) {
            const QString codigo = v[0].toString();
            const ConcursoTemporada* k = d.concurso(codigo);
            filas.append(fila({f, club, codigo, v, k, k ? k->cociento : 0, cab}));
        }
    }
    return filas;
}

void VentanaNacional::ImprimirCampeonato() {
    // Without rows there is nothing to stage (the buttons are off then).
    if (!impresiones_.soloConFilas || !filas().isEmpty()) {
        imprimirLista(impresiones_.plantilla, [this] { return filasCampeonato(); });
    }
}

void VentanaNacional::RevisionCampeonato() {
    if (!impresiones_.soloConFilas || !filas().isEmpty()) {
        imprimirLista(impresiones_.plantillaRevision, [this] { return filasRevision(); });
    }
}

} // namespace campeonatos
