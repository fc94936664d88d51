/*
 * Works out the group key under which a member's result counts and the best speed of that key in a
 * race, from which the speed points follow. A key is normally a zone followed by one field of the
 * member's sets: conjuntoGrupo picks the set from the race, familiaGrupo the field within it.
 * ClavesNacionales walks a member's races and remembers the last key. VelocidadesReferencia reads
 * coldeta race by race, or in one pass without an index, and caches the maxima, so keys given
 * through sellar must come before the first question about their race.
 */
#include "championships/comun/ClaveGrupo.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"

#include "platform/db/Database.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Texts compare as the database compares them: letter case and trailing
// blanks aside.
QString normal(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') {
        --n;
    }
    return t.left(n).toUpper();
}

bool regional(TablaGrupos tabla) {
    return tabla == TablaGrupos::Regional || tabla == TablaGrupos::Equipo ||
           tabla == TablaGrupos::Brezalia;
}

// Gives the set index for a class letter, or none when the table has no group for it: J is set 0
// for Adultas but none for Pichones and Estandar.
std::optional<int> porClase(TablaGrupos tabla, QChar letra) {
    if (tabla == TablaGrupos::Brezalia) {
        return 0;
    }
    if (tabla == TablaGrupos::Regional && letra == u'C') {
        return 2;
    }
    if (letra == u'F') {
        return 1;
    }
    if (letra == u'G') {
        return 2;
    }
    switch (tabla) {
    case TablaGrupos::Adultas:
        if (letra == u'M' || letra == u'V' || letra == u'J' || letra == u'P') {
            return 0;
        }
        break;
    case TablaGrupos::Pichones:
        if (letra == u'M' || letra == u'V' || letra == u'P') {
            return 0;
        }
        break;
    case TablaGrupos::Estandar:
        if (letra == u'M' || letra == u'V') {
            return 0;
        }
        break;
    case TablaGrupos::Regional:
    case TablaGrupos::Equipo:
    case TablaGrupos::Brezalia:
        if (letra == u'M' || letra == u'V' || letra == u'J' || letra == u'P') {
            return 0;
        }
        break;
    }
    return std::nullopt;
}

bool claseC(const EntradaClave& e) {
    return e.mcampto.trimmed().startsWith(u'C');
}

// The first field of the family: the group of a race that picks none.
QString campoBase(TablaGrupos tabla, const EntradaClave& e) {
    return e.socio ? e.socio->sets[0][static_cast<size_t>(familiaGrupo(tabla, e))].trimmed()
                   : QString();
}

} // namespace

bool zonaDelClub(const QVariant& zczs) {
    return zczs.isNull() || zczs.toString() == u"N"_s;
}

int familiaGrupo(TablaGrupos tabla, const EntradaClave& e) {
    if (!regional(tabla)) {
        return 0;
    }
    return e.clase.trimmed() == u"A"_s ? 1 : 2;
}

std::optional<int> conjuntoGrupo(TablaGrupos tabla, const EntradaClave& e) {
    if (tabla == TablaGrupos::Brezalia) {
        return 0;
    }
    // From 2022 the race's sector replaces its class letter, except for Equipo: sector 3 gives set
    // 2, and a sector outside 1 to 5 gives none.
    if (tabla != TablaGrupos::Equipo && e.ano >= 2022) {
        const int sector = flight::numeroSector(e.nsector);
        if (sector >= 1 && sector <= 5) {
            return sector - 1;
        }
        return std::nullopt;
    }
    const QString clase = e.mcampto.trimmed();
    if (clase.isEmpty()) {
        return std::nullopt;
    }
    return porClase(tabla, clase[0]);
}

QString zonaClave(const EntradaClave& e) {
    if (zonaDelClub(e.zczs)) {
        return e.czona;
    }
    return e.socio ? e.socio->zonas : QString();
}

QString zonaClave(TablaGrupos tabla, const EntradaClave& e) {
    if (!regional(tabla)) {
        return zonaClave(e);
    }
    if (tabla == TablaGrupos::Regional) {
        return zonaClave(e).trimmed();
    }
    return e.czona.trimmed();
}

