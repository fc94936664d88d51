/*
 * Builds the requests sent to the clock, cuts the replies into fields and turns the logged records
 * into list rows. A P reply is padded to a fixed width, laid out as a log line, and later read
 * back from that line by column, so the writer and the reader of the log must agree on every
 * position. The member's ring set is loaded apart and passed in, which leaves the row builder free
 * of the database. Nothing here touches the port or keeps state between calls.
 */
#include "clocks/bricon/ProtocoloBricon.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

constexpr quint8 kInicioTrama = 0x6C;

quint8 ordenDe(PasoBricon paso) {
    switch (paso) {
    case PasoBricon::Identificacion:
        return 0x50;
    case PasoBricon::Propietario:
        return 0x51;
    case PasoBricon::RegistroC:
        return 0x5D;
    case PasoBricon::RegistroP:
        return 0x58;
    // Leaves the switch for the return below it, so the end command is also the value for a step
    // outside the enumeration.
    case PasoBricon::Fin:
        break;
    }
    return 0x56;
}

// Characters `desde` (1-based) to the end of a reply, as text.
QString desde(const QByteArray& respuesta, int desde) {
    return textoBytes(respuesta.mid(desde - 1));
}

QString aLargo(const QString& t, int largo) {
    // Longer text is cut as well as shorter text padded, so the result has exactly `largo`
    // characters.
    return t.leftJustified(largo, u' ', true);
}

// Characters `desde` (1-based) and the `n` after, as far as the text goes.
QString mid(const QString& t, int desde, int n = -1) {
    return t.mid(desde - 1, n);
}

// "hhmmss" as "hh:mm:ss", when it is a time of the day.
std::optional<QString> hora(const QString& t) {
    if (t.size() != 6 || !soloCifras(t)) {
        return std::nullopt;
    }
    const QString h = t.left(2) + u':' + t.mid(2, 2) + u':' + t.mid(4, 2);
    return flight::horaLlegadaValida(h) ? std::optional(h) : std::nullopt;
}

} // namespace

quint8 siguienteSecuencia(quint8 actual, quint8 primera) {
    return actual >= kUltimaSecuencia ? primera : static_cast<quint8>(actual + 1);
}

QByteArray tramaBricon(quint8 secuencia, quint8 orden, const QByteArray& datos) {
    QByteArray t;
    t.append(static_cast<char>(kInicioTrama));
    t.append(static_cast<char>(secuencia));
    t.append(static_cast<char>(orden));
    // The count is a single byte, so data may not exceed 255 bytes; the requests built below carry
    // 1, 5 or 10.
    t.append(static_cast<char>(datos.size()));
    t.append(datos);
    // The start byte is part of the sum. For sequence 0x82, command 0x50 and one zero data byte,
    // 6C+82+50+01+00 is 0x13F, and 0x3F is sent.
    quint8 suma = 0;
    for (const char c : t) {
        suma = static_cast<quint8>(suma + static_cast<quint8>(c));
    }
    t.append(static_cast<char>(suma));
    return t;
}

QByteArray peticionBricon(PasoBricon paso, quint8 secuencia, int indice) {
    QByteArray datos;
    switch (paso) {
    case PasoBricon::RegistroC:
        datos.append(static_cast<char>(indice & 0xFF));
        // These are the characters "0" (0x30), not zero bytes; the P request does the same.
        datos.append("0000");
        break;
    case PasoBricon::RegistroP:
        // Index 300 is sent as 1 and 44, since 1 * 256 + 44 = 300.
        datos.append(static_cast<char>((indice / 256) & 0xFF));
        datos.append(static_cast<char>(indice % 256));
        datos.append("00000000");
        break;
    default:
        datos.append('\0');
        break;
    }
    return tramaBricon(secuencia, ordenDe(paso), datos);
}

int esperaRespuestaTics(PasoBricon paso) {
    return paso == PasoBricon::Identificacion || paso == PasoBricon::Fin ? 50 : 200;
}

int longitudRespuesta(PasoBricon paso, quint8 cuarto) {
    const bool corta = paso == PasoBricon::Propietario || paso == PasoBricon::Fin;
    // The sum is done in int, so a 4th byte of 255 gives 259 and does not wrap. The floor of four
    // covers the bytes already received.
    return std::max(4, cuarto + (corta ? 3 : 4));
}

QString textoBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

QString nombreReloj(const QByteArray& respuesta) {
    return desde(respuesta, 6);
}

QString versionReloj(const QByteArray& respuesta) {
    return textoBytes(respuesta.mid(5, 5));
}

QString licenciaReloj(const QByteArray& respuesta) {
    return textoBytes(respuesta.mid(13, 30));
}

