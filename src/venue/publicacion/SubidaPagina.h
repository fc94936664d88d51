#pragma once

// The upload of the live results page to the venue's web server
// (`UploadFile` of both venue windows): the FTP upload of the program's net
// layer to the settings' server, each step logged as a line of the window's
// state list ("Ventana de Estado"), the outcome told as a line of its own
// when it failed. The password is handed to the log-in only.

#include "platform/net/Ftp.h"

#include <QString>
#include <functional>

namespace publicacion {

// The line of the state list for a step (`servidor` as the settings name it,
// `respuesta` the server's last reply).
QString AgregarLineaEstadoTexto(net::EstadoFtp estado, const QString& servidor,
                                const QString& respuesta);

struct Subida {
    bool correcta = false;
    QString motivo; // why it failed, for the line that says so
};

// Sends `local` as `remoto` to `servidor` with the user's log-in; every line
// goes to `AgregarLineaEstado` as it happens.
Subida UploadFile(const QString& servidor, const QString& usuario, const QString& contrasena,
                  const QString& local, const QString& remoto,
                  const std::function<void(const QString&)>& AgregarLineaEstado);

} // namespace publicacion
