/*
 * Copies the records of a dBASE table into the matching table of the season, adding those whose
 * key is not stored yet. Each run function describes its import as a Pase, with table, key and
 * columns, and pasar does the work for all of them. For each record, pasar reads through a Fila,
 * looks the key up, gathers the new values in a Nueva and writes them through a recordset. The
 * whole file is one transaction: a value its column refuses becomes a notice, while an unreadable
 * record or another database error leaves nothing stored. The list at the end ties file names and
 * window texts to the run functions.
 */
#include "exchange/msdos/PasarDbf.h"

#include "common/coordinates/GeograficasAUtm.h"
#include "common/coordinates/LambertAGeograficas.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/dbase/Table.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace msdos {

namespace {

// One record of the file.
class Fila {
public:
    Fila(const dbase::Table& t, int fila) : t_(t), fila_(fila) {}

    // Notices count records from 1, so row 0 of the table is "Registro 1".
    int numero() const { return fila_ + 1; }
    bool tiene(const QString& campo) const { return t_.hasField(campo); }
    // As read: Null when blank or when the file has no such field.
    QVariant valor(const QString& campo) const { return t_.value(fila_, campo); }
    // As text: a blank value, or a field the file lacks, is empty text.
    QString texto(const QString& campo) const {
        const QVariant v = valor(campo);
        // The type decides the text: a date is written as 05/03/1998 and a logical field as
        // Verdadero or Falso. A null value falls to the default and gives empty text, which the
        // callers test for as blank.
        switch (v.typeId()) {
        case QMetaType::Double:
            return vb::CStr(v.toDouble());
        case QMetaType::QDate:
            return v.toDate().toString(u"dd/MM/yyyy"_s);
        case QMetaType::Bool:
            return v.toBool() ? u"Verdadero"_s : u"Falso"_s;
        default:
            return v.toString();
        }
    }
    // A metre figure: a number field's value, or a text's number ("." or ","
    // as the decimal mark); none when blank or no number.
    std::optional<double> numero(const QString& campo) const {
        const QVariant v = valor(campo);
        if (v.typeId() == QMetaType::Double)
            return v.toDouble();
        if (v.typeId() == QMetaType::QString)
            return text::leerNumero(v.toString());
        // A date, a logical value or a null is no metre figure.
        return std::nullopt;
    }

private:
    // Held by reference, so the table must outlive the Fila; pasar keeps it open for the whole
    // walk.
    const dbase::Table& t_;
    int fila_;
};

// The values of a new row, in the order they are set; a column set twice
// keeps the later value.
struct Valor {
    QString columna;
    QVariant valor;
    QString campo; // the file's field it came from, for the notice
};

// Gathers a row's values before any is written. The order matters twice: pasar puts the key's
// values first and later tells them by their position, and a value added later for the same column
// replaces the earlier one when the row is written.
class Nueva {
public:
    explicit Nueva(const Fila& f) : f_(f) {}

    void poner(const QString& columna, const QVariant& valor, const QString& campo) {
        valores.append({columna, valor, campo});
    }
    // As read; a blank value, or a field the file lacks, leaves it unset.
    void leido(const QString& campo, const QString& columna) {
        const QVariant v = f_.valor(campo);
        // Only blanks are left out; a number 0 is a value and is set.
        if (v.isValid() && !v.isNull() &&
            !(v.typeId() == QMetaType::QString && v.toString().isEmpty()))
            poner(columna, v, campo);
    }
    // Each field as read into its column, in order.
    void leidos(std::initializer_list<std::pair<QString, QString>> campos) {
        for (const auto& [campo, columna] : campos)
            leido(campo, columna);
    }
    // A time by position, when the file has the field.
    void hora(const QString& campo, const QString& columna) {
        // The test is for the field, not its content: a blank field still sets the column, to ":".
        // A caller that wants blanks left out must test for them first.
        if (f_.tiene(campo))
            poner(columna, horaPorPosicion(f_.texto(campo)), campo);
    }
    // A Lambert coordinate, stored as the number it is, and the UTM pair
    // worked out from both when both are above 0: zone 30 (a point the
    // conversion refuses gets 0 and is named), else 0.
    void coordenadas(const QStringList& lambert, const QStringList& utm,
                     text::AvisosLineas& avisos) {
        const std::optional<double> y = f_.numero(u"ordenada"_s);
        const std::optional<double> x = f_.numero(u"abcisa"_s);
        // In both lists the ordinate's column comes first and the abscissa's second; the UTM list
        // has the zone's column third.
        lambertLeido(u"ordenada"_s, lambert[0], y);
        lambertLeido(u"abcisa"_s, lambert[1], x);
        std::optional<coords::PosicionUtm> u;
        // A coordinate that is blank, 0 or negative skips the conversion without a notice; only a
        // pair that was tried and refused is named.
        if (x && y && *x > 0 && *y > 0) {
            const auto geo = coords::LambertAGeograficas(*x, *y);
            // Either step may refuse the point, and both refusals end as an empty `u`.
            u = geo ? coords::GeograficasAUtm(*geo) : std::nullopt;
            if (!u)
                avisos << u"Registro %1, campos ordenada y abcisa: las coordenadas Lambert no se "
                          u"pueden pasar a UTM; quedan a 0."_s.arg(f_.numero());
        }
        // These two columns are set in either case, to 0 when there is no result. The zone is set
        // only with a result, so otherwise its column stays as a new row starts it.
        poner(utm[0], u ? u->ordenada : 0.0, u"ordenada"_s);
        poner(utm[1], u ? u->wautm : 0.0, u"abcisa"_s);
        if (u)
            poner(utm[2], QString::number(u->whuutm), u"ordenada"_s);
    }