bool sinMasRegistros(const QByteArray& respuesta) {
    // The size test must come first, as it keeps the index below within the reply; a reply cut
    // short thus ends the records too.
    return respuesta.size() < 5 || respuesta[4] != '\0';
}

QString textoRegistroC(const QByteArray& respuesta) {
    return aLargo(desde(respuesta, 7), kLargoRegistro);
}

QString textoRegistroP(const QByteArray& respuesta) {
    return aLargo(desde(respuesta, 8), kLargoRegistro);
}

QString lineaCabecera(const QString& nombre, const QString& version, const QString& licencia) {
    return u'*' + nombre + u',' + version + u',' + licencia;
}

QString lineaC(const QString& textoC) {
    return u'C' + textoC.trimmed();
}

QString lineaP(const QString& textoP) {
    const QString r = aLargo(textoP, kLargoRegistro);
    // The fixed blanks put the country at column 12, the ring at 15, the sex at 25, the race field
    // at 26 and the arrival data at 42, where filasBricon looks for them. Padding the record first
    // keeps a short one from shifting these columns.
    return u'P' + mid(r, 1, 8) + u"  "_s + mid(r, 9, 3) + mid(r, 12, 10) + mid(r, 22, 1) +
           mid(r, 23, 1) + mid(r, 24, 7) + u' ' + QString(7, u' ') + mid(r, 39, 15).trimmed();
}

QString lineaPArchivo(const QString& textoP) {
    const QString r = aLargo(textoP, kLargoRegistro);
    // Without the two blanks after the chip, the country falls at column 10 and the arrival data
    // at 40, so the columns read by filasBricon do not apply to these lines.
    return u'P' + mid(r, 1, 30) + QString(8, u' ') + mid(r, 40, 15).trimmed();
}

ListaBricon filasBricon(const QString& registro, const QString& fechaConcurso,
                        const QSet<QString>& anillasSocio) {
    ListaBricon lista;
    const QDate concurso = relojes::fechaConcurso(fechaConcurso);
    int orden = 1;
    // The log must separate its lines with CR LF; a lone LF would not split them.
    for (const QString& l : registro.split(u"\r\n"_s)) {
        if (!l.startsWith(u'P')) {
            continue;
        }
        // The first five characters of the trimmed field are dropped: "0000012" leaves "12".
        const QString carrera = mid(l, 27, 8).trimmed().mid(5).trimmed();
        if (anillas::ValorNumerico(carrera) == u"0"_s) {
            continue;
        }
        const QString anilla = mid(l, 15, 10);
        const QString clave =
            anillas::AnillaDeReloj(anilla, anillas::FormaAnillaReloj::LectorBricon).anilla;
        const QString estado = mid(l, 54, 1);
        // Both sides of the ring comparison are in capitals, as anillasSocio stores its keys that
        // way.
        if ((estado != u"1"_s && estado != u"2"_s) || !anillasSocio.contains(clave.toUpper())) {
            continue;
        }
        FilaBricon f;
        f.hora = u" "_s;
        f.dia = u" "_s;
        // A row of status "2" skips this block, so its date and time are not examined and it
        // cannot count as unreadable.
        if (estado == u"1"_s) {
            const QString fecha = mid(l, 42, 6);
            const QDate llegada = relojes::fechaConcurso(
                soloCifras(fecha) ? fecha.left(2) + u'/' + fecha.mid(2, 2) + u'/' + fecha.mid(4, 2)
                                  : QString());
            const std::optional<QString> h = hora(mid(l, 48, 6));
            // Leaving before the order number is taken keeps the numbering of the listed rows
            // without gaps.
            if (!concurso.isValid() || !llegada.isValid() || !h) {
                ++lista.ilegibles;
                continue;
            }
            f.hora = *h;
            f.dia = QString::number(diaCarrera(concurso, llegada));
        }
        f.orden = QString::number(orden++);
        f.pais =
            mid(l, 12, 2).compare(u"ES"_s, Qt::CaseInsensitive) == 0 ? u"Esp"_s : mid(l, 12, 3);
        f.anilla = anilla + u' ';
        f.chip = mid(l, 2, 8).trimmed().leftJustified(10, u' ');
        f.conc = carrera;
        // A sex other than "H", a blank included, is shown as "M".
        f.observ = (mid(l, 25, 1) == u"H"_s ? u"H"_s : u"M"_s) + u',' + estado;
        lista.filas << f;
    }
    return lista;
}

QSet<QString> anillasSocio(db::Database& pal, const QString& licencia) {
    QSet<QString> anillas;
    db::Reader r =
        pal.read(u"select panilla from paloma where psocio = ? order by panilla"_s, {licencia});
    while (r.next()) {
        anillas.insert(r.text(0).trimmed().toUpper());
    }
    return anillas;
}

} // namespace relojes