std::optional<QString> claveGrupo(TablaGrupos tabla, const EntradaClave& e) {
    // Checked before the set is chosen, so such a row always has a key, the bare zone, whatever
    // its class or sector.
    if (regional(tabla) && (e.socio == nullptr || e.baseNula)) {
        return zonaClave(tabla, e);
    }
    const std::optional<int> conjunto = conjuntoGrupo(tabla, e);
    if (!conjunto) {
        return std::nullopt;
    }
    const int familia = familiaGrupo(tabla, e);
    const QString campo =
        e.socio ? e.socio->sets[*conjunto][static_cast<size_t>(familia)].trimmed() : QString();
    // Leaving the zone out lets members of different zones share one group; this holds up to 2021
    // only, for class C races that take field 2.
    if (tabla == TablaGrupos::Regional && familia == 2 && e.ano < 2022 && claseC(e)) {
        return campo;
    }
    return zonaClave(tabla, e) + campo;
}

QString claveResultado(TablaGrupos tabla, const EntradaClave& e, const QString& anterior) {
    if (std::optional<QString> clave = claveGrupo(tabla, e)) {
        return *clave;
    }
    // An adult result whose race picks no group stays in the key of the result before it, so the
    // order of calls changes the outcome; the other tables fall back to the zone and the first
    // set's field.
    if (tabla == TablaGrupos::Adultas) {
        return anterior;
    }
    return zonaClave(tabla, e) + campoBase(tabla, e);
}

ClavesNacionales::ClavesNacionales(TablaGrupos tabla, int ano, const QVariant& zczs)
    : tabla_(tabla) {
    e_.ano = ano;
    e_.zczs = zczs;
}

// Call this at each change of member, before clave(). It starts the key at the zone and first-set
// field, which an Adultas race without a group inherits if it comes first. The member's grupos are
// kept by address and must outlive their use here.
void ClavesNacionales::socio(const SocioTemporada* socio, const QString& zonaClub) {
    e_.socio = socio ? &socio->grupos : nullptr;
    e_.czona = zonaClub;
    e_.mcampto.clear();
    e_.nsector.clear();
    clave_ = zonaClave(tabla_, e_) + campoBase(tabla_, e_);
    // Without this, a race shared with the previous member would skip the computation in clave().
    conClave_ = false;
}

const QString& ClavesNacionales::clave(const ConcursoTemporada* concurso) {
    // A run's results in one race come together and key alike.
    if (conClave_ && concurso == ultimo_) {
        return clave_;
    }
    // Tells a null race already keyed from no race keyed yet, since ultimo_ is null for the
    // former.
    conClave_ = true;
    ultimo_ = concurso;
    e_.mcampto = concurso ? concurso->mcampto : QString();
    e_.nsector = concurso ? concurso->nsector : QString();
    if (e_.ano >= 2022 && concurso) {
        ultimoSector_ = flight::numeroSector(e_.nsector);
    }
    clave_ = claveResultado(tabla_, e_, clave_);
    return clave_;
}

PuntosVelocidad puntosVelocidad(double velocidad, double referencia) {
    PuntosVelocidad p;
    // The negated test refuses NaN along with zero and negatives. A speed of 1100 against a
    // reference of 1250 gives 880 points.
    if (!(referencia > 0)) {
        p.sinReferencia = true;
        return p;
    }
    p.velo1 = referencia;
    p.puntos = redondearDecimales(velocidad * 1000.0 / referencia, 2);
    return p;
}

ColumnaClave columnaClaveRegional(const QString& clase) {
    return clase.trimmed() == u"A"_s ? ColumnaClave::Grupor : ColumnaClave::Grupos;
}

VelocidadesReferencia::VelocidadesReferencia(db::Database& pal, ColumnaClave columna) : pal_(pal) {
    switch (columna) {
    case ColumnaClave::Grupon:
        columna_ = u"grupon"_s;
        break;
    case ColumnaClave::Grupor:
        columna_ = u"grupor"_s;
        break;
    case ColumnaClave::Grupos:
        columna_ = u"grupos"_s;
        break;
    }
    // When the index cannot be had, referencia() reads the whole table once instead of querying it
    // for each race.
    sinIndice_ = !pal_.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, columna_});
}

void VelocidadesReferencia::sellar(const QString& codigo, const QString& socio,
                                   const QString& clave) {
    // The stamp counts only in races referencia() has not cached yet; a later one for the same
    // race and member replaces the earlier.
    sellos_[normal(codigo.trimmed())].insert(normal(socio.trimmed()), clave);
}

