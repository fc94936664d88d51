/*
 * Reads a folder of member files and inserts the rings they list into paloma. run finds the folder
 * and files and passes them one at a time to importarArchivo, which looks the member up with
 * buscarSocio, filters the lines by the profile and gets the ring from anillaImportada. What
 * happened to a file comes back in an Archivo, from which run builds the list line and the notice.
 * A file that fails does not stop those after it.
 */
#include "clocks/tipes/ImportarPalomasTipes.h"

#include "clocks/importacion/LecturaTipesDos.h"
#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Strings.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace relojes {

// The default member values of PerfilImportacion are this profile, so changing a default there
// changes the Tipes import.
PerfilImportacion perfilTipes() {
    return {};
}

PerfilImportacion perfilCopia() {
    return {.primeraLinea = 36,
            .hastaPenultima = true,
            .lineasMinimas = 36,
            .exigeBlanco = false,
            .soloMarcadas = true,
            .cortePrefijo = false,
            .hembra = u"HEMBRA"_s,
            .macho = u"MACHO"_s,
            .sufijo = {},
            .ficherosCero = false,
            .progreso = false};
}

// With cortePrefijo, "ABC2312345" loses its first three characters and goes on as "2312345"; a
// field that begins with a digit is kept whole.
QString anillaImportada(const QString& linea, const PerfilImportacion& perfil) {
    QString anilla = vb::Trim(vb::Mid(linea, 1, 15));
    if (perfil.cortePrefijo && !anilla.isEmpty() && !anilla[0].isDigit()) {
        anilla = anilla.mid(3);
    }
    // Nothing after the year, or nothing the number can be read from: the
    // ring has no number to store.
    const QString normal = anillas::NormalizarAnilla(anilla);
    // The digit is looked for after the first two characters: "23" leaves nothing and is refused,
    // "2312345" leaves "12345" and passes. The test on "-0" catches a number that normalises to
    // zero.
    if (!anilla.mid(2).contains(QRegularExpression(u"[0-9]"_s)) || normal.endsWith(u"-0"_s)) {
        return {};
    }
    return normal;
}

namespace {

struct Socio {
    bool encontrado = false;
    QString licencia, nombre;
};

// When several members share the clock licence within the club, the order by makes the lowest
// slicencia the one taken. No match leaves encontrado false, which the caller must test before
// using the other fields.
Socio buscarSocio(db::Database& pal, const QString& licenciaReloj, const QString& club) {
    db::Reader r = pal.read(u"select slicencia, snombre from socios where rtrim(slicenreloj) = ? "
                            u"and sclub = ? order by slicencia"_s,
                            {vb::RTrim(licenciaReloj), club});
    Socio s;
    if (r.next()) {
        s.encontrado = true;
        s.licencia = r.text(0);
        s.nombre = r.text(1);
    }
    return s;
}

// Position 47 is counted after the leading blanks are removed, unlike the ring and sex columns,
// which are counted from the start of the raw line. A line too short to reach it gives an empty
// mark and is not taken.
bool marcada(const QString& linea) {
    const QString marca = vb::Mid(vb::LTrim(linea), 47, 1);
    return marca == u"*"_s || marca == u"!"_s;
}

struct Archivo {
    // Left empty when the file is to add nothing to the list; run tests for that.
    QString linea;
    QString fallo;     // why none of its pigeons were added
    int sinNumero = 0; // pigeon lines whose ring gives no number
};

Archivo importarArchivo(db::Database& pal, const QString& ruta, const QString& nombre,
                        const QString& club, const PerfilImportacion& p,
                        const AvanceImportacion& avance) {
    Archivo a;
    // The file is walked through its index, never held whole.
    const text::TextIndex lineas(ruta);
    if (lineas.isEmpty()) {
        a.linea = nombre + u"  Vacío"_s; // said, or the file would seem never read
        return a;
    }
    if (lineas.size() <= p.lineasMinimas) {
        return a; // passed over, no line
    }
    // Starting at 1 keeps the bar's maximum above zero even when no line begins with three blanks.
    int maximo = 1;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        maximo += lineas.line(i).startsWith(u"   "_s) ? 1 : 0;
    }
    // Characters 9 to 11 of the second line hold the clock licence. A file of one line gives an
    // empty licence instead of reading past the index.
    const Socio socio =
        buscarSocio(pal, vb::Mid(lineas.size() > 1 ? lineas.line(1) : QString(), 9, 3), club);
    if (!socio.encontrado) {
        a.linea = nombre + u"  S.S.L.T."_s;
        return a;
    }
    int cuenta = 0;
    int posicion = 1;
    const qsizetype fin = lineas.size() - (p.hastaPenultima ? 1 : 0);
    try {
        db::Transaction t(pal);
        for (qsizetype i = p.primeraLinea - 1; i < fin; ++i) {
            const QString linea = lineas.line(i);
            if (p.exigeBlanco && !linea.startsWith(u' ')) {
                continue;
            }
            if (p.soloMarcadas && !marcada(linea)) {
                continue;
            }
            if (avance && p.progreso) {
                // posicion counts the lines that pass the filters, maximo those beginning with
                // three blanks, so posicion can overtake it and is capped.
                avance(std::min(posicion, maximo), maximo);
            }
            ++posicion;
            const QString anilla = anillaImportada(linea, p);
            if (anilla.isEmpty()) {
                ++a.sinNumero;
                continue;
            }
            // Rings inserted earlier in this transaction are found too, so a ring repeated within
            // the file is added once. A ring already held is skipped without being counted or
            // reported.
            if (pal.exists(u"select panilla from paloma where panilla = ?"_s, {anilla})) {
                continue;
            }
            // The sex letter stands right after the 15 columns of the ring; anything other than
            // "H", a blank included, is stored as macho.
            const QString sexo = vb::Mid(linea, 16, 1) == u"H"_s ? p.hembra : p.macho;
            pal.execute(u"insert into paloma (panilla, pclub, psocio, psexo, psnombre) "
                        u"values (?, ?, ?, ?, ?)"_s,
                        {anilla, club, socio.licencia, sexo, socio.nombre});
            ++cuenta;
        }
        t.commit();
    } catch (const db::Error& e) {
        // The error leaves the block before commit, so the count goes back to 0 to agree with no
        // pigeon having been added.
        a.fallo = db::errorText(e);
        cuenta = 0;
    }
    a.linea = nombre + u"  "_s + QString::number(cuenta) + p.sufijo;
    return a;
}

} // namespace

