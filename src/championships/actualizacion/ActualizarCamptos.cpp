#include "championships/actualizacion/ActualizarCamptos.h"

#include "championships/actualizacion/Designacion.h"
#include "championships/actualizacion/Figuras.h"
#include "championships/comun/ClaveGrupo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos::actualizacion {

Generacion generacionDeAno(int ano) {
    if (ano >= 2022) {
        return Generacion::Desde2022;
    }
    if (ano >= 2014) {
        return Generacion::De2014a2021;
    }
    return ano >= 2010 ? Generacion::De2010a2013 : Generacion::Antes2009;
}

OpcionesGeneracion opcionesGeneracion(Generacion g) {
    OpcionesGeneracion o;
    switch (g) {
    case Generacion::Desde2022:
        o.porSector = true;
        break;
    case Generacion::De2014a2021:
        break;
    case Generacion::De2010a2013:
        o.velocidadDesde = 200000;
        o.ciento30Nacional = true;
        o.claves = false;
        o.coeficienten = true;
        break;
    case Generacion::Antes2009:
        o.velocidadDesde = 200000;
        o.ciento30Nacional = true;
        o.topeTodas = true;
        o.claves = false;
        break;
    }
    return o;
}

QString textoFallidas(const Resultado& r) {
    if (r.fallidas.isEmpty()) {
        return {};
    }
    // Each cause once, in the order first met, with its races in number order.
    QStringList causas;
    QHash<QString, QStringList> carreras;
    for (qsizetype i = 0; i < r.fallidas.size(); ++i) {
        const QString causa = r.errores.value(i);
        if (!carreras.contains(causa)) {
            causas << causa;
        }
        carreras[causa] << r.fallidas[i].trimmed();
    }
    const qsizetype n = r.fallidas.size();
    QStringList lineas;
    lineas << u"No se han podido actualizar los Campeonatos de %1: %2 como %3."_s.arg(
        r.archivo, n == 1 ? u"1 concurso se ha dejado"_s : u"%1 concursos se han dejado"_s.arg(n),
        n == 1 ? u"estaba"_s : u"estaban"_s);
    if (causas.size() == 1 && n == r.carreras) {
        lineas << causas[0];
        return lineas.join(u'\n');
    }
    QCollator orden;
    orden.setNumericMode(true);
    for (const QString& causa : std::as_const(causas)) {
        QStringList codigos = carreras.value(causa);
        std::sort(codigos.begin(), codigos.end(), orden);
        lineas << (codigos.size() == 1 ? u"Concurso "_s : u"Concursos "_s) + codigos.join(u", "_s) +
                      u": "_s + causa;
    }
    return lineas.join(u'\n');
}

QString textoAviso(const Resultado& r) {
    QStringList lineas;
    if (!r.fallidas.isEmpty()) {
        lineas << textoFallidas(r);
    }
    if (!r.avisos.isEmpty()) {
        lineas << u"Concursos con datos que no se han podido leer:"_s;
        lineas << r.avisos;
    }
    return lineas.join(u'\n');
}

