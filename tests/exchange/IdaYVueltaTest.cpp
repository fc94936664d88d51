// The exchange between a federation and its clubs, there and back, on a small
// generated season: the federation sends its flight plan, pigeon census and
// race files to a club; the club sends each club's race file back, through
// the federation's import window and through its mail-folder batch. Every
// row arrives, no column a file carries changes and a second import changes
// nothing.

#include "app/schema/Catalogue.h"
#include "bench/season/SeasonGenerator.h"
#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/ClubFichero.h"
#include "exchange/export/ExportarConcurso.h"
#include "exchange/export/PlanVuelo.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/TextFile.h"
#include "races/flight/TiempoVuelo.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString kVersion = u"3.1.7"_s;

// A column as the two sides are compared: a number by its value, a time of
// no arrival as none (the one arrival rule), any other text trimmed.
QString comparable(const QString& columna, const QVariant& v) {
    if (v.isNull())
        return QString();
    if (columna == u"comprobacion"_s)
        return flight::sinLlegada(v.toString()) ? QString() : v.toString().trimmed();
    bool numero = false;
    const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&numero);
    if (numero && v.typeId() != QMetaType::QString)
        return QString::number(d, 'f', 4);
    return v.toString().trimmed();
}

using Filas = std::map<QString, QStringList>;

// The rows of a table by a key, each the columns given in their order.
Filas filas(db::Database& db, const QString& tabla, const QStringList& clave,
            const QStringList& columnas, const std::function<QString(QString)>& anilla = {}) {
    Filas r;
    db::Reader rd = db.read(u"select "_s + (clave + columnas).join(u", "_s) + u" from "_s + tabla);
    while (rd.next()) {
        QStringList k;
        for (int i = 0; i < clave.size(); ++i) {
            QString t = rd.text(i).trimmed();
            if (clave[i].endsWith(u"anilla"_s) && anilla)
                t = anilla(t);
            k << t;
        }
        QStringList v;
        for (int i = 0; i < columnas.size(); ++i)
            v << comparable(columnas[i], rd.value(int(clave.size()) + i));
        // No arrival, no day of it.
        const qsizetype hora = columnas.indexOf(u"comprobacion"_s),
                        dia = columnas.indexOf(u"dia"_s);
        if (hora >= 0 && dia >= 0 && v[hora].isEmpty())
            v[dia].clear();
        r[k.join(u'|')] = v;
    }
    return r;
}

// What differs between two sets of rows, row by row and column by column.
QStringList diferencias(const Filas& antes, const Filas& despues, const QStringList& columnas) {
    QStringList d;
    for (const auto& [k, v] : antes) {
        const auto f = despues.find(k);
        if (f == despues.end()) {
            d << u"falta "_s + k;
            continue;
        }
        for (int i = 0; i < columnas.size(); ++i) {
            // A distance of 0 is the one the import works out from the lofts.
            if (columnas[i] == u"distancia"_s && v[i].toDouble() == 0)
                continue;
            if (v[i] != f->second[i])
                d << k + u" "_s + columnas[i] + u": "_s + v[i] + u" -> "_s + f->second[i];
        }
    }
    for (const auto& [k, v] : despues) {
        if (!antes.count(k))
            d << u"sobra "_s + k;
    }
    return d;
}

std::string primeras(const QStringList& d) {
    return (QStringList(d.mid(0, 15)) << (d.isEmpty() ? QString() : QString::number(d.size())))
        .join(u'\n')
        .toStdString();
}

// A race row's regional and national licences are its member's, and the
// race files carry the member's.
void licenciasDelSocio(db::Database& pal, Filas& f, const QStringList& columnas) {
    std::map<QString, std::pair<QString, QString>> socios;
    db::Reader rd = pal.read(u"select slicencia, licreg, licnac from socios"_s);
    while (rd.next())
        socios.emplace(rd.text(0).trimmed(), std::pair{rd.text(1).trimmed(), rd.text(2).trimmed()});
    const qsizetype socio = columnas.indexOf(u"socio"_s), licreg = columnas.indexOf(u"licreg"_s),
                    licnac = columnas.indexOf(u"licnac"_s);
    for (auto& [k, v] : f) {
        const auto s = socios.find(v[socio]);
        if (s == socios.end())
            continue;
        v[licreg] = s->second.first;
        v[licnac] = s->second.second;
    }
}

