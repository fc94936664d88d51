/*
 * Reads arrivals from a Benzing or Tipes database and stages them in the report database, one row
 * per pigeon. ComenzarRelojTC checks the race and the vendor's database, opens a transaction,
 * empties the staging table and runs the reader chosen by lectorDe. Each reader joins the vendor's
 * flights to its pigeons and passes them to Escritura, which finds the member, the distance and
 * the flight time. Pigeons that cannot be matched are listed in omitidas and the reading goes on,
 * while unreadable data throws, and the transaction ends without a commit.
 */
#include "venue/llegadas/LecturaRelojTC.h"

#include "clocks/arrivals/TablaImportacion.h"
#include "common/anillas/Anillas.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "venue/common/SeleccionColombodromo.h"
#include "venue/common/VueloColombodromo.h"

#include <QDateTime>
#include <QHash>
#include <QTime>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

constexpr int kAnchoAnilla = 15;

// A key as the vendor's database compares texts: letter case and trailing
// blanks aside.
QString clave(const QString& t) {
    // Only blanks at the end are dropped: "AB1  " and "ab1" give the same key, " ab1" a different
    // one. Keys stored in a hash and keys looked up in it must both pass through here.
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') {
        --n;
    }
    return t.left(n).toCaseFolded();
}

// Stops the whole reading: the exception goes up to ComenzarRelojTC, which turns it into the
// result's message.
db::Error fallo(const QString& texto) {
    return db::Error(db::Error::TypeMismatch, texto);
}

