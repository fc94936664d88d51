/*
 * Reads the race pigeons out of a Benzing clock through the vendor's library and writes them as a
 * text file that the Benzing tab can read back. Records come as cp1252 bytes with fields at fixed
 * offsets; each is decoded into a row, and the rows are later padded into fixed columns. The
 * system record must be read first, as its state decides whether pigeons are asked for at all. The
 * columns written here have to stay in step with those leerLineasBenzing reads.
 */
#include "clocks/benzing/CarrerasBenzing.h"

#include "clocks/benzing/RelojBenzing.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "platform/vendor/Benzing.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// A field's text cut or padded to `ancho`.
QString ajustar(const QString& texto, int ancho) {
    // Cut first, then padded, so the result has exactly the given width. A field one character too
    // long would shift every column after it.
    return texto.left(ancho).leftJustified(ancho, u' ');
}

// YYMMDD at the start of a stamp as DD/MM/20YY.
QString fechaSistema(const QString& sello) {
    // Of a stamp's twelve characters only the first six are used: 240305 gives 05/03/2024.
    return sello.mid(4, 2) + u"/"_s + sello.mid(2, 2) + u"/20"_s + sello.mid(0, 2);
}

// "dd/mm/yy" as "dd/mm/yyyy": years 00 to 29 in the 2000s, the others in the
// 1900s; a text that is no date stays as it is.
QString fechaCuatroCifras(const QString& fecha) {
    static const QRegularExpression forma(u"^(\\d\\d)/(\\d\\d)/(\\d\\d)$"_s);
    const QRegularExpressionMatch m = forma.match(fecha);
    if (!m.hasMatch()) {
        return fecha;
    }
    const int ano = m.captured(3).toInt();
    const QDate d(ano < 30 ? 2000 + ano : 1900 + ano, m.captured(2).toInt(), m.captured(1).toInt());
    // A text of the right shape that is no calendar date, such as 31/02/24, also comes back
    // unchanged.
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : fecha;
}

} // namespace

CabeceraBenzing cabeceraBenzing(const QByteArray& registroSistema) {
    const QString r = text::decodeCp1252(registroSistema);
    CabeceraBenzing c;
    c.reloj = r.mid(0, 6);
    // Passing through a number drops any leading zeros of the licence.
    c.licencia = QString::number(valorLicencia(r.mid(78, 6)));
    c.nombre = r.mid(6, 25).trimmed();
    c.club = r.mid(31, 5).trimmed();
    c.enceste = fechaSistema(r.mid(42, 12));
    c.apertura = fechaSistema(r.mid(66, 12));
    return c;
}

FilaCarreraBenzing filaCarreraBenzing(const QByteArray& registro, int n, bool unica) {
    const QString r = text::decodeCp1252(registro);
    const QString sello = r.mid(17, 13);
    // Listed records mark a missing date with dashes, a lone first record with FF bytes, which
    // cp1252 decodes to the character U+00FF. The slashes are included because the date is
    // compared after it has been put together.
    const QString sinFecha = unica ? u"\xff\xff/\xff\xff/\xff\xff"_s : u"--/--/--"_s;
    FilaCarreraBenzing f;
    f.orden = QString::number(n);
    f.pais = paisEvaluacion(r.mid(0, 1), !unica);
    if (f.pais.isEmpty()) {
        f.pais = u" "_s;
    }
    f.anilla = anillaEvaluacion(r);
    f.rosor = r.mid(82, 8);

    // The stamp runs from year to second: 240305143015 gives 05/03/24 and 14:30:15.
    const QString fecha = sello.mid(4, 2) + u"/"_s + sello.mid(2, 2) + u"/"_s + sello.mid(0, 2);
    const QString hora = sello.mid(6, 2) + u":"_s + sello.mid(8, 2) + u":"_s + sello.mid(10, 2);
    // The date alone decides between S and N. The time is tested apart below, so a dated row can
    // still have a blank time.
    if (fecha != sinFecha) {
        f.sn = u"S"_s;
        // With four digits for the year the date fills exactly the ten columns the file gives it.
        f.dia = fechaCuatroCifras(fecha);
    } else {
        f.sn = u"N"_s;
        f.dia = u" "_s;
    }
    // Dashes mean no time in either case, FF characters only in a lone record.
    const bool sinHora =
        hora == u"--:--:--"_s || (unica && hora == u"\xff\xff:\xff\xff:\xff\xff"_s);
    f.comprobacion = sinHora ? u" "_s : hora;
    f.carrera = r.mid(15, 2);
    f.enst = r.mid(30, 3);
    return f;
}

