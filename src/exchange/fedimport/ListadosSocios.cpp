/*
 * Reads member files of three kinds (coordinates, loft registry numbers, tandems) and writes their
 * values into rows of `socios` that already exist; nothing is inserted. Each kind supplies one
 * function that makes a row from a line and one that makes a licence and its bound values from a
 * row; the templates `listar`, `previa`, `grabarEnSocios` and `grabarPrevia` do the rest. A
 * listing holds its rows in memory, while a preview keeps an index into the file and makes rows on
 * demand. Both stores end in `grabarEnSocios`, which finds members through `primerSocio` and
 * updates them inside the single transaction of `grabarFilas`. A preview's store reads the lines
 * again, so `releyendo` wraps it to turn a file failure into a result.
 */
#include "exchange/fedimport/ListadosSocios.h"

#include "common/anillas/Anillas.h"
#include "exchange/common/Licencias.h"
#include "exchange/common/Regional.h"
#include "exchange/fedimport/Listados.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/FilasConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"

using namespace Qt::StringLiterals;
using namespace importacion;
using intercambio::FormaLicencia;
using intercambio::formaLicencia;

namespace fedimport {

namespace listados {

PorTexto<ClubGuardado> clubesGuardados(db::Database& pal) {
    PorTexto<ClubGuardado> clubes;
    // The order decides which club wins: `poner` keeps the first value, so of two codes that
    // compare equal the one with the lower rowid is found. The columns follow the field order of
    // ClubGuardado after the code.
    db::Reader c = pal.read(u"select ccodigo, ntipo, cnombrea from club order by rowid"_s);
    while (c.next())
        clubes.poner(c.text(0), {c.text(1), c.text(2)});
    return clubes;
}

// The name goes into the SQL as text, since a table name cannot be bound, so it must be a constant
// of the code. The count only sizes a reservation; a table that changes afterwards does no harm.
qsizetype filasDe(db::Database& pal, const QString& tabla) {
    db::Reader n = pal.read(u"select count(*) from %1"_s.arg(tabla));
    return n.next() ? static_cast<qsizetype>(n.number(0)) : 0;
}

// Licences that differ only in letter case or trailing blanks share one key, so just the member
// with the lowest rowid is ever updated through this index.
PorTexto<qint64> primerSocio(db::Database& pal) {
    PorTexto<qint64> filas;
    filas.reservar(filasDe(pal, u"socios"_s));
    // A member without a licence is found by no line.
    db::Reader r = pal.read(u"select rowid, slicencia from socios order by rowid"_s);
    while (r.next()) {
        const QString licencia = r.text(1);
        if (!licencia.trimmed().isEmpty())
            filas.poner(licencia, r.value(0).toLongLong());
    }
    return filas;
}

void grabarFilas(db::Database& pal, qsizetype filas, const std::function<qint64(qsizetype)>& numero,
                 ResultadoGrabar& r, const AvanceImportacion& avance,
                 const std::function<void(qsizetype)>& grabar) {
    // Lives outside the `try` so that the handler can tell which row failed; -1 means that no row
    // was under way, as when the transaction is being opened.
    qsizetype i = -1;
    try {
        db::Transaction t(pal);
        for (i = 0; i < filas; ++i) {
            grabar(i);
            // Reports after each full block of 1024 rows: at i = 1023 the value told is 1024. The
            // last, partial block is covered by the call after the loop.
            if (i % 1024 == 1023)
                avanzar(avance, i + 1, filas);
        }
        // From here an error belongs to the commit, not to a row; without the reset it would be
        // told under the number of a row that does not exist, `filas` being one past the last
        // index.
        i = -1;
        avanzar(avance, filas, filas);
        t.commit();
    } catch (const db::Error& e) {
        // For a preview `numero` reads the row's line again and may itself throw text::FileError,
        // which then leaves this function and is told by `releyendo`. Exceptions other than
        // db::Error pass through as well, with the transaction never committed.
        r.error = i >= 0 ? u"Fila %1: %2"_s.arg(numero(i)).arg(db::errorText(e)) : db::errorText(e);
        // The rows counted and the warnings gathered before the failure belong to work that was
        // rolled back, so neither may reach the caller.
        r.grabados = 0;
        r.avisos.clear();
    }
}

// Callers may leave the progress function out; calling an empty std::function would throw, so
// every report goes through here.
void avanzar(const AvanceImportacion& avance, qint64 valor, qint64 maximo) {
    if (avance)
        avance(valor, maximo);
}

} // namespace listados

using namespace listados;

namespace {

// A field of a member census line where its layout places it, as it stands.
QString socio(const QString& linea, const QString& campo) {
    return formatos::columna(linea, formatos::ficheroSocios(), campo);
}

// The texts a row shares with the one before (its club, the blank fields)
// held once through `c`.
void compartir(FilaCoordenadasSocio& f, Compartidos& c) {
    // `listar` picks the overload by its row type, so a new kind of row needs one of its own. Only
    // texts likely to repeat from line to line are given; the licence and the name are left out.
    c({&f.club, &f.huso});
}
void compartir(FilaRegistro& f, Compartidos& c) {
    // Cell 0 is the licence, which is left out of the sharing.
    c(f.celdas, 1);
}
void compartir(FilaTanden& f, Compartidos& c) {
    c({&f.club, &f.ta, &f.segunda, &f.licenciaTanden, &f.nombreTanden, &f.nombreClub});
}

// The file's lines after its caption line, each with its row number; a line
// holding a control character is left out, named.
template <class Listado, class Leer>
Listado listar(const QString& ruta, formatos::ClaseCenso clase, const AvanceImportacion& avance,
               Leer leer) {
    Listado l;
    formatos::LecturaCenso leido = formatos::leerCenso(ruta, clase);
    if (!leido.ok()) {
        l.error = ErrorLectura{leido.rechazo};
        return l;
    }
    const formatos::LineasFichero lineas = std::move(leido.lineas);
    const qint64 maximo = lineas.size();
    // An empty file has no caption line either: the size less one would be -1, which is raised to
    // 0.
    l.filas.reserve(std::max<qsizetype>(lineas.size() - 1, 0));
    Compartidos compartido;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (formatos::apartarDeControl(lineas, i, l.apartadas))
            continue;
        l.filas.append(leer(lineas[i], static_cast<qint64>(i)));
        // Done on the row already in the list, since the sharing replaces its texts in place.
        compartir(l.filas.last(), compartido);
        if (i % 1024 == 0)
            avanzar(avance, i, maximo);
    }
    avanzar(avance, maximo, maximo);
    return l;
}

// The licence a row seeks and the values it writes.
struct Valores {
    QString licencia;
    // In the order of the question marks in the assignment text; `grabarEnSocios` appends the
    // rowid for the last one.
    db::Params valores;
};

// Each row's values written by `asignar` into the first member of its
// licence; `valores` gives them, or nothing for a row passed over.
// The `n` rows `filaDe` gives.
template <class Fila>
ResultadoGrabar grabarEnSocios(
    db::Database& pal, qsizetype n, const std::function<Fila(qsizetype)>& filaDe,
    const AvanceImportacion& avance, const QString& asignar,
    const std::function<std::optional<Valores>(const Fila&, ResultadoGrabar&)>& valores) {
    ResultadoGrabar r;
    // Built once before the transaction. It stays valid throughout because none of the assignments
    // used here changes `slicencia` or adds members.
    const PorTexto<qint64> socios = primerSocio(pal);
    const QString sql = u"update socios set %1 where rowid = ?"_s.arg(asignar);
    grabarFilas(
        pal, n, [&](qsizetype i) { return filaDe(i).numero; }, r, avance,
        [&](qsizetype i) {
            // Runs before the member is sought, so a warning it adds is told even for a licence
            // the season does not have.
            std::optional<Valores> v = valores(filaDe(i), r);
            if (!v)
                return;
            // A licence without a member is passed over with no warning and no count. An empty
            // licence ends here too, as `primerSocio` leaves blank ones out.
            const qint64* socio = socios.buscar(v->licencia);
            if (!socio)
                return;
            v->valores.append(*socio);
            pal.execute(sql, v->valores);
            // Counts updates, not members: a licence listed twice writes the same member twice,
            // counts 2, and the later row's values remain.
            ++r.grabados;
        });
    return r;
}

template <class Fila>
ResultadoGrabar grabarEnSocios(
    db::Database& pal, const QList<Fila>& filas, const AvanceImportacion& avance,
    const QString& asignar,
    const std::function<std::optional<Valores>(const Fila&, ResultadoGrabar&)>& valores) {
    return grabarEnSocios<Fila>(
        pal, filas.size(), [&](qsizetype i) { return filas[i]; }, avance, asignar, valores);
}

// Every record after the caption line of the file at `ruta` (but those left
// out for a control character, named), a row of `columnas` cells made by
// `celdas` from its line and row number, read from the file as the list
// shows it.
template <class Previa>
Previa previa(const QString& ruta, formatos::ClaseCenso clase, int columnas,
              std::function<QStringList(const QString& linea, qint64 n)> celdas) {
    Previa p;
    formatos::LecturaCenso leido = formatos::leerCenso(ruta, clase);
    if (!leido.ok()) {
        p.error = ErrorLectura{leido.rechazo};
        return p;
    }
    p.cortas = leido.cortas.size();
    // Record numbers counted from 1 with the caption line as 1, hence the start at 2, while
    // `apartarDeControl` takes the index from 0. A file of a caption and three good lines gives 2,
    // 3, 4.
    QList<qsizetype> lineas;
    lineas.reserve(leido.registros());
    for (qsizetype n = 2; n <= leido.lineas.size(); ++n)
        if (!formatos::apartarDeControl(leido.lineas, n - 1, p.apartadas))
            lineas << n;
    // The cell function is kept and called whenever a row is asked for, long after this function
    // has returned, so `celdas` must own all it uses and hold no reference to a caller's locals.
    p.filas = std::make_shared<formatos::FilasConcurso>(
        leido.lineas.indice(), std::move(lineas), columnas,
        [celdas = std::move(celdas)](const QString& x, int i) { return celdas(x, i + 1); });
    return p;
}

// A preview's rows stored by `grabar`, each made by `fila` from its line
// read from the file again and its row number, as the preview made it: a
// file that can no longer be read stores nothing and is told.
template <class Fila>
ResultadoGrabar
grabarPrevia(db::Database& pal, const formatos::FilasConcurso& filas,
             const std::function<Fila(const QString& linea, qint64 n)>& fila,
             const AvanceImportacion& avance, const QString& asignar,
             const std::function<std::optional<Valores>(const Fila&, ResultadoGrabar&)>& valores) {
    // A text::FileError raised while a line is read again is not caught by `grabarFilas`: it
    // leaves the transaction uncommitted and arrives here, so rows updated before the failure are
    // not kept.
    return releyendo([&] {
        return grabarEnSocios<Fila>(
            pal, filas.rowCount(),
            [&](qsizetype i) { return fila(filas.leerLinea(int(i)), static_cast<qint64>(i) + 1); },
            avance, asignar, valores);
    });
}

} // namespace