// The ring in the form the club's imports give it.
QString formaClub(const QString& anilla) {
    return importacion::anillaGuardada(anilla);
}

const QStringList kConcurso{u"conombre"_s,    u"cofecha"_s,    u"codias"_s,   u"coordenada"_s,
                            u"coabcisa"_s,    u"cosuelta"_s,   u"cohuso"_s,   u"coamanecer"_s,
                            u"coatardecer"_s, u"coconcens"_s,  u"cociento"_s, u"conasofe"_s,
                            u"coadujov"_s,    u"mcampto"_s,    u"coef"_s,     u"nsector"_s,
                            u"coenceste"_s,   u"coprovincia"_s};
const QStringList kPalclub{u"pcnsocio"_s, u"pcpaloma"_s, u"pctice"_s, u"pcrema"_s};
// The race row's columns the race file carries both ways.
const QStringList kFila{u"socio"_s,       u"club"_s,        u"comprobacion"_s, u"dia"_s,
                        u"tireal"_s,      u"velocidad"_s,   u"distancia"_s,    u"nreloj"_s,
                        u"desviacion1"_s, u"desviacion2"_s, u"palenv"_s,       u"palreg"_s,
                        u"macom"_s,       u"Norva"_s,       u"pais"_s,         u"rosor"_s,
                        u"licreg"_s,      u"licnac"_s,      u"apertura"_s};
// ... and those only the federation's file gives the club.
const QStringList kFilaClub{u"grupon"_s, u"grupor"_s, u"grupos"_s, u"cesta"_s, u"lectura"_s};
const QStringList kClub{u"cnombre"_s, u"ntipo"_s, u"czona"_s, u"cordenada"_s, u"abcisa"_s};
const QStringList kSocio{u"sclub"_s,     u"snombre"_s, u"licreg"_s, u"licnac"_s,
                         u"sordenada"_s, u"sabcisa"_s, u"zonas"_s};
const QStringList kPaloma{u"psocio"_s, u"psexo"_s, u"pcolor"_s, u"pais"_s, u"plicreg"_s, u"chip"_s};

class IdaYVuelta : public testenv::ProgramTest {
protected:
    void SetUp() override {
        // The club installation, and the federation's season generated.
        abrirTemporada(state(), datos());
        federacion_ = generar(u"federacion"_s);
        QDir().mkpath(carpeta(u"ida"_s));
        QDir().mkpath(carpeta(u"vuelta"_s));
        e.comunidad = u"Kordia"_s;
        e.confano = u"2026"_s;
        e.instalacion = core::Instalacion::Federacion;
        e.codRegion = u"Kor"_s;
        e.version = kVersion;
        e.rutaPrograma = programFolder();
        e.regional = {u'.', u'/'};
        e.hoy = QDate(2026, 12, 1);
    }

    QString carpeta(const QString& nombre) const { return programFolder() + u'/' + nombre; }

    // A federation installation of the small season, the same every time.
    QString generar(const QString& nombre) {
        seasongen::Options options;
        EXPECT_TRUE(seasongen::presetSizes(u"small"_s, options.sizes));
        seasongen::Summary summary;
        QString error;
        EXPECT_TRUE(seasongen::generateInstallation(carpeta(nombre),
                                                    schema::catalogueFolder(testenv::sourceDir()),
                                                    options, summary, error))
            << error.toStdString();
        return summary.seasonFile;
    }

    static QString escribir(const QString& ruta, const QStringList& lineas) {
        text::writeLines(ruta, lineas);
        return ruta;
    }

