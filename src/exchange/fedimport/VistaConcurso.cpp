/*
 * Checks the pigeon rows of a race file against the season's members, race entries and census, and
 * lists the lofts the file gives its members. Both readers run inside sinFalloDeLectura, because
 * the rows are fetched from the file again while the list is built and a read failure there must
 * end as an error without rows. They write nothing into the members: that is left to
 * grabarCoordenadasSocios, which takes the CoordenadaSocio values prepared with the list. Cells
 * are picked by field name from one of two layouts, for older or for present rows.
 */
#include "exchange/fedimport/VistaConcurso.h"

#include "common/anillas/Anillas.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"
#include "races/flight/TiempoVuelo.h"

#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

namespace {

using formatos::JuegoColumnas;

// The characters of a named field of the row's set, as they stand.
class Columnas {
public:
    explicit Columnas(const text::RecordLayout& l) : l_(l) {}
    QString operator()(const QString& linea, const char16_t* nombre) const {
        return formatos::columna(linea, l_, QString::fromUtf16(nombre));
    }

private:
    // Held by reference, so the layout must outlive this object.
    const text::RecordLayout& l_;
};

// A member's value as the list shows it: " " for none, empty or Null.
QString oBlanco(const QString& v) {
    const QString t = v.trimmed();
    return t.isEmpty() ? u" "_s : t;
}

// zonasNulas records a Null zone apart from its text: the preview shows " " for a Null zone and an
// empty cell for an empty one.
struct Socio {
    QString club, licreg, licnac, zonas;
    bool zonasNulas = false;
};

CoordenadasSocios coordenadasSocios(db::Database& pal, const QString& ruta, bool filasNuevas,
                                    core::Instalacion instalacion,
                                    const std::function<QString(const QString&)>& coma,
                                    const AvanceImportacion& avance) {
    CoordenadasSocios v;
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta);
    if (!l.ok()) {
        v.error = ErrorLectura{l.rechazo};
        return v;
    }
    v.cortas = l.cortas.size();
    const Columnas col(
        formatos::ficheroConcurso(filasNuevas ? JuegoColumnas::Actual : JuegoColumnas::FilaAntigua)
            .datos);
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    TiposClub tipos(pal);
    // A coordinate the file gives, or none when blank or no number.
    const auto coordenada = [&coma](const QString& texto) -> std::optional<double> {
        bool ok = false;
        const QString t = texto.trimmed();
        // The trimmed text goes through `coma` when one was given and is then parsed. A failed
        // parse gives none, which is shown as " " and keeps the row from being marked.
        const std::optional<double> n = text::leerNumero(coma ? coma(t) : t, &ok);
        return ok ? n : std::nullopt;
    };
    const auto mostrar = [](const std::optional<double>& n) {
        return n ? vb::Format(*n, u"0.00"_s) : u" "_s;
    };
    QString racha;
    const qint64 total = l.filas.size();
    qint64 leidas = 0;
    for (const qsizetype fila : l.filas) {
        if (avance)
            avance(++leidas, total);
        const QString linea = l.texto(fila);
        const QString escrita = col(linea, u"socio").trimmed().toUpper();
        const QString club = col(linea, u"club").trimmed();
        const QString& tipo = tipos(club);
        const QString licencia = licenciaDeFila(escrita, instalacion, tipo);
        // Licence and club must both match. The same licence in another club counts as not found,
        // and the row then shows the file's club and no name.
        db::Reader socio = pal.read(u"select snombre, sclub, standen, slitanden, sordenada "
                                    u"from socios where "_s +
                                        igualLicencia(u"slicencia"_s) + u" and sclub = ?"_s,
                                    valoresLicencia(licencia) << club);
        const bool encontrado = socio.next();
        const std::optional<double> norte = coordenada(col(linea, u"sordenada")),
                                    este = coordenada(col(linea, u"sabcisa"));
        // number(4) is sordenada, the fifth column of the select. The numbers are compared exactly
        // and not by the two decimals shown: 100.004 in the file against 100 stored is marked,
        // though the list shows 100.00. The easting plays no part.
        const bool marcada = encontrado && norte && socio.number(4) != *norte;
        // Counted before repeated rows are skipped, so this is a count of pigeon rows: a member
        // with three pigeons and a differing northing adds 3 here and one row to the list.
        if (marcada)
            ++v.marcadas;
        // The test for an empty list lets a first row with a blank licence through, since racha
        // starts empty too. A row is compared with the current run alone: licences 5, 5, 7, 5 give
        // three rows.
        if (!v.filas.isEmpty() && escrita == racha)
            continue;
        racha = escrita;
        const QString n = QString::number(v.filas.size() + 1);
        const QString tanden = encontrado ? socio.text(2) : QString();
        const QString huso = col(linea, u"sHuso").trimmed();
        // The licence fills three columns and four stay blank, which makes sixteen with the rest.
        // The CoordenadaSocio at the end carries the numbers as parsed, so storing it does not
        // round them to the two decimals shown.
        v.filas.append({n,
                        {n, licencia, licencia, licencia, encontrado ? socio.text(0) : QString(),
                         encontrado ? socio.text(1) : club, u" "_s, u" "_s, u" "_s, u" "_s,
                         mostrar(norte), mostrar(este), huso, tanden,
                         tanden == u"No"_s ? u" "_s : (encontrado ? socio.text(3) : QString()),
                         marcada ? u"*"_s : u" "_s},
                        marcada,
                        {licencia, club, norte, este, huso}});
    }
    return v;
}