ResultadoGrabar listados::releyendo(const std::function<ResultadoGrabar()>& grabar) {
    try {
        return grabar();
    } catch (const text::FileError& e) {
        // A fresh result, so nothing counted or warned in the interrupted run is carried over.
        ResultadoGrabar r;
        r.error = formatos::ficheroIlegible(e.path(), e);
        return r;
    }
}

// ---- Coordinates

QString licenciaCoordenadas(const QString& licencia, core::Instalacion instalacion,
                            const QString& tipoClub) {
    const QString l = formaLicencia(licencia.trimmed().toUpper(), FormaLicencia::SinPrefijo,
                                    instalacion, tipoClub);
    // The emptiness test must come first, as an empty text has no first character. Only a licence
    // starting with a digit is reduced to its numeric value; one starting with a letter stays as
    // `formaLicencia` gave it.
    return !l.isEmpty() && l[0].isDigit() ? anillas::ValorNumerico(l) : l;
}

QStringList FilaCoordenadasSocio::columnas(bool conComa) const {
    const auto mostrar = [conComa](const QString& t) {
        return conComa ? intercambio::coma(t, true) : t;
    };
    // Eight cells, the last one blank; their number must agree with `kColumnasCoordenadas`, which
    // the preview declares. The comma affects only what is shown, since the store uses the parsed
    // numbers.
    return {QString::number(numero), licencia,        nombre, club,
            mostrar(ordenada),       mostrar(abcisa), huso,   QString()};
}

