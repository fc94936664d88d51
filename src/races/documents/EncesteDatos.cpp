/*
 * Lists the members and pigeons basketed for a race and fills the report table enceste for the
 * forms printed from it. The fillers first read what they need from the season database pal, then
 * go through rellenar, which empties the table and writes the new rows in one transaction. The CN1
 * form and the basket list share escribirPorPaloma, which chains each member's pigeons in
 * PalomasCarrera and binds a single prepared statement column by column. The CN3 form and a
 * member's own list build a map per row and hand it to FilasEnceste. Members are matched through
 * clave() throughout.
 */
#include "races/documents/EncesteDatos.h"

#include "core/ReglasConfiguracion.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/entry/PalomasSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <QVariantMap>
#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace documentos {

namespace {

// A licence as the engine finds it: letter case and trailing blanks aside.
QString clave(const QString& licencia) {
    // Blanks in front are kept, so callers trim first when the text may have them.
    return vb::RTrim(licencia).toCaseFolded();
}

// Printed in place of an empty province, as a dotted line of 29 characters.
const QString kSinProvincia(29, u'.');

} // namespace

// Letters are matched exactly; an unknown one gives an empty name.
QString nombreModalidad(const QString& mcampto) {
    static const QHash<QString, QString> nombres{{u"V"_s, u"Velocidad"_s},
                                                 {u"M"_s, u"Medio Fondo"_s},
                                                 {u"F"_s, u"Fondo"_s},
                                                 {u"G"_s, u"Gran Fondo"_s},
                                                 {u"E"_s, u"Entrenamiento"_s}};
    return nombres.value(mcampto);
}

QString nombreClaseCn1(const QString& letra) {
    static const QHash<QString, QString> nombres{{u"N"_s, u"Nacional"_s},   {u"S"_s, u"Social"_s},
                                                 {u"F"_s, u"Federativo"_s}, {u"R"_s, u"Rayon"_s},
                                                 {u"P"_s, u"Pichon"_s},     {u"A"_s, u"Regional"_s},
                                                 {u"E"_s, u"Esposicion"_s}};
    return nombres.value(letra);
}

// Everything but a capital "A" counts as young, an empty letter included.
QString nombreEdadCn1(const QString& letra) {
    return letra == u"A"_s ? u"Adulto"_s : u"Jovenes"_s;
}

// Two community codes are returned as they are; any other, an empty one included, falls back to
// "Zir".
QString regionImpresos(const QString& comunidad) {
    const QString codigo = core::codigoComunidad(comunidad);
    return codigo == u"Kor"_s || codigo == u"Dal"_s ? codigo : u"Zir"_s;
}

// ---- Lists