    QList<Valor> valores;

private:
    void lambertLeido(const QString& campo, const QString& columna,
                      const std::optional<double>& n) {
        // A text such as "4500,5" is stored as the number 4500.5, so the column gets the same
        // figure the conversion used.
        if (n)
            poner(columna, *n, campo);
        else
            leido(campo, columna); // a text that is no number is refused by its column
    }

    const Fila& f_;
};

// What sets one import apart: its table, its key and its columns.
struct Pase {
    QString tabla;
    // The key's fields of the file and the season's columns they go into.
    QList<std::pair<QString, QString>> clave;
    // Records with an empty first key are passed over, neither stored nor counted.
    bool sinClaveVacia = false;
    // Adds the values of the columns outside the key. pasar calls it after the key's values are
    // in, and only for a record that is going to be added.
    std::function<void(const Fila&, Nueva&, text::AvisosLineas& avisos)> valores;
};

// The first of the record's texts that holds a control character, as a text
// file's line cannot: a record of a damaged table, which no row takes.
std::optional<QString> campoConControl(const dbase::Table& t, int fila) {
    for (int k = 0; k < t.fields().size(); ++k) {
        // Numbers, dates and blanks hold no text to check, so only string values are looked at.
        const QVariant v = t.value(fila, k);
        if (v.typeId() != QMetaType::QString)
            continue;
        const QString s = v.toString();
        if (std::any_of(s.begin(), s.end(), text::isControlCharacter))
            return t.fields().at(k).name;
    }
    return std::nullopt;
}

// A refusal of one value by its column, not of the database.
bool deValor(const db::Error& e) {
    // An error not listed here is thrown on by pasar, which abandons the whole file instead of one
    // value.
    return e.number() == db::Error::FieldTooSmall || e.number() == db::Error::TypeMismatch ||
           e.number() == db::Error::NumericOverflow || e.number() == 3421;
}

// The result has three outcomes: `malas` with a refusal for a table that cannot be read, a refusal
// alone for a file that is not there, and otherwise the counts and notices. A database error that
// is not about a value is no outcome but an exception, which the caller must catch.
ResultadoDbf pasar(db::Database& pal, const QString& ruta, const OpcionesDbf& o, const Pase& p) {
    ResultadoDbf r;
    std::optional<dbase::Table> t;
    try {
        // Tested apart from the opening so that a missing file is not reported as a damaged one.
        if (!QFileInfo(ruta).isFile()) {
            r.rechazo = u"No se encuentra el archivo '%1'."_s.arg(QDir::toNativeSeparators(ruta));
            return r;
        }
        // A value that does not read leaves its field as a new row starts;
        // only a record or header that cannot be read refuses the file.
        t = dbase::Table::open(ruta, dbase::CodePage::Cp850, dbase::BadValues::Keep);
    } catch (const dbase::Error& e) {
        r.malas = true;
        r.rechazo = e.message();
        return r;
    }
    r.filas = t->rowCount();
    // Called once, before any row is written and also for an empty table, so the caller can size
    // its progress display.
    if (o.leido)
        o.leido(r.filas, r.filas > 0 ? Fila(*t, 0).texto(u"codigo"_s) : QString());
    if (r.filas == 0)
        return r;

    QStringList columnas, condicion;
    for (const auto& [campo, columna] : p.clave) {
        columnas << columna;
        condicion << columna + u" = ?"_s;
    }
    // The lookup below runs for each record, so the key's columns are indexed first.
    pal.ensureIndex(p.tabla, columnas);
    // With the two-column key of palclub this gives "select pcccodigo from palclub where pcccodigo
    // = ? and pcclub = ?". The parameters must follow the order of `p.clave`.
    const QString existe =
        u"select %1 from %2 where %3"_s.arg(columnas.first(), p.tabla, condicion.join(u" and "_s));

    // A record that can no longer be read as the table is walked stores nothing.
    try {
        db::Transaction tr(pal);
        // The condition matches nothing: the recordset is opened only to add rows and loads none
        // of the stored ones.
        db::Recordset rs = pal.openRecordset(u"select * from %1 where 1 = 0"_s.arg(p.tabla));
        for (int i = 0; i < r.filas; ++i) {
            const Fila f(*t, i);
            db::Params clave;
            // Keys are compared and stored as text, whatever type the file's field has.
            for (const auto& [campo, columna] : p.clave)
                clave << f.texto(campo);
            if (p.sinClaveVacia && clave.first().toString().isEmpty())
                continue;
            // This comes before the lookup, so a damaged record is named even when its key is
            // already stored.
            if (const std::optional<QString> campo = campoConControl(*t, i)) {
                r.avisos << u"Registro %1, campo %2: el texto lleva caracteres de control. No se "
                            u"ha grabado."_s.arg(QString::number(f.numero()), *campo);
                continue;
            }
            // A stored row is never changed, and passing over its record gives no notice. Rows
            // added earlier in this run count as stored, so of two records with the same key the
            // first one wins.
            if (pal.exists(existe, clave))
                continue;

            Nueva n(f);
            // The key must occupy the first positions of `n.valores`: the error handling below
            // takes any index under `p.clave.size()` for a key column.
            for (qsizetype k = 0; k < p.clave.size(); ++k)
                n.poner(p.clave[k].second, clave[k], p.clave[k].first);
            p.valores(f, n, r.avisos);

            rs.addNew();
            std::optional<QString> perdido;
            for (qsizetype k = 0; k < n.valores.size() && !perdido; ++k) {
                const Valor& v = n.valores[k];
                try {
                    rs.setValue(v.columna, v.valor);
                } catch (const db::Error& e) {
                    if (!deValor(e))
                        throw;
                    // Without its whole key the row could not be found again, so a refused key
                    // value loses the record. For any other column the record is kept, the column
                    // stays unset and the notice says why.
                    if (k < p.clave.size())
                        perdido = u"Registro %1, campo %2: %3 No se ha grabado."_s.arg(
                            QString::number(f.numero()), v.campo, e.description());
                    else
                        r.avisos << u"Registro %1, campo %2: %3"_s.arg(QString::number(f.numero()),
                                                                       v.campo, e.description());
                }
            }
            if (!perdido) {
                // The row as a whole can still be refused after each value was accepted, so the
                // update has its own handling.
                try {
                    rs.update();
                } catch (const db::Error& e) {
                    if (!deValor(e))
                        throw;
                    perdido = u"Registro %1: %2 No se ha grabado."_s.arg(
                        QString::number(f.numero()), e.description());
                }
            }
            if (perdido) {
                // The half-filled row must be dropped before the next record calls addNew.
                rs.cancelUpdate();
                r.avisos << *perdido;
                continue;
            }
            // Values the reader could not make out are told only here, once the row is stored; a
            // record passed over or lost does not list them.
            for (const dbase::Fault& falta : t->faults(i))
                r.avisos << u"Registro %1, campo %2: el valor '%3' %4; queda sin valor."_s.arg(
                    QString::number(f.numero()), t->fields().at(falta.field).name, falta.value,
                    falta.reason);
            ++r.pasados;
            if (o.pasado)
                o.pasado(r.pasados);
        }
        // Reached only when the walk got to the last record. An exception before it leaves the
        // transaction uncommitted.
        tr.commit();
    } catch (const dbase::Error& e) {
        // The rows counted so far were not committed, so the count and the notices about them no
        // longer hold.
        r.pasados = 0;
        r.avisos.clear();
        r.malas = true;
        r.rechazo = e.message();
    }
    return r;
}

// "S" (exactly) is "Si", anything else "No".
QString siNo(const QString& t) {
    // A small "s", "SI" or a blank gives "No".
    return t == u"S"_s ? u"Si"_s : u"No"_s;
}

// A date as `patron` writes it, or the blank mask when there is none.
QVariant fecha(const Fila& f, const QString& campo, const QString& patron, const QString& vacia) {
    // A value read as a date is written by the pattern: 5 March 1998 gives 05/03/1998 with
    // dd/MM/yyyy and 05/03/98 with dd/MM/yy. A text that is not blank goes through unchanged,
    // whatever it says.
    const QVariant v = f.valor(campo);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(patron);
    const QString t = f.texto(campo);
    return t.isEmpty() ? vacia : t;
}

} // namespace