    QStringList carreras(db::Database& pal) {
        QStringList r;
        db::Reader rd = pal.read(u"select cocodigo from concurso order by cocodigo"_s);
        while (rd.next())
            r << rd.text(0).trimmed();
        return r;
    }

    // The federation's files, imported by the club: the flight plan first,
    // then the pigeon census and each race's file.
    void ida(db::Database& fed) {
        db::Database& club = state().dbPal;
        const exportar::EntornoCenso ec{
            .confano = e.confano, .version = kVersion, .megaActivo = false, .regional = e.regional};
        clubimport::OpcionesCenso oc;
        oc.confano = 2026;
        oc.version = kVersion;
        const auto importa = [&](const exportar::FicheroCenso& x, auto importar) {
            ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
            oc.nombre = QFileInfo(x.ruta).fileName();
            const clubimport::ResultadoCenso r = importar(club, escribir(x.ruta, x.lineas), oc, {});
            ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
            EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
        };
        importa(exportar::exportarClubes(fed, ec, {u"T"_s, carpeta(u"ida"_s), false}),
                clubimport::importarClubes);
        exportar::PeticionFichero ps;
        ps.codigo = u"T"_s;
        ps.destino = carpeta(u"ida"_s);
        db::Reader lic = fed.read(u"select slicencia from socios order by slicencia"_s);
        while (lic.next())
            ps.marcadas << lic.text(0).trimmed();
        importa(exportar::exportarSocios(fed, ec, ps, false), clubimport::importarSocios);

        exportar::PeticionPlan pp;
        pp.relleno = {false, u"Todos"_s};
        pp.marcadas = carreras(fed);
        pp.zona = u"Todos"_s;
        pp.destino = carpeta(u"ida"_s);
        const exportar::Exportacion plan = exportar::exportarPlanVuelo(fed, e, pp);
        ASSERT_FALSE(plan.lineas.isEmpty());
        const clubimport::ResultadoPlanVuelo rp = clubimport::ImportarPlanVuelo::run(
            club, escribir(carpeta(u"ida"_s) + u'/' + plan.nombre, plan.lineas),
            {.coma = false, .confano = e.confano});
        ASSERT_TRUE(rp.aviso.isEmpty()) << rp.aviso.toStdString();

        exportar::PeticionFichero pf;
        pf.codigo = u"T"_s;
        pf.destino = carpeta(u"ida"_s);
        importa(exportar::exportarCensoPalomas(fed, ec, pf, false), clubimport::importarPalomas);

        for (const QString& codigo : carreras(fed)) {
            exportar::Valores v;
            v.codigo = codigo;
            v.club = u"Todo"_s;
            v.destino = carpeta(u"ida"_s);
            const exportar::Exportacion x = exportar::exportarConcursoTir(fed, e, v);
            ASSERT_FALSE(x.sinConcurso) << codigo.toStdString();
            clubimport::OpcionesConcurso o;
            o.prescinto = true;
            o.confano = e.confano;
            o.comunidad = e.comunidad;
            o.version = kVersion;
            const clubimport::ResultadoConcurso r = clubimport::ImportarConcurso::run(
                club, escribir(carpeta(u"ida"_s) + u'/' + x.nombre, x.lineas), o);
            ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
        }
    }

    // Each club's file of each race, as the club installation writes it.
    struct Vuelta {
        QString codigo, club, ruta;
        qint64 filas = 0;
    };
    QList<Vuelta> vuelta() {
        db::Database& club = state().dbPal;
        exportar::Entorno ec = e;
        ec.instalacion = core::Instalacion::Club;
        QList<Vuelta> r;
        db::Reader rd = club.read(u"select codigo, club, count(*) from coldeta group by codigo, "
                                  u"club order by codigo, club"_s);
        while (rd.next()) {
            exportar::Valores v;
            v.codigo = rd.text(0).trimmed();
            v.club = rd.text(1).trimmed();
            v.porClub = true;
            v.destino = carpeta(u"vuelta"_s);
            const exportar::Exportacion x = exportar::exportarConcursoTir(club, ec, v);
            r << Vuelta{v.codigo, v.club,
                        escribir(carpeta(u"vuelta"_s) + u'/' + x.nombre, x.lineas),
                        rd.value(2).toLongLong()};
        }
        return r;
    }

