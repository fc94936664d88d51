/*
 * Reads a pigeon census from a workbook or a printed text file into a Censo, and stores its rows
 * in the tables socios and paloma. The readers keep the ring number and year as separate texts;
 * anillaCenso joins them when the storing functions need the ring. Those functions gather all
 * values in memory before they open a transaction, so a Rechazo raised while preparing comes
 * before any write. GrabarCenso and GrabarCensoPRN report lines without a ring by their index in
 * the row list, which lineasSinAnilla turns back into line numbers of the source.
 */
#include "exchange/census/Censo.h"

#include "common/anillas/Anillas.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/otherimport/Celdas.h"
#include "exchange/otherimport/Registro.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using otherimport::FilaValores;
using otherimport::Rechazo;

namespace census {

// The blank added to each text is trimmed off again by deColumnas. The order is not among the
// columns, so it has to be handed back separately.
QStringList FilaCenso::columnas() const {
    return {pais + u' ', ano + u' ', anilla + u' ', sexo + u' ', color + u' '};
}

FilaCenso FilaCenso::deColumnas(int orden, const QStringList& c) {
    // A list with fewer than five columns is accepted: the missing ones read as empty.
    const auto at = [&](int i) { return i < c.size() ? c[i].trimmed() : QString(); };
    return {orden, at(0), at(1), at(2), at(3), at(4)};
}

namespace {

// The line number of column B: empty is 0; nullopt for a value that is no
// whole number of 32 bits (the reading ends there).
std::optional<int> numeroLinea(const sheet::Value& v) {
    if (v.isEmpty())
        return 0;
    if (v.kind() != sheet::Value::Kind::Number && v.kind() != sheet::Value::Kind::Text)
        return std::nullopt;
    const std::optional<double> n = v.toNumber();
    // The range is checked before the cast, because converting a double outside the int range is
    // undefined. A value such as 3.5 fails the floor test.
    if (!n || std::floor(*n) != *n || *n < std::numeric_limits<int>::min() ||
        *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

// Just the exact text "M" gives "MACHO"; an empty cell gives "HEMBRA", so a blank row also ends up
// with a sex.
QString sexo(const QString& letra) {
    return letra == u"M"_s ? u"MACHO"_s : u"HEMBRA"_s;
}

// Selects how leerHoja reads a row: Excel cuts the country to three capitals and lets anoAnilla
// swap the year and ring columns, Libro takes the cells as they stand.
enum class Forma { Excel, Libro };

// The workbook's first pigeon line; each line after it on the next row.
constexpr int kLibroPrimeraFila = 26;

// Takes the holders and the address from fixed cells, then walks the rows from 26 on. The walk
// ends at the sheet's last row, at an error cell, at a line number that is not whole, or once the
// pigeons announced in F24 have been read.
Censo leerHoja(const sheet::Workbook& libro, const QString& nombreHoja, Forma forma, bool anoAnilla,
               const Avance& avance) {
    const sheet::Sheet& h = libro.sheet(nombreHoja);
    const auto t = [&](const QString& celda) { return h.value(celda).toText().trimmed(); };
    Censo c;
    c.ano = t(u"J16"_s);
    c.titular1 = t(u"D17"_s);
    c.dni1 = t(u"I17"_s);
    c.licencia1 = t(u"K17"_s);
    c.titular2 = t(u"D18"_s);
    c.dni2 = t(u"I18"_s);
    c.licencia2 = t(u"K18"_s);
    c.calle = t(u"E21"_s) + u"  N\u00ba "_s + t(u"K21"_s);
    c.localidad = t(u"D22"_s);
    c.codigoPostal = h.value(u"F23"_s).toText().left(5).trimmed();
    c.fecha = t(u"K23"_s);
    const sheet::Value f24 = h.value(u"F24"_s);
    double n = 0;
    // An empty F24 counts as 0, while an error, a text that is no number or a negative number
    // refuses the whole sheet.
    if (!f24.isEmpty()) {
        const std::optional<double> v =
            f24.kind() == sheet::Value::Kind::Error ? std::nullopt : f24.toNumber();
        if (!v || *v < 0)
            throw Rechazo(
                u"La celda F24 de la hoja \"%1\" de %2 no tiene el n\u00famero de palomas: \"%3\"."_s
                    .arg(nombreHoja, QFileInfo(libro.path()).fileName(), f24.toText()));
        n = *v;
    }
    // A whole count is printed without decimals, and the 1e15 bound keeps the cast within qint64.
    // Any other count, such as 12.5, keeps the cell's own text.
    c.palomas =
        std::floor(n) == n && n < 1e15 ? QString::number(static_cast<qint64>(n)) : f24.toText();
    // A count above the lines: the reading stops at the sheet's last row.
    const int ultima = std::max(otherimport::ultimaFila(h), kLibroPrimeraFila);
    // The total for the progress call; the cap at 1e9 keeps a huge F24 from leaving the int range
    // in the cast.
    const int maximo = static_cast<int>(std::min(n + 1, 1e9));
    int cuenta = 1;
    for (int r = kLibroPrimeraFila; r <= ultima; ++r) {
        bool error = false;
        // Columns B to G are the ones read below. An error in one of them ends the reading, and
        // that row is not listed.
        for (int col = 2; col <= 7; ++col)
            error = error || h.value(r, col).kind() == sheet::Value::Kind::Error;
        const std::optional<int> orden = numeroLinea(h.value(r, 2));
        if (error || !orden)
            break;
        FilaCenso f;
        f.orden = *orden;
        const QString d = h.value(r, 4).toText(), e = h.value(r, 5).toText();
        if (forma == Forma::Excel) {
            f.pais = h.value(r, 3).toText().left(3).toUpper();
            // With anoAnilla the ring is in column D and the year in E; without it, the other way
            // round.
            f.anilla = anoAnilla ? d : e;
            f.ano = anoAnilla ? e : d;
        } else {
            f.pais = h.value(r, 3).toText();
            f.ano = d;
            f.anilla = e;
        }
        f.sexo = sexo(h.value(r, 6).toText());
        f.color = h.value(r, 7).toText();
        c.filas.append(f);
        // The callback may be empty, as GrabarCensoLicencias passes it. The min keeps the progress
        // from passing its total.
        if (avance)
            avance(std::min(cuenta, maximo), maximo);
        // Rows that lack the deciding text are listed but not counted, so blank rows between
        // pigeons do not use up the count. Excel decides by the ring, Libro by the year.
        if (!(forma == Forma::Excel ? f.anilla : f.ano).isEmpty())
            ++cuenta;
        // With F24 at 2, cuenta goes from 1 to 3 and the second counted row ends the reading. The
        // test follows the append, so a count of 0 still lists row 26 if it can be read.
        if (cuenta >= n + 1)
            break;
    }
    return c;
}

// The owner of a stored ring; nullopt when it is not stored.
std::optional<QString> dueno(db::Database& pal, const QString& anilla) {
    db::Reader r = pal.read(u"select psocio from paloma where panilla = ?"_s, {anilla});
    if (!r.next())
        return std::nullopt;
    return r.text(0).trimmed();
}

// Edits the first row whose key equals valorClave, or adds one when there is none. An added row
// holds just what v carries, so v must include the key itself: the paloma callers put panilla in
// it, while the socios calls name a row that socioCenso has already found. tabla and clave become
// part of the SQL text; the key's value is bound.
void grabarFila(db::Database& pal, const QString& tabla, const QString& clave,
                const QString& valorClave, const FilaValores& v) {
    db::Recordset rs =
        pal.openRecordset(u"select * from %1 where %2 = ?"_s.arg(tabla, clave), {valorClave});
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    v.poner(rs);
    rs.update();
}

} // namespace

// Compares trimmed on both sides, so blanks around a stored licence do not hide the member; if
// several match, the first in slicencia order is taken.
std::optional<SocioCenso> socioCenso(db::Database& pal, const QString& licencia) {
    db::Reader r = pal.read(u"select * from socios where trim(slicencia) = ? order by slicencia"_s,
                            {licencia.trimmed()});
    if (!r.next())
        return std::nullopt;
    // These two columns may be absent from the table; they then read as empty instead of being
    // asked for.
    const auto texto = [&](const QString& campo) {
        return r.hasField(campo) ? r.text(campo) : QString();
    };
    // The licence is passed on without trimming here, because GrabarCenso uses it as the key for
    // grabarFila, which compares it untrimmed.
    return SocioCenso{r.text(u"slicencia"_s), r.text(u"snombre"_s), r.text(u"sclub"_s),
                      texto(u"reloj"_s), texto(u"slicenreloj"_s)};
}

Censo LeerCensoExcel(const sheet::Workbook& libro, bool anoAnilla, const Avance& avance) {
    return leerHoja(libro, u"censo"_s, Forma::Excel, anoAnilla, avance);
}

Censo LeerCensoLibro(const sheet::Workbook& libro, const Avance& avance) {
    // The false has no effect: with Forma::Libro column D is the year and E the ring in any case.
    return leerHoja(libro, u"Censo"_s, Forma::Libro, false, avance);
}

// Reads the printout by line numbers that start at 1. cuenta selects the field that holds the
// number of pigeons and also how the sex is returned: as a word for ImportarCenso, otherwise as
// the printed letter.
Censo LeerCensoTexto(const QString& ruta, CuentaTexto cuenta) {
    const formatos::LecturaCenso leido =
        formatos::leerCenso(ruta, formatos::ClaseCenso::CensoImpreso);
    if (!leido.ok())
        throw Rechazo(leido.rechazo);
    const formatos::LineasFichero& lineas = leido.lineas;
    const QString nombre = QFileInfo(ruta).fileName();
    // A named field of a line of the printout as printed; empty past the
    // file's end.
    const auto en = [&](int linea, const text::RecordLayout& capa, const QString& nombre) {
        return linea <= lineas.size() ? formatos::impreso(lineas[linea - 1], capa, nombre)
                                      : QString();
    };
    const auto campo = [&](int linea, const QString& nombre) {
        return en(linea, formatos::lineaImpresa(linea), nombre);
    };
    if (lineas.size() < 16)
        throw Rechazo(
            u"El fichero %1 termina antes de la l\u00ednea 16: no es un censo."_s.arg(nombre));
    // The holders and the count are no line to leave out.
    if (!lineas.deControl().isEmpty() &&
        lineas.deControl().first() < formatos::kImpresoPrimeraPaloma)
        throw Rechazo(u"El fichero %1 no es un censo: %2."_s.arg(
            QDir::toNativeSeparators(ruta), text::controlLineProblem(lineas.deControl().first())));
    Censo c;
    c.titular1 = campo(formatos::kImpresoTitular1, u"titular"_s).trimmed();
    c.dni1 = campo(formatos::kImpresoTitular1, u"dni"_s).trimmed();
    c.licencia1 = campo(formatos::kImpresoTitular1, u"licencia"_s).trimmed();
    c.titular2 = campo(formatos::kImpresoTitular2, u"titular"_s).trimmed();
    c.dni2 = campo(formatos::kImpresoTitular2, u"dni"_s).trimmed();
    c.licencia2 = campo(formatos::kImpresoTitular2, u"licencia"_s).trimmed();
    c.calle = campo(formatos::kImpresoCalle, u"calle"_s).trimmed();
    c.localidad = campo(formatos::kImpresoLocalidad, u"localidad"_s).trimmed();
    c.codigoPostal = campo(formatos::kImpresoPostal, u"codigoPostal"_s).trimmed();
    c.fecha = campo(formatos::kImpresoPostal, u"fecha"_s).trimmed();
    const QString textoCuenta =
        campo(formatos::kImpresoPalomas,
              cuenta == CuentaTexto::ImportarCenso ? u"palomas"_s : u"palomasLista"_s)
            .trimmed();
    bool ok = false;
    const std::optional<double> n = text::leerNumero(textoCuenta, &ok);
    // Zero is a valid count and gives a census without rows; a fraction, a negative number or one
    // above 32767 refuses the file.
    if (!ok || !n || std::floor(*n) != *n || *n < 0 || *n > 32767)
        throw Rechazo(
            u"La l\u00ednea 15 del fichero %1 no tiene el n\u00famero de palomas: \"%2\"."_s.arg(
                nombre, textoCuenta));
    const int palomas = static_cast<int>(*n);
    // Checked before the loop because en returns empty text past the end, which would turn a cut
    // file into blank pigeons. Three pigeons need at least 19 lines.
    if (lineas.size() < 16 + palomas)
        throw Rechazo(u"El fichero %1 termina antes de sus %2 palomas."_s.arg(nombre).arg(palomas));
    c.palomas = QString::number(palomas);
    const text::RecordLayout& capa = formatos::palomaImpresa();
    for (int i = 1; i <= palomas; ++i) {
        const int l = lineaImpreso(i);
        // A line set aside gives no row, but the order still comes from i: with the third left
        // out, the orders run 1, 2, 4 and lineaImpreso still leads to the right line.
        if (formatos::apartarDeControl(lineas, l - 1, c.apartadas))
            continue;
        const auto de = [&](const QString& nombreCampo) { return en(l, capa, nombreCampo); };
        FilaCenso f;
        f.orden = i;
        f.pais = de(u"pais"_s);
        f.anilla = de(u"anilla"_s).trimmed();
        f.ano = de(u"ano"_s);
        const QString letra = de(u"sexo"_s);
        f.sexo = cuenta == CuentaTexto::ImportarCenso ? sexo(letra) : letra;
        f.color = de(u"color"_s).trimmed();
        c.filas.append(f);
    }
    return c;
}

// Orders start at 1, so order 1 is the line kImpresoPrimeraPaloma itself.
int lineaImpreso(int orden) {
    return formatos::kImpresoPrimeraPaloma - 1 + orden;
}

QString lineasSinAnilla(const QList<int>& numeros, const QString& ruta) {
    if (numeros.isEmpty())
        return {};
    constexpr qsizetype kNombradas = 10;
    QStringList lineas;
    for (qsizetype i = 0; i < numeros.size() && i < kNombradas; ++i)
        lineas << QString::number(numeros[i]);
    QString cuales;
    if (numeros.size() > kNombradas)
        cuales = lineas.join(u", "_s) + u" y %1 m\u00e1s"_s.arg(numeros.size() - kNombradas);
    else if (lineas.size() > 1)
        cuales = lineas.mid(0, lineas.size() - 1).join(u", "_s) + u" y "_s + lineas.last();
    else
        cuales = lineas.first();
    const QString nombre = QFileInfo(ruta).fileName();
    return numeros.size() == 1
               ? u"; sin anilla, no se ha grabado la l\u00ednea %1 de %2"_s.arg(cuales, nombre)
               : u"; sin anilla, no se han grabado las l\u00edneas %1 de %2"_s.arg(cuales, nombre);
}

// sinAnilla holds indexes into filas, so filas must be the very list that was stored.
QString lineasSinAnilla(const CensoGrabado& grabado, const QList<FilaCenso>& filas,
                        const QString& ruta, Origen origen) {
    QList<int> numeros;
    // leerHoja appends each row it passes, so in a workbook index 4 is row 30. A text file can
    // have lines set aside, which makes index and line drift apart; there the row's own order is
    // used.
    for (const int i : grabado.sinAnilla)
        numeros << (origen == Origen::Libro ? kLibroPrimeraFila + i : lineaImpreso(filas[i].orden));
    return lineasSinAnilla(numeros, ruta);
}

namespace {

// The ring's year of a line: its last two digits when it has four; empty
// when it is not two or four digits.
QString anoCenso(const FilaCenso& f) {
    const QString ano = f.ano.trimmed();
    for (const QChar ch : ano) {
        if (ch < u'0' || ch > u'9')
            return {};
    }
    // "2024" and "24" both give "24"; "124" gives an empty text.
    return ano.size() == 4 ? ano.mid(2, 2) : ano.size() == 2 ? ano : QString();
}

// Why the ring of a line cannot be formed, the line named by `donde`.
Rechazo sinAnillaEntera(const FilaCenso& f, const QString& donde) {
    // anillaCenso comes back empty for two causes, the year or the number. Asking anoCenso again
    // tells which one to name. The Rechazo is returned, and the caller throws it.
    if (anoCenso(f).isEmpty())
        return Rechazo(
            u"No se puede formar la anilla de %1: el A\u00f1o \"%2\" no tiene dos ni cuatro cifras."_s
                .arg(donde, f.ano.trimmed()));
    return Rechazo(u"No se puede formar la anilla de %1: la Anilla \"%2\" no se lee entera como "
                   u"n\u00famero."_s.arg(donde, f.anilla.trimmed()));
}

} // namespace

// Joins the texts as they were read, for example "2024-123", without the checks and the shortened
// year of anillaCenso.
QString anillaListada(const FilaCenso& f) {
    return f.ano + u'-' + f.anilla;
}

QString anillaCenso(const FilaCenso& f) {
    const QString ano = anoCenso(f);
    if (ano.isEmpty())
        return {};
    // Year "2024" and ring " 123 " are passed on as "24-123"; a ring that AnillaEntera does not
    // accept gives an empty text.
    return anillas::AnillaEntera(ano + u'-' + f.anilla.trimmed()).value_or(QString());
}

// Lists, once each and in file order, the rings stored under a licence other than licencia1: those
// GrabarCenso passes over unless tomarAjenas is set. A ring stored without an owner is nobody
// else's, and one that cannot be formed is skipped here, although GrabarCenso refuses it.
QStringList anillasDeOtros(db::Database& pal, const QList<FilaCenso>& filas,
                           const QString& licencia1) {
    QStringList ajenas;
    for (const FilaCenso& f : filas) {
        const QString anilla = anillaCenso(f);
        if (f.anilla.trimmed().isEmpty() || anilla.isEmpty() || ajenas.contains(anilla))
            continue;
        if (const std::optional<QString> d = dueno(pal, anilla);
            d && !d->isEmpty() && *d != licencia1.trimmed())
            ajenas.append(anilla);
    }
    return ajenas;
}

CensoGrabado GrabarCenso(db::Database& pal, const QList<FilaCenso>& filas, const QString& ruta,
                         const QString& licencia1, const QString& licencia2,
                         const QString& separadorFecha, bool tomarAjenas) {
    const QString lic1 = licencia1.trimmed(), lic2 = licencia2.trimmed();
    const std::optional<SocioCenso> primero = socioCenso(pal, lic1);
    if (!primero)
        throw Rechazo(u"No existe este socio darlo primero de Alta"_s);
    // An unknown second licence is no reason to refuse. It is still written to the first holder
    // and the pigeons, but no socios row of its own is updated.
    const std::optional<SocioCenso> segundo = lic2.isEmpty() ? std::nullopt : socioCenso(pal, lic2);
    const QString tanden = lic2.isEmpty() ? u"No"_s : u"Si"_s;

    const db::TableDef socios = pal.tableDef(u"socios"_s);
    // Both holders' rows get the first licence in slitanden, and each gets the other's licence in
    // liccon2.
    const auto marca = [&](const QString& otra, const QString& donde) {
        FilaValores v(socios, donde);
        v.texto(u"slitanden"_s, lic1, u"L.Conc"_s);
        v.texto(u"standen"_s, tanden);
        v.texto(u"scenso"_s, u"Si"_s);
        v.texto(u"liccon2"_s, otra, u"L.Conc"_s);
        return v;
    };
    const FilaValores socio1 = marca(lic2, u"el primer titular"_s);
    const std::optional<FilaValores> socio2 =
        segundo ? std::optional(marca(lic1, u"el segundo titular"_s)) : std::nullopt;

    const db::TableDef paloma = pal.tableDef(u"paloma"_s);
    const QString mascara = u"__"_s + separadorFecha + u"__"_s + separadorFecha + u"__"_s;
    struct Paso {
        QString anilla;
        FilaValores valores;
    };
    QList<Paso> pasos;
    QSet<QString> vistas;
    CensoGrabado grabado;
    const QString fichero = QFileInfo(ruta).fileName();
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const FilaCenso& f = filas[i];
        // The sex is left out of the blank-row test below because leerHoja fills it in even when
        // the cell is empty.
        if (f.anilla.trimmed().isEmpty()) {
            // A workbook's blank row is listed too, and is no pigeon left out.
            if (f.orden != 0 || !f.pais.trimmed().isEmpty() || !f.ano.trimmed().isEmpty() ||
                !f.color.trimmed().isEmpty())
                grabado.sinAnilla << static_cast<int>(i);
            continue;
        }
        const QString donde = u"el Orden %1 del fichero %2"_s.arg(f.orden).arg(fichero);
        const QString anilla = anillaCenso(f);
        if (anilla.isEmpty())
            throw sinAnillaEntera(f, donde);
        // Nothing has been written yet, so dueno cannot see this file's earlier lines. A ring
        // already seen counts as the first holder's: its second line is neither new nor foreign,
        // and its values replace those of the first.
        const std::optional<QString> d =
            vistas.contains(anilla) ? std::optional(lic1) : dueno(pal, anilla);
        // A ring of another member is passed over without being added to sinAnilla.
        if (d && !d->isEmpty() && *d != lic1 && !tomarAjenas)
            continue;
        FilaValores v(paloma, donde);
        v.texto(u"panilla"_s, anilla, u"Anilla"_s);
        const QString pais = f.pais.trimmed();
        v.texto(u"pais"_s, pais.size() > 3 ? pais.left(3) : pais, u"Pais"_s);
        v.texto(u"psocio"_s, lic1, u"L.Conc"_s);
        v.texto(u"psnombre"_s, primero->nombre, u"Titular 1\u00ba"_s);
        v.texto(u"pclub"_s, primero->club, u"Club"_s);
        v.texto(u"psexo"_s, f.sexo.trimmed(), u"Sexo"_s);
        v.texto(u"pcolor"_s, f.color.trimmed(), u"Color"_s);
        v.texto(u"psocio2"_s, lic2, u"L.Conc"_s);
        // Just a pigeon not yet stored gets these empty starting values; for a stored one they are
        // left out, so its chip, birth date and parents survive the census.
        if (!d) {
            v.texto(u"chip"_s, QString());
            v.texto(u"pfechanac"_s, mascara);
            v.texto(u"ppadre"_s, QString());
            v.texto(u"pmadre"_s, QString());
        }
        vistas.insert(anilla);
        pasos.append({anilla, v});
    }

    // The holders' marks and the pigeons share one transaction, so they are committed together.
    db::Transaction t(pal);
    grabarFila(pal, u"socios"_s, u"slicencia"_s, primero->licencia, socio1);
    if (socio2)
        grabarFila(pal, u"socios"_s, u"slicencia"_s, segundo->licencia, *socio2);
    for (const Paso& p : pasos)
        grabarFila(pal, u"paloma"_s, u"panilla"_s, p.anilla, p.valores);
    t.commit();
    // Counts the lines written, so a ring on two lines counts twice.
    grabado.palomas = static_cast<int>(pasos.size());
    return grabado;
}

// Adds pigeons and never changes a stored one, whoever owns it. Unlike GrabarCenso, a line without
// a year is reported in sinAnilla instead of refusing the file; a year that is present but
// unusable still throws.
CensoGrabado GrabarCensoPRN(db::Database& pal, const QList<FilaCenso>& filas, const QString& ruta,
                            const QString& licencia, const QString& nombre, const QString& club) {
    const db::TableDef paloma = pal.tableDef(u"paloma"_s);
    QList<QPair<QString, FilaValores>> pasos;
    CensoGrabado grabado;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const FilaCenso& f = filas[i];
        // A line without its number or its year has no ring: it is listed, never stored.
        if (f.anilla.trimmed().isEmpty() || f.ano.trimmed().isEmpty()) {
            grabado.sinAnilla << static_cast<int>(i);
            continue;
        }
        const QString donde = u"la paloma %1 de la lista del fichero %2"_s.arg(f.orden).arg(
            QFileInfo(ruta).fileName());
        const QString anilla = anillaCenso(f);
        if (anilla.isEmpty())
            throw sinAnillaEntera(f, donde);
        FilaValores v(paloma, donde);
        v.texto(u"pais"_s, f.pais.trimmed(), u"pais"_s);
        v.texto(u"panilla"_s, anilla, u"anilla"_s);
        // Expects the printed letter, as LeerCensoTexto returns it when cuenta is not
        // ImportarCenso; the word "MACHO" would be stored as "Hembra".
        v.texto(u"psexo"_s, f.sexo == u"M"_s ? u"Macho"_s : u"Hembra"_s);
        v.texto(u"pcolor"_s, f.color.trimmed(), u"color"_s);
        v.texto(u"psocio"_s, licencia.trimmed(), u"Licencia"_s);
        v.texto(u"pclub"_s, club);
        v.texto(u"psnombre"_s, nombre.trimmed(), u"Socio"_s);
        v.texto(u"pfechanac"_s, u"__/__/__"_s);
        v.texto(u"ppadre"_s, QString());
        v.texto(u"pmadre"_s, QString());
        v.texto(u"pobserv"_s, QString());
        pasos.append({anilla, v});
    }
    db::Transaction t(pal);
    for (const auto& [anilla, v] : pasos) {
        // A row added here is found by the lines after it.
        if (dueno(pal, anilla))
            continue;
        // Reached just for a ring not stored yet, so grabarFila adds a row. When a ring is on two
        // lines, the first one wins.
        grabarFila(pal, u"paloma"_s, u"panilla"_s, anilla, v);
        ++grabado.palomas;
    }
    t.commit();
    return grabado;
}

// Stores the pigeons of sheet "Hoja2" under the licence in K17 and returns how many rows it added.
// It returns 0 without writing when that licence is no whole number or no member has it.
int GrabarCensoLicencias(db::Database& pal, const sheet::Workbook& libro) {
    const Censo c = leerHoja(libro, u"Hoja2"_s, Forma::Libro, false, {});
    const std::optional<qint64> valor = otherimport::licenciaEntera(c.licencia1);
    if (!valor)
        return 0;
    std::optional<SocioCenso> miembro;
    {
        // The licences are compared as numbers through licenciaEntera, so the members are walked
        // here instead of being filtered in the query. The first match in slicencia order ends the
        // walk, and the block closes the reader before the work on paloma begins.
        db::Reader r =
            pal.read(u"select slicencia, snombre, sclub from socios order by slicencia"_s);
        while (!miembro && r.next()) {
            if (otherimport::licenciaEntera(r.text(0)) == valor)
                miembro = SocioCenso{r.text(0), r.text(1), r.text(2), {}, {}};
        }
    }
    if (!miembro)
        return 0;
    const db::TableDef paloma = pal.tableDef(u"paloma"_s);
    QList<QPair<QString, FilaValores>> pasos;
    QSet<QString> vistas;
    for (const FilaCenso& f : c.filas) {
        const QString anilla = anillaCenso(f);
        // A ring that cannot be formed is skipped here, not refused. vistas is needed besides
        // dueno because the rows are written after this loop, so a repeated ring would not be
        // found in the table yet.
        if (f.anilla.trimmed().isEmpty() || anilla.isEmpty() || vistas.contains(anilla) ||
            dueno(pal, anilla))
            continue;
        FilaValores v(paloma, u"el Orden %1"_s.arg(f.orden));
        v.texto(u"panilla"_s, anilla, u"Anilla"_s);
        v.texto(u"psocio"_s, c.licencia1, u"K17"_s);
        v.texto(u"psnombre"_s, miembro->nombre);
        v.texto(u"pclub"_s, miembro->club);
        v.texto(u"psexo"_s, f.sexo, u"Sexo"_s);
        v.texto(u"pcolor"_s, f.color.trimmed(), u"Color"_s);
        vistas.insert(anilla);
        pasos.append({anilla, v});
    }
    db::Transaction t(pal);
    for (const auto& [anilla, v] : pasos)
        grabarFila(pal, u"paloma"_s, u"panilla"_s, anilla, v);
    t.commit();
    return static_cast<int>(pasos.size());
}

} // namespace census