namespace {

FilaCoordenadasSocio filaCoordenadas(const QString& linea, qint64 n,
                                     const PorTexto<ClubGuardado>& clubes,
                                     core::Instalacion instalacion) {
    FilaCoordenadasSocio f;
    f.numero = n;
    // The file gives the club's code, used here to find its type, which shapes the licence, and
    // its name, which is shown. For an unknown code the type is empty and the name a single blank.
    const ClubGuardado* c = clubes.buscar(socio(linea, u"sclub"_s));
    f.licencia =
        licenciaCoordenadas(socio(linea, u"slicencia"_s), instalacion, c ? c->tipo : QString());
    f.nombre = socio(linea, u"snombre"_s);
    f.club = c ? c->nombre : u" "_s;
    f.ordenada = socio(linea, u"sordenada"_s);
    f.abcisa = socio(linea, u"sabcisa"_s);
    f.huso = socio(linea, u"shuso"_s);
    // The texts are kept for display and the parsed numbers for the store, so a row whose
    // coordinate is no number is still listed and is refused only when storing.
    f.valorOrdenada = text::leerNumero(f.ordenada);
    f.valorAbcisa = text::leerNumero(f.abcisa);
    return f;
}

std::optional<Valores> valoresCoordenadas(const FilaCoordenadasSocio& f, ResultadoGrabar& r) {
    // Tests whether a number was read, not its value: a coordinate of 0 is stored. One bad
    // coordinate is enough to pass the whole row over, its zone included.
    if (!f.valorOrdenada || !f.valorAbcisa) {
        r.avisos.append(u"Fila %1, licencia %2: la ordenada o la abscisa no es un "
                        u"n\u00famero"_s.arg(f.numero)
                            .arg(f.licencia));
        return std::nullopt;
    }
    return Valores{f.licencia, {*f.valorOrdenada, *f.valorAbcisa, f.huso.trimmed()}};
}

// The order is that of the values in `valoresCoordenadas`; changing one without the other would
// write a value into the wrong column.
const QString kAsignarCoordenadas = u"sordenada = ?, sabcisa = ?, shuso = ?"_s;

} // namespace

