/*
 * Joins three tables of a TipesCom database in memory with the members of the season database and
 * stages a row for each record that can be matched. ComenzarTipesCom opens the databases and holds
 * the transaction; LeerTipesCom loads records, licences, rings and members first, then walks the
 * records in fancier order. A record with no fancier, no pigeon or no readable arrival is left out
 * with a reason and the rest go on. An exception undoes the whole run.
 */
#include "clocks/importacion/LecturaTipesCom.h"

#include "clocks/arrivals/LecturaPorClaves.h"
#include "clocks/arrivals/TablaImportacion.h"
#include "clocks/arrivals/VueloImportacion.h"
#include "clocks/tipes/ArchivoTipes.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

using llegadas::clave;

// The fancier id is held as a number because it is the sort key and the hash key; the other
// columns stay as text until the record is staged.
struct Registro {
    double zuechter = 0;
    QString status, ortsid, ring, uhrzeit, tag, wettdaten;
};

// distancia and the three coordinate texts stay empty together when the loft or the release point
// has no coordinates.
struct Socio {
    QString licencia, modelo, club;
    std::optional<double> distancia;
    QString ordenadas, abcisas, huso;
};

// The members of these clock licences, the first in licence order of each.
QHash<QString, Socio> sociosDeReloj(db::Database& pal, const QStringList& licencias,
                                    const llegadas::ContextoCarrera& c, bool confutm) {
    QHash<QString, Socio> r;
    llegadas::leerPorTandas(
        pal, licencias,
        [](const QString& marcas) -> QString {
            return u"select slicenreloj, slicencia, modelo, sclub, sordenada, sabcisa, shuso, "
                   "sordenadl, sabcisl from socios where slicenreloj in ("_s +
                   marcas + u") order by slicencia"_s;
        },
        [&](db::Reader& rd) {
            // The licence goes through clave here and again at the lookup in LeerTipesCom; both
            // sides must use the same key or no member is found.
            const QString k = clave(rd.text(0));
            if (r.contains(k)) {
                return;
            }
            Socio s;
            s.licencia = rd.text(1);
            s.modelo = rd.text(2);
            s.club = rd.text(3);
            // The column numbers follow the order of the select: confutm takes sordenada and
            // sabcisa (4, 5), otherwise sordenadl and sabcisl (7, 8). A change to the select must
            // move them too.
            const QVariant o = rd.value(confutm ? 4 : 7);
            const QVariant a = rd.value(confutm ? 5 : 8);
            const auto vacio = [](const QVariant& v) {
                return v.isNull() || v.toString().trimmed().isEmpty();
            };
            // Without the loft or the release point the row has no distance.
            if (!vacio(o) && !vacio(a) && c.ordenada && c.abcisa) {
                const double on = db::numberOf(o);
                const double an = db::numberOf(a);
                // Straight-line distance on the plane: differences of 3000 and 4000 give 5000. It
                // is kept unrounded for the speed.
                s.distancia =
                    std::sqrt(std::pow(on - *c.ordenada, 2) + std::pow(an - *c.abcisa, 2));
                s.ordenadas = vb::Format(on, u"0.00"_s);
                s.abcisas = vb::Format(an, u"0.00"_s);
                s.huso = confutm ? rd.text(6) : QString();
            }
            // A member without coordinates is inserted as well, so that his records still get his
            // own licence and club.
            r.insert(k, s);
        });
    return r;
}

// Runs before any table is read. The error names the missing table and reaches the user through
// the catch in ComenzarTipesCom.
void exigirTablas(db::Database& stamm) {
    for (const QString& tabla : {u"Zuechter"_s, u"Tipesdaten"_s, u"Tauben"_s}) {
        if (!stamm.hasTable(tabla)) {
            throw db::Error(db::Error::FileNotFound,
                            u"La base de TipesCom no tiene la tabla %1"_s.arg(tabla));
        }
    }
}

} // namespace

// The two lists mean different things: a record in omitidas was passed over, while a licence in
// sinSocio does not by itself keep a record out.
QString ResultadoTipesCom::aviso() const {
    QStringList partes;
    if (!omitidas.isEmpty()) {
        partes << u"Registros de TipesCom no grabados:\n"_s + omitidas.join(u'\n');
    }
    if (!sinSocio.isEmpty()) {
        partes << u"Licencias de reloj sin socio, grabadas sin coordenadas: "_s +
                      sinSocio.join(u", "_s);
    }
    return partes.join(u'\n');
}

