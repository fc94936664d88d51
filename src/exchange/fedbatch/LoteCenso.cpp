#include "exchange/fedbatch/Lote.h"

#include "common/anillas/Anillas.h"
#include "exchange/common/Licencias.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/CensoCsv.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/FilasImportadas.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "masterdata/members/Ajustes.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace fedbatch {

namespace {

namespace fi = importacion;
using intercambio::FormaLicencia;

// The file's lines read as a file of `clase`, and how many are short; the
// refusal when it is refused or holds only its caption.
std::optional<QString> lineasTrasCabecera(const QString& ruta, formatos::ClaseCenso clase,
                                          formatos::LineasFichero& lineas, const QString& que,
                                          qsizetype& cortas) {
    formatos::LecturaCenso l = formatos::leerCenso(ruta, clase);
    if (!l.ok())
        return l.rechazo;
    cortas = l.cortas.size();
    lineas = std::move(l.lineas);
    if (lineas.size() < 2)
        return fi::rechazoFichero(ruta) + u"no tiene ning\u00fan "_s + que;
    return std::nullopt;
}

// A line left out, named: counted once among the lines left out.
void omitir(ResultadoLote& r, const QString& aviso) {
    r.avisos << aviso;
    ++r.omitidas;
}

// "Línea 7: sin anilla, no se guarda": a line without the key it is stored by.
QString sinClave(qsizetype numero, const QString& clave) {
    return u"L\u00ednea %1: sin %2, no se guarda"_s.arg(numero).arg(clave);
}

// What stores one line of a census file: its text and number, and the
// file's result so far.
using GuardarLinea = std::function<void(const QString& linea, qsizetype numero, ResultadoLote&)>;

// Stores the lines after the caption, each by `guardar`, in one
// transaction, the progress moved by lines. A line with a value that does
// not read or does not fit its column (text::RecordError), or that holds a
// control character (a NUL, which no census line holds), is left out
// alone, named with its line, field and why; the others are stored. Each
// line is stored by one statement, and a statement refused undoes itself.
// A database or disk error (db::Error, text::FileError) stores nothing of
// the file. The result counts the lines read without their trailing blanks.
ResultadoLote porLineas(db::Database& pal, const formatos::LineasFichero& lineas, qsizetype cortas,
                        const AvanceImportacion& avance, const GuardarLinea& guardar) {
    ResultadoLote r;
    r.cortas = cortas;
    db::Transaction t(pal);
    const qint64 maximo = lineas.size() - 1;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (avance)
            avance(i, maximo);
        if (formatos::apartarDeControl(lineas, i, r.avisos)) {
            ++r.omitidas;
            continue;
        }
        const QString linea = lineas[i];
        try {
            guardar(linea, i + 1, r);
        } catch (const text::RecordError& e) {
            omitir(r, formatos::noSeGuarda(e));
        }
    }
    t.commit();
    return r;
}

// porLineas over a CSV census read by `lector`: a line it cannot read is
// left out, named by the reader; `guardar` stores the record of each other.
ResultadoLote
porRegistrosCsv(db::Database& pal, const formatos::LineasFichero& lineas, qsizetype cortas,
                const AvanceImportacion& avance, const formatos::LectorCsv& lector,
                const std::function<void(const text::Record&, ResultadoLote&)>& guardar) {
    return porLineas(
        pal, lineas, cortas, avance, [&](const QString& linea, qsizetype numero, ResultadoLote& r) {
            const std::optional<text::Record> leido = lector.leer(linea, numero, r.avisos);
            if (!leido) {
                ++r.omitidas;
                return;
            }
            guardar(*leido, r);
        });
}

// ---- The member census CSV file

QString numero(const QString& t) {
    return anillas::ValorNumerico(t);
}