// The pigeon rows are read from the file again as they are listed: a file
// changed or gone since it was read lists nothing.
template <class Vista, class Leer> Vista sinFalloDeLectura(const QString& ruta, Leer leer) {
    // Rows gathered before a failure are dropped, as the catch returns a new Vista holding just
    // the error. Exceptions of other types pass through to the caller.
    try {
        return leer();
    } catch (const text::FileError& e) {
        Vista v;
        v.error = ErrorLectura{formatos::ficheroIlegible(ruta, e)};
        return v;
    }
}

} // namespace

CoordenadasSocios leerCoordenadasSocios(db::Database& pal, const QString& ruta, bool filasNuevas,
                                        core::Instalacion instalacion,
                                        const std::function<QString(const QString&)>& coma,
                                        const AvanceImportacion& avance) {
    return sinFalloDeLectura<CoordenadasSocios>(
        ruta, [&] { return coordenadasSocios(pal, ruta, filasNuevas, instalacion, coma, avance); });
}

ResultadoGrabar grabarCoordenadasSocios(db::Database& pal, const QList<CoordenadaSocio>& socios,
                                        const AvanceImportacion& avance) {
    // grabados grows by one for a loft that updated at least one member, however many matched, and
    // stays as it is when no member matched. The parameters of the update must keep the order of
    // its marks: northing, easting, zone, the licence's values, club.
    ResultadoGrabar r;
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    db::Transaction t(pal);
    qint64 hechas = 0;
    for (const CoordenadaSocio& c : socios) {
        if (avance)
            avance(++hechas, socios.size());
        // Both numbers are required: storing one alone would pair it with the member's old value
        // of the other.
        if (!c.ordenada || !c.abcisa) {
            r.avisos.append(u"Licencia %1, club %2: la ordenada o la abscisa est\u00e1 en blanco "
                            u"o no es un n\u00famero"_s.arg(c.licencia, c.club));
            continue;
        }
        // A blank zone keeps the member's.
        r.grabados += pal.execute(u"update socios set sordenada = ?, sabcisa = ?, "
                                  u"sHuso = coalesce(nullif(?, ''), sHuso) where "_s +
                                      igualLicencia(u"slicencia"_s) + u" and sclub = ?"_s,
                                  db::Params{*c.ordenada, *c.abcisa, c.huso.trimmed()}
                                      << valoresLicencia(c.licencia) << c.club.trimmed()) > 0;
    }
    t.commit();
    return r;
}

QString textoMaximo(qint64 maximo) {
    return u"Palomas maximas por Socio  "_s + QString::number(maximo) + u"  Palomas "_s;
}