SociosEnceste sociosEnceste(db::Database& pal, const QString& codigo,
                            const std::optional<QString>& club) {
    entrada::prepararIndices(pal);
    const QString c = vb::Trim(codigo);
    // Names and clubs of every member, and each member's rows in the race,
    // each in one read.
    QHash<QString, std::pair<QString, QString>> miembros;
    for (db::Reader r = pal.read(u"select slicencia, snombre, sclub from socios"_s); r.next();) {
        // The first of a repeated licence, as a find meets it.
        if (const QString k = clave(r.text(0)); !miembros.contains(k)) {
            miembros.insert(k, {r.text(1), vb::Trim(r.text(2))});
        }
    }
    QHash<QString, int> enviadas;
    for (db::Reader r = pal.read(u"select socio, count(*) from coldeta where codigo = ? "
                                 u"group by socio"_s,
                                 {c});
         r.next();) {
        // Adding instead of assigning merges groups whose licences differ only in case or outer
        // blanks. The count covers the whole race whatever the club filter: with 5 rows of which 3
        // are the club's, the member shows 5 while lista.palomas grows by 3.
        enviadas[clave(vb::Trim(r.text(0)))] += static_cast<int>(r.number(1));
    }
    SociosEnceste lista;
    QString sql = u"select socio, distancia from coldeta where codigo = ?"_s;
    db::Params params{c};
    if (club) {
        sql += u" and club = ?"_s;
        params << vb::Trim(*club);
    }
    QString anterior;
    // Without this flag a first row with an empty licence would look like a repeat of the empty
    // anterior and be dropped.
    bool primero = true;
    for (db::Reader r = pal.read(sql + u" order by socio"_s, params); r.next();) {
        // Counted before repeats are skipped, so this is the number of pigeon rows and not of
        // members.
        ++lista.palomas;
        const QString licencia = vb::Trim(r.text(0));
        // Works on adjacent rows, which the sort by socio provides.
        if (!primero && licencia == anterior) {
            continue;
        }
        primero = false;
        anterior = licencia;
        const auto m = miembros.value(clave(licencia));
        const QVariant d = r.value(1);
        // The distance is that of the member's first row, cut to whole units. A licence unknown to
        // socios keeps its line with empty name and club.
        lista.socios << SocioEnceste{.licencia = licencia,
                                     .nombre = m.first,
                                     .club = m.second,
                                     .palenv = QString::number(enviadas.value(clave(licencia))),
                                     .distancia = d.isNull() ? QString()
                                                             : QString::number(static_cast<qint64>(
                                                                   vb::Fix(db::numberOf(d))))};
    }
    return lista;
}

QList<PalomaEnceste> palomasEnceste(db::Database& pal, const QString& codigo,
                                    const QString& licencia, Orden orden) {
    QList<PalomaEnceste> palomas;
    // Entry order adds no sort clause and takes the rows as the engine returns them.
    for (db::Reader r =
             pal.read(u"select pais, anilla, rosor, comprobacion, dia from coldeta "
                      u"where codigo = ? and socio = ?"_s +
                          (orden == Orden::Llegada ? u" order by velocidad desc"_s : QString()),
                      {vb::Trim(codigo), vb::Trim(licencia)});
         r.next();) {
        palomas << PalomaEnceste{vb::Trim(r.text(0)), r.text(1), r.text(2), r.text(3), r.text(4)};
    }
    return palomas;
}

// ---- Prints

QString letraClase(const ImpresoCn1& v) {
    // "Social" gives "S"; an empty kind gives an empty letter, which matches none of the tests
    // made on it.
    return vb::UCase(vb::Left(v.clase, 1));
}

// Looks at the first three characters only: "12/3" gives 12 and "1234" gives 123.
double cestaCn1(const QString& cesta) {
    return vb::Val(vb::Left(cesta, 3));
}

QString plantillaCn1(const ImpresoCn1& v) {
    // The national flag decides first, without regard to ticks or kind letter.
    if (v.nacional) {
        return u"CN1Nacional.rpt"_s;
    }
    // The kind letter is the last ticked member's: none ticked, none.
    const bool marcados = std::any_of(v.socios.begin(), v.socios.end(),
                                      [](const SocioImpreso& m) { return m.marcado; });
    return marcados && letraClase(v) == u"S"_s ? u"encestessoc.rpt"_s : u"encestesReg.rpt"_s;
}

QString plantillaCn3(const ImpresoCn1& v) {
    return v.nacional ? u"Modcn3.rpt"_s : u"Modcn3Reg.rpt"_s;
}