// The member CSV's fields the import reads, by their places in its record.
enum CampoSocio {
    kSlicencia,
    kSclub,
    kNombre,
    kApellidos,
    kApellidos2,
    kSdni,
    kSantiguedad,
    kSdomicilio,
    kSpoblacion,
    kSprovincia,
    kScodpostal,
    kSordenada,
    kSabcisa,
    kShuso,
    kStelefono,
    kScategoria,
    kSnreloj,
    kReloj,
    kSexo,
    kMinusvalia,
    kFnac,
    kLiccon2,
    kSnotanden,
    kGrupon,
    kGruponF,
    kGruponGF,
    kGrupor,
    kGruporF,
    kGruporGF,
    kZonas,
    kRegistro,
    kLicreg,
    kLicnac,
    kCamposSocio
};

// The field's name, which is also its column's where it is stored as read.
const QString& nombreCampo(CampoSocio c) {
    static const QString nombres[] = {
        u"slicencia"_s,  u"sclub"_s,       u"nombre"_s,     u"apellidos"_s,  u"apellidos2"_s,
        u"sdni"_s,       u"santiguedad"_s, u"sdomicilio"_s, u"spoblacion"_s, u"sprovincia"_s,
        u"scodpostal"_s, u"sordenada"_s,   u"sabcisa"_s,    u"shuso"_s,      u"stelefono"_s,
        u"scategoria"_s, u"snreloj"_s,     u"reloj"_s,      u"sexo"_s,       u"minusvalia"_s,
        u"fnac"_s,       u"liccon2"_s,     u"snotanden"_s,  u"grupon"_s,     u"gruponF"_s,
        u"gruponGF"_s,   u"grupor"_s,      u"gruporF"_s,    u"gruporGF"_s,   u"zonas"_s,
        u"registro"_s,   u"licreg"_s,      u"licnac"_s};
    return nombres[c];
}

// Whether a stored name holds `nombre` whole, blanks aside: the same name,
// or a longer one of which it is a part.
bool nombreLoContiene(const QString& guardado, const QString& nombre) {
    return guardado.simplified().contains(nombre.simplified());
}

} // namespace