ListadoCoordenadas verCoordenadasSocios(db::Database& pal, const QString& ruta,
                                        core::Instalacion instalacion,
                                        const AvanceImportacion& avance) {
    const PorTexto<ClubGuardado> clubes = clubesGuardados(pal);
    return listar<ListadoCoordenadas>(ruta, formatos::ClaseCenso::Socios, avance,
                                      [&](const QString& linea, qint64 n) {
                                          return filaCoordenadas(linea, n, clubes, instalacion);
                                      });
}

PreviaCoordenadas abrirCoordenadasSocios(db::Database& pal, const QString& ruta,
                                         core::Instalacion instalacion, bool conComa) {
    // Shared and captured by value because the preview makes its rows after this function has
    // returned. `verCoordenadasSocios` can capture a local by reference, as its rows are all made
    // before it ends.
    const auto clubes = std::make_shared<const PorTexto<ClubGuardado>>(clubesGuardados(pal));
    return previa<PreviaCoordenadas>(
        ruta, formatos::ClaseCenso::Socios, kColumnasCoordenadas,
        [clubes, instalacion, conComa](const QString& linea, qint64 n) {
            return filaCoordenadas(linea, n, *clubes, instalacion).columnas(conComa);
        });
}

ResultadoGrabar grabarCoordenadasSocios(db::Database& pal, const QList<FilaCoordenadasSocio>& filas,
                                        const AvanceImportacion& avance) {
    return grabarEnSocios<FilaCoordenadasSocio>(pal, filas, avance, kAsignarCoordenadas,
                                                valoresCoordenadas);
}

