/*
 * Builds the distance listing of one group in two steps that meet in the table listgrupo:
 * calcularDistanciasGrupo empties and refills it from the members whose club lies in the group's
 * zone, and listarGrupo reads back what the last calculation left there. The group goes through
 * grupoNormalizado in both steps and in the file name, so a typed small letter finds the same zone
 * and names the same file. documentoGrupo lays out the rows it is handed and reads no database.
 */
#include "listings/participation/Grupo.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace listados {

DistanciaLoft distanciaLoft(double x, double y, double sabcisa, double sordenada) {
    if (sabcisa == 0 || sordenada == 0) {
        return {};
    }
    // Rounding to metres comes before the cut to kilometres and can decide the result: 5999.6 m
    // becomes 6000 and gives 6 km, where cutting straight away would give 5; 5999.4 m gives 5.
    const double metros = std::round(std::hypot(x - sabcisa, sordenada - y));
    return {sordenada, sabcisa, qint64(std::floor(metros / 1000))};
}

QString grupoNormalizado(const QString& tecleado) {
    return tecleado.trimmed().toUpper();
}

bool grupoValido(const QString& tecleado) {
    const QString g = tecleado.trimmed();
    return g.size() == 1 && g[0].isLetterOrNumber() && g[0].unicode() < 128;
}

// Expects a group already passed by grupoValido: an empty one would match the clubs whose zone is
// blank. A member with a 0 coordinate still gets his row, with zeros.
int calcularDistanciasGrupo(db::Database& pal, const QString& grupo, double x, double y,
                            const std::function<void(int, int)>& avance) {
    const QString g = grupoNormalizado(grupo);
    QHash<QString, QString> zonas;
    {
        db::Reader c = pal.read(u"select ccodigo, czona from club"_s);
        while (c.next()) {
            zonas.insert(c.text(0).trimmed(), c.text(1).trimmed().toUpper());
        }
    }
    // Emptying and refilling share one transaction, so a failure halfway does not leave listgrupo
    // half written.
    db::Transaction tx(pal);
    pal.execute(u"delete from listgrupo"_s);
    db::Reader s = pal.read(
        u"select slicencia, sclub, sordenada, sabcisa, shuso from socios order by slicencia"_s);
    int n = 0;
    int leidos = 0;
    while (s.next()) {
        ++leidos;
        const auto zona = zonas.constFind(s.text(1).trimmed());
        if (zona != zonas.constEnd() && *zona == g) {
            // The query brings the ordinate before the abscissa, while distanciaLoft takes the
            // abscissa first; hence 3 before 2.
            const DistanciaLoft d = distanciaLoft(x, y, s.number(3), s.number(2));
            // The licence is stored as read, untrimmed, because listarGrupo joins it to slicencia
            // without trimming.
            pal.execute(u"insert into listgrupo (licencia, club, ord, abc, huso, distancia) "
                        u"values (?, ?, ?, ?, ?, ?)"_s,
                        {s.text(0), s.text(1), d.ordenada, d.abcisa, s.text(4), d.km});
            ++n;
        }
        if (avance) {
            avance(leidos, n);
        }
    }
    tx.commit();
    return n;
}

std::vector<Fila> listarGrupo(db::Database& pal, const QString& grupo) {
    const QString g = grupoNormalizado(grupo);
    std::vector<Fila> filas;
    db::Reader r = pal.read(
        u"select l.licencia, s.snombre, c.cnombrea, l.ord, l.abc, l.huso, l.distancia, c.czona "
        u"from listgrupo l join club c on trim(c.ccodigo) = trim(l.club) "
        u"left join socios s on s.slicencia = l.licencia order by l.distancia desc"_s);
    while (r.next()) {
        // The zone is compared here with the same trimming and capitals that
        // calcularDistanciasGrupo used, so both agree on who belongs.
        if (r.text(7).trimmed().toUpper() != g) {
            continue;
        }
        filas.push_back({r.text(0),
                         {r.text(0), r.text(1), r.text(2), vb::CStr(r.number(3)),
                          vb::CStr(r.number(4)), r.text(5), QString::number(qint64(r.number(6)))}});
    }
    return filas;
}

// Group "b" and season "2024" give "listgrupoB24.txt".
QString nombreDocumentoGrupo(const QString& grupo, const QString& confano) {
    return u"listgrupo"_s + grupoNormalizado(grupo) + confano.mid(2, 2) + u".txt"_s;
}

QStringList documentoGrupo(const QString& propietario, const QString& titulo, const QString& grupo,
                           const QString& concurso, const std::vector<Fila>& filas) {
    const QString raya(95, u'-');
    const QString blanca(95, u' ');
    QStringList l;
    l << centrado(propietario, 95) << raya << blanca << blanca
      << centrado(titulo + u"  "_s + grupoNormalizado(grupo), 95) << blanca
      << centrado(concurso.toUpper(), 95) << raya << blanca << blanca
      << u"  Ord Licencia     Socio                         Club          Ordenada      Abcisa  "
         u"   Hu   KMS"_s
      << raya;
    int i = 0;
    for (const Fila& f : filas) {
        const auto v = [&](int c) { return f.columnas.value(c); };
        l << lineaDocumento({blancos(2),
                             {QString::number(++i).left(3), 3},
                             blancos(2),
                             {v(gLicencia), kAnchoLicencia},
                             blancos(2),
                             {v(gNombre), 30},
                             blancos(3),
                             {v(gClub), 12},
                             blancos(3),
                             {vb::Format(v(gOrdenada), u"@@@@@@@@@@"_s).left(10), 10},
                             blancos(3),
                             {vb::Format(v(gAbcisa), u"@@@@@@@@@@"_s).left(10), 10},
                             blancos(3),
                             {vb::Format(v(gHuso), u"@@"_s), 2},
                             blancos(3),
                             {v(gDistancia), 4}});
    }
    return l;
}

} // namespace listados