ResultadoLote ImportarSociosCsv(db::Database& pal, const OpcionesLote& o, const QString& ruta,
                                const AvanceImportacion& avance) {
    formatos::LineasFichero lineas;
    qsizetype cortas = 0;
    if (const auto e =
            lineasTrasCabecera(ruta, formatos::ClaseCenso::SociosCsv, lineas, u"socio"_s, cortas))
        return ResultadoLote{*e, 0, 0};
    const formatos::LectorCsv lector(formatos::ClaseCenso::SociosCsv,
                                     formatos::kLectorSociosCsvLote);
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    std::map<QString, std::optional<QString>> tipos;
    QString tipo; // the kind of the club found last
    fi::FilasDeTabla socios(pal, u"socios"_s);
    fi::SociosDeFilas socioDeFila(pal);
    qsizetype lugares[kCamposSocio];
    for (int c = 0; c < kCamposSocio; ++c)
        lugares[c] = formatos::ficheroSociosCsv().indexOf(nombreCampo(CampoSocio(c)));
    return porRegistrosCsv(
        pal, lineas, cortas, avance, lector, [&](const text::Record& d, ResultadoLote& r) {
            const auto campo = [&](CampoSocio c) { return d.value(lugares[c]).toString(); };
            const QString leida = campo(kSlicencia).trimmed().toUpper();
            if (leida.isEmpty()) {
                omitir(r, sinClave(d.lineNumber(), u"licencia"_s));
                return;
            }
            const QString club = campo(kSclub);
            auto t = tipos.find(club);
            if (t == tipos.end()) {
                db::Reader c =
                    pal.read(u"select ntipo from club where ccodigo = ? limit 1"_s, {club});
                t = tipos.emplace(club, c.next() ? std::optional(c.text(0)) : std::nullopt).first;
            }
            if (t->second)
                tipo = *t->second;
            const auto regla = [&](const QString& l) {
                return intercambio::formaLicencia(l, FormaLicencia::Numerica, o.instalacion, tipo);
            };
            const std::optional<QString> alta = fi::licenciaDeAlta(leida, o.instalacion, tipo);
            if (!alta) {
                omitir(r, fi::sinLicenciaDeAlta(d.lineNumber(), leida));
                return;
            }
            // The member as the file writes him, then by the letter rule; a
            // stored member keeps the licence he is stored under.
            const std::optional<fi::SocioFila> socio = socioDeFila(leida, o.instalacion, tipo);
            const std::optional<qint64> guardado =
                socio ? std::optional(socio->fila) : std::nullopt;
            const QString licencia = socio ? socio->licencia : *alta;

            fi::Fila f;
            f.linea = d.lineNumber();
            f.campos.reserve(56);
            f.valores.reserve(56);
            const auto comoLeido = [&](CampoSocio c) { f.poner(nombreCampo(c), campo(c)); };
            if (!guardado)
                f.poner(u"slicencia"_s, licencia);
            // The full name as the member file would carry it; a stored
            // name that already holds the file's whole stays (a file without
            // a name keeps it too). The name's column holds 50.
            const QString completo = socios::nombreCompleto(o.ordenNombre, campo(kNombre),
                                                            campo(kApellidos), campo(kApellidos2));
            if (!socio || !nombreLoContiene(socio->nombre, completo))
                f.poner(u"snombre"_s, completo.left(50));
            comoLeido(kNombre);
            comoLeido(kApellidos);
            comoLeido(kApellidos2);
            f.poner(u"sclub"_s, club);
            comoLeido(kSdni);
            const QString antiguedad = campo(kSantiguedad);
            f.poner(u"santiguedad"_s,
                    antiguedad.size() > 2 && antiguedad[2] == u'.' ? u"__/__/____"_s : antiguedad);
            for (const CampoSocio c : {kSdomicilio, kSpoblacion, kSprovincia, kScodpostal})
                comoLeido(c);
            // A coordinate that is no number is not written.
            for (const CampoSocio c : {kSordenada, kSabcisa}) {
                if (const std::optional<double> v = text::leerNumero(campo(c)))
                    f.poner(nombreCampo(c), *v);
            }
            for (const CampoSocio c : {kShuso, kStelefono, kScategoria, kSnreloj})
                comoLeido(c);
            f.poner(u"reloj"_s, campo(kReloj).trimmed());
            comoLeido(kSexo);
            // A blank disability flag keeps what is stored.
            const QString minusvalia = campo(kMinusvalia);
            if (!minusvalia.trimmed().isEmpty())
                f.poner(u"minusvalia"_s, minusvalia == u"N"_s ? u"No"_s : u"Si"_s);
            else if (!guardado)
                f.poner(u"minusvalia"_s, QString());
            comoLeido(kFnac);
            f.poner(u"liccon2"_s, numero(regla(campo(kLiccon2).toUpper())));
            comoLeido(kSnotanden);
            for (const CampoSocio c : {kGrupon, kGruponF, kGruponGF, kGrupor, kGruporF, kGruporGF})
                f.poner(nombreCampo(c), numero(campo(c)));
            comoLeido(kZonas);
            comoLeido(kRegistro);
            // The file's own licences; the member's licence where it leaves one blank.
            for (const CampoSocio c : {kLicreg, kLicnac}) {
                const QString propia = campo(c).trimmed().toUpper();
                f.poner(nombreCampo(c), propia.isEmpty() ? licencia : propia);
            }
            // What the file does not carry a new member starts without; a
            // stored member keeps it.
            if (!guardado) {
                for (const QString& c : {u"stelefon1"_s, u"stelefon2"_s, u"sfax"_s, u"scoelect"_s,
                                         u"slicenreloj"_s, u"scenso"_s, u"stipo1"_s, u"stipo2"_s,
                                         u"stipo3"_s, u"stipo4"_s, u"modelo"_s, u"slitanden"_s})
                    f.poner(c, QString());
                f.poner(u"standen"_s, u"No"_s);
                f.poner(u"sordenadl"_s, 0.0);
                f.poner(u"sabcisl"_s, 0.0);
                for (const QString& c : {u"grupos"_s, u"gruposF"_s, u"gruposGF"_s})
                    f.poner(c, u"0"_s);
            }
            if (socio)
                socios.cambiar(f, socio->fila);
            else
                socios.anadir(f);
            ++r.grabadas;
        });
}

