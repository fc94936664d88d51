/*
 * Reads a season's members, clubs and races into three hash tables with one query each, so later
 * lookups need no database. The tables are filled and searched through the same normalised key, so
 * a code matches whatever its letter case or outer blanks. The lookups of members and races return
 * pointers into the tables: the DatosTemporada must outlive them and its tables must not change
 * while they are in use.
 */
#include "championships/comun/DatosTemporada.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

template <class T> const T* buscar(const QHash<QString, T>& h, const QString& k) {
    const auto it = h.find(clave(k));
    return it == h.end() ? nullptr : &*it;
}

} // namespace

bool SocioTemporada::baseNula(const QString& clase) const {
    // The kind is trimmed but not put in capitals, so " A " picks grupor while "a" picks grupos.
    return clase.trimmed() == u"A"_s ? gruporNulo : gruposNulo;
}

const SocioTemporada* DatosTemporada::socio(const QString& licencia) const {
    return buscar(socios, licencia);
}

const ConcursoTemporada* DatosTemporada::concurso(const QString& codigo) const {
    return buscar(concursos, codigo);
}

QString DatosTemporada::zona(const QString& club) const {
    // An unknown club and a club with an empty zone give the same empty text.
    return zonas.value(clave(club));
}

DatosTemporada leerDatosTemporada(db::Database& pal) {
    DatosTemporada d;
    // The first row of a repeated key wins, as a find would give it.
    db::Reader s = pal.read(
        u"select slicencia, standen, snombre, snotanden, sexo, scategoria, liccon2, ecrclub, "_s +
        flight::columnasSocioGrupos() + u" from socios"_s);
    while (s.next()) {
        const QString k = clave(s.text(0));
        if (!d.socios.contains(k)) {
            SocioTemporada socio;
            // The group columns follow the eight above, read by place: sclub,
            // zonas, then grupon, grupor, grupos and the other sets.
            socio.grupos = flight::leerSocioGrupos(s, 8);
            socio.standen = s.text(1);
            socio.snombre = s.text(2);
            socio.snotanden = s.text(3);
            socio.sexo = s.text(4);
            socio.scategoria = s.text(5);
            socio.liccon2 = s.text(6);
            socio.ecrclub = s.text(7);
            // sclub and zonas are columns 8 and 9 and grupon is 10, which leaves grupor at 11 and
            // grupos at 12. Adding or removing one of the eight leading columns moves these
            // numbers and the 8 given to leerSocioGrupos.
            socio.gruporNulo = s.value(11).isNull();
            socio.gruposNulo = s.value(12).isNull();
            d.socios.insert(k, socio);
        }
    }
    db::Reader c = pal.read(u"select ccodigo, czona from club"_s);
    while (c.next()) {
        const QString k = clave(c.text(0));
        if (!d.zonas.contains(k)) {
            d.zonas.insert(k, c.text(1));
        }
    }
    db::Reader r =
        pal.read(u"select cocodigo, conombre, mcampto, nsector, cofecha, copalomas, "
                 u"consocios, cociento, coadujov, conasofe, coef, comodalidad from concurso"_s);
    while (r.next()) {
        const QString k = clave(r.text(0));
        if (d.concursos.contains(k)) {
            continue;
        }
        ConcursoTemporada t;
        t.conombre = r.text(1);
        t.mcampto = r.text(2);
        t.nsector = r.text(3);
        const QVariant fecha = r.value(4);
        t.cofecha = fecha.isNull() ? QDate() : fecha.toDate();
        t.copalomas = r.number(5);
        t.consocios = r.number(6);
        t.cociento = r.number(7);
        t.coadujov = r.text(8);
        t.conasofe = r.text(9);
        t.coef = r.value(10);
        t.comodalidad = r.text(11).trimmed();
        d.concursos.insert(k, t);
    }
    return d;
}

} // namespace campeonatos