namespace {

// Each member's values by licence, from the columns after slicencia: the
// first of a repeated licence, as a find meets it.
template <typename Valor, typename Leer>
QHash<QString, Valor> porLicencia(db::Database& pal, const QString& columnas, Leer leer) {
    // Column 0 is the licence, so the columns asked for start at index 1 in leer, which runs only
    // for rows that are kept.
    QHash<QString, Valor> m;
    for (db::Reader r = pal.read(u"select slicencia, "_s + columnas + u" from socios"_s);
         r.next();) {
        if (const QString k = clave(r.text(0)); !m.contains(k)) {
            m.insert(k, leer(r));
        }
    }
    return m;
}

struct Miembro {
    QString nombre, reloj, nreloj, tanden, nombreTanden;
};

QHash<QString, Miembro> leerMiembros(db::Database& pal) {
    return porLicencia<Miembro>(
        pal, u"snombre, reloj, snreloj, standen, snotanden"_s, [](const db::Reader& r) {
            // The positions follow the column list passed just above; change both together.
            return Miembro{r.text(1), r.text(2), r.text(3), r.text(4), r.text(5)};
        });
}

struct Paloma {
    QString socio, club, anilla, rosor, adujov;
};

// One member's pigeon rows of the race in the order asked, the stored one
// or the fastest first (equal speeds in stored order); the licence matched
// as the engine finds it.
QList<Paloma> palomasDeSocio(db::Database& pal, const QString& codigo, const QString& licencia,
                             Orden orden) {
    // Reads all the race's rows and picks the member's here, because the comparison folds case and
    // blanks on both sides. The sort of the query is kept.
    entrada::prepararIndices(pal);
    const QString k = clave(vb::Trim(licencia));
    QList<Paloma> palomas;
    for (db::Reader r =
             pal.read(u"select socio, club, anilla, rosor, adujov from coldeta "
                      u"where codigo = ? order by "_s +
                          (orden == Orden::Llegada ? u"velocidad desc, rowid"_s : u"rowid"_s),
                      {vb::Trim(codigo)});
         r.next();) {
        if (clave(vb::Trim(r.text(0))) == k) {
            palomas << Paloma{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)};
        }
    }
    return palomas;
}

// The rows of enceste written one after another through one statement, read
// again only when a row names other columns than the row before.
class FilasEnceste {
public:
    // Keeps a reference, so the database must outlive this object.
    explicit FilasEnceste(db::Database& informe) : informe_(informe) {}

    void insertar(const QVariantMap& fila) {
        QStringList claves = fila.keys();
        // claves_ starts empty, so the first row prepares the statement; rows with the same
        // columns then reuse it.
        if (claves != claves_) {
            QStringList columnas;
            for (const QString& k : claves) {
                columnas << u'[' + k + u']';
            }
            writer_ =
                informe_.writer(u"insert into enceste ("_s + columnas.join(u',') + u") values ("_s +
                                QStringList(claves.size(), u"?"_s).join(u',') + u')');
            // Set only after the new statement exists and moved last, as the list is still needed
            // to build it.
            claves_ = std::move(claves);
        }
        // The map's values come in the order of its keys, the same order in which the columns were
        // named.
        writer_.bindAll(fila.values());
        writer_.run();
    }

private:
    db::Database& informe_;
    QStringList claves_;
    db::Writer writer_;
};

// Empties enceste and runs `llenar` in one transaction: a failure leaves the
// table as it was.
template <typename Llenar> void rellenar(db::Database& informe, Llenar llenar) {
    db::Transaction t(informe);
    informe.execute(u"delete from enceste"_s);
    // llenar must write through the same informe, so that its rows fall inside this transaction;
    // an exception from it skips the commit.
    llenar();
    t.commit();
}

// The race's columns of every row of the CN1 forms and the clock list.
QVariantMap filaCarrera(const ImpresoCn1& v, const QString& federacion) {
    return {{u"modalidad"_s, vb::UCase(v.modalidad)},
            {u"nasofe"_s, v.clase},
            {u"cconcurso"_s, vb::Trim(v.codigo)},
            {u"concurso"_s, v.nombre},
            {u"federacion"_s, federacion}};
}

// Chooses between the two per-pigeon layouts that escribirPorPaloma writes.
enum class Forma { Cn1, ListaCestas };

// What the per-pigeon forms take of a race row.
struct PalomaForma {
    // Texts as stored; cutting and padding wait until a row is bound.
    QString anilla, rosor, macom, norva, comprobacion, dia, cesta;
};

