#include "exchange/clubimport/ImportarConcurso.h"

#include "common/anillas/Anillas.h"
#include "exchange/common/Regional.h"
#include "exchange/common/Sellos.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"
#include "races/flight/TiempoVuelo.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <array>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace clubimport {

namespace {

using formatos::FicheroConcurso;
using text::Record;
using text::RecordError;

using formatos::JuegoFichero;

// The fields of a section that the import reads, where the layout places
// them: the numbers the window's decimal mark applies to, and the dates,
// are taken as text and read by their own rules below.
text::RecordLayout lectura(const text::RecordLayout& l) {
    static const QStringList fuera{u"marca"_s,   u"version"_s, u"ano"_s,     u"comunidad"_s,
                                   u"snombre"_s, u"Reloj"_s,   u"snreloj"_s, u"fllegada"_s,
                                   u"sdni"_s,    u"zonas"_s};
    static const QStringList comoLeidos{u"coordenada"_s, u"coabcisa"_s, u"tireal"_s, u"velocidad"_s,
                                        u"comprobacion"_s};
    text::RecordLayout r;
    for (qsizetype i = 0; i < l.size(); ++i) {
        text::Field f = l.field(i);
        if (fuera.contains(f.name))
            continue;
        f.from(l.start(i));
        if (comoLeidos.contains(f.name)) {
            f.kind = text::FieldKind::Text;
            f.read(text::ReadRule::AsRead);
        } else if (f.name == u"cofecha"_s || f.name == u"coenceste"_s) {
            f.kind = text::FieldKind::Text;
        }
        r.add(f);
    }
    return r;
}

// A number as the file writes it, through the window's decimal mark when it
// asks for the comma; blank is no value.
QVariant numero(const Record& r, const QString& campo, bool coma) {
    QString t = r.text(campo);
    if (coma)
        t = intercambio::coma(t, true);
    bool ok = false;
    const std::optional<double> v = text::leerNumero(t, &ok);
    if (!ok)
        throw RecordError(r.lineNumber(), campo, u"\"%1\" no es un n\u00famero"_s.arg(t.trimmed()));
    return v ? QVariant(*v) : QVariant();
}

QVariant oCero(const QVariant& v) {
    return v.isNull() ? QVariant(0) : v;
}

template <std::size_t N> struct MenorClave {
    bool operator()(const std::array<QString, N>& a, const std::array<QString, N>& b) const {
        for (std::size_t k = 0; k < N; ++k) {
            if (const int c = db::collation::compare(a[k], b[k]))
                return c < 0;
        }
        return false;
    }
};
template <std::size_t N> using Claves = std::set<std::array<QString, N>, MenorClave<N>>;

// A row to write: its key and its values in the order of its section's
// columns.
struct Fila {
    std::array<QString, 3> clave;
    db::Params valores;
};

// The records of a section's lines, read by the import's own columns.
QList<Record> leerLineas(const QList<formatos::Linea>& lineas, const text::RecordLayout& l) {
    return formatos::leerRegistros(lineas, lectura(l));
}

// What the file's records become: each section's columns and rows, read and
// checked before anything is written.
struct Preparado {
    QStringList colConcurso, colPalclub, colDatos, colCestas;
    QList<Fila> concursos, palclub, datos, cestas;
};

void prepararConcursos(const QList<Record>& concursos, bool coma, QChar sep, Preparado& p) {
    p.colConcurso = {u"cocodigo"_s,   u"conombre"_s,    u"coprovincia"_s, u"cofecha"_s,
                     u"coordenada"_s, u"coabcisa"_s,    u"cohuso"_s,      u"codias"_s,
                     u"coamanecer"_s, u"coatardecer"_s, u"cosuelta"_s,    u"coconcens"_s,
                     u"cociento"_s,   u"conasofe"_s,    u"coadujov"_s,    u"coordenadl"_s,
                     u"coabcisl"_s,   u"coef"_s,        u"nsector"_s};
    const bool largo = !concursos.isEmpty() && concursos.first().has(u"coenceste"_s);
    if (largo)
        p.colConcurso << u"coenceste"_s << u"mcampto"_s;
    for (const Record& c : concursos) {
        const QString suelta = importacion::textoSuelta(c.text(u"cofecha"_s), sep);
        QVariant fecha;
        if (!suelta.isEmpty()) {
            const std::optional<QDate> f = fichaconcurso::fechaDeCaja(suelta, sep);
            if (!f)
                throw RecordError(c.lineNumber(), u"cofecha"_s,
                                  u"\"%1\" no es una fecha"_s.arg(suelta));
            fecha = *f;
        }
        Fila fila;
        fila.clave[0] = c.text(u"cocodigo"_s);
        fila.valores = {fila.clave[0],
                        c.text(u"conombre"_s),
                        c.has(u"coprovincia"_s) ? c.text(u"coprovincia"_s) : QString(),
                        fecha,
                        numero(c, u"coordenada"_s, coma),
                        numero(c, u"coabcisa"_s, coma),
                        c.text(u"cohuso"_s),
                        c.value(u"codias"_s),
                        c.text(u"coamanecer"_s),
                        c.text(u"coatardecer"_s),
                        c.text(u"cosuelta"_s),
                        c.text(u"coconcens"_s),
                        c.value(u"cociento"_s),
                        c.text(u"conasofe"_s),
                        c.text(u"coadujov"_s),
                        0,
                        0,
                        formatos::coeficienteConcurso(c),
                        formatos::sectorConcurso(c)};
        if (largo) {
            const QString enceste = c.text(u"coenceste"_s);
            fila.valores << (enceste.isEmpty() ? suelta : enceste)
                         << c.text(u"mcampto"_s).toUpper();
        }
        p.concursos << fila;
    }
}

void prepararPalclub(const QList<Record>& palclub, Preparado& p) {
    p.colPalclub = {u"pcccodigo"_s, u"pcclub"_s, u"pcnsocio"_s,
                    u"pcpaloma"_s,  u"pctice"_s, u"pcrema"_s};
    for (const Record& r : palclub) {
        Fila f;
        f.clave = {r.text(u"pcclub"_s), r.text(u"pcccodigo"_s), QString()};
        f.valores = {f.clave[1],
                     f.clave[0],
                     oCero(r.value(u"pcnsocio"_s)),
                     oCero(r.value(u"pcpaloma"_s)),
                     r.text(u"pctice"_s),
                     r.text(u"pcrema"_s)};
        p.palclub << f;
    }
}

struct ReglasFila {
    JuegoFichero juego;
    bool seis = true; // six-character codes
    bool coma = false;
    bool letra = false;  // the licence letter goes before the licence
    bool desigc = false; // the region takes the designation
};

void prepararDatos(const QList<Record>& datos, const ReglasFila& g, Preparado& p) {
    const bool seis = g.seis;
    p.colDatos = {u"codigo"_s,       u"socio"_s,     u"club"_s,   u"anilla"_s,
                  u"comprobacion"_s, u"dia"_s,       u"nreloj"_s, u"desviacion1"_s,
                  u"desviacion2"_s,  u"distancia"_s, u"tireal"_s, u"velocidad"_s,
                  u"palenv"_s,       u"palreg"_s,    u"macom"_s,  u"Norva"_s,
                  u"nasofe"_s,       u"adujov"_s,    u"pais"_s,   u"ordenadas"_s,
                  u"abcisas"_s,      u"huso"_s,      u"licreg"_s, u"licnac"_s,
                  u"licloc"_s,       u"rosor"_s,     u"mcampto"_s};
    if (g.juego != JuegoFichero::CodigoCuatro)
        p.colDatos << u"apertura"_s << u"lectura"_s << u"orsoc"_s;
    if (seis)
        p.colDatos << u"grupon"_s << u"grupor"_s << u"grupos"_s << u"cesta"_s;
    if (g.juego == JuegoFichero::Actual)
        p.colDatos << u"carrera"_s;
    if (seis && g.desigc)
        p.colDatos << u"desigc"_s;
    const bool cuatro = g.juego == JuegoFichero::CodigoCuatro;
    for (const Record& r : datos) {
        QString socio = r.text(u"socio"_s);
        if (seis && g.letra) {
            socio = r.text(u"letral"_s).toUpper() + socio;
            if (socio.size() > 10)
                throw RecordError(r.lineNumber(), u"socio"_s, text::noCabe(socio, 10));
        }
        const QString anilla =
            anillas::AnillaDeFichero(r.text(u"anilla"_s), anillas::FormaAnillaFichero::Cifras7);
        // The one arrival rule: no arrival, no time of it.
        const QString hora = r.text(u"comprobacion"_s);
        const bool llegada = !flight::sinLlegada(hora);
        const QString comprobacion = hora.trimmed();
        const QVariant tireal = numero(r, u"tireal"_s, g.coma);
        const QVariant velocidad = numero(r, u"velocidad"_s, g.coma);
        const QString huso = r.text(u"sHuso"_s);
        Fila f;
        f.clave = {r.text(u"codigo"_s), anilla, QString()};
        f.valores = {f.clave[0],
                     socio,
                     r.text(u"club"_s),
                     anilla,
                     llegada ? comprobacion : QString(),
                     llegada ? r.text(u"dia"_s) : QString(),
                     r.text(u"nreloj"_s),
                     r.value(u"desviacion1"_s),
                     r.value(u"desviacion2"_s),
                     r.value(u"distancia"_s),
                     llegada ? tireal : QVariant(0),
                     llegada ? velocidad : QVariant(0),
                     r.value(u"palenv"_s),
                     r.value(u"palreg"_s),
                     r.text(u"macom"_s),
                     r.text(u"Norva"_s),
                     r.text(u"nasofe"_s),
                     r.text(u"adujov"_s),
                     r.text(u"pais"_s),
                     oCero(r.value(u"sordenada"_s)),
                     oCero(r.value(u"sabcisa"_s)),
                     huso.isEmpty() ? u"30"_s : huso,
                     cuatro ? QString() : r.text(u"licreg"_s),
                     cuatro ? QString() : r.text(u"licnac"_s),
                     QString(),
                     cuatro ? QString() : r.text(u"rosor"_s),
                     cuatro ? QString() : r.text(u"mcampto"_s)};
        if (!cuatro)
            f.valores << r.text(u"apertura"_s) << r.text(u"lectura"_s) << QVariant();
        if (seis)
            f.valores << r.text(u"grupon"_s) << r.text(u"grupor"_s) << r.text(u"grupos"_s)
                      << r.text(u"cesta"_s);
        if (g.juego == JuegoFichero::Actual)
            f.valores << r.text(u"carrera"_s);
        if (seis && g.desigc)
            f.valores << r.text(u"desigc"_s).toUpper();
        p.datos << f;
    }
}

void prepararCestas(const QList<Record>& cestas, Preparado& p) {
    p.colCestas = {u"codigo"_s, u"club"_s, u"ncesta"_s, u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s};
    for (const Record& r : cestas) {
        Fila f;
        f.clave = {r.text(u"club"_s), r.text(u"codigo"_s), r.text(u"ncesta"_s)};
        f.valores = {f.clave[1],      f.clave[0],      f.clave[2],     r.text(u"p1"_s),
                     r.text(u"p2"_s), r.text(u"p3"_s), r.text(u"p4"_s)};
        p.cestas << f;
    }
}

QString insercion(const QString& tabla, const QStringList& columnas) {
    return u"insert into "_s + tabla + u" ("_s + columnas.join(u", "_s) + u") values ("_s +
           QStringList(columnas.size(), u"?"_s).join(u", "_s) + u')';
}

// The progress of one section: at its start, every few rows and at its end.
class Seccion {
public:
    Seccion(const AvanceConcurso& avance, const QString& concepto, qint64 total)
        : avance_(avance), concepto_(concepto), total_(total) {
        if (avance_)
            avance_(concepto_, 0, total_);
    }
    void paso() {
        ++hecho_;
        if (avance_ && (hecho_ % 256 == 0 || hecho_ == total_))
            avance_(concepto_, hecho_, total_);
    }

private:
    const AvanceConcurso& avance_;
    QString concepto_;
    qint64 total_;
    qint64 hecho_ = 0;
};

void grabar(db::Database& pal, const Preparado& p, const AvanceConcurso& avance) {
    // The keys the file's rows are sought by, read once.
    std::set<QString, db::Database::CollatedLess> codigos;
    // The stored races whose sector is still unknown (added by the flight
    // plan, which carries none): the race file's sector fills it.
    std::set<QString, db::Database::CollatedLess> sinSector;
    {
        db::Reader r = pal.read(u"select cocodigo, nsector from concurso"_s);
        while (r.next()) {
            codigos.insert(r.text(0).trimmed());
            if (r.value(1).isNull())
                sinSector.insert(r.text(0).trimmed());
        }
    }
    Claves<3> pares;
    if (!p.palclub.isEmpty()) {
        db::Reader r = pal.read(u"select pcclub, pcccodigo from palclub"_s);
        while (r.next())
            pares.insert({r.text(0), r.text(1), QString()});
    }
    std::map<std::array<QString, 3>, qint64, MenorClave<3>> filas;
    std::set<QString, db::Database::CollatedLess> carreras;
    for (const Fila& f : p.datos)
        carreras.insert(f.clave[0]);
    for (const QString& c : carreras) {
        db::Reader r =
            pal.read(u"select rowid, anilla from coldeta where codigo = ? order by rowid"_s, {c});
        while (r.next())
            filas.emplace(std::array<QString, 3>{c, r.text(1), QString()}, r.value(0).toLongLong());
    }
    Claves<3> cestas;
    if (!p.cestas.isEmpty()) {
        db::Reader r = pal.read(u"select club, codigo, ncesta from cesta"_s);
        while (r.next())
            cestas.insert({r.text(0), r.text(1), r.text(2)});
    }

    db::Transaction t(pal);
    {
        Seccion s(avance, u"Importando Concurso"_s, p.concursos.size());
        const QString sql = insercion(u"concurso"_s, p.colConcurso);
        const qsizetype sector = p.colConcurso.indexOf(u"nsector"_s);
        for (const Fila& f : p.concursos) {
            s.paso();
            if (f.clave[0].isEmpty())
                continue;
            if (codigos.insert(f.clave[0]).second) {
                pal.execute(sql, f.valores);
            } else if (sinSector.erase(f.clave[0]) > 0) {
                pal.execute(u"update concurso set nsector = ? where Trim(cocodigo) = ? and "
                            u"nsector is null"_s,
                            {f.valores[sector], f.clave[0]});
            }
        }
    }
    {
        Seccion s(avance, u"Importando Pal/Club"_s, p.palclub.size());
        const QString sql = insercion(u"palclub"_s, p.colPalclub);
        for (const Fila& f : p.palclub) {
            s.paso();
            if (pares.insert(f.clave).second)
                pal.execute(sql, f.valores);
        }
    }
    {
        Seccion s(avance, u"Importando Datos"_s, p.datos.size());
        const QString alta = insercion(u"coldeta"_s, p.colDatos);
        const QString cambio =
            u"update coldeta set "_s + p.colDatos.join(u" = ?, "_s) + u" = ? where rowid = ?"_s;
        // A ring twice in a race's rows: the last line wins, and both write
        // the same columns, so only the last is written.
        std::map<std::array<QString, 3>, qsizetype, MenorClave<3>> ultima;
        for (qsizetype i = 0; i < p.datos.size(); ++i)
            ultima[p.datos[i].clave] = i;
        for (qsizetype i = 0; i < p.datos.size(); ++i) {
            s.paso();
            const Fila& f = p.datos[i];
            if (ultima[f.clave] != i)
                continue;
            const auto hay = filas.find(f.clave);
            if (hay == filas.end()) {
                pal.execute(alta, f.valores);
                continue;
            }
            db::Params v = f.valores;
            v << hay->second;
            pal.execute(cambio, v);
        }
    }
    if (!p.colCestas.isEmpty()) {
        Seccion s(avance, u"Importando Prescinto"_s, p.cestas.size());
        const QString sql = insercion(u"cesta"_s, p.colCestas);
        for (const Fila& f : p.cestas) {
            s.paso();
            if (cestas.insert(f.clave).second)
                pal.execute(sql, f.valores);
        }
    }
    t.commit();
}

} // namespace

