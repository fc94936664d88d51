/*
 * Turns the bytes of two kinds of Bricon file into rows for the list. A binary clock file takes
 * two steps, leerArchivoRelojBricon cutting it into fixed records and filasArchivoBricon filtering
 * them, while leerArchivoBri parses and filters a ".Bri" file in one pass. Both paths share the
 * arrival check in llegada, and in both a single arrival with an unreadable date or time empties
 * the rows and sets problema, so a caller must look at problema before using the rows.
 */
#include "clocks/bricon/ArchivoRelojBricon.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "common/anillas/Anillas.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <optional>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

constexpr int kRegistro = 128;

// Bytes as text, 0x00 as a blank; past the end of the file, blanks.
QString texto(const QByteArray& bytes, qsizetype desde, qsizetype largo) {
    // mid stops at the end of the bytes and leftJustified pads the rest, so the result has the
    // full length even for an empty file. The fixed positions read later, such as at(50) in a
    // record, depend on that.
    QByteArray b = bytes.mid(desde, largo);
    b.replace('\0', ' ');
    return text::decodeCp1252(b).leftJustified(largo, u' ');
}

// Accepts ASCII digits only and refuses an empty text. Checking this before dos matters because
// toInt alone would turn unreadable text into 0, which is a valid hour or minute.
bool cifras(const QString& t) {
    for (const QChar c : t) {
        if (!c.isDigit() || c.unicode() > 0x7F) {
            return false;
        }
    }
    return !t.isEmpty();
}

int dos(const QString& t, int desde) {
    return t.mid(desde, 2).toInt();
}

// "235959" gives "23:59:59"; "240000", a blank or a shorter text gives nullopt.
std::optional<QString> hora(const QString& t) {
    if (t.size() != 6 || !cifras(t) || dos(t, 0) > 23 || dos(t, 2) > 59 || dos(t, 4) > 59) {
        return std::nullopt;
    }
    return t.mid(0, 2) + u':' + t.mid(2, 2) + u':' + t.mid(4, 2);
}

// Day, month and two-digit year (of the 2000s); `ano` in place of the year
// when given.
QDate fecha(const QString& t, std::optional<int> ano = std::nullopt) {
    // With `ano` given only the first four characters must be digits, so whatever stands in the
    // year's place is ignored. "0503" with 2024 is 5 March 2024; an impossible day such as
    // "310224" becomes an invalid QDate, which llegada refuses.
    if (!cifras(t.left(ano ? 4 : 6))) {
        return {};
    }
    return QDate(ano ? *ano : 2000 + dos(t, 4), dos(t, 2), dos(t, 0));
}

// A field without digits has the value 0, so 0 must not match even when `carreras` contains a zero
// from an empty box.
bool enCarreras(double valor, const QList<double>& carreras) {
    return valor != 0 && carreras.contains(valor);
}

// Hour and day of a status "1" record; false when its date or time is none.
bool llegada(FilaBricon& f, const QString& fechaTexto, const QString& horaTexto,
             const QDate& concurso, std::optional<int> ano) {
    const std::optional<QString> h = hora(horaTexto);
    const QDate d = fecha(fechaTexto, ano);
    if (!h || !d.isValid()) {
        return false;
    }
    f.hora = *h;
    // The race day itself is day 1: a race on 5 May and an arrival on 6 May give "2". Callers
    // check `concurso` first, because daysTo returns 0 for an invalid date and the arrival would
    // then pass for day 1.
    f.dia = QString::number(concurso.daysTo(d) + 1);
    return true;
}

} // namespace

ArchivoRelojBricon leerArchivoRelojBricon(const QByteArray& bytes) {
    ArchivoRelojBricon a;
    a.nombre = texto(bytes, 0, 20);
    a.bri = a.nombre.left(3).compare(u"BRI"_s, Qt::CaseInsensitive) == 0;
    a.version = texto(bytes, 128, 8);
    a.licencia = texto(bytes, 136, a.bri ? 19 : 22);

    const qsizetype n = bytes.size();
    qsizetype i = a.bri ? 256 : 257;
    qsizetype inicio = -1;
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b == 0x00 || b == 0x20 || (a.bri && b == 0x01)) {
            ++i;
        } else if (b == '0') {
            // The jump may go past the end of the file; the loop then ends with inicio still -1
            // and the result has a header but no records.
            i += a.bri ? 60 : 56;
        } else {
            inicio = i + 1;
            break;
        }
    }
    if (inicio < 0) {
        return a;
    }
    // Only whole records are taken. With inicio 257 and 520 bytes, records start at 257 and 385,
    // and the 7 bytes from 513 on are left out.
    for (qsizetype p = inicio; p + kRegistro <= n; p += kRegistro) {
        a.registros << RegistroRelojBricon{texto(bytes, p, kRegistro)};
    }
    return a;
}

