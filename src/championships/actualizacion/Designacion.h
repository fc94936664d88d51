#pragma once

#include "races/classification/ClasificarConcurso.h"

#include <QString>
#include <optional>
#include <vector>

// The designation marks of the championship update pass: for each member the
// fastest pigeons of a race that count for the championships, up to the
// counts of the championship settings. One walker over tables of blocks; each
// championship type and generation has its table.
namespace campeonatos::actualizacion {

enum class TablaDesignacion {
    // Peninsular championships whose regional ones take the social races.
    PeninsularSociales,
    // Peninsular championships whose regional ones take the regional races.
    PeninsularRegionales,
    // Insular championships.
    Insular,
    // Seasons 2010 to 2013, over the championship counts.
    De2010a2013,
    // Seasons before 2009: fixed counts, three general and cup marks, five
    // young-bird marks.
    Antes2009,
};

// The table a race of the generations from 2014 takes: "P" as the first
// letter of tcampto, then ClaseConcursoRegional "A", both exact.
TablaDesignacion tablaDesignacion(const QString& tcampto, const QString& claseConcursoRegional);

// The race letters the blocks test, each as stored (Null as empty).
struct CarreraDesignada {
    QString conasofe;
    QString coadujov;
    QString mcampto;
};

// What the blocks wrote on one row; a field without value keeps what the row holds.
struct Marcas {
    std::optional<QString> desid, desip, desir, macom, norva;
    bool operator==(const Marcas&) const = default;
};

// The marks of a race's arrivals walked member by member: `socios` holds each
// row's member as the walk compares it (none: a row without member, a turn
// of its own), in the walk's order (member, then fastest first). The position
// of a row is its rank among all of its member's rows.
std::vector<Marcas> designar(TablaDesignacion tabla, const CarreraDesignada& carrera,
                             const clasificacion::Cupos& cupos, const QString& confdesE,
                             const std::vector<std::optional<QString>>& socios);

} // namespace campeonatos::actualizacion