QString ResultadoDbf::aviso(const QString& ruta) const {
    // An empty text tells the caller that there is nothing to show.
    if (avisos.isEmpty())
        return {};
    return u"Del fichero %1 no se ha pasado todo:\n"_s.arg(QDir::toNativeSeparators(ruta)) +
           avisos.join(u'\n');
}

QString horaPorPosicion(const QString& texto) {
    // "0730" gives "07:30". Positions past the end are empty, so "07" gives "07:" and a blank
    // gives ":"; the digits are not checked.
    return texto.mid(0, 2) + u':' + texto.mid(2, 2);
}

QString comprobacionPorPosicion(const QString& texto) {
    // "073015" gives "07:30:15", while "0730" gives "07:30:" because the last mark is always
    // added.
    return texto.mid(0, 2) + u':' + texto.mid(2, 2) + u':' + texto.mid(4, 2);
}

// The club's code alone is the key, and the other columns are plain copies in which a blank stays
// unset.
ResultadoDbf PasarClubesDbf::run(db::Database& pal, const QString& ruta, const OpcionesDbf& o) {
    return pasar(pal, ruta, o,
                 {.tabla = u"club"_s,
                  .clave = {{u"codigo"_s, u"ccodigo"_s}},
                  .valores = [](const Fila&, Nueva& n, text::AvisosLineas&) {
                      n.leidos({{u"nombre"_s, u"cnombre"_s},
                                {u"domici"_s, u"ccalle"_s},
                                {u"poblac"_s, u"cpoblacion"_s},
                                {u"provin"_s, u"cprovincia"_s},
                                {u"telefo"_s, u"ctelefono"_s},
                                {u"dispos"_s, u"ccodpostal"_s},
                                {u"codfed"_s, u"ccodfed"_s},
                                {u"observa"_s, u"cobser"_s}});
                  }});
}

