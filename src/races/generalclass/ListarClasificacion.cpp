#include "races/generalclass/ListarClasificacion.h"

#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/Recalculo.h"
#include "races/flight/TiempoVuelo.h"

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace clasifgeneral {

QString claveCodigo(const QString& codigo) {
    return flight::claveTexto(vb::Trim(codigo));
}

DatosCarrera leerCarrera(db::Database& pal, const QString& codigo) {
    DatosCarrera d;
    {
        db::Recordset rc =
            pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        if (!rc.eof()) {
            d.coef = db::fieldOrEmpty(rc, u"coef"_s);
            d.nsector = db::textOrEmpty(rc, u"nsector"_s);
        }
    }
    const CondicionCarrera cc = condicionCarrera(pal, codigo);
    {
        // Only the columns the listings show: a race's rows are many and wide.
        const db::TableDef coldeta = pal.tableDef(u"coldeta"_s);
        const bool conDesigc = coldeta.hasField(u"desigc"_s);
        const bool conGrupos = coldeta.hasField(u"grupon"_s);
        db::Reader rs = pal.read(
            u"select rowid as rid, anilla, Pais, socio, club, mcampto, comprobacion, veinte, "
            u"desid, macom, Norva, orsoc, dia, distancia, velocidad"_s +
                (conDesigc ? u", desigc"_s : QString()) +
                (conGrupos ? u", grupon, grupor, grupos"_s : QString()) +
                u" from coldeta where "_s + cc.sql + u" and "_s + flight::condicionLlegada(),
            cc.params);
        enum {
            Rid,
            Anilla,
            Pais,
            Socio,
            Club,
            Mcampto,
            Comprobacion,
            Veinte,
            Desid,
            Macom,
            Norva,
            Orsoc,
            Dia,
            Distancia,
            Velocidad,
            Siguiente
        };
        const int desigc = conDesigc ? Siguiente : -1;
        const int grupon = conDesigc ? Siguiente + 1 : Siguiente;
        // The list's order: speed, then the arrival time (read only for the
        // speeds that tie), then the row's key; the keys side by side, so a
        // comparison reads no row.
        struct Orden {
            double velocidad;
            double hora;
            qint64 rid;
            size_t fila;
        };
        std::vector<Orden> orden;
        std::vector<FilaCarrera>& filas = d.filas;
        {
            // Room for every row of the race, counted on its index: the rows
            // are wide, and growing them row after row copies them again.
            db::Reader n = pal.read(u"select count(*) from coldeta where "_s + cc.sql, cc.params);
            const auto cuantas = static_cast<size_t>(n.next() ? n.number(0) : 0);
            filas.reserve(cuantas);
            orden.reserve(cuantas);
        }
        while (rs.next()) {
            FilaCarrera f;
            f.anilla = rs.text(Anilla);
            f.pais = rs.text(Pais);
            f.socio = rs.text(Socio);
            f.club = rs.text(Club);
            f.mcampto = rs.text(Mcampto);
            f.comprobacion = rs.text(Comprobacion);
            f.veinte = rs.text(Veinte);
            f.desid = rs.text(Desid);
            if (conDesigc) {
                f.desigc = rs.text(desigc);
            }
            f.macom = rs.text(Macom);
            f.norva = rs.text(Norva);
            if (conGrupos) {
                f.grupo = {rs.text(grupon), rs.text(grupon + 1), rs.text(grupon + 2)};
            }
            f.orsoc = rs.value(Orsoc);
            f.dia = rs.value(Dia);
            f.distancia = rs.value(Distancia);
            f.velocidad = rs.value(Velocidad);
            orden.push_back({f.velocidad.toDouble(), 0, rs.value(Rid).toLongLong(), filas.size()});
            filas.push_back(std::move(f));
        }
        std::sort(orden.begin(), orden.end(), [](const Orden& x, const Orden& y) {
            return x.velocidad != y.velocidad ? x.velocidad > y.velocidad : x.rid < y.rid;
        });
        for (size_t desde = 0; desde < orden.size();) {
            size_t hasta = desde + 1;
            while (hasta < orden.size() && orden[hasta].velocidad == orden[desde].velocidad) {
                ++hasta;
            }
            if (hasta - desde > 1) {
                for (size_t k = desde; k < hasta; ++k) {
                    orden[k].hora = flight::minutosLlegada(filas[orden[k].fila].comprobacion,
                                                           flight::LecturaLlegada::Flexible);
                }
                std::sort(orden.begin() + qsizetype(desde), orden.begin() + qsizetype(hasta),
                          [](const Orden& x, const Orden& y) {
                              return x.hora != y.hora ? x.hora < y.hora : x.rid < y.rid;
                          });
            }
            desde = hasta;
        }
        std::vector<size_t> i(filas.size());
        for (size_t k = 0; k < orden.size(); ++k) {
            i[k] = orden[k].fila;
        }
        // Into list order in place, cycle by cycle: a second copy of a
        // whole race's rows costs more than the moves.
        std::vector<bool> puesta(i.size(), false);
        for (size_t k = 0; k < i.size(); ++k) {
            if (puesta[k]) {
                continue;
            }
            FilaCarrera primera = std::move(filas[k]);
            for (size_t at = k;;) {
                puesta[at] = true;
                const size_t de = i[at];
                if (de == k) {
                    filas[at] = std::move(primera);
                    break;
                }
                filas[at] = std::move(filas[de]);
                at = de;
            }
        }
    }
    for (db::Reader rs =
             pal.read(u"select slicencia, snombre, standen, snotanden, "_s +
                      flight::columnasSocioGrupos() + u" from socios order by slicencia"_s);
         rs.next();) {
        const QString k = claveCodigo(rs.text(0));
        if (d.socios.contains(k)) {
            continue;
        }
        SocioListado s;
        s.snombre = rs.text(1);
        s.standen = rs.text(2);
        s.snotanden = rs.text(3);
        s.grupos = flight::leerSocioGrupos(rs, 4);
        d.socios.insert(k, s);
    }
    for (db::Reader rs =
             pal.read(u"select ccodigo, cnombre, cnombrea, czona from club order by ccodigo"_s);
         rs.next();) {
        const QString k = claveCodigo(rs.text(u"ccodigo"_s));
        if (!d.clubes.contains(k)) {
            d.clubes.insert(k,
                            {rs.text(u"cnombre"_s), rs.text(u"cnombrea"_s), rs.text(u"czona"_s)});
        }
    }
    if (cc.params.size() == 1 && cc.params.front().toString() == codigo) {
        // The rows read are those of the code itself: their designations are
        // counted as they stand, without reading the race again.
        for (const FilaCarrera& f : d.filas) {
            if (f.veinte == u"S") {
                d.designados.anadir(f.socio);
            }
        }
    } else {
        d.designados = Designados::leer(pal, codigo);
    }
    return d;
}

QStringList columnasNacionalRegional() {
    return {u"OG"_s,   u"OZ"_s,        u"Pais"_s,    u"Anilla"_s, u"O/T"_s,
            u"ZInf"_s, u"N"_s,         u"Socio"_s,   u"Club"_s,   u"Hora"_s,
            u"Dia"_s,  u"Distancia"_s, u"Mts/Min"_s, u"Puntos"_s, u"Coef"_s};
}

QStringList columnasOtras() {
    return {u"NG"_s,        u"OZ"_s,      u"Pais"_s,   u"Anilla"_s, u"O/T"_s,  u"Z"_s,
            u"S"_s,         u"S"_s,       u"Socio"_s,  u"Club"_s,   u"Hora"_s, u"Dia"_s,
            u"Distancia"_s, u"Mts/Min"_s, u"Puntos"_s, u"Coef"_s};
}

namespace {

// The race's rows of each group, in list order, with the place of each ring
// among them; built on the first call for a group.
class Grupos {
public:
    Grupos(const DatosCarrera& d, int columna) : d_(d), columna_(columna) {}

    struct Grupo {
        std::vector<size_t> filas;
        QHash<QString, int> lugarAnilla; // first place of each ring, from 1
    };

    const Grupo& de(const QString& clave) {
        if (!indice_) {
            indice_.emplace();
            // Each group's rows found first, so its places are kept without
            // growing their table row after row.
            for (size_t i = 0; i < d_.filas.size(); ++i) {
                const QString k =
                    flight::claveTexto(d_.filas[i].grupo[static_cast<size_t>(columna_)]);
                auto it = indice_->constFind(k);
                if (it == indice_->cend()) {
                    it = indice_->insert(k, grupos_.size());
                    grupos_.emplace_back();
                }
                grupos_[*it].filas.push_back(i);
            }
            for (Grupo& g : grupos_) {
                g.lugarAnilla.reserve(static_cast<qsizetype>(g.filas.size()));
                // From the last row up, so a ring's first place is the one kept.
                for (size_t k = g.filas.size(); k-- > 0;) {
                    g.lugarAnilla.insert(d_.filas[g.filas[k]].anilla, static_cast<int>(k + 1));
                }
            }
        }
        const auto it = indice_->constFind(flight::claveTexto(clave));
        return it == indice_->cend() ? vacio_ : grupos_[*it];
    }

private:
    const DatosCarrera& d_;
    int columna_;
    std::optional<QHash<QString, size_t>> indice_; // each group's place in grupos_
    std::vector<Grupo> grupos_;
    Grupo vacio_;
};

double numero(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// A number written with "0.00" and read back: to the nearest hundredth.
double centesimas(double x) {
    return vb::CDbl(vb::Format(x, u"0.00"_s));
}

Listado listarAntigua(const EntradaListado& e, const DatosCarrera& d,
                      const std::function<void(int)>& progreso) {
    Listado l;
    const QString letra = letraCarrera(e.clase);
    const qint32 clasificadas = clasificadasListado(e.wciento, e.wpalomas);
    const bool posterior = e.ano > 2013;
    const double mejor = d.filas.empty() ? 0.0 : numero(d.filas.front().velocidad);
    // The number columns' patterns, read once for every row.
    const vb::CompiledFormat entero(u"0"_s), dos(u"0.00"_s), cuatro(u"0.0000"_s);
    qint32 lugar = 0;
    for (const FilaCarrera& f : d.filas) {
        l.wdistancia = vb::Round(numero(f.distancia));
        ++lugar;
        QStringList c(14);
        c[0] = QString::number(lugar);
        c[1] = vb::Trim(f.pais);
        c[2] = f.anilla;
        c[3] = textoOrden(f.orsoc, d.designados.de(f.socio));
        if (letra == u"N" || letra == u"A" || letra == u"R") {
            c[4] = f.desid;
        }
        if (letra == u"S" || letra == u"P") {
            c[5] = f.macom;
            c[6] = f.norva;
        } else {
            c[5] = c[6] = u" "_s;
        }
        if (const auto s = d.socios.constFind(claveCodigo(f.socio)); s != d.socios.cend()) {
            c[7] =
                nombreSocioListado(s->standen, s->snotanden, s->snombre, PruebaTandem::Mayusculas);
        }
        if (const auto k = d.clubes.constFind(claveCodigo(f.club)); k != d.clubes.cend()) {
            c[8] = e.ano >= 2004 ? vb::Trim(k->cnombrea) : vb::Mid(k->cnombre, 18);
        }
        c[9] = horaListado(f.comprobacion, MascaraHora::Segundos);
        c[10] = entero(f.dia);
        c[11] = entero(f.distancia);
        c[12] = cuatro(f.velocidad);
        if (posterior && letra == u"N") {
            c[13] = dos(puntosListado(numero(f.velocidad), mejor));
        } else {
            c[13] = cuatro(coeficienteListado(letra, lugar, l.wdistancia, e.wpalomas));
        }
        l.filas.push_back({lugar, c});
        if (progreso) {
            progreso(lugar);
        }
        if (lugar >= clasificadas) {
            break;
        }
    }
    return l;
}

} // namespace

Listado listarClasificacion(const EntradaListado& e, const DatosCarrera& d,
                            const std::function<void(int)>& progreso) {
    if (e.variante == Variante::Antigua) {
        return listarAntigua(e, d, progreso);
    }
    Listado l;
    const QString letra = letraCarrera(e.clase);
    const bool nr = esNacionalRegional(e.clase);
    const bool brezalia = e.variante == Variante::Brezalia;
    const flight::ReglaListado regla = e.variante == Variante::Sectores
                                           ? flight::ReglaListado::PorSector
                                       : brezalia ? flight::ReglaListado::Brezalia
                                                  : flight::ReglaListado::PorClase;
    const bool leerGrupos = nr || e.ponerPuntos;
    const qint32 clasificadas = clasificadasListado(e.wciento, e.wpalomas);
    l.filas.reserve(std::min(d.filas.size(), static_cast<size_t>(std::max(clasificadas, 1))));
    const bool zonaPropia = !(e.zczs.isEmpty() || e.zczs == u"N");
    Grupos grupos(d, columnaGrupoGuardada(letra));
    // Columns of the other kinds sit two places further from "Socio" on.
    const int x = nr ? 0 : 1;
    // A member's or club's rows share what is found by its code.
    struct DelSocio {
        const SocioListado* socio = nullptr;
        qint32 designados = 0;
        QString nombre;
    };
    QHash<QString, DelSocio> porSocio;
    struct DelClub {
        const ClubListado* club = nullptr;
        QString nombre;
    };
    QHash<QString, DelClub> porClub;
    // The number columns' patterns, read once for every row.
    const vb::CompiledFormat entero(u"0"_s), dos(u"0.00"_s), cuatro(u"0.0000"_s);
    qint32 lugar = 0;
    for (const FilaCarrera& f : d.filas) {
        l.wdistancia = vb::Round(numero(f.distancia));
        ++lugar;
        QStringList c(nr ? 15 : 16);
        c[0] = QString::number(lugar);
        c[2] = vb::Trim(f.pais);
        c[3] = f.anilla;

        auto ds = porSocio.constFind(f.socio);
        if (ds == porSocio.cend()) {
            DelSocio n;
            if (const auto s = d.socios.constFind(claveCodigo(f.socio)); s != d.socios.cend()) {
                n.socio = &*s;
                n.nombre = nombreSocioListado(s->standen, s->snotanden, s->snombre,
                                              nr ? PruebaTandem::Exacto : PruebaTandem::Mayusculas);
            }
            n.designados = d.designados.de(f.socio);
            ds = porSocio.insert(f.socio, n);
        }
        auto dc = porClub.constFind(f.club);
        if (dc == porClub.cend()) {
            DelClub n;
            if (const auto k = d.clubes.constFind(claveCodigo(f.club)); k != d.clubes.cend()) {
                n.club = &*k;
                n.nombre = vb::Trim(k->cnombrea);
            }
            dc = porClub.insert(f.club, n);
        }

        QString valor;
        QString zona;
        const SocioListado* s = ds->socio;
        const bool haySocio = s != nullptr;
        if (haySocio) {
            const flight::EntradaCampoGrupo ec{letra,         nr,      e.ano, f.mcampto,
                                               e.ponerPuntos, e.sector};
            if (const auto campo = flight::campoGrupoListado(regla, ec)) {
                valor = s->grupos.sets[static_cast<size_t>(campo->conjunto)]
                                      [static_cast<size_t>(campo->familia)];
            }
            c[7 + x] = ds->nombre;
        }
        if (const ClubListado* k = dc->club) {
            c[8 + x] = dc->nombre;
            zona = k->czona;
            const bool propia = nr && zonaPropia && (!brezalia || letra == u"A");
            if (propia) {
                zona = haySocio ? s->grupos.zonas : QString();
            }
        }
        if (nr) {
            c[6] = e.comunidad == u"Brezalia" && e.wnasofe != u"N" ? f.desigc : f.desid;
        }
        const qint32 designados = ds->designados;

        double puntos = 0;
        int lugarGrupo = 0;
        if (leerGrupos) {
            const auto& g = grupos.de(claveGrupo(zona, valor));
            if (!g.filas.empty()) {
                const double mejor = numero(d.filas[g.filas.front()].velocidad);
                const double propia = numero(f.velocidad);
                if (brezalia && letra == u"A") {
                    const QString& m = f.mcampto;
                    if (m == u"V" || m == u"M" || m == u"P" || m == u"J") {
                        puntos = centesimas(propia);
                    } else if (m == u"F" || m == u"G") {
                        puntos = centesimas(clasificadas * e.coef - (lugar - 1) * e.coef);
                    }
                } else {
                    puntos = puntosListado(propia, mejor);
                }
                lugarGrupo = g.lugarAnilla.value(f.anilla, static_cast<int>(g.filas.size()));
            }
        } else {
            zona.clear();
            valor.clear();
        }
        c[1] = QString::number(lugarGrupo);
        c[4] = textoOrden(f.orsoc, designados);
        c[5] = zona + valor;
        if (!nr) {
            if (letra == u"S" || letra == u"P") {
                c[6] = f.macom;
                c[7] = f.norva;
            } else {
                c[5] = c[6] = u" "_s;
            }
        }
        c[9 + x] =
            horaListado(f.comprobacion, brezalia ? MascaraHora::Segundos : MascaraHora::Centesimas);
        c[10 + x] = entero(f.dia);
        c[11 + x] = entero(f.distancia);
        c[12 + x] = cuatro(f.velocidad);
        double coef = coeficienteListado(letra, lugar, l.wdistancia, e.wpalomas);
        QString textoPuntos = dos(puntos);
        if (brezalia && letra == u"A") {
            coef = 0;
            const QString& m = f.mcampto;
            if (m != u"F" && m != u"G" && f.desigc != u"D") {
                // Zero in the list's own number form, like every other row.
                textoPuntos = dos(0.0);
            }
        }
        c[13 + x] = textoPuntos;
        c[14 + x] = cuatro(coef);
        l.filas.push_back({lugar, c});
        if (progreso) {
            progreso(lugar);
        }
        if (lugar >= clasificadas) {
            break;
        }
    }
    return l;
}

} // namespace clasifgeneral
