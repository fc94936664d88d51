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
#include <utility>

using namespace Qt::StringLiterals;

namespace documentos {

namespace {

// A licence as the engine finds it: letter case and trailing blanks aside.
QString clave(const QString& licencia) {
    return vb::RTrim(licencia).toCaseFolded();
}

const QString kSinProvincia(29, u'.');

} // namespace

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

QString nombreEdadCn1(const QString& letra) {
    return letra == u"A"_s ? u"Adulto"_s : u"Jovenes"_s;
}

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
    bool primero = true;
    for (db::Reader r = pal.read(sql + u" order by socio"_s, params); r.next();) {
        ++lista.palomas;
        const QString licencia = vb::Trim(r.text(0));
        if (!primero && licencia == anterior) {
            continue;
        }
        primero = false;
        anterior = licencia;
        const auto m = miembros.value(clave(licencia));
        const QVariant d = r.value(1);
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
    return vb::UCase(vb::Left(v.clase, 1));
}

double cestaCn1(const QString& cesta) {
    return vb::Val(vb::Left(cesta, 3));
}

QString plantillaCn1(const ImpresoCn1& v) {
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

struct Miembro {
    QString nombre, licnac, reloj, nreloj, tanden, nombreTanden;
};

QHash<QString, Miembro> leerMiembros(db::Database& pal) {
    QHash<QString, Miembro> m;
    for (db::Reader r = pal.read(u"select slicencia, snombre, licnac, reloj, snreloj, standen, "
                                 u"snotanden from socios"_s);
         r.next();) {
        if (const QString k = clave(r.text(0)); !m.contains(k)) {
            m.insert(k, Miembro{r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6)});
        }
    }
    return m;
}

struct Paloma {
    QString socio, club, anilla, rosor, macom, norva, comprobacion, dia, cesta, adujov;
};

// The race's pigeon rows in one read, by member, each member's in the order
// asked: the stored one, or the fastest first with equal speeds in stored
// order (a read without an order would give them in the order of whichever
// index the engine takes).
QHash<QString, QList<Paloma>> palomasPorSocio(db::Database& pal, const QString& codigo,
                                              Orden orden) {
    entrada::prepararIndices(pal);
    QHash<QString, QList<Paloma>> porSocio;
    for (db::Reader r =
             pal.read(u"select socio, club, anilla, rosor, macom, Norva, "
                      u"comprobacion, dia, cesta, adujov from coldeta "
                      u"where codigo = ? order by "_s +
                          (orden == Orden::Llegada ? u"velocidad desc, rowid"_s : u"rowid"_s),
                      {vb::Trim(codigo)});
         r.next();) {
        porSocio[clave(vb::Trim(r.text(0)))]
            << Paloma{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4),
                      r.text(5), r.text(6), r.text(7), r.text(8), r.text(9)};
    }
    return porSocio;
}

// The rows of enceste written one after another through one statement, read
// again only when a row names other columns than the row before.
class FilasEnceste {
public:
    explicit FilasEnceste(db::Database& informe) : informe_(informe) {}