// A club has one row per race, so the key joins the race code and the club.
ResultadoDbf PasarPalclubDbf::run(db::Database& pal, const QString& ruta, const OpcionesDbf& o) {
    return pasar(pal, ruta, o,
                 {.tabla = u"palclub"_s,
                  .clave = {{u"codigo"_s, u"pcccodigo"_s}, {u"club"_s, u"pcclub"_s}},
                  .valores = [](const Fila& f, Nueva& n, text::AvisosLineas&) {
                      n.leido(u"palomas"_s, u"pcpaloma"_s);
                      n.hora(u"Ti_cesta"_s, u"pctice"_s);
                      n.hora(u"ho_re_mar"_s, u"pcrema"_s);
                      // A blank count, or a file without the field, is stored as 0 instead of
                      // being left unset.
                      if (f.texto(u"n_socio"_s).isEmpty())
                          n.poner(u"pcnsocio"_s, 0, u"n_socio"_s);
                      else
                          n.leido(u"n_socio"_s, u"pcnsocio"_s);
                  }});
}

// The key is race, licence and ring together, so the same ring may appear again in another race.
// The file's licence goes into the column `socio`.
ResultadoDbf PasarDatosConcursoDbf::run(db::Database& pal, const QString& ruta,
                                        const OpcionesDbf& o) {
    return pasar(pal, ruta, o,
                 {.tabla = u"coldeta"_s,
                  .clave = {{u"codigo"_s, u"codigo"_s},
                            {u"licencia"_s, u"socio"_s},
                            {u"anilla"_s, u"anilla"_s}},
                  .valores = [](const Fila& f, Nueva& n, text::AvisosLineas&) {
                      n.leidos({{u"club"_s, u"club"_s},
                                {u"desviac_h"_s, u"desviacion1"_s},
                                {u"distancia"_s, u"distancia"_s}});
                      // A file without the field leaves the column unset; a field that is there
                      // but blank sets it to "::".
                      if (f.tiene(u"Comprobac"_s))
                          n.poner(u"comprobacion"_s,
                                  comprobacionPorPosicion(f.texto(u"Comprobac"_s)), u"Comprobac"_s);
                      n.leidos({{u"dia"_s, u"dia"_s},
                                {u"designada"_s, u"desid"_s},
                                {u"tiempo_re"_s, u"tireal"_s},
                                {u"velocidad"_s, u"velocidad"_s},
                                {u"coeficien"_s, u"coeficiente"_s},
                                {u"numpalenv"_s, u"palenv"_s},
                                {u"numpalreg"_s, u"palreg"_s},
                                {u"desviac_2"_s, u"desviacion2"_s},
                                {u"n_reloj"_s, u"nreloj"_s},
                                {u"macom"_s, u"macom"_s},
                                {u"Norva"_s, u"Norva"_s}});
                  }});
}

