#include "races/classification/ClasificarConcurso.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/classification/Designacion.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace clasificacion {

namespace {

int cupo(const db::Recordset& rs, const QString& campo) {
    return rs.hasField(campo) ? static_cast<int>(vb::Val(rs.text(campo))) : 0;
}

struct Fila {
    qint64 rid = 0;
    QString socio, club, comprobacion;
    QString claveSocio; // the licence as the engine compares it
    QVariant cesta;
    double velocidad = 0, distancia = 0, hora = 0;
    bool clocked = false;
    // What the run writes.
    int puesto = 0;
    double coeficiente = 0;
    QString veinte;
    bool conGrupos = false;
    flight::Grupos grupos;
    Designado designado;
};

struct Socio {
    QString sclub;
    flight::SocioGrupos grupos;
};

} // namespace

Cupos leerCupos(db::Database& pal) {
    Cupos c;
    db::Recordset rs = pal.openRecordset(u"select * from camptos"_s);
    if (rs.eof()) {
        return c;
    }
    c.nv = cupo(rs, u"nv"_s);
    c.npa = cupo(rs, u"npa"_s);
    c.nm = cupo(rs, u"nm"_s);
    c.nf = cupo(rs, u"nf"_s);
    c.ngf = cupo(rs, u"ngf"_s);
    c.rv = cupo(rs, u"rv"_s);
    c.rpa = cupo(rs, u"rpa"_s);
    c.rm = cupo(rs, u"rm"_s);
    c.rf = cupo(rs, u"rf"_s);
    c.rgf = cupo(rs, u"rgf"_s);
    c.rpe = cupo(rs, u"rpe"_s);
    c.np = cupo(rs, u"np"_s);
    c.rp = cupo(rs, u"rp"_s);
    c.nr = cupo(rs, u"nr"_s);
    return c;
}

Parametros parametrosClasificacion(const ProgramState& state) {
    Parametros p;
    if (state.rsConfig.isOpen() && !state.rsConfig.eof()) {
        p.ano = static_cast<int>(vb::Val(state.rsConfig.text(u"confano"_s)));
        p.confdesE = state.rsConfig.text(u"confdesE"_s);
        p.zczs = state.rsConfig.text(u"zczs"_s);
        p.tcampto = state.rsConfig.text(u"tcampto"_s);
    }
    p.club = !esInstalacionFederacion(state);
    return p;
}

Opciones opciones(Variante v) {
    Opciones o;
    o.variante = v;
    switch (v) {
    case Variante::Concurso1:
        o.grupos = true;
        o.sector = true;
        break;
    case Variante::DatosConcur:
        o.cercanoPositivo = true;
        o.mediaExacta = true;
        o.corteFraccion = true;
        o.copalrealesClasificadas = true;
        o.clasePropia = true;
        o.cuentasClub = true;
        break;
    case Variante::Reclasificacion:
        o.codigoRecortado = true;
        o.limiteFondo = 700000 - 0.5; // 700000 itself is "Gran Fondo  "
        o.copalrealesClasificadas = true;
        o.veinteFuera = u" "_s;
        break;
    }
    return o;
}

QString modalidad(double media, double limiteFondo, double desdeVelocidad) {
    QString m;
    if (media < desdeVelocidad) {
        m = QString();
    } else if (media < 300000) {
        m = u"Velocidad"_s;
    } else if (media < 500000) {
        m = u"Medio Fondo"_s;
    } else if (media <= limiteFondo) {
        m = u"Fondo"_s;
    } else {
        m = u"Gran Fondo"_s;
    }
    return m.leftJustified(12, u' ');
}