namespace {

VistaConcurso vistaConcurso(db::Database& pal, const OpcionesVista& o,
                            const AvanceImportacion& avance) {
    VistaConcurso v;
    // A ".TXT" file may be the national race file.
    const bool txt = nombreFichero(QFileInfo(o.ruta).fileName()).txt();
    const formatos::LecturaConcurso l =
        formatos::leerFicheroConcurso(o.ruta, {.rechazarCortos = true, .nacional = txt});
    if (!l.ok()) {
        v.error = ErrorLectura{l.rechazo};
        return v;
    }
    v.cortas = l.cortas.size();
    v.marca = l.marcaFilas;
    // "Comprobacio" selects the present columns and any other caption the older ones. The same
    // flag decides further down where the zone is taken from.
    const bool nuevas = v.marca == u"Comprobacio"_s;
    const text::RecordLayout& set =
        formatos::ficheroConcurso(nuevas ? JuegoColumnas::Actual : JuegoColumnas::FilaAntigua)
            .datos;
    const Columnas col(set);

    // These tables are searched again for each pigeon row, so the indexes are ensured before the
    // loop. The one on paloma is needed just for the census check.
    pal.ensureIndex(u"socios"_s, u"slicencia"_s);
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    if (o.controlCenso)
        pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    const QString codigo = o.codigo.trimmed();
    const QString clase = primera(o.nasofe);
    // The group column follows the race class: "N" reads grupon, "A" reads grupor, and anything
    // else, blank included, reads grupos.
    const char16_t* grupo = clase == u"N"_s ? u"grupon" : clase == u"A"_s ? u"grupor" : u"grupos";
    TiposClub tipoClub(pal);

    const qint64 total = l.lineas;
    QString licenciaRacha;
    qint64 racha = 0;
    for (const qsizetype fila : l.filas) {
        const QString linea = l.texto(fila);
        const QString escrita = col(linea, u"socio").trimmed();
        // Runs are counted on the licence as written: A, A, B, A gives 1, 2, 1, 1 and a maximo of
        // 2.
        if (racha == 0 || escrita != licenciaRacha) {
            licenciaRacha = escrita;
            racha = 0;
        }
        ++racha;
        v.maximo = std::max(v.maximo, racha);

        const QString club = col(linea, u"club").trimmed();
        // The members of the first licence the import would find one by.
        QString licencia;
        // The first candidate licence with any member wins, even when that member is in another
        // club. When no candidate has one, `licencia` keeps the last one tried, and the race and
        // census checks below search by it.
        QList<Socio> socios;
        for (const QString& l : licenciasDeBusqueda(escrita, o.instalacion, tipoClub(club))) {
            licencia = l;
            db::Reader r =
                pal.read(u"select sclub, licreg, licnac, zonas from socios where slicencia = ?"_s,
                         {licencia});
            while (r.next())
                socios << Socio{r.text(0).trimmed(), r.text(1), r.text(2), r.text(3).trimmed(),
                                r.value(3).isNull()};
            if (!socios.isEmpty())
                break;
        }
        // propio points into socios, so the list must not change until the row is appended. A
        // licence held both in the row's club and elsewhere sets propio and otro together.
        const Socio* propio = nullptr;
        bool otro = false;
        for (const Socio& s : socios) {
            if (s.club == club)
                propio = propio ? propio : &s;
            else
                otro = true;
        }
        const QString anilla = col(linea, u"anilla").trimmed();
        // The ring as the import takes it, found in every form it may be stored in.
        const QStringList formas = anillas::FormasDeAnilla(anillaGuardada(anilla));
        // The code by zone needs a member to take the zone from, here the first one found. Without
        // a member the plain code is searched.
        const QString codigoFila = o.segunZona && !socios.isEmpty()
                                       ? codigoSegunZona(codigo, clase, socios.first().zonas)
                                       : codigo;
        // The values must follow the order of the question marks: race code, ring forms, licence.
        db::Params enFila = valoresFormas(formas);
        enFila.prepend(codigoFila);
        enFila << licencia;
        const bool enCarrera = pal.exists(u"select 1 from coldeta where codigo = ? and "_s +
                                              enFormas(u"anilla"_s, formas) + u" and socio = ?"_s,
                                          enFila);
        QString censo = u" "_s;
        if (o.controlCenso)
            censo = pal.exists(u"select 1 from paloma where "_s + enFormas(u"panilla"_s, formas) +
                                   u" and psocio = ?"_s,
                               valoresFormas(formas) << licencia)
                        ? u"Si"_s
                        : u"No"_s;
        const QString hora = col(linea, u"comprobacion");
        const QString dia = col(linea, u"dia").trimmed();
        // One row with an arrival or a day is enough, and later rows do not clear the flag.
        if (!flight::sinLlegada(hora) || !dia.isEmpty())
            v.llegadas = true;
        // Older rows bring the zone themselves. Present rows take it from the member in the row's
        // club, and the cell stays empty when there is none.
        QString zona;
        if (!nuevas)
            zona = col(linea, u"zonas").trimmed();
        else if (propio)
            zona = propio->zonasNulas ? u" "_s : propio->zonas;

        v.filas.append({escrita,
                        {escrita,
                         propio ? oBlanco(propio->licreg) : u" "_s,
                         col(linea, u"snombre").trimmed(),
                         club,
                         anilla,
                         hora.trimmed(),
                         dia,
                         col(linea, u"rosor").trimmed(),
                         col(linea, u"desviacion1"),
                         col(linea, u"distancia"),
                         col(linea, u"tireal").trimmed(),
                         col(linea, grupo).trimmed(),
                         col(linea, u"apertura"),
                         col(linea, u"lectura").trimmed(),
                         censo,
                         enCarrera ? u"Si"_s : u"No"_s,
                         otro ? u"*"_s : u" "_s,
                         propio ? u" "_s : u"No"_s,
                         propio ? oBlanco(propio->licnac) : u" "_s,
                         zona}});
        if (avance)
            avance(v.filas.size(), total);
    }
    return v;
}

} // namespace

VistaConcurso verFicheroConcurso(db::Database& pal, const OpcionesVista& o,
                                 const AvanceImportacion& avance) {
    return sinFalloDeLectura<VistaConcurso>(o.ruta, [&] { return vistaConcurso(pal, o, avance); });
}

} // namespace fedimport
