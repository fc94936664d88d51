/*
 * Turns the nine texts of a label layout into a stored row, and a list of labels into pages of
 * text placed by that layout. leerHoja reads the texts from the row, rechazoHoja checks them
 * before guardarHoja writes them back, and medidasHoja converts them to twips for
 * documentoEtiquetas. These steps share the index order of camposHoja. Member labels take a detour
 * through the table etiquetas, which llenarEtiquetas must fill before etiquetasSocios reads it;
 * club labels come straight from the table club.
 */
#include "listings/labels/Etiquetas.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// One printed text line: 12 points, whatever the printer (there is none to
// ask while the document is made).
constexpr double kLineaTwips = 240;
// The same factor as the 567 twips per centimetre in medidasHoja: 12,5 mm becomes 708.75 twips
// there and 12.5 mm again when a text is placed.
constexpr double kTwipsPorMm = 56.7;
constexpr double kAnchoPagina = 210;

// A box's number in either notation ("12,5" or "12.5"), blanks around it aside.
std::optional<double> numero(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

QString noEsNumero(const CampoHoja& c) {
    return u"\""_s + c.leyenda + u"\" no es un número"_s;
}

} // namespace

// The position of an entry is a contract: the window's boxes and the fixed indexes in medidasHoja
// find a column by it, so moving one would make a print use the wrong measure without an error.
const std::array<CampoHoja, 9>& camposHoja() {
    using T = CampoHoja::Tipo;
    // The captions of the two label sizes are crossed with their columns.
    static const std::array<CampoHoja, 9> campos{{
        {u"margsup"_s, u"Marqen Sup"_s, T::Decimal},
        {u"marglat"_s, u"Marqen Lat"_s, T::Decimal},
        {u"extrhoriz"_s, u"Ext Horiz"_s, T::Decimal},
        {u"extrvert"_s, u"Ext Vert"_s, T::Decimal},
        {u"tampag"_s, u"Tamaño Pag "_s, T::Texto},
        {u"altoetiq"_s, u"Ancho Etiq"_s, T::Decimal},
        {u"anchoetiq"_s, u"Alto Etiq"_s, T::Decimal},
        {u"numhoriz"_s, u"Num Horizontal"_s, T::Entero},
        {u"numvert"_s, u"Num Vertical"_s, T::Entero},
    }};
    return campos;
}

std::optional<TextosHoja> leerHoja(db::Database& etiquetas) {
    auto rs = etiquetas.openRecordset(u"select * from etiqclub order by rowid limit 1"_s);
    if (rs.eof()) {
        return std::nullopt;
    }
    TextosHoja t;
    for (size_t i = 0; i < t.size(); ++i) {
        const QVariant v = rs.value(camposHoja()[i].columna);
        // A plain toString would write a double with a point, so numbers go through CStr; numero
        // reads both forms, and an untouched box can be saved again.
        t[i] = vb::holdsNumber(v) ? vb::CStr(v.toDouble()) : v.toString();
    }
    return t;
}

// Stops at the first failing box in index order, so the user gets one message at a time. The free
// text column is not checked.
QString rechazoHoja(const TextosHoja& textos) {
    for (size_t i = 0; i < textos.size(); ++i) {
        const CampoHoja& c = camposHoja()[i];
        if (c.tipo == CampoHoja::Tipo::Texto) {
            continue;
        }
        const auto v = numero(textos[i]);
        if (!v) {
            return noEsNumero(c);
        }
        // The limit of 2e9 keeps the value inside the qint32 that guardarHoja converts to: "3,0"
        // passes, "2,5" and "3000000000" do not.
        if (c.tipo == CampoHoja::Tipo::Entero && (*v != std::trunc(*v) || std::abs(*v) > 2e9)) {
            return u"\""_s + c.leyenda + u"\" no es un número entero"_s;
        }
    }
    return {};
}

