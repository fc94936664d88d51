#pragma once

// What a championship computation looks up for each result, read once per
// run: members with their groups and names, clubs' zones, races' class,
// sector and date. A missing member, club or race reads as empty texts and
// 0, never as another row.

#include "platform/Fwd.h"
#include "races/flight/GruposSocio.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

namespace campeonatos {

struct SocioTemporada {
    flight::SocioGrupos grupos;
    QString standen, snombre, snotanden;
    QString sexo, scategoria, liccon2, ecrclub;
    bool gruporNulo = false, gruposNulo = false;
    // The first group field of the regional family the kind picks ("A"
    // grupor, any other grupos) is Null.
    bool baseNula(const QString& clase) const;
};

struct ConcursoTemporada {
    QString conombre, mcampto, nsector, coadujov, conasofe;
    QString comodalidad; // the distance modality, trimmed
    QDate cofecha;
    double copalomas = 0, consocios = 0, cociento = 0;
    QVariant coef; // Null when the race has none
};

struct DatosTemporada {
    QHash<QString, SocioTemporada> socios;       // by licence, trimmed and in capitals
    QHash<QString, QString> zonas;               // club zone by club code, the same
    QHash<QString, ConcursoTemporada> concursos; // by race code, the same

    const SocioTemporada* socio(const QString& licencia) const;
    const ConcursoTemporada* concurso(const QString& codigo) const;
    QString zona(const QString& club) const; // empty for no club
};

DatosTemporada leerDatosTemporada(db::Database& pal);

} // namespace campeonatos
