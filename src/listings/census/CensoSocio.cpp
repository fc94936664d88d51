#include "listings/census/CensoSocio.h"

#include "masterdata/pigeons/PalomasSocio.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace listados {

bool tienePalomas(db::Database& pal, const QString& licencia) {
    const QString clave = licencia.trimmed();
    if (clave.isEmpty()) {
        return false;
    }
    return !pal.openRecordset(u"select panilla from paloma where psocio = ?"_s, {clave}).eof();
}

void llenarCensoSocio(db::Database& informe, db::Database& pal, const QString& licencia,
                      bool nacional, const QString& confano) {
    const QString clave = licencia.trimmed();
    const std::optional<pigeons::Socio> socio = pigeons::leerSocio(pal, clave);
    std::optional<pigeons::Socio> pareja;
    if (socio && socio->standen == u"Si"_s) {
        pareja = pigeons::leerSocio(pal, socio->liccon2.trimmed());
    }
    const QString calle = socio ? pigeons::calleCenso(socio->sdomicilio) : QString();
    const QString poblacion = socio ? socio->spoblacion : QString();

    auto palomas =
        pal.openRecordset(u"select * from paloma where psocio = ? order by panilla"_s, {clave});
    QString club;
    if (!palomas.eof()) {
        auto rs = pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s,
                                    {palomas.text(u"pclub"_s)});
        if (!rs.eof()) {
            club = rs.text(u"cnombre"_s);
        }
    }
    struct Fila {
        QString anilla, pais, color, sexo;
    };
    QList<Fila> filas;
    for (; !palomas.eof(); palomas.moveNext()) {
        filas << Fila{palomas.text(u"panilla"_s), palomas.text(u"pais"_s),
                      palomas.text(u"pcolor"_s), palomas.text(u"psexo"_s).left(1)};
    }

    db::Transaction tx(informe);
    informe.execute(u"delete from censo"_s);
    auto rs = informe.openRecordset(u"select * from censo where 1 = 0"_s);
    for (int i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        rs.addNew();
        rs.setValue(u"club"_s, club);
        rs.setValue(u"lsocio1"_s, pigeons::licenciaCenso(socio, nacional));
        rs.setValue(u"nsocio1"_s, socio ? socio->snombre : QString());
        rs.setValue(u"lsocio2"_s, pigeons::licenciaCenso(pareja, nacional));
        rs.setValue(u"nsocio2"_s, pareja ? pareja->snombre : QString());
        rs.setValue(u"DNI1"_s, socio ? socio->sdni : QString());
        rs.setValue(u"DNI2"_s, pareja ? pareja->sdni : QString());
        rs.setValue(u"calle"_s, calle);
        rs.setValue(u"poblacion"_s, poblacion);
        rs.setValue(u"provincia"_s, socio ? socio->sprovincia : QString());
        rs.setValue(u"pais"_s, f.pais);
        rs.setValue(u"color"_s, f.color);
        rs.setValue(u"sexo"_s, f.sexo);
        rs.setValue(u"numero"_s, vb::Mid(f.anilla, 4, 7));
        rs.setValue(u"año"_s, f.anilla.left(2));
        rs.setValue(u"añoc"_s, confano);
        rs.setValue(u"ordenp"_s, 1);
        rs.setValue(u"orden"_s, i + 1);
        rs.setValue(u"total"_s, qint32(filas.size()));
        rs.setValue(u"fecha"_s,
                    QString(u"En "_s + poblacion + u" a 31 de Diciembre de "_s + confano));
        rs.update();
    }
    tx.commit();
}

} // namespace listados
