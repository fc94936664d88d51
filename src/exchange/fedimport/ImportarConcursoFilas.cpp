#include "common/anillas/Anillas.h"
#include "exchange/common/FilasOmitidas.h"
#include "exchange/common/Licencias.h"
#include "exchange/fedimport/ImportarConcursoDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Collation.h"
#include "platform/db/Writer.h"
#include "platform/vb/Numbers.h"

#include <QHash>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

namespace {

template <class V> using PorTexto = std::map<QString, V, db::Database::CollatedLess>;

// The first value a key is given stays.
template <class V> void primera(QHash<QByteArray, V>& h, const QByteArray& clave, V v) {
    if (!h.contains(clave))
        h.insert(clave, std::move(v));
}

// A race's stored row of a ring.
struct Guardada {
    QVariant rowid;
    QVariant rosor;
    bool conDistancia = false;
};

// A member as the rows find it: its licence as stored (trimmed), club,
// zone and licences.
struct Socio {
    QString licencia;
    QString club;
    QString zona;
    QString licreg, licnac;
};

// A race's stored rows by ring, and by the ring a stored form with the
// zeros of its number gives (24-0042 stored: found as 24-42).
struct FilasConcurso {
    // By the rings' collation keys: looked up at every row of the file.
    QHash<QByteArray, Guardada> porAnilla;
    QHash<QByteArray, QString> porForma;

    // The stored ring of `anilla` in either way; empty when the race lacks it.
    QString guardada(const QString& anilla) const {
        const QByteArray clave = db::collation::key(anilla);
        if (porAnilla.contains(clave))
            return anilla;
        return porForma.value(clave);
    }
};

// What the pigeon rows look up, each table read once.
struct Consultas {
    db::Database& pal;
    // Looked up once a row: hashed by the texts' collation keys.
    QHash<QByteArray, QString> tipoClub;           // club code: kind of club
    QHash<QByteArray, std::vector<qint64>> socios; // trimmed licence: its members' rowids in order
    PorTexto<FilasConcurso> guardadas;             // race code: its rows

    // Read in the tables' own order: rows under one key come in the order an
    // index by it gives them (the order they were stored), and the walk is
    // the file's pages one after another rather than a jump per row. Of the
    // members only the licences are read whole: a file names a few of them,
    // whose other columns are read when a row first finds them.
    explicit Consultas(db::Database& p) : pal(p) {
        db::Reader c = pal.read(u"select ccodigo, ntipo from club"_s);
        while (c.next()) {
            const QByteArray clave = db::collation::key(c.text(0));
            if (!tipoClub.contains(clave))
                tipoClub.insert(clave, c.text(1).left(1));
        }
        db::Reader s = pal.read(u"select rowid, slicencia from socios"_s);
        while (s.next())
            socios[db::collation::key(s.text(1).trimmed())].push_back(qint64(s.number(0)));
    }

    // The first member of the licence; with `club`, the first of that club.
    const Socio* socio(const QString& licencia, const QString* club) {
        if (licencia.isEmpty())
            return nullptr;
        const auto f = socios.constFind(db::collation::key(licencia));
        if (f == socios.cend())
            return nullptr;
        for (const qint64 rowid : *f) {
            const Socio& s = leido(rowid);
            if (!club || db::collation::equal(s.club, *club))
                return &s;
        }
        return nullptr;
    }

    // A member's columns, read once.
    const Socio& leido(qint64 rowid) {
        const auto f = leidos.find(rowid);
        if (f != leidos.end())
            return f->second;
        Socio& s = leidos[rowid];
        db::Reader r = pal.read(u"select slicencia, sclub, zonas, licreg, licnac from socios "
                                u"where rowid = ?"_s,
                                {rowid});
        if (r.next())
            s = Socio{r.text(0).trimmed(), r.text(1), r.text(2).trimmed(), r.text(3).trimmed(),
                      r.text(4).trimmed()};
        return s;
    }

    // The census is looked up ring by ring: a race's rows are a few of its
    // pigeons. A census ring stored with the zeros of its number is found.
    bool enCenso(const QString& anilla) { return anillaEnCenso(pal, anilla); }

