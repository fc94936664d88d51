#include "app/config/FilaCamptos.h"
#include "platform/db/FieldReader.h"

#include "app/config/FilaUnica.h"
#include "core/ReglasConfiguracion.h"

using namespace Qt::StringLiterals;

namespace config {

VistaCamptos vistaCamptos(core::Instalacion tipoInstalacion, const QString& codRegion,
                          const QString& tcampto) {
    VistaCamptos v;
    v.nacionalEditable = core::nacionalEditable(tipoInstalacion, codRegion);
    v.titulo = v.nacionalEditable ? u"Campeonatos Nac. y Reg."_s : u"Campeonatos Regionales"_s;
    v.tituloNacional = tcampto.startsWith(u'P') ? u"Nac.Peninsular"_s : u"Nac.Insular"_s;
    v.socialVisible = tipoInstalacion == core::Instalacion::Club;
    v.seguridad = codRegion == u"Kor";
    return v;
}

DatosCamptos camptosIniciales() {
    DatosCamptos d;
    d.csp = u"3"_s;
    return d;
}

bool leerCamptos(const db::Recordset& rs, const VistaCamptos& vista, DatosCamptos& d) {
    if (!hayFila(rs)) {
        return false;
    }
    d = DatosCamptos();
    d.nv = db::textOrEmpty(rs, u"nv"_s);
    d.nm = db::textOrEmpty(rs, u"nm"_s);
    d.nf = db::textOrEmpty(rs, u"nf"_s);
    d.ngf = db::textOrEmpty(rs, u"ngf"_s);
    d.np = db::textOrEmpty(rs, u"np"_s);
    d.npa = db::textOrEmpty(rs, u"npa"_s);
    d.nr = db::textOrEmpty(rs, u"nr"_s);
    d.rv = db::textOrEmpty(rs, u"rv"_s);
    d.rm = db::textOrEmpty(rs, u"rm"_s);
    d.rf = db::textOrEmpty(rs, u"rf"_s);
    d.rgf = db::textOrEmpty(rs, u"rgf"_s);
    d.rp = db::textOrEmpty(rs, u"rp"_s);
    d.rpa = db::textOrEmpty(rs, u"rpa"_s);
    d.csp = db::textOrEmpty(rs, u"csp"_s);
    if (d.csp.isEmpty()) {
        d.csp = u"0"_s;
    }
    if (vista.seguridad) {
        d.csega = db::textOrEmpty(rs, u"csega"_s).trimmed();
        d.nvuelos = db::textOrEmpty(rs, u"nvuelos"_s).trimmed();
        d.rpe = db::textOrEmpty(rs, u"rpe"_s);
    } else {
        d.csega = u"0"_s;
        d.nvuelos = u"0"_s;
    }
    d.quitar = verdadero(rs, u"quitar"_s);
    d.unir = verdadero(rs, u"unir"_s);
    d.uvmf = esS(rs, u"uvmf"_s);
    d.regsoc = vista.socialVisible && db::textOrEmpty(rs, u"Regsoc"_s) == u"1";
    d.puntos = esS(rs, u"c13"_s);
    d.qlic = esS(rs, u"Qlic"_s);
    d.qani = esS(rs, u"Qani"_s);
    return true;
}

void guardarCamptos(db::Recordset& rs, const VistaCamptos& vista, const DatosCamptos& d) {
    editarFila(rs, [&] {
        rs.setValue(u"nv"_s, d.nv);
        rs.setValue(u"nm"_s, d.nm);
        rs.setValue(u"nf"_s, d.nf);
        rs.setValue(u"ngf"_s, d.ngf);
        rs.setValue(u"np"_s, d.np);
        rs.setValue(u"npa"_s, d.npa);
        rs.setValue(u"nr"_s, d.nr);
        rs.setValue(u"rv"_s, d.rv);
        rs.setValue(u"rm"_s, d.rm);
        rs.setValue(u"rf"_s, d.rf);
        rs.setValue(u"rgf"_s, d.rgf);
        rs.setValue(u"rp"_s, d.rp);
        rs.setValue(u"rpa"_s, d.rpa);
        rs.setValue(u"csp"_s, d.csp);
        rs.setValue(u"quitar"_s, d.quitar);
        const QString cero = u"0"_s;
        rs.setValue(u"rpe"_s, vista.seguridad ? d.rpe : cero);
        rs.setValue(u"csega"_s, vista.seguridad ? d.csega : cero);
        rs.setValue(u"nvuelos"_s, vista.seguridad ? d.nvuelos : cero);
        rs.setValue(u"uvmf"_s, sn(d.uvmf));
        rs.setValue(u"unir"_s, d.unir);
        rs.setValue(u"Regsoc"_s, vista.socialVisible && d.regsoc ? u"1"_s : cero);
        rs.setValue(u"c13"_s, sn(d.puntos));
        rs.setValue(u"c14"_s, sn(!d.puntos));
        rs.setValue(u"Qlic"_s, sn(d.qlic));
        rs.setValue(u"Qani"_s, sn(d.qani));
    });
}

} // namespace config
