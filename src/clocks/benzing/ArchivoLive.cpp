/*
 * Leads one Live export from its file name to a result for the tab. The name alone gives the kind
 * and the holder's part; that part is compared with the member's value in the database, and the
 * user is asked only when they differ. The file is opened after that, and the reader of its kind
 * fills the LecturaLive. Every failure handled here ends as Fin::Mensaje with a text and no rows.
 */
#include "clocks/benzing/ArchivoLive.h"

#include "clocks/benzing/CsvLive.h"
#include "clocks/benzing/FijoLive.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// The member's value the file's name is compared with: his licence for a
// CSV export, his clock's serial number otherwise; empty when he is not found.
QString valorSocio(db::Database& pal, const QString& licencia, TipoLive tipo) {
    const db::Recordset rs =
        pal.openRecordset(u"select * from socios where slicencia = ?"_s, {licencia});
    if (rs.eof()) {
        return {};
    }
    // Only the stored value is trimmed; the part of the file name is compared as it stands, so a
    // blank beside its underscore makes the two differ.
    return db::textOrEmpty(rs, tipo == TipoLive::Csv ? u"slicencia"_s : u"nservi"_s).trimmed();
}

// Starts from a fresh result, so no rows or labels of a reading go out along with its error.
ResultadoLive mensaje(const QString& problema, const QString& ruta) {
    ResultadoLive r;
    r.fin = ResultadoLive::Fin::Mensaje;
    r.lectura.error = problema + u": "_s + QDir::toNativeSeparators(ruta);
    return r;
}

} // namespace

TipoLive tipoArchivoLive(const QString& nombre) {
    const qsizetype punto = nombre.indexOf(u'.');
    if (punto < 0) {
        return TipoLive::Ninguno;
    }
    // Everything after the first dot counts: club.1.csv gives 1.csv, which is no kind.
    const QString extension = nombre.mid(punto + 1);
    if (extension == u"csv"_s) {
        return TipoLive::Csv;
    }
    if (extension == u"d00"_s || extension == u"D00"_s) {
        return TipoLive::D00;
    }
    if (extension == u"d61"_s) {
        return TipoLive::D61;
    }
    return TipoLive::Ninguno;
}

std::optional<QString> parteNombreLive(const QString& nombre, TipoLive tipo) {
    const qsizetype primero = nombre.indexOf(u'_');
    const qsizetype segundo = primero < 0 ? -1 : nombre.indexOf(u'_', primero + 1);
    if (segundo < 0) {
        return std::nullopt;
    }
    if (tipo == TipoLive::D00) {
        const QString resto = nombre.mid(segundo + 1);
        // From a_b_12345.D00 the remainder is 12345.D00, and nine characters less four leave
        // 12345. The max matters because left with a negative count returns the whole text.
        return resto.left(std::max<qsizetype>(0, resto.size() - 4));
    }
    // a_12345_b.d61 gives 12345.
    return nombre.mid(primero + 1, segundo - primero - 1);
}

bool paisTresPartes(const QString& pais, ConjuntoPaises conjunto) {
    if (pais.startsWith(u'S')) {
        return true;
    }
    const QString dos = pais.left(2);
    if (dos == u"DE"_s || dos == u"PL"_s) {
        return true;
    }
    // The first set looks at two letters, the second at the whole code: TRX writes a three-part
    // ring in the first set but not in the second.
    if (conjunto == ConjuntoPaises::Primero) {
        return dos == u"SK"_s || dos == u"Ck"_s || dos == u"TR"_s;
    }
    return pais == u"SK"_s || pais == u"CZ"_s || pais == u"TR"_s;
}

QString anillaLive(const QString& pais, ConjuntoPaises conjunto, const QString& primera,
                   const QString& media, const QString& numero) {
    if (paisTresPartes(pais, conjunto)) {
        // With 17, 0123 and 456 the ring is 17-0123-456; the two-part form leaves the middle part
        // out and gives 17-456.
        return primera.trimmed() + u"-"_s + media + u"-"_s + numero;
    }
    return primera.trimmed() + u"-"_s + numero.trimmed();
}

bool preguntarArchivoLive(ui::Dialogs& dialogos, TipoLive tipo) {
    const QString& pregunta = tipo == TipoLive::Csv ? kNoEsDelSocio : kNoEsDelSocioSerie;
    return dialogos.message(pregunta, ui::Buttons::YesNo, ui::Icon::Question,
                            kTituloNoEsDelSocio) == ui::Answer::Yes;
}

QString LecturaLive::aviso() const {
    QStringList lineas;
    if (sinFecha == 1) {
        lineas << u"1 paloma no se ha listado: su fecha de llegada no es válida."_s;
    } else if (sinFecha > 1) {
        lineas << QString::number(sinFecha) +
                      u" palomas no se han listado: su fecha de llegada no es válida."_s;
    }
    return lineas.join(u'\n');
}

QString textoLeidasLive(int leidas) {
    return QString::number(leidas) + u" Palomas Leidas"_s;
}

ResultadoLive leerArchivoLive(db::Database& pal, ui::Dialogs& dialogos, const PeticionLive& p,
                              const std::function<void(int)>& avance) {
    const TipoLive tipo = tipoArchivoLive(p.nombre);
    // The default result has Fin::Nada and an empty reading, the same answer as when the user says
    // No.
    if (tipo == TipoLive::Ninguno) {
        return {};
    }
    const std::optional<QString> parte = parteNombreLive(p.nombre, tipo);
    // Settled before the database is read or a question asked, since without a holder's part there
    // is nothing to compare.
    if (!parte) {
        return mensaje(u"El nombre del archivo no tiene las dos \"_\" que separan sus partes"_s,
                       p.ruta);
    }
    const bool coincide = *parte == valorSocio(pal, p.licencia, tipo);
    if (!coincide && !preguntarArchivoLive(dialogos, tipo)) {
        return {};
    }
    const QDate concurso = fechaConcurso(p.fechaConcurso);
    ResultadoLive r;
    // Opening and walking the lines both stay inside the try, so a file that fails in either step
    // becomes a message instead of an exception for the caller.
    try {
        // Walked through its index, never held whole.
        const Lineas lineas = lineasDeArchivo(p.ruta);
        switch (tipo) {
        case TipoLive::Csv:
            r.lectura = leerCsvLive(lineas, concurso, avance);
            break;
        case TipoLive::D00:
            // The D00 reader also gets the serial number, whether it is the member's, and the race
            // box, because its result can set the box anew.
            r.lectura = leerD00Live(lineas, *parte, coincide, concurso, p.caja, avance);
            break;
        // Only D61 can get here, as Ninguno has already returned.
        default:
            r.lectura = leerD61Live(lineas, concurso, avance);
            break;
        }
    } catch (const text::FileError& e) {
        return mensaje(e.problem(), p.ruta);
    } catch (const LineaNoValida& e) {
        // Not built with mensaje, because this text also carries the line number and the reason.
        r.fin = ResultadoLive::Fin::Mensaje;
        r.lectura = {};
        r.lectura.error = textoArchivoNoValido(QDir::toNativeSeparators(p.ruta), e.linea, e.motivo);
        return r;
    }
    // A reader can also refuse a file by filling error without throwing. mensaje then adds the
    // path and drops whatever else the reading held.
    if (!r.lectura.error.isEmpty()) {
        return mensaje(r.lectura.error, p.ruta);
    }
    r.fin = ResultadoLive::Fin::Leido;
    return r;
}

} // namespace relojes