    // The club's file through the federation's window, with the race boxes
    // as the preview fills them from the race.
    intercambio::FilasOmitidas ventana(db::Database& fed, const Vuelta& v) {
        db::Reader c = fed.read(u"select coenceste, cofecha, conasofe, coadujov, cosuelta, "
                                u"codias, coconcens from concurso where cocodigo = ?"_s,
                                {v.codigo});
        EXPECT_TRUE(c.next());
        fedimport::OpcionesConcurso o;
        o.ruta = v.ruta;
        o.codigo = v.codigo;
        o.enceste = c.text(0);
        o.suelta = c.value(1).toDate().toString(u"dd/MM/yyyy"_s);
        o.nasofe = c.text(2);
        o.adujov = c.text(3);
        o.hsuelta = c.text(4);
        o.dias = c.text(5);
        o.club = v.club;
        o.controlCenso = c.text(6) == u"Si"_s;
        o.comunidad = e.comunidad;
        o.temporada = u"26"_s;
        fedimport::RaceFileImport i(fed, o);
        const QString rechazo = i.leer();
        EXPECT_TRUE(rechazo.isEmpty()) << rechazo.toStdString();
        i.grabar();
        return i.filas();
    }

    fedbatch::ResultadoLote lote(db::Database& fed, const Vuelta& v) {
        const fedbatch::OpcionesLote o{core::Instalacion::Federacion, e.comunidad, u"26"_s, u"/"_s};
        const QString nombre = QFileInfo(v.ruta).fileName();
        EXPECT_TRUE(nombre.startsWith(u"RConc"_s) || nombre.startsWith(u"EConc"_s))
            << nombre.toStdString();
        return nombre.startsWith(u'R') ? fedbatch::ImportarLlegadasAnilla12(fed, o, v.ruta)
                                       : fedbatch::ImportarEncesteAnilla12(fed, o, v.ruta);
    }

    static QStringList volcado(db::Database& pal) {
        QStringList r;
        for (const QString& t : {u"club"_s, u"socios"_s, u"paloma"_s, u"concurso"_s, u"palclub"_s,
                                 u"coldeta"_s, u"cesta"_s}) {
            db::Reader rd = pal.read(u"select * from "_s + t + u" order by rowid"_s);
            while (rd.next()) {
                QStringList v;
                for (int i = 0; i < rd.fieldCount(); ++i)
                    v << db::textOf(rd.value(i));
                r << t + u": "_s + v.join(u'|');
            }
        }
        return r;
    }

    // The whole exchange from the federation `fed`, there and back.
    void idaYVuelta(db::Database& fed);

    QString federacion_;
    exportar::Entorno e;
};

