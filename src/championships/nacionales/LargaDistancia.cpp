/*
 * Ranks the winners of long races: of each race only the fastest prized adult national result is
 * looked at, and it counts if its distance is over 665000 and the race stands in the list largad.
 * The list is filled by prepararVuelos and then edited race by race. calcularLargaDistancia turns
 * it into the detail nalagdist and the standings nlargdist1, ordered by coefficient.
 * filasLargaDistancia reads the standings back, so it shows the last calculation, and
 * listadoLargaDistancia sets its rows as fixed-width text.
 */
#include "championships/nacionales/LargaDistancia.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ListadoTexto.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "championships/nacionales/CalculoNacional.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <cmath>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Brings the codes of largad, coldeta and concurso to one form, so that case and outer spaces do
// not keep a race from being found.
QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

// The display name of a member: the tandem's name when he races as one and
// has it, else his own.
QString nombreSocio(const SocioCampeonato& s) {
    if (s.standen.toUpper() == u"SI"_s && !s.snotanden.isEmpty()) {
        return s.snotanden;
    }
    return s.snombre;
}

// Capitals go into the stored standings only; filasLargaDistancia takes the name as the member's
// record has it.
QString nombreLargo(const SocioCampeonato& s) {
    return nombreSocio(s).toUpper();
}

} // namespace

// The refill also drops races added with agregarVuelo, so hand edits to the list belong after it.
qint64 prepararVuelos(db::Database& pal, db::Database& campna) {
    db::Transaction t(campna);
    campna.execute(u"delete from largad"_s);
    db::Reader r = pal.read(u"select cocodigo, conombre, comodalidad from concurso "
                            u"where conasofe = 'N' and comodalidad = 'Gran Fondo' "
                            u"order by cocodigo"_s);
    qint64 n = 0;
    while (r.next()) {
        campna.execute(u"insert into largad (codigo, vuelo, modalidad) values (?, ?, ?)"_s,
                       {r.value(0), r.value(1), r.value(2)});
        ++n;
    }
    t.commit();
    return n;
}

// A code may be added again: calcularLargaDistancia gathers the list into a set, so a repeated
// race still counts once. modalidad stays unset, as the calculation takes it from concurso.
void agregarVuelo(db::Database& campna, const QString& codigo, const QString& nombre) {
    campna.execute(u"insert into largad (codigo, vuelo) values (?, ?)"_s,
                   {codigo.toUpper(), nombre.toUpper()});
}

bool borrarVuelo(db::Database& campna, const QString& codigo) {
    QVariant fila;
    {
        // The lowest rowid is taken, so of a code listed twice one row goes and the other stays.
        db::Reader r =
            campna.read(u"select rowid from largad where codigo = ? order by rowid"_s, {codigo});
        if (!r.next()) {
            return false;
        }
        fila = r.value(0);
    }
    campna.execute(u"delete from largad where rowid = ?"_s, {fila});
    return true;
}

QList<GanadorLargo> ganadoresLargos(db::Database& pal) {
    QList<GanadorLargo> ganadores;
    db::Reader sel = pal.read(
        u"select codigo, socio, coeficiente, provi, club, distancia, anilla, velocidad, pais "
        u"from coldeta where veinte = 'S' and nasofe = 'N' and adujov = 'A' and "_s +
        flight::condicionLlegada() + u" order by codigo, velocidad desc"_s);
    QString anterior;
    // Without this flag an empty first code would equal the initial anterior and be skipped.
    bool primero = true;
    while (sel.next()) {
        const QString codigo = clave(sel.text(0));
        if (!primero && codigo == anterior) {
            continue; // only the race's fastest result is looked at
        }
        primero = false;
        // Set before the distance test, so a race whose fastest result flew 664900 yields no
        // winner, even if the second flew 670000.
        anterior = codigo;
        const double distancia = sel.number(5);
        // The limit itself is excluded: 665000 does not count, 665000.5 does.
        if (!(distancia > 665000)) {
            continue;
        }
        ganadores.append({sel.text(0).trimmed(), sel.text(1).trimmed(), sel.text(4),
                          sel.text(8).trimmed(), sel.text(6), redondearDecimales(sel.number(2), 4),
                          distancia, sel.number(7), vb::CLng(sel.number(3))});
    }
    return ganadores;
}

