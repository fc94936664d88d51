/*
 * Reads and saves the two settings rows of a venue file, lists a race's message rows and completes
 * server names and remote paths. Reading and saving a block share one ordered query, so both work
 * on its first row. Passwords take a separate path: reading prefers a value still in the file over
 * the installation's secret, and saving writes the secret and empties the column. Both saves end
 * in guardarFila, which keeps the row and the secrets in step.
 */
#include "venue/common/BaseColombodromo.h"

#include "core/InstallSettings.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/fs/PathResolver.h"
#include "races/racelist/BorradoConcurso.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// The order makes "the first row" definite if a table ever holds several; an edit goes to the row
// that was shown.
const QString kWeb = u"select * from rcderoru order by encabezado"_s;
const QString kCorreo = u"select * from cderoru order by server"_s;

// A password field: what an older file still holds there, else the
// installation's secret.
QString clave(const db::Recordset& rs, const InstallSettings& ini, Ventana v,
              const QString& campo) {
    const QString enFichero = db::textOrEmpty(rs, campo);
    return enFichero.isEmpty() ? ini.secret(archivoBase(v), campo) : enFichero;
}

using Campos = std::vector<std::pair<QString, QString>>;
using Claves = std::vector<std::pair<QString, QString>>;

// Stores `campos` into the first row of the query's table, or a new one, and
// the passwords into the installation's secrets, their columns emptied; all
// of it or, on a refusal of the row or of the settings' save, none.
void guardarFila(db::Database& venue, InstallSettings& ini, Ventana v, const QString& consulta,
                 const Campos& campos, const Claves& claves) {
    // The secrets are filed under the venue file's name, so the passwords of the two windows stay
    // apart. The old values are kept in antes because the new ones are set before the row has been
    // accepted.
    const QString archivo = archivoBase(v);
    Claves antes;
    for (const auto& [campo, valor] : claves) {
        antes.emplace_back(campo, ini.secret(archivo, campo));
        ini.setSecret(archivo, campo, valor);
    }
    bool guardadas = false;
    try {
        db::Transaction t(venue);
        db::Recordset rs = venue.openRecordset(consulta);
        if (rs.eof()) {
            rs.addNew();
        } else {
            rs.edit();
        }
        for (const auto& [campo, valor] : campos) {
            rs.setValue(campo, valor);
        }
        for (const auto& [campo, valor] : claves) {
            // A file without the password column is accepted; its password then lives in the
            // secrets alone.
            if (rs.hasField(campo)) {
                rs.setValue(campo, QString());
            }
        }
        // The order is what makes the save whole. A value the row refuses raises here, before the
        // new passwords reach the disk; a failed sync raises before the commit, so the column is
        // not emptied while the secret is unsaved.
        rs.update();
        // The passwords are on the disk before the row lets go of them.
        ini.sync();
        // From here on the new passwords are on the disk, so a failing commit needs the old ones
        // written back as well as restored in memory.
        guardadas = true;
        t.commit();
    } catch (...) {
        // The transaction object is already gone when this handler runs. The second sync is needed
        // only if the first one succeeded; otherwise restoring the values in memory is enough.
        for (const auto& [campo, valor] : antes) {
            ini.setSecret(archivo, campo, valor);
        }
        if (guardadas) {
            try {
                ini.sync();
            } catch (const InstallSettings::SaveError&) {
                // the row's own error is the one said
            }
        }
        throw;
    }
}

} // namespace

QString archivoBase(Ventana v) {
    return v == Ventana::Deroru ? u"CDerOru.mdb"_s : u"Cmega.mdb"_s;
}

bool abrirBase(ProgramState& s, Ventana v) {
    return listaconcursos::abrirBaseColombodromo(s, archivoBase(v));
}

AjustesWeb leerWeb(db::Database& venue, const InstallSettings& ini, Ventana v) {
    AjustesWeb a;
    const db::Recordset rs = venue.openRecordset(kWeb);
    if (rs.eof()) {
        // Without a row only the Mega window gets a default here; aleer and version stay empty in
        // the Deroru window with or without a row.
        if (v == Ventana::Mega) {
            a.version = u"Normal"_s;
        }
        return a;
    }
    auto t = [&](const QString& campo) { return db::textOrEmpty(rs, campo); };
    a.encabezado = t(u"encabezado"_s);
    a.rasubir = t(u"rasubir"_s);
    a.servidor = t(u"servidor"_s);
    a.contrasena = clave(rs, ini, v, u"contraseña"_s);
    a.usuario = t(u"usuario"_s);
    a.raremoto = t(u"raremoto"_s);
    a.tlectura = t(u"tlectura"_s);
    a.ipse = t(u"ipse"_s);
    a.refresco = t(u"refresco"_s);
    a.logo = t(u"logo"_s);
    a.alogo = t(u"alogo"_s);
    a.anlogo = t(u"anlogo"_s);
    if (v == Ventana::Mega) {
        a.aleer = t(u"aleer"_s);
        a.version = t(u"version"_s).trimmed();
    }
    return a;
}

