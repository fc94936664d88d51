/*
 * Finds the clock files that match the club's numbers and turns their fixed-column pigeon lines
 * into staging rows. Each file passes through two stages: leerArchivo reads it into values and
 * throws a Fallo for whatever stops it, then LeerTipesDos writes those values in a transaction of
 * the file's own. A refused file is listed with its reason and the next one follows, but a
 * database error during the first stage leaves the loop and ends the run. Column numbers given to
 * vb::Mid count from 1, those given to QString::mid from 0.
 */
#include "clocks/importacion/LecturaTipesDos.h"

#include "clocks/arrivals/TablaImportacion.h"
#include "clocks/arrivals/VueloImportacion.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "clocks/importacion/TablaVacia.h"
#include "common/anillas/Anillas.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

// A file that cannot be staged: why, in the user's words.
struct Fallo {
    QString motivo;
};

// Takes just the plain digits 0 to 9, while QChar::isDigit also accepts those of other scripts.
bool esCifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The Tipes race code of a pigeon line ("00" and the race's two digits).
QString codigoLinea(const QString& linea) {
    return vb::LTrim(vb::Mid(linea, 33, 4));
}

// Column 47 holds "!" for an arrival and "*" for a pigeon that was just basketed. A blank column
// or a shorter line gives an empty text, which marcada refuses.
QString marcaLinea(const QString& linea) {
    return vb::LTrim(vb::Mid(linea, 47, 1));
}

// The leading blank tells a pigeon line from the others; anillaLinea later trims it off with the
// ring field.
bool esPaloma(const QString& linea) {
    return linea.startsWith(u' ');
}

bool marcada(const QString& marca) {
    return marca == u"!" || marca == u"*";
}

// Whether a line's code is one of the race's: "00" and a code box that is
// not empty.
bool deLaCarrera(const QString& codigo, const QStringList& codigos) {
    for (const QString& c : codigos) {
        if (!c.isEmpty() && codigo == u"00"_s + c) {
            return true;
        }
    }
    return false;
}

// When encontrado is false, licencia holds the clock licence of the file and the distance and
// coordinates stay empty.
struct Socio {
    bool encontrado = false;
    QString licencia; // written as socio
    QString modelo;
    std::optional<double> distancia; // unrounded metres
    QString ordenadas, abcisas, huso;
};

// The member of the file's clock licence in the club, first in licence order.
Socio leerSocio(db::Database& pal, const QString& licenciaReloj, const QString& club,
                const llegadas::ContextoCarrera& c, bool confutm) {
    Socio s;
    // Set before the query so that the rows of an unknown clock still carry a licence.
    s.licencia = licenciaReloj;
    db::Reader r =
        pal.read(u"select slicencia, modelo, sordenada, sabcisa, shuso, sordenadl, sabcisl "
                 "from socios where slicenreloj = ? and sclub = ? order by slicencia"_s,
                 {licenciaReloj, club});
    if (!r.next()) {
        return s;
    }
    s.encontrado = true;
    s.licencia = r.text(0);
    s.modelo = r.text(1);
    // Positions in the select: confutm takes sordenada and sabcisa (2, 3), otherwise sordenadl and
    // sabcisl (5, 6). They must move together with the select.
    const QVariant ordenada = r.value(confutm ? 2 : 5);
    const QVariant abcisa = r.value(confutm ? 3 : 6);
    const auto vacio = [](const QVariant& v) {
        return v.isNull() || v.toString().trimmed().isEmpty();
    };
    // A known member without coordinates refuses the whole file, unlike in the TipesCom reading,
    // where the row is staged without a distance. An unknown clock has already returned above and
    // meets neither this check nor the next.
    if (vacio(ordenada) || vacio(abcisa)) {
        throw Fallo{u"el socio "_s + s.licencia + u" no tiene las coordenadas del palomar"_s};
    }
    if (!c.ordenada || !c.abcisa) {
        throw Fallo{u"el concurso no tiene las coordenadas de la suelta"_s};
    }
    const double o = db::numberOf(ordenada);
    const double a = db::numberOf(abcisa);
    // Straight-line distance: differences of 6000 and 8000 give 10000.
    s.distancia = std::sqrt(std::pow(o - *c.ordenada, 2) + std::pow(a - *c.abcisa, 2));
    s.ordenadas = vb::Format(o, u"0.00"_s);
    s.abcisas = vb::Format(a, u"0.00"_s);
    s.huso = confutm ? r.text(4) : QString();
    return s;
}

// One line of the race, ready to be staged.
struct Candidata {
    llegadas::FilaImportacion fila;
    bool enCenso = true; // its ring is in the season's census (looked up only for Kordia)
};

// The ring of a pigeon line: a country prefix set apart, then the year and
// the number; a line whose ring field holds neither fails the file.
QString anillaLinea(const QString& linea, int n) {
    const QString campo = vb::Mid(linea, 1, 15).trimmed();
    // Used just to test for emptiness. A field that does not begin with a digit loses its first
    // three characters, so "ESP" alone counts as no ring. AnillaDeReloj below gets the whole
    // field, prefix included.
    const QString resto = !campo.isEmpty() && esCifra(campo[0]) ? campo : campo.mid(3).trimmed();
    if (resto.isEmpty()) {
        throw Fallo{u"la linea "_s + QString::number(n) + u" no tiene anilla"_s};
    }
    return anillas::AnillaDeReloj(campo, anillas::FormaAnillaReloj::Tipes).anilla;
}

QString diaLinea(const QString& linea, int n, const QDate& suelta) {
    // The file gives the arrival as a day of the month, which means nothing without the release
    // date, so that date is checked first.
    if (!suelta.isValid()) {
        throw Fallo{u"el concurso no tiene fecha de suelta"_s};
    }
    const QString texto = vb::Mid(linea, 31, 2).trimmed();
    bool ok = !texto.isEmpty();
    // Each character is checked because toInt alone would also accept a sign, as in "+5". An empty
    // field has already set ok to false.
    for (const QChar ch : texto) {
        ok = ok && esCifra(ch);
    }
    const QDate llegada = ok ? relojes::fechaDeDia(suelta, texto.toInt()) : QDate();
    if (!llegada.isValid()) {
        throw Fallo{u"la linea "_s + QString::number(n) +
                    u" tiene un dia de llegada no valido ("_s + vb::Mid(linea, 31, 2) + u")"_s};
    }
    // The row holds the day of the race counted from the release, not the day of the month read
    // from the line.
    return QString::number(relojes::diaCarrera(suelta, llegada));
}

QString horaLinea(const QString& linea) {
    // Columns 25 to 30 hold the time without separators: "093015" becomes "09:30:15".
    const QString h = vb::LTrim(vb::Mid(linea, 25, 6));
    return h.mid(0, 2) + u':' + h.mid(2, 2) + u':' + h.mid(4, 2);
}

// The rows of a file wait here until all of it has been read, so a Fallo on its last line leaves
// nothing to undo in the table.
struct Lectura {
    Socio socio;
    QList<Candidata> lineas;
};

// The whole file read into values; a Fallo for anything that stops it.
Lectura leerArchivo(const relojes::Lineas& lineas, db::Database& pal,
                    const llegadas::ContextoCarrera& c, const OpcionesTipesDos& o,
                    const AjustesTipesDos& a) {
    const bool kordia = a.comunidad == u"Kordia";
    // The clock licence is taken from the second line, so a shorter file cannot be assigned to
    // anyone.
    if (lineas.size() < 2) {
        throw Fallo{u"no tiene la linea del socio"_s};
    }
    Lectura l;
    l.socio = leerSocio(pal, vb::Mid(lineas[1], 9, 3), o.clubCodigo, c, a.confutm);
    const Socio& s = l.socio;

    // Sent pigeons: the race's basketed and clocked lines under any of its codes.
    int enviadas = 0;
    // A separate pass, because every row carries the total in palenv and the first row needs it
    // before the rest have been read. The three conditions must stay the same as those of the
    // staging loop below.
    for (const QString& linea : lineas) {
        if (esPaloma(linea) && marcada(marcaLinea(linea)) &&
            deLaCarrera(codigoLinea(linea), o.codigos)) {
            ++enviadas;
        }
    }

    const bool social = c.social;
    const bool nacional = QStringList{u"N"_s, u"A"_s, u"F"_s, u"R"_s}.contains(c.clase);
    // For any other class the file counts as read, with no rows and a count of 0.
    if (!social && !nacional) {
        return l;
    }
    const flight::MinutosConcurso horas = llegadas::PrepararHorasImportacion(c);
    // The model decides the column of the designation mark: 37 when it is empty, as for an unknown
    // clock, or begins with "V", and 42 otherwise.
    const bool columna37 = s.modelo.isEmpty() || s.modelo.startsWith(u'V');
    int n = 0;
    for (const QString& linea : lineas) {
        // Counted before any line is skipped, so that the number in an error message is the line's
        // place in the file, starting at 1.
        ++n;
        const QString marca = marcaLinea(linea);
        const QString codigo = codigoLinea(linea);
        if (!esPaloma(linea) || !marcada(marca) || !deLaCarrera(codigo, o.codigos)) {
            continue;
        }
        llegadas::FilaImportacion f;
        f.codigo = c.codigo;
        f.socio = s.licencia;
        f.anilla = anillaLinea(linea, n);
        const bool llegada = marca == u"!";
        // A "*" line has no arrival: its time and day are staged as blanks and those columns are
        // not read, so they cannot refuse the file.
        f.comprobacion = llegada ? horaLinea(linea) : u" "_s;
        f.dia = llegada ? diaLinea(linea, n, c.suelta) : u" "_s;
        f.club = o.clubCodigo;
        // A social race carries the pigeons counted above; a national one carries a fixed 10.
        f.palenv = social ? enviadas : 10;
        f.rosor = vb::Mid(linea, 17, 8).trimmed();
        f.carre = codigo.mid(2, 2);
        f.ordenadas = s.ordenadas;
        f.abcisas = s.abcisas;
        f.huso = s.huso;
        if (s.distancia) {
            // Just the row gets the rounded distance; the flight below is calculated from the
            // unrounded one.
            f.distancia = vb::Round(*s.distancia);
        }
        // Stays at its initial values for a basketing read or an unknown clock; the two texts are
        // written all the same.
        flight::Vuelo v;
        if (o.comprobacion && s.distancia) {
            v = llegadas::CalcularTiempoVueloImportacion(horas, f.comprobacion, f.dia,
                                                         *s.distancia);
        }
        f.tireal = vb::Format(v.tiempoGuardado, u"0.00"_s);
        f.velocidad = vb::Format(v.velocidadGuardada, u"0.0000"_s);
        if (social && o.desigSociales) {
            const QString flag = vb::LTrim(vb::Mid(linea, columna37 ? 37 : 42, 1));
            f.macom = flag == u"1" ? a.confdes1 : QString();
        }
        // Kordia stages a national race's ring only when the census has it.
        const bool enCenso =
            social || !kordia ||
            pal.exists(u"select panilla from paloma where panilla = ?"_s, {f.anilla});
        // A ring outside the census is kept too, since LeerTipesDos still counts its line.
        l.lineas.append({f, enCenso});
    }
    return l;
}

} // namespace

