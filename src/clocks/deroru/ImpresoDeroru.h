#pragma once

// The race printout of the Deroru clock program, saved as text, and what the
// printout import does with it: the chosen race checked, the pigeon lines
// read by their columns, and the pigeons the season lacks added to it with
// the owner the member's clock number names.

#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"
#include "races/entry/Mensaje.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace relojes::deroru {

// ---- The race

// The race code a typed text stands for: trimmed, upper case, cut or filled
// with blanks to four characters.
QString codigoImpreso(const QString& texto);

struct ConcursoImpreso {
    bool hallado = false; // a race has the code
    bool aceptado = false;
    // The boxes, by the window's names.
    QString Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text13, Text14, Text15;
    entrada::Mensajes mensajes; // in the order they are shown
};

// The race `codigo` (four characters) of the season, checked for what an
// import needs: the release point (UTM on zone 30, or geographic), the
// release time and the date. `utm` is the configuration's confutm; `Text5`
// is what the kind box held (kept for an unknown kind).
ConcursoImpreso concursoImpreso(db::Database& pal, const QString& codigo, bool utm,
                                const QString& text5);

// ---- The printout

struct FilaImpresa {
    QString orden; // the pigeon line's ordinal
    QString pais;
    QString anilla; // "yy-number", the number as printed
    QString hora;
    QString dia;
    QString soc; // the member's clock number
    QStringList columnas() const { return {orden, pais, anilla, hora, dia, soc}; }
};

struct Impreso {
    QList<FilaImpresa> filas;
    // Pigeon lines without "-" or ":" or too short for their fields.
    QList<int> saltadas;
};

// The pigeon lines: from the 17th line to the first empty one (or the end).
// The ring field of pigeon line n begins after 6 + (digits of n) columns.
Impreso leerImpreso(const relojes::Lineas& lineas);

// ---- The member of a line

struct SocioImpreso {
    QString licencia, club, nombre, nombreClub;
    int coincidencias = 0; // members with that clock number
};

// The first member in licence order whose clock number is `soc`, and his club.
SocioImpreso socioImpreso(db::Database& pal, const QString& soc);

// ---- The store

struct AltaImpreso {
    int anadidas = 0;
    // Rows not added: their clock number names no member, or several.
    QStringList sinSocio;
};

// Adds to `paloma`, in one transaction, every row from `desde` on whose ring
// and country the table lacks; a pigeon already there is left as it is.
// `avance` gets the number of rows handled.
AltaImpreso grabarImpreso(db::Database& pal, const QList<FilaImpresa>& filas, qsizetype desde,
                          const std::function<void(int)>& avance = {});

// The notice of the rows not added; empty when there is none.
QString avisoSinSocio(const QStringList& sinSocio);

} // namespace relojes::deroru
