#pragma once

// The readers of a member's clock stock, one per source: each gives the rows
// of the stock list (existencias::FilaExistencia) and what its tab shows
// besides. The clocks and the makers' libraries are reached through their
// interfaces; nothing here writes a database.

#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/existencias/Existencias.h"
#include "platform/Fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDate;

namespace vendor {
class BenzingLibrary;
class MegaLibrary;
} // namespace vendor

namespace existencias {

// ---- Tipes member file.

// The club's row of the Tipes clock registry (reltipe).
struct RegistroTipes {
    QString region, ta, club, rutat;
};
std::optional<RegistroTipes> registroTipes(db::Database& reloj, const QString& club);

struct LecturaTipes {
    enum class Fin {
        Leido,
        NoPasado,  // no file at the path
        NoSeLee,   // the file is there but cannot be read: `mensaje` names it
        OtroSocio, // the file's clock licence is not the member's: nothing listed
    };
    Fin fin = Fin::Leido;
    QString ruta; // the file's path as the program writes it
    QString mensaje;
    int lineas = 0; // lines of the file
    int leidas = 0; // pigeon lines taken
    QList<FilaExistencia> filas;
};

// The pigeon lines of a member file whose clock licence must be `licencia`.
LecturaTipes leerLineasTipes(const QStringList& lineas, const QString& licencia);
// The member file of the club's registry row and the member's clock licence,
// in the folder the unit gives ("C": the registry's folder, "A": "A:").
LecturaTipes leerArchivoTipes(const fs::Files& files, const RegistroTipes& reg, bool unidadC,
                              const QString& licencia);

inline const QString kSocioNoCoincide = QStringLiteral("El Socio No coincide ");

// ---- TipesCom database.

struct LecturaTipesCom {
    enum class Fin { Leida, SinPalomas, NoSeLee };
    Fin fin = Fin::Leida;
    QString mensaje;
    QList<FilaExistencia> filas;
};

// The pigeons of the fancier whose number is the member's clock licence by
// value; a member without a clock licence, or no such fancier, has none.
LecturaTipesCom leerTipesCom(db::Database& stamm, const QString& licenciaReloj);
// The same from the configuration's path (rutat), opened read-only.
LecturaTipesCom leerTipesCom(const fs::Files& files, const QString& rutat,
                             const QString& licenciaReloj);

inline const QString kNoExistenPalomas = QStringLiteral("No existen Palomas");

// ---- Benzing clock library.

// One pigeon-stock record of the library as a list row.
FilaExistencia filaBenzing(const QByteArray& registro);

struct LecturaBenzing {
    bool puertoNoHabilitado = false;
    QByteArray sistema; // the system record
    QString bsocio;     // holder's licence, 6 characters
    QString nbsocio;    // holder's name, 25 characters
    QList<FilaExistencia> filas;
    QList<int> ordenes; // each row's number: 1..999, then 1001, 1003...
};

// Reads the holder and the stock of the clock on `puerto`; `alLeer` is told
// each row's number as it comes (the window's progress).
LecturaBenzing leerBenzing(vendor::BenzingLibrary& lib, int puerto,
                           const std::function<void(int)>& alLeer = {});

// "1234  " and the holder's name: the licence by value.
QString titularBenzing(const LecturaBenzing& l);

inline const QString& kPuertoNoHabilitado = relojes::kPuertoNoHabilitado;
inline const QString kLicenciaBenzingDistinta =
    QStringLiteral("Los Datos de Licencia del Reloj , no Coincide con el Socio");

// ---- Mega clock library.

// A byte array's texts as the library's records hold them.
QString textoMega(const QByteArray& bytes); // up to the first zero byte
QString chipMega(const QByteArray& bytes);  // hexadecimal, "00" for a zero byte

// One stock record (19 bytes) as a list row.
FilaExistencia filaMega(const QByteArray& registro);

struct LecturaMega {
    bool otroSocio = false; // the clock's owner is not the member: nothing listed
    QString licencia;       // the owner's licence as the clock gives it
    QString nombre;
    QList<FilaExistencia> filas;
    // The clock did not open or answer on the port: why, naming the port.
    QString error;
};

// Opens the clock on `puerto` (the port box's text), checks its owner's
// licence against the member's clock licence by value and reads the stock.
LecturaMega leerMega(vendor::MegaLibrary& lib, const QString& puerto, const QString& licenciaReloj);

inline const QString kNoCoincideSocio = QStringLiteral("No coincide el socio");

// ---- Deroru clock over the serial line.

struct StockDeroru {
    bool valido = false; // the reply held its S2 and S3 sections, in that order, before any record
    QString club;        // "0" and the clock's club number
    QString licencia;    // the clock licence
    QList<FilaExistencia> filas;
};

// The reply of the stock command, as the clock's frames carry it.
StockDeroru leerStockDeroru(const QByteArray& respuesta);

// ---- Bricon clock file.

struct ArchivoBricon {
    QString firma;   // bytes 1-20
    QString numero;  // header characters 1-8
    QString detalle; // header characters 9 to 33
    QList<FilaExistencia> filas;
};

// A clock file's bytes: the header and one row per whole 128-byte record.
ArchivoBricon leerArchivoBricon(const QByteArray& datos);

} // namespace existencias
