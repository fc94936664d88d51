/*
 * Turns what each clock or maker's program delivers (text lines, a database, library records, a
 * serial reply, a binary file) into the common stock rows. Most of the decoding cuts fields at
 * fixed positions, and the reader around it walks the records and reports the outcome in a result
 * struct instead of showing anything. The Tipes and TipesCom readers come in two layers, one that
 * finds and opens the file and one that parses lines or a database already at hand. The Benzing
 * and Mega readers depend on the order of their library calls: the holder is read before the
 * pigeons, and a Mega clock that was opened is closed at the end.
 */
#include "clocks/existencias/LecturasExistencias.h"

#include "clocks/bricon/ArchivoRelojBricon.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/mega/RelojMega.h"
#include "clocks/tipes/ArchivoTipes.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "platform/vendor/Benzing.h"
#include "platform/vendor/Mega.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace existencias {

namespace {

// Columns `desde` (1-based) to `desde + n - 1` of a line.
QString columnas(const QString& linea, qsizetype desde, qsizetype n) {
    // mid() counts from 0, so columns 9 to 11 are mid(8, 3). A line that ends earlier gives a
    // shorter or empty text.
    return linea.mid(desde - 1, n);
}

} // namespace

// ---- Tipes member file.

std::optional<RegistroTipes> registroTipes(db::Database& reloj, const QString& club) {
    db::Reader r =
        reloj.read(u"select region, ta, club, rutat from reltipe where tclub = ?"_s, {club});
    if (!r.next()) {
        return std::nullopt;
    }
    return RegistroTipes{r.text(0), r.text(1), r.text(2), r.text(3)};
}

namespace {

// The lines held (QStringList) or walked through the file's index.
template <class Lineas> LecturaTipes leerTipes(const Lineas& lineas, const QString& licencia) {
    LecturaTipes r;
    r.lineas = static_cast<int>(lineas.size());
    // The clock licence stands in columns 9 to 11 of the second line, so a file with fewer than
    // two lines counts as another member's.
    const bool delSocio = lineas.size() >= 2 && mismaLicencia(columnas(lineas[1], 9, 3), licencia);
    if (!delSocio) {
        r.fin = LecturaTipes::Fin::OtroSocio;
        r.mensaje = kSocioNoCoincide;
    }
    for (qsizetype i = 2; i < lineas.size(); ++i) {
        const QString l = lineas[i];
        if (!l.startsWith(u' ')) {
            continue; // another kind of record
        }
        const QString campo = columnas(l, 1, 15).trimmed();
        const qsizetype p = campo.indexOf(u'-'); // 0-based
        // Counted before the owner test: for another member's file `leidas` still tells how many
        // pigeon lines it has, while `filas` stays empty.
        ++r.leidas;
        if (!delSocio) {
            continue;
        }
        FilaExistencia f;
        // The year is the two characters before the first dash; a field
        // without room for them is all ring.
        if (p >= 2) {
            // "ESP24-123456" has its dash at 5, which gives the country "ESP" and the ring
            // "24-123456".
            f.pais = campo.left(p - 2);
            f.anilla = campo.mid(p - 2);
        } else {
            f.anilla = campo;
        }
        f.sexo = columnas(l, 16, 1) == u"H"_s ? u"Hembra"_s : u"Macho"_s;
        f.color = u" "_s;
        f.chip = columnas(l, 17, 8);
        r.filas << f;
    }
    return r;
}

} // namespace

LecturaTipes leerLineasTipes(const QStringList& lineas, const QString& licencia) {
    return leerTipes(lineas, licencia);
}

LecturaTipes leerArchivoTipes(const fs::Files& files, const RegistroTipes& reg, bool unidadC,
                              const QString& licencia) {
    const QString carpeta = unidadC ? reg.rutat.trimmed() : u"A:"_s;
    LecturaTipes r;
    r.ruta = carpeta + relojes::nombreArchivoTipes(reg.region, reg.ta, reg.club, licencia);
    // `r.ruta` keeps the path as the program writes it, for the messages; `local` is the resolved
    // one, used to open the file.
    const QString local = files.resolve(r.ruta);
    if (local.isEmpty() || !files.fileExists(r.ruta)) {
        r.fin = LecturaTipes::Fin::NoPasado;
        r.mensaje = relojes::kRelojNoPasado;
        return r;
    }
    try {
        // Walked through its index, never held whole.
        LecturaTipes l = leerTipes(*relojes::indiceDeTexto(local), licencia);
        // leerTipes knows nothing of the path, so it is added here. If reading throws part way,
        // the rows of `l` are lost and the handler answers with `r`, which has none.
        l.ruta = r.ruta;
        return l;
    } catch (const text::FileError& e) {
        r.fin = LecturaTipes::Fin::NoSeLee;
        r.mensaje = u"No se puede leer el archivo '%1': %2"_s.arg(r.ruta, e.problem());
        return r;
    }
}