ResultadoTipesCom LeerTipesCom(db::Database& stamm, db::Database& pal,
                               llegadas::TablaImportacion& tabla,
                               const llegadas::ContextoCarrera& c, const OpcionesTipesCom& o,
                               const AjustesTipesDos& a) {
    ResultadoTipesCom r;
    exigirTablas(stamm);

    // The race's records: by the numeric value of their place, in fancier order.
    QList<double> valores;
    // Codes are compared by value here, so "12" finds "0012". This is just the first sieve; the
    // exact text is compared later, record by record.
    for (const QString& codigo : o.codigos) {
        if (!codigo.isEmpty()) {
            valores << vb::Val(codigo);
        }
    }
    QList<Registro> registros;
    QHash<double, int> enviadas; // records of each fancier in the race's codes
    {
        db::Reader t = stamm.read(u"select zuechterid, status, ortsid, ring, uhrzeit, tag, "
                                  "wettdaten from Tipesdaten order by zuechterid"_s);
        while (t.next()) {
            const QString ortsid = t.text(2);
            if (!valores.contains(vb::Val(ortsid))) {
                continue;
            }
            Registro g{vb::Fix(vb::Val(t.text(0))),
                       t.text(1),
                       ortsid,
                       t.text(3),
                       t.text(4),
                       t.text(5),
                       t.text(6)};
            // Counted before the status is looked at; the total becomes palenv of a social race.
            ++enviadas[g.zuechter];
            registros << g;
        }
    }
    // The database may order the ids as text, with 10 before 2, so they are sorted again by value.
    // The stable sort keeps the records of one fancier in the order they were read, which decides
    // the one that wins when a ring is repeated.
    std::stable_sort(registros.begin(), registros.end(),
                     [](const Registro& x, const Registro& y) { return x.zuechter < y.zuechter; });

    QHash<double, QString> licencias; // fancier id: clock licence
    {
        db::Reader z = stamm.read(u"select id, ZNr from Zuechter order by id"_s);
        while (z.next()) {
            const double id = vb::Val(z.text(0));
            if (!licencias.contains(id)) {
                licencias.insert(id, z.text(1).trimmed());
            }
        }
    }
    QHash<QString, QString> anillas; // electronic ring: the ring
    {
        db::Reader p = stamm.read(u"select ERing, jahrgang, verbandint from Tauben order by id"_s);
        while (p.next()) {
            const QString k = clave(p.text(0));
            // With rows in id order, the lowest id keeps a repeated electronic ring.
            if (anillas.contains(k)) {
                continue;
            }
            // The ring is a two-digit year, a dash and verbandint without its first two
            // characters: "9" and "AB123456" give "09-123456".
            QString ano = p.text(1).trimmed();
            if (ano.size() == 1) {
                ano.prepend(u'0');
            }
            anillas.insert(k, ano + u'-' + p.text(2).mid(2).trimmed());
        }
    }
    QStringList buscadas;
    for (const QString& l : std::as_const(licencias)) {
        buscadas << l;
    }
    const QHash<QString, Socio> socios = sociosDeReloj(pal, buscadas, c, a.confutm);

    const bool social = c.social;
    // A race that is neither social nor of one of these classes stages nothing, though each record
    // still gets its line.
    const bool nacional = QStringList{u"N"_s, u"A"_s, u"F"_s, u"R"_s}.contains(c.clase);
    const bool kordia = a.comunidad == u"Kordia";
    const flight::MinutosConcurso horas = llegadas::PrepararHorasImportacion(c);
    for (const Registro& g : registros) {
        int pas = 0;
        QString motivo;
        // Captures pas and motivo by reference, so it must be called last on every way out of the
        // loop, once both are settled. A staged record reads "  1"; one without a pigeon reads "
        // 0  sin paloma en TipesCom" and also enters omitidas.
        const auto linea = [&] {
            r.lineas << u"  "_s + QString::number(pas) +
                            (motivo.isEmpty() ? QString() : u"  "_s + motivo);
            if (!motivo.isEmpty()) {
                r.omitidas << g.ring.trimmed() + u": "_s + motivo;
            }
        };
        const bool llegada = g.status == u"!";
        bool deLaCarrera = false;
        for (const QString& codigo : o.codigos) {
            deLaCarrera = deLaCarrera || (!codigo.isEmpty() && g.ortsid == u"00"_s + codigo);
        }
        // These records are passed over without a reason: they show as "  0" and do not appear in
        // the closing notice.
        if ((!llegada && g.status != u"*") || !deLaCarrera || (!social && !nacional)) {
            linea();
            continue;
        }
        const auto lic = licencias.constFind(g.zuechter);
        if (lic == licencias.cend()) {
            motivo = u"sin colombófilo "_s + vb::CStr(g.zuechter);
            linea();
            continue;
        }
        const auto anilla = anillas.constFind(clave(g.ring));
        if (anilla == anillas.cend()) {
            motivo = u"sin paloma en TipesCom"_s;
            linea();
            continue;
        }
        const auto socio = socios.constFind(clave(*lic));
        llegadas::FilaImportacion f;
        f.codigo = c.codigo;
        f.anilla = *anilla;
        if (llegada) {
            // An empty time or a day below 1 marks the arrival as unreadable. Just this record is
            // dropped, whereas a bad day in a TipesDos file refuses that whole file.
            f.comprobacion = relojes::horaTipes(vb::LTrim(g.uhrzeit).left(6));
            const int dia = relojes::diaTipes(c.suelta, g.tag);
            if (f.comprobacion.isEmpty() || dia < 1) {
                motivo = u"hora o día de llegada ilegible"_s;
                linea();
                continue;
            }
            f.dia = QString::number(dia);
        } else {
            // A "*" record has no arrival, so its time and day are staged as single blanks.
            f.comprobacion = u" "_s;
            f.dia = u" "_s;
        }
        QString modelo;
        std::optional<double> distancia;
        if (socio != socios.cend()) {
            f.socio = socio->licencia;
            f.club = socio->club;
            modelo = socio->modelo;
            distancia = socio->distancia;
            f.ordenadas = socio->ordenadas;
            f.abcisas = socio->abcisas;
            f.huso = socio->huso;
        } else {
            // Without a member, the clock licence stands in for the member's and the club box for
            // his club. The licence is noted once, however many records carry it.
            f.socio = *lic;
            f.club = o.clubCodigo;
            if (!r.sinSocio.contains(*lic)) {
                r.sinSocio << *lic;
            }
        }
        f.palenv = social ? enviadas.value(g.zuechter) : 10;
        f.rosor = g.ring;
        // The last two digits of the place: "0012" gives "12".
        f.carre = g.ortsid.mid(2, 2);
        if (distancia) {
            f.distancia = vb::Round(*distancia);
        }
        flight::Vuelo v;
        // The flight uses the unrounded distance, not the rounded one in the row. When it is not
        // calculated, v keeps its initial values and both texts are still written.
        if (o.comprobacion && distancia) {
            v = llegadas::CalcularTiempoVueloImportacion(horas, f.comprobacion, f.dia, *distancia);
        }
        f.tireal = vb::Format(v.tiempoGuardado, u"0.00"_s);
        f.velocidad = vb::Format(v.velocidadGuardada, u"0.0000"_s);
        if (social && o.desigSociales) {
            // The model chooses the character that holds the mark. With wettdaten "100000", a
            // model beginning with "V" or an empty one reads the "1" and gets confdes1; any other
            // reads the sixth character, "0", and gets an empty mark. Text that is too short also
            // gives no mark.
            const qsizetype pos = modelo.isEmpty() || modelo.startsWith(u'V') ? 0 : 5;
            f.macom = g.wettdaten.mid(pos, 1) == u"1" ? a.confdes1 : QString();
        }
        // The table is asked first, so the first record of a ring wins and later ones show "  0"
        // with no reason. The census is queried just for Kordia's national races.
        if (!tabla.existe(f.codigo, f.socio, f.anilla) &&
            (social || !kordia ||
             pal.exists(u"select panilla from paloma where panilla = ?"_s, {f.anilla}))) {
            tabla.anadir(f);
            pas = 1;
        }
        linea();
    }
    return r;
}