// The race's pigeon rows read once, each member's in the order asked (the
// stored one, or the fastest first with equal speeds in stored order): the
// rows in one list, each chained to the next of its member.
class PalomasCarrera {
public:
    // Splits the rows into runs of equal socio and links them. In arrival order members
    // interleave: for A, B, A, A the links are 0 to 2 and 2 to 3, rows 1 and 3 end their chains,
    // and A's extremes are 0 and 3.
    PalomasCarrera(db::Database& pal, const QString& codigo, Orden orden) {
        entrada::prepararIndices(pal);
        // By member, the stored order within, comes straight from the index
        // on race and member.
        db::Reader r =
            pal.read(u"select socio, anilla, rosor, macom, Norva, comprobacion, dia, "
                     u"cesta from coldeta where codigo = ? order by "_s +
                         (orden == Orden::Llegada ? u"velocidad desc, rowid"_s : u"socio, rowid"_s),
                     {vb::Trim(codigo)});
        QString socio;
        QString k;
        qsizetype primera = -1; // the current run of one member's rows
        while (r.next()) {
            const qsizetype i = static_cast<qsizetype>(filas_.size());
            // Compares the stored text, so the key is worked out once per run instead of once per
            // row. A spelling that differs only in case starts a new run, which cerrar joins to
            // the same member.
            if (QString s = r.text(0); primera < 0 || s != socio) {
                // The finished run has to be recorded before k and primera are overwritten with
                // the new one.
                cerrar(k, primera, i - 1);
                socio = std::move(s);
                k = clave(vb::Trim(socio));
                primera = i;
            } else {
                // The row before belongs to the same run and is the last one stored, so back() is
                // its link.
                siguiente_.back() = i;
            }
            filas_.push_back(PalomaForma{r.text(1), r.text(2), r.text(3), r.text(4), r.text(5),
                                         r.text(6), r.text(7)});
            // Each row gets its link at the same index; -1 marks the end of a chain until a later
            // row or run is attached.
            siguiente_.push_back(-1);
        }
        // Records the last run; when the race has no rows primera is still -1 and nothing happens.
        cerrar(k, primera, static_cast<qsizetype>(filas_.size()) - 1);
    }

    // The member's first row, -1 when none; then the next of each.
    qsizetype primera(const QString& k) const {
        // k must already be a clave() of the trimmed licence, as the constructor stores it.
        const auto e = extremos_.constFind(k);
        return e == extremos_.cend() ? -1 : e->first;
    }
    // Expects an index obtained from primera or an earlier call; -1 must be caught by the caller
    // before asking.
    qsizetype siguiente(qsizetype i) const { return siguiente_[static_cast<size_t>(i)]; }
    const PalomaForma& operator[](qsizetype i) const { return filas_[static_cast<size_t>(i)]; }

private:
    // Chains a run of one member's rows after the member's earlier rows.
    void cerrar(const QString& k, qsizetype primera, qsizetype ultima) {
        if (primera < 0) {
            return;
        }
        // A member's first run sets both ends. A later one is hooked onto the old last row and
        // moves only the end, so the chain keeps the order of the query.
        if (auto e = extremos_.find(k); e == extremos_.end()) {
            extremos_.insert(k, {primera, ultima});
        } else {
            siguiente_[static_cast<size_t>(e->second)] = primera;
            e->second = ultima;
        }
    }

    std::vector<PalomaForma> filas_;
    // Parallel to filas_: the entry at i is the index of the same member's next row, or -1.
    std::vector<qsizetype> siguiente_;
    QHash<QString, std::pair<qsizetype, qsizetype>> extremos_; // first and last row
};

