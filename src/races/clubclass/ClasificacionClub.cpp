/*
 * Prepares the classification of one race for a single club, or for the whole race when wclub is
 * empty. leerClub does the database reading and returns a DatosClub, from which the other
 * functions work out the layout, the header texts and the listed rows. The layout has 13 columns
 * for national and regional races and 14 otherwise; columnasClub and listarClasificacionClub must
 * get the same choice, year and points setting, or headings and cells no longer agree. Rows are
 * taken in the order leerCarrera gives them, and places, groups and the first arrival all rest on
 * that order.
 */
#include "races/clubclass/ClasificacionClub.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/Recalculo.h"
#include "races/flight/TiempoVuelo.h"
#include "races/generalclass/ReglasListado.h"

#include <QHash>

using namespace Qt::StringLiterals;
using clasifgeneral::FilaCarrera;
using clasifgeneral::numeroValor;

namespace clasifclub {

namespace {

// An empty wclub accepts every row, so the whole-race case needs no path of its own in the loops
// that use this test.
bool delClub(const QString& club, const QString& wclub) {
    return wclub.isEmpty() || db::collation::equal(club, wclub);
}

} // namespace

DatosClub leerClub(db::Database& pal, const QString& wcodig, const QString& wclub) {
    DatosClub d;
    {
        db::Recordset rc =
            pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {wcodig});
        d.hayCarrera = !rc.eof();
        if (d.hayCarrera) {
            d.conombre = rc.value(u"conombre"_s);
            d.cotipo = rc.value(u"cotipo"_s);
            d.conasofe = rc.value(u"conasofe"_s);
            d.cofecha = rc.value(u"cofecha"_s);
            d.copalomas = rc.value(u"copalomas"_s);
            d.coclubreales = rc.value(u"coclubreales"_s);
            d.cociento = rc.value(u"cociento"_s);
            d.cosuelta = rc.value(u"cosuelta"_s);
            d.coordenada = rc.value(u"coordenada"_s);
            d.coabcisa = rc.value(u"coabcisa"_s);
            d.cohuso = rc.value(u"cohuso"_s);
            // cabeceraClub shows this second pair of coordinates when confutm is off.
            d.coordenadl = db::fieldOrEmpty(rc, u"coordenadl"_s);
            d.coabcisl = db::fieldOrEmpty(rc, u"coabcisl"_s);
        }
    }
    // For the whole race the club's counts and name stay unset, and cabeceraClub takes the pigeon
    // count from copalomas instead.
    if (!wclub.isEmpty()) {
        // Both sides are trimmed, so codes stored or passed with padding still match.
        db::Recordset pc = pal.openRecordset(
            u"select pcpaloma, pcnsocio from palclub where trim(pcccodigo) = ? and trim(pcclub) = ?"_s,
            {vb::Trim(wcodig), vb::Trim(wclub)});
        if (!pc.eof()) {
            d.pcpaloma = pc.value(u"pcpaloma"_s);
            d.pcnsocio = pc.value(u"pcnsocio"_s);
        }
        db::Recordset cl =
            pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s, {wclub});
        if (!cl.eof()) {
            d.nombreClub = cl.text(u"cnombre"_s);
        }
    }
    // One read of the race's rows: the list's arrivals with their kinds, and
    // every row's club and distance for the header.
    d.carrera = clasifgeneral::leerCarrera(pal, wcodig, {.clase = true, .distancias = true});
    for (const clasifgeneral::DatosCarrera::Distancia& x : d.carrera.distancias) {
        if (delClub(x.club, wclub)) {
            d.distancias.push_back(x.distancia);
        }
    }
    // The race's full distance list is dropped once the club's share is copied; later code has to
    // use d.distancias.
    d.carrera.distancias = {};
    // The club's first arrival is the first of its rows in the list's order.
    for (const FilaCarrera& f : d.carrera.filas) {
        if (delClub(f.club, wclub)) {
            d.nasofePrimera = f.nasofe;
            break;
        }
    }
    return d;
}

// The first arrival's own kind decides, and the race's conasofe only stands in when the club has
// no arrival. An empty kind gives an empty letter, which leads to the 14-column layout.
QString letraDisposicion(const DatosClub& d) {
    if (d.nasofePrimera) {
        return d.nasofePrimera->left(1);
    }
    return d.conasofe.toString().left(1);
}

