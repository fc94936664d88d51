#pragma once

// The federation's one-pass import of a race file a club sent: the race
// line becomes or updates the race, the club conditions are stored, the
// pigeon rows go into the race by the path the race kind and the basketing
// already imported choose, and the baskets with their seals are added. The
// whole file is read and checked first; one question may follow; then
// everything is written in one transaction, or nothing is.

#include "core/Instalacion.h"
#include "exchange/common/FilasOmitidas.h"
#include "exchange/importacion/Resultado.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace db {
class Database;
}

namespace fedimport {

// The race boxes of the import window as they stand at "Aceptar", its
// switches, and what the installation says.
struct OpcionesConcurso {
    QString ruta; // the race file
    // The pigeon rows' layout: the newer one (arrival eleven wide), as the
    // "*D" caption reads "Comprobacio"; else the older one.
    bool filasNuevas = true;

    QString codigo;  // "Codigo Conc"
    QString enceste; // "Enceste": the basketing date
    QString suelta;  // "Suelta": the release date
    QString nasofe;  // "Nasofe": the race kind
    QString adujov;  // "A/J": the age class
    QString hsuelta; // "HSuelta": the release time
    QString dias;    // "Dia C": the race days
    QString club;    // "Club": the sending club

    bool controlCenso = false; // "Control Censo"
    bool segunZona = false;    // "Importar segun Zona del Socio"
    bool cambiarCoord = false; // "Si" of "Cambiar Coord": a stored race takes the file's release
    QString comunidad;         // the installation's region
    core::Instalacion instalacion = core::Instalacion::Federacion;
    QString separadorFecha = QStringLiteral("/");
    QString temporada; // the working season's two digits
};

// Where the pigeon rows go: a national race whose basketing the club sent
// before, a national race without it, or any other race.
enum class CaminoFilas { Otras, ConEnceste, SinEnceste };

using importacion::AvanceImportacion;

class RaceFileImport {
public:
    RaceFileImport(db::Database& pal, OpcionesConcurso opciones);
    ~RaceFileImport();
    RaceFileImport(const RaceFileImport&) = delete;
    RaceFileImport& operator=(const RaceFileImport&) = delete;

    // Reads the whole file, checks every value and chooses the path: empty,
    // or the refusal naming the file (and the line and field, or the box).
    // Nothing is written but the indexes of the lookups. Raises db::Error.
    QString leer();

    CaminoFilas camino() const;
    // A national race: the rows of the race already basketed for the club.
    bool nacional() const;
    // The file's lines read without their trailing blanks.
    qsizetype cortas() const;
    qint64 encestadas() const;
    // A national race with no basketing asks before its rows are imported.
    bool preguntar() const { return nacional() && encestadas() == 0; }
    static QString pregunta();
    static QString tituloPregunta();

    // After leer(): stores the race, the club conditions, the pigeon rows
    // (unless the question was answered No) and the baskets in one
    // transaction. Raises db::Error; nothing is stored then.
    void grabar(bool importarFilas = true, const AvanceImportacion& avance = {});

    // After grabar(): the pigeon rows stored and those left out.
    const intercambio::FilasOmitidas& filas() const;
    // The closing notice when a row was left out: the counts, then the rows
    // named; empty when every row was stored.
    QString avisoFilas() const;

    // The whole import without a window, the question answered by
    // `importarFilas`: the refusal, or empty when stored.
    static QString run(db::Database& pal, const OpcionesConcurso& opciones,
                       bool importarFilas = true);

    // "Palomas Encestada : " and the count.
    static QString textoEncestadas(qint64 n);

    // What leer() read and checked, for the store.
    struct Datos;

private:
    std::unique_ptr<Datos> d;
};

} // namespace fedimport