// The columns of a per-pigeon form's rows, in the order its statement binds
// them; enceste last, left out when the box is empty.
enum Columna {
    // The values serve both as bind positions and as indexes into kColumnas, so they must run from
    // 0 without gaps.
    kModalidad,
    kNasofe,
    kCconcurso,
    kConcurso,
    kFederacion,
    kProvincia,
    kLicconc,
    kLsocio,
    kSocio,
    kReloj,
    kNreloj,
    kClub,
    kDistancia,
    kAnilla,
    kAno,
    kRosor,
    kOrden,
    kHora,
    kMin,
    kSeg,
    kDia,
    kDesigs,
    kDesigsN,
    kCesta,
    kEnceste
};
// Must list the names in the exact order of Columna; a name out of place would send values to the
// wrong column without any error here.
constexpr const char16_t* kColumnas[] = {
    u"modalidad", u"nasofe",  u"cconcurso", u"concurso", u"federacion", u"provincia", u"licconc",
    u"lsocio",    u"socio",   u"reloj",     u"nreloj",   u"club",       u"distancia", u"anilla",
    u"a\u00f1o",  u"rosor",   u"orden",     u"hora",     u"min",        u"seg",       u"dia",
    u"desigs",    u"desigsN", u"cesta",     u"enceste"};

db::Writer filasPorPaloma(db::Database& informe, bool conEnceste) {
    // kEnceste is 24, so the statement has 24 columns without it and 25 with it. Being last, it
    // can be dropped without shifting the others.
    const int n = conEnceste ? kEnceste + 1 : kEnceste;
    QStringList columnas, marcas;
    for (int c = 0; c < n; ++c) {
        columnas << u'[' + QString::fromUtf16(kColumnas[c]) + u']';
        marcas << u"?"_s;
    }
    return informe.writer(u"insert into enceste ("_s + columnas.join(u',') + u") values ("_s +
                          marcas.join(u',') + u')');
}

// An empty text counts as blank too.
bool enBlanco(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u' '; });
}