// ---- TipesCom database.

LecturaTipesCom leerTipesCom(db::Database& stamm, const QString& licenciaReloj) {
    LecturaTipesCom r;
    // A licence without a numeric value gives 0 and skips the search; `clave` stays empty and the
    // reading ends as SinPalomas.
    const double licencia = vb::Val(licenciaReloj);
    QString clave;
    if (licencia != 0) {
        // Fancier numbers are texts: compared by value in code.
        db::Reader z = stamm.read(u"select id, Znr from Zuechter"_s);
        while (z.next()) {
            if (!z.text(1).trimmed().isEmpty() && vb::Val(z.text(1)) == licencia) {
                clave = z.text(0).trimmed();
                break;
            }
        }
    }
    if (!clave.isEmpty()) {
        const double id = vb::Val(clave);
        db::Reader t = stamm.read(u"select Zuechterid, VerbandInt, LAnD, geschlecht, color, "
                                  "ERing from Tauben order by id"_s);
        while (t.next()) {
            // Blank owner keys are passed over first, because their value, 0, would match a
            // fancier whose id is 0.
            if (t.text(0).trimmed().isEmpty() || vb::Val(t.text(0)) != id) {
                continue;
            }
            const QString verband = t.text(1);
            FilaExistencia f;
            f.pais = t.text(2);
            const int ano = static_cast<int>(vb::Val(verband.left(2)));
            // The padding restores the zero lost in the conversion to a number: "05123456" gives
            // 5, then "05", and the ring "05-123456".
            f.anilla =
                QString::number(ano).rightJustified(2, u'0') + u'-' + verband.mid(2).trimmed();
            f.sexo = t.text(3) == u"H"_s ? u"Hembra"_s : u"Macho"_s;
            f.color = t.text(4);
            f.chip = t.text(5);
            r.filas << f;
        }
    }
    // An unknown fancier, a missing clock licence and a fancier without pigeons all end here with
    // the same message.
    if (r.filas.isEmpty()) {
        r.fin = LecturaTipesCom::Fin::SinPalomas;
        r.mensaje = kNoExistenPalomas;
    }
    return r;
}

LecturaTipesCom leerTipesCom(const fs::Files& files, const QString& rutat,
                             const QString& licenciaReloj) {
    const QString archivo = rutat.trimmed();
    if (archivo.isEmpty()) {
        LecturaTipesCom r;
        r.fin = LecturaTipesCom::Fin::NoSeLee;
        r.mensaje = u"No est\u00e1 configurada la ruta de la base de TipesCom: "
                    u"Configuraci\u00f3n, \u00abRuta Stamm\u00bb"_s;
        return r;
    }
    try {
        const QString local = files.resolve(archivo);
        if (local.isEmpty() || !files.fileExists(archivo)) {
            // Raised so that a missing file goes through the same handler as a failed opening or
            // query, which puts the path in the message.
            throw db::Error(db::Error::FileNotFound,
                            u"No se encuentra el archivo '%1'."_s.arg(archivo));
        }
        db::Database stamm = db::Database::open(local, db::Database::Mode::ReadOnly);
        return leerTipesCom(stamm, licenciaReloj);
    } catch (const std::exception& e) {
        LecturaTipesCom r;
        r.fin = LecturaTipesCom::Fin::NoSeLee;
        r.mensaje =
            u"No se puede leer la base de TipesCom '%1': %2"_s.arg(archivo, db::errorText(e));
        return r;
    }
}

// ---- Benzing.

FilaExistencia filaBenzing(const QByteArray& registro) {
    // This code page gives one character per byte, so the positions below are byte offsets in the
    // record.
    const QString r = text::decodeCp1252(registro);
    const QString campo4 = r.mid(7, 7);
    const qsizetype dos = campo4.lastIndexOf(u':');
    FilaExistencia f;
    const QString marca = r.mid(0, 1);
    f.pais = marca == u"<"_s   ? u"ESP"_s
             : marca == u";"_s ? u"POR"_s
             : marca == u"2"_s ? u"BEL"_s
                               : QString();
    // Colons before the number are filler: with "24" as the year, ":::1234" has its last colon at
    // 2 and gives "24-1234".
    f.anilla = r.mid(1, 2) + u'-' + (dos < 0 ? campo4 : campo4.mid(dos + 1));
    f.sexo = r.mid(14, 1);
    const QString color = r.mid(90, 4);
    // Four colons mean no colour. The "0" listed for them is turned back into an empty colour by
    // the Benzing variant when the row is stored.
    f.color = color == u"::::"_s ? u"0"_s : color;
    f.chip = r.mid(82, 8);
    return f;
}

