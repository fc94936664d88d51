#pragma once

// The one-loft venue's own database (Datos/CDerOru.mdb for the Deroru venue
// window, Datos/Cmega.mdb for the Mega one, the same tables in both) and its
// two settings rows: the results page with its upload (rcderoru) and the
// owners' notices (cderoru). Only the first row of each is read or written; a
// table without a row reads as empty settings. The passwords are kept in the
// installation's secrets, never in the venue file: a password an older file
// holds is read from there and moved at the next save.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

class InstallSettings;
class ProgramState;

namespace colombodromo {

enum class Ventana { Deroru, Mega };

// "CDerOru.mdb" or "Cmega.mdb".
QString archivoBase(Ventana v);

// The window's venue file opened into dbColombodromo; false when the data
// folder has none (the window then works without its online part).
bool abrirBase(ProgramState& s, Ventana v);

// The web block: rcderoru.
struct AjustesWeb {
    QString encabezado, servidor, usuario, contrasena, rasubir, raremoto, tlectura, ipse, refresco,
        logo, alogo, anlogo;
    QString aleer, version; // the Mega window's
    bool operator==(const AjustesWeb&) const = default;
};

// The mail block: cderoru.
struct AjustesCorreo {
    QString enviar, server, usuario, pass, de, asunto, ede;
    QString nenviar, serversms, usuariosms, passsms, desms; // the Mega window's
    bool operator==(const AjustesCorreo&) const = default;
};

// The stored row as the blocks show it, a Null field as empty. Without a row:
// every box empty but the defaults ("Normal" software; "No" notices, the
// installation's default sender, one notice per owner).
AjustesWeb leerWeb(db::Database& venue, const InstallSettings& ini, Ventana v);
AjustesCorreo leerCorreo(db::Database& venue, const InstallSettings& ini, Ventana v);

// "Aceotar" and "Aceptar": the boxes stored into the first row, added when the
// table has none, each field by its block's rule (upper case, trimmed, the
// default sender for an empty "De"...). Raises db::Error with the row as it
// was and the passwords as they were.
void guardarWeb(db::Database& venue, InstallSettings& ini, Ventana v, const AjustesWeb& cajas);
void guardarCorreo(db::Database& venue, InstallSettings& ini, Ventana v,
                   const AjustesCorreo& cajas);

} // namespace colombodromo

namespace colombodromo {

// A line of "Estado del Envio": the ring, then its licence, owner, address,
// sent mark and sending outcome.
struct FilaMensaje {
    QString anilla;
    QStringList columnas;
};

// The race's owner-message rows of the venue file in ring order, read now.
QList<FilaMensaje> filasMensajes(db::Database& venue, const QString& codigo);

// The remote path "..." proposes: the FTP server's name from its fifth
// character on, "/", the file's name.
QString rutaRemota(const QString& servidor, const QString& ruta);

// The SMTP server box as the Deroru window leaves it: "SMTP." in front.
QString servidorSmtp(const QString& texto);

} // namespace colombodromo
