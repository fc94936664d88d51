#include "listings/members/CensosSocios.h"

#include "masterdata/pigeons/PalomasSocio.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/ListarClasificacion.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// The fields of a member the census prints read, by the member's key; the
// first member of a licence when two hold it.
struct SocioCenso {
    QString licnac, licreg, sdni, snombre, sclub, standen, liccon2;
    QString callep, poblap, provinp, registro;
};

QHash<QString, SocioCenso> sociosCenso(db::Database& pal) {
    QHash<QString, SocioCenso> r;
    for (db::Recordset rs = pal.openRecordset(u"select * from socios order by slicencia"_s);
         !rs.eof(); rs.moveNext()) {
        const QString clave = clasifgeneral::claveCodigo(rs.text(u"slicencia"_s));
        if (r.contains(clave)) {
            continue;
        }
        const auto t = [&rs](const QString& campo) { return db::textOrEmpty(rs, campo); };
        r.insert(clave,
                 SocioCenso{t(u"licnac"_s), t(u"licreg"_s), t(u"sdni"_s), vb::Trim(t(u"snombre"_s)),
                            vb::Trim(t(u"sclub"_s)), t(u"standen"_s), vb::Trim(t(u"liccon2"_s)),
                            t(u"callep"_s), t(u"poblap"_s), t(u"provinp"_s), t(u"registro"_s)});
    }
    return r;
}

const SocioCenso* buscar(const QHash<QString, SocioCenso>& socios, const QString& licencia) {
    if (vb::Trim(licencia).isEmpty()) {
        return nullptr;
    }
    const auto it = socios.constFind(clasifgeneral::claveCodigo(licencia));
    return it == socios.constEnd() ? nullptr : &*it;
}

struct PalomaCenso {
    QString anilla, pais, color, sexo;
};

// The pigeons of the listed licences, each holder's in ring order, in one query.
QHash<QString, std::vector<PalomaCenso>> palomasCenso(db::Database& pal,
                                                      const std::vector<FilaSocios>& filas) {
    QHash<QString, std::vector<PalomaCenso>> r;
    for (const FilaSocios& f : filas) {
        r.insert(clasifgeneral::claveCodigo(f.clave), {});
    }
    for (db::Recordset rs = pal.openRecordset(
             u"select psocio, panilla, pais, pcolor, psexo from paloma order by panilla"_s);
         !rs.eof(); rs.moveNext()) {
        const auto it = r.find(clasifgeneral::claveCodigo(rs.text(u"psocio"_s)));
        if (it != r.end()) {
            it->push_back({rs.text(u"panilla"_s), rs.text(u"pais"_s), rs.text(u"pcolor"_s),
                           rs.text(u"psexo"_s)});
        }
    }
    return r;
}

QHash<QString, QString> nombresClubes(db::Database& pal) {
    QHash<QString, QString> r;
    for (db::Recordset rs = pal.openRecordset(u"select ccodigo, cnombre from club"_s); !rs.eof();
         rs.moveNext()) {
        const QString clave = clasifgeneral::claveCodigo(rs.text(u"ccodigo"_s));
        if (!r.contains(clave)) {
            r.insert(clave, rs.text(u"cnombre"_s));
        }
    }
    return r;
}

} // namespace

int palomasResumen(const QString& pal, const QString& standen) {
    const double n = vb::Val(pal);
    return vb::CInt(standen == u"Si" ? vb::Round(n / 2) : n);
}

void escribirResumenCenso(db::Database& informe, db::Database& pal, const ResumenCenso& r,
                          const std::vector<FilaSocios>& filas) {
    const QHash<QString, SocioCenso> socios = sociosCenso(pal);
    const QString fede =
        r.nacional ? QString::fromUtf16(kFederacionNacional) : vb::UCase(r.federacion);
    const auto nclub = static_cast<qint16>(std::min<size_t>(filas.size(), 32767));
    db::Transaction t(informe);
    informe.execute(u"delete from resumencenso"_s);
    for (const FilaSocios& f : filas) {
        const SocioCenso* m = buscar(socios, f.clave);
        const int palomas = palomasResumen(f.columnas.value(cPalomas), m ? m->standen : u"No"_s);
        informe.execute(
            u"insert into resumencenso (fede, lsocio, club, socio, palomas, poblacion, nclub, "
            u"npalomas, ppalomar) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {fede, f.columnas.value(r.nacional ? cLicNac : cLicReg), r.club,
             f.columnas.value(cNombre), palomas, m ? m->callep : QString(), nclub, palomas,
             m ? (r.registro ? m->registro : m->poblap) : QString()});
    }
    t.commit();
}