// Records with an empty code are passed over, since no member could be found by it. The order of
// the steps below matters: the coordinates worked out from Lambert go in first, and the file's own
// UTM figures replace them afterwards.
ResultadoDbf PasarSociosDbf::run(db::Database& pal, const QString& ruta, const OpcionesDbf& o) {
    return pasar(pal, ruta, o,
                 {.tabla = u"socios"_s,
                  .clave = {{u"codigo"_s, u"slicencia"_s}},
                  .sinClaveVacia = true,
                  .valores = [](const Fila& f, Nueva& n, text::AvisosLineas& avisos) {
                      n.leidos({{u"nombre"_s, u"snombre"_s}, {u"club"_s, u"sclub"_s}});
                      n.coordenadas({u"sordenadl"_s, u"sabcisl"_s},
                                    {u"sordenada"_s, u"sabcisa"_s, u"shuso"_s}, avisos);
                      n.leidos({{u"domici"_s, u"sdomicilio"_s},
                                {u"poblac"_s, u"spoblacion"_s},
                                {u"provin"_s, u"sprovincia"_s},
                                {u"telefo"_s, u"stelefono"_s},
                                {u"dispos"_s, u"scodpostal"_s}});
                      n.poner(u"santiguedad"_s,
                              fecha(f, u"antig"_s, u"dd/MM/yyyy"_s, u"__/__/____"_s), u"antig"_s);
                      static const QList<std::pair<QString, QString>> categorias{
                          {u"A"_s, u"Adulto"_s}, {u"J"_s, u"Juvenil"_s}, {u"I"_s, u"Infantil"_s}};
                      // Another letter, or a blank, matches none of the three and leaves
                      // `scategoria` unset.
                      for (const auto& [letra, categoria] : categorias)
                          if (f.texto(u"categ"_s) == letra)
                              n.poner(u"scategoria"_s, categoria, u"categ"_s);
                      n.poner(u"standen"_s, siNo(f.texto(u"tand"_s)), u"tand"_s);
                      n.leidos({{u"nomb_tan"_s, u"snotanden"_s}, {u"dnil"_s, u"sdni"_s}});
                      // The member's own UTM coordinates and zone, when the file gives them.
                      for (const auto& [campo, columna] : {std::pair{u"ord_U"_s, u"sordenada"_s},
                                                           std::pair{u"abc_U"_s, u"sabcisa"_s}})
                          if (const auto v = f.numero(campo))
                              n.poner(columna, *v, campo);
                      // Only a zone that is given may replace the one worked out above; a blank
                      // must not wipe it.
                      if (!f.texto(u"huso"_s).isEmpty())
                          n.poner(u"shuso"_s, f.texto(u"huso"_s), u"huso"_s);
                      n.leido(u"relt"_s, u"snreloj"_s);
                      n.poner(u"scenso"_s, siNo(f.texto(u"tipo6"_s)), u"tipo6"_s);
                      n.leido(u"tanden"_s, u"slitanden"_s);
                  }});
}

// The ring alone is the key, so a pigeon already stored keeps its owner and club even when the
// file gives others.
ResultadoDbf PasarPalomasDbf::run(db::Database& pal, const QString& ruta, const OpcionesDbf& o) {
    return pasar(pal, ruta, o,
                 {.tabla = u"paloma"_s,
                  .clave = {{u"anilla"_s, u"panilla"_s}},
                  .valores = [](const Fila& f, Nueva& n, text::AvisosLineas&) {
                      n.leidos({{u"licencia"_s, u"psocio"_s}, {u"club"_s, u"pclub"_s}});
                      // Anything but exactly "H", a blank included, is stored as Macho.
                      n.poner(u"psexo"_s, f.texto(u"sexo"_s) == u"H"_s ? u"Hembra"_s : u"Macho"_s,
                              u"sexo"_s);
                      n.leidos({{u"padre"_s, u"ppadre"_s}, {u"madre"_s, u"pmadre"_s}});
                      n.poner(u"pfechanac"_s, fecha(f, u"nacim"_s, u"dd/MM/yy"_s, u"__/__/__"_s),
                              u"nacim"_s);
                      n.leido(u"obser"_s, u"pobserv"_s);
                  }});
}

