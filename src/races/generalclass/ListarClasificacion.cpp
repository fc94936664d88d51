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

DatosCarrera leerCarrera(db::Database& pal, const QString& codigo, const LecturaCarrera& l) {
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
        // Asked for every row's distance, the rows without an arrival come
        // in the same read, told apart by the arrival condition as a column
        // (in a case, which stops at the first part that decides it, as the
        // condition does in a where).
        db::Reader rs = pal.read(
            u"select rowid as rid, anilla, Pais, socio, club, mcampto, comprobacion, veinte, "
            u"desid, macom, Norva, orsoc, dia, distancia, velocidad"_s +
                (conDesigc ? u", desigc"_s : QString()) +
                (conGrupos ? u", grupon, grupor, grupos"_s : QString()) +
                (l.clase ? u", nasofe"_s : QString()) +
                (l.distancias
                     ? u", case when "_s + flight::condicionLlegada() + u" then 1 else 0 end"_s
                     : QString()) +
                u" from coldeta where "_s + cc.sql +
                (l.distancias ? QString() : u" and "_s + flight::condicionLlegada()),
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
        const int nasofe = conGrupos ? grupon + 3 : grupon;
        const int llegada = l.clase ? nasofe + 1 : nasofe;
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
        if (l.distancias) {
            d.distancias.reserve(filas.capacity());
        }
        while (rs.next()) {
            QString club = rs.text(Club);
            if (l.distancias) {
                d.distancias.push_back({club, rs.number(Distancia)});
                if (rs.number(llegada) == 0) {
                    continue;
                }
            }
            // Read straight into its place: a row moved is a row touched again.
            FilaCarrera& f = filas.emplace_back();
            f.anilla = rs.text(Anilla);
            f.pais = rs.text(Pais);
            f.socio = rs.text(Socio);
            f.club = std::move(club);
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
            if (l.clase) {
                f.nasofe = rs.text(nasofe);
            }
            f.orsoc = rs.value(Orsoc);
            f.dia = rs.value(Dia);
            f.distancia = rs.value(Distancia);
            f.velocidad = rs.value(Velocidad);
            orden.push_back(
                {f.velocidad.toDouble(), 0, rs.value(Rid).toLongLong(), filas.size() - 1});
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

// The race's rows of each group, in list order, and the place of a ring
// among them; built on the first call for a group.
class Grupos {
public:
    Grupos(const DatosCarrera& d, int columna) : d_(d), columna_(columna) {}

    struct Grupo {
        std::vector<size_t> filas;
        // The first place of each ring, from 1: made only for a group asked
        // for a row of another group or a ring the race holds twice.
        std::optional<QHash<QString, int>> lugarAnilla;
    };

    const Grupo& de(const QString& clave) {
        indexar();
        const auto it = indice_->constFind(flight::claveTexto(clave));
        return it == indice_->cend() ? vacio_ : grupos_[*it];
    }

    // The first place in g of the ring of row `fila`, or g's size when g
    // does not hold it. A row of g whose ring is its own alone in the race
    // is at its own place: most rows are, without a table of rings.
    int lugar(const Grupo& g, size_t fila) {
        if (g.filas.empty()) {
            return 0;
        }
        if (&g == &grupos_[grupoDe_[fila]] && !repetida_[fila]) {
            return lugarEn_[fila];
        }
        Grupo& e = grupos_[static_cast<size_t>(&g - grupos_.data())];
        if (!e.lugarAnilla) {
            e.lugarAnilla.emplace();
            e.lugarAnilla->reserve(static_cast<qsizetype>(e.filas.size()));
            // From the last row up, so a ring's first place is the one kept.
            for (size_t k = e.filas.size(); k-- > 0;) {
                e.lugarAnilla->insert(d_.filas[e.filas[k]].anilla, static_cast<int>(k + 1));
            }
        }
        return e.lugarAnilla->value(d_.filas[fila].anilla, static_cast<int>(e.filas.size()));
    }

private:
    void indexar() {
        if (indice_) {
            return;
        }
        indice_.emplace();
        const size_t n = d_.filas.size();
        grupoDe_.resize(n);
        lugarEn_.resize(n);
        repetida_.assign(n, false);
        // Each group's rows found first, so its places are kept without
        // growing their table row after row.
        for (size_t i = 0; i < n; ++i) {
            const QString k = flight::claveTexto(d_.filas[i].grupo[static_cast<size_t>(columna_)]);
            auto it = indice_->constFind(k);
            if (it == indice_->cend()) {
                it = indice_->insert(k, grupos_.size());
                grupos_.emplace_back();
            }
            std::vector<size_t>& filas = grupos_[*it].filas;
            filas.push_back(i);
            grupoDe_[i] = *it;
            lugarEn_[i] = static_cast<int>(filas.size());
        }
        // The rings the race holds more than once, by their hashes side by
        // side: two rings alike in hash are taken as repeated, which only
        // sends them the long way.
        std::vector<std::pair<size_t, size_t>> claves(n);
        for (size_t i = 0; i < n; ++i) {
            claves[i] = {qHash(d_.filas[i].anilla), i};
        }
        std::sort(claves.begin(), claves.end());
        for (size_t i = 1; i < n; ++i) {
            if (claves[i].first == claves[i - 1].first) {
                repetida_[claves[i].second] = repetida_[claves[i - 1].second] = true;
            }
        }
    }

    const DatosCarrera& d_;
    int columna_;
    std::optional<QHash<QString, size_t>> indice_; // each group's place in grupos_
    std::vector<Grupo> grupos_;
    std::vector<size_t> grupoDe_; // each row's group, by its stored column
    std::vector<int> lugarEn_;    // each row's place in that group
    std::vector<bool> repetida_;  // a ring the race may hold again
    Grupo vacio_;
};

// Two values a list lays alike: both missing, or the same number or text.
bool mismoValor(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId()) {
        return false;
    }
    switch (a.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Double:
        return *static_cast<const double*>(a.constData()) ==
               *static_cast<const double*>(b.constData());
    case QMetaType::QString:
        return *static_cast<const QString*>(a.constData()) ==
               *static_cast<const QString*>(b.constData());
    default:
        return false;
    }
}

// The text of the value laid last, kept while the same value comes again: a
// member's pigeons share their distance and the race's rows their day, so
// most rows take the text already made instead of laying it again.
class UltimoTexto {
public:
    template <typename Poner> const QString& de(const QVariant& v, const Poner& poner) {
        if (!lleno_ || !mismoValor(v, valor_)) {
            valor_ = v;
            texto_ = poner(v);
            lleno_ = true;
        }
        return texto_;
    }

private:
    bool lleno_ = false;
    QVariant valor_;
    QString texto_;
};

// The texts of the places, each made once: a row's place and the group
// places of the rows after it share them.
class TextosLugar {
public:
    const QString& de(int n) {
        Q_ASSERT(n >= 0); // places and counts
        const auto i = static_cast<size_t>(n);
        if (i >= textos_.size()) {
            textos_.resize(std::max(i + 1, textos_.size() * 2));
        }
        QString& t = textos_[i];
        if (t.isNull()) {
            t = QString::number(n);
        }
        return t;
    }

private:
    std::vector<QString> textos_;
};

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
    const double mejor = d.filas.empty() ? 0.0 : numeroValor(d.filas.front().velocidad);
    // The number columns' patterns, read once for every row.
    const vb::CompiledFormat entero(u"0"_s), dos(u"0.00"_s), cuatro(u"0.0000"_s);
    qint32 lugar = 0;
    for (const FilaCarrera& f : d.filas) {
        l.wdistancia = vb::Round(numeroValor(f.distancia));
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
            c[13] = dos(puntosListado(numeroValor(f.velocidad), mejor));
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
    // A member's or club's rows share what is found by its code, and a
    // member's rows what they lay alike: the designated count, the group
    // they are placed in (while their club and mark stay the same) and the
    // distance.
    struct DelSocio {
        const SocioListado* socio = nullptr;
        qint32 designados = 0;
        QString nombre;
        bool conGrupo = false;
        const ClubListado* club = nullptr;
        QString mcampto;
        QString zona, valor, zonaValor;
        const Grupos::Grupo* grupo = nullptr;
        UltimoTexto orden, distancia;
    };
    QHash<QString, DelSocio> porSocio;
    struct DelClub {
        const ClubListado* club = nullptr;
        QString nombre;
    };
    QHash<QString, DelClub> porClub;
    const bool brezaliaA = brezalia && letra == u"A";
    const bool propiaDeZona = nr && zonaPropia && (!brezalia || letra == u"A");
    // The designation column of the region's own races, the marks of the
    // other kinds that show them.
    const bool designacionPropia = e.comunidad == u"Brezalia" && e.wnasofe != u"N";
    const bool conMarcas = letra == u"S" || letra == u"P";
    // The number columns' patterns, read once for every row.
    const vb::CompiledFormat entero(u"0"_s), dos(u"0.00"_s), cuatro(u"0.0000"_s);
    TextosLugar lugares;
    UltimoTexto dia;
    qint32 lugar = 0;
    for (const FilaCarrera& f : d.filas) {
        l.wdistancia = vb::Round(numeroValor(f.distancia));
        ++lugar;
        QStringList c(nr ? 15 : 16);
        c[0] = lugares.de(lugar);
        c[2] = vb::Trim(f.pais);
        c[3] = f.anilla;

        auto ds = porSocio.find(f.socio);
        if (ds == porSocio.end()) {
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

        const SocioListado* s = ds->socio;
        const bool haySocio = s != nullptr;
        if (haySocio) {
            c[7 + x] = ds->nombre;
        }
        if (dc->club) {
            c[8 + x] = dc->nombre;
        }
        if (!ds->conGrupo || ds->club != dc->club || ds->mcampto != f.mcampto) {
            // The group field and the zone: by the member's row kind and its club.
            ds->conGrupo = true;
            ds->club = dc->club;
            ds->mcampto = f.mcampto;
            ds->valor.clear();
            ds->zona.clear();
            if (haySocio) {
                const flight::EntradaCampoGrupo ec{letra,         nr,      e.ano, f.mcampto,
                                                   e.ponerPuntos, e.sector};
                if (const auto campo = flight::campoGrupoListado(regla, ec)) {
                    ds->valor = s->grupos.sets[static_cast<size_t>(campo->conjunto)]
                                              [static_cast<size_t>(campo->familia)];
                }
            }
            if (const ClubListado* k = dc->club) {
                ds->zona = k->czona;
                if (propiaDeZona) {
                    ds->zona = haySocio ? s->grupos.zonas : QString();
                }
            }
            if (leerGrupos) {
                ds->grupo = &grupos.de(claveGrupo(ds->zona, ds->valor));
                ds->zonaValor = ds->zona + ds->valor;
            } else {
                ds->grupo = nullptr;
                ds->zonaValor.clear();
            }
        }
        if (nr) {
            c[6] = designacionPropia ? f.desigc : f.desid;
        }

        double puntos = 0;
        int lugarGrupo = 0;
        if (const Grupos::Grupo* g = ds->grupo; g && !g->filas.empty()) {
            const double mejor = numeroValor(d.filas[g->filas.front()].velocidad);
            const double propia = numeroValor(f.velocidad);
            if (brezaliaA) {
                const QString& m = f.mcampto;
                if (m == u"V" || m == u"M" || m == u"P" || m == u"J") {
                    puntos = centesimas(propia);
                } else if (m == u"F" || m == u"G") {
                    puntos = centesimas(clasificadas * e.coef - (lugar - 1) * e.coef);
                }
            } else {
                puntos = puntosListado(propia, mejor);
            }
            lugarGrupo = grupos.lugar(*g, static_cast<size_t>(lugar - 1));
        }
        c[1] = lugares.de(lugarGrupo);
        const qint32 designados = ds->designados;
        c[4] = ds->orden.de(f.orsoc,
                            [designados](const QVariant& v) { return textoOrden(v, designados); });
        c[5] = ds->zonaValor;
        if (!nr) {
            if (conMarcas) {
                c[6] = f.macom;
                c[7] = f.norva;
            } else {
                c[5] = c[6] = u" "_s;
            }
        }
        c[9 + x] =
            horaListado(f.comprobacion, brezalia ? MascaraHora::Segundos : MascaraHora::Centesimas);
        c[10 + x] = dia.de(f.dia, entero);
        c[11 + x] = ds->distancia.de(f.distancia, entero);
        c[12 + x] = cuatro(f.velocidad);
        double coef = coeficienteListado(letra, lugar, l.wdistancia, e.wpalomas);
        QString textoPuntos = dos(puntos);
        if (brezaliaA) {
            coef = 0;
            const QString& m = f.mcampto;
            if (m != u"F" && m != u"G" && f.desigc != u"D") {
                // Zero in the list's own number form, like every other row.
                textoPuntos = dos(0.0);
            }
        }
        c[13 + x] = textoPuntos;
        c[14 + x] = cuatro(coef);
        l.filas.push_back({lugar, std::move(c)});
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