qint64 calcularLargaDistancia(db::Database& pal, db::Database& campna, int ano,
                              const std::function<void(qint64, qint64)>& avance) {
    // The races of the list, each once however often it stands there.
    QSet<QString> lista;
    {
        db::Reader l = campna.read(u"select codigo from largad"_s);
        while (l.next()) {
            lista.insert(clave(l.text(0)));
        }
    }
    struct Concurso {
        QVariant ano;
        QString modalidad;
    };
    QHash<QString, Concurso> concursos;
    {
        db::Reader c = pal.read(u"select cocodigo, cofecha, comodalidad from concurso"_s);
        while (c.next()) {
            const QString k = clave(c.text(0));
            if (!concursos.contains(k)) {
                // A missing or invalid date leaves the year null.
                const QDate f = c.value(1).toDate();
                concursos.insert(
                    k, {f.isValid() ? QVariant(f.year()) : QVariant(), c.text(2).trimmed()});
            }
        }
    }
    db::Transaction t(campna);
    campna.execute(u"delete from nalagdist"_s);
    campna.execute(u"delete from nlargdist1"_s);
    qint64 total = 0;
    for (const GanadorLargo& g : ganadoresLargos(pal)) {
        if (!lista.contains(clave(g.codigo))) {
            continue;
        }
        ++total;
        // A listed race that concurso lacks still gets its row, with a null year and an empty
        // modalidad from the default Concurso.
        const Concurso k = concursos.value(clave(g.codigo));
        campna.execute(u"insert into nalagdist (licencia, club, codigo, modalidad, distancia, "
                       u"puesto, coef, anilla, velocidad, ano) "
                       u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {g.licencia, g.club, g.codigo, k.modalidad, g.distancia, g.puesto, g.coef,
                        anillaCampeonato(g.anilla), g.velocidad, k.ano});
    }
    // The standings in ranking order, each row with the member's and the club's names.
    const Miembros m = leerMiembros(pal, ano);
    Totales tot;
    tot.detalle = u"nalagdist"_s;
    tot.totales = u"nlargdist1"_s;
    // Rows are taken one by one in coefficient order, not grouped by licence, so ring, race and
    // distance stay with the coefficient they belong to.
    tot.agrupar = AgruparTotales::CadaFila;
    tot.ordenFilas = u"coef"_s;
    tot.primeras = {u"licencia"_s,  u"club"_s,   u"puesto"_s,    u"ano"_s,
                    u"velocidad"_s, u"anilla"_s, u"distancia"_s, u"codigo"_s};
    tot.sumas = {Suma{u"coef"_s, u"Coef"_s, 4}};
    tot.columnaZona.clear();
    tot.zona = ZonaTotales::Ninguna;
    tot.miembros = &m;
    tot.nombre = nombreLargo;
    if (avance) {
        // total is final by now, as the detail loop has ended; both captures outlive the call to
        // hacerTotales.
        tot.avance = [&](qint64 n) { avance(n, total); };
    }
    const qint64 n = hacerTotales(campna, tot, DatosTemporada{});
    t.commit();
    return n;
}

QList<FilaLargaDistancia> filasLargaDistancia(db::Database& pal, db::Database& campna, int ano) {
    const Miembros m = leerMiembros(pal, ano);
    QList<FilaLargaDistancia> filas;
    db::Reader r = campna.read(u"select anilla, licencia, distancia, coef, codigo from nlargdist1 "
                               u"order by coef, rowid"_s);
    while (r.next()) {
        const QString anilla = r.text(0);
        // Name and club come from the member's present record, not from the standings; an unknown
        // licence leaves both empty.
        const SocioCampeonato* s = m.socio(r.text(1));
        FilaLargaDistancia f;
        // A ring of 10 characters becomes 14 with the prefix, within the listing's 15; from 11 on
        // it is left as it is.
        f.anilla = anilla.size() < 11 ? u"ESP "_s + anilla : anilla;
        f.nombre = s ? nombreSocio(*s) : QString();
        f.club = s ? m.club(s->sclub) : QString();
        // Cut, not rounded: 700123.9 shows as 700123.
        f.distancia = QString::number(std::trunc(r.number(2)), 'f', 0);
        f.coef = vb::Format(r.number(3), u"0.0000"_s);
        f.codigo = r.text(4);
        filas.append(f);
    }
    return filas;
}

QStringList listadoLargaDistancia(const QString& fede, const QString& ano,
                                  const QList<FilaLargaDistancia>& filas) {
    const QString blancos(kAnchoListado, u' ');
    QStringList l = {centrar(fede),
                     raya(),
                     blancos,
                     blancos,
                     centrar(kTituloLargaDistancia.toString() + u' ' + ano),
                     raya(),
                     blancos,
                     blancos,
                     u"  Ord     Anilla        Socio                            Distancia      "
                     u"Coef."_s,
                     raya()};
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const FilaLargaDistancia& f = filas[i];
        // The position is the row's place in filas, so equal coefficients still get consecutive
        // numbers.
        l << u"  "_s + columnaTexto(QString::number(i + 1), 3) + u"  "_s +
                 columnaTexto(f.anilla, 15) + u"  "_s + columnaTexto(f.nombre, 30) + u"   "_s +
                 columnaTexto(f.distancia, 8, Alineacion::Derecha) + QString(7, u' ') +
                 columnaNumero(f.coef, 6);
    }
    return l;
}

} // namespace campeonatos