// The per-pigeon forms: the CN1 form and the basket list differ in the
// order of a member's pigeons, the seconds and the basket. The race's
// values are bound once, a member's once for his rows, and a row binds
// only its pigeon's.
void escribirPorPaloma(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                       const QString& federacion, Forma forma) {
    // The national licence takes both the kind letter N and the national flag.
    const bool conLicnac = letraClase(v) == u"N"_s && v.nacional;
    struct Reloj {
        QString licnac, reloj, nreloj;
    };
    // The national licence only where the form prints it.
    const QHash<QString, Reloj> miembros = porLicencia<Reloj>(
        pal, conLicnac ? u"reloj, snreloj, licnac"_s : u"reloj, snreloj"_s,
        [conLicnac](const db::Reader& r) {
            // Column 3 is in the select only when conLicnac is set, so it may not be read
            // otherwise.
            return Reloj{conLicnac ? r.text(3) : QString(), r.text(1), r.text(2)};
        });
    const QHash<QString, QString> clubes = condicionesclub::nombresClubes(pal);
    // The basket list keeps entry order whatever v.orden says; the CN1 form follows it.
    const PalomasCarrera palomas(pal, v.codigo,
                                 forma == Forma::Cn1 ? v.orden : Orden::Introduccion);
    const bool social = letraClase(v) == u"S"_s;
    const bool conHora = v.comprobacion;
    // Width of the seconds: from "14:05:33.25" the CN1 form takes "33.25" and the basket list
    // "33".
    const int segundos = forma == Forma::Cn1 ? 5 : 2;
    const QString blanco = u" "_s;
    rellenar(informe, [&] {
        db::Writer filas = filasPorPaloma(informe, !v.enceste.isEmpty());
        filas.bind(kModalidad, vb::UCase(v.modalidad));
        filas.bind(kNasofe, v.clase);
        filas.bind(kCconcurso, vb::Trim(v.codigo));
        filas.bind(kConcurso, v.nombre);
        filas.bind(kFederacion, federacion);
        filas.bind(kProvincia,
                   vb::Trim(v.provincia).isEmpty() ? kSinProvincia : vb::Trim(v.provincia));
        // Same condition as the one that built the statement; without the column there is no
        // position to bind.
        if (!v.enceste.isEmpty()) {
            filas.bind(kEnceste, v.enceste);
        }
        // Outside social races the marks are blank on every row, so they are bound once here; in
        // social races the pigeon loop binds them instead.
        if (!social) {
            filas.bind(kDesigs, blanco);
            filas.bind(kDesigsN, blanco);
        }
        for (const SocioImpreso& s : v.socios) {
            if (!s.marcado) {
                continue;
            }
            const QString licencia = vb::Trim(s.licencia);
            const QString k = clave(licencia);
            qsizetype i = palomas.primera(k);
            // A ticked member with no pigeons in the race gets no row.
            if (i < 0) {
                continue;
            }
            const auto m = miembros.constFind(k);
            const bool hay = m != miembros.cend();
            const QString lic = vb::LSet(licencia, 10);
            filas.bind(kLicconc, lic);
            // In the national case a member missing from socios prints an empty licence here,
            // while licconc still carries the club one.
            filas.bind(kLsocio, conLicnac ? (hay ? m->licnac : QString()) : lic);
            filas.bind(kSocio, vb::LSet(s.nombre, 30));
            filas.bind(kReloj, vb::LSet(hay ? m->reloj : QString(), 10));
            filas.bind(kNreloj, vb::LSet(hay ? m->nreloj : QString(), 15));
            filas.bind(kClub, clubes.value(vb::Trim(s.club)));
            // Without the arrival check in v.comprobacion the distance is left empty, like the
            // times below.
            filas.bind(kDistancia, conHora ? vb::LSet(s.distancia, 7) : QString());
            // Follows the member's chain until -1, numbering his pigeons from 1.
            for (int orden = 1; i >= 0; i = palomas.siguiente(i), ++orden) {
                const PalomaForma& p = palomas[i];
                // Positions count from 0 here, so 3 is the fourth character: "23-1234567" gives
                // "1234567", with the year "23" taken separately.
                filas.bind(kAnilla, vb::LSet(QStringView(p.anilla).mid(3, 8), 12));
                filas.bind(kAno, vb::LSet(QStringView(p.anilla).left(2), 2));
                filas.bind(kRosor, vb::LSet(p.rosor, 15));
                filas.bind(kOrden, orden);
                // No arrival, or the basketing form: no time and no day.
                const QStringView c = conHora && !flight::sinLlegada(p.comprobacion)
                                          ? QStringView(p.comprobacion)
                                          : QStringView();
                // Fixed places again: hour at 0, minutes at 3, seconds at 6. An empty c gives
                // blanks of the right width.
                const QString hora = vb::LSet(c.mid(0, 2), 2);
                filas.bind(kHora, hora);
                filas.bind(kMin, vb::LSet(c.mid(3, 2), 2));
                filas.bind(kSeg, vb::LSet(c.mid(6, segundos), segundos));
                // The day follows the hour: where the hour is blank the day is blanked too, even
                // if the row has one stored.
                filas.bind(kDia, vb::LSet(enBlanco(hora) ? QStringView() : p.dia, 2));
                if (social) {
                    filas.bind(kDesigs, vb::LSet(p.macom, 1));
                    filas.bind(kDesigsN, vb::LSet(p.norva, 1));
                }
                // The CN1 form shows the basket from its first three characters, with or without
                // times. The basket list takes the whole number, and 0 when no times are printed.
                filas.bind(kCesta, forma == Forma::Cn1 ? cestaCn1(p.cesta)
                                   : conHora           ? vb::Val(p.cesta)
                                                       : 0.0);
                // By now every position has been bound at one of the three levels: race, member or
                // pigeon.
                filas.run();
            }
        }
    });
}

} // namespace

void escribirCn1(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                 const QString& federacion) {
    escribirPorPaloma(informe, pal, v, federacion, Forma::Cn1);
}

void escribirListaCestasCn1(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                            const QString& federacion) {
    escribirPorPaloma(informe, pal, v, federacion, Forma::ListaCestas);
}