AjustesTipesDos leerAjustes(ProgramState& s) {
    AjustesTipesDos a;
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    // A missing or null setting counts as true, the same as the default of the struct.
    a.confutm = !utm.isValid() || utm.isNull() || utm.toBool();
    a.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    a.confdes1 = db::textOrEmpty(s.rsConfig, u"confdes1"_s);
    return a;
}

BusquedaTipesDos busquedaTipesDos(const OpcionesTipesDos& o) {
    const QString ruta = o.carpeta + u'0' + o.region + o.ta + o.club + u".*"_s;
    // Cuts after the last separator of either kind: "C:\Tipes\0102003.*" gives the folder
    // "C:\Tipes\" and the pattern "0102003.*". With no separator the search returns -1, so corte
    // is 0 and the drive case is tried next.
    qsizetype corte = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/')) + 1;
    if (corte == 0 && ruta.size() > 1 && ruta[1] == u':') {
        corte = 2; // a bare drive: "A:0102003.*"
    }
    return {ruta.left(corte), ruta.mid(corte)};
}

// Gives for example "0102003.117  24". The note on a clock without a member is added just to files
// that were read.
QString ArchivoTipesDos::linea() const {
    if (!leido) {
        return nombre + u"  No leido: "_s + motivo;
    }
    QString l = nombre + u"  "_s + QString::number(cuenta);
    if (!licenciaSinSocio.isEmpty()) {
        l += u"  Licencia de reloj "_s + licenciaSinSocio + u" sin socio en el club"_s;
    }
    return l;
}