LecturaCarrerasBenzing
leerCarrerasBenzing(vendor::BenzingLibrary& biblioteca, int puerto,
                    const std::function<void(const CabeceraBenzing&)>& cabecera,
                    const std::function<void(int)>& avance) {
    LecturaCarrerasBenzing l;
    const vendor::RespuestaBenzing sistema = biblioteca.get_system_data(puerto);
    // These two states end the reading before the system record is decoded, so the cabecera
    // callback is not called for them.
    if (sistema.estado == vendor::kBenzingPuertoNoHabilitado) {
        l.fin = FinLectura::PuertoNoHabilitado;
        return l;
    }
    if (sistema.estado == kTiempoAgotadoBenzing) {
        l.fin = FinLectura::TiempoAgotado;
        return l;
    }
    l.cabecera = cabeceraBenzing(sistema.registro);
    if (cabecera) {
        cabecera(l.cabecera);
    }

    // The first call returns the first pigeon, get_evaluation_data each further one. The first
    // answer is kept because it is needed again when nothing is listed.
    const vendor::RespuestaBenzing primera = biblioteca.get_evaluation_task(puerto);
    vendor::RespuestaBenzing r = primera;
    int indice = 1;
    while (r.estado == 0) {
        l.filas << filaCarreraBenzing(r.registro, indice, false);
        ++indice;
        // The next record is fetched before progress is reported, and indice has already moved on,
        // so the first report is for 2.
        r = biblioteca.get_evaluation_data(puerto);
        if (avance) {
            avance(progresoBenzing(indice));
        }
    }
    // The state that ended the loop is handed on as it came; the loop itself does not tell the end
    // of the list from a failure.
    l.estado = r.estado;
    // No row means the very first answer had a nonzero state. Its record is listed all the same,
    // read with the lone record's marks.
    if (l.filas.isEmpty()) {
        l.filas << filaCarreraBenzing(primera.registro, 1, true);
    }
    return l;
}

std::optional<QString> carpetaFechaBenzing(const QString& suelta) {
    const QDate d = QDate::fromString(suelta, u"dd/MM/yyyy"_s);
    if (!d.isValid()) {
        return std::nullopt;
    }
    return d.toString(u"ddMMyyyy"_s);
}

QString nombreArchivoBenzing(const CajasArchivoBenzing& c) {
    // Each box goes through nombreSeguro because its text becomes part of a file name.
    return fs::nombreSeguro(c.club.trimmed()) + fs::nombreSeguro(c.licencia.trimmed()) + u".Txt"_s;
}

QString rutaArchivoCarreras(const QString& rutaPrograma, const QString& carpetaFecha,
                            const CajasArchivoBenzing& c) {
    return fs::destino(fs::destino(fs::destino(rutaPrograma, u"Bencing"_s), carpetaFecha),
                       nombreArchivoBenzing(c));
}

QStringList lineasArchivoBenzing(const CajasArchivoBenzing& c,
                                 const QList<FilaCarreraBenzing>& filas) {
    QStringList lineas;
    // The licence takes ten columns: the Benzing tab reads the holder's
    // licence in 1-10 and his name in 11-40.
    lineas << ajustar(c.licencia.trimmed(), 10) + ajustar(c.socio, 30) + c.club.trimmed() +
                  ajustar(c.enceste.trimmed(), 10) + ajustar(c.apertura.trimmed(), 10);
    for (const FilaCarreraBenzing& f : filas) {
        // The widths put the ring in columns 8-17, the time from 30, the day in 40-49 and the race
        // in 50-51, where leerLineasBenzing looks for them. Changing one width moves all the
        // fields after it.
        lineas << u"P"_s + ajustar(f.orden, 3) + ajustar(f.pais, 3) + ajustar(f.anilla, 10) +
                      ajustar(f.rosor, 12) + ajustar(f.comprobacion, 10) + ajustar(f.dia, 10) +
                      ajustar(f.carrera, 2) + ajustar(f.sn, 1) + ajustar(f.enst, 3);
    }
    return lineas;
}

// Failures leave as text::FileError; the returned list holds only notes on a file that was
// written.
QStringList escribirArchivoBenzing(const fs::Files& archivos, const QString& ruta,
                                   const QStringList& lineas) {
    const qsizetype barra = ruta.lastIndexOf(u'\\');
    const QString carpeta = barra > 0 ? ruta.left(barra) : QString();
    // A folder that cannot be made is said of the file, with the system's reason.
    const QString local = archivos.resolve(ruta);
    QString por;
    if (!carpeta.isEmpty() && !archivos.folderExists(carpeta) &&
        !archivos.createFolder(carpeta, nullptr, &por)) {
        // Names the resolved path when there is one, otherwise the path as given, so the message
        // is never without a file.
        throw text::FileError(local.isEmpty() ? ruta : local, por);
    }
    if (local.isEmpty()) {
        throw text::FileError(ruta, u"Ruta no válida"_s);
    }
    text::TextFileWriter w(local);
    for (const QString& l : lineas) {
        w.writeLine(l);
    }
    w.close();
    return text::changedLineNotes(w.changedLines());
}

} // namespace relojes