void guardarHoja(db::Database& etiquetas, const TextosHoja& textos) {
    db::Transaction tx(etiquetas);
    // The same query as leerHoja, so the row edited is the row that was shown.
    auto rs = etiquetas.openRecordset(u"select * from etiqclub order by rowid limit 1"_s);
    if (rs.eof()) {
        rs.addNew();
    } else {
        rs.edit();
    }
    for (size_t i = 0; i < textos.size(); ++i) {
        const CampoHoja& c = camposHoja()[i];
        if (c.tipo == CampoHoja::Tipo::Texto) {
            rs.setValue(c.columna, textos[i]);
        } else if (c.tipo == CampoHoja::Tipo::Entero) {
            // An unreadable text would be stored as 0 without notice, hence the check with
            // rechazoHoja beforehand.
            rs.setValue(c.columna, qint32(numero(textos[i]).value_or(0)));
        } else {
            rs.setValue(c.columna, numero(textos[i]).value_or(0));
        }
    }
    rs.update();
    tx.commit();
}

std::optional<Medidas> medidasHoja(const TextosHoja& textos, QString* error) {
    std::array<double, 9> v{};
    // Only the measures that place a label are read. Page size and the two label sizes (4, 5 and
    // 6) play no part, so a bad text there does not stop a print.
    for (size_t i : {0, 1, 2, 3, 7, 8}) {
        const auto n = numero(textos[i]);
        if (!n) {
            if (error) {
                *error = u"No se pueden imprimir las etiquetas: "_s + noEsNumero(camposHoja()[i]) +
                         u"."_s;
            }
            return std::nullopt;
        }
        v[i] = *n;
    }
    // Exact comparison, so "2,5" is refused rather than cut to 2. It also rules out 0, with which
    // the loop of documentoEtiquetas would never advance.
    if (v[7] != 1 && v[7] != 2 && v[7] != 3) {
        if (error) {
            *error =
                u"No se pueden imprimir las etiquetas: \"Num Horizontal\" ha de ser 1, 2 o 3."_s;
        }
        return std::nullopt;
    }
    Medidas m;
    m.margenSup = v[0] / 10 * 567;
    m.margenLat = v[1] / 10 * 567;
    m.pasoHoriz = v[2] / 10 * 567;
    m.pasoVert = v[3] / 10 * 567;
    m.porFila = int(v[7]);
    // To the nearest whole, a half to the even one.
    m.filasPagina = int(std::clamp(std::nearbyint(v[8]), -1.0, 1e6));
    return m;
}

QList<Etiqueta> etiquetasClubes(db::Database& pal) {
    QList<Etiqueta> r;
    for (auto rs = pal.openRecordset(u"select * from club order by ccodigo"_s); !rs.eof();
         rs.moveNext()) {
        r << Etiqueta{rs.text(u"cnombre"_s), rs.text(u"ccalle"_s),
                      rs.text(u"ccodpostal"_s) + u"  "_s + rs.text(u"cpoblacion"_s),
                      rs.text(u"cprovincia"_s)};
    }
    return r;
}

QList<Etiqueta> etiquetasSocios(db::Database& pal) {
    QList<Etiqueta> r;
    for (auto rs = pal.openRecordset(u"select * from etiquetas order by nombre"_s); !rs.eof();
         rs.moveNext()) {
        r << Etiqueta{rs.text(u"nombre"_s), rs.text(u"calle"_s),
                      rs.text(u"codpostal"_s) + u"  "_s + rs.text(u"poblacion"_s),
                      rs.text(u"provincia"_s)};
    }
    return r;
}

