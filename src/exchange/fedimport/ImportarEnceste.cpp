#include "exchange/fedimport/ImportarEnceste.h"

#include "exchange/fedimport/ImportarDatos.h"
#include "exchange/fedimport/ReglasConcurso.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace fedimport {

namespace {

using formatos::JuegoColumnas;

const formatos::FicheroConcurso& actual() {
    return formatos::ficheroConcurso(JuegoColumnas::Actual);
}

// The pigeon row's columns the basketing stores, in the file's layout; the
// arrival, distance, flight time and speed wait for the arrivals file.
text::RecordLayout filaEnceste(bool nuevas) {
    text::RecordLayout r = columnasDe(
        formatos::ficheroConcurso(nuevas ? JuegoColumnas::Actual : JuegoColumnas::FilaAntigua)
            .datos,
        {u"socio", u"club", u"anilla", u"nreloj", u"desviacion1", u"desviacion2", u"palenv",
         u"macom", u"Norva", u"pais", u"sordenada", u"sabcisa", u"rosor"});
    return r;
}

// The file as read and checked, before anything is stored.
struct Lectura {
    qint64 lineas = 0;
    std::optional<text::Record> concurso; // the first race line
    QList<text::Record> palclub, filas;
    QString codigo; // the window's, trimmed
    QDate fecha;    // the release date
    QString enceste;
    // The store's progress, one step a line.
    AvanceImportacion avance;
    qint64 hechas = 0;
    void avanzar(qint64 n = 1) {
        hechas = std::min(hechas + n, lineas);
        if (avance)
            avance(hechas, lineas);
    }
};

// Reads the file's sections in order (the race lines from its first line,
// the club conditions after their caption, the pigeon rows after theirs)
// and checks the date boxes: the refusal, or empty.
QString leer(const OpcionesConcurso& o, const text::RecordLayout& carrera, bool todo, Lectura& x) {
    const QString rechazo = rechazoFichero(o.ruta);
    QStringList lineas;
    if (const auto error = leerLineas(o.ruta, lineas))
        return error->mensaje;
    if (formatos::juegoColumnas(lineas) == JuegoColumnas::CodigoCorto)
        return rechazo + u"es del formato antiguo, con c\u00f3digos de concurso de cinco "
                         u"caracteres"_s;
    x.lineas = lineas.size();
    x.codigo = o.codigo.trimmed();
    const qsizetype n = lineas.size();
    qsizetype i = 0;
    const auto empieza = [&](QStringView marca) { return i < n && lineas[i].startsWith(marca); };
    try {
        const text::RecordReader concursos(carrera);
        do {
            if (empieza(u" C") && !x.concurso)
                x.concurso = concursos.read(lineas[i], i + 1);
            ++i;
        } while (empieza(u" C"));
        if (todo) {
            ++i;
            const text::RecordReader palclub(lineaPalclub());
            while (empieza(u" P"))
                x.palclub << palclub.read(lineas[i], i + 1), ++i;
            ++i;
            const text::RecordReader filas(filaEnceste(o.filasNuevas));
            while (empieza(u" D"))
                x.filas << filas.read(lineas[i], i + 1), ++i;
        }
    } catch (const text::RecordError& e) {
        return rechazo + faltaDeLectura(e);
    }
    if (!x.concurso)
        return {};
    const QChar sep = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];
    const QString fechas = leerFechas(o.suelta, o.enceste, sep, x.fecha, x.enceste);
    return fechas.isEmpty() ? QString() : rechazo + fechas;
}

QVariant concursoGuardado(db::Database& pal, const QString& codigo) {
    db::Reader r = pal.read(u"select rowid from concurso where Trim(cocodigo) = ?"_s, {codigo});
    return r.next() ? r.value(0) : QVariant();
}

// The age class admits the ring: "A" every ring, "J" those of the year
// before the season, "P" the season's; any other class none.
bool admiteEdad(const QString& edad, const QString& anilla, int temporada) {
    if (edad == u"A"_s)
        return true;
    const int ano = static_cast<int>(vb::Val(anilla.left(2)));
    if (edad == u"J"_s)
        return ano == (temporada + 99) % 100;
    if (edad == u"P"_s)
        return ano == temporada;
    return false;
}

