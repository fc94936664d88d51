#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/importacion/FilasImportadas.h"

#include "common/anillas/Anillas.h"
#include "exchange/common/Licencias.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Numbers.h"

#include <QDir>

#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;
using namespace importacion;
using intercambio::FormaLicencia;
using intercambio::formaLicencia;

namespace fedimport {

namespace {

// A field of a member census line where its layout places it, as it stands,
// as the reader `lector` takes it where the line ends before it.
QString columna(const QString& linea, const QString& campo, QStringView lector = {}) {
    return formatos::columna(linea, formatos::ficheroSocios(), campo, lector);
}

// The kind of every club, read once; a club not there has none.
PorTexto<QString> tiposClub(db::Database& pal) {
    PorTexto<QString> tipos;
    db::Reader c = pal.read(u"select ccodigo, ntipo from club"_s);
    while (c.next())
        tipos.emplace(c.text(0), c.text(1));
    return tipos;
}

QString tipoDe(const PorTexto<QString>& tipos, const QString& club) {
    const auto f = tipos.find(club);
    return f == tipos.end() ? QString() : f->second;
}

QString nombreDe(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

// The file's member lines, after its caption line; false, with the refusal
// in `r`, when it is refused or holds none.
bool lineasSocio(const QString& ruta, formatos::LineasFichero& lineas, ResultadoSocios& r,
                 formatos::ClaseCenso clase = formatos::ClaseCenso::Socios) {
    formatos::LecturaCenso l = formatos::leerCenso(ruta, clase);
    if (!l.ok()) {
        r.rechazo = l.rechazo;
        return false;
    }
    lineas = std::move(l.lineas);
    if (lineas.size() < 2) {
        r.rechazo = u"El fichero %1 no tiene ning\u00fan socio"_s.arg(nombreDe(ruta));
        return false;
    }
    r.cortas = l.cortas.size();
    return true;
}

// A coordinate as a number: a blank one is not written, one that is no
// number is named and leaves the field as it was.
void coordenada(Fila& f, const QString& valor, const QString& campo, text::AvisosLineas& avisos) {
    bool ok = true;
    const std::optional<double> v = text::leerNumero(valor, &ok);
    if (v)
        f.poner(campo, *v);
    else if (!ok)
        avisos.append(u"L\u00ednea %1, campo %2: no es un n\u00famero"_s.arg(f.linea).arg(campo));
}

// A group code as the number its column begins with: blanks are 0, and so
// is a column the line ends before.
QString grupo(const QString& linea, const QString& campo, QStringView lector = {}) {
    return QString::number(static_cast<qint64>(vb::Val(columna(linea, campo, lector))));
}

// The group codes of a member line and its zone.
const QStringList& grupos() {
    static const QStringList g{u"grupon"_s,   u"grupor"_s,   u"grupos"_s,
                               u"gruponF"_s,  u"gruponGF"_s, u"gruporF"_s,
                               u"gruporGF"_s, u"gruposF"_s,  u"gruposGF"_s};
    return g;
}

// A member line of the import: its row, without the licence, and the
// licence as the file writes it with its club's kind, which find the
// member it is for.
struct LineaSocio {
    Fila fila;
    QString escrita, tipo;
};

// Reads every member line of the import into its row; the key is the
// licence a member the season lacks is added under.
LineaSocio filaSocio(const QString& linea, qsizetype n, const PorTexto<QString>& tipos,
                     const OpcionesSocios& o, text::AvisosLineas& avisos) {
    LineaSocio s;
    Fila& f = s.fila;
    f.linea = n;
    const QString club = columna(linea, u"sclub"_s);
    const QString tipo = tipoDe(tipos, club);
    s.tipo = tipo;
    const bool normal = intercambio::licenciaSinLetra(o.instalacion, tipo);
    const auto numerica = [&](const QString& t) {
        return formaLicencia(t.toUpper(), FormaLicencia::Numerica, o.instalacion, tipo);
    };
    const QString licencia = columna(linea, u"slicencia"_s).trimmed();
    if (licencia.isEmpty())
        return s;
    s.escrita = licencia;
    f.clave = licenciaDeAlta(licencia, o.instalacion, tipo).value_or(QString());
    const auto comoLeido = [&](const QString& campo) { f.poner(campo, columna(linea, campo)); };
    const auto limpio = [&](const QString& campo) {
        return columna(linea, campo).trimmed().toUpper();
    };
    comoLeido(u"snombre"_s);
    f.poner(u"sclub"_s, club);
    comoLeido(u"sdni"_s);
    const QString antiguedad = columna(linea, u"santiguedad"_s);
    f.poner(u"santiguedad"_s,
            antiguedad.size() > 2 && antiguedad[2] == u'.' ? u"__/__/____"_s : antiguedad);
    for (const QString& campo :
         {u"sdomicilio"_s, u"spoblacion"_s, u"sprovincia"_s, u"scodpostal"_s})
        comoLeido(campo);
    coordenada(f, columna(linea, u"sordenada"_s), u"sordenada"_s, avisos);
    coordenada(f, columna(linea, u"sabcisa"_s), u"sabcisa"_s, avisos);
    for (const QString& campo :
         {u"shuso"_s, u"stelefono"_s, u"stelefon1"_s, u"stelefon2"_s, u"sfax"_s, u"scoelect"_s,
          u"slicenreloj"_s, u"snotanden"_s, u"scenso"_s})
        comoLeido(campo);
    const QString tanden = columna(linea, u"slitanden"_s).toUpper();
    f.poner(u"slitanden"_s,
            normal ? formaLicencia(tanden, FormaLicencia::SinPrefijo, o.instalacion, tipo)
                   : tanden);
    for (const QString& campo : {u"standen"_s, u"scategoria"_s, u"snreloj"_s})
        comoLeido(campo);
    // The file's own licences; on a normal club's line the key where it
    // leaves one blank.
    for (const QString& campo : {u"licreg"_s, u"licnac"_s}) {
        const QString propia = limpio(campo);
        f.poner(campo, propia.isEmpty() && normal ? f.clave : propia);
    }
    f.poner(u"reloj"_s, columna(linea, u"reloj"_s).trimmed());
    for (const QString& campo : {u"sexo"_s, u"minusvalia"_s})
        comoLeido(campo);
    f.poner(u"fnac"_s, columna(linea, u"fnac"_s, formatos::kLectorSociosFederacion));
    const QString segunda = columna(linea, u"liccon2"_s).trimmed();
    f.poner(u"liccon2"_s, segunda.isEmpty() ? QString() : numerica(segunda));
    for (const QString& campo : {u"nombre"_s, u"apellidos"_s, u"apellidos2"_s})
        comoLeido(campo);
    for (const QString& campo : grupos())
        f.poner(campo, grupo(linea, campo));
    comoLeido(u"zonas"_s);
    comoLeido(u"registro"_s);
    for (const char16_t* vacio : {u"modelo", u"stipo1", u"stipo2", u"stipo3", u"stipo4"})
        f.poner(QString::fromUtf16(vacio), QString());
    f.poner(u"sordenadl"_s, 0.0);
    f.poner(u"sabcisl"_s, 0.0);
    return s;
}

void avanzar(const AvanceImportacion& avance, qint64 valor, qint64 maximo) {
    if (avance)
        avance(valor, maximo);
}

// A pass over a member file's lines, given the clubs' kinds, in one
// transaction: the file's refusal, or what the pass did.
ResultadoSocios pasadaSocios(
    db::Database& pal, const QString& ruta,
    const std::function<void(const formatos::LineasFichero& lineas, const PorTexto<QString>& tipos,
                             ResultadoSocios& r)>& pasada) {
    ResultadoSocios r;
    formatos::LineasFichero lineas;
    if (!lineasSocio(ruta, lineas, r))
        return r;
    const PorTexto<QString> tipos = tiposClub(pal);
    enTransaccion(pal, ruta, r, [&] { pasada(lineas, tipos, r); });
    return r;
}

} // namespace

ResultadoSocios ImportarSocios::run(db::Database& pal, const QString& ruta, const OpcionesSocios& o,
                                    const AvanceImportacion& avance) {
    // Each line is read and written as the file is walked, in one
    // transaction: no member is held.
    return pasadaSocios(
        pal, ruta,
        [&](const formatos::LineasFichero& lineas, const PorTexto<QString>& tipos,
            ResultadoSocios& r) {
            pal.ensureIndex(u"socios"_s, u"slicencia"_s);
            const qint64 maximo = lineas.size() - 1;
            SociosDeFilas socioDeFila(pal);
            for (qsizetype i = 1; i < lineas.size(); ++i) {
                if (formatos::apartarDeControl(lineas, i, r.avisos))
                    continue;
                const LineaSocio s = filaSocio(lineas[i], i + 1, tipos, o, r.avisos);
                if (s.escrita.isEmpty()) {
                    r.avisos.append(u"L\u00ednea %1: sin licencia, no se guarda"_s.arg(i + 1));
                    continue;
                }
                if (s.fila.clave.isEmpty()) {
                    r.avisos.append(sinLicenciaDeAlta(i + 1, s.escrita));
                    continue;
                }
                // The member as the file writes him, then by the letter rule; a
                // stored member keeps the licence he is stored under.
                if (const std::optional<SocioFila> g =
                        socioDeFila(s.escrita, o.instalacion, s.tipo)) {
                    escribirFila(pal, u"socios"_s, s.fila, g->fila);
                } else {
                    Fila nuevo = s.fila;
                    nuevo.poner(u"slicencia"_s, nuevo.clave);
                    nuevo.poner(u"snombclu"_s, QVariant());
                    escribirFila(pal, u"socios"_s, nuevo, std::nullopt);
                }
                ++r.grabados;
                avanzar(avance, r.grabados, maximo);
            }
        });
}

ResultadoSocios ImportarSociosClub::run(db::Database& pal, const QString& ruta,
                                        const QString& titulo, const AvanceImportacion& avance) {
    ResultadoSocios r;
    formatos::LineasFichero lineas;
    if (!lineasSocio(ruta, lineas, r, formatos::ClaseCenso::SociosAntiguo))
        return r;
    const QString club = titulo.mid(6, 4);
    const text::RecordReader lector(formatos::ficheroSociosAntiguo());
    const QList<text::Field>& campos = lector.layout().fields();
    const QStringList numeros{u"sordenada"_s, u"sabcisa"_s, u"sordenadl"_s, u"sabcisl"_s};
    std::vector<Fila> filas;
    PorTexto<bool> leidas;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (formatos::apartarDeControl(lineas, i, r.avisos))
            continue;
        const QString linea = lineas[i];
        // The older layout's caption is free: no record holds its lines to a
        // length before they are read here.
        if (formatos::lineaCorta(linea, lector.layout()))
            ++r.cortas;
        const text::Record d = lector.read(linea, i + 1);
        Fila f;
        f.linea = i + 1;
        f.clave = d.text(u"slicencia"_s);
        if (f.clave.trimmed().isEmpty()) {
            r.avisos.append(u"L\u00ednea %1: sin licencia, no se guarda"_s.arg(i + 1));
            continue;
        }
        // A licence read twice keeps its first line.
        if (!leidas.emplace(f.clave, true).second)
            continue;
        for (qsizetype c = 0; c < campos.size(); ++c) {
            const QString& nombre = campos[c].name;
            if (numeros.contains(nombre))
                coordenada(f, d.text(nombre), nombre, r.avisos);
            else
                f.poner(nombre, d.text(nombre));
        }
        f.poner(u"snombclu"_s, QVariant());
        filas.push_back(std::move(f));
    }
    if (filas.empty()) {
        r.rechazo = u"El fichero %1 no tiene ning\u00fan socio"_s.arg(nombreDe(ruta));
        return r;
    }
    enTransaccion(pal, ruta, r, [&] {
        if (club.startsWith(u'0'))
            pal.execute(u"delete from socios where sclub = ?"_s, {club});
        else
            pal.execute(u"delete from socios"_s);
        const qint64 maximo = static_cast<qint64>(filas.size());
        for (const Fila& f : filas) {
            escribirFila(pal, u"socios"_s, f, std::nullopt);
            ++r.grabados;
            avanzar(avance, r.grabados, maximo);
        }
    });
    return r;
}

namespace {

// An update of the members already stored: each line's key finds the first
// member of that licence, whose fields `campos` puts are written; a line whose
// member is not stored changes nothing.
ResultadoSocios actualizarGuardados(
    db::Database& pal, const QString& ruta, const AvanceImportacion& avance,
    const std::function<QString(const QString& linea, const PorTexto<QString>& tipos)>& clave,
    const std::function<void(const QString& linea, Fila& f)>& campos) {
    return pasadaSocios(pal, ruta,
                        [&](const formatos::LineasFichero& lineas, const PorTexto<QString>& tipos,
                            ResultadoSocios& r) {
                            const SocioGuardado guardado(pal);
                            const qint64 maximo = lineas.size() - 1;
                            for (qsizetype i = 1; i < lineas.size(); ++i) {
                                if (formatos::apartarDeControl(lineas, i, r.avisos))
                                    continue;
                                const QString& linea = lineas[i];
                                const QString k = clave(linea, tipos);
                                if (k.isEmpty())
                                    continue;
                                const std::optional<qint64> g = guardado(k);
                                if (!g)
                                    continue;
                                Fila f;
                                f.linea = i + 1;
                                campos(linea, f);
                                if (!f.campos.isEmpty())
                                    escribirFila(pal, u"socios"_s, f, *g);
                                ++r.grabados;
                                avanzar(avance, r.grabados, maximo);
                            }
                        });
}

// The licence without its prefix for a member of a normal club.
auto sinPrefijo(const OpcionesSocios& o) {
    return [o](const QString& linea, const PorTexto<QString>& tipos) {
        return formaLicencia(columna(linea, u"slicencia"_s), FormaLicencia::SinPrefijo,
                             o.instalacion, tipoDe(tipos, columna(linea, u"sclub"_s)));
    };
}

} // namespace

ResultadoSocios ActualizarRelojNumero::run(db::Database& pal, const QString& ruta,
                                           const OpcionesSocios& o,
                                           const AvanceImportacion& avance) {
    return actualizarGuardados(pal, ruta, avance, sinPrefijo(o), [](const QString& l, Fila& f) {
        f.poner(u"reloj"_s, columna(l, u"reloj"_s).trimmed());
        f.poner(u"snreloj"_s, columna(l, u"snreloj"_s).trimmed());
    });
}

ResultadoSocios ActualizarClubFNacSexo::run(db::Database& pal, const QString& ruta,
                                            const OpcionesSocios& o,
                                            const AvanceImportacion& avance) {
    return actualizarGuardados(pal, ruta, avance, sinPrefijo(o), [](const QString& l, Fila& f) {
        f.poner(u"sclub"_s, columna(l, u"sclub"_s));
        // A birth date that is no date keeps the stored one.
        const QString fnac = columna(l, u"fnac"_s);
        if (text::RecordReader::parseDate(fnac, u"dd/mm/yyyy"_s).isValid() && fnac.size() == 10 &&
            fnac[2] == u'/' && fnac[5] == u'/')
            f.poner(u"fnac"_s, fnac);
        f.poner(u"sexo"_s, columna(l, u"sexo"_s));
        f.poner(u"minusvalia"_s, columna(l, u"minusvalia"_s));
    });
}

ResultadoSocios ActualizarZonas::run(db::Database& pal, const QString& ruta, const OpcionesSocios&,
                                     const AvanceImportacion& avance) {
    const auto clave = [](const QString& l, const PorTexto<QString>&) {
        return columna(l, u"slicencia"_s).trimmed();
    };
    return actualizarGuardados(pal, ruta, avance, clave, [](const QString& l, Fila& f) {
        for (const QString& campo : grupos())
            f.poner(campo, grupo(l, campo, formatos::kLectorZonasFederacion));
        f.poner(u"zonas"_s, columna(l, u"zonas"_s));
    });
}

} // namespace fedimport