namespace {

struct Carrera {
    qint64 rid = 0;
    QString codigo;
    QVariant nsector;
    QVariant copalomas;
    QVariant cociento;
    QVariant conasofe; // written into the rows as stored
    QVariant coadujov;
    QString mcampto;
};

struct Fila {
    qint64 rid = 0;
    QVariant socio;
    QString claveSocio;
    std::optional<double> velocidad;
    std::optional<double> distancia;
    double hora = 0;
    QString desid; // as the row stands before the pass
};

// What a pass's results depend on, each value fed into its hash as it comes
// (its UTF-8 bytes after their count), so that the members of a large season
// are hashed once, without a copy of them all. The count takes seven bits a
// byte (one byte for any text under 128 bytes), and the values go to the
// hash a few kilobytes at a time: a season's members are some 100,000
// short values, and a call and eight bytes of count for each took the hash
// longer than reading them.
class Huella {
public:
    Huella() { pendiente_.reserve(kTrozo + 16); }
    Huella& operator<<(QByteArrayView utf8) {
        for (quint64 n = static_cast<quint64>(utf8.size());; n >>= 7) {
            if (n < 0x80) {
                pendiente_.append(static_cast<char>(n));
                break;
            }
            pendiente_.append(static_cast<char>((n & 0x7f) | 0x80));
        }
        pendiente_.append(utf8);
        if (pendiente_.size() >= kTrozo) {
            hash_.addData(pendiente_);
            pendiente_.resize(0);
        }
        return *this;
    }
    Huella& operator<<(const QString& t) { return *this << QByteArrayView(t.toUtf8()); }
    Huella& operator<<(const QVariant& v) {
        return *this << (v.isNull() ? u"N"_s : u"T"_s + db::textOf(v));
    }
    Huella& operator<<(int v) { return *this << QString::number(v); }
    // The value `i` of the reader's row as text(i) reads it.
    Huella& campo(const db::Reader& r, int i) {
        QByteArrayView bytes;
        if (r.storedText(i, bytes)) {
            return *this << bytes;
        }
        return *this << r.text(i);
    }
    QString texto() {
        hash_.addData(pendiente_);
        pendiente_.resize(0);
        return QString::fromLatin1(hash_.result().toHex());
    }

private:
    static constexpr qsizetype kTrozo = 4096;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    QByteArray pendiente_;
};

// Members and clubs: the values the keys are made of go into the pass's
// hash, each row as read; the lookups, by the licence and code as the engine
// compares them (the first row of each wins), are read when a race is passed.
class Maestros {
public:
    // A member's groups and the zone of its club (none when the club is not found).
    struct Socio {
        flight::SocioGrupos grupos;
        std::optional<QString> zonaClub;
    };
    void leerHuella(db::Database& pal, Huella& huella) {
        for (const QString& sql :
             {QString(u"select slicencia, "_s + flight::columnasSocioGrupos() + u" from socios"_s),
              u"select ccodigo, czona from club"_s}) {
            db::Reader r = pal.read(sql);
            const int n = r.fieldCount();
            while (r.next()) {
                for (int i = 0; i < n; ++i) {
                    huella.campo(r, i);
                }
            }
        }
    }
    const QHash<QString, Socio>& socios(db::Database& pal) {
        leer(pal);
        return socios_;
    }

private:
    void leer(db::Database& pal) {
        if (leidos_) {
            return;
        }
        leidos_ = true;
        db::Reader s =
            pal.read(u"select slicencia, "_s + flight::columnasSocioGrupos() + u" from socios"_s);
        const int licencia = s.fieldIndex(u"slicencia"_s);
        while (s.next()) {
            const QString k = flight::claveTexto(s.text(licencia));
            if (!socios_.contains(k)) {
                socios_.insert(k, {flight::leerSocioGrupos(s), std::nullopt});
            }
        }
        QHash<QString, QString> zonas;
        db::Reader c = pal.read(u"select ccodigo, czona from club"_s);
        while (c.next()) {
            const QString k = flight::claveTexto(c.text(0));
            if (!zonas.contains(k)) {
                zonas.insert(k, c.text(1));
            }
        }
        for (Socio& s : socios_) {
            const auto z = zonas.constFind(flight::claveTexto(s.grupos.sclub));
            if (z != zonas.cend()) {
                s.zonaClub = *z;
            }
        }
    }

    QHash<QString, Socio> socios_;
    bool leidos_ = false;
};

std::optional<double> numero(const QVariant& v) {
    if (v.isNull()) {
        return std::nullopt;
    }
    return db::numberOf(v);
}

// A sector text that is a whole number (blanks aside); Null and empty are sector 1.
std::optional<QString> sectorValido(const QVariant& nsector) {
    const QString t = vb::Trim(db::textOf(nsector));
    if (t.isEmpty()) {
        return u"1"_s;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || v != std::floor(v)) {
        return std::nullopt;
    }
    return t;
}

// The fields of the row's update besides place and figures, each a bit.
enum Opcional { kClaves = 1, kDesid = 2, kDesip = 4, kDesir = 8, kMacom = 16, kNorva = 32 };

// The designation table of a generation; from 2014 by the championship type.
TablaDesignacion tablaDe(const Entrada& e) {
    switch (e.generacion) {
    case Generacion::De2010a2013:
        return TablaDesignacion::De2010a2013;
    case Generacion::Antes2009:
        return TablaDesignacion::Antes2009;
    case Generacion::Desde2022:
    case Generacion::De2014a2021:
        break;
    }
    return tablaDesignacion(e.tcampto, e.claseConcursoRegional);
}

// Bumped whenever the pass comes to write other values from the same rows,
// so that races stamped by the rules before are passed again.
constexpr int kReglas = 1;

class Pase {
public:
    // `latido` is called every few hundred rows, so that a race of many
    // thousand rows does not hold the window unpainted.
    Pase(db::Database& pal, const Entrada& e, std::function<void()> latido)
        : pal_(pal), e_(e), o_(opcionesGeneracion(e.generacion)), tabla_(tablaDe(e)),
          latido_(std::move(latido)) {
        // Older season databases may lack the column: then it is not written.
        o_.coeficienten = o_.coeficienten && pal.tableDef(u"coldeta"_s).hasField(u"coeficienten"_s);
        // The keys' zone by the one reading of the setting the championships measure them by.
        zczs_ = zonaDelClub(e.zczs) ? u"N"_s : u"S"_s;
        Huella h;
        h << kReglas << static_cast<int>(e.generacion) << e.tcampto << e.confdesE << e.zczs
          << e.claseConcursoRegional << int{o_.coeficienten};
        const clasificacion::Cupos& k = e.cupos;
        for (int n : {k.nv, k.npa, k.nm, k.nf, k.ngf, k.rv, k.rpa, k.rm, k.rf, k.rgf, k.rpe, k.np,
                      k.rp, k.nr}) {
            h << n;
        }
        if (o_.claves) {
            maestros_.leerHuella(pal, h);
        }
        huella_ = h.texto();
    }