ResultadoConcurso ImportarConcurso::run(db::Database& pal, const QString& ruta,
                                        const OpcionesConcurso& o, const AvanceConcurso& avance) {
    ResultadoConcurso r;
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta);
    if (!l.ok()) {
        r.aviso = l.rechazo;
        return r;
    }
    const QString rechazo = importacion::rechazoFichero(ruta);
    if (l.concursos.isEmpty()) {
        r.aviso = rechazo + u"no tiene ninguna l\u00ednea de concurso"_s;
        return r;
    }
    r.concursos = l.concursos.size();
    r.palclub = l.palclub.size();
    r.datos = l.datos.size();
    r.cestas = l.cestas.size();
    r.leido = true;

    const FicheroConcurso& f = *l.fichero;
    const QString& primera = l.concursos.first().texto;
    r.sello = formatos::campoLinea(primera, f.concursos, u"version"_s);
    if (formatos::campoLinea(primera, f.concursos, u"ano"_s) != o.confano.trimmed()) {
        r.aviso = QString::fromUtf16(kOtroAno);
        return r;
    }
    if (!intercambio::sellosCoinciden(r.sello, o.version)) {
        r.aviso = QString::fromUtf16(kOtraVersion);
        return r;
    }

    Preparado p;
    try {
        const QChar sep = o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0];
        prepararConcursos(leerLineas(l.concursos, f.concursos), o.coma, sep, p);
        prepararPalclub(leerLineas(l.palclub, f.palclub), p);
        ReglasFila g{l.juego, l.seisCaracteres(), o.coma, o.letra && o.tipoClub.startsWith(u'C'),
                     o.comunidad == u"Brezalia"_s};
        prepararDatos(leerLineas(l.datos, f.datos), g, p);
        if (l.seisCaracteres() && o.prescinto)
            prepararCestas(leerLineas(l.cestas, f.cestas), p);
    } catch (const RecordError& e) {
        r.aviso = rechazo + importacion::faltaDeLectura(e);
        return r;
    }

    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    grabar(pal, p, avance);
    return r;
}

