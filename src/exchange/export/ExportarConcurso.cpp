#include "exchange/export/ExportarConcurso.h"

#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/formatos/ConcursoCsv.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Clock.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>

using namespace Qt::StringLiterals;
using formatos::FicheroConcurso;
using formatos::JuegoColumnas;

namespace exportar {

namespace {

// A member or club code as the lookups compare it: blanks around it and
// letter case aside.
QString clave(const QString& codigo) {
    return codigo.trimmed().toUpper();
}

bool todos(const Valores& v) {
    return clave(v.codigo) == u"T"_s;
}

// A value in a slot of `ancho` characters: cut, or filled with blanks.
QString ranura(const QString& valor, int ancho) {
    return valor.left(ancho).leftJustified(ancho);
}

bool nulo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QString texto(const QVariant& v) {
    return db::textOf(v);
}

QString recortado(const QVariant& v) {
    return nulo(v) ? QString() : texto(v).trimmed();
}

// The columns of a selection by name, taken once: -1 for a column the
// season's table lacks.
class Columnas {
public:
    explicit Columnas(const db::Reader& r) : r_(r) {}
    QVariant operator()(const QString& nombre) {
        auto it = indices_.constFind(nombre);
        if (it == indices_.cend())
            it = indices_.insert(nombre, r_.hasField(nombre) ? r_.fieldIndex(nombre) : -1);
        return *it < 0 ? QVariant() : r_.value(*it);
    }

private:
    const db::Reader& r_;
    QHash<QString, int> indices_;
};

struct Socio {
    QString licencia; // as stored
    QVariant snombre, sdni, zonas, sordenada, sabcisa, shuso, reloj, snreloj, licreg, licnac;
    QVariant grupos[3];
    QString standen, snotanden;
};

struct Club {
    QVariant letral, cnombre, ntipo;
};

const QString kGrupos[3] = {u"grupon"_s, u"grupor"_s, u"grupos"_s};

// Every member of the season by licence, the first one of a licence kept.
QHash<QString, Socio> leerSocios(db::Database& pal) {
    QHash<QString, Socio> socios;
    db::Reader r = pal.read(u"select * from socios"_s);
    Columnas c(r);
    while (r.next()) {
        const QString k = clave(texto(c(u"slicencia"_s)));
        if (socios.contains(k))
            continue;
        Socio m;
        m.licencia = texto(c(u"slicencia"_s));
        m.snombre = c(u"snombre"_s);
        m.sdni = c(u"sdni"_s);
        m.zonas = c(u"ZonaS"_s);
        m.sordenada = c(u"sordenada"_s);
        m.sabcisa = c(u"sabcisa"_s);
        m.shuso = c(u"shuso"_s);
        m.reloj = c(u"reloj"_s);
        m.snreloj = c(u"snreloj"_s);
        m.licreg = c(u"licreg"_s);
        m.licnac = c(u"licnac"_s);
        for (int g = 0; g < 3; ++g)
            m.grupos[g] = c(kGrupos[g]);
        m.standen = texto(c(u"standen"_s)).trimmed();
        m.snotanden = texto(c(u"snotanden"_s));
        socios.insert(k, m);
    }
    return socios;
}

// Every club of the season by code, the first one of a code kept.
QHash<QString, Club> leerClubes(db::Database& pal) {
    QHash<QString, Club> clubes;
    db::Reader r = pal.read(u"select * from club"_s);
    Columnas c(r);
    while (r.next()) {
        const QString k = clave(texto(c(u"ccodigo"_s)));
        if (!clubes.contains(k))
            clubes.insert(k, Club{c(u"letral"_s), c(u"cnombre"_s), c(u"ntipo"_s)});
    }
    return clubes;
}

// The club filter: a row of another club than the box's is left out.
bool fueraDelClub(const Valores& v, const QVariant& club) {
    return v.porClub && clave(texto(club)) != clave(v.club);
}

void estado(const Progreso& p, const QString& texto) {
    if (p.estado)
        p.estado(texto);
}

void paso(const Progreso& p, int valor, int maximo) {
    if (p.paso)
        p.paso(valor, maximo);
}

// The rows of a table for one race or every race: `columna` holds the race
// code; `mas` a further condition.
struct Condicion {
    QString sql;
    db::Params params;
};

Condicion condicion(const QString& tabla, const QString& columna, const Valores& v,
                    const QString& mas) {
    Condicion c{u" from "_s + tabla, {}};
    QStringList condiciones;
    if (!todos(v)) {
        condiciones << columna + u" = ?"_s;
        c.params.append(clave(v.codigo));
    }
    if (!mas.isEmpty())
        condiciones << mas;
    if (!condiciones.isEmpty())
        c.sql += u" where "_s + condiciones.join(u" and "_s);
    return c;
}

qint64 cuantos(db::Database& pal, const QString& tabla, const QString& columna, const Valores& v,
               const QString& mas = {}) {
    const Condicion c = condicion(tabla, columna, v, mas);
    db::Reader r = pal.read(u"select count(*)"_s + c.sql, c.params);
    return r.next() ? static_cast<qint64>(r.number(0)) : 0;
}

// The rows of a section counted first (for the progress), then read.
struct Seccion {
    qint64 filas = 0;
    db::Reader lector;
};

Seccion seccion(db::Database& pal, const QString& tabla, const QString& columna, const Valores& v,
                const QString& orden, const QString& mas = {}) {
    Seccion s;
    s.filas = cuantos(pal, tabla, columna, v, mas);
    if (s.filas > 0) {
        const Condicion c = condicion(tabla, columna, v, mas);
        s.lector = pal.read(u"select *"_s + c.sql + u" order by "_s + orden, c.params);
    }
    return s;
}

// Copies into `r` the fields of `layout` named `nombres` from the current row.
void copiar(text::Record& r, Columnas& c, std::initializer_list<const char16_t*> nombres) {
    for (const char16_t* n : nombres) {
        const QString nombre = QString::fromUtf16(n);
        r.set(nombre, c(nombre));
    }
}

QString sinBlancos(const QVariant& v) {
    return nulo(v) ? QString() : texto(v).trimmed();
}

// The race line of the current row of `concurso`, current or short-code set.
QString lineaConcurso(const text::RecordWriter& w, Columnas& c, const Entorno& e) {
    text::Record r(w.layout());
    copiar(r, c,
           {u"conombre", u"coenceste", u"cofecha", u"coordenada", u"coabcisa", u"cohuso", u"codias",
            u"coamanecer", u"coatardecer", u"cosuelta", u"coconcens", u"cociento", u"conasofe",
            u"coadujov", u"mcampto"});
    r.set(u"cocodigo"_s, sinBlancos(c(u"cocodigo"_s)));
    r.set(u"coprovincia"_s, sinBlancos(c(u"coprovincia"_s)));
    r.set(u"version"_s, e.version);
    r.set(u"ano"_s, e.confano);
    if (w.layout().indexOf(u"coef"_s) >= 0) {
        r.set(u"coef"_s, c(u"coef"_s));
        r.set(u"nsector"_s, c(u"nsector"_s));
        r.set(u"comunidad"_s, e.comunidad.left(3));
    }
    return w.line(r);
}

// The club line of the current row of `palclub`; the short-code set keeps
// the club as stored.
QString lineaPalclub(const text::RecordWriter& w, Columnas& c, bool corto) {
    text::Record r(w.layout());
    copiar(r, c, {u"pcnsocio", u"pcpaloma", u"pctice", u"pcrema"});
    r.set(u"pcccodigo"_s, sinBlancos(c(u"pcccodigo"_s)));
    r.set(u"pcclub"_s, corto ? c(u"pcclub"_s) : QVariant(sinBlancos(c(u"pcclub"_s))));
    return w.line(r);
}

// The race section and the club-condition section of a race file; the club
// lines of the short-code set keep their club as stored.
void concursosYCondiciones(db::Database& pal, const FicheroConcurso& f, const text::WriteOptions& o,
                           const Entorno& e, const Valores& v, const Progreso& p,
                           QStringList& lineas, QStringList& mensajes) {
    const bool corto = f.cestas.size() == 0;
    {
        const text::RecordWriter w(f.concursos, o);
        Seccion sc = seccion(pal, u"concurso"_s, u"cocodigo"_s, v, u"cocodigo"_s);
        lineas << w.captionLine();
        Columnas c(sc.lector);
        int n = 0;
        while (sc.filas > 0 && sc.lector.next()) {
            lineas << lineaConcurso(w, c, e);
            paso(p, ++n, static_cast<int>(sc.filas));
        }
        mensajes << u"Cuncurso Grabado"_s;
    }
    estado(p, u"Palomas/Club"_s);
    const text::RecordWriter w(f.palclub, o);
    Seccion sp = seccion(pal, u"palclub"_s, u"pcccodigo"_s, v, u"pcccodigo"_s);
    lineas << w.captionLine();
    if (sp.filas == 0)
        mensajes << u"No Hay PalClub"_s;
    Columnas c(sp.lector);
    int n = 0;
    while (sp.filas > 0 && sp.lector.next()) {
        paso(p, ++n, static_cast<int>(sp.filas));
        if (!fueraDelClub(v, c(u"pcclub"_s)))
            lineas << lineaPalclub(w, c, corto);
    }
}

// The fields every pigeon row takes from its entry as stored.
void camposEntrada(text::Record& r, Columnas& c) {
    copiar(r, c,
           {u"club",        u"anilla",    u"comprobacion", u"dia",       u"nreloj", u"desviacion1",
            u"desviacion2", u"distancia", u"tireal",       u"velocidad", u"palenv", u"palreg",
            u"macom",       u"Norva",     u"nasofe",       u"adujov",    u"pais",   u"rosor",
            u"mcampto",     u"apertura",  u"lectura"});
    r.set(u"codigo"_s, sinBlancos(c(u"codigo"_s)));
}

// The member's fields of a pigeon row, or nothing when there is none.
void camposSocio(text::Record& r, const Socio* m) {
    if (!m)
        return;
    r.set(u"sordenada"_s, m->sordenada);
    r.set(u"sabcisa"_s, m->sabcisa);
    r.set(u"sHuso"_s, m->shuso);
    r.set(u"Reloj"_s, m->reloj);
    r.set(u"snreloj"_s, m->snreloj);
}

template <class Mapa>
const typename Mapa::mapped_type* buscar(const Mapa& mapa, const QVariant& codigo) {
    auto it = mapa.constFind(clave(texto(codigo)));
    return it == mapa.cend() ? nullptr : &*it;
}

QString prefijo(const Entorno& e, bool llegadas) {
    if (e.codRegion == u"Kor"_s)
        return llegadas ? u"RConc"_s : u"EConc"_s;
    return e.instalacion == core::Instalacion::Federacion ? u"AConc"_s : u"Aconc"_s;
}

// The name key: the race field and the club box, ten characters.
QString claveNombre(const Valores& v) {
    const QString carrera = ranura(todos(v) ? u"Todos"_s : clave(v.codigo), 6);
    return ranura((carrera + v.club).toUpper(), 10);
}

Exportacion empezar(const Entorno& e, const Valores& v, const QString& nombre) {
    Exportacion x;
    x.nombre = nombre;
    x.ruta = rutaDestino(v.destino, e.rutaPrograma, nombre);
    return x;
}

bool hayConcurso(db::Database& pal, const Valores& v) {
    return cuantos(pal, u"concurso"_s, u"cocodigo"_s, v) > 0;
}

} // namespace

Entorno entorno(const ProgramState& s) {
    Entorno e;
    e.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    e.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    e.instalacion = s.TipoInstalacion;
    e.codRegion = s.CodRegion;
    e.version = s.VersionPrograma;
    e.rutaPrograma = s.RutaPrograma;
    e.regional = intercambio::regional(s);
    e.hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    return e;
}

QString rutaDestino(const QString& destino, const QString& rutaPrograma, const QString& nombre) {
    return fs::destino(destino == u"C:"_s ? rutaPrograma : destino, nombre);
}

std::optional<DatosCarrera> datosCarrera(db::Database& pal, const QString& codigo) {
    db::Reader r = pal.read(u"select conombre from concurso where cocodigo = ?"_s, {clave(codigo)});
    if (!r.next())
        return std::nullopt;
    DatosCarrera d;
    d.nombre = r.text(0);
    db::Reader pc = pal.read(u"select pcclub from palclub where pcccodigo = ?"_s, {clave(codigo)});
    while (pc.next())
        d.clubes << pc.text(0).trimmed();
    return d;
}

std::optional<DatosClub> datosClub(db::Database& pal, const QString& codigo) {
    const QHash<QString, Club> clubes = leerClubes(pal);
    const Club* c = buscar(clubes, codigo);
    if (!c)
        return std::nullopt;
    return DatosClub{texto(c->cnombre), texto(c->ntipo)};
}

// ---- Preview

bool vistaDe(const Vista& vista, const Valores& v) {
    return vista.codigo == clave(v.codigo) && vista.porClub == v.porClub &&
           vista.designadas == v.designadas && (!v.porClub || vista.club == clave(v.club));
}

Vista verDatosConcurso(db::Database& pal, const Entorno& e, const Valores& v, const Progreso& p) {
    const FicheroConcurso& f = formatos::ficheroConcurso(JuegoColumnas::Actual);
    const text::RecordLayout& lc = f.concursos;
    const text::RecordLayout& ld = f.datos;
    const auto valor = [&](const text::RecordLayout& l, const QString& campo, const QVariant& x) {
        return text::RecordWriter::valueText(l.field(l.indexOf(campo)), x, e.regional);
    };
    Vista vista;
    vista.codigo = clave(v.codigo);
    vista.club = clave(v.club);
    vista.porClub = v.porClub;
    vista.designadas = v.designadas;

    QStringList concurso;
    {
        db::Reader r = pal.read(u"select * from concurso where cocodigo = ? order by cocodigo"_s,
                                {vista.codigo});
        Columnas c(r);
        int n = 0;
        while (r.next()) {
            ++n;
            paso(p, n, n);
            const QString codigo = ranura(texto(c(u"cocodigo"_s)), 6);
            const QVariant mcampto = c(u"mcampto"_s);
            concurso = {
                codigo,
                ranura(texto(c(u"conombre"_s)), 30),
                ranura(valor(lc, u"coenceste"_s, c(u"coenceste"_s)), 10),
                ranura(valor(lc, u"cofecha"_s, c(u"cofecha"_s)), 10),
                nulo(c(u"coordenada"_s))
                    ? QString()
                    : ranura(valor(lc, u"coordenada"_s, c(u"coordenada"_s)), 10),
                nulo(c(u"coabcisa"_s)) ? QString()
                                       : ranura(valor(lc, u"coabcisa"_s, c(u"coabcisa"_s)), 10),
                nulo(c(u"cohuso"_s)) ? QString() : ranura(texto(c(u"cohuso"_s)), 2),
                ranura(texto(c(u"codias"_s)), 2),
                nulo(c(u"coamanecer"_s)) ? QString() : ranura(texto(c(u"coamanecer"_s)), 5),
                nulo(c(u"coatardecer"_s)) ? QString() : ranura(texto(c(u"coatardecer"_s)), 5),
                ranura(texto(c(u"cosuelta"_s)), 5),
                ranura(texto(c(u"conasofe"_s)), 1) + u',' + ranura(texto(c(u"coadujov"_s)), 1) +
                    u',' + ranura(texto(mcampto).trimmed(), 1),
                ranura(texto(c(u"consocios"_s)), 4),
                ranura(texto(c(u"copalomas"_s)), 4),
            };
            vista.concurso = {{codigo, concurso}};
        }
    }

    const QHash<QString, Socio> socios = leerSocios(pal);
    QString sql = u"select * from coldeta where codigo = ?"_s;
    db::Params params{vista.codigo};
    if (v.porClub) {
        sql += u" and trim(club) = ?"_s;
        params.append(v.club.trimmed());
    }
    if (v.designadas)
        sql += u" and desigc = 'D'"_s;
    estado(p, u"Datos Concursos"_s);
    const bool brezalia = e.comunidad == u"Brezalia"_s;
    db::Reader r = pal.read(sql + u" order by codigo, socio"_s, params);
    Columnas c(r);
    bool llegadas = false;
    while (r.next()) {
        const QVariant desigc = c(u"desigc"_s);
        // The database takes a lower-case "d" for a designated pigeon.
        if (v.designadas && texto(desigc) != u"D"_s)
            continue;
        const QString licencia = texto(c(u"socio"_s)).left(10).trimmed();
        const Socio* m = buscar(socios, c(u"socio"_s));
        const QVariant comprobacion = c(u"comprobacion"_s);
        if (flight::hayLlegada(comprobacion))
            llegadas = true;
        QString nombre;
        if (m) {
            nombre =
                !m->snotanden.isEmpty() && m->standen == u"Si"_s ? m->snotanden : texto(m->snombre);
            nombre = ranura(nombre, 40);
        }
        const auto numero = [&](const QVariant& x) {
            return !m || nulo(x) ? QString() : valor(ld, u"sordenada"_s, x).left(10).trimmed();
        };
        vista.palomas.push_back(
            {licencia,
             {licencia, nombre, texto(c(u"club"_s)).left(4).trimmed(),
              texto(c(u"pais"_s)).left(3).trimmed(), texto(c(u"anilla"_s)).left(12).trimmed(),
              recortado(c(u"rosor"_s)).left(10).trimmed(), texto(comprobacion).left(11).trimmed(),
              texto(c(u"dia"_s)).left(2).trimmed(), numero(m ? m->sordenada : QVariant()),
              numero(m ? m->sabcisa : QVariant()),
              m ? recortado(m->shuso).left(2).trimmed() : QString(),
              valor(ld, u"distancia"_s, c(u"distancia"_s)).left(7).trimmed(),
              m ? recortado(m->zonas) : QString(),
              brezalia && !nulo(desigc) ? texto(desigc).trimmed() : u" "_s}});
        paso(p, static_cast<int>(vista.palomas.size()), static_cast<int>(vista.palomas.size()));
    }
    if (!vista.palomas.empty()) {
        vista.horac = llegadas ? u"Si"_s : u"No"_s;
        if (!vista.concurso.empty())
            vista.concurso.front().columnas.last() = QString::number(vista.palomas.size());
        else
            vista.concurso = {
                {QString(), QStringList(13, QString()) << QString::number(vista.palomas.size())}};
    }
    estado(p, QString());
    return vista;
}

// ---- The race file, current column set

Exportacion exportarConcursoTir(db::Database& pal, const Entorno& e, const Valores& v,
                                const Progreso& p) {
    estado(p, u"Concurso"_s);
    if (!hayConcurso(pal, v)) {
        Exportacion x;
        x.sinConcurso = true;
        return x;
    }
    const FicheroConcurso& f = formatos::ficheroConcurso(JuegoColumnas::Actual);
    const text::WriteOptions o{text::RecordStyle::Fixed, true, e.regional};
    QStringList lineas;
    QStringList mensajes;

    concursosYCondiciones(pal, f, o, e, v, p, lineas, mensajes);

    estado(p, u"Datos Concursos"_s);
    bool llegadas = false;
    bool conPalomas = false;
    {
        const QHash<QString, Socio> socios = leerSocios(pal);
        const QHash<QString, Club> clubes = leerClubes(pal);
        const bool brezalia = e.comunidad == u"Brezalia"_s;
        const text::RecordWriter w(f.datos, o);
        Seccion sd = seccion(pal, u"coldeta"_s, u"codigo"_s, v, u"codigo, socio"_s,
                             v.designadas ? u"desigc = 'D'"_s : QString());
        lineas << w.captionLine();
        conPalomas = sd.filas > 0;
        if (!conPalomas)
            mensajes << u"No Hay Palomas"_s;
        Columnas c(sd.lector);
        int n = 0;
        while (conPalomas && sd.lector.next()) {
            paso(p, ++n, static_cast<int>(sd.filas));
            const QVariant desigc = brezalia ? c(u"desigc"_s) : QVariant();
            const QString designacion = nulo(desigc) ? u" "_s : texto(desigc);
            if (v.designadas && designacion != u"D"_s)
                continue;
            const QVariant club = c(u"club"_s);
            if (fueraDelClub(v, club))
                continue;
            const Socio* m = buscar(socios, c(u"socio"_s));
            const Club* cl = buscar(clubes, club);
            const QString letral = cl ? sinBlancos(cl->letral) : QString();
            text::Record r(w.layout());
            camposEntrada(r, c);
            camposSocio(r, m);
            r.set(u"cesta"_s, sinBlancos(c(u"cesta"_s)));
            r.set(u"carrera"_s, texto(c(u"carrera"_s)).left(1));
            r.set(u"desigc"_s, designacion);
            r.set(u"letral"_s, letral);
            QString licencia, licreg;
            if (m) {
                licencia = texto(c(u"socio"_s)).trimmed().toUpper().left(10);
                licreg = texto(m->licreg).toUpper();
                r.set(u"snombre"_s, sinBlancos(m->snombre));
                r.set(u"licnac"_s, texto(m->licnac).toUpper());
                r.set(u"sdni"_s, sinBlancos(m->sdni));
                r.set(u"zonas"_s, sinBlancos(m->zonas));
                for (int g = 0; g < 3; ++g) {
                    const QVariant entrada = c(kGrupos[g]);
                    if (!nulo(m->grupos[g]) && !nulo(entrada))
                        r.set(kGrupos[g], sinBlancos(entrada));
                }
            }
            if (v.letra) {
                licencia = QString(letral + licreg).left(10);
                licreg = licencia;
            }
            r.set(u"socio"_s, licencia);
            r.set(u"licreg"_s, licreg);
            if (flight::hayLlegada(c(u"comprobacion"_s)))
                llegadas = true;
            lineas << w.line(r);
        }
    }
    const QString nombre = prefijo(e, llegadas) + fs::nombreSeguro(claveNombre(v)) + u".Tir"_s;
    Exportacion x = empezar(e, v, nombre);
    if (conPalomas) {
        mensajes << nombre;
        x.escritos = 1;
    }

    estado(p, u"Prescinto"_s);
    {
        const text::RecordWriter w(f.cestas, o);
        Seccion st = seccion(pal, u"cesta"_s, u"codigo"_s, v, todos(v) ? u"ncesta"_s : u"codigo"_s);
        lineas << w.captionLine();
        if (st.filas == 0)
            mensajes << u"No Hay Prescintos"_s;
        Columnas c(st.lector);
        int n = 0;
        while (st.filas > 0 && st.lector.next()) {
            paso(p, ++n, static_cast<int>(st.filas) + 1);
            const QVariant club = c(u"club"_s);
            if (fueraDelClub(v, club))
                continue;
            text::Record r(w.layout());
            copiar(r, c, {u"club", u"ncesta", u"p1", u"p2", u"p3", u"p4"});
            r.set(u"codigo"_s, sinBlancos(c(u"codigo"_s)));
            lineas << w.line(r);
        }
    }
    lineas << formatos::lineaFin(f, e.hoy, e.regional);
    estado(p, QString());
    x.lineas = std::move(lineas);
    x.mensajes = std::move(mensajes);
    return x;
}

// ---- The race file, short-code column set

Exportacion exportarConcursoCorto(db::Database& pal, const Entorno& e, const Valores& v,
                                  const Progreso& p) {
    estado(p, u"Concurso"_s);
    if (!hayConcurso(pal, v)) {
        Exportacion x;
        x.sinConcurso = true;
        return x;
    }
    const FicheroConcurso& f = formatos::ficheroConcurso(JuegoColumnas::CodigoCorto);
    const text::WriteOptions o{text::RecordStyle::Fixed, true, e.regional};
    const QString parte =
        ranura((ranura(todos(v) ? u"T"_s : clave(v.codigo), 5) + v.club).toUpper(), 9);
    const QString nombre = u"AConc"_s + fs::nombreSeguro(parte) + u".Tir"_s;
    Exportacion x = empezar(e, v, nombre);

    // The window's options do not apply to this set.
    Valores sinOpciones;
    sinOpciones.codigo = v.codigo;
    concursosYCondiciones(pal, f, o, e, sinOpciones, p, x.lineas, x.mensajes);
    estado(p, u"Datos Concursos"_s);
    {
        const QHash<QString, Socio> socios = leerSocios(pal);
        const text::RecordWriter w(f.datos, o);
        Seccion sd = seccion(pal, u"coldeta"_s, u"codigo"_s, v, u"codigo"_s);
        x.lineas << w.captionLine();
        if (sd.filas == 0)
            x.mensajes << u"No Hay Palomas"_s;
        Columnas c(sd.lector);
        int n = 0;
        while (sd.filas > 0 && sd.lector.next()) {
            paso(p, ++n, static_cast<int>(sd.filas));
            const Socio* m = buscar(socios, c(u"socio"_s));
            text::Record r(w.layout());
            camposEntrada(r, c);
            camposSocio(r, m);
            r.set(u"club"_s, c(u"club"_s));
            r.set(u"socio"_s, texto(c(u"socio"_s)).trimmed());
            if (m) {
                r.set(u"snombre"_s, m->snombre);
                r.set(u"licreg"_s, m->licreg);
                r.set(u"licnac"_s, m->licnac);
            }
            x.lineas << w.line(r);
        }
        if (sd.filas > 0) {
            x.mensajes << nombre;
            x.escritos = 1;
        }
    }
    x.lineas << formatos::lineaFin(f, e.hoy, e.regional);
    estado(p, QString());
    return x;
}

// ---- The regional federation's CSV file

Exportacion exportarConcursoCsv(db::Database& pal, const Entorno& e, const Valores& v,
                                const Vista& vista, const Progreso& p) {
    estado(p, u"Concurso"_s);
    if (!hayConcurso(pal, v)) {
        Exportacion x;
        x.sinConcurso = true;
        return x;
    }
    bool llegadas = false;
    for (const FilaVista& fila : vista.palomas)
        llegadas = llegadas || flight::hayLlegada(fila.columnas.value(6));
    Exportacion x =
        empezar(e, v, prefijo(e, llegadas) + fs::nombreSeguro(claveNombre(v)) + u".csv"_s);
    const text::RecordWriter w(formatos::concursoCsv(), formatos::opcionesConcursoCsv(e.regional));
    if (!vista.palomas.empty()) {
        const QHash<QString, Club> clubes = leerClubes(pal);
        const QString ano = QString::number(e.hoy.year()).rightJustified(4, u'0');
        const QString codigo = vista.concurso.empty() ? QString() : vista.concurso.front().tag;
        x.lineas << w.captionLine();
        int n = 0;
        const int maximo = static_cast<int>(vista.palomas.size()) + 1;
        for (const FilaVista& fila : vista.palomas) {
            const QStringList& col = fila.columnas;
            text::Record r(w.layout());
            r.set(u"anilla"_s, col.value(4));
            r.set(u"cocodigo"_s, codigo);
            r.set(u"socio"_s, fila.tag);
            r.set(u"club"_s, col.value(2));
            r.set(u"pais"_s, col.value(3));
            r.set(u"comprobacion"_s, col.value(6));
            r.set(u"dia"_s, col.value(7));
            r.set(u"rosor"_s, col.value(5));
            r.set(u"ano"_s, ano);
            r.set(u"snombre"_s, col.value(1));
            const Club* cl = buscar(clubes, col.value(2));
            r.set(u"cnombre"_s, cl ? texto(cl->cnombre) : QString());
            r.set(u"linea"_s, ++n);
            x.lineas << w.line(r);
            paso(p, n, maximo);
        }
    }
    x.lineas << QString::fromUtf16(formatos::kFinConcursoCsv);
    estado(p, QString());
    return x;
}

void escribir(ProgramState& s, const Exportacion& x) {
    const QString ruta = s.files().resolve(x.ruta);
    if (ruta.isEmpty())
        throw text::FileError(x.ruta, u"La unidad no tiene carpeta en este equipo"_s);
    text::TextFileWriter f(ruta);
    for (const QString& l : x.lineas)
        f.writeLine(l);
    f.close();
}

} // namespace exportar
