/*
 * Stores an imported race with its clubs and pigeons in the season's concurso, palclub and coldeta
 * tables. Each source row first becomes a FilaValores built against its table's definition; only
 * when all are built does a transaction open and grabarFila write them, race first. The same
 * trimmed race code goes into all three tables and ties their rows together. A row found by its
 * key is edited, and one is added where none is found.
 */
#include "exchange/otherimport/GrabarTormel.h"

#include "exchange/importacion/ReglasConcurso.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace otherimport {

namespace {

FilaValores filaConcurso(const db::TableDef& def, const ConcursoImportado& c, const QString& codigo,
                         QChar separador) {
    FilaValores f(def, u"la cabecera del concurso"_s);
    f.texto(u"cocodigo"_s, codigo, u"caja Concurso"_s);
    f.texto(u"conombre"_s, c.nombre, u"caja Nombre"_s);
    f.valor(u"coprovincia"_s, QString());
    f.fecha(u"cofecha"_s, c.fecha, u"caja Fecha"_s);
    // The basketing date is the day before the race: 01/06/2024 gives 31/05/2024. It is worked out
    // from the cofecha value just set in f, so that line must come first.
    const QDateTime enceste = vb::DateAdd(u"d"_s, -1, f[u"cofecha"_s].toDateTime());
    f.texto(u"coenceste"_s, vb::Format(enceste, u"dd/mm/yyyy"_s, separador), u"caja Fecha"_s);
    f.numero(u"codias"_s, c.dias, u"caja Dia"_s);
    f.numero(u"coordenada"_s, c.ordenada, u"caja Ordenada"_s);
    f.numero(u"coabcisa"_s, c.abcisa, u"caja Abscisa"_s);
    f.texto(u"cosuelta"_s, c.suelta, u"caja Hora Suelta"_s);
    // The zone and the two coordinates after it are fixed here and take nothing from the import.
    f.valor(u"cohuso"_s, u"30"_s);
    f.valor(u"coordenadl"_s, 0.0);
    f.valor(u"coabcisl"_s, 0.0);
    f.texto(u"coamanecer"_s, c.amanecer, u"caja Amanecer"_s);
    f.texto(u"coatardecer"_s, c.atardecer, u"caja Atardecer"_s);
    f.valor(u"cociento"_s, 30);
    return f;
}

// n is the club's place in the list counted from 1, so the row is labelled as a person would count
// it: the first club is "la fila 1 de los clubes".
FilaValores filaClub(const db::TableDef& def, const ClubTormel& club, const QString& codigo,
                     int n) {
    FilaValores f(def, u"la fila %1 de los clubes"_s.arg(n));
    f.texto(u"pcccodigo"_s, codigo);
    f.texto(u"pcclub"_s, club.codigo.trimmed(), u"codigo"_s);
    f.numero(u"pcnsocio"_s, club.socios, u"Socios"_s);
    f.numero(u"pcpaloma"_s, club.palomas, u"Palomas"_s);
    f.valor(u"pctice"_s, u"12:00"_s);
    f.valor(u"pcrema"_s, u"99:00"_s);
    return f;
}

// The member's fields a race row copies; no member gives zone "30" and
// coordinates 0.
struct Socio {
    QVariant ordenada = 0.0, abcisa = 0.0;
    QString huso = u"30"_s, licreg, licnac;
};

// Looks the member up by the exact licence text. A found member's values replace all the defaults,
// so the default zone and coordinates stand only for a licence that socios does not have.
Socio buscarSocio(db::Database& pal, const QString& licencia) {
    Socio s;
    db::Reader r = pal.read(
        u"select sordenada, sabcisa, shuso, licreg, licnac from socios where slicencia = ?"_s,
        {licencia});
    if (r.next()) {
        s.ordenada = r.value(u"sordenada"_s);
        s.abcisa = r.value(u"sabcisa"_s);
        s.huso = r.text(u"shuso"_s);
        s.licreg = r.text(u"licreg"_s);
        s.licnac = r.text(u"licnac"_s);
    }
    return s;
}

FilaValores filaPaloma(db::Database& pal, const db::TableDef& def, const PalomaTormel& p,
                       const QString& codigo, int n) {
    FilaValores f(def, u"la fila %1 de las palomas"_s.arg(n));
    const Socio s = buscarSocio(pal, p.licencia);
    // The listed texts go in as they stand; a pigeon that never arrived keeps
    // no time nor speed, whatever was listed.
    const importacion::LlegadaFichero llegada =
        importacion::llegadaFila(p.hora, p.dia, p.tiempo, p.velocidad, 0);
    f.texto(u"codigo"_s, codigo);
    f.texto(u"socio"_s, p.licencia, u"Lic"_s);
    f.texto(u"club"_s, p.club, u"Club"_s);
    f.texto(u"anilla"_s, p.anilla, u"Anilla"_s);
    // The time, day, tireal and speed are taken from llegada and not from p, so that what
    // llegadaFila decided about the arrival reaches the row; the distance stays as listed.
    f.texto(u"comprobacion"_s, llegada.comprobacion, u"Hora"_s);
    f.valor(u"nreloj"_s, u"1"_s);
    f.texto(u"dia"_s, llegada.dia, u"Dia"_s);
    f.valor(u"desviacion1"_s, 0.0);
    f.valor(u"desviacion2"_s, 0.0);
    f.numero(u"distancia"_s, p.distancia, u"Dist"_s);
    f.numero(u"tireal"_s, llegada.tireal.toString(), u"TReal"_s);
    f.numero(u"velocidad"_s, llegada.velocidad.toString(), u"Veloc"_s);
    f.valor(u"palenv"_s, 10);
    f.valor(u"palreg"_s, 10);
    for (const QString& vacio : {u"macom"_s, u"Norva"_s, u"nasofe"_s, u"adujov"_s, u"licloc"_s,
                                 u"mcampto"_s, u"apertura"_s, u"lectura"_s})
        f.valor(vacio, QString());
    f.texto(u"pais"_s, p.pais, u"Ini"_s);
    // The member's position and licences are copied as they are now; a later change in socios
    // reaches this row only if the race is imported again.
    f.valor(u"ordenadas"_s, s.ordenada);
    f.valor(u"abcisas"_s, s.abcisa);
    f.valor(u"huso"_s, s.huso);
    f.valor(u"licreg"_s, s.licreg);
    f.valor(u"licnac"_s, s.licnac);
    f.texto(u"rosor"_s, p.chip, u"Chip"_s);
    f.numero(u"orsoc"_s, p.enceste, u"Enc"_s);
    return f;
}

// The first row of the query edited, or a new one added, with the values.
void grabarFila(db::Database& pal, const QString& consulta, const db::Params& clave,
                const FilaValores& f, const std::function<void(db::Recordset&)>& nuevo = {}) {
    db::Recordset rs = pal.openRecordset(consulta, clave);
    // At the end straight after opening means that no row has the key.
    if (rs.eof()) {
        rs.addNew();
        // Runs before the common values are put in, and for added rows only: it is the place for a
        // starting value that an existing row must not have overwritten.
        if (nuevo)
            nuevo(rs);
    } else {
        rs.edit();
    }
    f.poner(rs);
    // Neither the added nor the edited row is stored until this call.
    rs.update();
}

} // namespace