    void insertar(const QVariantMap& fila) {
        QStringList claves = fila.keys();
        if (claves != claves_) {
            QStringList columnas;
            for (const QString& k : claves) {
                columnas << u'[' + k + u']';
            }
            writer_ =
                informe_.writer(u"insert into enceste ("_s + columnas.join(u',') + u") values ("_s +
                                QStringList(claves.size(), u"?"_s).join(u',') + u')');
            claves_ = std::move(claves);
        }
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

enum class Forma { Cn1, ListaCestas };

// The per-pigeon forms: the CN1 form and the basket list differ in the
// order of a member's pigeons, the seconds and the basket.
void escribirPorPaloma(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                       const QString& federacion, Forma forma) {
    const QHash<QString, Miembro> miembros = leerMiembros(pal);
    const QHash<QString, QString> clubes = condicionesclub::nombresClubes(pal);
    const QHash<QString, QList<Paloma>> palomas =
        palomasPorSocio(pal, v.codigo, forma == Forma::Cn1 ? v.orden : Orden::Introduccion);
    const bool social = letraClase(v) == u"S"_s;
    const bool conLicnac = letraClase(v) == u"N"_s && v.nacional;
    const QString provincia =
        vb::Trim(v.provincia).isEmpty() ? kSinProvincia : vb::Trim(v.provincia);
    rellenar(informe, [&] {
        FilasEnceste filas(informe);
        for (const SocioImpreso& s : v.socios) {
            if (!s.marcado) {
                continue;
            }
            const QString licencia = vb::Trim(s.licencia);
            const auto m = miembros.constFind(clave(licencia));
            const bool hay = m != miembros.cend();
            QVariantMap fila = filaCarrera(v, federacion);
            fila.insert(u"licconc"_s, vb::LSet(licencia, 10));
            fila.insert(u"lsocio"_s,
                        conLicnac ? (hay ? m->licnac : QString()) : vb::LSet(licencia, 10));
            fila.insert(u"socio"_s, vb::LSet(s.nombre, 30));
            fila.insert(u"reloj"_s, vb::LSet(hay ? m->reloj : QString(), 10));
            fila.insert(u"nreloj"_s, vb::LSet(hay ? m->nreloj : QString(), 15));
            fila.insert(u"provincia"_s, provincia);
            if (!v.enceste.isEmpty()) {
                fila.insert(u"enceste"_s, v.enceste);
            }
            fila.insert(u"club"_s, clubes.value(vb::Trim(s.club)));
            fila.insert(u"distancia"_s, v.comprobacion ? vb::LSet(s.distancia, 7) : QString());
            int orden = 0;
            for (const Paloma& p : palomas.value(clave(licencia))) {
                fila.insert(u"anilla"_s, vb::LSet(vb::Mid(p.anilla, 4, 8), 12));
                fila.insert(u"a\u00f1o"_s, vb::LSet(vb::Left(p.anilla, 2), 2));
                fila.insert(u"rosor"_s, vb::LSet(p.rosor, 15));
                fila.insert(u"orden"_s, ++orden);
                // No arrival, or the basketing form: no time and no day.
                const QString c = v.comprobacion && !flight::sinLlegada(p.comprobacion)
                                      ? p.comprobacion
                                      : QString();
                const int segundos = forma == Forma::Cn1 ? 5 : 2;
                const QString hora = vb::LSet(vb::Mid(c, 1, 2), 2);
                fila.insert(u"hora"_s, hora);
                fila.insert(u"min"_s, vb::LSet(vb::Mid(c, 4, 2), 2));
                fila.insert(u"seg"_s, vb::LSet(vb::Mid(c, 7, segundos), segundos));
                fila.insert(u"dia"_s, vb::LSet(vb::Trim(hora).isEmpty() ? QString() : p.dia, 2));
                fila.insert(u"desigs"_s, social ? vb::LSet(p.macom, 1) : u" "_s);
                fila.insert(u"desigsN"_s, social ? vb::LSet(p.norva, 1) : u" "_s);
                fila.insert(u"cesta"_s, forma == Forma::Cn1 ? cestaCn1(p.cesta)
                                        : v.comprobacion    ? vb::Val(p.cesta)
                                                            : 0.0);
                filas.insertar(fila);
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

void escribirCn3(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                 const QString& federacion) {
    const QHash<QString, Miembro> miembros = leerMiembros(pal);
    const QHash<QString, QString> clubes = condicionesclub::nombresClubes(pal);
    rellenar(informe, [&] {
        FilasEnceste filas(informe);
        for (const SocioImpreso& s : v.socios) {
            const auto m = miembros.constFind(clave(vb::Trim(s.licencia)));
            const bool hay = m != miembros.cend();
            QVariantMap fila = filaCarrera(v, federacion);
            fila.insert(u"lsocio"_s, vb::LSet(vb::Trim(s.licencia), 10));
            fila.insert(u"socio"_s, vb::LSet(s.nombre, 30));
            fila.insert(u"reloj"_s, vb::LSet(hay ? m->reloj : QString(), 10));
            fila.insert(u"nreloj"_s, vb::LSet(hay ? m->nreloj : QString(), 15));
            fila.insert(u"club"_s, clubes.value(vb::Trim(s.club)));
            fila.insert(u"lclub"_s, vb::Trim(s.club));
            filas.insertar(fila);
        }
    });
}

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
    if (provincia.isEmpty()) {
        provincia = kSinProvincia;
    }
    const QList<Paloma> palomas =
        palomasPorSocio(pal, codigo, v.orden).value(clave(vb::Trim(licencia)));
    rellenar(informe, [&] {
        FilasEnceste filas(informe);
        int orden = 0;
        for (const Paloma& p : palomas) {
            const QString anilla = vb::Trim(p.anilla);
            QString nombre;
            if (const auto m = miembros.constFind(clave(vb::Trim(p.socio))); m != miembros.cend()) {
                nombre = vb::UCase(vb::UCase(m->tanden) == u"SI"_s && !m->nombreTanden.isEmpty()
                                       ? m->nombreTanden
                                       : m->nombre);
            }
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
            if (!v.enceste.isEmpty()) {
                fila.insert(u"enceste"_s, v.enceste);
            }
            filas.insertar(fila);
        }
    });
}

} // namespace documentos