LecturaBenzing leerBenzing(vendor::BenzingLibrary& lib, int puerto,
                           const std::function<void(int)>& alLeer) {
    LecturaBenzing l;
    // The system record is asked for first: when the port is not enabled, the reading ends before
    // any stock call.
    const vendor::RespuestaBenzing sistema = lib.get_system_data(puerto);
    if (sistema.estado == vendor::kBenzingPuertoNoHabilitado) {
        l.puertoNoHabilitado = true;
        return l;
    }
    l.sistema = sistema.registro;
    const QString s = text::decodeCp1252(sistema.registro);
    l.nbsocio = s.mid(6, 25);
    l.bsocio = s.mid(78, 6);
    int orden = 1;
    // The first record comes from this call and the later ones from get_pigeon_stock; a state
    // other than 0 from either ends the list.
    vendor::RespuestaBenzing r = lib.get_pigeon_stock_task(puerto);
    while (r.estado == 0) {
        l.filas << filaBenzing(r.registro);
        l.ordenes << orden;
        if (alLeer) {
            alLeer(orden);
        }
        r = lib.get_pigeon_stock(puerto);
        // The clock's numbering skips every other number after 999.
        ++orden;
        // After 999 the number goes to 1000 and at once to 1001, then to 1003. The last number is
        // therefore not the number of rows.
        if (orden >= 1000) {
            ++orden;
        }
    }
    return l;
}

QString titularBenzing(const LecturaBenzing& l) {
    // Taking the value drops leading zeros: "001234" is shown as "1234".
    return QString::number(static_cast<qlonglong>(vb::Val(l.bsocio))) + u"  "_s + l.nbsocio;
}

// ---- Mega.

QString textoMega(const QByteArray& bytes) {
    const qsizetype cero = bytes.indexOf('\0');
    return text::decodeCp1252(cero < 0 ? bytes : bytes.left(cero));
}

QString chipMega(const QByteArray& bytes) {
    QString r;
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed and would
        // not print as its two digits.
        const auto b = static_cast<quint8>(c);
        r += b == 0 ? u"00"_s : QString::number(b, 16).toUpper();
    }
    return r;
}

FilaExistencia filaMega(const QByteArray& registro) {
    // Padded or cut to exactly 19 bytes, so the fixed offsets below exist even for a short record.
    const QByteArray reg = registro.leftJustified(19, '\0', true);
    const QString anilla = textoMega(reg.left(13));
    FilaExistencia f;
    f.pais = anilla.startsWith(u"ES"_s) ? u"ESP"_s : QString();
    // "ES24123456" gives the country "ESP" and the ring "24-123456".
    f.anilla = anilla.mid(2, 2) + u'-' + anilla.mid(4);
    f.sexo = reg.at(13) == '\0' ? u"Hembra"_s : u"Macho"_s;
    // Five bytes give up to ten digits, of which the row keeps the first eight.
    f.chip = chipMega(reg.mid(14, 5)).left(8);
    return f;
}

LecturaMega leerMega(vendor::MegaLibrary& lib, const QString& puerto,
                     const QString& licenciaReloj) {
    LecturaMega l;
    // A clock that did not open is left without closeMega. After this test there is no early
    // return, so the call at the end closes what was opened; a new return in between would have to
    // close it too.
    if (lib.openMega(puerto.toLatin1(), 1, QByteArray()) == 0) {
        l.error =
            relojes::kSinComunicacionMega + (puerto.isEmpty() ? u": no se ha elegido puerto COM"_s
                                                              : u" en el puerto COM"_s + puerto);
        return l;
    }
    // In stock mode the race number asks for the whole stock; its answer
    // says nothing of the clock.
    lib.readMega(999, 1);
    // The padding lets an empty or short answer be cut like a full one: its missing fields come
    // out as empty texts.
    const QByteArray dueno = lib.getMegaStockOwnerData().leftJustified(49, '\0', true);
    l.licencia = textoMega(dueno.left(9));
    l.nombre = textoMega(dueno.mid(9, 16));
    // A clock that did not answer gives an empty owner: licence 0.
    if (vb::Val(licenciaReloj) != vb::Val(l.licencia.left(8))) {
        l.otroSocio = true;
    } else {
        QByteArray registro;
        // The bound stops the loop if the library never reports an end, and it keeps the 16-bit
        // index from overflowing.
        for (qint16 i = 0; i < std::numeric_limits<qint16>::max(); ++i) {
            if (lib.getMegaStockData(i, registro) != 1) {
                break;
            }
            l.filas << filaMega(registro);
        }
    }
    lib.closeMega();
    return l;
}