QString ResultadoPlanVuelo::texto() const {
    return QString::number(anadidos) + u" Registros Grabados"_s;
}

ResultadoPlanVuelo ImportarPlanVuelo::run(db::Database& pal, const QString& ruta,
                                          const OpcionesPlanVuelo& o,
                                          const AvanceConcurso& avance) {
    ResultadoPlanVuelo r;
    const formatos::LecturaPlanVuelo plan = formatos::leerPlanVuelo(ruta);
    if (!plan.ok()) {
        r.aviso = plan.rechazo;
        return r;
    }
    const text::RecordLayout& l = formatos::planVuelo();
    if (plan.concursos.isEmpty())
        return r;
    if (formatos::campoLinea(plan.concursos.first().texto, l, u"ano"_s) != o.confano.trimmed()) {
        r.aviso = QString::fromUtf16(kOtroAno);
        return r;
    }
    Preparado p;
    try {
        prepararConcursos(leerLineas(plan.concursos, l), o.coma,
                          o.separadorFecha.isEmpty() ? u'/' : o.separadorFecha[0], p);
    } catch (const RecordError& e) {
        r.aviso = importacion::rechazoFichero(ruta) + importacion::faltaDeLectura(e);
        return r;
    }

    // The stored races by their trimmed code, the first of a code.
    std::map<QString, qint64, db::Database::CollatedLess> guardados;
    {
        db::Reader c = pal.read(u"select rowid, cocodigo from concurso order by rowid"_s);
        while (c.next())
            guardados.emplace(c.text(1).trimmed(), c.value(0).toLongLong());
    }
    // The plan carries no sector: an added race's is unknown until its race
    // file gives it, and a rewritten race keeps its own.
    QStringList columnas = p.colConcurso;
    const qsizetype sector = columnas.indexOf(u"nsector"_s);
    columnas.removeAt(sector);
    for (Fila& f : p.concursos)
        f.valores[sector] = QVariant();
    const QString alta = insercion(u"concurso"_s, p.colConcurso);
    const QString cambio =
        u"update concurso set "_s + columnas.join(u" = ?, "_s) + u" = ? where rowid = ?"_s;
    db::Transaction t(pal);
    Seccion s(avance, u"Importando Concurso"_s, p.concursos.size());
    for (const Fila& f : p.concursos) {
        s.paso();
        const QString& codigo = f.clave[0];
        if (codigo.isEmpty())
            continue;
        const auto hay = guardados.find(codigo);
        if (hay == guardados.end()) {
            pal.execute(alta, f.valores);
            db::Reader n = pal.read(u"select rowid from concurso where cocodigo = ? order by "
                                    u"rowid desc"_s,
                                    {codigo});
            guardados.emplace(codigo, n.next() ? n.value(0).toLongLong() : 0);
            ++r.anadidos;
            continue;
        }
        db::Params v = f.valores;
        v.removeAt(sector);
        v << hay->second;
        pal.execute(cambio, v);
    }
    t.commit();
    return r;
}

} // namespace clubimport