void VelocidadesReferencia::leerTodas() {
    QHash<QString, QList<Mejor>> todas;
    // Grouped by member as well as key, because a stamp may still move one member's arrivals to
    // another key.
    db::Reader r = pal_.read(
        u"select codigo, socio, "_s + columna_ + u", max(velocidad) from coldeta where "_s +
        flight::condicionLlegada() + u" group by codigo, socio, "_s + columna_);
    while (r.next()) {
        todas[normal(r.text(0).trimmed())].append({r.text(1), r.text(2), r.number(3)});
    }
    todas_ = std::move(todas);
}

double VelocidadesReferencia::referencia(const QString& codigo, const QString& clave) {
    const QString c = normal(codigo.trimmed());
    auto it = porConcurso_.find(c);
    if (it == porConcurso_.end()) {
        QHash<QString, double> grupos;
        const auto sellos = sellos_.constFind(c);
        // Each member's arrivals under his stamped key, the others' under theirs.
        const auto anotar = [&](const QString& socio, const QString& guardada, double v) {
            QString g = normal(guardada);
            if (sellos != sellos_.constEnd()) {
                const auto sello = sellos->constFind(normal(socio.trimmed()));
                if (sello != sellos->constEnd()) {
                    g = normal(sello.value());
                }
            }
            // Keys that become equal once normalised or stamped merge here, and a new entry starts
            // at 0. If a member with 1300 is stamped from A to B, B rises to at least 1300 and A
            // keeps the best of the others.
            auto& mejor = grupos[g];
            mejor = std::max(mejor, v);
        };
        if (sinIndice_) {
            if (!todas_) {
                leerTodas();
            }
            for (const Mejor& m : todas_->value(c)) {
                anotar(m.socio, m.clave, m.velocidad);
            }
        } else if (sellos == sellos_.constEnd()) {
            // With no stamps in the race the member is irrelevant, so the database can group by
            // key alone.
            db::Reader r = pal_.read(u"select "_s + columna_ +
                                         u", max(velocidad) from coldeta where codigo = ? and "_s +
                                         flight::condicionLlegada() + u" group by "_s + columna_,
                                     {codigo.trimmed()});
            while (r.next()) {
                anotar({}, r.text(0), r.number(1));
            }
        } else {
            db::Reader r =
                pal_.read(u"select socio, "_s + columna_ +
                              u", max(velocidad) from coldeta where codigo = ? and "_s +
                              flight::condicionLlegada() + u" group by socio, "_s + columna_,
                          {codigo.trimmed()});
            while (r.next()) {
                anotar(r.text(0), r.text(1), r.number(2));
            }
        }
        it = porConcurso_.insert(c, grupos);
    }
    // A key with no arrivals gives 0, which puntosVelocidad() takes as no reference.
    return it->value(normal(clave), 0.0);
}

PuntosVelocidad VelocidadesReferencia::puntos(const QString& codigo, const QString& clave,
                                              double velocidad) {
    const PuntosVelocidad p = puntosVelocidad(velocidad, referencia(codigo, clave));
    if (p.sinReferencia) {
        // Counts calls, not distinct results: asking twice about one result adds two.
        ++sinReferencia_;
    }
    return p;
}

QString avisoSinReferencia(qint64 resultados) {
    if (resultados == 1) {
        return u"1 resultado no tiene en su concurso ninguna llegada de su grupo con velocidad: "
               u"puntúa 0 en velocidad."_s;
    }
    return u"%1 resultados no tienen en su concurso ninguna llegada de su grupo con velocidad: "
           u"puntúan 0 en velocidad."_s.arg(resultados);
}

EntradaClave entradaRegional(const DatosTemporada& temporada, const SocioTemporada* socio,
                             const QString& mcampto, const QString& nsector, int ano,
                             const QVariant& zczs, const QString& clase) {
    EntradaClave ec;
    ec.ano = ano;
    ec.mcampto = mcampto;
    ec.nsector = nsector;
    ec.zczs = zczs;
    // The grupos are borrowed from socio, which must outlive the entry. Without a member the zone
    // is empty too, so claveGrupo() gives an empty key for the regional tables.
    ec.socio = socio == nullptr ? nullptr : &socio->grupos;
    ec.czona = socio == nullptr ? QString() : temporada.zona(socio->grupos.sclub);
    ec.clase = clase;
    ec.baseNula = socio != nullptr && socio->baseNula(clase);
    return ec;
}

} // namespace campeonatos
