/*
 * Turns the lines of the Mega files into FilaMega rows and ready-made label texts, and builds or
 * takes apart the names of those files. The race file is cut by fixed columns and is checked for
 * owner and closing before its pigeon lines are read; the program files are split at commas. Both
 * readers date arrivals through diaMega, which goes by way of flleg, and look each listed ring up
 * in the census through `pal`. Problems come back inside the result: `fallo` for a reading that
 * stops, line numbers for lines left out.
 */
#include "clocks/mega/ArchivoMega.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "races/entry/LineaEntrada.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

const QString kNoCensado = u"No Censado"_s;

// A field of digits with blanks around it as a whole number; -1 otherwise.
int cifras(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        return -1;
    }
    int v = 0;
    for (const QChar c : t) {
        // The size test comes before the multiplication, so the result stays at 999999 or less and
        // cannot overflow: with 123456 read, a further digit gives -1. Leading zeros do not count
        // towards that limit, and "235959" still passes.
        if (c < u'0' || c > u'9' || v > 99999) {
            return -1;
        }
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// A number as the program writes it: the leading number of the text (blanks
// and leading zeros aside), with no decimals.
QString numero(const QString& texto) {
    return QString::number(static_cast<qint64>(vb::Val(texto)));
}

QString observacion(db::Database& pal, const QString& anilla) {
    return entrada::anillaEnCenso(pal, anilla) ? QString() : kNoCensado;
}

QString dosUltimas(int ano) {
    // Padded so that 2005 gives "05" and not "5".
    return QString::number(ano % 100).rightJustified(2, u'0');
}

// The two-digit year of a date of the header, which carries only day and
// month: the race's year, one before for a basketing month after the
// race's (a December basketing of a January race), one after for a closing
// month before it.
QString anoDeCabecera(const QDate& concurso, const QString& mes, int desfase) {
    if (!concurso.isValid()) {
        return {};
    }
    const int m = cifras(mes);
    int ano = concurso.year();
    if (m >= 1 && m <= 12) {
        // For a race of 10/01/2025 a basketing month "12" gives "24"; for one of 30/12/2024 a
        // closing month "01" gives "25". A month that is blank or out of range keeps the race's
        // year.
        if (desfase < 0 && m > concurso.month()) {
            --ano;
        } else if (desfase > 0 && m < concurso.month()) {
            ++ano;
        }
    }
    return dosUltimas(ano);
}

FalloMega falloLectura(const QString& ruta, const QString& problema) {
    return {75, u"Error de acceso a la ruta o el archivo: "_s + problema + u" ("_s +
                    QDir::toNativeSeparators(ruta) + u")"_s};
}

} // namespace

QString FalloMega::linea() const {
    return u"\n Error: "_s + QString::number(numero) + u" . "_s + descripcion;
}

QDate flleg(const QString& dlleg, const QString& fsuel) {
    const int dia = cifras(dlleg);
    // A blank or non-numeric day comes from cifras as -1, so this one range test covers it as well
    // as "00" and "32".
    if (dia < 1 || dia > 31) {
        return {};
    }
    return fechaDeDia(fechaConcurso(fsuel), dia);
}

int diaMega(const QString& dlleg, const QString& fsuel) {
    // With a race on 31/05/24, an arrival on day "01" is dated 1 June and is race day 2.
    return diaCarrera(fechaConcurso(fsuel), flleg(dlleg, fsuel));
}

QString nombreCarreraMega(const QString& text1, const QString& text20, const QString& text6) {
    return fs::nombreDentro(text1 + text20 + text6) + u".txt"_s;
}

QString CarreraMega::mensaje() const {
    switch (fin) {
    case Fin::OtroReloj:
        return u"El Reloj no es de ese socio,Pon el correcto"_s;
    case Fin::NoCerrado:
        return u"Concurso no cerrado,Cierrelo"_s;
    case Fin::Leida:
        break;
    }
    return {};
}