void grabarConcurso(db::Database& pal, const OpcionesConcurso& o, const Lectura& x) {
    const text::Record& c = *x.concurso;
    if (!concursoGuardado(pal, x.codigo).isNull())
        return;
    pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, "
                u"coabcisa, cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, "
                u"coconcens, cociento, conasofe, coadujov, coenceste, coef, nsector) "
                u"values (?, ?, ?, ?, 0, 0, '__:__', ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {x.codigo, c.text(u"conombre"_s), x.fecha, c.number(u"codias"_s),
                 c.text(u"cohuso"_s), c.text(u"coamanecer"_s), c.text(u"coatardecer"_s),
                 c.text(u"coconcens"_s), c.number(u"cociento"_s), primera(o.nasofe),
                 primera(o.adujov), x.enceste, formatos::coeficienteConcurso(c),
                 formatos::sectorConcurso(c)});
}

void grabarPalclub(db::Database& pal, Lectura& x) {
    for (const text::Record& p : x.palclub) {
        x.avanzar();
        const QString club = p.text(u"pcclub"_s);
        if (pal.exists(u"select 1 from palclub where pcclub = ? and pcccodigo = ?"_s,
                       {club, x.codigo}))
            continue;
        pal.execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, "
                    u"pcrema) values (?, ?, ?, ?, ?, ?)"_s,
                    {x.codigo, club, p.integer(u"pcnsocio"_s), p.integer(u"pcpaloma"_s),
                     p.text(u"pctice"_s), p.text(u"pcrema"_s)});
    }
}

void grabarFilas(db::Database& pal, const OpcionesConcurso& o, Lectura& x) {
    const bool nuevas = o.filasNuevas;
    const QString clase = primera(o.nasofe), edad = primera(o.adujov);
    const QString nasofe = o.nasofe.left(1).toUpper();
    const int temporada = o.temporada.toInt();
    std::map<QString, QString> tipos;
    for (const text::Record& f : x.filas) {
        x.avanzar();
        const QString clubFila = f.text(u"club"_s);
        auto tipo = tipos.find(clubFila);
        if (tipo == tipos.end()) {
            db::Reader r = pal.read(u"select ntipo from club where ccodigo = ?"_s, {clubFila});
            tipo = tipos.emplace(clubFila, r.next() ? r.text(0) : QString()).first;
        }
        const QString licencia = licenciaDeFila(f.text(u"socio"_s), o.instalacion, tipo->second);
        if (licencia == u"0"_s)
            continue;
        db::Reader socio =
            pal.read(u"select sclub, zonas from socios where slicencia = ?"_s, {licencia});
        if (!socio.next())
            continue;
        // The newer rows keep the club they name; the older ones take the member's.
        const QString club = nuevas ? clubFila : socio.text(0);
        const QString codigo =
            o.segunZona ? codigoSegunZona(x.codigo, clase, socio.text(1)) : x.codigo;
        const QString anilla = anillaDeFila(f.text(u"anilla"_s), nuevas);
        const QString rosor = f.text(u"rosor"_s);
        if (nuevas && rosor.isEmpty())
            continue;
        if (!admiteEdad(edad, anilla, temporada))
            continue;
        if (o.controlCenso && !pal.exists(u"select 1 from paloma where panilla = ?"_s, {anilla}))
            continue;
        if (pal.exists(u"select 1 from coldeta where codigo = ? and anilla = ?"_s,
                       {codigo, anilla}))
            continue;
        pal.execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, nreloj, "
                    u"dia, desviacion1, desviacion2, distancia, tireal, velocidad, palenv, "
                    u"palreg, macom, Norva, nasofe, adujov, pais, rosor, ordenadas, abcisas) "
                    u"values (?, ?, ?, ?, '', ?, '', ?, ?, 0, 0, 0, ?, 10, ?, ?, ?, ?, ?, ?, ?, "
                    u"?)"_s,
                    {codigo, licencia, club, anilla, f.text(u"nreloj"_s),
                     f.number(u"desviacion1"_s), f.number(u"desviacion2"_s), f.integer(u"palenv"_s),
                     f.text(u"macom"_s), f.text(u"Norva"_s), nasofe, edad, f.text(u"pais"_s), rosor,
                     f.number(u"sordenada"_s), f.number(u"sabcisa"_s)});
    }
}

