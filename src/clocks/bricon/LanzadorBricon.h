#pragma once

// The maker's reader program RS485.exe: the batch "Bricon.bat" in the
// program folder starts it on the clock's serial port (the clock stock
// import runs the same batch), and it writes the clock's ".clk" files into
// the day's subfolder of "C:\Clockup". Nothing there is deleted: the file
// read is the newest that the run wrote.

#include "platform/Fwd.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace sys {
class ProcessLauncher;
}

namespace relojes {

inline const QString kCarpetaClockup = QStringLiteral("C:\\Clockup");
inline const QString kLoteBricon = QStringLiteral("Bricon.bat");

// The port of the window's port list: a whole number from 1 to 16.
std::optional<int> puertoBricon(const QString& texto);

// The batch's thirteen lines, each ended by CR LF.
QByteArray loteBricon(int puerto);
// Writes it into the program folder, replacing an earlier one; the reason
// when it cannot.
std::optional<QString> crearBriconBat(const fs::Files& files, int puerto);

// The day's subfolder: day, month and year of the century without leading
// zeros, joined by "_" (9 January 2025: "9_1_25").
QString subcarpetaBricon(const QDate& dia);

// The ".clk" files of a folder with the time each was last written.
QHash<QString, QDateTime> archivosClk(const QString& carpeta);
// The newest of the files written since `antes` was taken (new, or written
// again); the last in name order when two have the same time. Empty: none.
QString clkNuevo(const QHash<QString, QDateTime>& antes, const QHash<QString, QDateTime>& ahora);

// The program and arguments that run the batch in a console window of its
// own and wait until that window closes.
struct Orden {
    QString programa;
    QStringList argumentos;
};
Orden ordenLoteBricon(const QString& lote);

struct LecturaRS485 {
    enum class Fin {
        Leida,      // `archivo` is the clock file to read
        PuertoMalo, // the port list names no port from 1 to 16
        SinLote,    // the batch could not be written (`error`)
        SinCarpeta, // "C:\Clockup" stands for no folder on this machine
        NoArranca,  // the batch did not start
        SinArchivo, // the run wrote no ".clk" file into the day's subfolder
    } fin = Fin::SinArchivo;
    QString archivo; // the clock file, a path on this machine
    QString carpeta; // the day's subfolder as the program writes it
    QString error;
};

// The whole run: the batch written, run and waited for, and the clock file
// it left found. `hoy` names the day's subfolder.
LecturaRS485 leerRelojRS485(sys::ProcessLauncher& procesos, const fs::Files& files,
                            const QString& puerto, const QDate& hoy);

} // namespace relojes