    FilasConcurso& delConcurso(const QString& codigo) {
        auto f = guardadas.find(codigo);
        if (f != guardadas.end())
            return f->second;
        FilasConcurso& filas = guardadas[codigo];
        db::Reader r =
            pal.read(u"select rowid, anilla, rosor, coalesce(distancia, 0) <> 0 from coldeta "
                     u"where codigo = ?"_s,
                     {codigo});
        while (r.next()) {
            const QString anilla = r.text(1);
            primera(filas.porAnilla, db::collation::key(anilla),
                    Guardada{r.value(0), r.value(2), r.number(3) != 0});
            const QString forma = anillaGuardada(anilla);
            if (forma != anilla)
                primera(filas.porForma, db::collation::key(forma), anilla);
        }
        return filas;
    }

private:
    std::unordered_map<qint64, Socio> leidos; // rowid: the member's columns
};

// The age test of a row taking the file's: "A" any ring, "J" the rings of
// the year before the season, "P" the season's, any other class none; a
// ring kept as read has no year and passes.
bool pasaEdad(const QString& edad, const std::optional<int>& anoAnilla, int temporada) {
    if (edad == u"A"_s)
        return true;
    if (edad != u"J"_s && edad != u"P"_s)
        return false;
    if (!anoAnilla)
        return true;
    const int buscado = edad == u"J"_s ? (temporada + 99) % 100 : temporada;
    return *anoAnilla == buscado;
}

// The statements of a row: every field the file gives; a new row also its
// rosor, designation and, where the path asks, empty groups; a stored row
// its rosor and designation only where the path writes them.
struct Sentencias {
    QString alta;
    QString cambio[2][2]; // [with rosor][with designation]
    explicit Sentencias(bool gruposVacios) {
        QStringList altas = columnasLlegada() + QStringList{u"rosor"_s, u"desigc"_s};
        if (gruposVacios)
            altas << u"grupon"_s << u"grupor"_s << u"grupos"_s;
        alta = u"insert into coldeta ("_s + altas.join(u", "_s) + u") values ("_s +
               QStringList(altas.size(), u"?"_s).join(u", "_s) + u')';
        const QStringList asignar = asignacionesLlegada();
        for (int r = 0; r < 2; ++r) {
            for (int g = 0; g < 2; ++g) {
                QStringList sets = asignar;
                if (r)
                    sets << u"rosor = ?"_s;
                if (g)
                    sets << u"desigc = ?"_s;
                cambio[r][g] =
                    u"update coldeta set "_s + sets.join(u", "_s) + u" where rowid = ?"_s;
            }
        }
    }
};

// The rows the age class sorts: none, the added ones, the stored ones.
enum class Edad { Ninguna, Altas, Guardadas };

// How each path treats a row, beside what they share.
struct Reglas {
    bool clubDelSocio; // the member is found at the row's club
    bool alta;         // a ring the race lacks is added
    Edad edad;         // which rows the age test is for
    bool censoTodas;   // the census is asked of every row (else of added rows, newer layout)
    bool gruposVacios; // an added row's groups are written empty
    int prefijoZona;   // by the member's zone: the race code's characters it replaces
    bool zonaNacional; // ... after an "N"
};

Reglas reglas(CaminoFilas camino) {
    switch (camino) {
    case CaminoFilas::ConEnceste:
        return {true, false, Edad::Ninguna, true, false, 0, false};
    case CaminoFilas::SinEnceste:
        return {true, true, Edad::Altas, true, true, 2, true};
    case CaminoFilas::Otras:
        break;
    }
    return {false, true, Edad::Guardadas, false, false, 1, false};
}

} // namespace

