#include "exchange/clubimport/ImportarCenso.h"

#include "exchange/common/Regional.h"
#include "exchange/common/Sellos.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/CensoCsv.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/FilasImportadas.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"

#include <QDir>

#include <vector>

using namespace Qt::StringLiterals;
using importacion::escribirFila;
using Escrita = importacion::Fila;
using importacion::PorTexto;

namespace clubimport {

namespace {

// The columns of a file by the fields of the table its writer writes, as
// the reader `lector` takes them where a line ends before them.
class Columnas {
public:
    explicit Columnas(const text::RecordLayout& l, QStringView lector = {})
        : l_(l), lector_(lector) {}
    QString operator()(const QString& linea, const char16_t* campo) const {
        return formatos::columna(linea, l_, QString::fromUtf16(campo), lector_);
    }
    const text::RecordLayout& layout() const { return l_; }

private:
    const text::RecordLayout& l_;
    QStringView lector_;
};

QString nombreDe(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

void avanzar(const Progreso& p, qsizetype hecho, qsizetype total) {
    if (p)
        p(hecho, total);
}

// The file's lines read as a file of `clase`: false, with the refusal, when
// it is refused or holds no record after its caption line.
bool leer(const QString& ruta, formatos::ClaseCenso clase, formatos::LineasFichero& lineas,
          ResultadoCenso& r) {
    formatos::LecturaCenso l = formatos::leerCenso(ruta, clase);
    if (l.ok() && l.registros() == 0)
        l.estado = formatos::EstadoLectura::Vacio;
    if (l.estado == formatos::EstadoLectura::Vacio) {
        r.rechazo = u"%1: %2"_s.arg(QString::fromUtf16(kVacio), nombreDe(ruta));
        return false;
    }
    if (!l.ok()) {
        r.rechazo = l.rechazo;
        return false;
    }
    lineas = std::move(l.lineas);
    r.registros = lineas.size() - 1;
    r.cortas = l.cortas.size();
    return true;
}

// The first record's stamp against the program's.
bool selloValido(const formatos::LineasFichero& lineas, const Columnas& c, const OpcionesCenso& o,
                 ResultadoCenso& r) {
    const QString campo = c(lineas[1], u"version");
    r.sello = campo.trimmed();
    if (intercambio::sellosCoinciden(campo, o.version))
        return true;
    r.rechazo = QString::fromUtf16(kVersionDistinta);
    return false;
}

// A coordinate of the file as a number: through the decimal mark the window
// asks for, then read; a blank one is no value, one that is no number stops
// the file naming its line and field.
std::optional<double> numero(const QString& texto, bool conComa, qsizetype linea,
                             const QString& campo) {
    const QString t = conComa ? intercambio::coma(texto, true) : texto;
    bool ok = false;
    const std::optional<double> v = text::leerNumero(t, &ok);
    if (!ok)
        throw text::RecordError(linea, campo, u"\"%1\" no es un n\u00famero"_s.arg(t.trimmed()));
    return v;
}

// A member's coordinate: a blank one is not written.
void coordenada(Escrita& f, const QString& texto, bool conComa, const QString& campo) {
    if (const std::optional<double> v = numero(texto, conComa, f.linea, campo))
        f.poner(campo, *v);
}

QString sinLicencia(qsizetype linea) {
    return u"L\u00ednea %1: sin licencia, no se guarda"_s.arg(linea);
}

// Reads each record with `leerFila` and writes it at once through the
// writer `preparar` gives (called once, with the records' count), all in one
// transaction: the file is walked once and no record is kept, and a value
// that cannot be read or stored refuses the file with nothing written.
template <class R, class L, class P>
void leerYGrabar(db::Database& pal, const QString& ruta, const formatos::LineasFichero& lineas,
                 ResultadoCenso& r, L leerFila, P preparar) {
    importacion::enTransaccion(pal, ruta, r, [&] {
        auto escribir = preparar(lineas.size() - 1);
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            if (formatos::apartarDeControl(lineas, i, r.avisos))
                continue;
            if (std::optional<R> f = leerFila(lineas[i], i + 1))
                escribir(*f);
        }
    });
}

// ---- The member census file

struct SocioLeido {
    Escrita f;
    // Written only for a member added.
    QString liccon2, correo, cosms;
};

std::optional<SocioLeido> socioCenso(const QString& x, qsizetype linea, const OpcionesCenso& o,
                                     bool grupos, text::AvisosLineas& avisos) {
    static const Columnas c(formatos::ficheroSocios());
    const auto recortado = [&](const char16_t* campo) { return c(x, campo).trimmed(); };
    const auto mayusculas = [&](const char16_t* campo) { return recortado(campo).toUpper(); };
    SocioLeido s;
    Escrita& f = s.f;
    f.linea = linea;
    f.clave = o.letra ? mayusculas(u"letral") + recortado(u"licreg") : recortado(u"slicencia");
    if (f.clave.isEmpty()) {
        avisos << sinLicencia(linea);
        return std::nullopt;
    }
    f.poner(u"slicencia"_s, f.clave);
    for (const char16_t* campo :
         {u"snombre",    u"sclub",      u"sdni",       u"santiguedad", u"sdomicilio",
          u"spoblacion", u"sprovincia", u"scodpostal", u"shuso",       u"stelefono",
          u"stelefon1",  u"stelefon2",  u"sfax",       u"scoelect",    u"slicenreloj",
          u"snotanden",  u"scenso",     u"slitanden",  u"standen",     u"scategoria",
          u"snreloj",    u"licreg",     u"licnac",     u"stipo1",      u"stipo2",
          u"sexo",       u"minusvalia"})
        f.poner(QString::fromUtf16(campo), c(x, campo));
    for (const char16_t* campo : {u"modelo", u"stipo3", u"stipo4", u"fnac"})
        f.poner(QString::fromUtf16(campo), c(x, campo).toUpper());
    // The file's clock column is wider than the stored one: its fill blanks
    // are no part of the value.
    for (const char16_t* campo :
         {u"reloj", u"nombre", u"apellidos", u"apellidos2", u"zonas", u"registro"})
        f.poner(QString::fromUtf16(campo), mayusculas(campo));
    for (const char16_t* campo : {u"sordenada", u"sabcisa"})
        coordenada(f, c(x, campo), o.coma, QString::fromUtf16(campo));
    for (const char16_t* campo : {u"grupon", u"grupor", u"grupos", u"gruponF", u"gruponGF",
                                  u"gruporF", u"gruporGF", u"gruposF", u"gruposGF"})
        f.poner(QString::fromUtf16(campo), grupos ? mayusculas(campo) : QString());
    f.poner(u"sordenadl"_s, 0.0);
    f.poner(u"sabcisl"_s, 0.0);
    s.liccon2 = mayusculas(u"liccon2");
    if (o.mega) {
        s.correo = mayusculas(u"correo");
        s.cosms = mayusculas(u"cosms");
    }
    return s;
}

// Adds each member the season lacks with what only an added one gets, and
// changes the stored one; a licence read twice changes the member just added.
// The writer of the members read: a stored licence is changed, a new one
// added with the fields `soloAlta` puts.
auto grabarSocios(db::Database& pal, ResultadoCenso& r, const Progreso& p, qsizetype total,
                  std::function<void(const SocioLeido&, Escrita&)> soloAlta) {
    return [&pal, &r, &p, total, soloAlta = std::move(soloAlta),
            guardado = importacion::SocioGuardado(pal)](const SocioLeido& s) {
        if (const std::optional<qint64> g = guardado(s.f.clave)) {
            escribirFila(pal, u"socios"_s, s.f, *g);
        } else {
            Escrita nuevo = s.f;
            soloAlta(s, nuevo);
            escribirFila(pal, u"socios"_s, nuevo, std::nullopt);
        }
        ++r.grabados;
        avanzar(p, r.grabados, total);
    };
}

// The older file's record, read by its table.
const text::RecordReader& lectorAntiguo() {
    static const text::RecordReader r(formatos::ficheroSociosSello314());
    return r;
}

// The older member file's kind has no layout its reading holds a line to
// (its caption is free): its lines shorter than the layout the import reads
// them by are counted as they are read.
void contarCorta(formatos::ClaseCenso clase, const QString& linea, const text::RecordLayout& l,
                 ResultadoCenso& r) {
    if (clase == formatos::ClaseCenso::SociosAntiguo && formatos::lineaCorta(linea, l))
        ++r.cortas;
}

// Changes only the fields `campos` puts of the members stored; a licence the
// season lacks is passed over.
ResultadoCenso actualizarSocios(db::Database& pal, const QString& ruta, formatos::ClaseCenso clase,
                                const Columnas& c, const OpcionesCenso& o, const Progreso& p,
                                const std::function<void(const QString&, Escrita&)>& campos) {
    ResultadoCenso r;
    formatos::LineasFichero l;
    if (!leer(ruta, clase, l, r) || !selloValido(l, c, o, r))
        return r;
    const auto fila = [&](const QString& x, qsizetype linea) -> std::optional<Escrita> {
        contarCorta(clase, x, c.layout(), r);
        Escrita f;
        f.linea = linea;
        f.clave = c(x, u"slicencia").trimmed();
        if (f.clave.isEmpty()) {
            r.avisos << sinLicencia(linea);
            return std::nullopt;
        }
        campos(x, f);
        return f;
    };
    leerYGrabar<Escrita>(pal, ruta, l, r, fila, [&](qsizetype total) {
        return [&, total, hecho = qsizetype(0),
                guardado = importacion::SocioGuardado(pal)](const Escrita& f) mutable {
            ++hecho;
            const std::optional<qint64> g = guardado(f.clave);
            if (!g)
                return;
            escribirFila(pal, u"socios"_s, f, *g);
            ++r.grabados;
            avanzar(p, hecho, total);
        };
    });
    return r;
}

// ---- The pigeon census

struct Dueno {
    QString club, nombre, tanden;
};

PorTexto<Dueno> duenos(db::Database& pal) {
    PorTexto<Dueno> d;
    db::Reader r =
        pal.read(u"select slicencia, sclub, snombre, snotanden from socios order by rowid"_s);
    while (r.next())
        d.emplace(r.text(0), Dueno{r.text(1).trimmed(), r.text(2).trimmed(), r.text(3).trimmed()});
    return d;
}

// The stored rings in the form a file's ring takes: one stored with its
// zeros or blanks is the same pigeon.
PorTexto<bool> anillasGuardadas(db::Database& pal) {
    PorTexto<bool> a;
    db::Reader r = pal.read(u"select panilla from paloma"_s);
    while (r.next())
        a.emplace(importacion::anillaGuardada(r.text(0)), true);
    return a;
}

QString pais(const QString& v) {
    const QString p = v.trimmed().toUpper();
    return p == u"SP"_s || p == u"ES"_s ? u"ESP"_s : p;
}

// A pigeon as the census gives it, before its owner is looked up.
struct PalomaLeida {
    qsizetype linea = 0;
    QString anilla, pais, licencia, nombre, sexo, color, padre, madre, fecha, chip, licreg, licnac,
        socio2, letra;
};

const Columnas& columnasPalomas() {
    static const Columnas c(formatos::ficheroPalomas());
    return c;
}

PalomaLeida palomaFija(const QString& x, qsizetype linea, const OpcionesCenso& o) {
    const Columnas& c = columnasPalomas();
    const auto v = [&](const char16_t* campo) { return c(x, campo).trimmed(); };
    PalomaLeida d;
    d.linea = linea;
    d.anilla = v(u"panilla");
    d.licencia = v(u"psocio");
    d.nombre = v(u"nombre");
    d.sexo = v(u"psexo");
    d.color = v(u"pcolor");
    d.padre = v(u"ppadre");
    d.madre = v(u"pmadre");
    d.fecha = v(u"pfechanac");
    d.pais = pais(v(u"pais"));
    d.chip = v(u"chip");
    d.licreg = v(u"plicreg");
    d.licnac = v(u"plicnac");
    d.socio2 = v(u"psocio2");
    // A one-loft venue's pigeons carry its letter before their licences.
    if (o.letra) {
        d.letra = v(u"letral");
        d.socio2 = d.socio2.isEmpty() ? QString() : d.letra + d.socio2;
    }
    return d;
}

// A CSV line's pigeon by its named fields; none when the line lacks fields,
// the line named in `avisos`.
std::optional<PalomaLeida> palomaCsv(const formatos::LectorCsv& lector, const QString& x,
                                     qsizetype linea, text::AvisosLineas& avisos) {
    const std::optional<text::Record> c = lector.leer(x, linea, avisos);
    if (!c)
        return std::nullopt;
    const auto v = [&](const char16_t* campo) {
        return c->text(QString::fromUtf16(campo)).trimmed();
    };
    PalomaLeida d;
    d.linea = linea;
    d.anilla = v(u"panilla");
    d.pais = pais(v(u"pais"));
    d.licencia = v(u"slicencia");
    const QString sexo = v(u"psexo").toUpper();
    d.sexo = sexo == u"H"_s ? u"Hembra"_s : sexo == u"M"_s ? u"Macho"_s : v(u"psexo");
    d.color = v(u"pcolor");
    return d;
}

} // namespace

QString palomasImportadas(qint64 n) {
    return QString::number(n) + u" Palomas Importadas"_s;
}

ResultadoCenso importarSocios(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                              const Progreso& p) {
    ResultadoCenso r;
    formatos::LineasFichero l;
    if (!leer(ruta, formatos::ClaseCenso::Socios, l, r) ||
        !selloValido(l, Columnas(formatos::ficheroSocios()), o, r))
        return r;
    // Files of the seasons up to 2013 carry no groups.
    const bool grupos = vb::Val(o.nombre.mid(6, 2)) > 13;
    leerYGrabar<SocioLeido>(
        pal, ruta, l, r,
        [&](const QString& x, qsizetype linea) {
            return socioCenso(x, linea, o, grupos, r.avisos);
        },
        [&](qsizetype total) {
            return grabarSocios(pal, r, p, total, [](const SocioLeido& s, Escrita& f) {
                f.poner(u"liccon2"_s, s.liccon2);
                f.poner(u"correo"_s, s.correo);
                f.poner(u"cosms"_s, s.cosms);
            });
        });
    return r;
}

ResultadoCenso importarSociosAntiguo(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                                     const Progreso& p) {
    ResultadoCenso r;
    formatos::LineasFichero l;
    if (!leer(ruta, formatos::ClaseCenso::SociosAntiguo, l, r) ||
        !selloValido(l, Columnas(lectorAntiguo().layout()), o, r))
        return r;
    const text::RecordReader& lector = lectorAntiguo();
    const bool desde2012 = o.confano > 2011;
    const auto fila = [&](const QString& x, qsizetype linea) -> std::optional<SocioLeido> {
        contarCorta(formatos::ClaseCenso::SociosAntiguo, x, lector.layout(), r);
        const text::Record d = lector.read(x, linea);
        SocioLeido s;
        Escrita& f = s.f;
        f.linea = linea;
        f.clave = d.text(u"slicencia"_s);
        if (f.clave.isEmpty()) {
            r.avisos << sinLicencia(linea);
            return std::nullopt;
        }
        for (const text::Field& c : lector.layout().fields()) {
            const QString& n = c.name;
            if (n == u"version"_s || n == u"liccon2"_s || n == u"correo"_s || n == u"cosms"_s)
                continue;
            if (n == u"sordenada"_s || n == u"sabcisa"_s)
                coordenada(f, d.text(n), o.coma, n);
            else
                f.poner(n, d.text(n));
        }
        f.poner(u"sordenadl"_s, 0.0);
        f.poner(u"sabcisl"_s, 0.0);
        s.liccon2 = d.text(u"liccon2"_s);
        if (o.mega) {
            s.correo = d.text(u"correo"_s);
            s.cosms = d.text(u"cosms"_s);
        }
        return s;
    };
    leerYGrabar<SocioLeido>(pal, ruta, l, r, fila, [&](qsizetype total) {
        return grabarSocios(pal, r, p, total, [desde2012](const SocioLeido& s, Escrita& f) {
            // Up to 2011 an added member takes no sex, disability, birth date
            // nor second licence.
            if (desde2012) {
                f.poner(u"liccon2"_s, s.liccon2);
            } else {
                for (const QString& n : {u"sexo"_s, u"minusvalia"_s, u"fnac"_s}) {
                    const qsizetype i = f.campos.indexOf(n);
                    f.campos.removeAt(i);
                    f.valores.removeAt(i);
                }
            }
            f.poner(u"correo"_s, s.correo);
            f.poner(u"cosms"_s, s.cosms);
        });
    });
    return r;
}

ResultadoCenso importarCoordenadasSocios(db::Database& pal, const QString& ruta,
                                         const OpcionesCenso& o, const Progreso& p) {
    const text::RecordReader& lector = lectorAntiguo();
    return actualizarSocios(pal, ruta, formatos::ClaseCenso::SociosAntiguo,
                            Columnas(lector.layout()), o, p, [&](const QString& x, Escrita& f) {
                                const text::Record d = lector.read(x, f.linea);
                                coordenada(f, d.text(u"sordenada"_s), o.coma, u"sordenada"_s);
                                coordenada(f, d.text(u"sabcisa"_s), o.coma, u"sabcisa"_s);
                                f.poner(u"shuso"_s, d.text(u"shuso"_s));
                                f.poner(u"snreloj"_s, d.text(u"snreloj"_s));
                            });
}

ResultadoCenso importarTanden(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                              const Progreso& p) {
    static const Columnas c(formatos::ficheroTanden());
    return actualizarSocios(
        pal, ruta, formatos::ClaseCenso::Tanden, c, o, p, [](const QString& x, Escrita& f) {
            for (const char16_t* campo : {u"snotanden", u"liccon2", u"slitanden", u"standen"})
                f.poner(QString::fromUtf16(campo), c(x, campo));
        });
}

ResultadoCenso importarClubes(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                              const Progreso& p) {
    ResultadoCenso r;
    formatos::LineasFichero l;
    if (!leer(ruta, formatos::ClaseCenso::Clubes, l, r))
        return r;
    static const Columnas c(formatos::ficheroClubes(), formatos::kLectorClubesClub);
    const auto fila = [&](const QString& x, qsizetype linea) -> std::optional<Escrita> {
        Escrita f;
        f.linea = linea;
        f.clave = c(x, u"codigo").trimmed();
        if (f.clave.isEmpty())
            return f; // counted, nothing added
        f.poner(u"ccodigo"_s, f.clave);
        for (const char16_t* campo :
             {u"cnombre", u"ccodfed", u"ctelefono", u"ccalle", u"cpoblacion", u"cprovincia",
              u"ccodpostal", u"cobser", u"cdni", u"czona", u"cfax", u"ccorreo", u"cnombrea",
              u"nreloj", u"reloj", u"ntipo"})
            f.poner(QString::fromUtf16(campo), c(x, campo).trimmed());
        for (const char16_t* campo : {u"cordenada", u"abcisa"})
            f.poner(QString::fromUtf16(campo),
                    numero(c(x, campo), false, linea, QString::fromUtf16(campo)).value_or(0));
        f.poner(u"huso"_s, c(x, u"huso").trimmed());
        if (o.confano > 2020)
            f.poner(u"cregistro"_s, c(x, u"cregistro"));
        return f;
    };
    leerYGrabar<Escrita>(pal, ruta, l, r, fila, [&](qsizetype total) {
        PorTexto<bool> codigos;
        db::Reader c = pal.read(u"select ccodigo from club"_s);
        while (c.next())
            codigos.emplace(c.text(0), true);
        return [&, total, hecho = qsizetype(0),
                codigos = std::move(codigos)](const Escrita& f) mutable {
            avanzar(p, ++hecho, total);
            if (f.clave.isEmpty() || !codigos.emplace(f.clave, true).second)
                return;
            importacion::anadirFila(pal, u"club"_s, f);
            ++r.grabados;
        };
    });
    return r;
}

ResultadoCenso importarPalomas(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                               const Progreso& p) {
    ResultadoCenso r;
    formatos::LineasFichero l;
    const bool csv = o.nombre.endsWith(u".csv"_s, Qt::CaseInsensitive);
    if (!leer(ruta, csv ? formatos::ClaseCenso::PalomasCsv : formatos::ClaseCenso::Palomas, l, r))
        return r;
    if (!csv && !selloValido(l, columnasPalomas(), o, r))
        return r;
    const QString fechaVacia = u"__"_s + o.separador + u"__"_s + o.separador + u"__"_s;
    const formatos::LectorCsv lector(formatos::ClaseCenso::PalomasCsv);
    importacion::enTransaccion(pal, ruta, r, [&] {
        const PorTexto<Dueno> socios = duenos(pal);
        // The season's rings are held in the form a file's ring takes; the
        // rings this file adds are found where they were written, so what
        // the import holds does not grow with the file.
        const PorTexto<bool> guardadas = anillasGuardadas(pal);
        pal.ensureIndex(u"paloma"_s, u"panilla"_s);
        const auto anadida = [&](const QString& anilla) {
            return r.grabados > 0 &&
                   pal.exists(u"select 1 from paloma where panilla = ?"_s, {anilla});
        };
        const qsizetype total = l.size() - 1;
        for (qsizetype i = 1; i < l.size(); ++i) {
            if (formatos::apartarDeControl(l, i, r.avisos))
                continue;
            const QString& x = l[i];
            std::optional<PalomaLeida> leida =
                csv ? palomaCsv(lector, x, i + 1, r.avisos) : palomaFija(x, i + 1, o);
            if (!leida)
                continue;
            PalomaLeida& d = *leida;
            d.anilla = importacion::anillaDeFichero(d.anilla, d.linea, u"panilla"_s);
            if (d.anilla.isEmpty() || guardadas.count(d.anilla) || anadida(d.anilla))
                continue;
            const auto dueno = socios.find(d.licencia);
            QString psocio = d.licencia;
            if (o.letra && !csv)
                psocio = d.letra + d.licreg;
            if (psocio.isEmpty()) {
                r.avisos << u"L\u00ednea %1: la paloma %2 no tiene socio, no se guarda"_s
                                .arg(d.linea)
                                .arg(d.anilla);
                continue;
            }
            // The owner's name the census writes for a nameless pigeon is no
            // name of the pigeon.
            QString nombre = d.nombre;
            if (dueno != socios.end() &&
                (nombre.compare(dueno->second.nombre, Qt::CaseInsensitive) == 0 ||
                 nombre.compare(dueno->second.tanden, Qt::CaseInsensitive) == 0))
                nombre.clear();
            Escrita f;
            f.linea = d.linea;
            f.poner(u"panilla"_s, d.anilla);
            f.poner(u"pais"_s, d.pais);
            f.poner(u"psocio"_s, psocio);
            f.poner(u"psnombre"_s, nombre);
            f.poner(u"pclub"_s, dueno == socios.end() ? QString() : dueno->second.club);
            f.poner(u"psexo"_s, d.sexo);
            f.poner(u"pcolor"_s, d.color);
            f.poner(u"ppadre"_s, d.padre);
            f.poner(u"pmadre"_s, d.madre);
            f.poner(u"pfechanac"_s, d.fecha.isEmpty() ? fechaVacia : d.fecha);
            f.poner(u"chip"_s, d.chip);
            f.poner(u"plicreg"_s, d.licreg);
            f.poner(u"plicnac"_s, d.licnac);
            f.poner(u"psocio2"_s, d.socio2);
            importacion::anadirFila(pal, u"paloma"_s, f);
            ++r.grabados;
            avanzar(p, r.grabados, total);
        }
    });
    return r;
}

} // namespace clubimport