namespace {

void cuentasPorClub(db::Database& pal, const QString& codigo, const std::vector<Fila>& filas) {
    struct Cuenta {
        QString club;
        QSet<QString> socios;
        int palomas = 0;
    };
    QList<QString> orden;
    QHash<QString, Cuenta> cuentas;
    for (const Fila& f : filas) {
        const QString club = vb::Trim(f.club);
        const QString k = flight::claveTexto(club);
        auto it = cuentas.find(k);
        if (it == cuentas.end()) {
            it = cuentas.insert(k, {club, {}, 0});
            orden.append(k);
        }
        it->socios.insert(flight::claveTexto(f.socio));
        ++it->palomas;
    }
    db::Recordset pc =
        pal.openRecordset(u"select * from palclub where pcccodigo = ? order by pcclub"_s, {codigo});
    for (const QString& k : orden) {
        const Cuenta& c = cuentas[k];
        if (pc.findFirst(u"pcclub = ?"_s, {c.club})) {
            pc.edit();
        } else {
            pc.addNew();
            pc.setValue(u"pctice"_s, u"10:00"_s);
            pc.setValue(u"pcrema"_s, u"48:00"_s);
        }
        pc.setValue(u"pcccodigo"_s, codigo);
        pc.setValue(u"pcclub"_s, c.club);
        pc.setValue(u"pcnsocio"_s, static_cast<int>(c.socios.size()));
        pc.setValue(u"pcpaloma"_s, c.palomas);
        pc.update();
    }
}

// The codes stored in the race rows that name each race once blanks are
// trimmed, by the trimmed code as the engine compares it (read in one pass,
// so each race is then selected by its index).
using CodigosGuardados = QHash<QString, QStringList>;
CodigosGuardados codigosGuardados(db::Database& pal, const QString& soloEste = {}) {
    CodigosGuardados c;
    db::Recordset rs =
        soloEste.isEmpty()
            ? pal.openRecordset(u"select distinct codigo from coldeta"_s)
            : pal.openRecordset(u"select distinct codigo from coldeta where trim(codigo) = ?"_s,
                                {soloEste});
    for (; !rs.eof(); rs.moveNext()) {
        const QString guardado = rs.text(u"codigo"_s);
        c[flight::claveTexto(vb::Trim(guardado))].append(guardado);
    }
    return c;
}

Resultado clasificarUna(db::Database& pal, const QString& codigo, const Parametros& p,
                        const Opciones& o, const QString& mcamptoVentana,
                        const CodigosGuardados* guardados) {
    Resultado res;
    db::Recordset rc = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    if (rc.eof()) {
        throw db::Error(db::Error::NoCurrentRecord, u"No existe el Concurso "_s + codigo);
    }
    const double P = rc.number(u"copalomas"_s);
    const double c = vb::Round(rc.number(u"cociento"_s));
    const QString conasofe = rc.text(u"conasofe"_s);
    const QString coadujov = rc.text(u"coadujov"_s);
    const QString mcampto = rc.text(u"mcampto"_s);
    const QString nsector = rc.text(u"nsector"_s);

    const QString columnas = u"select rowid as rid, socio, club, comprobacion, cesta, velocidad, "
                             u"distancia from coldeta where "_s;
    db::Params codigos{codigo};
    if (o.codigoRecortado) {
        CodigosGuardados propios;
        if (guardados == nullptr) {
            propios = codigosGuardados(pal, codigo);
            guardados = &propios;
        }
        codigos.clear();
        for (const QString& c : guardados->value(flight::claveTexto(codigo))) {
            codigos.append(c);
        }
        if (codigos.isEmpty()) {
            codigos.append(codigo);
        }
    }
    QStringList marcas(codigos.size(), u"?"_s);
    db::Recordset rs =
        pal.openRecordset(columnas + u"codigo in ("_s + marcas.join(u", "_s) + u')', codigos);
    std::vector<Fila> filas;
    filas.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        Fila f;
        f.rid = rs.value(u"rid"_s).toLongLong();
        const QVariant comp = rs.value(u"comprobacion"_s);
        f.clocked = flight::hayLlegada(comp);
        f.comprobacion = comp.toString();
        f.socio = rs.text(u"socio"_s);
        f.claveSocio = flight::claveTexto(f.socio);
        f.club = rs.text(u"club"_s);
        f.cesta = rs.value(u"cesta"_s);
        f.velocidad = rs.number(u"velocidad"_s);
        f.distancia = rs.number(u"distancia"_s);
        if (f.clocked) {
            f.hora = flight::minutosLlegada(f.comprobacion, flight::LecturaLlegada::Flexible);
        }
        filas.push_back(std::move(f));
    }

