#include "common/anillas/Anillas.h"
#include "exchange/common/Licencias.h"
#include "exchange/fedimport/ImportarConcursoDatos.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace fedimport {

namespace {

template <class V> using PorTexto = std::map<QString, V, db::Database::CollatedLess>;

// A race's stored row of a ring.
struct Guardada {
    QVariant rowid;
    QVariant rosor;
};

// What the pigeon rows look up, each table read once.
struct Consultas {
    db::Database& pal;
    PorTexto<QString> tipoClub;             // club code: kind of club
    PorTexto<QString> zonas;                // trimmed licence: the member's zone
    PorTexto<PorTexto<Guardada>> guardadas; // race code: ring: its row

    explicit Consultas(db::Database& p) : pal(p) {
        db::Reader c = pal.read(u"select ccodigo, ntipo from club order by ccodigo"_s);
        while (c.next())
            tipoClub.emplace(c.text(0), c.text(1).left(1));
        db::Reader s = pal.read(u"select slicencia, zonas from socios order by slicencia"_s);
        while (s.next())
            zonas.emplace(s.text(0).trimmed(), s.text(1).trimmed());
    }

    // The census is looked up ring by ring: a race's rows are a few of its
    // pigeons.
    bool enCenso(const QString& anilla) {
        return pal.exists(u"select panilla from paloma where panilla = ?"_s, {anilla});
    }

    PorTexto<Guardada>& delConcurso(const QString& codigo) {
        auto f = guardadas.find(codigo);
        if (f != guardadas.end())
            return f->second;
        PorTexto<Guardada>& filas = guardadas[codigo];
        db::Reader r =
            pal.read(u"select rowid, anilla, rosor from coldeta where codigo = ?"_s, {codigo});
        while (r.next())
            filas.emplace(r.text(1), Guardada{r.value(0), r.value(2)});
        return filas;
    }
};

// The age test of a stored row taking the file's: "A" any ring, "J" the
// rings of the year before the season, "P" the season's; a ring kept as
// read has no year and passes.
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

// The statements of a row: every field the file gives, and for a stored row
// the same but its designation, with or without its rosor.
struct Sentencias {
    QString alta, cambio, cambioConRosor;
    Sentencias() {
        const QStringList campos{
            u"codigo"_s,      u"socio"_s,     u"club"_s,      u"anilla"_s, u"comprobacion"_s,
            u"dia"_s,         u"tireal"_s,    u"velocidad"_s, u"nreloj"_s, u"desviacion1"_s,
            u"desviacion2"_s, u"distancia"_s, u"palenv"_s,    u"palreg"_s, u"macom"_s,
            u"Norva"_s,       u"nasofe"_s,    u"adujov"_s,    u"pais"_s,   u"ordenadas"_s,
            u"abcisas"_s,     u"apertura"_s,  u"licnac"_s,    u"licreg"_s};
        const QStringList altas = campos + QStringList{u"rosor"_s, u"desigc"_s};
        alta = u"insert into coldeta ("_s + altas.join(u", "_s) + u") values ("_s +
               QStringList(altas.size(), u"?"_s).join(u", "_s) + u')';
        const QString sets = campos.join(u" = ?, "_s) + u" = ?"_s;
        cambio = u"update coldeta set "_s + sets + u" where rowid = ?"_s;
        cambioConRosor = u"update coldeta set "_s + sets + u", rosor = ? where rowid = ?"_s;
    }
};

} // namespace