// A date of day, month and year apart by dots, slashes or dashes; a year
// of two digits is of this century.
std::optional<QDate> leerFecha(const QString& t) {
    // "5.3.24" becomes "5/3/24" and then 5 March 2024. "31-02-2024" has three good numbers but is
    // no day of the calendar, so it gives nothing.
    QString s = t.trimmed();
    s.replace(u'.', u'/').replace(u'-', u'/');
    const QStringList partes = s.split(u'/');
    if (partes.size() != 3) {
        return std::nullopt;
    }
    int n[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        n[i] = partes[i].toInt(&ok);
        if (!ok || partes[i].isEmpty()) {
            return std::nullopt;
        }
    }
    // Goes by the number of characters typed, not by the value: "24" becomes 2024, while "0024"
    // stays the year 24.
    if (partes[2].size() <= 2) {
        n[2] += 2000;
    }
    const QDate d(n[2], n[1], n[0]);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// An arrival as the vendor keeps it: a date, one blank and the time
// "hh:mm:ss"; a date-and-time value of the database reads the same. Empty:
// the pigeon was not clocked.
struct Llegada {
    // While this is false, fecha and hora hold nothing and must not be used.
    bool llegada = false;
    QDate fecha;
    QString hora;
};

Llegada leerLlegada(const QVariant& v, const QString& anilla) {
    Llegada l;
    if (v.isNull() || v.toString().trimmed().isEmpty()) {
        return l;
    }
    QString t;
    // A date-and-time value is first written out as text, so both forms go through the same checks
    // below.
    if (v.typeId() == QMetaType::QDateTime) {
        t = v.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    } else {
        t = v.toString().trimmed();
    }
    // Cuts at the first blank and takes the eight characters after it, so "05.03.2024
    // 10:15:30.250" gives the time "10:15:30". With two blanks the eight characters are no valid
    // time, and the row is refused.
    const qsizetype blanco = t.indexOf(u' ');
    const std::optional<QDate> fecha = blanco < 0 ? std::nullopt : leerFecha(t.left(blanco));
    const QString hora = blanco < 0 ? QString() : t.mid(blanco + 1, 8);
    if (!fecha || !QTime::fromString(hora, u"HH:mm:ss"_s).isValid()) {
        throw fallo(u"la llegada '%1' de la anilla %2 no es una fecha y hora"_s.arg(t, anilla));
    }
    l.llegada = true;
    l.fecha = *fecha;
    l.hora = hora;
    return l;
}

// What escribir needs of a member. The coordinates stay as the database gave them, because an
// empty one must still be told from zero when the pigeon is staged.
struct Socio {
    QString licencia;
    QVariant ordenada, abcisa;
    QString huso;
};

// One pigeon to stage, as its reader found it.
struct Paloma {
    QString colombofilo; // the vendor's fancier number, trimmed
    QString anilla;
    QString rosor;
    Llegada llegada;
    QString carre;
};

// The row every reader stages: the member of the club carrying the fancier
// number, the loft (or the venue's) and its distance, the day, the path of
// the race's kind and the flight.
class Escritura {
public:
    // The race must be present, as it is dereferenced at once; ComenzarRelojTC checks that first.
    // The table and the input are kept by reference and have to outlive this object.
    Escritura(db::Database& pal, llegadas::TablaImportacion& tabla, const EntradaLectura& e)
        : tabla_(tabla), e_(e), c_(*e.contexto.carrera) {
        const bool utm = e.contexto.confutm;
        db::Reader r = pal.read(u"select slicenreloj, slicencia, sordenada, sabcisa, shuso, "
                                "sordenadl, sabcisl from socios where sclub = ? "
                                "order by slicencia"_s,
                                {e.contexto.club.codigo});
        while (r.next()) {
            const QString k = clave(r.text(0));
            // A member without a fancier number is skipped, so a pigeon whose fancier is blank
            // matches nobody. When two members share a number, the one with the lower licence
            // keeps it, thanks to the order of the query.
            if (k.isEmpty() || socios_.contains(k)) {
                continue;
            }
            // Columns 2 and 3 are the UTM pair, 5 and 6 the other one. Outside UTM the zone comes
            // from the club and not from the member.
            socios_.insert(k, {r.text(1), r.value(utm ? 2 : 5), r.value(utm ? 3 : 6),
                               utm ? r.text(4) : e.contexto.club.huso});
        }
        const llegadas::ContextoCarrera& k = c_.carrera;
        // The race's hours are the same for all its pigeons, so they are prepared once here and
        // reused for each flight.
        horas_ = PrepararHorasReloj({k.hora, QString::number(k.dias), k.amanecer, k.atardecer});
        const QString clase = k.clase;
        // The two paths are independent: a social race of kind "N" is on both. A race on neither
        // stages nothing, which escribir checks through escribe().
        caminoA_ = k.social || clase == u"P"_s;
        caminoB_ = QStringList{u"N"_s, u"A"_s, u"F"_s, u"R"_s}.contains(clase);
    }

    bool escribe() const { return caminoA_ || caminoB_; }

    void escribir(const Paloma& p, ResultadoLectura& r) {
        if (!escribe()) {
            return;
        }
        if (p.anilla.size() > kAnchoAnilla) {
            throw db::Error(
                db::Error::FieldTooSmall,
                u"la anilla %1 tiene m\u00e1s de %2 caracteres"_s.arg(p.anilla).arg(kAnchoAnilla));
        }
        const ContextoRelojTC& ctx = e_.contexto;
        const llegadas::ContextoCarrera& k = c_.carrera;
        llegadas::FilaImportacion f;
        f.codigo = k.codigo;
        f.club = ctx.club.codigo;
        f.anilla = p.anilla;
        f.rosor = p.rosor;
        f.carre = p.carre;
        // Depends on the second path alone: a social race of kind "N" gets 10, a race of kind "P"
        // gets no value.
        f.palenv = caminoB_ ? std::optional<int>(10) : std::nullopt;
        const auto socio = socios_.constFind(clave(p.colombofilo));
        QString ordenada, abcisa, ordenadaSuelta, abcisaSuelta;
        if (socio != socios_.cend()) {
            f.socio = socio->licencia;
            f.huso = socio->huso;
            // Both coordinates are needed; one alone counts as no loft and leaves the pigeon
            // without a distance.
            if (!vacio(socio->ordenada) && !vacio(socio->abcisa)) {
                ordenada = vb::Format(db::numberOf(socio->ordenada), u"0.00"_s);
                abcisa = vb::Format(db::numberOf(socio->abcisa), u"0.00"_s);
            }
        } else {
            // No member carries the number, so the pigeon is staged under the vendor's number with
            // the club's zone. GrabarLlegadas later completes a bare number with the club's
            // letter.
            f.socio = p.colombofilo;
            f.huso = ctx.club.huso;
        }
        if (k.ordenada && k.abcisa) {
            ordenadaSuelta = vb::Format(*k.ordenada, u"0.00"_s);
            abcisaSuelta = vb::Format(*k.abcisa, u"0.00"_s);
        }
        // Replaces both points, even those found for the member. It holds for any club that is not
        // "Normal"; as leerClubRelojTC fills the loft only for a "Colombodromo", other kinds end
        // up here with empty points and no distance.
        if (!ctx.club.normal()) {
            // Every pigeon of a venue flies from the venue's loft.
            ordenada = ctx.club.ordenada;
            abcisa = ctx.club.abcisa;
            ordenadaSuelta = c_.ordenadaUtm;
            abcisaSuelta = c_.abcisaUtm;
        }
        const QString distancia =
            ordenada.isEmpty() ? QString()
                               : distanciaMetros(ordenada, abcisa, ordenadaSuelta, abcisaSuelta);
        // The loft is staged only together with a distance, so a row never shows coordinates
        // without the metres they gave.
        if (!distancia.isEmpty()) {
            f.distancia = distancia.toDouble();
            f.ordenadas = ordenada;
            f.abcisas = abcisa;
        }
        if (p.llegada.llegada) {
            // The release date is needed only to count the day, so a race without one can still
            // stage pigeons that were not clocked.
            if (!k.suelta.isValid()) {
                throw fallo(u"el concurso %1 no tiene fecha de suelta"_s.arg(k.codigo));
            }
            f.comprobacion = p.llegada.hora;
            // The release day is day 1: released on the 5th and clocked on the 6th gives 1 + 1 =
            // 2.
            f.dia = QString::number(k.suelta.daysTo(p.llegada.fecha) + 1);
        } else {
            // A single blank marks a pigeon not clocked, in the time as well as in the day.
            f.comprobacion = u" "_s;
            f.dia = u" "_s;
        }
        // A pigeon not clocked keeps the default Vuelo, so tireal and velocidad are written as
        // formatted figures in either case. A missing distance goes into the calculation as "0".
        flight::Vuelo v;
        if (p.llegada.llegada) {
            v = CalcularTiempoVueloReloj(horas_, f.comprobacion, f.dia,
                                         distancia.isEmpty() ? u"0"_s : distancia);
        }
        f.tireal = vb::Format(v.tiempo, u"0.00"_s);
        f.velocidad = vb::Format(v.velocidad, u"0.0000"_s);
        // The first row staged for a race, licence and ring wins. A repeated one is dropped
        // without being counted in palomas or listed in omitidas.
        if (tabla_.existe(f.codigo, f.socio, f.anilla)) {
            return;
        }
        tabla_.anadir(f);
        ++r.palomas;
    }

private:
    static bool vacio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

    llegadas::TablaImportacion& tabla_;
    const EntradaLectura& e_;
    const CarreraRelojTC& c_;
    QHash<QString, Socio> socios_;
    flight::MinutosConcurso horas_;
    bool caminoA_ = false, caminoB_ = false;
};

// The callback is optional, and calling an empty std::function would throw.
void avanzar(const AvanceLectura& avance, qint64 hechas, qint64 total) {
    if (avance) {
        avance(hechas, total);
    }
}

// A row without a flight code is left out even when one of the code boxes is empty. The rest is an
// exact match, so "07" is not "7".
bool deLosCodigos(const QString& vuelo, const QStringList& codigos) {
    return !vuelo.isEmpty() && codigos.contains(vuelo);
}

// The venue's pigeons by number: fancier and electronic ring, the first row
// of each number.
struct PalomaTipes {
    QString colombofilo, rosor;
};

QHash<QString, PalomaTipes> palomasTipes(db::Database& vendedor) {
    QHash<QString, PalomaTipes> r;
    db::Reader t = vendedor.read(u"select nummer, zuechterid, Ering from tauben"_s);
    while (t.next()) {
        // The number is trimmed on both sides before the key is made, as leerVuelosTipes does with
        // its own, so the two sides meet.
        const QString k = clave(t.text(0).trimmed());
        if (!r.contains(k)) {
            r.insert(k, {t.text(1).trimmed(), t.text(2)});
        }
    }
    return r;
}

} // namespace

