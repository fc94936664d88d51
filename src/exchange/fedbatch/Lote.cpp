/*
 * Lists the mail folder by kind of file and imports one of its files, the importer chosen by the
 * first letter of the name. The names listarCorreo returns come back to importarEntrada one by
 * one, together with the folder it resolved. A race file (E or R) first has its race line read,
 * its season compared and its race tested by pruebaEditable; a census file goes straight to its
 * importer. Either way the importer's result, or the error it raised, is turned into the log lines
 * of a PasoLote. Nothing is kept between calls.
 */
#include "exchange/fedbatch/Lote.h"

#include "exchange/formatos/Secciones.h"

#include "exchange/importacion/ImportarDatos.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace fedbatch {

namespace {

// A file pattern and the first letters accepted with it. Each character of letras counts alone:
// "ER" takes names beginning with E or with R.
struct Patron {
    QString patron;
    QString letras;
};

// Several kinds share a pattern, so the letter tells them apart: among the *.csv files, C is the
// pigeon census and S the member census.
Patron patronDe(Listado l) {
    switch (l) {
    case Listado::CensoCsv:
        return {u"*.csv"_s, u"C"_s};
    case Listado::Concursos:
        return {u"*Conc*.Tir"_s, u"ER"_s};
    case Listado::SociosCsv:
        return {u"*.csv"_s, u"S"_s};
    case Listado::Socios:
        return {u"*.Tir"_s, u"S"_s};
    case Listado::CensoPalomas:
        return {u"*.Tir"_s, u"P"_s};
    }
    // Without letters no name matches, so nothing would be listed.
    return {};
}

// The text after the last dot, in capitals, so "csv" and "CSV" compare equal; empty when the name
// has no dot.
QString extension(const QString& nombre) {
    return QFileInfo(nombre).suffix().toUpper();
}

} // namespace

ListaCorreo listarCorreo(const fs::Files& files, const QString& rutacorreo, Listado listado) {
    ListaCorreo r;
    const QString carpeta = rutacorreo.trimmed();
    if (carpeta.isEmpty()) {
        r.aviso = u"La configuraci\u00f3n no indica la carpeta del correo (rutacorreo): "
                  u"no hay ficheros que listar"_s;
        return r;
    }
    if (!files.folderExists(carpeta)) {
        r.aviso = u"No se encuentra la carpeta del correo %1 (rutacorreo)"_s.arg(
            QDir::toNativeSeparators(carpeta));
        return r;
    }
    // Set after both checks, so a result with a notice has an empty folder.
    r.carpeta = files.resolve(carpeta);
    const Patron p = patronDe(listado);
    const QDir dir(r.carpeta);
    for (const QString& n : files.list(carpeta, p.patron)) {
        // The empty test must come first, as n[0] needs a character. The letter is compared as
        // written: "c01.csv" fits the pattern but is left out.
        if (n.isEmpty() || !p.letras.contains(n[0]) || QFileInfo(dir.filePath(n)).isHidden())
            continue;
        r.nombres << n;
    }
    return r;
}

// mid counts from zero, so "EConc000123.Tir" gives "000123". A name of five characters or fewer
// gives an empty code.
QString codigoDeNombre(const QString& nombre) {
    return nombre.mid(5, 6).trimmed();
}

Editable pruebaEditable(db::Database& pal, const QString& codigo) {
    // Both codes are trimmed, so padding does not hide a stored race. The order makes the choice
    // definite when several rows share the trimmed code.
    db::Reader r = pal.read(u"select edi from concurso where Trim(cocodigo) = ? "
                            u"order by cocodigo, rowid limit 1"_s,
                            {codigo.trimmed()});
    if (!r.next())
        return Editable::Importar;
    const QVariant edi = r.value(0);
    // Compared exactly: "SI" is not "Si" and ends as NoGrabado.
    if (edi.isNull() || edi.toString() == u"Si"_s)
        return Editable::Importar;
    const QString t = edi.toString();
    return t == u"No"_s || t == u"NO"_s ? Editable::NoEditable : Editable::NoGrabado;
}