bool disposicionNacionalRegional(const DatosClub& d) {
    const QString l = letraDisposicion(d);
    return l == u"N" || l == u"A";
}

// The layouts part at the seventh column: one mark column N in the first, two S columns in the
// second, which moves all that follows one place to the right. listarClasificacionClub mirrors
// this with its offset x.
std::vector<Columna> columnasClub(bool nacionalRegional, bool puntos, int ano) {
    constexpr int L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    // The heading must follow the same condition that picks the last cell in
    // listarClasificacionClub: points from 2014 when asked for, else the coefficient.
    const QString ultima = ano > 2013 && puntos ? u"Puntos"_s : u"Coef"_s;
    if (nacionalRegional) {
        return {{u"OG"_s, 500.5985, L},        {u"OZ"_s, 450.5985, L},
                {u"Pais"_s, 600.8111, C},      {u"Anilla"_s, 1200.1891, L},
                {u"O/T"_s, 599.8111, L},       {u"ZInf"_s, 547.5434, C},
                {u"N"_s, 300.4725, C},         {u"Socio"_s, puntos ? 4550.063 : 4500.063, L},
                {u"Hora"_s, 900.0631, C},      {u"Dia"_s, 400.252, R},
                {u"Distancia"_s, 950.0631, R}, {u"Mts/Min"_s, 1099.2757, R},
                {ultima, 1000.9371, R}};
    }
    return {{u"NG"_s, 500.5985, L},
            {u"OZ"_s, 450.5985, L},
            {u"Pais"_s, 550.8111, C},
            {u"Anilla"_s, 1200.1891, L},
            {u"O/T"_s, 600.8111, L},
            {u"Z"_s, 550.5434, C},
            {u"S"_s, 298.7717, C},
            {u"S"_s, 298.7717, C},
            {u"Socio"_s, puntos ? 4450.063 : 4380.063, L},
            {u"Hora"_s, 900.0631, C},
            {u"Dia"_s, 400.252, R},
            {u"Distancia"_s, 950.0631, R},
            {u"Mts/Min"_s, 1099.2757, R},
            {ultima, 850.9371, R}};
}

// Every result is twelve characters long. Means under 200000, and those above 475000 but below
// 500000, match no band and give twelve blanks: 475000 is still "Medio Fondo ", 480000 is blank.
QString modalidadClub(double m) {
    if (m >= 700000) {
        return u"Gran Fondo  "_s;
    }
    if (m >= 500000) {
        return u"Fondo       "_s;
    }
    if (m >= 300000 && m <= 475000) {
        return u"Medio Fondo "_s;
    }
    if (m >= 200000 && m < 300000) {
        return u"Velocidad   "_s;
    }
    return QString(12, u' ');
}

// The whole text is looked up, not its first letter, and a kind that is not in the table gives an
// empty name.
QString nombreClase(const QString& letra) {
    static const QHash<QString, QString> nombres{{u"N"_s, u"Nacional"_s},   {u"S"_s, u"Social"_s},
                                                 {u"F"_s, u"Federativo"_s}, {u"R"_s, u"Rayon"_s},
                                                 {u"A"_s, u"Regional"_s},   {u"P"_s, u"Pichon"_s},
                                                 {u"E"_s, u"Exposicion"_s}};
    return nombres.value(letra);
}