ResultadoTipesCom ComenzarTipesCom(ProgramState& s, const llegadas::ContextoCarrera& c,
                                   const OpcionesTipesCom& o) {
    ResultadoTipesCom r;
    // A blank path returns before any database is opened, so the staging table keeps its rows.
    const QString ruta = db::textOrEmpty(s.rsConfig, u"rutat"_s).trimmed();
    if (ruta.isEmpty()) {
        r.detenida = true;
        r.mensaje = u"No se encuentra la BD Stamm , pon la ruta en la configuracion"_s;
        return r;
    }
    try {
        const QString local = s.files().resolve(ruta);
        if (local.isEmpty()) {
            throw db::Error(db::Error::FileNotFound,
                            u"No se encuentra el archivo '%1'."_s.arg(ruta));
        }
        db::Database stamm = db::Database::open(local, db::Database::Mode::ReadOnly);
        db::Database& informe = core::abrirInforme(s);
        // The transaction must begin before vaciar, so that a failed reading also brings back the
        // rows that were emptied.
        db::Transaction t(informe);
        llegadas::TablaImportacion tabla(informe);
        tabla.vaciar();
        r = LeerTipesCom(stamm, s.dbPal, tabla, c, o, leerAjustes(s));
        t.commit();
    } catch (const std::exception& e) {
        // r may already hold the lines of a full reading when commit fails; clearing it keeps the
        // result from listing rows that were not kept.
        r = {};
        r.detenida = true;
        r.mensaje = u"No se ha leído la base de TipesCom '%1': %2"_s.arg(ruta, db::errorText(e));
    }
    return r;
}

} // namespace importacion