void IdaYVuelta::idaYVuelta(db::Database& fed) {
    ida(fed);
    db::Database& club = state().dbPal;

    // The federation's tables at the club, column by column.
    const QStringList codigo{u"cocodigo"_s};
    EXPECT_EQ(primeras(diferencias(filas(fed, u"concurso"_s, codigo, kConcurso),
                                   filas(club, u"concurso"_s, codigo, kConcurso), kConcurso)),
              "");
    const QStringList claveClub{u"pcccodigo"_s, u"pcclub"_s};
    EXPECT_EQ(primeras(diferencias(filas(fed, u"palclub"_s, claveClub, kPalclub),
                                   filas(club, u"palclub"_s, claveClub, kPalclub), kPalclub)),
              "");
    const QStringList clave{u"ccodigo"_s};
    EXPECT_EQ(primeras(diferencias(filas(fed, u"club"_s, clave, kClub),
                                   filas(club, u"club"_s, clave, kClub), kClub)),
              "");
    const QStringList licencia{u"slicencia"_s};
    EXPECT_EQ(primeras(diferencias(filas(fed, u"socios"_s, licencia, kSocio),
                                   filas(club, u"socios"_s, licencia, kSocio), kSocio)),
              "");
    const QStringList claveFila{u"codigo"_s, u"anilla"_s};
    const QStringList columnasIda = kFila + kFilaClub;
    Filas enFederacion = filas(fed, u"coldeta"_s, claveFila, columnasIda, formaClub);
    licenciasDelSocio(fed, enFederacion, columnasIda);
    EXPECT_EQ(primeras(diferencias(enFederacion, filas(club, u"coldeta"_s, claveFila, columnasIda),
                                   columnasIda)),
              "");
    const QStringList anilla{u"panilla"_s};
    EXPECT_EQ(primeras(diferencias(filas(fed, u"paloma"_s, anilla, kPaloma, formaClub),
                                   filas(club, u"paloma"_s, anilla, kPaloma), kPaloma)),
              "");
    // Every race row finds its pigeon in the census by its ring.
    db::Reader sinCenso = club.read(u"select count(*) from coldeta c where not exists (select * "
                                    u"from paloma p where p.panilla = c.anilla)"_s);
    ASSERT_TRUE(sinCenso.next());
    EXPECT_EQ(sinCenso.value(0).toLongLong(), 0);

    // The federation's files imported again change nothing at the club.
    {
        const QStringList una = volcado(club);
        ida(fed);
        EXPECT_EQ(volcado(club), una);
    }

    // Back: each club's file of each race, through the window and the batch,
    // each onto a federation as it was.
    const QList<Vuelta> ficheros = vuelta();
    ASSERT_FALSE(ficheros.isEmpty());
    Filas antes = filas(fed, u"coldeta"_s, claveFila, kFila);
    licenciasDelSocio(fed, antes, kFila);
    for (const bool porLote : {false, true}) {
        SCOPED_TRACE(porLote ? "lote" : "ventana");
        db::Database otra = db::Database::open(generar(porLote ? u"lote"_s : u"ventana"_s));
        qint64 grabadas = 0, enFicheros = 0;
        for (const Vuelta& v : ficheros) {
            const intercambio::FilasOmitidas f = porLote ? lote(otra, v).filas : ventana(otra, v);
            EXPECT_EQ(f.omitidas(), 0) << v.ruta.toStdString() << "\n"
                                       << f.nombradas(10).join(u'\n').toStdString();
            grabadas += f.grabadas() + f.yaGrabadas();
            enFicheros += v.filas;
        }
        EXPECT_EQ(grabadas, enFicheros);
        EXPECT_EQ(primeras(diferencias(antes, filas(otra, u"coldeta"_s, claveFila, kFila), kFila)),
                  "");
        // A second import changes nothing.
        const QStringList una = volcado(otra);
        for (const Vuelta& v : ficheros) {
            if (porLote)
                lote(otra, v);
            else
                ventana(otra, v);
        }
        EXPECT_EQ(volcado(otra), una);
    }
}

TEST_F(IdaYVuelta, EveryRowArrivesAndComesBackAsItWent) {
    db::Database fed = db::Database::open(federacion_);
    idaYVuelta(fed);
}

// Races, release points, clubs and members named as secretaries type them,
// in CP1252 accents that happen to form UTF-8 ("É…" would read the phonetic
// "Ʌ", every field after it one column short), "Ñ…" one that reads as text
// either way: every file of the exchange carries them there and back.
TEST_F(IdaYVuelta, NamesWhoseAccentsFormUtf8GoThereAndBackAsWritten) {
    const QStringList nombres{
        u"SUELTA SAN JOSÉ…"_s, u"NOÉ…"_s,  u"C/ Ó\u00a0105"_s, u"AGÜ· GIL"_s, u"JOSÈ…"_s,
        u"FRANÇ…"_s,           u"PEÑºA"_s, u"Ñ… GIL"_s};
    db::Database fed = db::Database::open(federacion_);
    const struct {
        const char16_t *tabla, *clave, *nombre;
    } columnas[] = {
        {u"concurso", u"cocodigo", u"conombre"},
        {u"club", u"ccodigo", u"cnombre"},
        {u"socios", u"slicencia", u"snombre"},
    };
    for (const auto& c : columnas) {
        const QString tabla = QString::fromUtf16(c.tabla), clave = QString::fromUtf16(c.clave);
        QStringList claves;
        db::Reader rd = fed.read(u"select "_s + clave + u" from "_s + tabla);
        while (rd.next())
            claves << rd.text(0);
        ASSERT_FALSE(claves.isEmpty()) << tabla.toStdString();
        for (qsizetype i = 0; i < claves.size(); ++i)
            fed.execute(u"update "_s + tabla + u" set "_s + QString::fromUtf16(c.nombre) +
                            u" = ? where "_s + clave + u" = ?"_s,
                        {nombres[i % nombres.size()], claves[i]});
    }
    idaYVuelta(fed);
}