CabeceraClub cabeceraClub(const DatosClub& d, const QString& wcodig, const QString& wclub,
                          bool confutm) {
    CabeceraClub c;
    QString socios;
    // This comes before the early return, so a club's pigeon count is filled in even when the
    // texts stay empty. Without a palclub row the count is 0 and the member text "0".
    if (!wclub.isEmpty()) {
        c.wpalomas = d.pcpaloma ? numeroValor(*d.pcpaloma) : 0;
        socios = d.pcnsocio ? clasifgeneral::textoValor(*d.pcnsocio) : u"0"_s;
    }
    bool llegadas = false;
    for (const FilaCarrera& f : d.carrera.filas) {
        if (delClub(f.club, wclub)) {
            llegadas = true;
            break;
        }
    }
    if (!llegadas || !d.hayCarrera) {
        return c; // no clocked row: the header stays empty
    }
    double cercano = 0;
    for (double x : d.distancias) {
        c.wdistancia += x;
        // A distance of 0 adds to the mean's divisor but can't be the nearest. The nearest keeps
        // its decimals until Text3 rounds it.
        if (x > 0 && (cercano == 0 || cercano > x)) {
            cercano = x;
        }
    }
    // The mean is only taken when there are distances, which avoids a division by zero.
    const QString modalidad =
        d.distancias.empty()
            ? QString(12, u' ')
            : modalidadClub(c.wdistancia / static_cast<double>(d.distancias.size()));
    c.wnasofe = d.conasofe.toString();
    // The whole race's count has to be in place before the percentage and Text5 and Text11 below
    // use it.
    if (wclub.isEmpty()) {
        c.wpalomas = numeroValor(d.copalomas);
    }
    // Kinds N and F use a fixed 30 percent here, whatever cociento holds; the other kinds use the
    // race's own figure.
    c.wciento = c.wnasofe == u"N" || c.wnasofe == u"F" ? 30 : numeroValor(d.cociento);
    c.wpalcl = c.wpalomas * c.wciento / 100;
    c.Label18 = nombreClase(c.wnasofe);
    c.Text1 = d.cofecha.isNull() ? QString() : vb::Format(d.cofecha, u"dd/mm/yyyy"_s);
    c.Text2 = modalidad;
    c.Text3 = vb::CStr(vb::Round(cercano));
    c.Text4 = wclub.isEmpty() ? clasifgeneral::textoValor(d.coclubreales) : u"1"_s;
    c.Text5 = vb::CStr(c.wpalomas);
    c.Label13 = vb::CStr(c.wciento);
    // The same function sets the row limit in listarClasificacionClub, so the figure shown matches
    // the list when both get the same numbers. At 30 percent, 200 pigeons give 60.
    c.Text11 = QString::number(clasifgeneral::clasificadasListado(c.wciento, c.wpalomas));
    c.Text6 = vb::UCase(wcodig);
    c.Text7 = d.cosuelta.toString();
    // confutm selects the coordinate pair, and the zone in Text10 is shown only with it.
    c.Text8 = clasifgeneral::textoValor(confutm ? d.coordenada : d.coordenadl);
    c.Text9 = clasifgeneral::textoValor(confutm ? d.coabcisa : d.coabcisl);
    c.Text10 = confutm ? d.cohuso.toString() : u"0"_s;
    c.Text12 = d.nombreClub.value_or(QString());
    c.Text13 = socios;
    return c;
}

