#pragma once

// What every import of an exchange file reports, club side, federation side
// and batch alike: how far its store has gone, and what it stored or why it
// stored nothing.

#include "platform/text/AvisosLineas.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace importacion {

// How far the store has gone, in lines of the file, never past `maximo`.
using AvanceImportacion = std::function<void(qint64 valor, qint64 maximo)>;

struct ResultadoSocios {
    // The refusal naming the file (and the line), empty when stored.
    QString rechazo;
    // What was passed over, line and field, for the one notice after
    // "Proceso Terminado".
    text::AvisosLineas avisos;
    qint64 grabados = 0;
    // Records read without their trailing blanks (formatos::lineasCortas
    // tells them after the closing words).
    qsizetype cortas = 0;
    bool ok() const { return rechazo.isEmpty(); }
};

// The notice shown after "Proceso Terminado": empty when nothing was passed over.
QString textoAvisos(const text::AvisosLineas& avisos);

} // namespace importacion