    // Passes the race; false when the marks it wrote change what its next
    // pass would write (the national speed coefficient follows the
    // designation a row held before the pass).
    bool carrera(const Carrera& c, Resultado& r);
    // What the pass's results depend on besides the race and its rows.
    const QString& huella() const { return huella_; }

private:
    const QString& sentencia(int opcionales);
    void fila() {
        if ((++filas_ & 1023) == 0 && latido_) {
            latido_();
        }
    }

    db::Database& pal_;
    const Entrada& e_;
    OpcionesGeneracion o_;
    TablaDesignacion tabla_;
    std::function<void()> latido_;
    quint32 filas_ = 0;
    QString zczs_;
    Maestros maestros_;
    QString huella_;
    std::array<QString, 64> sentencias_;
};

const QString& Pase::sentencia(int opcionales) {
    QString& sql = sentencias_[static_cast<size_t>(opcionales)];
    if (sql.isEmpty()) {
        sql = u"update coldeta set coeficiente = ?, veinte = ?, nasofe = ?, adujov = ?, "
              u"provi = ?"_s;
        if (o_.coeficienten) {
            sql += u", coeficienten = ?"_s;
        }
        if (opcionales & kClaves) {
            sql += u", grupon = ?, grupor = ?, grupos = ?"_s;
        }
        for (const auto& [bit, campo] :
             {std::pair{kDesid, u"desid"}, std::pair{kDesip, u"desip"}, std::pair{kDesir, u"desir"},
              std::pair{kMacom, u"macom"}, std::pair{kNorva, u"Norva"}}) {
            if (opcionales & bit) {
                sql += u", "_s + QString::fromUtf16(campo) + u" = ?"_s;
            }
        }
        sql += u" where rowid = ?"_s;
    }
    return sql;
}

bool Pase::carrera(const Carrera& c, Resultado& r) {
    const QString conasofe = db::textOf(c.conasofe);
    const CarreraDesignada designada{conasofe, db::textOf(c.coadujov), c.mcampto};

    // The race's rows: arrivals kept for the walk, the others lose the marks
    // of an arrival they may still carry from an earlier pass.
    std::vector<Fila> filas;
    db::Reader rs = pal_.read(
        u"select rowid as rid, socio, comprobacion, velocidad, distancia, provi, coeficiente, "
        u"veinte, desid, desip, desir from coldeta where codigo = ?"_s,
        {c.codigo});
    const QString limpiar = u"update coldeta set provi = 0, coeficiente = 0, veinte = '', "
                            u"desid = '', desip = '', desir = '' where rowid = ?"_s;
    std::vector<qint64> limpias;
    while (rs.next()) {
        fila();
        const QVariant comprobacion = rs.value(2);
        if (!flight::hayLlegada(comprobacion)) {
            bool marcada = false;
            for (int i = 5; i <= 6 && !marcada; ++i) {
                marcada = !rs.value(i).isNull() && rs.number(i) != 0;
            }
            for (int i = 7; i <= 10 && !marcada; ++i) {
                marcada = !rs.value(i).isNull() && !rs.text(i).isEmpty();
            }
            if (marcada) {
                limpias.push_back(rs.value(0).toLongLong());
            }
            continue;
        }
        Fila f;
        f.rid = rs.value(0).toLongLong();
        f.socio = rs.value(1);
        f.claveSocio = flight::claveTexto(db::textOf(f.socio));
        f.velocidad = numero(rs.value(3));
        f.distancia = numero(rs.value(4));
        f.hora = flight::minutosLlegada(comprobacion.toString(), flight::LecturaLlegada::Flexible);
        f.desid = rs.text(8);
        filas.push_back(std::move(f));
    }
    rs = {};
    for (qint64 rid : limpias) {
        pal_.execute(limpiar, {rid});
    }

    // Fastest first; equal speeds by the earlier check time, then as stored.
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& x, const Fila& y) {
        if (x.velocidad != y.velocidad) {
            return x.velocidad.value_or(-INFINITY) > y.velocidad.value_or(-INFINITY);
        }
        return x.hora < y.hora;
    });
    const auto n = static_cast<qint32>(filas.size());
    const QString actualizarCarrera =
        u"update concurso set cocercano = ?, colejano = ?, comodalidad = ?, copalreales = ?, "
        u"copalclasf = ? where rowid = ?"_s;
    if (n == 0) {
        pal_.execute(actualizarCarrera, {0, 0, QString(), 0, 0, c.rid});
        return true;
    }

    // The race's figures; an arrival without distance stays out of them.
    double suma = 0, cercano = 0, lejano = 0;
    int medidas = 0;
    for (const Fila& f : filas) {
        if (!f.distancia) {
            continue;
        }
        const double d = *f.distancia;
        cercano = medidas == 0 ? d : std::min(cercano, d);
        lejano = std::max(lejano, d);
        suma += d;
        ++medidas;
    }
    const QString modalidad =
        medidas > 0 ? modalidadMedia(suma / medidas, o_.velocidadDesde) : QString(12, u' ');
    const double palomas = numero(c.copalomas).value_or(0);
    double porcentaje = 0;
    if (o_.ciento30Nacional && conasofe == u"N") {
        porcentaje = 30;
    } else if (c.cociento.isNull()) {
        r.avisos << c.codigo + u": sin porcentaje de clasificados"_s;
    } else {
        porcentaje = vb::Round(db::numberOf(c.cociento));
    }
    const double clasif = clasificadas(porcentaje, palomas, n);
    pal_.execute(actualizarCarrera, {cercano, lejano, modalidad, n, clasif, c.rid});

    // Group keys of the generation's set selector.
    flight::EntradaGrupos eg;
    eg.ano = o_.porSector ? 2022 : 2014;
    eg.conasofe = conasofe;
    eg.mcampto = c.mcampto;
    eg.zczs = zczs_;
    if (o_.claves && o_.porSector) {
        const std::optional<QString> s = sectorValido(c.nsector);
        if (!s) {
            r.avisos << c.codigo + u": sector "_s + db::textOf(c.nsector) + u" no válido"_s;
        }
        eg.nsector = s.value_or(u"0"_s);
    }

    // The designation walks the arrivals member by member, fastest first: a
    // row without member first, each a turn of its own, then the members in
    // the order of their fastest rows (the walk only tells one member's rows
    // from the next's), each member's rows as they stand, fastest first.
    // Each row's member group (0: no member) and, for the keys, each group's
    // member looked up once.
    std::vector<size_t> porSocio(filas.size()), grupo(filas.size());
    const QHash<QString, Maestros::Socio>* maestros = o_.claves ? &maestros_.socios(pal_) : nullptr;
    std::vector<const Maestros::Socio*> socioDeGrupo{nullptr};
    {
        QHash<QString, size_t> grupos;
        std::vector<size_t> inicio{0};
        for (size_t i = 0; i < filas.size(); ++i) {
            if (filas[i].socio.isNull()) {
                ++inicio[0];
                continue;
            }
            auto g = grupos.constFind(filas[i].claveSocio);
            if (g == grupos.cend()) {
                g = grupos.insert(filas[i].claveSocio, inicio.size());
                inicio.push_back(0);
                const Maestros::Socio* socio = nullptr;
                if (maestros) {
                    const auto s = maestros->constFind(filas[i].claveSocio);
                    socio = s != maestros->cend() ? &*s : nullptr;
                }
                socioDeGrupo.push_back(socio);
            }
            grupo[i] = *g;
            ++inicio[*g];
        }
        size_t desde = 0;
        for (size_t& n : inicio) {
            desde += std::exchange(n, desde);
        }
        for (size_t i = 0; i < filas.size(); ++i) {
            porSocio[inicio[filas[i].socio.isNull() ? 0 : grupo[i]]++] = i;
        }
    }
    std::vector<std::optional<QString>> socios;
    socios.reserve(filas.size());
    for (size_t i : porSocio) {
        const QVariant& s = filas[i].socio;
        socios.push_back(s.isNull() ? std::nullopt : std::optional<QString>(s.toString()));
    }
    const std::vector<Marcas> marcasWalk =
        designar(tabla_, designada, e_.cupos, e_.confdesE, socios);
    std::vector<const Marcas*> marcas(filas.size());
    for (size_t k = 0; k < porSocio.size(); ++k) {
        marcas[porSocio[k]] = &marcasWalk[k];
    }

    const double mejor = filas.front().velocidad.value_or(0);
    const bool tope = o_.topeTodas || (conasofe == u"N" && e_.tcampto.startsWith(u'P'));
    Puestos puestos;
    db::Params v;
    bool estable = true;
    for (size_t i = 0; i < filas.size(); ++i) {
        fila();
        const Fila& f = filas[i];
        const int puesto = puestos.siguiente(f.velocidad);
        v.clear();
        v << coeficiente(puesto, palomas, cercano, f.distancia.value_or(0), tope)
          << veinte(puesto, clasif) << c.conasofe << c.coadujov << puesto;
        if (o_.coeficienten) {
            // Against the race's best speed, by the mark the row held before
            // this pass: its designation below counts on the next one.
            const bool designada = conasofe == u"N" && f.desid == u"D" && mejor > 0;
            v << (designada ? f.velocidad.value_or(0) * 1000 / mejor : 0.0);
        }
        int opcionales = 0;
        if (o_.claves) {
            opcionales |= kClaves;
            const Maestros::Socio* s = socioDeGrupo[grupo[i]];
            eg.socio = s ? &s->grupos : nullptr;
            eg.zonaClub = s ? s->zonaClub : std::nullopt;
            const flight::Grupos g =
                flight::CalcularGruposSocio(flight::ReglaGrupos::Actualizacion, eg);
            v << g.n << g.r << g.s;
        }
        const Marcas& m = *marcas[i];
        if (o_.coeficienten && conasofe == u"N" && m.desid &&
            (*m.desid == u"D") != (f.desid == u"D")) {
            estable = false;
        }
        for (const auto& [bit, valor] :
             {std::pair{kDesid, &m.desid}, std::pair{kDesip, &m.desip}, std::pair{kDesir, &m.desir},
              std::pair{kMacom, &m.macom}, std::pair{kNorva, &m.norva}}) {
            if (*valor) {
                opcionales |= bit;
                v << **valor;
            }
        }
        v << f.rid;
        pal_.execute(sentencia(opcionales), v);
    }
    return estable;
}