// ---- The pigeon census files

namespace {

// The ring country as the census stores it: "E", "ES" and "SP" are "ESP".
QString paisCenso(const QString& pais) {
    const QString t = pais.trimmed().toUpper();
    return t == u"E"_s || t == u"ES"_s || t == u"SP"_s ? u"ESP"_s : pais;
}

// Adds the pigeon of ring `f.clave` unless the season holds that ring.
// The census's rows of one file: its rings looked up, its pigeons added.
struct Censo {
    explicit Censo(db::Database& pal) : enCenso(pal), palomas(pal, u"paloma"_s) {}
    fi::AnillasEnCenso enCenso;
    fi::FilasDeTabla palomas;
};

void anadirPaloma(Censo& censo, const fi::Fila& f, ResultadoLote& r) {
    if (censo.enCenso(f.clave))
        return;
    censo.palomas.anadir(f);
    ++r.grabadas;
}

} // namespace

ResultadoLote ImportarPalomasCsv(db::Database& pal, const QString& ruta,
                                 const AvanceImportacion& avance) {
    formatos::LineasFichero lineas;
    qsizetype cortas = 0;
    if (const auto e =
            lineasTrasCabecera(ruta, formatos::ClaseCenso::PalomasCsv, lineas, u"palomo"_s, cortas))
        return ResultadoLote{*e, 0, 0};
    const formatos::LectorCsv lector(formatos::ClaseCenso::PalomasCsv);
    pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    Censo censo(pal);
    // The fields' places in the record, found once.
    const text::RecordLayout& l = formatos::ficheroPalomasCsv();
    const struct {
        qsizetype anilla, licencia, pais, club, sexo, color;
    } campos{l.indexOf(u"panilla"_s), l.indexOf(u"slicencia"_s), l.indexOf(u"pais"_s),
             l.indexOf(u"sclub"_s),   l.indexOf(u"psexo"_s),     l.indexOf(u"pcolor"_s)};
    return porRegistrosCsv(
        pal, lineas, cortas, avance, lector, [&](const text::Record& d, ResultadoLote& r) {
            const auto en = [&](qsizetype c) { return d.value(c).toString(); };
            fi::Fila f;
            f.linea = d.lineNumber();
            f.clave = fi::anillaDeFichero(en(campos.anilla), f.linea, u"panilla"_s);
            if (f.clave.isEmpty()) {
                omitir(r, sinClave(f.linea, u"anilla"_s));
                return;
            }
            const QString licencia = en(campos.licencia);
            f.campos.reserve(15);
            f.valores.reserve(15);
            f.poner(u"panilla"_s, f.clave);
            f.poner(u"psnombre"_s, QVariant());
            f.poner(u"pais"_s, paisCenso(en(campos.pais).toUpper()));
            f.poner(u"pclub"_s, en(campos.club));
            f.poner(u"psexo"_s, en(campos.sexo));
            f.poner(u"pcolor"_s, en(campos.color));
            f.poner(u"psocio"_s, licencia);
            for (const QString& c : {u"ppadre"_s, u"pmadre"_s, u"pobserv"_s, u"chip"_s})
                f.poner(c, QString());
            f.poner(u"pfechanac"_s, u"__/__/__"_s);
            f.poner(u"plicreg"_s, licencia);
            f.poner(u"plicnac"_s, licencia.isEmpty() ? u" "_s : licencia);
            f.poner(u"psocio2"_s, u" "_s);
            anadirPaloma(censo, f, r);
        });
}

