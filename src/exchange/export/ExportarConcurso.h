#pragma once

// The race exports of the window MclasF: the race file in the current column
// set and in the short-code set of seasons up to 2013, the regional
// federation's CSV file and the preview of what they carry. Each writer
// builds its file's lines from the season and the window's values, into a
// Salida as they are made (a file written whole or not at all) or, without
// one, into the result's lines; the window shows the messages.

#include "core/Instalacion.h"
#include "platform/text/RecordWriter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class ProgramState;

namespace db {
class Database;
class Reader;
} // namespace db

namespace exportar {

class Salida;

// An empty section or list, in the windows' message lists.
inline constexpr char16_t kNoHayFichero[] = u"No Hay Fichero";
// The status bar while a race export window is open, and after it.
inline constexpr char16_t kEscribirCodigo[] = u"Escribir el Codigo del Concurso    F1 : Ayuda";
inline constexpr char16_t kMandarUnidadA[] = u"Mandar Concurso a la unidad A";

// The folder boxes' list: "A:", "D:" to "K:", then "C:\".
QStringList unidades();

// What the installation and the season give every export.
struct Entorno {
    QString comunidad; // of the configuration
    QString confano;   // the season, four digits
    core::Instalacion instalacion = core::Instalacion::Club;
    QString codRegion;
    QString version;      // VersionPrograma
    QString rutaPrograma; // the program folder, no separator after it
    text::Regional regional;
    QDate hoy;
};
Entorno entorno(const ProgramState& s);

// The window's boxes and options.
struct Valores {
    QString codigo;          // Text1 as typed; "T" every race
    QString club;            // Combo2: a club of the race, or "Todo"
    QString destino;         // Combo1
    bool letra = false;      // Check1: the venue letter before the regional licence
    bool porClub = false;    // Check2 "Filtrar Club"
    bool designadas = false; // Check4 "Filtrar Designada"
};

// The status caption and the progress of a run.
struct Progreso {
    std::function<void(const QString& estado)> estado;
    std::function<void(int valor, int maximo)> paso;
};

// One row of a preview list: its tag and its columns.
struct FilaVista {
    QString tag;
    QStringList columnas;
};

// The preview (VerDatosConcurso): the race row, the pigeon rows and what the
// preview was of.
struct Vista {
    QString codigo; // the race code and club the preview was of, upper case
    QString club;
    bool porClub = false;
    bool designadas = false;
    std::vector<FilaVista> concurso; // none when no race has the code
    std::vector<FilaVista> palomas;
    // "Si" when a row carries an arrival, "No" when none does; empty when the
    // preview listed nothing (the window's horac stays as it was).
    QString horac;
};

struct Exportacion {
    bool sinConcurso = false; // the code matches no race: nothing to write
    QString nombre;           // the file name
    QString ruta;             // the destination path, in the program's form
    QStringList lineas;       // without a Salida
    QStringList mensajes;     // for List1, in order
    int escritos = 0;         // race files whose pigeon section had rows
};

// A race of the race box: its name and the clubs of its conditions
// (trimmed, in the database's order).
struct DatosCarrera {
    QString nombre;
    QStringList clubes;
};
std::optional<DatosCarrera> datosCarrera(db::Database& pal, const QString& codigo);

// A club of the club box: its name and kind.
struct DatosClub {
    QString nombre;
    QString ntipo;
};
std::optional<DatosClub> datosClub(db::Database& pal, const QString& codigo);

// The preview of the race in the boxes.
Vista verDatosConcurso(db::Database& pal, const Entorno& e, const Valores& v,
                       const Progreso& p = {});
// Whether a preview lists the race and club in the boxes as the options ask.
bool vistaDe(const Vista& vista, const Valores& v);

// The race file of seasons after 2013 (ExportarConcursoTir).
Exportacion exportarConcursoTir(db::Database& pal, const Entorno& e, const Valores& v,
                                const Progreso& p = {}, Salida* salida = nullptr);
// The short-code race file of seasons up to 2013: the window's options do
// not apply.
Exportacion exportarConcursoCorto(db::Database& pal, const Entorno& e, const Valores& v,
                                  const Progreso& p = {}, Salida* salida = nullptr);
// The regional federation's CSV file of a preview's rows (ExportarConcursoCsv).
Exportacion exportarConcursoCsv(db::Database& pal, const Entorno& e, const Valores& v,
                                const Vista& vista, const Progreso& p = {},
                                Salida* salida = nullptr);

// The race line of the reader's current row of concurso in a layout of race
// lines (a race file's set, the flight plan): the fields the layout has.
QString lineaConcurso(const text::RecordWriter& w, const db::Reader& r, const Entorno& e);

// The destination path of a file: "C:" is the program folder, any other text
// the folder as typed (fs::destino).
QString rutaDestino(const QString& destino, const QString& rutaPrograma, const QString& nombre);

// The file written at once, in place of any of its name, or nothing at all;
// text::FileError names the path when it cannot be.
void escribir(ProgramState& s, const Exportacion& x);
void escribir(ProgramState& s, const QString& ruta, const QStringList& lineas);

} // namespace exportar