void indices(db::Database& pal, const OpcionesConcurso& o) {
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    if (o.controlCenso)
        pal.ensureIndex(u"paloma"_s, u"panilla"_s);
}

} // namespace

QString importarEnceste(db::Database& pal, const OpcionesConcurso& o,
                        const AvanceImportacion& avance) {
    // Rows under an empty code would belong to no race.
    if (o.codigo.trimmed().isEmpty())
        return rechazoFichero(o.ruta) + u"la caja \"Codigo Conc\" est\u00e1 vac\u00eda"_s;
    Lectura x;
    const QString rechazo =
        leer(o,
             columnasDe(actual().concursos,
                        {u"conombre", u"cohuso", u"codias", u"coamanecer", u"coatardecer",
                         u"coconcens", u"cociento", u"coef", u"nsector"}),
             true, x);
    if (!rechazo.isEmpty())
        return rechazo;
    // A file without a race line gives no race to file the pigeons under.
    if (!x.concurso)
        return {};
    indices(pal, o);
    x.avance = avance;
    db::Transaction t(pal);
    grabarConcurso(pal, o, x);
    x.avanzar();
    grabarPalclub(pal, x);
    grabarFilas(pal, o, x);
    t.commit();
    x.avanzar(x.lineas);
    return {};
}

QString importarCabecera(db::Database& pal, const OpcionesConcurso& o,
                         const AvanceImportacion& avance) {
    Lectura x;
    const QString rechazo =
        leer(o,
             columnasDe(actual().concursos, {u"conombre", u"coordenada", u"coabcisa", u"cohuso",
                                             u"coamanecer", u"coatardecer", u"coconcens",
                                             u"cociento", u"mcampto", u"coef", u"nsector"}),
             false, x);
    if (!rechazo.isEmpty())
        return rechazo;
    bool diasLeidos = false;
    const std::optional<double> dias = text::leerNumero(o.dias, &diasLeidos);
    if (!diasLeidos)
        return rechazoFichero(o.ruta) +
               u"\"%1\" de la caja \"Dia C\" no es un n\u00famero"_s.arg(o.dias.trimmed());
    if (!x.concurso || x.codigo.isEmpty())
        return {};
    const text::Record& c = *x.concurso;
    x.avance = avance;
    db::Transaction t(pal);
    const QVariant guardado = concursoGuardado(pal, x.codigo);
    if (guardado.isNull()) {
        pal.execute(
            u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, coabcisa, "
            u"cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, coconcens, "
            u"cociento, conasofe, coadujov, coenceste, mcampto, coef, nsector) "
            u"values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {x.codigo, c.text(u"conombre"_s), x.fecha, dias.value_or(0), c.number(u"coordenada"_s),
             c.number(u"coabcisa"_s), o.hsuelta.trimmed(), c.text(u"cohuso"_s),
             c.text(u"coamanecer"_s), c.text(u"coatardecer"_s), c.text(u"coconcens"_s),
             c.number(u"cociento"_s), primera(o.nasofe), primera(o.adujov), x.enceste,
             c.text(u"mcampto"_s), formatos::coeficienteConcurso(c), formatos::sectorConcurso(c)});
    } else if (o.cambiarCoord) {
        pal.execute(u"update concurso set cofecha = ?, coordenada = ?, coabcisa = ?, "
                    u"cosuelta = ?, cohuso = ? where rowid = ?"_s,
                    {x.fecha, c.number(u"coordenada"_s), c.number(u"coabcisa"_s),
                     o.hsuelta.trimmed(), c.text(u"cohuso"_s), guardado});
    }
    t.commit();
    x.avanzar(x.lineas);
    return {};
}

} // namespace fedimport