ResultadoLote ImportarPalomasTir(db::Database& pal, const QString& ruta,
                                 const AvanceImportacion& avance) {
    formatos::LineasFichero lineas;
    qsizetype cortas = 0;
    if (const auto e =
            lineasTrasCabecera(ruta, formatos::ClaseCenso::Palomas, lineas, u"palomo"_s, cortas))
        return ResultadoLote{*e, 0, 0};
    pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    Censo censo(pal);
    const text::RecordReader lector(fi::columnasDe(
        formatos::ficheroPalomas(),
        {u"panilla", u"psocio", u"nombre", u"pclub", u"psexo", u"pcolor", u"ppadre", u"pmadre",
         u"pfechanac", u"pais", u"chip", u"plicreg", u"plicnac", u"psocio2"}));
    return porLineas(
        pal, lineas, cortas, avance, [&](const QString& linea, qsizetype nlinea, ResultadoLote& r) {
            const text::Record d = lector.read(linea, nlinea);
            fi::Fila f;
            f.linea = nlinea;
            f.clave = fi::anillaDeFichero(d.text(u"panilla"_s), f.linea, u"panilla"_s);
            if (f.clave.isEmpty()) {
                if (!linea.trimmed().isEmpty())
                    omitir(r, sinClave(f.linea, u"anilla"_s));
                return;
            }
            const auto mayusculas = [&](const QString& c) { return d.text(c).toUpper(); };
            const QString socio = mayusculas(u"psocio"_s);
            const QString fecha = d.text(u"pfechanac"_s);
            f.poner(u"panilla"_s, f.clave);
            f.poner(u"psocio"_s, socio);
            f.poner(u"psnombre"_s, d.text(u"nombre"_s));
            for (const char16_t* c : {u"pclub", u"psexo", u"pcolor", u"ppadre", u"pmadre"})
                f.poner(QString::fromUtf16(c), d.text(QString::fromUtf16(c)));
            f.poner(u"pfechanac"_s, fecha.isEmpty() ? u"__/__/__"_s : fecha);
            f.poner(u"pais"_s, paisCenso(d.text(u"pais"_s)));
            f.poner(u"chip"_s, d.text(u"chip"_s));
            for (const QString& c : {u"plicreg"_s, u"plicnac"_s, u"psocio2"_s})
                f.poner(c, formatos::campoPaloma(c, mayusculas));
            f.poner(u"pobserv"_s, QString());
            anadirPaloma(censo, f, r);
        });
}

// ---- The club file

ResultadoLote ImportarClubes(db::Database& pal, const QString& ruta, int ano,
                             const AvanceImportacion& avance) {
    formatos::LineasFichero lineas;
    qsizetype cortas = 0;
    if (const auto e =
            lineasTrasCabecera(ruta, formatos::ClaseCenso::Clubes, lineas, u"club"_s, cortas))
        return ResultadoLote{*e, 0, 0};
    text::RecordLayout l = fi::columnasDe(
        formatos::ficheroClubes(),
        {u"codigo", u"cnombre", u"ccodfed", u"ctelefono", u"ccalle", u"cpoblacion", u"cprovincia",
         u"ccodpostal", u"cobser", u"cdni", u"czona", u"cfax", u"ccorreo", u"cnombrea"});
    // The registry number from the season 2021 on.
    if (ano > 2020)
        l.add(fi::campoDe(formatos::ficheroClubes(), u"cregistro"));
    const text::RecordReader lector(l);
    pal.ensureIndex(u"club"_s, u"ccodigo"_s);
    fi::FilasDeTabla clubes(pal, u"club"_s);
    return porLineas(
        pal, lineas, cortas, avance, [&](const QString& linea, qsizetype nlinea, ResultadoLote& r) {
            const text::Record d = lector.read(linea, nlinea);
            const QString codigo = d.text(u"codigo"_s);
            if (codigo.isEmpty() || pal.exists(u"select 1 from club where ccodigo = ?"_s, {codigo}))
                return;
            fi::Fila f;
            f.linea = nlinea;
            for (const text::Field& c : l.fields())
                f.poner(c.name == u"codigo"_s ? u"ccodigo"_s : c.name, d.text(c.name));
            clubes.anadir(f);
            ++r.grabadas;
        });
}

} // namespace fedbatch