CarreraMega leerCarreraMega(const Lineas& lineas, db::Database& pal, const QString& text20,
                            const QString& fsuel, const std::function<void(int, int)>& avance) {
    CarreraMega r;
    if (lineas.isEmpty()) {
        r.fallo = FalloMega{62, u"La entrada pasó del final del archivo"_s};
        return r;
    }
    const QString& h = lineas.first();
    const QDate concurso = fechaConcurso(fsuel);
    // QString::mid past the end gives an empty text, so a short header leads to empty fields, and
    // then to NoCerrado if the licence matches.
    const QString diaEnceste = h.mid(49, 2), mesEnceste = h.mid(51, 2);
    const QString diaCierre = h.mid(61, 2), mesCierre = h.mid(63, 2);
    // The header labels are filled before the owner and closing checks, so a reading refused by
    // either still shows whose clock it is and its dates.
    r.cabecera = true;
    r.Label58 = u"Licencia: "_s + numero(h.mid(0, 9)) + h.mid(9, 16);
    r.Label59 = u"Enceste : "_s + diaEnceste + u'/' + mesEnceste + u'/' +
                anoDeCabecera(concurso, mesEnceste, -1);
    r.Label60 = u"Cierre : "_s + diaCierre + u'/' + mesCierre + u'/' +
                anoDeCabecera(concurso, mesCierre, 1);
    r.Label65 =
        u"Diferencia Horaria: "_s + QString::number(static_cast<qint64>(vb::Val(h.mid(78, 6))) -
                                                    static_cast<qint64>(vb::Val(h.mid(66, 6))));
    r.cesto = static_cast<int>(vb::Val(h.mid(85, 4)));
    r.Label66 = u"Palomas Encestadas : "_s + QString::number(r.cesto);

    // Compared as numbers, so "000012345" in the file matches a licence shown as "12345".
    if (vb::Val(h.mid(0, 9)) != vb::Val(text20.trimmed())) {
        r.fin = CarreraMega::Fin::OtroReloj;
        return r;
    }
    // A race still open in the clock has no closing day and month yet.
    const int dc = cifras(diaCierre), mc = cifras(mesCierre);
    // Blank fields arrive as -1 and zeros as 0; both fall below 1 and count as not closed.
    if (dc < 1 || dc > 31 || mc < 1 || mc > 12) {
        r.fin = CarreraMega::Fin::NoCerrado;
        return r;
    }

    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        // The first blank line ends the list; what follows it is not read.
        if (l.trimmed().isEmpty()) {
            break;
        }
        if (avance) {
            avance(static_cast<int>(i), static_cast<int>(lineas.size()));
        }
        const QString t = l.mid(31, 6);
        // Six zeros mean a pigeon without arrival: it gets no row and is not reported in `sinDia`.
        if (t == u"000000"_s) {
            continue;
        }
        // cifras trims its text, so "12345 " would pass as a number; the length and blank tests
        // make sure that all six places hold digits before the time is cut up.
        if (t.size() != 6 || t.contains(u' ') || cifras(t) < 0) {
            // The index starts at 0 with the header, so one is added to give the line number seen
            // in a text editor.
            r.sinDia << static_cast<int>(i + 1);
            continue;
        }
        // Tested here and not at the top, so a race date that is no date stops the reading only
        // when an arrival needs it. The header labels are already filled by then, and no row has
        // been added.
        if (!concurso.isValid()) {
            r.fallo = FalloMega{13, u"No coinciden los tipos: la fecha del concurso \""_s + fsuel +
                                        u"\" no es una fecha"_s};
            return r;
        }
        const int dia = diaMega(l.mid(28, 2), fsuel);
        if (dia < 1) {
            r.sinDia << static_cast<int>(i + 1);
            continue;
        }
        // The block holds country, year and number together: "ES24123456" gives "Esp" and
        // "24-123456". The first two characters are dropped from the ring whatever the country.
        const QString bloque = l.mid(14, 13).trimmed();
        FilaMega f;
        // Numbered by rows kept, so skipped lines leave no gaps.
        f.numero = QString::number(r.filas.size() + 1);
        f.pais = bloque.left(2) == u"ES"_s ? u"Esp"_s : QString();
        f.anilla = bloque.mid(2, 2) + u'-' + bloque.mid(4);
        f.chip = u" "_s;
        f.hora = t.left(2) + u':' + t.mid(2, 2) + u':' + t.mid(4, 2);
        f.dia = QString::number(dia);
        f.observ = observacion(pal, f.anilla);
        r.filas << f;
    }
    return r;
}

CarreraMega leerArchivoCarreraMega(const QString& rutaLocal, db::Database& pal,
                                   const QString& text20, const QString& fsuel,
                                   const std::function<void(int, int)>& avance) {
    Lineas lineas;
    try {
        lineas = relojes::leerLineasDeTexto(rutaLocal);
    } catch (const text::FileError& e) {
        // `cabecera` stays false here, which tells the caller that there are no labels to show.
        CarreraMega r;
        r.fallo = falloLectura(rutaLocal, e.problem());
        return r;
    }
    return leerCarreraMega(lineas, pal, text20, fsuel, avance);
}

