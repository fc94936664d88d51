#pragma once

// The listings of a club's member files in the federation's import window
// and their stores: the members' loft coordinates and their tandems from
// the member census file, the loft registry numbers from the loft registry
// file. A listing reads the file and the season and writes nothing; its
// rows are values that its store writes into the members found by their
// licences, all in one transaction or nothing.

#include "core/Instalacion.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/importacion/ImportarDatos.h"

#include "platform/text/AvisosLineas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace formatos {
class FilasConcurso;
}
namespace db {
class Database;
}

namespace fedimport {

using importacion::ErrorLectura;

// What a store did: the members updated, the rows it passed over by name
// (for one notice after the count), or the error that stored nothing,
// naming the row.
struct ResultadoGrabar {
    QString error;
    qint64 grabados = 0;
    text::AvisosLineas avisos;
    bool ok() const { return error.isEmpty(); }
};

// ---- Coordinates from the member census file

struct FilaCoordenadasSocio {
    qint64 numero = 0;
    QString licencia; // sought in slicencia
    QString nombre, club;
    // As the file writes them; the numbers they read as, if any.
    QString ordenada, abcisa, huso;
    std::optional<double> valorOrdenada, valorAbcisa;
    // The eight columns; `coma` shows the coordinates with a comma.
    QStringList columnas(bool coma) const;
};

struct ListadoCoordenadas {
    std::optional<ErrorLectura> error; // nothing is listed then
    QList<FilaCoordenadasSocio> filas;
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};

// The licence as the coordinates listing shows and seeks it: trimmed, in
// capitals, its prefix taken off for a normal club, then the number it
// begins with ("0047" is 47); one that does not begin with a digit stays
// as that text.
QString licenciaCoordenadas(const QString& licencia, core::Instalacion instalacion,
                            const QString& tipoClub);

ListadoCoordenadas verCoordenadasSocios(db::Database& pal, const QString& ruta,
                                        core::Instalacion instalacion,
                                        const AvanceImportacion& avance = {});

// The same rows (FilaCoordenadasSocio::columnas) read from the file as they
// are shown, only the file's index held.
inline constexpr int kColumnasCoordenadas = 8;
struct PreviaCoordenadas {
    std::optional<ErrorLectura> error; // no rows then
    std::shared_ptr<formatos::FilasConcurso> filas;
    qsizetype cortas = 0; // lines read without their trailing blanks
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};
PreviaCoordenadas abrirCoordenadasSocios(db::Database& pal, const QString& ruta,
                                         core::Instalacion instalacion, bool conComa);

// Northing, easting and zone of the first member of each row's licence; a
// row whose northing or easting is no number is named and not stored.
ResultadoGrabar grabarCoordenadasSocios(db::Database& pal, const QList<FilaCoordenadasSocio>& filas,
                                        const AvanceImportacion& avance = {});
// The same for a preview's rows, each read from the file again as it is
// stored (by the installation's licence rule, as the preview showed it); a
// file that can no longer be read stores nothing and is told.
ResultadoGrabar grabarCoordenadasSocios(db::Database& pal, const formatos::FilasConcurso& filas,
                                        core::Instalacion instalacion,
                                        const AvanceImportacion& avance = {});

// ---- Loft registry numbers

struct FilaRegistro {
    qint64 numero = 0;
    // The licence trimmed, then the ten other cells as the file pads them.
    QStringList celdas;
    QString licencia() const { return celdas.value(0); }
    QString registro() const { return celdas.value(10).trimmed(); }
    QStringList columnas() const;
};

struct ListadoRegistros {
    std::optional<ErrorLectura> error;
    QList<FilaRegistro> filas;
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};

ListadoRegistros verFicheroRegistros(const QString& ruta, const AvanceImportacion& avance = {});

// The same rows (FilaRegistro::columnas) read from the file as they are
// shown, only the file's index held.
struct PreviaRegistros {
    std::optional<ErrorLectura> error; // no rows then
    std::shared_ptr<formatos::FilasConcurso> filas;
    qsizetype cortas = 0; // lines read without their trailing blanks
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};
PreviaRegistros abrirFicheroRegistros(const QString& ruta);

// The registry number into `registro` of the first member of each licence.
ResultadoGrabar grabarRegistros(db::Database& pal, const QList<FilaRegistro>& filas,
                                const AvanceImportacion& avance = {});
// The same for a preview's rows, each read from the file again as it is
// stored; a file that can no longer be read stores nothing and is told.
ResultadoGrabar grabarRegistros(db::Database& pal, const formatos::FilasConcurso& filas,
                                const AvanceImportacion& avance = {});

// ---- Tandems

struct FilaTanden {
    qint64 numero = 0;
    QString licencia; // trimmed
    // As the file pads them.
    QString nombre, club, ta, segunda, licenciaTanden, nombreTanden;
    QString nombreClub; // the club's short name, or one blank
    QStringList columnas() const;
};

struct ListadoTanden {
    std::optional<ErrorLectura> error;
    QList<FilaTanden> filas;
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};

ListadoTanden verTanden(db::Database& pal, const QString& ruta,
                        const AvanceImportacion& avance = {});

// The same rows (FilaTanden::columnas) read from the file as they are
// shown, only the file's index held.
inline constexpr int kColumnasTanden = 9;
struct PreviaTanden {
    std::optional<ErrorLectura> error; // no rows then
    std::shared_ptr<formatos::FilasConcurso> filas;
    qsizetype cortas = 0; // lines read without their trailing blanks
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};
PreviaTanden abrirTanden(db::Database& pal, const QString& ruta);

// The tandem mark, the second member's and the tandem's licences and the
// tandem's name of the first member of each licence; the licences lose
// their prefix for a member of a normal club.
ResultadoGrabar grabarTanden(db::Database& pal, const QList<FilaTanden>& filas,
                             core::Instalacion instalacion, const AvanceImportacion& avance = {});
// The same for a preview's rows, each read from the file again as it is
// stored; a file that can no longer be read stores nothing and is told.
ResultadoGrabar grabarTanden(db::Database& pal, const formatos::FilasConcurso& filas,
                             core::Instalacion instalacion, const AvanceImportacion& avance = {});

} // namespace fedimport
