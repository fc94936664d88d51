/*
 * Identifies the member a clock stock belongs to and stores the listed pigeons as his in the
 * paloma table. buscarSocio fills the member record that the holder check, the label lines and the
 * store work from, and variante supplies the per-source switches that grabarPalomasReloj obeys.
 * The store keeps a fixed order: convert and measure the rows, stop if a value is too long, ask
 * about rings held by others, and only then write, inside one transaction. No member or row is
 * remembered between calls, so the caller carries them from one step to the next.
 */
#include "clocks/existencias/Existencias.h"

#include "masterdata/pigeons/PalomasSocio.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace existencias {

QStringList FilaExistencia::columnas(int orden, bool conChip) const {
    QStringList c{QString::number(orden), pais, anilla, sexo, color};
    // The chip is the last column, so leaving it out shifts no other one.
    if (conChip) {
        c << chip;
    }
    return c;
}

SocioExistencias buscarSocio(db::Database& pal, const QString& licencia) {
    SocioExistencias r;
    r.licencia = licencia;
    r.licenciaReloj = u"0"_s;
    // The key may be a tandem pair's recording licence: its member serves.
    const std::optional<pigeons::Socio> so = pigeons::socioDeClave(pal, licencia);
    if (!so) {
        return r;
    }
    // For a tandem key this licence can differ from `licencia`. The clock licence is looked up by
    // this one, while the store writes r.licencia, the key as handed over, to psocio.
    r.slicencia = so->slicencia;
    r.club = so->sclub;
    r.nombreDueno = so->nombreMostrado().trimmed();
    db::Reader rl =
        pal.read(u"select slicenreloj from socios where slicencia = ?"_s, {so->slicencia});
    if (rl.next()) {
        const QString l = rl.text(0).trimmed();
        r.licenciaReloj = l.isEmpty() ? u"0"_s : l;
    }
    db::Reader rc = pal.read(u"select cnombre from club where ccodigo = ?"_s, {r.club});
    if (rc.next()) {
        r.nombreClub = rc.text(0);
    }
    return r;
}

bool esSocioDelReloj(db::Database& pal, const SocioExistencias& socio, const QString& licencia,
                     const QString& club) {
    // Several members can share a clock licence and club; the ordering makes the lowest slicencia
    // the one compared. The emptiness test keeps a member who was not found from matching a row
    // with a blank licence.
    db::Reader r = pal.read(
        u"select slicencia from socios where slicenreloj = ? and sclub = ? order by slicencia"_s,
        {licencia, club});
    return r.next() && !socio.slicencia.isEmpty() &&
           r.text(0).trimmed().compare(socio.slicencia.trimmed(), Qt::CaseInsensitive) == 0;
}

QString lineaSocio(const QString& licencia, const QString& nombre) {
    return u"Socio : "_s + licencia + u"  "_s + nombre;
}

QString lineaClub(const QString& club, const QString& nombre) {
    return u"Club  : "_s + club + u"  "_s + nombre;
}