    // Fastest first; equal speeds by the earlier check time, then as stored.
    std::vector<int> orden;
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        if (filas[static_cast<size_t>(i)].clocked) {
            orden.push_back(i);
        }
    }
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const Fila& x = filas[static_cast<size_t>(a)];
        const Fila& y = filas[static_cast<size_t>(b)];
        if (x.velocidad != y.velocidad) {
            return x.velocidad > y.velocidad;
        }
        return x.hora < y.hora;
    });
    const qint32 n = static_cast<qint32>(orden.size());
    res.clasificadas = n;

    if (n == 0) {
        if (o.cuentasClub) {
            if (!filas.empty()) {
                cuentasPorClub(pal, codigo, filas);
            }
        } else {
            rc.edit();
            rc.setValue(u"cocercano"_s, 0);
            rc.setValue(u"colejano"_s, 0);
            rc.setValue(u"copalreales"_s, 0);
            rc.setValue(u"copalclasf"_s, 0);
            rc.setValue(u"comodalidad"_s, QString());
            rc.update();
        }
    } else {
        double suma = 0, cercano = 0, lejano = 0;
        bool primero = true;
        for (int i : orden) {
            const double d = filas[static_cast<size_t>(i)].distancia;
            suma += d;
            if (o.cercanoPositivo) {
                if (d > 0 && (cercano == 0 || cercano > d)) {
                    cercano = d;
                }
            } else if (primero || d < cercano) {
                cercano = d;
            }
            lejano = std::max(lejano, d);
            primero = false;
        }
        const double media = o.mediaExacta ? suma / n : vb::Round(suma / n);
        const double x = c * P / 100;
        double limite = 0;
        double copalclasf = 0;
        if (o.corteFraccion) {
            limite = x;
            copalclasf = x > n ? n : vb::Round(x);
        } else {
            limite = std::min(vb::Round(x), static_cast<double>(n));
            copalclasf = limite;
        }
        rc.edit();
        rc.setValue(u"cocercano"_s, cercano);
        rc.setValue(u"colejano"_s, lejano);
        rc.setValue(u"comodalidad"_s, modalidad(media, o.limiteFondo));
        rc.setValue(u"copalreales"_s, o.copalrealesClasificadas ? n : P);
        rc.setValue(u"copalclasf"_s, copalclasf);
        if (o.sector && p.ano > 2021) {
            res.sector = flight::numeroSector(nsector);
            rc.setValue(u"nsector"_s, QString::number(*res.sector));
        }
        rc.update();

        // Places and coefficients.
        QHash<QString, Socio> socios;
        QHash<QString, QString> zonas;
        const bool grupos = o.grupos && p.ano > 2013;
        if (grupos) {
            for (db::Recordset s = pal.openRecordset(u"select * from socios"_s); !s.eof();
                 s.moveNext()) {
                const QString k = flight::claveTexto(s.text(u"slicencia"_s));
                if (!socios.contains(k)) {
                    socios.insert(k, {s.text(u"sclub"_s), flight::leerSocioGrupos(s)});
                }
            }
            for (db::Recordset cl = pal.openRecordset(u"select ccodigo, czona from club"_s);
                 !cl.eof(); cl.moveNext()) {
                const QString k = flight::claveTexto(cl.text(u"ccodigo"_s));
                if (!zonas.contains(k)) {
                    zonas.insert(k, cl.text(u"czona"_s));
                }
            }
        }
        const double N = P > 500 ? 500 : P;
        qint32 r = 0;
        int puesto = 0;
        double anterior = 0;
        for (int i : orden) {
            Fila& f = filas[static_cast<size_t>(i)];
            ++r;
            puesto = (r > 1 && f.velocidad == anterior) ? puesto : r;
            anterior = f.velocidad;
            f.puesto = puesto;
            f.coeficiente =
                (cercano * P == 0 || f.distancia <= 0)
                    ? 0
                    : flight::guardado((puesto * 1000.0) / ((f.distancia * N) / 1000), u"0.0000"_s);
            f.veinte = puesto <= limite ? u"S"_s : o.veinteFuera;
            if (grupos) {
                f.conGrupos = true;
                flight::EntradaGrupos e;
                e.ano = p.ano;
                e.conasofe = conasofe;
                e.mcampto = mcampto;
                e.nsector = nsector;
                e.zczs = p.zczs;
                if (const auto s = socios.constFind(f.claveSocio); s != socios.cend()) {
                    e.socio = &s->grupos;
                    if (const auto z = zonas.constFind(flight::claveTexto(s->sclub));
                        z != zonas.cend()) {
                        e.zonaClub = *z;
                    }
                }
                f.grupos = flight::CalcularGruposSocio(flight::ReglaGrupos::Clasificacion, e);
            }
        }

        // Designations, member by member, fastest first.
        std::vector<int> porSocio = orden;
        std::stable_sort(porSocio.begin(), porSocio.end(), [&](int a, int b) {
            return filas[static_cast<size_t>(a)].claveSocio <
                   filas[static_cast<size_t>(b)].claveSocio;
        });
        Carrera carrera{conasofe, coadujov, mcampto};
        QString grupo;
        int k = 0;
        for (int i : porSocio) {
            Fila& f = filas[static_cast<size_t>(i)];
            const QString& s = f.claveSocio;
            if (k == 0 || s != grupo) {
                grupo = s;
                k = 0;
                if (o.variante == Variante::Reclasificacion && !p.club &&
                    !p.tcampto.startsWith(u'P')) {
                    res.clubActual = f.club;
                }
            }
            ++k;
            f.designado = designar(o.variante, p, carrera, k);
        }
    }

    // Each row written once: the clocked ones with their results, the others
    // with the values of a pigeon that did not arrive.
    const QString vaciar = u"update coldeta set provi = 0, coeficiente = 0, veinte = '', "
                           u"desid = '', desip = '', desir = '' where rowid = ?"_s;
    QStringList campos;
    db::Params valores;
    QHash<QString, QString> sentencias; // by the fields a row writes
    auto poner = [&](const QString& campo, const QVariant& valor) {
        campos.append(campo + u" = ?"_s);
        valores.append(valor);
    };
    for (const Fila& f : filas) {
        if (!f.clocked) {
            pal.execute(vaciar, {f.rid});
            continue;
        }
        campos.clear();
        valores.clear();
        poner(u"provi"_s, f.puesto);
        poner(u"coeficiente"_s, f.coeficiente);
        poner(u"veinte"_s, f.veinte);
        poner(u"nasofe"_s, conasofe);
        poner(u"adujov"_s, coadujov);
        if (f.conGrupos) {
            poner(u"grupon"_s, f.grupos.n);
            poner(u"grupor"_s, f.grupos.r);
            poner(u"grupos"_s, f.grupos.sNulo ? QVariant() : QVariant(f.grupos.s));
        }
        if (o.clasePropia) {
            poner(u"mcampto"_s, mcamptoVentana);
            if (!f.cesta.isNull() && f.cesta.toString().isEmpty()) {
                poner(u"cesta"_s, u"0"_s);
            }
        }
        const Designado& d = f.designado;
        for (const auto& [campo, valor] :
             {std::pair{u"desid"_s, d.desid}, std::pair{u"desip"_s, d.desip},
              std::pair{u"desir"_s, d.desir}, std::pair{u"macom"_s, d.macom},
              std::pair{u"Norva"_s, d.norva}}) {
            if (valor) {
                poner(campo, *valor);
            }
        }
        if (d.orsoc) {
            poner(u"orsoc"_s, *d.orsoc);
        }
        valores.append(f.rid);
        const QString clave = campos.join(u',');
        auto sql = sentencias.constFind(clave);
        if (sql == sentencias.cend()) {
            sql = sentencias.insert(clave, u"update coldeta set "_s + campos.join(u", "_s) +
                                               u" where rowid = ?"_s);
        }
        pal.execute(*sql, valores);
    }
    return res;
}

} // namespace