void grabarFilas(RaceFileImport::Datos& x) {
    const OpcionesConcurso& o = x.o;
    const Reglas regla = reglas(x.camino);
    const bool conCenso = o.controlCenso && (regla.censoTodas || o.filasNuevas);
    Consultas q(x.pal);
    const int temporada = o.temporada.toInt();
    const QString nasofe = o.nasofe.left(1).toUpper();
    const QString adujov = o.adujov.trimmed();
    const bool brezalia = o.comunidad == u"Brezalia"_s;
    // The designation of the row: at the national races without basketing
    // only for a kind other than "N"; with basketing never.
    const bool conDesignacion = brezalia && x.camino != CaminoFilas::ConEnceste &&
                                (x.camino != CaminoFilas::SinEnceste || nasofe != u"N"_s);
    const double dias = diasDeLlegada(x.dias);
    const Sentencias sql(regla.gruposVacios);
    // Each statement read once and run row after row.
    std::optional<db::Writer> alta, cambio[2][2];
    const auto escribir = [&](std::optional<db::Writer>& w, const QString& sentencia,
                              const db::Params& v) {
        if (!w)
            w = x.pal.writer(sentencia);
        w->bindAll(v);
        w->run();
    };

    intercambio::FilasOmitidas& cuenta = x.omitidas;
    for (const text::Record& f : x.filas) {
        x.avanzar();
        QString club = f.text(u"club"_s);
        const auto tipo = q.tipoClub.constFind(db::collation::key(club));
        // The member is sought by the licence as the file writes it, then by
        // the letter rule's number (A-12, then 12).
        const QString escrita = f.text(u"socio"_s).trimmed();
        const QString* clubSocio = regla.clubDelSocio ? &club : nullptr;
        const Socio* socio = q.socio(escrita, clubSocio);
        if (!socio)
            socio = q.socio(intercambio::formaLicencia(
                                escrita, intercambio::FormaLicencia::Numerica, o.instalacion,
                                tipo == q.tipoClub.cend() ? QString() : *tipo),
                            clubSocio);
        const QString leida = f.text(u"anilla"_s), pais = f.text(u"pais"_s);
        if (!socio) {
            cuenta.omitida(escrita, leida, intercambio::Omision::SinSocio);
            continue;
        }
        const QString& licencia = socio->licencia;
        // The older rows of a national race without basketing go under the
        // member's club as the members hold it.
        if (x.camino == CaminoFilas::SinEnceste && !o.filasNuevas)
            club = socio->club;
        QString codigo = x.codigo;
        if (o.segunZona && regla.prefijoZona > 0 && !socio->zona.isEmpty())
            codigo = (regla.zonaNacional ? u"N"_s : QString()) + socio->zona +
                     x.codigo.mid(regla.prefijoZona);

        // The ring was brought to its form as the file was read.
        QString anilla = leida;
        std::optional<int> anoAnilla;
        if (!o.filasNuevas || !anillas::PaisConservaAnilla(pais))
            anoAnilla = static_cast<int>(vb::Val(leida.left(2)));

        FilasConcurso& filas = q.delConcurso(codigo);
        // A stored row keeps its ring as stored.
        const QString guardadaComo = filas.guardada(anilla);
        const bool existe = !guardadaComo.isEmpty();
        if (existe)
            anilla = guardadaComo;
        const auto guardada = filas.porAnilla.find(db::collation::key(anilla));
        if (!existe && !regla.alta) {
            // A ring the census lacks is told as such, not as not basketed.
            cuenta.omitida(escrita, leida,
                           q.enCenso(anilla) ? intercambio::Omision::SinEnceste
                                             : intercambio::Omision::FueraDeCenso);
            continue;
        }
        if (conCenso && (regla.censoTodas || !(existe && !codigo.isEmpty())) &&
            !q.enCenso(anilla)) {
            cuenta.omitida(escrita, leida, intercambio::Omision::FueraDeCenso);
            continue;
        }
        const Edad edad = existe ? Edad::Guardadas : Edad::Altas;
        if (regla.edad == edad && !pasaEdad(x.edad, anoAnilla, temporada)) {
            cuenta.omitida(escrita, leida, intercambio::Omision::OtraEdad);
            continue;
        }

        const LlegadaFichero llegada =
            llegadaFichero(f.text(u"comprobacion"_s), f.text(u"dia"_s), f.number(u"tireal"_s),
                           f.number(u"velocidad"_s), dias);

        // A loft with a blank coordinate gives no distance: stored without it, and named.
        const std::optional<double> distancia = distanciaDeFila(f, x.suelta);

        const QString rosor = f.text(u"rosor"_s);
        const QString desigc = conDesignacion ? f.text(u"desigc"_s) : QString();
        db::Params v =
            valoresLlegada(f, {codigo, licencia, club, anilla, nasofe, adujov, llegada, distancia,
                               f.value(u"sordenada"_s), f.value(u"sabcisa"_s),
                               licenciasDeFila(f, LicenciasFila{socio->licreg, socio->licnac})});
        cuenta.grabada();
        if (!distancia && !(existe && guardada->conDistancia))
            cuenta.sinDistancia(escrita, leida);
        if (!existe) {
            v << rosor << desigc;
            if (regla.gruposVacios)
                v << QString() << QString() << QString();
            escribir(alta, sql.alta, v);
            // Its rowid is asked only if the file names the ring again.
            primera(filas.porAnilla, db::collation::key(anilla),
                    Guardada{QVariant(), rosor, distancia.has_value()});
            continue;
        }
        // A stored row keeps its rosor unless empty (a Null one stays); its
        // designation is kept by the other races, written by the national ones.
        if (distancia)
            guardada->conDistancia = true;
        const QVariant& antes = guardada->rosor;
        const bool conRosor = !antes.isNull() && antes.toString().trimmed().isEmpty();
        if (conRosor) {
            v << rosor;
            guardada->rosor = rosor;
        }
        const bool escribeDesigc = x.camino != CaminoFilas::Otras;
        if (escribeDesigc)
            v << desigc;
        if (guardada->rowid.isNull()) {
            db::Reader r = x.pal.read(
                u"select rowid from coldeta where codigo = ? and anilla = ? order by rowid"_s,
                {codigo, anilla});
            if (r.next())
                guardada->rowid = r.value(0);
        }
        v << guardada->rowid;
        escribir(cambio[conRosor][escribeDesigc], sql.cambio[conRosor][escribeDesigc], v);
    }
}

} // namespace fedimport