// The club's members go back to the federation as the club writes them,
// with the letter of their licence and a name the club changed: each is
// found, none is added, the new name lands on its member and a second
// import changes nothing.
TEST_F(IdaYVuelta, TheClubsMembersComeBackOnceEachLetteredAndRenamed) {
    db::Database fed = db::Database::open(federacion_);
    ida(fed);
    db::Database& club = state().dbPal;
    // The season's members of normal clubs hold numbers and lettered
    // licences; the club letters the numbers too.
    QStringList numeros;
    db::Reader normales = club.read(u"select slicencia from socios where sclub in (select "
                                    u"ccodigo from club where ntipo like 'N*')"_s);
    while (normales.next()) {
        bool numero = false;
        normales.text(0).trimmed().toLongLong(&numero);
        if (numero)
            numeros << normales.text(0);
    }
    ASSERT_FALSE(numeros.isEmpty());
    for (const QString& n : numeros)
        club.execute(u"update socios set slicencia = ? where slicencia = ?"_s,
                     {QString(u"A-"_s + n.trimmed()), n});
    db::Reader una = club.read(u"select slicencia from socios where slicencia like 'A-*' "
                               u"order by slicencia"_s);
    ASSERT_TRUE(una.next());
    const QString letrada = una.text(0).trimmed();
    club.execute(u"update socios set snombre = ? where slicencia = ?"_s,
                 {u"GARC\u00cdA L\u00d3PEZ RAFAEL"_s, letrada});
    const exportar::EntornoCenso ec{
        .confano = e.confano, .version = kVersion, .megaActivo = false, .regional = e.regional};
    exportar::PeticionFichero ps;
    ps.codigo = u"T"_s;
    ps.destino = carpeta(u"vuelta"_s);
    db::Reader lic = club.read(u"select slicencia from socios order by slicencia"_s);
    while (lic.next())
        ps.marcadas << lic.text(0).trimmed();
    const exportar::FicheroCenso x = exportar::exportarSocios(club, ec, ps, false);
    ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
    const QString ruta = escribir(x.ruta, x.lineas);
    const auto cuantos = [&] {
        db::Reader r = fed.read(u"select count(*) from socios"_s);
        return r.next() ? r.value(0).toLongLong() : -1;
    };
    const QStringList licencia{u"slicencia"_s};
    const Filas antes = filas(fed, u"socios"_s, licencia, kSocio);
    const qint64 socios = cuantos();
    for (int vez = 0; vez < 2; ++vez) {
        const importacion::ResultadoSocios r =
            fedimport::ImportarSocios::run(fed, ruta, {core::Instalacion::Federacion});
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(cuantos(), socios);
        Filas despues = filas(fed, u"socios"_s, licencia, kSocio);
        const QString clave = letrada.mid(2);
        ASSERT_TRUE(despues.count(clave));
        EXPECT_EQ(despues[clave][kSocio.indexOf(u"snombre"_s)], u"GARC\u00cdA L\u00d3PEZ RAFAEL"_s);
        despues[clave] = antes.at(clave);
        EXPECT_EQ(primeras(diferencias(antes, despues, kSocio)), "");
    }
}

} // namespace