// Keyed by the race code alone. The times, the coordinates and the census mark each treat a blank
// differently, so the helpers used below are not interchangeable.
ResultadoDbf PasarConcursosDbf::run(db::Database& pal, const QString& ruta, const OpcionesDbf& o) {
    return pasar(
        pal, ruta, o,
        {.tabla = u"concurso"_s,
         .clave = {{u"codigo"_s, u"cocodigo"_s}},
         .valores = [](const Fila& f, Nueva& n, text::AvisosLineas& avisos) {
             n.leidos({{u"nombre"_s, u"conombre"_s},
                       {u"fecha"_s, u"cofecha"_s},
                       {u"dias"_s, u"codias"_s}});
             // `hora` would turn a blank into ":", so these two are set only when the file gives a
             // text.
             for (const auto& [campo, columna] : {std::pair{u"amanecer"_s, u"coamanecer"_s},
                                                  std::pair{u"atardecer"_s, u"coatardecer"_s}})
                 if (!f.texto(campo).isEmpty())
                     n.hora(campo, columna);
             n.coordenadas({u"coordenadl"_s, u"coabcisl"_s},
                           {u"coordenada"_s, u"coabcisa"_s, u"cohuso"_s}, avisos);
             n.leidos({{u"palomas"_s, u"copalomas"_s}, {u"modalidad"_s, u"comodalidad"_s}});
             n.hora(u"ho_suelta"_s, u"cosuelta"_s);
             n.leidos({{u"palomas_r"_s, u"copalreales"_s},
                       {u"club_r"_s, u"coclubreales"_s},
                       {u"cercano"_s, u"cocercano"_s},
                       {u"lejano"_s, u"colejano"_s},
                       {u"tipo"_s, u"cotipo"_s},
                       {u"observa"_s, u"coobservaciones"_s}});
             // The default is the reverse of siNo: only "N" or "No" gives "No", and a blank gives
             // "Si".
             const QString censo = f.texto(u"contcens"_s);
             n.poner(u"coconcens"_s, censo == u"N"_s || censo == u"No"_s ? u"No"_s : u"Si"_s,
                     u"contcens"_s);
             n.leidos({{u"n_socio"_s, u"consocios"_s},
                       {u"categ"_s, u"conasofe"_s},
                       {u"ciento"_s, u"cociento"_s},
                       {u"adu_yer"_s, u"coadujov"_s}});
         }});
}

// The texts must differ from one another, because claseDeTexto finds a kind by its text alone. The
// third value starts with a blank since it is appended straight to a number, as in "Pasados 12
// Socios". The list is static, so the pointers the two searches return stay valid.
const QList<ClaseDbf>& clasesDbf() {
    static const QList<ClaseDbf> clases{
        {u"Colsoci.dbf"_s, u"Socios"_s, u" Socios"_s, &PasarSociosDbf::run},
        {u"Colconc.dbf"_s, u"Concurso"_s, u" Concursos"_s, &PasarConcursosDbf::run},
        {u"Colpacl.dbf"_s, u"Palomas/Club"_s, u" Registros"_s, &PasarPalclubDbf::run},
        {u"Coldeta.DBF"_s, u"Datos Concurso"_s, u" Registros"_s, &PasarDatosConcursoDbf::run},
        {u"Colclub.dbf"_s, u"Club"_s, u" Club"_s, &PasarClubesDbf::run},
        {u"Colpalo.dbf"_s, u"Palomas"_s, u" Palomas"_s, &PasarPalomasDbf::run},
    };
    return clases;
}

const ClaseDbf* claseDeFichero(const QString& nombre) {
    for (const ClaseDbf& c : clasesDbf())
        if (c.fichero.compare(nombre, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const ClaseDbf* claseDeTexto(const QString& texto) {
    for (const ClaseDbf& c : clasesDbf())
        if (c.texto == texto)
            return &c;
    return nullptr;
}

} // namespace msdos