QString ResultadoLectura::aviso() const {
    if (omitidas.isEmpty()) {
        return {};
    }
    // The count goes on the first line and each pigeon with its reason on a line of its own.
    return u"Palomas no grabadas: %1\n"_s.arg(omitidas.size()) + omitidas.join(u'\n');
}

ResultadoLectura LeerResultadosBenzing(db::Database& vendedor, db::Database& pal,
                                       llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                       const AvanceLectura& avance) {
    ResultadoLectura r;
    bool ok = false;
    const QString entrada = e.carreraVendedor.trimmed();
    // Takes the race back from the chosen list line: "12  Nombre" is cut at the first blank and
    // gives 12. An empty line or one not starting with a number stops the reading with a message.
    const double carrera = entrada.section(u' ', 0, 0).toDouble(&ok);
    if (!ok) {
        r.detenida = true;
        r.mensaje = u"Elija un concurso del reloj"_s;
        return r;
    }
    struct PalomaBenzing {
        QString anilla, colombofilo, rosor;
    };
    QHash<QString, PalomaBenzing> palomas;
    {
        db::Reader p =
            vendedor.read(u"select electronic_id, ring_descriptor, fancier from pigeon"_s);
        while (p.next()) {
            const QString k = clave(p.text(0));
            // The first row of an electronic ring is kept. The key ignores letter case and
            // trailing blanks, while rosor keeps the ring as the vendor wrote it.
            if (!palomas.contains(k)) {
                palomas.insert(k, {p.text(1), p.text(2).trimmed(), p.text(0)});
            }
        }
    }
    struct Resultado {
        double id;
        QString electronico;
        QVariant llegada;
        QString cesta;
    };
    QList<Resultado> resultados;
    {
        db::Reader t = vendedor.read(u"select race_id, id, electronic_id, arrival_datetime, "
                                     "basket_datetime from race_training_result"_s);
        while (t.next()) {
            // The race is compared as a number, not as text, so "012" and "12" are the same race.
            if (vb::Val(t.text(0)) == carrera) {
                resultados.append({vb::Val(t.text(1)), t.text(2), t.value(3), t.text(4)});
            }
        }
    }
    // The order by id has an effect: escribir keeps the first row of a repeated ring, so the
    // result with the lowest id is the one staged.
    std::stable_sort(resultados.begin(), resultados.end(),
                     [](const Resultado& a, const Resultado& b) { return a.id < b.id; });
    Escritura escritura(pal, tabla, e);
    qint64 hechas = 0;
    for (const Resultado& x : std::as_const(resultados)) {
        // Counted before the checks below, so that progress reaches the total even when pigeons
        // are left out.
        avanzar(avance, ++hechas, resultados.size());
        const auto p = palomas.constFind(clave(x.electronico));
        if (p == palomas.cend()) {
            r.omitidas << u"%1: sin paloma en el reloj"_s.arg(x.electronico.trimmed());
            continue;
        }
        if (p->anilla.trimmed().isEmpty()) {
            r.omitidas << u"%1: paloma sin anilla"_s.arg(x.electronico.trimmed());
            continue;
        }
        Paloma paloma;
        paloma.colombofilo = p->colombofilo;
        paloma.anilla = p->anilla;
        paloma.rosor = p->rosor;
        paloma.llegada = leerLlegada(x.llegada, p->anilla);
        // The first ten characters are the date: "05.03.2024 08:00:00" is staged as "05/03/2024".
        paloma.carre = QString(x.cesta.left(10)).replace(u'.', u'/');
        escritura.escribir(paloma, r);
    }
    return r;
}