double valorCampoBricon(const QString& campo) {
    return anillas::ValorNumerico(campo).toDouble();
}

ListaArchivoBricon filasArchivoBricon(const ArchivoRelojBricon& a, const QDate& concurso,
                                      const QList<double>& carreras,
                                      const QSet<QString>& anillasSocio) {
    ListaArchivoBricon l;
    int orden = 1;
    int numero = 0;
    for (const RegistroRelojBricon& r : a.registros) {
        // Counted before any filter, so a problem names the record's place in the file, while
        // orden numbers only the listed rows. If the third record is the first one listed, its
        // orden is 1.
        ++numero;
        const QChar estado = r.estado();
        const bool listado = estado == u'1' || estado == u'2';
        const double carrera = valorCampoBricon(r.carrera());
        if (a.bri) {
            if (r.carrera().trimmed().isEmpty() || !listado || !enCarreras(carrera, carreras)) {
                continue;
            }
        } else {
            // The ring is brought to its reader form and to capitals before the lookup, since the
            // set holds capitals and contains compares exactly.
            const QString clave =
                anillas::AnillaDeReloj(r.anilla(), anillas::FormaAnillaReloj::LectorBricon).anilla;
            if (carrera == 0 || !anillasSocio.contains(clave.toUpper()) || !listado) {
                continue;
            }
        }
        FilaBricon f;
        // A status "2" row keeps these blanks, as it has no arrival to show.
        f.hora = u" "_s;
        f.dia = u" "_s;
        if (estado == u'1') {
            // Checked only on reaching an arrival, so a file whose listed records all have status
            // "2" is shown even without a race date.
            if (!concurso.isValid()) {
                l.problema = {ProblemaBricon::Tipo::FechaConcurso, numero, {}};
                l.filas.clear();
                return l;
            }
            if (!llegada(f, r.fecha(), r.hora(), concurso,
                         a.bri ? std::nullopt : std::optional<int>(concurso.year()))) {
                l.problema = {ProblemaBricon::Tipo::Registro, numero, {}};
                l.filas.clear();
                return l;
            }
        }
        f.orden = QString::number(orden++);
        f.pais = r.pais().compare(u"ES"_s, Qt::CaseInsensitive) == 0 ? u"Esp"_s : r.pais();
        f.anilla = r.anilla();
        f.chip = r.chip();
        f.conc = a.bri ? r.carrera() : anillas::ValorNumerico(r.carrera());
        // Any character other than "H" shows as "M", giving for example "H,1" or "M,2".
        f.observ = QString(r.sexo() == u'H' ? u"H"_s : u"M"_s) + u',' + estado;
        l.filas << f;
    }
    return l;
}

QString rutaArchivoBri(const QString& concurso, const QString& licencia) {
    const auto limpio = [](const QString& t) { return fs::nombreDentro(t.trimmed()); };
    return u"Bricon\\"_s + limpio(concurso) + u'\\' + limpio(licencia) + u".Bri"_s;
}

namespace {

// The longest line of a ".Bri" file: its signature form, the header and
// 300 records of 128 bytes in one line, with room to spare.
constexpr qint64 kLineaBri = 64 * 1024;

// The file's next line, 0x00 as a blank, without its LF (and a CR before
// it); nullopt at the end. A line longer than kLineaBri is read no further:
// *larga is set.
std::optional<QByteArray> lineaBri(QIODevice& f, bool* larga) {
    if (f.atEnd()) {
        return std::nullopt;
    }
    // The two extra bytes leave room for CR LF, so a line of exactly kLineaBri characters still
    // passes. When no LF is found, reaching the end of the file means a last line without a break,
    // which is accepted; otherwise the line is too long.
    QByteArray b = f.readLine(kLineaBri + 2);
    if (b.endsWith('\n')) {
        b.chop(1);
    } else if (!f.atEnd()) {
        *larga = true;
        return std::nullopt;
    }
    if (b.endsWith('\r')) {
        b.chop(1);
    }
    b.replace('\0', ' ');
    return b;
}

} // namespace

