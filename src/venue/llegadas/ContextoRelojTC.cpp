/*
 * Turns the season's club and race rows, and the vendor's race tables, into plain values that
 * outlive their readers. The club and the race are looked up by separate calls, and the club's
 * code goes into the race lookup to find its palclub row. Coordinates become "0.00" texts on the
 * way in, with empty meaning none, and distanciaVenue hands those texts to distanciaMetros. The
 * vendor's list is read in one pass and sorted here by number.
 */
#include "venue/llegadas/ContextoRelojTC.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "venue/common/SeleccionColombodromo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

bool vacio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Keeps a missing value as empty text instead of "0.00", so that it can be told from a real zero.
QString dosDecimales(const QVariant& v) {
    return vacio(v) ? QString() : vb::Format(db::numberOf(v), u"0.00"_s);
}

} // namespace

ModoRelojTC modoRelojTC(const QString& botonPulsado) {
    return botonPulsado.compare(u"Command7"_s, Qt::CaseInsensitive) == 0 ? ModoRelojTC::Tipes
                                                                         : ModoRelojTC::Benzing;
}

ClubRelojTC leerClubRelojTC(db::Database& pal, const QString& codigo) {
    ClubRelojTC c;
    c.codigo = codigo;
    if (codigo.isEmpty()) {
        return c;
    }
    db::Reader r = pal.read(u"select cnombre, letral, ntipo, cordenada, abcisa, huso from club "
                            "where ccodigo = ? order by ccodigo"_s,
                            {codigo});
    if (!r.next()) {
        return c;
    }
    c.existe = true;
    c.nombre = r.text(0);
    c.letral = r.text(1);
    c.tipo = r.text(2);
    // Tests the tipo set just above, so the order matters. A club of another kind keeps its
    // coordinates and zone empty even when its row holds them.
    if (c.colombodromo()) {
        c.ordenada = dosDecimales(r.value(3));
        c.abcisa = dosDecimales(r.value(4));
        c.huso = r.text(5);
    }
    return c;
}

std::optional<CarreraRelojTC> leerCarreraRelojTC(db::Database& pal, const QString& codigo,
                                                 const QString& club, bool confutm,
                                                 const QDate& hoy) {
    const llegadas::FichaConcurso f = llegadas::leerConcurso(pal, codigo, club, confutm, hoy);
    if (!f.existe) {
        return std::nullopt;
    }
    CarreraRelojTC c;
    c.carrera = f.contexto;
    c.nombre = f.nombre;
    c.clase = f.clase;
    // The venue says PalAño for the year's pigeons.
    c.edad = c.carrera.edad == u"P"_s ? u"PalA\u00f1o"_s : f.edad;
    c.enceste = u"Enceste : "_s + f.enceste;
    c.suelta =
        u"Suelta: "_s +
        (c.carrera.suelta.isValid() ? vb::Format(c.carrera.suelta, u"dd/mm/yy"_s) : QString());
    c.hora = u"Hora : "_s + c.carrera.hora;
    c.conCondiciones = f.conCondiciones;
    // These two columns are read whatever confutm says, apart from the release point already in
    // c.carrera, because the venue's distance is measured from them.
    db::Reader r = pal.read(u"select coordenada, coabcisa from concurso where cocodigo = ? "
                            "order by cocodigo"_s,
                            {codigo});
    if (r.next()) {
        c.ordenadaUtm = dosDecimales(r.value(0));
        c.abcisaUtm = dosDecimales(r.value(1));
    }
    // Without a palclub row both texts stay empty and the race is still returned.
    db::Reader p = pal.read(u"select pctice, pcrema from palclub where pcccodigo = ? and "
                            "pcclub = ? order by pcccodigo"_s,
                            {codigo, club});
    if (p.next()) {
        c.cticesta = p.text(0);
        c.chorema = p.text(1);
    }
    return c;
}

std::optional<qint64> ContextoRelojTC::distanciaVenue() const {
    if (!club.colombodromo() || !carrera) {
        return std::nullopt;
    }
    const QString d =
        distanciaMetros(club.ordenada, club.abcisa, carrera->ordenadaUtm, carrera->abcisaUtm);
    // An empty text means no distance, which must not turn into a distance of 0 metres.
    if (d.isEmpty()) {
        return std::nullopt;
    }
    return d.toLongLong();
}

QStringList listaCarrerasVendedor(db::Database& vendedor, ModoRelojTC modo, bool entrenamiento) {
    if (modo == ModoRelojTC::Benzing && entrenamiento) {
        return {};
    }
    struct Entrada {
        double orden;
        QString texto;
    };
    QString select;
    if (modo == ModoRelojTC::Benzing) {
        select = u"select id, name from race_training"_s;
    } else if (entrenamiento) {
        select = u"select strainingid, Info, datum from straining"_s;
    } else {
        select = u"select ID, ort, auflass from reiseplan"_s;
    }
    const QString separador = modo == ModoRelojTC::Tipes && !entrenamiento ? u"   "_s : u"  "_s;
    QList<Entrada> filas;
    db::Reader r = vendedor.read(select);
    while (r.next()) {
        // The identifier has to stay first and be followed by a blank: LeerResultadosBenzing takes
        // the race back from a list line by cutting it there.
        QString texto = r.text(0) + u"  "_s + r.text(1);
        if (r.fieldCount() > 2) {
            texto += separador + r.text(2);
        }
        // The number at the head of the identifier is the sort key, so "9" comes before "10",
        // which a text order would reverse.
        filas.append({vb::Val(r.text(0)), texto});
    }
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Entrada& a, const Entrada& b) { return a.orden < b.orden; });
    QStringList lista;
    for (const Entrada& e : filas) {
        lista << e.texto;
    }
    return lista;
}

// The comparison is of exact texts: {"0", "0"} gives false, {"0", "00"} gives true, and an empty
// list gives false.
bool codigosHabilitan(const QStringList& codigos) {
    return std::any_of(codigos.begin(), codigos.end(),
                       [](const QString& c) { return c != u"0"_s; });
}

} // namespace colombodromo
