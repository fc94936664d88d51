#pragma once

// The pigeons of a club's Tipes member files added to the season's pigeons:
// every file of the club in a folder, its member found by the clock licence
// of its second line and the club, every ring the season does not hold yet
// made a pigeon of that member. The Tipes import and its two copies under
// other clock names differ only in the values of `PerfilImportacion`.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace relojes {

struct PerfilImportacion {
    int primeraLinea = 3;        // the first line examined (counted from 1)
    bool hastaPenultima = false; // the last line of the file is not examined
    int lineasMinimas = 0;       // a file of this many lines or fewer is passed over
    bool exigeBlanco = true;     // only lines beginning with a blank are pigeons
    bool soloMarcadas = false;   // "*" or "!" as character 47 after the leading blanks
    bool cortePrefijo = true;    // a ring not beginning with a digit loses three characters
    QString hembra = QStringLiteral("Hembra"), macho = QStringLiteral("Macho");
    QString sufijo = QStringLiteral(" Pal."); // after the count of a file's line
    bool ficherosCero = true;                 // a failed listing lists "0 Ficheros"
    bool progreso = true;                     // progress bar and busy pointer
};
PerfilImportacion perfilTipes();
PerfilImportacion perfilCopia(); // IpalUnik, Ipalbenc

// The three parts of the club's member file names, as stored.
struct PartesTipes {
    QString region, ta, club;
};

struct ResultadoImportacion {
    QStringList lineas; // the list's new lines
    QString aviso;      // the files that failed and why, rings passed over; empty when none
};

// A file's progress: its bar's value and maximum.
using AvanceImportacion = std::function<void(int valor, int maximo)>;

// One run over the folder: each file in name order, each in one transaction.
// A database error of the member search or a failed file is named in the
// notice; the files before it keep their rows.
ResultadoImportacion run(db::Database& pal, const fs::Files& files, const QString& carpeta,
                         const PartesTipes& partes, const QString& club,
                         const PerfilImportacion& perfil, const AvanceImportacion& avance = {});

// The ring of a pigeon line (columns 1 to 15) in normal form; empty when it
// gives no number (a blank field, a prefix or a year alone).
QString anillaImportada(const QString& linea, const PerfilImportacion& perfil);

} // namespace relojes
