#include "listings/members/CensosSocios.h"

#include "masterdata/pigeons/PalomasSocio.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/TextosComunes.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/ListarClasificacion.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// The fields of a member the census prints read, by the member's key; the
// first member of a licence when two hold it. A print reads the fields it
// uses: the others stay empty.
struct SocioCenso {
    QString licnac, licreg, sdni, snombre, sclub, standen, liccon2;
    QString callep, poblap, provinp, registro;
};

QHash<QString, SocioCenso> sociosCenso(db::Database& pal, QList<const char16_t*> campos) {
    QHash<QString, SocioCenso> r;
    // A column an older season lacks reads as empty.
    campos.prepend(u"slicencia");
    db::Reader rd = pal.read(u"select "_s + db::presentColumns(pal, u"socios"_s, campos) +
                             u" from socios order by slicencia"_s);
    const auto columna = [&rd](const QString& campo) {
        return rd.hasField(campo) ? rd.fieldIndex(campo) : -1;
    };
    const int licencia = rd.fieldIndex(u"slicencia"_s), licnac = columna(u"licnac"_s),
              licreg = columna(u"licreg"_s), sdni = columna(u"sdni"_s),
              snombre = columna(u"snombre"_s), sclub = columna(u"sclub"_s),
              standen = columna(u"standen"_s), liccon2 = columna(u"liccon2"_s),
              callep = columna(u"callep"_s), poblap = columna(u"poblap"_s),
              provinp = columna(u"provinp"_s), registro = columna(u"registro"_s);
    const auto t = [&rd](int i) { return i < 0 ? QString() : rd.text(i); };
    while (rd.next()) {
        const QString clave = clasifgeneral::claveCodigo(rd.text(licencia));
        if (r.contains(clave)) {
            continue;
        }
        r.insert(clave, SocioCenso{t(licnac), t(licreg), t(sdni), vb::Trim(t(snombre)),
                                   vb::Trim(t(sclub)), t(standen), vb::Trim(t(liccon2)), t(callep),
                                   t(poblap), t(provinp), t(registro)});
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
    db::Reader rd =
        pal.read(u"select psocio, panilla, pais, pcolor, psexo from paloma order by panilla"_s);
    // Every listed pigeon is held at once: one text for each country, colour and sex.
    text::TextosComunes comunes;
    while (rd.next()) {
        const auto it = r.find(clasifgeneral::claveCodigo(rd.text(0)));
        if (it != r.end()) {
            it->push_back(
                {rd.text(1), comunes(rd.text(2)), comunes(rd.text(3)), comunes(rd.text(4))});
        }
    }
    return r;
}

QHash<QString, QString> nombresClubes(db::Database& pal) {
    QHash<QString, QString> r;
    db::Reader rd = pal.read(u"select ccodigo, cnombre from club"_s);
    while (rd.next()) {
        const QString clave = clasifgeneral::claveCodigo(rd.text(0));
        if (!r.contains(clave)) {
            r.insert(clave, rd.text(1));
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
    const QHash<QString, SocioCenso> socios =
        sociosCenso(pal, {u"standen", u"callep", u"poblap", u"registro"});
    const QString fede =
        r.nacional ? QString::fromUtf16(kFederacionNacional) : vb::UCase(r.federacion);
    const auto nclub = static_cast<qint16>(std::min<size_t>(filas.size(), 32767));
    db::Transaction t(informe);
    informe.execute(u"delete from resumencenso"_s);
    // One statement, read once and run line after line.
    db::Writer insertar = informe.writer(
        u"insert into resumencenso (fede, lsocio, club, socio, palomas, poblacion, nclub, "
        u"npalomas, ppalomar) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (const FilaSocios& f : filas) {
        const SocioCenso* m = buscar(socios, f.clave);
        const int palomas = palomasResumen(f.columnas.value(cPalomas), m ? m->standen : u"No"_s);
        insertar.bindAll({fede, f.columnas.value(r.nacional ? cLicNac : cLicReg), r.club,
                          f.columnas.value(cNombre), palomas, m ? m->callep : QString(), nclub,
                          palomas, m ? (r.registro ? m->registro : m->poblap) : QString()});
        insertar.run();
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
    const QHash<QString, SocioCenso> socios =
        sociosCenso(pal, {u"licnac", u"licreg", u"sdni", u"snombre", u"sclub", u"liccon2",
                          u"callep", u"poblap", u"provinp"});
    const QHash<QString, std::vector<PalomaCenso>> palomas = palomasCenso(pal, conPalomas);
    const QHash<QString, QString> clubes = nombresClubes(pal);
    const QString ano = QString::number(c.confano);
    const QString anoCenso = QString::number(c.pichones ? c.confano : c.confano - 1);
    const QString anillasTemporada = vb::Mid(ano, 3, 2);

    db::Transaction t(informe);
    informe.execute(u"delete from censo"_s);
    db::Writer insertar = informe.writer(
        u"insert into censo (club, lsocio1, nsocio1, lsocio2, nsocio2, DNI1, DNI2, calle, "
        u"poblacion, provincia, pais, color, sexo, numero, año, añoc, orden, ordenp, total, pag, "
        u"fecha) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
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
        const QString fecha = u"En "_s + poblacion + u" a 31 de Diciembre de "_s + anoCenso;
        const std::vector<PalomaCenso>& suyas =
            *palomas.constFind(clasifgeneral::claveCodigo(f.clave));
        // The member's values once; each pigeon binds only its own.
        insertar.bindAll({club,
                          licencia(m),
                          m ? m->snombre : QString(),
                          licencia(pareja),
                          pareja ? pareja->snombre : QString(),
                          m ? m->sdni : QString(),
                          pareja ? pareja->sdni : QString(),
                          calle,
                          poblacion,
                          m ? m->provinp : QString(),
                          {},
                          {},
                          {},
                          {},
                          {},
                          anoCenso,
                          {},
                          qint32(0),
                          qint32(suyas.size()),
                          {},
                          fecha});
        int linea = 1;
        for (const PalomaCenso& p : suyas) {
            if (c.pichones && p.anilla.left(2) != anillasTemporada) {
                continue;
            }
            insertar.bind(10, p.pais);
            insertar.bind(11, p.color.left(12));
            insertar.bind(12, p.sexo.left(1));
            insertar.bind(13, p.anilla.mid(3));
            insertar.bind(14, p.anilla.left(2));
            insertar.bind(16, qint32(linea));
            insertar.bind(19, qint32(paginaRegistro(linea)));
            insertar.run();
            ++linea;
        }
        if (avance) {
            avance(++hechos, static_cast<qint64>(conPalomas.size()));
        }
    }
    t.commit();
}

} // namespace listados
