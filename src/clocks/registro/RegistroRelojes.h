#pragma once

#include "platform/Fwd.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The clock registry of Reloj.mdb: per club, where the clock makers'
// programs keep their files. The registry windows are its only writers; the
// clock readers find a club's row by its code (ajustesClub).
namespace registro {

// The four tables the registry windows keep.
enum class Registro { Tipes, Benzing, Mega, Deroru };

struct TablaRegistro {
    QString tabla;      // "reltipe"
    QString codigo;     // its club code field ("tclub")
    QStringList campos; // the other fields the window stores, in box order;
                        // the last one is the folder or path
    bool ordenCodigo;   // the window lists in code order (else as stored)
    bool barraFinal;    // the folder is stored ending with a backslash
    bool tipe;          // the code "TIPE" shows the name of club 0027
};
const TablaRegistro& tablaRegistro(Registro r);

// A club's settings, for every reader: the first row, in code order, whose
// code equals `codigo` (letter case and trailing blanks aside); the recordset
// is at its end when the club has none.
db::Recordset ajustesClub(db::Database& reloj, Registro r, const QString& codigo);

// One row of a registry window's list: its code as key, then the columns
// code, club name and the stored fields.
struct FilaRegistro {
    QString clave;
    QStringList columnas;
};
// Every row of the table in the window's order, each with the name of the
// first club of the season (`pal`, may be closed) whose trimmed code equals
// the row's trimmed code, letter case aside; one query per table.
QList<FilaRegistro> filasRegistro(db::Database& reloj, db::Database& pal, Registro r);
bool hayFilas(db::Database& reloj, Registro r);

// The name shown beside a typed code: the first club with that code ("TIPE"
// in any case stands for 0027 where the table says so); empty when none.
QString nombreClub(db::Database& pal, Registro r, const QString& codigo);

// The characters the folder or path field holds (0 when not known).
int anchoCarpeta(db::Database& reloj, Registro r);
// The folder as it is stored: ending with a separator where the table wants
// one, a backslash or, on a path written with forward slashes only, a slash
// (an empty folder stays empty).
QString carpetaGuardada(Registro r, const QString& carpeta);

// What an entry holds: the code and the values of `campos`, as typed.
struct Entrada {
    QString codigo;
    QStringList valores;
};

enum class Rechazo {
    Ninguno,
    CodigoVacio,  // no code typed
    Existente,    // another row has that code
    CarpetaLarga, // the folder with its backslash passes its field
};

// Stores an entry in one statement: a new row (`anterior` empty) or the
// change of the first row of code `anterior`. The code is stored trimmed, the
// rest as typed (the folder after carpetaGuardada). Refused, storing nothing,
// when the code is empty, when it is another row's code, or when the folder
// does not fit its field with its backslash.
Rechazo guardarEntrada(db::Database& reloj, Registro r, const QString& anterior, const Entrada& e);

// Deletes the first row of that code; false when there is none.
bool borrarEntrada(db::Database& reloj, Registro r, const QString& codigo);

} // namespace registro