// ---- Deroru.

StockDeroru leerStockDeroru(const QByteArray& respuesta) {
    // The reply is read as one text, framing bytes and all: the club and the
    // licence stand in the sections that begin at the first "S2" and "S3",
    // each ending five characters (checksum, ETX, STX and the byte after it)
    // before the next section, and a record begins at every "Z" from the first.
    StockDeroru r;
    // Latin-1 maps each byte to one character, so the framing bytes keep their places and the
    // offsets below count bytes.
    const QString t = QString::fromLatin1(respuesta);
    const qsizetype s2 = t.indexOf(u"S2"_s);
    const qsizetype s3 = t.indexOf(u"S3"_s);
    const qsizetype z = t.indexOf(u'Z');
    // A reply without any "Z" is still valid: it is a stock with no pigeons.
    r.valido = s2 >= 0 && s3 > s2 && (z < 0 || z > s3);
    if (!r.valido) {
        return r;
    }
    const auto seccion = [&t](qsizetype desde, qsizetype siguiente) {
        // The lower limit of 0 matters because mid() takes a length of -1 as the rest of the text.
        return t.mid(desde, std::max<qsizetype>(0, siguiente - desde - 5));
    };
    // The two marker characters are skipped: a section starting "S2015" gives the club "0015".
    r.club = u"0"_s + seccion(s2, s3).mid(2, 3);
    // With no record to end the section, the end of the text plus 5 stands in, which cancels the 5
    // that `seccion` takes off.
    r.licencia = seccion(s3, z < 0 ? t.size() + 5 : z).mid(9, 3);
    // The search resumes two characters on, so the country mark right after a "Z" is not itself
    // tested as the start of a record.
    for (qsizetype p = z; p >= 0; p = t.indexOf(u'Z', p + 2)) {
        const QString registro = t.mid(p, 25);
        FilaExistencia f;
        f.pais = registro.mid(1, 1) == u"B"_s ? u"Esp"_s : QString();
        // Two characters between year and number are left out: "ZB24", two characters and
        // "0012345" give "24-0012345".
        f.anilla = registro.mid(2, 2) + u'-' + registro.mid(6, 7).trimmed();
        f.sexo = registro.mid(13, 1) == u"W"_s ? u"Macho"_s : u"Hembra"_s;
        f.color = u" "_s;
        r.filas << f;
    }
    return r;
}

// ---- Bricon.

ArchivoBricon leerArchivoBricon(const QByteArray& datos) {
    ArchivoBricon a;
    // The labels show the header as the file holds it; the records are found
    // and cut by the clock-file reader the race clock window uses.
    const relojes::ArchivoRelojBricon reloj = relojes::leerArchivoRelojBricon(datos);
    a.firma = text::decodeCp1252(datos.left(20));
    // The header starts at byte 128; its length depends on the kind of file that the clock-file
    // reader recognised.
    QByteArray cabecera = datos.mid(128, reloj.bri ? 27 : 30);
    if (!reloj.bri) {
        // Zero bytes become blanks one for one, so the number keeps its eight characters and the
        // detail starts at the same place.
        cabecera.replace('\0', ' ');
    }
    const QString c = text::decodeCp1252(cabecera);
    a.numero = c.left(8);
    a.detalle = c.mid(8);
    for (const relojes::RegistroRelojBricon& r : reloj.registros) {
        FilaExistencia f;
        const QString pais = r.pais();
        // "ES" in any case is listed as "Esp", the spelling the Deroru rows use; other codes pass
        // unchanged.
        f.pais = pais.compare(u"ES"_s, Qt::CaseInsensitive) == 0 ? u"Esp"_s : pais;
        f.anilla = r.anilla();
        f.sexo = r.sexo() == u'H' ? u"Hembra"_s : u"Macho"_s;
        f.color = u" "_s;
        a.filas << f;
    }
    return a;
}

} // namespace existencias