AjustesCorreo leerCorreo(db::Database& venue, const InstallSettings& ini, Ventana v) {
    AjustesCorreo a;
    const db::Recordset rs = venue.openRecordset(kCorreo);
    // The "No" makes pasoAvisos leave at once, so a venue without mail settings sends nothing
    // until a row is saved.
    if (rs.eof()) {
        a.enviar = u"No"_s;
        a.ede = ini.text(Setting::RemitentePorDefecto);
        if (v == Ventana::Mega) {
            a.nenviar = u"1"_s;
        }
        return a;
    }
    auto t = [&](const QString& campo) { return db::textOrEmpty(rs, campo); };
    a.server = t(u"server"_s);
    a.usuario = t(u"usuario"_s);
    a.pass = clave(rs, ini, v, u"pass"_s);
    a.de = t(u"de"_s);
    a.asunto = t(u"asunto"_s);
    a.enviar = t(u"enviar"_s);
    a.ede = t(u"ede"_s);
    if (v == Ventana::Mega) {
        a.nenviar = t(u"nenviar"_s);
        a.serversms = t(u"serversms"_s);
        a.usuariosms = t(u"usuariosms"_s);
        // The SMS password follows the same rule as the mail one: the file's value if there is
        // one, else the secret under its own field name.
        a.passsms = clave(rs, ini, v, u"passsms"_s);
        a.desms = t(u"desms"_s);
    }
    return a;
}

void guardarWeb(db::Database& venue, InstallSettings& ini, Ventana v, const AjustesWeb& c) {
    const bool mega = v == Ventana::Mega;
    // Looked up before saving, because the rules for the fields below depend on whether the row is
    // being added or rewritten.
    const bool nueva = venue.openRecordset(kWeb).eof();
    // The Mega window keeps its paths as typed once the row exists.
    const bool mayusculas = !mega || nueva;
    // For a Mega path typed as "web/res", a new row stores "WEB/RES" and a later save stores
    // "web/res"; the Deroru window stores capitals each time. refresco is put in capitals in every
    // case.
    Campos campos{
        {u"encabezado"_s, c.encabezado},
        {u"servidor"_s, c.servidor},
        {u"usuario"_s, c.usuario},
        {u"rasubir"_s, mayusculas ? c.rasubir.toUpper() : c.rasubir.trimmed()},
        {u"raremoto"_s, c.raremoto},
        {u"tlectura"_s, c.tlectura},
        {u"ipse"_s, mayusculas ? c.ipse.toUpper() : c.ipse},
        {u"refresco"_s, c.refresco.toUpper()},
        {u"logo"_s, c.logo},
        {u"alogo"_s, c.alogo},
        {u"anlogo"_s, c.anlogo},
    };
    if (mega) {
        campos.emplace_back(u"aleer"_s, nueva ? c.aleer.toUpper() : c.aleer);
        campos.emplace_back(u"version"_s, nueva ? c.version.trimmed() : u"Derby"_s);
    }
    guardarFila(venue, ini, v, kWeb, campos, {{u"contraseña"_s, c.contrasena}});
}

void guardarCorreo(db::Database& venue, InstallSettings& ini, Ventana v, const AjustesCorreo& c) {
    // An empty sender name is replaced by the installation's default at saving, so the stored row
    // holds the name itself and does not follow a later change of that default.
    Campos campos{
        {u"enviar"_s, c.enviar},
        {u"server"_s, c.server},
        {u"usuario"_s, c.usuario},
        {u"de"_s, c.de},
        {u"asunto"_s, c.asunto},
        {u"ede"_s, c.ede.isEmpty() ? ini.text(Setting::RemitentePorDefecto) : c.ede},
    };
    Claves claves{{u"pass"_s, c.pass}};
    if (v == Ventana::Mega) {
        // A box left empty is stored as "T", which limitePorSocio reads as no limit. That differs
        // from a table without a row, which shows "1".
        campos.emplace_back(u"nenviar"_s, c.nenviar.isEmpty() ? u"T"_s : c.nenviar);
        campos.emplace_back(u"serversms"_s, c.serversms);
        campos.emplace_back(u"usuariosms"_s, c.usuariosms);
        campos.emplace_back(u"desms"_s, c.desms);
        // Added for the Mega window only: guardarFila overwrites the secret of each password it is
        // given, and the Deroru window has none for SMS.
        claves.emplace_back(u"passsms"_s, c.passsms);
    }
    guardarFila(venue, ini, v, kCorreo, campos, claves);
}

} // namespace colombodromo

namespace colombodromo {

// The first column repeats the ring, which is also kept apart in anilla so a line can be tied to
// its row without relying on the column order.
QList<FilaMensaje> filasMensajes(db::Database& venue, const QString& codigo) {
    QList<FilaMensaje> filas;
    db::Recordset rs =
        venue.openRecordset(u"select anilla, licencia, nsocio, correo, envio, fallo from pderoru "
                            u"where codigo = ? order by anilla"_s,
                            {codigo});
    for (; !rs.eof(); rs.moveNext()) {
        FilaMensaje f;
        f.anilla = rs.text(u"anilla"_s);
        f.columnas << f.anilla;
        for (const QString& campo :
             {u"licencia"_s, u"nsocio"_s, u"correo"_s, u"envio"_s, u"fallo"_s}) {
            f.columnas << rs.text(campo);
        }
        filas << f;
    }
    return filas;
}

QString rutaRemota(const QString& servidor, const QString& ruta) {
    // The first four characters are dropped whatever they are: "ftp.palomar" gives "palomar"
    // before the slash. A name of four characters or fewer leaves just the slash and the file's
    // name.
    return servidor.mid(4) + u'/' + fs::fileTitle(ruta);
}

QString servidorSmtp(const QString& texto) {
    // The prefix is recognised in any case and left as typed: "smtp.palomar" comes back unchanged,
    // "palomar" becomes "SMTP.palomar", and an empty box gives "SMTP." alone.
    return texto.startsWith(u"SMTP."_s, Qt::CaseInsensitive) ? texto : u"SMTP."_s + texto;
}

} // namespace colombodromo