QString nombreArchivoMega(bool comprobacion, const QString& concurso, const QString& wlicreloj,
                          const QString& text6) {
    // The race number goes last because carreraDeNombre takes it back from the two characters
    // before the first ".": a name ending in "07.Txt" gives "07".
    return fs::nombreDentro((comprobacion ? u"C"_s : u"E"_s) + concurso + wlicreloj + text6) +
           u".Txt"_s;
}

QString rutaArchivoMega(const std::optional<QString>& rutam, const QString& concurso,
                        const QString& nombre) {
    if (!rutam) {
        return nombre;
    }
    // Nothing is put between the folder and the race code, so `rutam` has to end in its own
    // separator.
    return *rutam + fs::nombreDentro(concurso) + u"\\"_s + nombre;
}

std::optional<QString> carreraDeNombre(const QString& sfichero) {
    const qsizetype punto = sfichero.indexOf(u'.');
    // Also covers a name with no ".", where indexOf gives -1.
    if (punto < 2) {
        return std::nullopt;
    }
    return sfichero.mid(punto - 2, 2);
}

bool esArchivoComprobacion(const QString& sfichero) {
    return sfichero.startsWith(u'C');
}

ArchivoMega leerArchivoMega(const Lineas& lineas, db::Database& pal, bool comprobacion,
                            const QString& text6, const QString& fsuel, const QString& separador,
                            const std::function<void(int, int)>& avance) {
    ArchivoMega r;
    // value(0) gives an empty text for an empty file, where first() would need at least one line.
    const QString h = lineas.value(0);
    // "12.05.24" becomes "12/05/24" with "/" as separator, which is also used when none is given.
    r.enceste = h.mid(49, 8).replace(u'.', separador.isEmpty() ? u"/"_s : separador);
    r.Label58 = u"Licencia: "_s + numero(h.mid(4, 5)) + u"  "_s + h.mid(10, 16);
    r.Label59 = u"Enceste : "_s + r.enceste;
    // All lines less the header and the end line: 27 lines show 25. Lines left out below do not
    // lower it, and cestoMega later reads the count to store from this text.
    r.Label60 = u"Palomas Encestadas: "_s + QString::number(lineas.size() - 2);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        if (l.startsWith(u'*')) {
            break;
        }
        if (avance) {
            avance(static_cast<int>(i), static_cast<int>(lineas.size()));
        }
        if (l.trimmed().isEmpty()) {
            continue;
        }
        const QStringList campos = l.split(u',');
        // Fields 1 to 3 are taken by index below, so the count is checked first. split keeps empty
        // fields, so a missing value does not shift the others.
        if (campos.size() < 5) {
            r.omitidas << static_cast<int>(i + 1);
            continue;
        }
        FilaMega f;
        f.numero = l.left(5).trimmed();
        f.pais = campos[1].left(2) == u"ES"_s ? u"Esp"_s : QString();
        f.anilla = campos[2];
        f.chip = campos[3].trimmed();
        // Time and day are cut from the whole line by column, not from the comma fields. A row
        // with no time is kept as a pigeon not yet arrived; one with a time but no usable day is
        // left out. A race date that is no date therefore leaves out each arrival instead of
        // stopping the reading.
        if (comprobacion) {
            f.hora = l.mid(33, 8).trimmed();
            if (!f.hora.isEmpty()) {
                const int dia = diaMega(l.mid(42, 2), fsuel);
                if (dia < 1) {
                    r.omitidas << static_cast<int>(i + 1);
                    continue;
                }
                f.dia = QString::number(dia);
            }
        }
        f.carrera = text6;
        f.observ = observacion(pal, f.anilla);
        r.filas << f;
    }
    return r;
}

QString avisoOmitidas(const QString& archivo, const QList<int>& lineas) {
    if (lineas.isEmpty()) {
        return {};
    }
    QStringList numeros;
    for (int n : lineas) {
        numeros << QString::number(n);
    }
    // The two-argument arg fills both places in one pass, so a "%2" within the file name is not
    // replaced by the numbers.
    return u"Líneas del archivo %1 que no se han leído (día de llegada sin número o faltan "
           u"campos): %2"_s.arg(archivo, numeros.join(u", "_s));
}

} // namespace relojes