ResultadoImportacion run(db::Database& pal, const fs::Files& files, const QString& carpeta,
                         const PartesTipes& partes, const QString& club,
                         const PerfilImportacion& perfil, const AvanceImportacion& avance) {
    ResultadoImportacion r;
    importacion::OpcionesTipesDos o;
    o.carpeta = carpeta;
    o.region = partes.region;
    o.ta = partes.ta;
    o.club = partes.club;
    const importacion::BusquedaTipesDos b = importacion::busquedaTipesDos(o);
    const QString ruta = files.resolve(b.carpeta);
    if (ruta.isEmpty() || !QDir(ruta).exists()) {
        if (perfil.ficherosCero) {
            r.lineas.append(u"0 Ficheros"_s);
        }
        return r;
    }
    QStringList avisos;
    for (const QString& nombre : files.list(b.carpeta, b.patron)) {
        Archivo a;
        try {
            // If this throws, the assignment does not take place and the Archivo is still blank,
            // so the handlers have to set the list line themselves.
            a = importarArchivo(pal, ruta + u'/' + nombre, nombre, club, perfil, avance);
        } catch (const text::FileError& e) {
            a.linea = nombre + u"  0"_s + perfil.sufijo;
            a.fallo = e.problem();
        } catch (const db::Error& e) {
            a.linea = nombre + u"  0"_s + perfil.sufijo;
            // Insert errors are dealt with inside importarArchivo; what arrives here comes from
            // outside its transaction, such as the member search, so the database path is named as
            // well.
            a.fallo = pal.path() + u": "_s + db::errorText(e);
        }
        if (!a.linea.isEmpty()) {
            r.lineas.append(a.linea);
        }
        if (!a.fallo.isEmpty()) {
            avisos.append(nombre + u": no se ha importado ninguna paloma: "_s + a.fallo);
        }
        if (a.sinNumero > 0) {
            avisos.append(nombre + u": "_s + QString::number(a.sinNumero) +
                          u" anillas sin numero pasadas por alto"_s);
        }
    }
    r.aviso = avisos.join(u'\n');
    return r;
}

} // namespace relojes