ResultadoGrabar grabarCoordenadasSocios(db::Database& pal, const formatos::FilasConcurso& filas,
                                        core::Instalacion instalacion,
                                        const AvanceImportacion& avance) {
    // The clubs are read again at storing time, and `instalacion` should be the one the preview
    // was opened with: both shape the licence by which the member is sought.
    const PorTexto<ClubGuardado> clubes = clubesGuardados(pal);
    return grabarPrevia<FilaCoordenadasSocio>(
        pal, filas,
        [&](const QString& linea, qint64 n) {
            return filaCoordenadas(linea, n, clubes, instalacion);
        },
        avance, kAsignarCoordenadas, valoresCoordenadas);
}

// ---- Loft registry numbers

QStringList FilaRegistro::columnas() const {
    // The row number goes in front, so a row has one cell more than the record has fields, which
    // is the `+ 1` in `abrirFicheroRegistros`.
    return QStringList{QString::number(numero)} + celdas;
}

namespace {

// The licence trimmed, then every other field of the record.
FilaRegistro filaRegistro(const QString& linea, qint64 n) {
    const text::RecordLayout& l = formatos::ficheroRegistro();
    FilaRegistro f;
    f.numero = n;
    f.celdas.reserve(l.size());
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QString c = formatos::columna(linea, l, l.field(i).name);
        // Only the first field, the licence, is trimmed, because it is sought among the members
        // and leading blanks would count in the comparison. The rest are shown as the file has
        // them.
        f.celdas.append(i == 0 ? c.trimmed() : c);
    }
    return f;
}

std::optional<Valores> valoresRegistro(const FilaRegistro& f, ResultadoGrabar&) {
    // No row is refused: an empty registry number is written too and replaces the one the member
    // had. The licence is sought without any change of prefix, so no clubs are needed for this
    // kind.
    return Valores{f.licencia(), {f.registro()}};
}

} // namespace

ListadoRegistros verFicheroRegistros(const QString& ruta, const AvanceImportacion& avance) {
    return listar<ListadoRegistros>(ruta, formatos::ClaseCenso::Registro, avance, filaRegistro);
}

PreviaRegistros abrirFicheroRegistros(const QString& ruta) {
    return previa<PreviaRegistros>(
        ruta, formatos::ClaseCenso::Registro, int(formatos::ficheroRegistro().size()) + 1,
        [](const QString& x, qint64 n) { return filaRegistro(x, n).columnas(); });
}

ResultadoGrabar grabarRegistros(db::Database& pal, const QList<FilaRegistro>& filas,
                                const AvanceImportacion& avance) {
    return grabarEnSocios<FilaRegistro>(pal, filas, avance, u"registro = ?"_s, valoresRegistro);
}

ResultadoGrabar grabarRegistros(db::Database& pal, const formatos::FilasConcurso& filas,
                                const AvanceImportacion& avance) {
    return grabarPrevia<FilaRegistro>(pal, filas, filaRegistro, avance, u"registro = ?"_s,
                                      valoresRegistro);
}

// ---- Tandems

QStringList FilaTanden::columnas() const {
    // Nine cells, to agree with `kColumnasTanden`.
    return {QString::number(numero), licencia,    nombre, club, nombreClub, ta, segunda,
            licenciaTanden,          nombreTanden};
}

