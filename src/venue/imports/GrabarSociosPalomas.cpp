/*
 * Turns the rows read back from a venue listing into records of socios or paloma in the season's
 * database. A store works in two passes: the rows not left out first become prepared field values,
 * with refusals gathered as messages, and then grabarPasos writes the prepared steps in one
 * transaction. A refusal in the first pass therefore stops the store before the database is
 * changed, and an exception in the second stores nothing. The cells are found by caption, so the
 * captions the window gives its columns are part of the contract. LetrasClub supplies the club
 * letter that goes into the licences of members and of pigeon owners alike.
 */
#include "venue/imports/GrabarSociosPalomas.h"

#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "venue/common/LicenciaColombodromo.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using otherimport::FilaValores;
using otherimport::Rechazo;

namespace venue {

namespace {

// The venue clubs' licence letters: `letral` of the club of the trimmed code,
// empty for a club without one or a code the season lacks.
class LetrasClub {
public:
    explicit LetrasClub(db::Database& pal) : pal_(pal) {}
    // The answer is kept under the code exactly as passed, while the query uses it trimmed: "12"
    // and " 12" are looked up separately and get the same letter. An empty result is kept too, so
    // a club the season lacks is asked for once and not again for each of its rows.
    QString de(const QString& club) {
        const auto i = letras_.constFind(club);
        if (i != letras_.cend()) {
            return *i;
        }
        db::Reader r = pal_.read(u"select letral from club where ccodigo = ? order by ccodigo"_s,
                                 {vb::Trim(club)});
        return letras_[club] = r.next() ? r.text(0) : QString();
    }

private:
    db::Database& pal_;
    QHash<QString, QString> letras_;
};

// Takes the index counted from 0 and names the position counted from 1, so index 0 reads "la fila
// 1 de la lista". Ticked and skipped rows count in it, as the index is that of the whole list.
QString donde(qsizetype fila) {
    return u"la fila %1 de la lista"_s.arg(fila + 1);
}

// What a store says when the database failed on a row: nothing was stored.
QString fallo(const db::Database& pal, const QString& que, qsizetype fila, const QString& clave,
              const std::exception& e) {
    return u"No se ha grabado %1: %2 (%3) no se pudo grabar en %4: %5"_s.arg(
        que, donde(fila), clave, QFileInfo(pal.path()).fileName(), db::errorText(e));
}

// The steps of a store in one transaction, each written by `escribir`
// (false: nothing to write for it): the rows written, or nothing stored and
// the failing row said. Refused values (`motivos`) store nothing at all.
template <typename Paso, typename Escribir>
Grabado grabarPasos(db::Database& pal, const QStringList& motivos, const QList<Paso>& pasos,
                    const QString& que, const AvanceColombodromo& avance, Escribir escribir) {
    // This comes before the transaction opens, so a refusal costs no write. All the reasons go out
    // together, one per line.
    if (!motivos.isEmpty()) {
        return {0, motivos.join(u'\n')};
    }
    Grabado g;
    // Declared outside the try block because the catch needs it to tell which step was being
    // written.
    qsizetype k = 0;
    try {
        db::Transaction t(pal);
        for (; k < pasos.size(); ++k) {
            if (escribir(pasos[k])) {
                ++g.cuenta;
            }
            // The callback may be empty, as it is by default in both stores. It counts the steps
            // gone through, including those for which `escribir` returned false, so the bar
            // reaches its end even when g.cuenta stays lower.
            if (avance) {
                avance(k + 1, pasos.size());
            }
        }
        t.commit();
    } catch (const std::exception& e) {
        // Inside the loop k is the index of the step that failed, and its row and key are named.
        // After the loop k equals pasos.size(), so a failing commit gets the message without a
        // row; indexing pasos there would read past its end.
        if (k < pasos.size()) {
            return {0, fallo(pal, que, pasos[k].fila, pasos[k].clave, e)};
        }
        return {0, u"No se ha grabado %1 en %2: %3"_s.arg(que, QFileInfo(pal.path()).fileName(),
                                                          db::errorText(e))};
    }
    return g;
}

} // namespace

// The first caption that matches wins. A row with fewer cells than captions yields an empty text
// through value(), but `fila` itself is not checked and must be a valid index.
QString ListaColombodromo::celda(qsizetype fila, const QString& cabecera) const {
    for (qsizetype c = 0; c < cabeceras.size(); ++c) {
        if (cabeceras[c].compare(cabecera, Qt::CaseInsensitive) == 0) {
            return filas[fila].columnas.value(c);
        }
    }
    return {};
}

ContenidoLista contenidoLista(const ListaColombodromo& lista) {
    // The whole caption is compared, not a part of it: the "Licen" column of a pigeon listing does
    // not count as "Lic", which is what keeps the two kinds of list apart.
    const auto tiene = [&lista](const QString& cabecera) {
        return lista.cabeceras.contains(cabecera, Qt::CaseInsensitive);
    };
    if (tiene(u"Lic"_s)) {
        return ContenidoLista::Socios;
    }
    if (tiene(u"Anilla"_s)) {
        return ContenidoLista::Palomas;
    }
    return ContenidoLista::Nada;
}

// Two sets of values are prepared per row, one for adding and one for editing, because whether the
// licence exists is looked up at the moment of writing. Two rows with the same licence thus give
// one member: the second finds the record the first added and edits it, and both are counted.
Grabado grabarSocios(db::Database& pal, const ListaColombodromo& lista, const QString& reloj,
                     const QString& separadorFecha, const AvanceColombodromo& avance) {
    LetrasClub letras(pal);
    const db::TableDef socios = pal.tableDef(u"socios"_s);
    // A blank date mask with a four-place year: with "/" as separator it is "__/__/____".
    const QString antiguedad = u"__"_s + separadorFecha + u"__"_s + separadorFecha + u"____"_s;
    struct Paso {
        qsizetype fila;
        QString clave; // the licence
        FilaValores nuevo, existente;
    };
    QList<Paso> pasos;
    QStringList motivos, pasadas;
    for (qsizetype i = 0; i < lista.filas.size(); ++i) {
        if (lista.filas[i].marcada) {
            continue;
        }
        const auto celda = [&](const QString& c) { return lista.celda(i, c); };
        // Fanciers without a number would all become one member.
        if (vb::Trim(celda(u"Lic"_s)).isEmpty()) {
            // Passing a row over is not a refusal: it goes to `pasadas`, not `motivos`, and the
            // other rows are still stored.
            pasadas << u"No se ha grabado %1: no tiene licencia."_s.arg(donde(i));
            continue;
        }
        const QString licencia =
            colombodromo::licenciaColombodromo(letras.de(lista.filas[i].club), celda(u"Lic"_s));
        // A refusal is caught per row, so the loop goes on and the user gets the reasons for all
        // the faulty rows at once. Within a row the first refusal ends it, so a row adds at most
        // one message.
        try {
            // What the venue gives, written over a member already there too.
            const auto venue = [&](FilaValores& v) {
                v.texto(u"snombre"_s, celda(u"Nombre"_s), u"Nombre"_s);
                v.texto(u"sclub"_s, celda(u"Club"_s), u"Club"_s);
                for (const auto& [campo, cabecera] :
                     {std::pair{u"sordenada"_s, u"Ordenada"_s}, {u"sabcisa"_s, u"Abcisa"_s}}) {
                    // The coordinates come back from the list as text and are stored as numbers. A
                    // cell that cannot be parsed refuses the whole store; it is not stored as
                    // zero.
                    bool ok = false;
                    const double n = vb::parseSpanishNumber(celda(cabecera), &ok);
                    if (!ok) {
                        throw Rechazo(
                            u"No se ha grabado nada: en %1, %2 el valor '%3' no es un número "
                            u"para el campo %4 de socios."_s.arg(donde(i), cabecera,
                                                                 celda(cabecera), campo));
                    }
                    v.valor(campo, n);
                }
                v.texto(u"shuso"_s, celda(u"Huso"_s), u"Huso"_s);
                v.texto(u"slicenreloj"_s, vb::Trim(celda(u"Lic"_s)), u"Lic"_s);
                // The column is asked for because a socios table may lack it; the same test guards
                // the optional columns of a new member below.
                if (socios.hasField(u"reloj"_s)) {
                    v.texto(u"reloj"_s, reloj);
                }
            };
            FilaValores existente(socios, donde(i));
            venue(existente);
            // An empty cell must not wipe the town an existing member already has, so the field is
            // left out of the values to write. A new member has nothing to lose and gets the cell
            // as it is.
            if (!celda(u"Direcion"_s).isEmpty()) {
                existente.texto(u"spoblacion"_s, celda(u"Direcion"_s), u"Direcion"_s);
            }
            FilaValores nuevo(socios, donde(i));
            nuevo.texto(u"slicencia"_s, licencia, u"Lic"_s);
            venue(nuevo);
            nuevo.texto(u"spoblacion"_s, celda(u"Direcion"_s), u"Direcion"_s);
            nuevo.texto(u"santiguedad"_s, antiguedad);
            nuevo.texto(u"scategoria"_s, u"Adulto"_s);
            nuevo.texto(u"standen"_s, u"No"_s);
            nuevo.valor(u"sordenadl"_s, 0.0);
            nuevo.valor(u"sabcisl"_s, 0.0);
            for (const QString& vacio :
                 {u"sdni"_s, u"sdomicilio"_s, u"sprovincia"_s, u"scodpostal"_s, u"stelefono"_s,
                  u"stelefon1"_s, u"stelefon2"_s, u"snotanden"_s, u"scenso"_s, u"slitanden"_s,
                  u"sfax"_s, u"scoelect"_s, u"snreloj"_s, u"licreg"_s, u"licloc"_s, u"licnac"_s}) {
                if (socios.hasField(vacio)) {
                    nuevo.texto(vacio, QString());
                }
            }
            for (const auto& [campo, valor] :
                 {std::pair{u"sexo"_s, u"Hombre"_s}, {u"minusvalia"_s, u"No"_s}}) {
                if (socios.hasField(campo)) {
                    nuevo.texto(campo, valor);
                }
            }
            // The list index travels with the step because skipped rows make the two differ: if
            // row 0 is ticked, the first step holds fila 1 and a failure on it names "la fila 2".
            pasos.append({i, licencia, nuevo, existente});
        } catch (const Rechazo& r) {
            motivos << r.mensaje();
        }
    }
    Grabado g = grabarPasos(pal, motivos, pasos, u"ningún socio"_s, avance, [&pal](const Paso& p) {
        db::Recordset rs = pal.openRecordset(
            u"select * from socios where slicencia = ? order by slicencia"_s, {p.clave});
        if (rs.eof()) {
            rs.addNew();
            p.nuevo.poner(rs);
        } else {
            rs.edit();
            p.existente.poner(rs);
        }
        rs.update();
        return true;
    });
    // The passed-over rows are reported with a successful store alone; otherwise the message
    // already says that nothing was stored.
    if (g.ok()) {
        g.pasadas = pasadas;
    }
    return g;
}

Grabado grabarPalomas(db::Database& pal, const ListaColombodromo& lista,
                      const QString& separadorFecha, const AvanceColombodromo& avance) {
    LetrasClub letras(pal);
    const db::TableDef paloma = pal.tableDef(u"paloma"_s);
    // The same kind of mask as for members but with a two-place year: "__/__/__" when the
    // separator is "/".
    const QString nacimiento = u"__"_s + separadorFecha + u"__"_s + separadorFecha + u"__"_s;
    const auto existe = [&pal](const QString& anilla) {
        return pal.exists(u"select 1 from paloma where panilla = ?"_s, {anilla});
    };
    struct Paso {
        qsizetype fila;
        QString clave; // the ring
        FilaValores valores;
    };
    QList<Paso> pasos;
    QStringList motivos;
    for (qsizetype i = 0; i < lista.filas.size(); ++i) {
        const QString anilla = lista.celda(i, u"Anilla"_s);
        // Rings already in the season are dropped before their cells are looked at, so a value too
        // long in such a row does not refuse the store. The tick is tested first, which spares a
        // query for ticked rows.
        if (lista.filas[i].marcada || existe(anilla)) {
            continue;
        }
        const auto celda = [&](const QString& c) { return lista.celda(i, c); };
        try {
            FilaValores v(paloma, donde(i));
            v.texto(u"panilla"_s, anilla, u"Anilla"_s);
            v.texto(u"psnombre"_s, celda(u"Nombre"_s), u"Nombre"_s);
            const QString pais = celda(u"Pais"_s);
            // A country too long for the column is blanked here because handing it to texto()
            // would refuse the whole store over a minor field. With a column of size 3, "ESP" is
            // kept and "ESPAÑA" becomes empty.
            v.texto(u"pais"_s, pais.size() > paloma.field(u"pais"_s).size ? QString() : pais);
            v.texto(u"pclub"_s, celda(u"Club"_s), u"Club"_s);
            v.texto(u"psexo"_s, u"Macho"_s);
            v.texto(u"pcolor"_s, celda(u"Color"_s), u"Color"_s);
            // The owner is built with the same function, and the same listed club, as slicencia in
            // grabarSocios. The two must stay in step, or pigeons would no longer carry the
            // licence of their owner.
            v.texto(u"psocio"_s,
                    colombodromo::licenciaColombodromo(letras.de(lista.filas[i].club),
                                                       celda(u"Licen"_s)),
                    u"Licen"_s);
            v.texto(u"pfechanac"_s, nacimiento);
            v.texto(u"chip"_s, celda(u"Chip"_s), u"Chip"_s);
            for (const QString& vacio : {u"ppadre"_s, u"pmadre"_s, u"pobserv"_s, u"plicreg"_s,
                                         u"plicnac"_s, u"psocio2"_s}) {
                v.texto(vacio, QString());
            }
            pasos.append({i, anilla, v});
        } catch (const Rechazo& r) {
            motivos << r.mensaje();
        }
    }
    // A ring listed twice goes in once: the later row finds the first.
    QSet<QString> puestas;
    return grabarPasos(pal, motivos, pasos, u"ninguna paloma"_s, avance, [&](const Paso& p) {
        // Rings are compared in upper case among those just written, so "ab1" and "AB1" in one
        // list go in once. Returning false leaves the count alone without stopping the store.
        if (puestas.contains(p.clave.toUpper()) || existe(p.clave)) {
            return false;
        }
        QStringList campos, marcas;
        db::Params valores;
        // Column names, markers and values grow in the same loop, so the nth "?" receives the
        // value of the nth column. Two fields give "(a, b)" and "(?, ?)".
        for (const auto& [campo, valor] : p.valores.valores()) {
            campos << campo;
            marcas << u"?"_s;
            valores.push_back(valor);
        }
        pal.execute(u"insert into paloma (%1) values (%2)"_s.arg(campos.join(u", "_s),
                                                                 marcas.join(u", "_s)),
                    valores);
        puestas.insert(p.clave.toUpper());
        return true;
    });
}

// `tipes` matters for members alone. GrabarSociosPalomas returns early on ContenidoLista::Nada, so
// that value does not get here from it.
QString textoGrabado(ContenidoLista contenido, bool tipes, qint64 cuenta) {
    if (contenido == ContenidoLista::Palomas) {
        return QString::number(cuenta) + u" Palomas"_s;
    }
    return QString::number(cuenta) + (tipes ? u" Socios"_s : u" Socios Grabados"_s);
}

} // namespace venue