namespace {

// The ring a Tipes row stages: a text, or the reason it is left out (empty).
struct AnillaFila {
    QString anilla;
    QString omitida;
};

// The rows of a Tipes table of flights (its pigeon number in `numero`), each
// of a flight typed, with the pigeon of its number and the ring `anillaDe`
// gives that number.
ResultadoLectura leerVuelosTipes(db::Database& vendedor, db::Database& pal,
                                 llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                 const AvanceLectura& avance, const QString& tablaVuelos,
                                 const QString& numero,
                                 const std::function<AnillaFila(const QString&)>& anillaDe) {
    // Shared by trainings and races, which differ in table, number column and the way anillaDe
    // finds the ring. The table and column names go into the SQL as they are, since a name cannot
    // be a parameter; both callers pass literals.
    ResultadoLectura r;
    const QHash<QString, PalomaTipes> palomas = palomasTipes(vendedor);
    struct Fila {
        QString numero;
        QVariant llegada;
        QString vuelo;
    };
    QList<Fila> filas;
    {
        db::Reader t =
            vendedor.read(u"select "_s + numero + u", konstatiert, flugid from "_s + tablaVuelos);
        while (t.next()) {
            filas.append({t.text(0).trimmed(), t.value(1), t.text(2)});
        }
    }
    Escritura escritura(pal, tabla, e);
    qint64 hechas = 0;
    for (const Fila& x : std::as_const(filas)) {
        // The total covers the whole table, so rows of other flights count as progress too.
        avanzar(avance, ++hechas, filas.size());
        if (!deLosCodigos(x.vuelo, e.codigos)) {
            continue;
        }
        const auto p = palomas.constFind(clave(x.numero));
        if (p == palomas.cend()) {
            r.omitidas << u"%1: sin paloma en el reloj"_s.arg(x.numero);
            continue;
        }
        // Asked only for rows of a chosen flight whose pigeon exists, so an error thrown by
        // anillaDe cannot come from a row that would not be staged anyway.
        const AnillaFila anilla = anillaDe(x.numero);
        if (!anilla.omitida.isEmpty()) {
            r.omitidas << x.numero + u": "_s + anilla.omitida;
            continue;
        }
        Paloma paloma;
        paloma.colombofilo = p->colombofilo;
        paloma.anilla = anilla.anilla;
        paloma.rosor = p->rosor;
        paloma.llegada = leerLlegada(x.llegada, anilla.anilla);
        // Here the column carries the flight's code, where the Benzing reader puts the basket
        // date.
        paloma.carre = x.vuelo;
        escritura.escribir(paloma, r);
    }
    return r;
}

} // namespace