int paginaRegistro(int linea) {
    return std::min(pigeons::paginaCenso(linea), 7);
}

void escribirCensos(db::Database& informe, db::Database& pal, const Censos& c,
                    const std::vector<FilaSocios>& filas, const AvanceCensos& avance) {
    std::vector<FilaSocios> conPalomas;
    for (const FilaSocios& f : filas) {
        const QString n = vb::Trim(f.columnas.value(cPalomas));
        if (!n.isEmpty() && n != u"0") {
            conPalomas.push_back(f);
        }
    }
    const QHash<QString, SocioCenso> socios = sociosCenso(pal);
    const QHash<QString, std::vector<PalomaCenso>> palomas = palomasCenso(pal, conPalomas);
    const QHash<QString, QString> clubes = nombresClubes(pal);
    const QString ano = QString::number(c.confano);
    const QString anoCenso = QString::number(c.pichones ? c.confano : c.confano - 1);
    const QString anillasTemporada = vb::Mid(ano, 3, 2);

    db::Transaction t(informe);
    informe.execute(u"delete from censo"_s);
    db::Recordset rs = informe.openRecordset(u"select * from censo where 1 = 0"_s);
    qint64 hechos = 0;
    for (const FilaSocios& f : conPalomas) {
        const SocioCenso* m = buscar(socios, f.clave);
        const SocioCenso* pareja = m ? buscar(socios, m->liccon2) : nullptr;
        const auto licencia = [&c](const SocioCenso* x) {
            return x ? (c.nacional ? x->licnac : x->licreg) : QString();
        };
        const QString club = m ? clubes.value(clasifgeneral::claveCodigo(m->sclub)) : QString();
        const QString calle = m ? pigeons::calleCenso(m->callep) : QString();
        const QString poblacion = m ? m->poblap : QString();
        const std::vector<PalomaCenso>& suyas =
            *palomas.constFind(clasifgeneral::claveCodigo(f.clave));
        int linea = 1;
        for (const PalomaCenso& p : suyas) {
            if (c.pichones && p.anilla.left(2) != anillasTemporada) {
                continue;
            }
            rs.addNew();
            rs.setValue(u"club"_s, club);
            rs.setValue(u"lsocio1"_s, licencia(m));
            rs.setValue(u"nsocio1"_s, m ? m->snombre : QString());
            rs.setValue(u"lsocio2"_s, licencia(pareja));
            rs.setValue(u"nsocio2"_s, pareja ? pareja->snombre : QString());
            rs.setValue(u"DNI1"_s, m ? m->sdni : QString());
            rs.setValue(u"DNI2"_s, pareja ? pareja->sdni : QString());
            rs.setValue(u"calle"_s, calle);
            rs.setValue(u"poblacion"_s, poblacion);
            rs.setValue(u"provincia"_s, m ? m->provinp : QString());
            rs.setValue(u"pais"_s, p.pais);
            rs.setValue(u"color"_s, p.color.left(12));
            rs.setValue(u"sexo"_s, p.sexo.left(1));
            rs.setValue(u"numero"_s, p.anilla.mid(3));
            rs.setValue(u"año"_s, p.anilla.left(2));
            rs.setValue(u"añoc"_s, anoCenso);
            rs.setValue(u"orden"_s, qint32(linea));
            rs.setValue(u"ordenp"_s, qint32(0));
            rs.setValue(u"total"_s, qint32(suyas.size()));
            rs.setValue(u"pag"_s, qint32(paginaRegistro(linea)));
            rs.setValue(u"fecha"_s,
                        QString(u"En "_s + poblacion + u" a 31 de Diciembre de "_s + anoCenso));
            rs.update();
            ++linea;
        }
        if (avance) {
            avance(++hechos, static_cast<qint64>(conPalomas.size()));
        }
    }
    t.commit();
}

} // namespace listados