// Returns no value for a code that is empty or only spaces, before touching the season. Otherwise
// it returns the number of pigeons in the import, added and edited alike, so 0 is a normal result
// for a race without pigeons.
std::optional<int> GrabarConcursoImportado(db::Database& pal, const ConcursoImportado& c,
                                           QChar separadorFecha) {
    const QString codigo = c.codigo.trimmed();
    if (codigo.isEmpty())
        return std::nullopt;

    // Every value is checked before anything is written.
    const FilaValores concurso =
        filaConcurso(pal.tableDef(u"concurso"_s), c, codigo, separadorFecha);
    QList<FilaValores> clubes;
    // Without ondravel the list stays empty, and the palclub loop further down then writes
    // nothing.
    if (c.ondravel) {
        const db::TableDef def = pal.tableDef(u"palclub"_s);
        for (int i = 0; i < c.clubes.size(); ++i)
            clubes.append(filaClub(def, c.clubes[i], codigo, i + 1));
    }
    QList<FilaValores> palomas;
    const db::TableDef coldeta = pal.tableDef(u"coldeta"_s);
    // Each pigeon's member is read from socios here, so members must be in the season before the
    // race is imported for their coordinates to be copied.
    for (int i = 0; i < c.palomas.size(); ++i)
        palomas.append(filaPaloma(pal, coldeta, c.palomas[i], codigo, i + 1));

    db::Transaction t(pal);
    // The stored code is trimmed for the comparison, so a race kept as "12 " is found by "12" and
    // edited. "No" goes into coconcens only for a new race; filaConcurso does not set that column,
    // so an existing race keeps its own.
    grabarFila(pal, u"select * from concurso where trim(cocodigo) = ? order by cocodigo"_s,
               {codigo}, concurso, [](db::Recordset& rs) { rs.setValue(u"coconcens"_s, u"No"_s); });
    // Counts over clubes, which is empty when the clubs were passed over, and not over c.clubes;
    // where both are filled, the same index means the same club.
    for (int i = 0; i < clubes.size(); ++i)
        grabarFila(pal,
                   u"select * from palclub where pcclub = ? and pcccodigo = ? order by pcccodigo"_s,
                   {c.clubes[i].codigo, codigo}, clubes[i]);
    // A ring listed twice finds the row its first entry stored, so the later entry's values stand,
    // though the result counts both.
    for (int i = 0; i < palomas.size(); ++i)
        grabarFila(pal, u"select * from coldeta where codigo = ? and anilla = ? order by codigo"_s,
                   {codigo, c.palomas[i].anilla}, palomas[i]);
    // Comes after the last row, so an exception from any write leaves the function before anything
    // is committed.
    t.commit();
    return static_cast<int>(c.palomas.size());
}

} // namespace otherimport
