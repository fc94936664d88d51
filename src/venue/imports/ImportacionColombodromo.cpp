#include "venue/imports/ImportacionColombodromo.h"

#include "clocks/registro/RegistroRelojes.h"
#include "core/InstallSettings.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace venue {

namespace {

// Where the installation keeps the Benzing passwords: under the registry's
// file, by field.
const QString kArchivoClaves = u"Reloj.mdb"_s;
const QString kClavePorDefecto = u"relbenci.defecto"_s;

QString claveDeClub(const QString& club) {
    return u"relbenci."_s + club.trimmed().toUpper();
}

} // namespace

const FormaImportacion& formaImportacion(Proveedor p) {
    static const FormaImportacion tipes{
        .proveedor = Proveedor::Tipes,
        .nombre = core::ventanas::IdatosColT,
        .titulo = u"Importar Datos desde Base de Datos del Tipes"_s,
        .marcoClub = u"Club"_s,
        .fuentes = {u"Socios"_s, u"Palomas"_s, u"Enceste/Llegada"_s},
        .largoClub = 0,
        .clubAlSalir = false,
        .contrasena = false,
        .marcoSigueFuente = true,
        .anoActual = false,
        .marcoAnoQueda = false,
        .clubParaTodas = false,
    };
    static const FormaImportacion benzing{
        .proveedor = Proveedor::Benzing,
        .nombre = core::ventanas::IdatosColB,
        .titulo = u"Importar Datos desde Base de Datos del Benzinc"_s,
        .marcoClub = u"Club"_s + QString(20, u' ') + u"Seccion"_s,
        .fuentes = {u"Socios"_s, u"Palomas"_s, u"Enceste/Llegada"_s, u"As Palomas"_s},
        .largoClub = 4,
        .clubAlSalir = true,
        .contrasena = true,
        .marcoSigueFuente = false,
        .anoActual = true,
        .marcoAnoQueda = true,
        .clubParaTodas = true,
    };
    return p == Proveedor::Tipes ? tipes : benzing;
}

Fuente fuenteDe(const QString& wfich) {
    const auto es = [&wfich](const char16_t* texto) {
        return wfich.compare(QString::fromUtf16(texto), Qt::CaseInsensitive) == 0;
    };
    if (es(u"Socios")) {
        return Fuente::Socios;
    }
    if (es(u"Palomas")) {
        return Fuente::Palomas;
    }
    if (es(u"Enceste/Llegada")) {
        return Fuente::Llegadas;
    }
    if (es(u"As Palomas")) {
        return Fuente::AsPalomas;
    }
    return Fuente::Otra;
}

bool existeClub(db::Database& pal, const QString& codigo) {
    return pal.isOpen() &&
           pal.exists(u"select 1 from club where ccodigo = ?"_s, {codigo.trimmed()});
}

std::optional<FilaRelbenci> filaRelbenci(db::Database& reloj, const QString& codigo) {
    if (!reloj.isOpen() || !reloj.hasTable(u"relbenci"_s)) {
        return std::nullopt;
    }
    db::Recordset rs = registro::ajustesClub(reloj, registro::Registro::Benzing, codigo);
    if (rs.eof()) {
        return std::nullopt;
    }
    return FilaRelbenci{db::textOrEmpty(rs, u"rutab"_s), db::textOrEmpty(rs, u"contraseña"_s)};
}

QString claveBenzingPorDefecto(const InstallSettings& ini) {
    return ini.secret(kArchivoClaves, kClavePorDefecto);
}

QString claveBenzing(const InstallSettings& ini, const QString& club, const FilaRelbenci& fila) {
    const QString antigua = fila.contrasena.trimmed();
    return antigua.isEmpty() ? ini.secret(kArchivoClaves, claveDeClub(club)).trimmed() : antigua;
}

QString abrirBaseExterna(ProgramState& s, const QString& ruta) {
    const QString nombre = ruta.trimmed();
    const QString noAbre = QString::fromUtf16(kNoAbre);
    if (nombre.isEmpty()) {
        return noAbre + u"El registro del reloj no da su ruta."_s;
    }
    const QString local = s.files().resolve(nombre);
    if (local.isEmpty()) {
        return noAbre + u"La unidad de "_s + nombre + u" no está disponible en este equipo."_s;
    }
    if (QFileInfo(local).isDir()) {
        return noAbre + nombre + u" es una carpeta."_s;
    }
    try {
        s.colombodromo.dbExterna = db::Database::open(local, db::Database::Mode::ReadOnly);
    } catch (const db::Error& e) {
        return noAbre + e.description();
    }
    return {};
}

QString abrirTipesRegistro(ProgramState& s, QString& ruta) {
    const std::optional<FilaRelbenci> fila = filaRelbenci(s.dbReloj, u"tipe"_s);
    if (!fila) {
        return {};
    }
    QString mensaje = abrirBaseExterna(s, fila->rutab);
    if (mensaje.isEmpty()) {
        ruta = fila->rutab;
    }
    return mensaje;
}

QString abrirTipesDatos(ProgramState& s) {
    return abrirBaseExterna(s, s.RutaPrograma + u"\\Datos\\Data.mdb"_s);
}

BaseClub abrirBaseClub(ProgramState& s, const QString& texto) {
    BaseClub b;
    if (!existeClub(s.dbPal, texto)) {
        b.falta = BaseClub::Falta::Club;
        b.mensaje = QString::fromUtf16(kClubInexistente);
        return b;
    }
    const std::optional<FilaRelbenci> fila = filaRelbenci(s.dbReloj, texto.trimmed());
    if (!fila) {
        b.falta = BaseClub::Falta::Registro;
        b.mensaje = QString::fromUtf16(kSinRegistro);
        return b;
    }
    b.mensaje = abrirBaseExterna(s, fila->rutab);
    if (!b.mensaje.isEmpty()) {
        b.falta = BaseClub::Falta::Base;
    } else {
        b.ruta = fila->rutab;
        b.contrasena = claveBenzing(s.settings(), texto, *fila);
    }
    return b;
}

QStringList temporadasBenzing(db::Database& externa) {
    QStringList entradas;
    db::Reader r = externa.read(u"select id, name from season order by val(id)"_s);
    while (r.next()) {
        entradas << r.text(0).trimmed() + u"  "_s + r.text(1).left(20);
    }
    return entradas;
}

ClubAceptado aceptarClubBenzing(ProgramState& s, const QString& texto) {
    ClubAceptado a;
    if (texto.isEmpty()) {
        return a;
    }
    a.base = abrirBaseClub(s, texto);
    if (!a.base.ok()) {
        a.fin = ClubAceptado::Fin::Rechazado;
        return a;
    }
    a.fin = ClubAceptado::Fin::Aceptado;
    a.temporadas = temporadasBenzing(s.colombodromo.dbExterna);
    return a;
}

std::optional<QStringList> ficherosUnidad(ProgramState& s, const QString& unidad) {
    const fs::Files& f = s.files();
    if (!f.folderExists(unidad)) {
        return std::nullopt;
    }
    return f.list(unidad, u"*.TIR"_s);
}

} // namespace venue
