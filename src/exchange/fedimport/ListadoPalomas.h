#pragma once

// The pigeon census a club sends, listed in the federation's import window
// beside the season's pigeons, and the store of the listed pigeons that
// the season lacks. Two listings fill the same rows: the census file, all
// its pigeons or the season's young birds, under the club typed in the
// window or the file's; and the older census layout under the owners'
// regional licences. The store adds the new rings of members in one
// transaction, or nothing.

#include "core/Instalacion.h"
#include "exchange/fedimport/ListadosSocios.h"

#include <functional>

namespace fedimport {

// One pigeon as listed: the eleven values the store reads, and whether the
// season holds its ring already and under which owner.
struct FilaPaloma {
    qint64 numero = 0; // the line after the caption line: 1, 2 ...
    QString anilla, licencia, socio, club, sexo, color, pais, chip, licreg, licnac, socio2;
    bool guardada = false;
    QString duenoGuardado;
    // "Nº" to "SoRe".
    QStringList columnas() const;
};

struct ListadoPalomas {
    std::optional<ErrorLectura> error; // nothing is listed then
    QList<FilaPaloma> filas;
    // The file's rings the season holds, listed or not.
    qint64 repetidas = 0;
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};

// The same listing as the window shows it: the rows (FilaPaloma::columnas)
// read from the file as they are shown, only each listed row's line held.
struct PreviaPalomas {
    std::optional<ErrorLectura> error; // no rows then
    std::shared_ptr<formatos::FilasConcurso> filas;
    // Row i of `filas` made again from its record's named fields, its line
    // read from the file again (text::FileError when it can no longer be).
    std::function<FilaPaloma(int i)> fila;
    // The same row's fields alone, for its store: its ring not sought
    // among those the season held when it was listed; with `soloAnilla`
    // only its number and ring.
    std::function<FilaPaloma(int i, bool soloAnilla)> campos;
    qint64 repetidas = 0;
    qsizetype cortas = 0; // lines read shorter than their record
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};

struct OpcionesPalomas {
    QString ruta;
    // The window's club box as typed: when it is not empty, its text
    // trimmed is every pigeon's club.
    QString club;
};

// The country as listed: "ES", "SP" and "E", any case, are "ESP"; in capitals.
QString paisListado(const QString& pais);

// The census file. With `pichones` only the rings whose first two
// characters read as the season's last two digits (`confano` from its
// third character, 05 being 5); "Nº" keeps the file's line numbers then.
ListadoPalomas verPalomasCambioClub(db::Database& pal, const OpcionesPalomas& o, bool pichones,
                                    const QString& confano, const AvanceImportacion& avance = {});

PreviaPalomas abrirPalomasCambioClub(db::Database& pal, const OpcionesPalomas& o, bool pichones,
                                     const QString& confano, const AvanceImportacion& avance = {});

// The older census layout, every line, the regional licence (or the
// owner's when the line has none) in "Licen" and "Licreg".
ListadoPalomas verPalomasLicReg(db::Database& pal, const OpcionesPalomas& o,
                                const AvanceImportacion& avance = {});
PreviaPalomas abrirPalomasLicReg(db::Database& pal, const OpcionesPalomas& o,
                                 const AvanceImportacion& avance = {});

// "Formato Anilla": the year first as listed, or the number first.
enum class FormaAnilla { AnoAnilla, AnillaAno };

// The ring stored: number first (987-24, 987-2024) turns into the year's
// last two digits, "-" and the number (24-987); none without a dash then.
std::optional<QString> anillaGuardada(const QString& anilla, FormaAnilla forma);

// A sex that reads as a number: 1 "Hembra", any other "Macho"; words stay.
QString sexoGuardado(const QString& sexo);

struct OpcionesGrabarPalomas {
    FormaAnilla forma = FormaAnilla::AnoAnilla;
    core::Instalacion instalacion = core::Instalacion::Federacion;
    QString separadorFecha = QStringLiteral("/");
};

// Adds each listed ring the season lacks, of an owner who is a member,
// first listing first: licences in capitals, as plain numbers at a
// federation for a normal club (an empty one stays empty), no sire, dam or
// birth date. A ring the season holds is left as it is.
ResultadoGrabar grabarPalomas(db::Database& pal, const QList<FilaPaloma>& filas,
                              const OpcionesGrabarPalomas& o, const AvanceImportacion& avance = {});
// The same for the rows of a preview, each read from the file again as it
// is stored; a file that can no longer be read stores nothing and is told.
ResultadoGrabar grabarPalomas(db::Database& pal, const PreviaPalomas& previa,
                              const OpcionesGrabarPalomas& o, const AvanceImportacion& avance = {});

} // namespace fedimport