namespace {
Resultado clasificarEn(db::Database& pal, const QString& codigo, const Parametros& p,
                       const Opciones& o, const QString& mcamptoVentana,
                       const CodigosGuardados* guardados) {
    // A failure leaves the race as it was and comes back as the result's error.
    db::Transaction t(pal);
    try {
        Resultado r = clasificarUna(pal, codigo, p, o, mcamptoVentana, guardados);
        t.commit();
        return r;
    } catch (const std::exception& e) {
        Resultado r;
        r.ok = false;
        r.error = flight::textoDeError(e);
        return r;
    }
}
} // namespace

Resultado clasificar(db::Database& pal, const QString& codigo, const Parametros& p,
                     const Opciones& o, const QString& mcamptoVentana) {
    return clasificarEn(pal, codigo, p, o, mcamptoVentana, nullptr);
}

namespace {
Parametros deEstado(ProgramState& state) {
    Parametros p = parametrosClasificacion(state);
    p.cupos = leerCupos(state.dbPal);
    return p;
}
} // namespace

namespace Concurso1 {
Resultado ClasificarConcurso(db::Database& pal, const QString& codigo, const Parametros& p) {
    return clasificar(pal, vb::Trim(codigo), p, opciones(Variante::Concurso1));
}
Resultado ClasificarConcurso(ProgramState& state, const QString& codigo) {
    const Resultado r = ClasificarConcurso(state.dbPal, codigo, deEstado(state));
    if (r.sector) {
        state.campeonato.NSectorConcurso = *r.sector;
    }
    return r;
}
} // namespace Concurso1