// One row per member of v.socios, ticked or not, with clocks and club but no pigeon data.
void escribirCn3(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                 const QString& federacion) {
    const QHash<QString, Miembro> miembros = leerMiembros(pal);
    const QHash<QString, QString> clubes = condicionesclub::nombresClubes(pal);
    rellenar(informe, [&] {
        FilasEnceste filas(informe);
        for (const SocioImpreso& s : v.socios) {
            const auto m = miembros.constFind(clave(vb::Trim(s.licencia)));
            // Members not found in socios are still written, with blank clock fields.
            const bool hay = m != miembros.cend();
            QVariantMap fila = filaCarrera(v, federacion);
            fila.insert(u"lsocio"_s, vb::LSet(vb::Trim(s.licencia), 10));
            fila.insert(u"socio"_s, vb::LSet(s.nombre, 30));
            fila.insert(u"reloj"_s, vb::LSet(hay ? m->reloj : QString(), 10));
            fila.insert(u"nreloj"_s, vb::LSet(hay ? m->nreloj : QString(), 15));
            fila.insert(u"club"_s, clubes.value(vb::Trim(s.club)));
            // lclub carries the club's code, next to its name in club.
            fila.insert(u"lclub"_s, vb::Trim(s.club));
            filas.insertar(fila);
        }
    });
}

// Lists the pigeons of the one member given by licencia; v supplies the race and the order, and
// its member list isn't used.
void escribirEncestesMio(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                         const QString& licencia, const QString& propietario) {
    const QHash<QString, Miembro> miembros = leerMiembros(pal);
    const QHash<QString, QString> clubes = condicionesclub::nombresClubes(pal);
    const QString codigo = vb::Trim(v.codigo);
    QString provincia;
    for (db::Reader r =
             pal.read(u"select top 1 coprovincia from concurso where cocodigo = ?"_s, {codigo});
         r.next();) {
        provincia = r.text(0);
    }
    // Covers both a race that wasn't found and one with an empty province.
    if (provincia.isEmpty()) {
        provincia = kSinProvincia;
    }
    const QList<Paloma> palomas = palomasDeSocio(pal, codigo, licencia, v.orden);
    rellenar(informe, [&] {
        FilasEnceste filas(informe);
        int orden = 0;
        for (const Paloma& p : palomas) {
            const QString anilla = vb::Trim(p.anilla);
            QString nombre;
            if (const auto m = miembros.constFind(clave(vb::Trim(p.socio))); m != miembros.cend()) {
                // The name in nombreTanden replaces the member's own when tanden says "SI" in any
                // letter case and that name isn't empty. Either is printed in capitals, and an
                // unknown member leaves it empty.
                nombre = vb::UCase(vb::UCase(m->tanden) == u"SI"_s && !m->nombreTanden.isEmpty()
                                       ? m->nombreTanden
                                       : m->nombre);
            }
            // This list puts the owner's text in the federacion column and up to eleven characters
            // of the ring in anilla, against eight in the forms. Any adujov other than "J" is
            // headed as adult.
            QVariantMap fila{
                {u"nasofe"_s, p.adujov == u"J"_s ? u"Palomas Jovenes"_s : u"Palomas Adultas"_s},
                {u"cconcurso"_s, codigo},
                {u"concurso"_s, v.nombre},
                {u"federacion"_s, propietario},
                {u"anilla"_s, vb::Mid(anilla, 4, 11)},
                {u"a\u00f1o"_s, vb::Left(anilla, 2)},
                {u"rosor"_s, p.rosor},
                {u"lsocio"_s, p.socio},
                {u"socio"_s, nombre},
                {u"provincia"_s, provincia},
                {u"lclub"_s, p.club},
                {u"club"_s, clubes.value(vb::Trim(p.club))},
                {u"orden"_s, ++orden}};
            // The condition is the same for all rows, so they share their columns and the
            // statement is prepared once.
            if (!v.enceste.isEmpty()) {
                fila.insert(u"enceste"_s, v.enceste);
            }
            filas.insertar(fila);
        }
    });
}

} // namespace documentos