PasoLote importarEntrada(db::Database& pal, const OpcionesLote& o, const QString& carpeta,
                         const QString& nombre, const AvanceImportacion& avance) {
    PasoLote paso;
    // Returns a step without log lines, and protects the nombre[0] below.
    if (nombre.isEmpty())
        return paso;
    const QString ruta = QDir(carpeta).filePath(nombre);
    // Logs the failure and, when there is one, its reason. It leaves the tick alone; a caller that
    // wants it cleared does so itself.
    const auto noGrabado = [&](const QString& motivo) {
        paso.registro << nombre + u" No Grabado"_s;
        if (!motivo.isEmpty())
            paso.registro << motivo;
    };
    const QChar letra = nombre[0];
    if (letra == u'E' || letra == u'R') {
        // The race line, read before anything is written, says which race
        // and season the file is of, whatever its name. A file that cannot be
        // read is refused by its import.
        const importacion::LecturaCabecera l = importacion::leerCabecera(ruta, nombre, u"*C"_s);
        // The name's code serves when the race line is unread or carries no code. Otherwise the
        // race line wins: a file named for 000123 whose line says 000124 logs the difference and
        // goes on as 000124.
        QString codigo = codigoDeNombre(nombre);
        if (l.cabecera && !l.cabecera->codigo.isEmpty()) {
            if (l.cabecera->codigo != codigo)
                paso.registro << nombre + u": el nombre dice el concurso %1 y su l\u00ednea del "
                                          u"concurso %2"_s.arg(codigo, l.cabecera->codigo);
            codigo = l.cabecera->codigo;
        }
        // A race file of another season never reaches the working one's races.
        if (l.cabecera) {
            // Tested before pruebaEditable, so a file of another season is not judged by a race of
            // this one that has the same code. Its tick stays.
            if (const QString otro = importacion::otraTemporada(ruta, l.cabecera->ano, o.temporada);
                !otro.isEmpty()) {
                noGrabado(otro);
                return paso;
            }
        }
        const Editable e = pruebaEditable(pal, codigo);
        if (e != Editable::Importar) {
            // Unticked, so running the batch again passes over it.
            paso.marcado = false;
            noGrabado({});
            if (e == Editable::NoEditable)
                paso.registro << nombre + u" No Editable"_s;
            return paso;
        }
    }
    ResultadoLote r;
    try {
        switch (letra.unicode()) {
        case u'S':
            // The Socios listing offers S files ending in .Tir; they arrive here too and are
            // refused with this reason.
            if (extension(nombre) != u"CSV"_s) {
                r.rechazo = u"No se ha importado nada del fichero %1: no es un fichero CSV de "
                            u"socios"_s.arg(QDir::toNativeSeparators(ruta));
                break;
            }
            r = ImportarSociosCsv(pal, o, ruta, avance);
            break;
        case u'C':
            r = ImportarPalomasCsv(pal, ruta, avance);
            break;
        case u'P':
            r = ImportarPalomasTir(pal, ruta, avance);
            break;
        case u'E':
            r = ImportarEncesteAnilla12(pal, o, ruta, avance);
            break;
        case u'R':
            r = ImportarLlegadasAnilla12(pal, o, ruta, avance);
            break;
        default:
            // The letters listarCorreo lets through all have a case above; any other name returns
            // without a log line.
            return paso;
        }
    } catch (const db::Error& e) {
        // When an importer throws, r is still the empty result made before the try, so setting
        // rechazo is enough to mark the failure.
        r.rechazo = u"No se ha importado nada del fichero %1: %2"_s.arg(
            QDir::toNativeSeparators(ruta), e.description());
    } catch (const text::FileError& e) {
        // A race file's rows are read again as they are stored.
        r.rechazo = u"No se ha importado nada del fichero %1: %2"_s.arg(
            QDir::toNativeSeparators(ruta), e.problem());
    } catch (const text::RecordError& e) {
        // A line changed on the disk since the check read it.
        r.rechazo = formatos::rechazoFichero(ruta) + formatos::faltaDeLectura(e);
    }
    const bool censo = letra == u'S' || letra == u'C' || letra == u'P';
    // Each census line left out, named with why.
    const auto omitidas = [&] {
        for (const QString& l : r.avisos.lineas())
            paso.registro << u"  "_s + l;
    };
    // A pigeon census whose rings are all stored already also ends here, since a stored ring is
    // not counted in grabadas. Race files are exempt from this test.
    if (r.ok() && censo && r.grabadas == 0) {
        // A census file that stored nothing was not imported, whatever it held.
        noGrabado(u"No se ha importado nada del fichero %1: no tiene %2 que grabar"_s.arg(
            QDir::toNativeSeparators(ruta),
            letra == u'S' ? u"ning\u00fan socio"_s : u"ninguna paloma"_s));
        omitidas();
    } else if (r.ok()) {
        paso.registro << nombre + u" Grabado"_s;
        // Every pigeon row of a race file is stored or named.
        if (letra == u'E' || letra == u'R') {
            for (const QString& l : r.filas.resumen() + r.filas.nombradas())
                paso.registro << u"  "_s + l;
            // mid(2) drops the two characters that join this text to the counts in the census
            // branch; here it has a line of its own.
            if (r.cortas > 0)
                paso.registro << u"  "_s + formatos::lineasCortas(r.cortas).mid(2);
        } else if (censo) {
            // A ring already stored is in neither count: of 10 pigeon lines with 6 new rings, 3
            // stored ones and 1 unreadable, the log says 6 and 1.
            paso.registro << u"  Filas grabadas: %1; l\u00edneas sin grabar: %2"_s.arg(
                                 vb::Format(double(r.grabadas), u"#,##0"_s),
                                 vb::Format(double(r.omitidas), u"#,##0"_s)) +
                                 formatos::lineasCortas(r.cortas);
            omitidas();
        }
    } else {
        // Reached by an importer's own refusal and by the errors caught above, both carried in
        // rechazo.
        noGrabado(r.rechazo);
    }
    return paso;
}

} // namespace fedbatch
