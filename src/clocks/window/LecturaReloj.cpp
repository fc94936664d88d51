/*
 * Free helpers that turn what a clock reading starts from (box texts, chosen options, database
 * rows) into captions, paths, file filters and flight times. They keep no state between calls:
 * each works from its arguments, and the look-ups take the open database from the caller. Where
 * "nothing found" must differ from "found but blank", the result is a std::optional. Arrival times
 * go through PrepararHorasReloj first, which both the flight calculation and the store context
 * use, so the two see the same race hours.
 */
#include "clocks/window/LecturaReloj.h"

#include "clocks/topigeon/ServicioTopigeon.h"

#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/serial/PortProbe.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace relojes {

QString lineaSocio(const QString& nombre) {
    return u"Socio : "_s + nombre;
}

QString lineaClub(const QString& cnombre) {
    return u"Club  : "_s + cnombre;
}

QString lineaConcurso(const QString& nombre) {
    return u"Concurso : "_s + nombre;
}

// Pads a single character, so "7" becomes "07" while "12" stays. Empty text stays empty and does
// not turn into a zero.
QString dosCifras(const QString& texto) {
    return texto.size() == 1 ? u"0"_s + texto : texto;
}

// An unknown code is no error: the value comes back as constructed, and existe is set to true just
// when a row was found.
ClubReloj leerClub(db::Database& pal, const QString& ccodigo) {
    ClubReloj c;
    db::Recordset rs = pal.openRecordset(
        u"select cnombre, nclubtop from club where ccodigo = ? order by ccodigo"_s, {ccodigo});
    if (!rs.eof()) {
        c.existe = true;
        c.cnombre = db::textOrEmpty(rs, u"cnombre"_s);
        c.nclubtop = db::textOrEmpty(rs, u"nclubtop"_s);
    }
    return c;
}

// nullopt means the club has no row in reltipe; a row with blank codes still gives a value, so
// callers can tell the two apart.
std::optional<CodigosTipes> leerReltipe(db::Database& reloj, const QString& tclub) {
    db::Recordset rs = reloj.openRecordset(
        u"select region, ta, club, rutat from reltipe where tclub = ? order by tclub"_s, {tclub});
    if (rs.eof()) {
        return std::nullopt;
    }
    return CodigosTipes{db::textOrEmpty(rs, u"region"_s), db::textOrEmpty(rs, u"ta"_s),
                        db::textOrEmpty(rs, u"club"_s), db::textOrEmpty(rs, u"rutat"_s)};
}

std::optional<QString> leerRutaMega(db::Database& reloj, const QString& mclub) {
    db::Recordset rs =
        reloj.openRecordset(u"select rutam from relmega where mclub = ? order by mclub"_s, {mclub});
    if (rs.eof()) {
        return std::nullopt;
    }
    return db::textOrEmpty(rs, u"rutam"_s);
}

std::optional<QString> leerRutaTipesCom(db::Database& reloj, const QString& club) {
    db::Recordset rs =
        reloj.openRecordset(u"select rutatc from rtipec where club = ? order by club"_s, {club});
    if (rs.eof()) {
        return std::nullopt;
    }
    return db::textOrEmpty(rs, u"rutatc"_s);
}

// With unidadC set and a blank rutat this gives "A" without the colon, where rutaTipesComprobada
// gives "A:" for the same input.
QString rutaTipesPreparada(bool unidadC, const QString& rutat) {
    if (!unidadC) {
        return u"A:"_s;
    }
    return rutat.isEmpty() ? u"A"_s : rutat;
}

QString rutaTipesComprobada(bool unidadC, const QString& rutat) {
    return unidadC && !rutat.isEmpty() ? rutat : u"A:"_s;
}

// The region test comes first, so clase counts in Brezalia alone. There a clase starting with a
// capital N gives Deshabilitada, and an empty one gives Habilitada.
VistaDesignacion designacionRegional(const QString& comunidad, const QString& clase) {
    if (comunidad != u"Brezalia"_s) {
        return VistaDesignacion::Oculta;
    }
    return clase.left(1) == u"N"_s ? VistaDesignacion::Deshabilitada : VistaDesignacion::Habilitada;
}

bool tercerConcursoBenzing(const QString& clase) {
    const QString l = clase.left(1);
    return l == u"N"_s || l == u"P"_s;
}

QString licenciaMega(const QString& text20) {
    return vb::Format(text20.trimmed(), u"00000"_s);
}

// Encestar wins over fuenteArchivo. The parts are joined without separators: concurso "12",
// wlicreloj "00123" and text6 "4" give "Archivo : E12001234". nullopt means there is no file to
// name.
std::optional<QString> etiquetaArchivoMega(entrada::Modo modo, bool fuenteArchivo,
                                           const QString& concurso, const QString& wlicreloj,
                                           const QString& text6) {
    if (modo == entrada::Modo::Encestar) {
        return u"Archivo : E"_s + concurso + wlicreloj + text6;
    }
    if (fuenteArchivo) {
        return u"Archivo : C"_s + concurso + wlicreloj + text6;
    }
    return std::nullopt;
}

// Unlike etiquetaArchivoMega, this has a name for every mode, with C for whatever is not Encestar,
// and adds the extension: "Archivo : C12001234.Txt".
QString archivoMegaEsperado(entrada::Modo modo, const QString& concurso, const QString& wlicreloj,
                            const QString& text6) {
    const QString letra = modo == entrada::Modo::Encestar ? u"E"_s : u"C"_s;
    return u"Archivo : "_s + letra + concurso + wlicreloj + text6 + u".Txt"_s;
}