std::vector<QStringList> listarClasificacionClub(const EntradaClub& e, const DatosClub& d) {
    using namespace clasifgeneral;
    std::vector<QStringList> filas;
    const QString letra = e.wnasofe.left(1);
    const bool posterior = e.ano > 2013;
    // A pigeon's group is found as the general classification finds it, so
    // the keys meet those the race's classification stored: the member's set
    // by the race's class or sector, and in a national or regional race the
    // zone the configuration says.
    const bool brezalia = e.comunidad == u"Brezalia";
    // Brezalia's rule comes before the year test, so it also applies from 2022 on.
    const flight::ReglaListado regla = brezalia        ? flight::ReglaListado::Brezalia
                                       : e.ano >= 2022 ? flight::ReglaListado::PorSector
                                                       : flight::ReglaListado::PorClase;
    const int sector = flight::numeroSector(d.carrera.nsector);
    // When this holds, the zone is read from the member's own record instead of the club's. In
    // Brezalia that happens only for letter A.
    const bool zonaPropia =
        e.nacionalRegional && !(e.zczs.isEmpty() || e.zczs == u"N") && (!brezalia || letra == u"A");
    const int columna = columnaGrupoGuardada(letra);

    // The club's arrivals in list order, and each group's of them.
    std::vector<const FilaCarrera*> llegadas;
    struct Grupo {
        std::vector<const FilaCarrera*> filas;
        QHash<QString, int> lugarAnilla;
    };
    QHash<QString, Grupo> grupos;
    for (const FilaCarrera& f : d.carrera.filas) {
        if (!delClub(f.club, e.wclub)) {
            continue;
        }
        // All of the club's arrivals are grouped before any row is written, since a row below
        // finds its group by a key worked out afresh, not by the one used here.
        llegadas.push_back(&f);
        // From 2014 rows are grouped by the key stored in the row; for earlier years they share
        // one empty key, so the club's list forms a single group.
        Grupo& g = grupos[posterior ? flight::claveTexto(f.grupo[static_cast<size_t>(columna)])
                                    : QString()];
        g.filas.push_back(&f);
        // Only a ring's first appearance is kept, with places counted from 1: a ring in the
        // group's second and fifth rows has place 2 in both.
        if (!g.lugarAnilla.contains(f.anilla)) {
            g.lugarAnilla.insert(f.anilla, static_cast<int>(g.filas.size()));
        }
    }
    const qint32 cupo = clasificadasListado(e.wciento, e.wpalomas);
    // Shifts the cells from the member's name onwards: the name goes to cell 7 in the 13-column
    // layout and to cell 8 in the 14-column one.
    const int x = e.nacionalRegional ? 0 : 1;
    // The number columns' patterns, read once for every row.
    const vb::CompiledFormat entero(u"0"_s), dos(u"0.00"_s), cuatro(u"0.0000"_s);
    qint32 n = 0;
    for (const FilaCarrera* f : llegadas) {
        // The coefficient works with whole metres, while the distance cell formats the row's own
        // value.
        const double dist = vb::Round(numeroValor(f->distancia));
        ++n;
        QStringList c(e.nacionalRegional ? 13 : 14);
        c[0] = QString::number(n);
        c[2] = vb::Trim(f->pais);
        c[3] = f->anilla;
        // Group, zone and points are the row's own, empty when not found.
        QString grupo, zona;
        const auto s = d.carrera.socios.constFind(claveCodigo(f->socio));
        const bool haySocio = s != d.carrera.socios.cend();
        // A row whose member is not found is still listed, with its name and group empty.
        if (haySocio) {
            const flight::EntradaCampoGrupo ec{letra,
                                               e.nacionalRegional,
                                               e.ano,
                                               f->mcampto,
                                               /*ponerPuntos=*/true,
                                               sector};
            // Before 2014 the group text stays empty even if the rule yields a field.
            if (const auto campo = flight::campoGrupoListado(regla, ec); campo && posterior) {
                grupo = s->grupos.sets[static_cast<size_t>(campo->conjunto)]
                                      [static_cast<size_t>(campo->familia)];
            }
            c[7 + x] =
                nombreSocioListado(s->standen, s->snotanden, s->snombre, PruebaTandem::Mayusculas);
        }
        if (const auto k = d.carrera.clubes.constFind(claveCodigo(f->club));
            k != d.carrera.clubes.cend()) {
            // The club must be found even when the zone comes from the member; otherwise the zone
            // stays empty.
            zona = zonaPropia ? (haySocio ? s->grupos.zonas : QString()) : k->czona;
        }
        if (e.nacionalRegional) {
            c[6] = f->desid;
        } else {
            c[6] = f->macom;
            c[7] = f->norva;
        }
        double puntos = 0;
        int lugarGrupo = 0;
        // The key passes through claveTexto just as the stored one did, so both must keep the same
        // treatment for the lookup to succeed. A key that matches no group leaves the place and
        // the points at 0.
        const auto g =
            grupos.constFind(posterior ? flight::claveTexto(claveGrupo(zona, grupo)) : QString());
        if (g != grupos.cend() && !g->filas.empty()) {
            // The group's first row in list order is the leader whose speed the points are
            // measured against.
            puntos =
                puntosListado(numeroValor(f->velocidad), numeroValor(g->filas.front()->velocidad));
            // If the group found does not hold this ring, the place falls back to the group's
            // size: 3 in a group of three rows.
            lugarGrupo = g->lugarAnilla.value(f->anilla, static_cast<int>(g->filas.size()));
        }
        c[1] = QString::number(lugarGrupo);
        c[4] = textoOrden(f->orsoc, d.carrera.designados.de(f->socio));
        c[5] = zona + grupo;
        c[8 + x] = horaListado(f->comprobacion, MascaraHora::Segundos);
        c[9 + x] = entero(f->dia);
        c[10 + x] = entero(f->distancia);
        c[11 + x] = cuatro(f->velocidad);
        const double coef = coeficienteListado(letra, n, dist, e.wpalomas);
        c[12 + x] = posterior && e.puntos ? dos(puntos) : cuatro(coef);
        filas.push_back(c);
        // The limit is tested after the row is added, so the first arrival is listed even when the
        // quota is 0.
        if (n >= cupo) {
            break;
        }
    }
    return filas;
}

} // namespace clasifclub