// A refusal of the whole file (held by another program, read-only), not of one race.
bool deArchivo(const std::exception& ex) {
    const auto* e = dynamic_cast<const db::Error*>(&ex);
    return e && (e->number() == 3218 || e->number() == db::Error::ReadOnly ||
                 e->number() == db::Error::LockedFile);
}

std::vector<Carrera> leerCarreras(db::Database& pal) {
    std::vector<Carrera> carreras;
    db::Reader rs =
        pal.read(u"select rowid as rid, cocodigo, nsector, copalomas, cociento, conasofe, "
                 u"coadujov, mcampto from concurso order by cocodigo"_s);
    while (rs.next()) {
        Carrera c;
        c.rid = rs.value(0).toLongLong();
        c.codigo = rs.text(1);
        c.nsector = rs.value(2);
        c.copalomas = rs.value(3);
        c.cociento = rs.value(4);
        c.conasofe = rs.value(5);
        c.coadujov = rs.value(6);
        c.mcampto = rs.text(7);
        carreras.push_back(std::move(c));
    }
    return carreras;
}

// The stamps of the pass: a race and its rows as the pass left them, under
// the settings and members it read then.
const QString kSellos = u"actualizacion"_s;

QList<db::Database::StampWatch> vigilancias() {
    return {
        {u"concurso"_s,
         u"cocodigo"_s,
         {u"nsector"_s, u"copalomas"_s, u"cociento"_s, u"conasofe"_s, u"coadujov"_s, u"mcampto"_s,
          u"cocercano"_s, u"colejano"_s, u"comodalidad"_s, u"copalreales"_s, u"copalclasf"_s}},
        {u"coldeta"_s,
         u"codigo"_s,
         {u"socio"_s, u"comprobacion"_s, u"velocidad"_s, u"distancia"_s, u"provi"_s,
          u"coeficiente"_s, u"coeficienten"_s, u"veinte"_s, u"nasofe"_s, u"adujov"_s, u"grupon"_s,
          u"grupor"_s, u"grupos"_s, u"desid"_s, u"desip"_s, u"desir"_s, u"macom"_s, u"Norva"_s}}};
}

} // namespace