namespace DatosConcur {
Resultado ClasificarConcurso(db::Database& pal, const QString& codigo, const Parametros& p,
                             const QString& mcamptoVentana) {
    const QString c = vb::Trim(codigo);
    if (c.isEmpty()) {
        return {};
    }
    return clasificar(pal, c, p, opciones(Variante::DatosConcur), mcamptoVentana);
}
Resultado ClasificarConcurso(ProgramState& state, const QString& codigo,
                             const QString& mcamptoVentana) {
    state.reloj.ConcursoReloj = vb::Trim(codigo);
    if (state.reloj.ConcursoReloj.isEmpty()) {
        return {};
    }
    return ClasificarConcurso(state.dbPal, codigo, deEstado(state), mcamptoVentana);
}
} // namespace DatosConcur

ResultadoTemporada ReclasificarConcursos(db::Database& pal, const Parametros& p,
                                         const flight::Progreso& progreso) {
    ResultadoTemporada t;
    QStringList codigos;
    for (db::Recordset rs = pal.openRecordset(u"select cocodigo from concurso order by cocodigo"_s);
         !rs.eof(); rs.moveNext()) {
        codigos.append(rs.text(u"cocodigo"_s));
    }
    const Opciones o = opciones(Variante::Reclasificacion);
    const CodigosGuardados guardados = codigosGuardados(pal);
    flight::Avance avance(progreso, static_cast<int>(codigos.size()) + 1);
    for (const QString& codigo : codigos) {
        const Resultado r = clasificarEn(pal, vb::Trim(codigo), p, o, {}, &guardados);
        ++t.carreras;
        if (!r.ok) {
            t.fallidas.append(codigo);
            t.errores.append(r.error);
        } else if (!r.clubActual.isEmpty()) {
            t.clubActual = r.clubActual;
        }
        avance.paso(t.carreras);
    }
    avance.paso(t.carreras + 1);
    return t;
}

ResultadoTemporada ReclasificarConcursos(ProgramState& state, const flight::Progreso& progreso) {
    const ResultadoTemporada t = ReclasificarConcursos(state.dbPal, deEstado(state), progreso);
    if (!t.clubActual.isEmpty()) {
        state.ClubActual = t.clubActual;
    }
    return t;
}

} // namespace clasificacion