// Nothing is put between rutam and concurso, so rutam must bring its own closing backslash.
QString rutaMega(const QString& rutam, const QString& concurso) {
    return u"Ruta : "_s + rutam + concurso + u"\\"_s;
}

// Another make gives an empty text. For Bricon, any modelo other than "S" in either case, a blank
// one included, counts as Little.
QString modeloBricon(const QString& marca, const QString& modelo) {
    if (marca.toUpper() != u"BRICON"_s) {
        return {};
    }
    return modelo.toUpper() == u"S"_s ? u"Speedy"_s : u"Little"_s;
}

QString claveOculta(const QString& clave) {
    return QString(clave.trimmed().size(), u'*');
}

// The ukey part holds asterisks from claveOculta, so this text suits display and cannot serve as
// the real request. enceste switches both the action and the name of the year parameter.
QString textoPeticion(const CajasPeticionTopigeon& p) {
    return topigeon::baseServicio(p.direccion) +
           (p.enceste ? u"?act=get_marked&raceno="_s : u"?act=get_race&raceno="_s) +
           p.concurso.trimmed() + (p.enceste ? u"&markedyear="_s : u"&raceyear="_s) +
           p.ano.trimmed() + u"&uname="_s + p.usuario.trimmed() + u"&ukey="_s +
           claveOculta(p.clave) + u"&clubno="_s + p.club.trimmed();
}

bool cuentaCompleta(const QString& usuario, const QString& clave, const QString& club) {
    return !usuario.isEmpty() && !clave.isEmpty() && !club.isEmpty();
}

QStringList puertosPresentes(const serial::PortProbe& sonda) {
    QStringList l;
    for (int n : sonda.presentPorts()) {
        l << QString::number(n);
    }
    return l;
}

// Reads back the bare numbers puertosPresentes lists: " 3 " gives 3, while empty text, "COM3" and
// "0" give nullopt.
std::optional<int> puertoDeLista(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n < 1) {
        return std::nullopt;
    }
    return n;
}

QString filtroLive(TipoArchivoLive tipo) {
    switch (tipo) {
    case TipoArchivoLive::Csv:
        return u"Todos los archivos (*.CSV)|*.CSV"_s;
    case TipoArchivoLive::D00:
        return u"Todos los archivos (*.D00)|*.D00"_s;
    case TipoArchivoLive::Pdf:
        return u"Todos los archivos (*.pdf)|*.pdf"_s;
    case TipoArchivoLive::Ninguno:
        break;
    }
    return {};
}

QString archivoNoEncontrado(const QString& ruta) {
    return ruta.trimmed().isEmpty()
               ? u"Archivo no encontrado: no se ha elegido ning\u00fan archivo"_s
               : u"Archivo no encontrado: "_s + QDir::toNativeSeparators(ruta);
}

// xlsx wins if both flags are set; with neither, the filter is empty.
QString filtroTopigeon(bool xlsx, bool xls) {
    if (xlsx) {
        return u"Todos los archivos (*.xlsx)|*.xlsx"_s;
    }
    if (xls) {
        return u"Todos los archivos (*.xls)|*.xls"_s;
    }
    return {};
}

// Fix cuts the fraction and does not round, so "1.9" days count as 1.
flight::HorarioConcurso PrepararHorasReloj(const entrada::CajasReloj& c) {
    flight::HorarioConcurso h;
    h.suelta = c.Text2_1;
    h.amanecer = c.Text2_6;
    h.atardecer = c.Text2_7;
    // The days as a whole number; a box without one is a race of no night.
    h.dias = vb::Fix(vb::Val(c.Text2_5));
    return h;
}

flight::Vuelo CalcularTiempoVueloReloj(const entrada::CajasReloj& c, const QString& lcomprob,
                                       const QString& ldia) {
    // The same reading mode serves the check and the calculation; with two modes, an arrival could
    // pass under one format and be computed under another.
    constexpr auto lectura = flight::LecturaLlegada::SegundosDosCifras;
    // A missing arrival, or one at zero minutes or less, still goes through calcularTiempoVuelo,
    // with blank times and zero figures, so callers get a Vuelo in every case and need no separate
    // test.
    if (flight::sinLlegada(lcomprob) || flight::minutosLlegada(lcomprob, lectura) <= 0) {
        return flight::calcularTiempoVuelo({}, QString(), lectura, ldia, 0, 0);
    }
    const flight::MinutosConcurso m = flight::prepararHorasConcurso(PrepararHorasReloj(c));
    return flight::calcularTiempoVuelo(m, lcomprob, lectura, ldia, 0, vb::Val(c.Text19));
}

ContextoGrabacion contextoGrabacion(const entrada::EnlaceReloj& datos, const QString& mcampto,
                                    int temporada) {
    // The boxes are copied once, so modo and horario come from the same moment.
    const entrada::CajasReloj c = datos.cajasReloj();
    ContextoGrabacion g;
    g.marco = datos.marcoSocio();
    g.modo = c.modo;
    g.horario = PrepararHorasReloj(c);
    g.mcampto = mcampto;
    g.temporada = temporada;
    return g;
}

} // namespace relojes