namespace {

FilaTanden filaTanden(const QString& linea, qint64 n, const PorTexto<ClubGuardado>& clubes) {
    FilaTanden f;
    f.numero = n;
    // Only trimmed here, so the window shows the licence as the file writes it; the prefix is
    // dropped by `valoresTanden` at storing. The club's code is kept in the row for that step.
    f.licencia = socio(linea, u"slicencia"_s).trimmed();
    f.nombre = socio(linea, u"snombre"_s);
    f.club = socio(linea, u"sclub"_s);
    f.nombreTanden = socio(linea, u"snotanden"_s);
    f.licenciaTanden = socio(linea, u"slitanden"_s);
    f.ta = socio(linea, u"standen"_s);
    f.segunda = socio(linea, u"liccon2"_s);
    const ClubGuardado* c = clubes.buscar(f.club);
    // A known club without a name is shown as a blank, the same as an unknown one.
    f.nombreClub = c && !c->nombre.isEmpty() ? c->nombre : u" "_s;
    return f;
}

// The marks stand in the order of the values given by `valoresTanden`.
const QString kAsignarTanden = u"standen = ?, liccon2 = ?, slitanden = ?, snotanden = ?"_s;

// The values a tandem row writes: the licences lose their prefix for a
// member of a normal club.
std::function<std::optional<Valores>(const FilaTanden&, ResultadoGrabar&)>
valoresTanden(std::shared_ptr<const PorTexto<ClubGuardado>> clubes, core::Instalacion instalacion) {
    // The returned function outlives this call, so it shares ownership of the clubs instead of
    // referring to them.
    return [clubes, instalacion](const FilaTanden& f, ResultadoGrabar&) -> std::optional<Valores> {
        const ClubGuardado* c = clubes->buscar(f.club);
        const QString tipo = c ? c->tipo : QString();
        // All three licences of the row are shaped by the type of the row's own club, the tandem
        // partner's included; an unknown club gives an empty type.
        const auto sinPrefijo = [&](const QString& l) {
            return formaLicencia(l, FormaLicencia::SinPrefijo, instalacion, tipo);
        };
        // Every row gives values, so blank tandem fields in the file overwrite what the member had
        // stored.
        return Valores{sinPrefijo(f.licencia),
                       {f.ta.trimmed(), sinPrefijo(f.segunda), sinPrefijo(f.licenciaTanden),
                        f.nombreTanden.trimmed()}};
    };
}

} // namespace

ListadoTanden verTanden(db::Database& pal, const QString& ruta, const AvanceImportacion& avance) {
    const PorTexto<ClubGuardado> clubes = clubesGuardados(pal);
    return listar<ListadoTanden>(
        ruta, formatos::ClaseCenso::Socios, avance,
        [&](const QString& linea, qint64 n) { return filaTanden(linea, n, clubes); });
}

PreviaTanden abrirTanden(db::Database& pal, const QString& ruta) {
    const auto clubes = std::make_shared<const PorTexto<ClubGuardado>>(clubesGuardados(pal));
    return previa<PreviaTanden>(ruta, formatos::ClaseCenso::Socios, kColumnasTanden,
                                [clubes](const QString& linea, qint64 n) {
                                    return filaTanden(linea, n, *clubes).columnas();
                                });
}

ResultadoGrabar grabarTanden(db::Database& pal, const QList<FilaTanden>& filas,
                             core::Instalacion instalacion, const AvanceImportacion& avance) {
    return grabarEnSocios<FilaTanden>(
        pal, filas, avance, kAsignarTanden,
        valoresTanden(std::make_shared<const PorTexto<ClubGuardado>>(clubesGuardados(pal)),
                      instalacion));
}

ResultadoGrabar grabarTanden(db::Database& pal, const formatos::FilasConcurso& filas,
                             core::Instalacion instalacion, const AvanceImportacion& avance) {
    // One reading of the clubs serves both uses: making each row again from its line and shaping
    // its licences.
    const auto clubes = std::make_shared<const PorTexto<ClubGuardado>>(clubesGuardados(pal));
    return grabarPrevia<FilaTanden>(
        pal, filas, [&](const QString& linea, qint64 n) { return filaTanden(linea, n, *clubes); },
        avance, kAsignarTanden, valoresTanden(clubes, instalacion));
}

} // namespace fedimport