QList<ArchivoTipesDos> LeerTipesDos(const fs::Files& files, db::Database& pal,
                                    llegadas::TablaImportacion& tabla,
                                    const llegadas::ContextoCarrera& c, const OpcionesTipesDos& o,
                                    const AjustesTipesDos& a,
                                    const std::function<void(const QString&)>& avance) {
    QList<ArchivoTipesDos> archivos;
    const BusquedaTipesDos b = busquedaTipesDos(o);
    // Listing takes the folder as written, but opening a file needs its resolved path.
    const QString carpeta = files.resolve(b.carpeta);
    for (const QString& nombre : files.list(b.carpeta, b.patron)) {
        // Calling an empty std::function throws, hence the test.
        if (avance) {
            avance(nombre);
        }
        ArchivoTipesDos archivo;
        archivo.nombre = nombre;
        // Reading the file and the season: a failure of the file passes it
        // over; one of the season stops the run (the caller rolls it back).
        Lectura l;
        try {
            l = leerArchivo(relojes::leerLineasDeTexto(carpeta + u'/' + nombre), pal, c, o, a);
        } catch (const Fallo& f) {
            archivo.leido = false;
            archivo.motivo = f.motivo;
        } catch (const text::FileError& e) {
            archivo.leido = false;
            archivo.motivo = e.problem();
        }
        if (!archivo.leido) {
            archivos.append(archivo);
            continue;
        }
        // An unknown clock is reported but does not stop the file: its rows are staged under the
        // clock licence.
        if (!l.socio.encontrado) {
            archivo.licenciaSinSocio = l.socio.licencia;
        }
        try {
            // Leaving this block without reaching commit drops the rows of this file and keeps
            // those of the files before it.
            db::Transaction t(tabla.db());
            for (const Candidata& cand : l.lineas) {
                const llegadas::FilaImportacion& f = cand.fila;
                if (tabla.existe(f.codigo, f.socio, f.anilla)) {
                    continue; // the first line of a ring wins
                }
                // Counts before the census test: 20 lines, of which 2 repeat staged rings and 3
                // are outside the census, give a count of 18 and 15 rows.
                ++archivo.cuenta;
                if (!cand.enCenso) {
                    continue; // counted, not staged
                }
                tabla.anadir(f);
            }
            t.commit();
        } catch (const db::Error& e) {
            // A row the staging table refuses: none of the file's stays.
            archivo.leido = false;
            // The count had been rising with each row, so it goes back to 0 now that none of them
            // stays.
            archivo.cuenta = 0;
            archivo.motivo = u"fila rechazada: "_s + db::errorText(e);
        }
        archivos.append(archivo);
    }
    return archivos;
}

// Names refused files alone; a clock without a member appears in the file's own line, not here.
QString ResultadoTipesDos::aviso() const {
    QStringList fallidos;
    for (const ArchivoTipesDos& a : archivos) {
        if (!a.leido) {
            fallidos << a.nombre + u": "_s + a.motivo;
        }
    }
    if (fallidos.isEmpty()) {
        return {};
    }
    return u"No se ha grabado ninguna paloma de estos archivos:\n"_s + fallidos.join(u'\n');
}

ResultadoTipesDos ComenzarTipesDos(ProgramState& s, const llegadas::ContextoCarrera& c,
                                   const OpcionesTipesDos& o,
                                   const std::function<void(const QString&)>& avance) {
    return leerEnTablaVacia<ResultadoTipesDos>(
        s, [&](llegadas::TablaImportacion& tabla, ResultadoTipesDos& r) {
            // Fills in archivos and nothing else. A refused file is a normal result here and does
            // not set detenida, so the rows of the other files are kept.
            r.archivos = LeerTipesDos(s.files(), s.dbPal, tabla, c, o, leerAjustes(s), avance);
        });
}

} // namespace importacion