ResultadoLectura LeerEntrenamientoTipes(db::Database& vendedor, db::Database& pal,
                                        llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                        const AvanceLectura& avance) {
    return leerVuelosTipes(vendedor, pal, tabla, e, avance, u"strainingdata"_s, u"taubennummer"_s,
                           [&](const QString& numero) {
                               const anillas::AnillaReloj a =
                                   anillas::AnillaTipesColombodromo(numero, e.hoy);
                               // A ring without a number is reported as left out and the reading
                               // continues with the next row.
                               return a.conNumero ? AnillaFila{a.anilla, {}}
                                                  : AnillaFila{{}, u"anilla sin n\u00famero"_s};
                           });
}

ResultadoLectura LeerVuelosTipes(db::Database& vendedor, db::Database& pal,
                                 llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                 const AvanceLectura& avance) {
    // The season's rings by their number: the seven characters after the year.
    QHash<QString, QStringList> anillasTemporada;
    {
        db::Reader a = pal.read(u"select panilla from paloma order by panilla"_s);
        while (a.next()) {
            // Files each ring under its characters 3 to 9, counting from 0: "24-0123456" goes
            // under "0123456". Several rings can share a number, hence a list, which keeps the
            // order of the query.
            const QString anilla = a.text(0);
            anillasTemporada[anilla.mid(3, 7)] << anilla;
        }
    }
    return leerVuelosTipes(
        vendedor, pal, tabla, e, avance, u"flugdaten"_s, u"taubennr"_s, [&](const QString& numero) {
            if (numero.isEmpty()) {
                return AnillaFila{{}, u"paloma sin n\u00famero"_s};
            }
            // The number must match as written: "123456" does not find a ring filed under
            // "0123456".
            const QStringList delNumero = anillasTemporada.value(numero);
            for (const QString& otra : delNumero) {
                // A number two years' rings share could be another's pigeon.
                if (otra.left(2) != delNumero.first().left(2)) {
                    throw fallo(u"el n\u00famero %1 es de anillas de dos a\u00f1os: %2 y %3"_s.arg(
                        numero, delNumero.first().trimmed(), otra.trimmed()));
                }
            }
            // A number with no ring in the season is staged as the ring itself, so the pigeon is
            // not lost.
            return AnillaFila{delNumero.isEmpty() ? numero : delNumero.first(), {}};
        });
}