Resultado ActualizarCamptos(db::Database& pal, const Entrada& e, const flight::Progreso& progreso) {
    Resultado r;
    r.archivo = QFileInfo(pal.path()).fileName();
    const std::vector<Carrera> carreras = leerCarreras(pal);
    if (carreras.empty()) {
        return r;
    }
    r.carreras = static_cast<int>(carreras.size());
    flight::Avance avance(progreso, r.carreras + 1);
    int hechas = 0;
    // Inside a race the bar stays where it is, told again.
    Pase pase(pal, e, [&] {
        if (progreso) {
            progreso(hechas, r.carreras + 1);
        }
    });
    auto dejarDesde = [&](std::vector<Carrera>::const_iterator desde, const QString& causa) {
        for (auto resto = desde; resto != carreras.end(); ++resto) {
            r.fallidas << resto->codigo;
            r.errores << causa;
        }
    };

    // A race passed before, its rows and settings unchanged since, is passed
    // again only when the stamps cannot be read.
    std::optional<db::Database::Stamps> sellos;
    try {
        sellos = pal.passStamps(kSellos, vigilancias());
    } catch (const std::exception& ex) {
        if (deArchivo(ex)) {
            dejarDesde(carreras.begin(), flight::textoDeError(ex));
            avance.fin(0);
            return r;
        }
    }
    // A code that two races share is passed every time: each race's notices
    // would go under one stamp.
    std::map<QString, int, db::Database::CollatedLess> veces;
    for (const Carrera& c : carreras) {
        ++veces[c.codigo];
    }

    for (auto c = carreras.begin(); c != carreras.end(); ++c) {
        const bool sellable = sellos && veces[c->codigo] == 1;
        if (sellable) {
            const auto it = sellos->find(c->codigo);
            if (it != sellos->end()) {
                QStringList lineas = it->second.split(u'\n');
                if (lineas.takeFirst() == pase.huella()) {
                    r.avisos << lineas;
                    avance.paso(++hechas);
                    continue;
                }
            }
        }
        const qsizetype avisos = r.avisos.size();
        try {
            db::Transaction t(pal);
            const bool estable = pase.carrera(*c, r);
            if (sellable && estable) {
                pal.stampPass(kSellos, c->codigo,
                              (QStringList{pase.huella()} + r.avisos.mid(avisos)).join(u'\n'));
            }
            t.commit();
        } catch (const std::exception& ex) {
            r.avisos.resize(avisos);
            r.fallidas << c->codigo;
            r.errores << flight::textoDeError(ex);
            if (deArchivo(ex)) {
                // The next races would meet the same file: they are left as they are.
                dejarDesde(std::next(c), r.errores.last());
                break;
            }
        }
        avance.paso(++hechas);
    }
    avance.fin(r.carreras);
    return r;
}

Resultado ActualizarCamptos(ProgramState& s, Generacion g, const flight::Progreso& progreso) {
    Entrada e;
    e.generacion = g;
    e.claseConcursoRegional = s.campeonato.ClaseConcursoRegional;
    auto leer = [&](const db::Recordset& rs) {
        if (!rs.isOpen() || rs.eof()) {
            return;
        }
        for (const auto& [campo, destino] :
             {std::pair{u"tcampto"_s, &e.tcampto}, std::pair{u"confdesE"_s, &e.confdesE}}) {
            if (rs.hasField(campo)) {
                *destino = rs.text(campo);
            }
        }
        if (rs.hasField(u"zczs"_s)) {
            e.zczs = rs.value(u"zczs"_s);
        }
    };
    if (s.dbConfig.isOpen()) {
        leer(s.dbConfig.openRecordset(u"select * from config"_s));
    } else {
        leer(s.rsConfig);
    }
    e.cupos = clasificacion::leerCupos(s.dbPal);
    return ActualizarCamptos(s.dbPal, e, progreso);
}

} // namespace campeonatos::actualizacion