namespace {

bool numero(const QString& s, qlonglong& v) {
    // The whole trimmed text must be an integer: "12A" and "" both give false.
    bool ok = false;
    v = s.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

bool mismaLicencia(const QString& a, const QString& b) {
    qlonglong va = 0, vb = 0;
    // Both sides must be numbers to compare by value: "007" and "7" match as 7, while "7" and "7A"
    // are compared as texts and differ.
    if (numero(a, va) && numero(b, vb)) {
        return va == vb;
    }
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The initialisers are positional and follow the member order of Variante, so a field inserted
// there shifts the values of each row here. The rows are static, which keeps the returned
// reference valid after the call.
const Variante& variante(Origen o) {
    using F = anillas::FormaAnillaReloj;
    // One row per source: ring rule, licence check, colour "0", sex code,
    // colour, chip, count, refresh, close.
    static const Variante tipes{F::Listada, false, false, false, false, true, false, false, false};
    static const Variante benzing{F::NumeroReloj, true, true, true, true, true, true, true, false};
    static const Variante deroru{F::NumeroReloj, false, false, false, false,
                                 false,          false, true,  true};
    static const Variante mega{F::Listada, false, false, false, false, true, false, true, true};
    static const Variante bricon{F::NumeroReloj, false, false, false, true,
                                 true,           false, true,  false};
    static const Variante tipesCom{F::Listada, false, false, false, true,
                                   true,       false, false, false};
    switch (o) {
    case Origen::Tipes:
        return tipes;
    case Origen::Benzing:
        return benzing;
    case Origen::Deroru:
        return deroru;
    case Origen::Mega:
        return mega;
    case Origen::Bricon:
        return bricon;
    case Origen::TipesCom:
        break;
    }
    return tipesCom;
}

namespace {

// The widths of paloma's text columns as this season's table has them.
struct Anchos {
    // Fallback widths, used when the table definition lacks the column, gives it another type or
    // reports no size.
    int psocio = 10, pclub = 4, psexo = 10, pcolor = 25, panilla = 15, psnombre = 50, pais = 3,
        chip = 255;
};

Anchos anchosPaloma(db::Database& pal) {
    Anchos a;
    const db::TableDef t = pal.tableDef(u"paloma"_s);
    auto ancho = [&t](const char16_t* campo, int& w) {
        const QString c = QString::fromUtf16(campo);
        // A size of 0 must not replace the default: the store's length check would then refuse any
        // value that is not empty.
        if (t.hasField(c) && t.field(c).type == db::FieldType::Text && t.field(c).size > 0) {
            w = t.field(c).size;
        }
    };
    ancho(u"psocio", a.psocio);
    ancho(u"pclub", a.pclub);
    ancho(u"psexo", a.psexo);
    ancho(u"pcolor", a.pcolor);
    ancho(u"panilla", a.panilla);
    ancho(u"psnombre", a.psnombre);
    ancho(u"pais", a.pais);
    ancho(u"chip", a.chip);
    return a;
}

QString sexoGrabado(const QString& sexo, const Variante& v) {
    // With a numeric variant "1" becomes "Hembra" and "2" becomes "Macho"; a text that is not a
    // number, such as "H", is stored as it is, trimmed.
    if (v.sexoNumerico) {
        bool ok = false;
        const double n = sexo.trimmed().toDouble(&ok);
        if (ok) {
            return n == 1 ? u"Hembra"_s : u"Macho"_s;
        }
    }
    return sexo.trimmed();
}

} // namespace

// An empty result makes grabarPalomasReloj list the ring in `ilegibles` and skip the row. The
// width of the ring column is measured by that caller.
QString anillaGrabada(const FilaExistencia& f, const Variante& v) {
    const anillas::AnillaReloj a = anillas::AnillaDeReloj(f.anilla, v.anilla);
    // The normalising rule needs the year, a separator and a number.
    if (!a.conNumero || (v.anilla != anillas::FormaAnillaReloj::Listada && f.anilla.size() < 3)) {
        return {};
    }
    return a.anilla;
}

QStringList anillasAjenas(db::Database& pal, const QStringList& anillas, const QString& licencia) {
    QStringList r;
    QSet<QString> vistas;
    for (const QString& a : anillas) {
        // `vistas` limits the work to one query per distinct ring and keeps repeats out of the
        // result.
        if (a.isEmpty() || vistas.contains(a)) {
            continue;
        }
        vistas.insert(a);
        if (pal.exists(u"select panilla from paloma where panilla = ? and psocio <> ?"_s,
                       {a, licencia})) {
            r << a;
        }
    }
    return r;
}

ResultadoGrabacion grabarPalomasReloj(db::Database& pal, const QList<FilaExistencia>& filas,
                                      Origen origen, const ContextoGrabacion& c,
                                      const std::function<bool(const QStringList&)>& moverAjenas) {
    const Variante& v = variante(origen);
    const Anchos w = anchosPaloma(pal);
    ResultadoGrabacion r;

    // Every value must fit its column: a value cut short could name another
    // member, club or pigeon, so the store is refused before any write.
    const auto cabe = [&r](const QString& campo, const QString& valor, int ancho,
                           const QString& anilla = {}) {
        // Only the first value that does not fit is reported: once `rechazo` is set, later calls
        // leave it alone.
        if (!r.rechazo.isEmpty() || valor.size() <= ancho) {
            return;
        }
        r.rechazo = u"No se ha grabado ninguna paloma: "_s + campo + u" \""_s + valor + u"\""_s +
                    (anilla.isEmpty() ? QString() : u" de la anilla "_s + anilla) +
                    u" tiene más de "_s + QString::number(ancho) + u" caracteres."_s;
    };
    const QString socio = c.socio.licencia;
    const QString club = c.socio.club.trimmed();
    const QString nombre = c.socio.nombreDueno;
    // These three values go into each written row, so they are measured once, before the rows.
    cabe(u"la licencia"_s, socio, w.psocio);
    cabe(u"el club"_s, club, w.pclub);
    cabe(u"el nombre"_s, nombre, w.psnombre);

    struct Valores {
        QString anilla, color, chip, sexo, pais;
    };
    QList<Valores> valores;
    QStringList anillas;
    for (const FilaExistencia& f : filas) {
        Valores x;
        x.anilla = anillaGrabada(f, v);
        // A ring that is too wide does not refuse the store. Cleared here, it takes the unreadable
        // branch below and the other rows go on.
        if (x.anilla.size() > w.panilla) {
            x.anilla.clear();
        }
        if (x.anilla.isEmpty()) {
            r.ilegibles << f.anilla.trimmed();
            continue;
        }
        x.color = v.conColor ? f.color.trimmed() : QString();
        // Tested after trimming, so " 0 " also counts as no colour. The empty text then leaves the
        // colour of an existing pigeon as it was.
        if (v.colorCeroVacio && x.color == u"0"_s) {
            x.color.clear();
        }
        x.chip = v.conChip ? f.chip.trimmed() : QString();
        x.sexo = sexoGrabado(f.sexo, v);
        x.pais = f.pais.trimmed();
        cabe(u"el color"_s, x.color, w.pcolor, x.anilla);
        cabe(u"el chip"_s, x.chip, w.chip, x.anilla);
        cabe(u"el sexo"_s, x.sexo, w.psexo, x.anilla);
        cabe(u"el país"_s, x.pais, w.pais, x.anilla);
        anillas << x.anilla;
        valores << x;
    }
    if (!r.rechazo.isEmpty()) {
        r.ilegibles.clear();
        return r;
    }

    // Asked before the transaction opens, so no transaction stays open while the callback waits
    // for an answer.
    r.ajenas = anillasAjenas(pal, anillas, socio);
    QSet<QString> omitidas;
    // An empty `moverAjenas` counts as a No: the rings of other members are then skipped.
    if (!r.ajenas.isEmpty() && !(moverAjenas && moverAjenas(r.ajenas))) {
        r.ajenasOmitidas = r.ajenas;
        omitidas = QSet<QString>(r.ajenas.begin(), r.ajenas.end());
    }

    // The single commit comes after the loop, so an exception part way leaves none of the rows
    // committed.
    db::Transaction t(pal);
    for (const Valores& x : valores) {
        if (omitidas.contains(x.anilla)) {
            continue;
        }
        // Looked up as each row's turn comes, so a ring listed twice is inserted by its first row
        // and updated by its second. Such a new ring adds two to `contadas`, or one when
        // cuentaSoloNuevas is set.
        const bool existe =
            pal.exists(u"select panilla from paloma where panilla = ?"_s, {x.anilla});
        if (existe) {
            // The pigeon keeps what the clock does not know of it.
            pal.execute(
                u"update paloma set psocio = ?, pclub = ?, psexo = ?, psnombre = ?, "
                "pais = ?, pcolor = iif(? = '', pcolor, ?), chip = iif(? = '', chip, ?) "
                "where panilla = ?"_s,
                {socio, club, x.sexo, nombre, x.pais, x.color, x.color, x.chip, x.chip, x.anilla});
        } else {
            pal.execute(u"insert into paloma (psocio, pclub, psexo, pcolor, ppadre, pmadre, "
                        "pobserv, panilla, psnombre, pfechanac, pais, chip) "
                        "values (?, ?, ?, ?, '', '', '', ?, ?, '', ?, ?)"_s,
                        {socio, club, x.sexo, x.color, x.anilla, nombre, x.pais, x.chip});
        }
        if (!v.cuentaSoloNuevas || !existe) {
            ++r.contadas;
        }
    }
    t.commit();
    // Also true when there was no row to write; `contadas` tells how many were counted.
    r.grabado = true;
    return r;
}

} // namespace existencias
