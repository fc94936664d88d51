#pragma once

// The Bricon clock's serial protocol and what a reading makes of its replies:
// the request frames, the length of each reply, the record texts, the lines
// of the reading log and the rows that the Bricon list shows of them.
//
// A reading asks, in order: the clock's identification (its name), its
// owner (version and licence), every C record, every P record (one pigeon
// each) and the end. Every request carries the sequence byte with which the
// identification was answered.

#include "platform/Fwd.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace relojes {

enum class PasoBricon {
    Identificacion, // "P": the clock's name
    Propietario,    // "Q": version and licence
    RegistroC,      // "]": one C record by its index
    RegistroP,      // "X": one P record by its index
    Fin,            // "V": the end of the reading
};

// The sequence byte: a reading starts at 0x82 (0x80 when it writes a ".Bri"
// file); each unanswered identification moves it on, back to the start
// after 0x87.
constexpr quint8 kSecuenciaLista = 0x82;
constexpr quint8 kSecuenciaArchivo = 0x80;
constexpr quint8 kUltimaSecuencia = 0x87;
quint8 siguienteSecuencia(quint8 actual, quint8 primera);

// One request: 0x6C, the sequence byte, the command, the count of data
// bytes, the data and the sum of all of them modulo 256.
QByteArray tramaBricon(quint8 secuencia, quint8 orden, const QByteArray& datos);
// The request of a step; `indice` is the record's number (C: one byte,
// P: two bytes, high first).
QByteArray peticionBricon(PasoBricon paso, quint8 secuencia, int indice = 0);

// How long a step waits for the first byte of its reply, in 10 ms ticks.
int esperaRespuestaTics(PasoBricon paso);
// The whole reply's length once its 4th byte (L) is in: L + 4 bytes, L + 3
// for the owner and end replies; never fewer than four.
int longitudRespuesta(PasoBricon paso, quint8 cuarto);

// Reply bytes as text, one character per byte.
QString textoBytes(const QByteArray& bytes);
// The name of the identification reply: its bytes from the 6th on.
QString nombreReloj(const QByteArray& respuesta);
// The owner reply's version (bytes 6 to 10) and licence (bytes 14 to 43).
QString versionReloj(const QByteArray& respuesta);
QString licenciaReloj(const QByteArray& respuesta);
// Whether a record reply says there are no more records (a 5th byte other
// than 0, or none at all).
bool sinMasRegistros(const QByteArray& respuesta);
// A record's text, held as 128 characters: a C record from the reply's 7th
// byte, a P record from its 8th.
constexpr int kLargoRegistro = 128;
QString textoRegistroC(const QByteArray& respuesta);
QString textoRegistroP(const QByteArray& respuesta);

// ---- The reading log, one line per record under a header line.

QString lineaCabecera(const QString& nombre, const QString& version, const QString& licencia);
QString lineaC(const QString& textoC);
// The P line: "P", the chip, two blanks, the country, the ring, the sex, the
// race field, eight blanks and, from its 42nd character, the arrival date,
// time and status as the record gives them (its characters 39 to 53
// trimmed).
QString lineaP(const QString& textoP);
// The P line of a ".Bri" file: "P", the record's characters 1 to 30, eight
// blanks and its characters 40 to 54 trimmed.
QString lineaPArchivo(const QString& textoP);

// ---- The rows of the Bricon list.

struct FilaBricon {
    QString orden;  // "O": 1 for the first row of a reading (also the row's tag)
    QString pais;   // "Pais": "Esp" or the country as the clock gives it
    QString anilla; // "Anilla": the ring field as the clock gives it, and a blank
    QString chip;   // "Chip": trimmed, padded to 10
    QString hora;   // "Hora": "hh:mm:ss" for an arrival, else a blank
    QString dia;    // "dia": the flight day (1 = the race date), else a blank
    QString conc;   // "conc": the race entry
    QString observ; // "Observ": sex, "," and status

    QStringList columnas() const { return {orden, pais, anilla, chip, hora, dia, conc, observ}; }
};

struct ListaBricon {
    QList<FilaBricon> filas;
    // Arrivals of the member's pigeons left out because their date or time
    // is no date or time (or the race date is none).
    int ilegibles = 0;
};

// The rows of a reading log: its P lines of a race (entry above 0) whose ring
// key is one of `anillasSocio` and whose status is "1" (an arrival) or "2".
// `fechaConcurso` is the race date "dd/mm/yy".
ListaBricon filasBricon(const QString& registro, const QString& fechaConcurso,
                        const QSet<QString>& anillasSocio);

// The rings (panilla) of the member's pigeons, in capitals. Raises db::Error.
QSet<QString> anillasSocio(db::Database& pal, const QString& licencia);

} // namespace relojes