void grabarFilasOtras(RaceFileImport::Datos& x) {
    const OpcionesConcurso& o = x.o;
    const bool conCenso = o.filasNuevas && o.controlCenso;
    Consultas q(x.pal);
    const int temporada = o.temporada.toInt();
    const QString nasofe = o.nasofe.left(1).toUpper();
    const QString adujov = o.adujov.trimmed();
    const bool brezalia = o.comunidad == u"Brezalia"_s;
    // An empty or zero days box is a race of one day.
    const double dias = x.dias > 0 ? x.dias : 1;
    const Sentencias sql;

    for (const text::Record& f : x.filas) {
        x.avanzar();
        const QString club = f.text(u"club"_s);
        const auto tipo = q.tipoClub.find(club);
        const QString licencia = intercambio::formaLicencia(
            f.text(u"socio"_s), intercambio::FormaLicencia::Numerica, o.instalacion,
            tipo == q.tipoClub.end() ? QString() : tipo->second);
        const auto socio = q.zonas.find(licencia);
        if (socio == q.zonas.end())
            continue;
        const QString codigo =
            o.segunZona && !socio->second.isEmpty() ? socio->second + x.codigo.mid(1) : x.codigo;

        const QString leida = f.text(u"anilla"_s), pais = f.text(u"pais"_s);
        QString anilla;
        std::optional<int> anoAnilla;
        if (o.filasNuevas && anillas::PaisConservaAnilla(pais)) {
            anilla = leida;
        } else {
            anilla = anillas::AnillaDeFichero(leida, anillas::FormaAnillaFichero::Cifras7);
            anoAnilla = static_cast<int>(vb::Val(leida.left(2)));
        }

        PorTexto<Guardada>& filas = q.delConcurso(codigo);
        const auto guardada = filas.find(anilla);
        const bool existe = guardada != filas.end();
        if (conCenso && !(existe && !codigo.isEmpty()) && !q.enCenso(anilla))
            continue;
        if (existe && !pasaEdad(x.edad, anoAnilla, temporada))
            continue;

        // The one arrival rule: no clock time, or a day past the race's,
        // is no arrival; a time without its day is on the first.
        const QString hora = f.text(u"comprobacion"_s);
        QString comprobacion = hora.trimmed();
        QString dia = comprobacion.isEmpty() ? QString() : f.text(u"dia"_s);
        double tireal = f.number(u"tireal"_s), velocidad = f.number(u"velocidad"_s);
        const bool sinLlegada = flight::sinLlegada(hora);
        if (!sinLlegada && dia.isEmpty())
            dia = u"1"_s;
        if (sinLlegada || vb::Val(dia) >= dias + 1) {
            comprobacion.clear();
            dia.clear();
            tireal = 0;
            velocidad = 0;
        }

        const double ordenadas = f.number(u"sordenada"_s), abcisas = f.number(u"sabcisa"_s);
        double distancia = f.number(u"distancia"_s);
        if (distancia == 0)
            distancia =
                std::floor(std::hypot(x.abcisaSuelta - abcisas, x.ordenadaSuelta - ordenadas));

        const QString rosor = f.text(u"rosor"_s);
        db::Params v{codigo,
                     licencia,
                     club,
                     anilla,
                     comprobacion,
                     dia,
                     tireal,
                     velocidad,
                     f.text(u"nreloj"_s),
                     f.number(u"desviacion1"_s),
                     f.number(u"desviacion2"_s),
                     distancia,
                     f.number(u"palenv"_s),
                     f.number(u"palreg"_s),
                     f.text(u"macom"_s),
                     f.text(u"Norva"_s),
                     nasofe,
                     adujov,
                     pais,
                     ordenadas,
                     abcisas,
                     f.text(u"apertura"_s),
                     licencia,
                     licencia};
        if (!existe) {
            v << rosor << (brezalia ? f.text(u"desigc"_s) : QString());
            x.pal.execute(sql.alta, v);
            // Its rowid is asked only if the file names the ring again.
            filas.emplace(anilla, Guardada{QVariant(), rosor});
            continue;
        }
        // A stored row keeps its designation, and its rosor unless empty
        // (a Null one stays).
        const QVariant& antes = guardada->second.rosor;
        const bool conRosor = !antes.isNull() && antes.toString().trimmed().isEmpty();
        if (conRosor) {
            v << rosor;
            guardada->second.rosor = rosor;
        }
        if (guardada->second.rowid.isNull()) {
            db::Reader r = x.pal.read(
                u"select rowid from coldeta where codigo = ? and anilla = ? order by rowid"_s,
                {codigo, anilla});
            if (r.next())
                guardada->second.rowid = r.value(0);
        }
        v << guardada->second.rowid;
        x.pal.execute(conRosor ? sql.cambioConRosor : sql.cambio, v);
    }
}

} // namespace fedimport