ArchivoBri leerArchivoBri(QIODevice& archivo, const QString& version, const QDate& concurso,
                          const QList<double>& carreras) {
    ArchivoBri a;
    bool larga = false;
    qsizetype linea = 1;
    // Drops the rows gathered so far and reports the current value of linea, so linea has to be
    // advanced before a line is read.
    const auto refusar = [&](const QString& motivo) {
        a.problema = {ProblemaBricon::Tipo::Linea, static_cast<int>(linea), motivo};
        a.filas.clear();
        return a;
    };
    const QByteArray bytesPrimera = lineaBri(archivo, &larga).value_or(QByteArray());
    if (larga) {
        return refusar(motivoLineaLarga());
    }
    a.firma = bytesPrimera.mid(1, 3).compare("BRI", Qt::CaseInsensitive) == 0;
    // A clock's memory holds its records at fixed places of its bytes, each
    // a character; the lines of a text file are read as text.
    const QString primera =
        a.firma ? text::decodeCp1252(bytesPrimera) : text::decodeLine(bytesPrimera);

    int orden = 1;
    int numero = 0;
    int posCarrera = 0;
    // One record; false when it stops the reading.
    const auto registro = [&](const QString& r) {
        ++numero;
        QString carrera = r.mid(posCarrera, 1);
        if (carrera.isEmpty() || carrera == u" "_s) {
            carrera = u"A"_s;
        }
        // Returning true here means "skipped, go on"; false is kept for a record that stops the
        // reading, with a.problema already set.
        if (r.trimmed().isEmpty() || !enCarreras(valorCampoBricon(carrera), carreras)) {
            return true;
        }
        FilaBricon f;
        f.pais = r.mid(9, 2) == u"ES"_s ? u"ESP"_s : u" "_s;
        f.anilla = r.mid(12, 10);
        f.chip = r.mid(1, 8);
        f.conc = carrera;
        if (r.mid(50, 1) == u"1"_s) {
            if (!concurso.isValid()) {
                a.problema = {ProblemaBricon::Tipo::FechaConcurso, numero, {}};
                return false;
            }
            if (!llegada(f, r.mid(38, 6), r.mid(44, 6), concurso, std::nullopt)) {
                a.problema = {ProblemaBricon::Tipo::Registro, numero, {}};
                return false;
            }
        } else {
            // Unlike the rows of a clock file, a record without an arrival shows a zero hour here
            // instead of a blank.
            f.hora = u"00:00:00"_s;
            f.dia = u" "_s;
        }
        f.orden = QString::number(orden++);
        a.filas << f;
        return true;
    };

    if (a.firma) {
        a.nombre = primera.mid(0, 20);
        a.version = primera.mid(126, 5);
        a.licencia = primera.mid(131, 25);
        posCarrera = 22;
        if (const qsizetype marca = primera.indexOf(QChar(0xDF)); marca >= 0) {
            // No bounds check is needed: past the end of the line mid gives an empty text, which
            // registro skips as blank. With the mark at 156, records start at 157, 285, 413 and so
            // on.
            for (int i = 0; i < 300; ++i) {
                if (!registro(primera.mid(marca + 1 + qsizetype(i) * kRegistro, 51))) {
                    a.filas.clear();
                    return a;
                }
            }
        }
        return a;
    }
    a.nombre = primera.mid(1, 15);
    a.version = version;
    // The licence follows the second comma: in "x,y,123" the commas are at 1 and 3, and the text
    // is taken from 4. With fewer than two commas it stays empty.
    const qsizetype coma = primera.indexOf(u',', primera.indexOf(u',') + 1);
    a.licencia = coma >= 0 ? primera.mid(coma + 1, 25) : QString();
    posCarrera = 30;
    while (true) {
        ++linea;
        const std::optional<QByteArray> b = lineaBri(archivo, &larga);
        // lineaBri gives nullopt both for an overlong line and at the end of the file, so larga
        // has to be tested first or a refused file would pass as complete.
        if (larga) {
            return refusar(motivoLineaLarga());
        }
        if (!b) {
            break;
        }
        if (linea > kMaxLineasReloj) {
            return refusar(motivoDemasiadasLineas());
        }
        if (const QString l = text::decodeLine(*b);
            linea > 2 && l.startsWith(u'P') && !registro(l)) {
            a.filas.clear();
            return a;
        }
    }
    return a;
}

ArchivoBri leerArchivoBri(const QByteArray& bytes, const QString& version, const QDate& concurso,
                          const QList<double>& carreras) {
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return leerArchivoBri(b, version, concurso, carreras);
}

// `error` must not be null, since each failing path writes to it without a check.
std::optional<QByteArray> bytesRelojBricon(const QString& ruta, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return std::nullopt;
    }
    // The size is tested before readAll, so an oversized file is never loaded into memory.
    if (f.size() > kMaxBytesRelojBricon) {
        *error = u"es mayor que el archivo de cualquier reloj"_s;
        return std::nullopt;
    }
    QByteArray b = f.readAll();
    // readAll has no failure result of its own and may return only part of the bytes; the device's
    // error state tells the difference.
    if (f.error() != QFileDevice::NoError) {
        *error = f.errorString();
        return std::nullopt;
    }
    return b;
}

} // namespace relojes