LectorRelojTC lectorDe(ModoRelojTC modo, bool entrenamiento) {
    // The training mark is ignored for Benzing, which has a single reader.
    if (modo == ModoRelojTC::Benzing) {
        return LectorRelojTC::ResultadosBenzing;
    }
    return entrenamiento ? LectorRelojTC::EntrenamientoTipes : LectorRelojTC::VuelosTipes;
}

namespace {

QString noLeida(const QString& ruta, const std::exception& x) {
    return u"No se ha le\u00eddo la base del colomb\u00f3dromo '%1': %2"_s.arg(ruta,
                                                                               db::errorText(x));
}

} // namespace

QStringList carrerasVendedor(db::Database& vendedor, ModoRelojTC modo, bool entrenamiento) {
    try {
        return listaCarrerasVendedor(vendedor, modo, entrenamiento);
    } catch (const db::Error& x) {
        // Keeps the error's number for callers that test it, and adds the path of the vendor's
        // database to the text.
        throw db::Error(x.number(), noLeida(vendedor.path(), x));
    }
}

ResultadoLectura ComenzarRelojTC(ProgramState& s, db::Database& vendedor, LectorRelojTC lector,
                                 const EntradaLectura& e, const AvanceLectura& avance) {
    ResultadoLectura r;
    // Comes before everything else because Escritura dereferences the race without asking.
    if (!e.contexto.carrera) {
        r.detenida = true;
        r.mensaje = u"No hay Concurso"_s;
        return r;
    }
    try {
        if (!vendedor.isOpen()) {
            r.detenida = true;
            r.mensaje = u"No hay Base de Datos del Colombodromo abierta"_s;
            return r;
        }
        db::Database& informe = core::abrirInforme(s);
        // Opened before the table is emptied, so a reading that fails or stops leaves the rows
        // staged earlier as they were.
        db::Transaction t(informe);
        llegadas::TablaImportacion tabla(informe);
        tabla.vaciar();
        switch (lector) {
        case LectorRelojTC::ResultadosBenzing:
            r = LeerResultadosBenzing(vendedor, s.dbPal, tabla, e, avance);
            break;
        case LectorRelojTC::EntrenamientoTipes:
            r = LeerEntrenamientoTipes(vendedor, s.dbPal, tabla, e, avance);
            break;
        case LectorRelojTC::VuelosTipes:
            r = LeerVuelosTipes(vendedor, s.dbPal, tabla, e, avance);
            break;
        }
        // Leaves without a commit, so the emptying is not kept either; the message set by the
        // reader goes to the caller.
        if (r.detenida) {
            return r;
        }
        t.commit();
    } catch (const std::exception& x) {
        // Clears the result first: when the commit itself throws, r already holds the reader's
        // counts for rows that were not kept.
        r = {};
        r.detenida = true;
        r.mensaje = noLeida(vendedor.path(), x);
    }
    return r;
}

} // namespace colombodromo
