#pragma once

// What the race file import read and checked, handed from its reading to
// its store: only ImportarConcurso*.cpp include this.

#include "exchange/common/FilasOmitidas.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/text/RecordLayout.h"

#include <QDate>

#include <optional>

namespace fedimport {

struct RaceFileImport::Datos {
    db::Database& pal;
    OpcionesConcurso o;

    qint64 lineas = 0;    // of the file, for the progress
    qsizetype cortas = 0; // lines read without their trailing blanks

    // The race line's values (the last race line's, where the file has several).
    QList<text::Record> concursos;
    QString codigo;                  // the race code of the window, trimmed
    QString clase;                   // the race kind: first character of the trimmed box
    QString edad;                    // the age class: first character of the trimmed box
    double dias = 0;                 // the days box as a number; blank 0
    QDate fecha;                     // the release date
    QString enceste;                 // the basketing date as stored
    importacion::PuntoSuelta suelta; // the last race line's

    QList<text::Record> palclub;
    formatos::FilasFichero filas; // read from the file as they are stored
    QList<text::Record> cestas;

    CaminoFilas camino = CaminoFilas::Otras;
    qint64 encestadas = 0;

    // The pigeon rows the store wrote and those it left out.
    intercambio::FilasOmitidas omitidas;

    // The store's progress: every line of the file counts once.
    AvanceImportacion avance;
    qint64 hechas = 0;
    void avanzar(qint64 n = 1);

    explicit Datos(db::Database& p, OpcionesConcurso op) : pal(p), o(std::move(op)) {}
};

// The pigeon rows into `coldeta` by the path leer() chose.
void grabarFilas(RaceFileImport::Datos& d);

} // namespace fedimport
