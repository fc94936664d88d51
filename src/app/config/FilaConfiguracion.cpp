#include "app/config/FilaConfiguracion.h"
#include "platform/db/FieldReader.h"

#include "app/config/FilaUnica.h"
#include "core/ReglasConfiguracion.h"

using namespace Qt::StringLiterals;

namespace config {

DatosConfiguracion leerConfiguracion(const db::Recordset& rs) {
    DatosConfiguracion d;
    d.confnosist = db::textOrEmpty(rs, u"confnosist"_s);
    d.confano = db::textOrEmpty(rs, u"confano"_s);
    d.confsalto = db::textOrEmpty(rs, u"confsalto"_s);
    d.confutm = verdadero(rs, u"confutm"_s);
    d.confdes1 = db::textOrEmpty(rs, u"confdes1"_s);
    d.confdes2 = db::textOrEmpty(rs, u"confdes2"_s);
    d.confdesE = db::textOrEmpty(rs, u"confdesE"_s);
    d.federacion = db::textOrEmpty(rs, u"federacion"_s);
    d.confpapel = db::textOrEmpty(rs, u"confpapel"_s).trimmed();
    d.tcampto = db::textOrEmpty(rs, u"tcampto"_s).trimmed();
    d.comunidad = db::textOrEmpty(rs, u"comunidad"_s).trimmed();
    d.confcoclu = verdadero(rs, u"confcoclu"_s);
    d.confnoclu = verdadero(rs, u"confnoclu"_s);
    d.confcosoc = verdadero(rs, u"confcosoc"_s);
    d.confnosoc = verdadero(rs, u"confnosoc"_s);
    d.confcocon = verdadero(rs, u"confcocon"_s);
    d.confnocon = verdadero(rs, u"confnocon"_s);
    d.codfed = db::textOrEmpty(rs, u"codfed"_s);
    d.apellidosPrimero = esS(rs, u"Nombre"_s) || textoVacio(rs, u"Nombre"_s);
    d.tipesDos = esS(rs, u"tipedos"_s) || textoVacio(rs, u"tipedos"_s);
    d.rutat = d.tipesDos ? QString() : db::textOrEmpty(rs, u"rutat"_s);
    d.pais = db::textOrEmpty(rs, u"pais"_s);
    d.confclubfed = verdadero(rs, u"confclubfed"_s);
    d.conftipo = verdadero(rs, u"conftipo"_s);
    d.conflistad = verdadero(rs, u"conflistad"_s);
    d.confcoma = verdadero(rs, u"confcoma"_s);
    d.conflanbert = verdadero(rs, u"conflanbert"_s);
    d.adesig = esS(rs, u"adesig"_s);
    d.pdesigs = esS(rs, u"pdesigs"_s);
    d.crcs = esS(rs, u"crcs"_s);
    d.eexcel = esS(rs, u"eexcel"_s);
    d.letral = esS(rs, u"letral"_s);
    d.zczs = esS(rs, u"zczs"_s);
    d.rutacorreo = db::textOrEmpty(rs, u"rutacorreo"_s);
    return d;
}

void guardarConfiguracion(db::Recordset& rs, DatosConfiguracion& d) {
    d.confpapel = d.confpapel.trimmed();
    d.comunidad = d.comunidad.trimmed();
    d.tcampto = core::tipoCampeonatoDeRegion(d.comunidad, d.tcampto);
    d.rutacorreo = d.rutacorreo.trimmed();
    d.codfed = d.codfed.trimmed();
    // The zone typed is the zone stored; an emptied box goes back to the usual one.
    if (d.confsalto.isEmpty()) {
        d.confsalto = u"30"_s;
    }
    d.confdesE = u"D"_s;
    d.federacion = d.federacion.toUpper();
    d.rutat = d.tipesDos ? u" "_s : d.rutat.trimmed();

    editarFila(rs, [&] {
        rs.setValue(u"confnosist"_s, d.confnosist);
        rs.setValue(u"confano"_s, d.confano);
        rs.setValue(u"pais"_s, d.pais);
        rs.setValue(u"confpapel"_s, d.confpapel);
        rs.setValue(u"comunidad"_s, d.comunidad);
        rs.setValue(u"rutacorreo"_s, d.rutacorreo);
        rs.setValue(u"codfed"_s, d.codfed);
        rs.setValue(u"tcampto"_s, d.tcampto);
        rs.setValue(u"confutm"_s, d.confutm);
        rs.setValue(u"conflanbert"_s, d.conflanbert);
        rs.setValue(u"confsalto"_s, d.confsalto);
        rs.setValue(u"confdesE"_s, d.confdesE);
        rs.setValue(u"confdes1"_s, d.confdes1);
        rs.setValue(u"confdes2"_s, d.confdes2);
        rs.setValue(u"federacion"_s, d.federacion);
        rs.setValue(u"confclubfed"_s, d.confclubfed);
        rs.setValue(u"conftipo"_s, d.conftipo);
        rs.setValue(u"conflistad"_s, d.conflistad);
        rs.setValue(u"confcoma"_s, d.confcoma);
        rs.setValue(u"crcs"_s, sn(d.crcs));
        rs.setValue(u"eexcel"_s, sn(d.eexcel));
        rs.setValue(u"adesig"_s, sn(d.adesig));
        rs.setValue(u"confcoclu"_s, d.confcoclu);
        rs.setValue(u"confnoclu"_s, d.confnoclu);
        rs.setValue(u"confcosoc"_s, d.confcosoc);
        rs.setValue(u"confnosoc"_s, d.confnosoc);
        rs.setValue(u"confcocon"_s, d.confcocon);
        rs.setValue(u"confnocon"_s, d.confnocon);
        rs.setValue(u"pdesigs"_s, sn(d.pdesigs));
        rs.setValue(u"letral"_s, sn(d.letral));
        rs.setValue(u"zczs"_s, sn(d.zczs));
        rs.setValue(u"Nombre"_s, sn(d.apellidosPrimero));
        rs.setValue(u"tipedos"_s, sn(d.tipesDos));
        rs.setValue(u"tipecom"_s, sn(!d.tipesDos));
        rs.setValue(u"rutat"_s, d.rutat);
    });
}

void guardarRutaStamm(db::Recordset& rs, const QString& ruta) {
    editarFila(rs, [&] { rs.setValue(u"rutat"_s, ruta); });
}

} // namespace config