report::Document documentoEtiquetas(const Medidas& m, const QList<Etiqueta>& etiquetas,
                                    const QString& titulo) {
    report::Document doc;
    doc.windowTitle = titulo;
    doc.fontFamily = u"Courier New"_s;
    doc.pageSize = {kAnchoPagina, 297};
    if (etiquetas.isEmpty()) {
        return doc;
    }
    doc.pages.append(report::Page{});
    double y = m.margenSup;
    int contador = 1;
    // Each pass takes one row of labels and advances siguiente by up to porFila: five labels, two
    // across, give rows of two, two and one.
    for (qsizetype siguiente = 0; siguiente < etiquetas.size();) {
        if (m.porFila < 3) {
            y += kLineaTwips; // one or two across: a line is ended first
        }
        QList<const Etiqueta*> fila;
        for (int c = 0; c < m.porFila; ++c) {
            // Gaps in the last row become null so that the columns keep their index. The pointers
            // stay valid because the list is not changed here.
            fila << (siguiente < etiquetas.size() ? &etiquetas[siguiente++] : nullptr);
        }
        for (int linea = 0; linea < 4; ++linea) {
            for (int c = 0; c < m.porFila; ++c) {
                const QString texto = fila[c] ? (*fila[c])[size_t(linea)] : QString();
                // An empty line draws nothing but still uses its height, so the lines below it
                // keep their place.
                if (texto.isEmpty()) {
                    continue;
                }
                report::TextItem t;
                t.x = (m.margenLat + c * m.pasoHoriz) / kTwipsPorMm;
                t.y = y / kTwipsPorMm;
                // Never cut: the box runs to the page's edge, or further for a longer text.
                t.width = std::max(kAnchoPagina - t.x, texto.size() * 2.2);
                t.height = kLineaTwips / kTwipsPorMm;
                t.text = texto;
                t.size = 10;
                doc.pages.last().texts.append(t);
            }
            y += kLineaTwips;
        }
        // Counted from the top margin, not from the last line printed, so text height does not add
        // up from row to row: margin 567 and step 1701 put the second row at 2268.
        y = m.margenSup + contador * m.pasoVert;
        ++contador;
        // Checked after a row is placed, so a page holds at least one row even when filasPagina is
        // 0 or -1.
        if (contador > m.filasPagina) {
            contador = 1;
            y = m.margenSup;
            // A new page only when a label follows: none blank at the end.
            if (siguiente < etiquetas.size()) {
                doc.pages.append(report::Page{});
            }
        }
    }
    return doc;
}

bool hayMiembros(db::Database& pal) {
    return !pal.openRecordset(u"select slicencia from socios limit 1"_s).eof();
}

// With no box ticked the table is still emptied and 0 comes back.
int llenarEtiquetas(db::Database& pal, const Roles& roles, const QString& club) {
    struct Caja {
        bool marcada;
        QString condicion;
    };
    const Caja cajas[] = {
        {roles.presidentes, u"stipo1 = 'P'"_s},
        {roles.asambleistas, u"stipo3 = 'A'"_s},
        {roles.junta, u"stipo2 = 'J'"_s},
        {roles.comite, u"stipo4 = 'D'"_s},
        {roles.todos, u"1 = 1"_s},
    };
    db::Transaction tx(pal);
    pal.execute(u"delete from etiquetas"_s);
    // Matches no row on purpose: this recordset serves only to add.
    auto destino = pal.openRecordset(u"select * from etiquetas where 1 = 0"_s);
    int n = 0;
    for (const Caja& caja : cajas) {
        if (!caja.marcada) {
            continue;
        }
        // Each condition is complete in itself, "1 = 1" included, so the club test can follow with
        // "and". The club's code is bound as a parameter, and only when the text holds the
        // placeholder.
        const QString sql = u"select * from socios where "_s + caja.condicion +
                            (club.isEmpty() ? QString() : u" and sclub = ?"_s) +
                            u" order by snombre"_s;
        for (auto rs = club.isEmpty() ? pal.openRecordset(sql) : pal.openRecordset(sql, {club});
             !rs.eof(); rs.moveNext()) {
            destino.addNew();
            destino.setValue(u"nombre"_s, rs.text(u"snombre"_s));
            destino.setValue(u"calle"_s, rs.text(u"sdomicilio"_s));
            destino.setValue(u"poblacion"_s, rs.text(u"spoblacion"_s));
            destino.setValue(u"codpostal"_s, rs.text(u"scodpostal"_s));
            destino.setValue(u"provincia"_s, rs.text(u"sprovincia"_s));
            destino.update();
            ++n;
        }
    }
    tx.commit();
    return n;
}

} // namespace listados
