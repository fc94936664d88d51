#include "exchange/export/CensoLibros.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// The named fields of a row, in the order asked; a field the season's table
// lacks is null.
using Campos = QList<QVariant>;

// The rows of `tabla` in `orden` by the text of `clave` (trimmed when asked),
// the first row of each key kept. Only the fields asked are read, by their
// place: a whole census goes by.
QHash<QString, Campos> porClave(db::Database& pal, const QString& tabla, const QString& orden,
                                const QString& clave, const QStringList& campos, bool recortar,
                                qsizetype filasEsperadas, Avance& paso) {
    const db::TableDef def = pal.tableDef(tabla);
    QStringList lista{clave};
    for (const QString& n : campos)
        lista << (def.hasField(n) ? n : u"null"_s);
    QHash<QString, Campos> r;
    r.reserve(filasEsperadas);
    db::Reader rd = pal.read(u"select "_s + lista.join(u", "_s) + u" from "_s + tabla +
                             u" order by "_s + orden);
    const int n = int(campos.size());
    while (rd.next()) {
        paso();
        QString k = rd.text(0);
        if (recortar)
            k = vb::Trim(k);
        if (r.contains(k))
            continue;
        Campos c;
        c.reserve(n);
        for (int i = 1; i <= n; ++i)
            c.append(rd.value(i));
        r.insert(k, std::move(c));
    }
    return r;
}

QString recortado(const QVariant& v) {
    return vb::Trim(db::textOf(v));
}

// A value as the spreadsheet takes it typed, trimmed; nothing for an empty one.
void poner(sheet::SheetWriter& h, int fila, int columna, const QString& v) {
    const QString t = vb::Trim(v);
    if (!t.isEmpty())
        h.enter({fila, columna}, t);
}

void poner(sheet::SheetWriter& h, int fila, int columna, const QVariant& v) {
    poner(h, fila, columna, db::textOf(v));
}

// A coordinate with two decimals, kept a number that shows so.
void ponerDosDecimales(sheet::SheetWriter& h, int fila, int columna, const QVariant& v) {
    if (v.isNull() || recortado(v).isEmpty())
        return;
    h.enterAsShown({fila, columna}, vb::Format(v.toDouble(), u"0.00"_s));
}

// A birth date as text in `mascara`; `vacia` when there is none.
QString fechaNacimiento(const QVariant& v, const QString& mascara) {
    const QString t = recortado(v);
    if (t.isEmpty() || t == QStringView(kMascaraAlta))
        return QString();
    return vb::Format(t, mascara);
}

QString columna(const FilaCenso& f, int i) {
    return f.columnas.value(i);
}

// Title and season in rows 1 and 2.
void cabecera(sheet::SheetWriter& h, const QString& titulo, const DatosLibro& d) {
    h.setText({1, 1}, titulo);
    h.setText({2, 1}, u"A\u00f1o : "_s + vb::Trim(d.confano));
}

void fin(sheet::SheetWriter& h, int fila, const DatosLibro& d) {
    h.setText({fila, 1}, u"*"_s);
    h.setDate({fila, 2}, d.hoy);
}

const QString kOrdenSociosPorClub = u"sclub, slicencia"_s;

// A workbook's pass: the records of its table, then the list's rows.
Avance pasoLibro(db::Database& pal, const QString& tabla, const std::vector<FilaCenso>& filas,
                 const AvanceLista& avance) {
    return {avance,
            avance ? registrosDe(pal, u"select * from "_s + tabla) + qint64(filas.size()) : 0};
}

} // namespace

namespace {

// What the pigeon workbook writes of a ring besides the ring itself.
struct Paloma {
    QString panilla, psocio, pclub, psexo, pcolor;
};

const QString kCamposPaloma = u"select panilla, psocio, pclub, psexo, pcolor from paloma"_s;

Paloma palomaDe(const db::Reader& rd) {
    return {rd.text(0), rd.text(1), rd.text(2), rd.text(3), rd.text(4)};
}

// Of the rows of one ring, the one its workbook row takes: of a ring in more
// than one club the lowest club's, the first read of one club.
const Paloma* laDelRing(const std::vector<Paloma>& filas, const QString& anilla) {
    const Paloma* r = nullptr;
    for (const Paloma& p : filas)
        if (p.panilla == anilla && (!r || db::collation::compare(p.pclub, r->pclub) < 0))
            r = &p;
    return r;
}

// The pigeons of the list's rings, read in ring order beside the list, which
// comes in that order: no ring is looked up nor kept beyond the one at hand.
// A ring out of that order is looked up by itself.
class PalomasEnOrden {
public:
    PalomasEnOrden(db::Database& pal, Avance& paso)
        : pal_(pal), paso_(paso), rd_(pal.read(kCamposPaloma + u" order by panilla"_s)) {
        hay_ = rd_.next();
        if (hay_)
            paso_();
        siguienteGrupo();
    }

    const Paloma* busca(const QString& anilla) {
        if (grupo_.empty() || db::collation::compare(anilla, grupo_.front().panilla) < 0)
            return porSiMisma(anilla);
        while (!grupo_.empty() && db::collation::compare(grupo_.front().panilla, anilla) < 0)
            siguienteGrupo();
        if (grupo_.empty() || db::collation::compare(grupo_.front().panilla, anilla) != 0)
            return nullptr;
        return laDelRing(grupo_, anilla);
    }

private:
    // The rows of the next ring, as the ring order puts them together.
    void siguienteGrupo() {
        grupo_.clear();
        while (hay_ && (grupo_.empty() ||
                        db::collation::compare(rd_.text(0), grupo_.front().panilla) == 0)) {
            grupo_.push_back(palomaDe(rd_));
            hay_ = rd_.next();
            if (hay_)
                paso_();
        }
    }
    const Paloma* porSiMisma(const QString& anilla) {
        suelta_.clear();
        db::Reader rd = pal_.read(kCamposPaloma + u" where panilla = ?"_s, {anilla});
        while (rd.next())
            suelta_.push_back(palomaDe(rd));
        return laDelRing(suelta_, anilla);
    }

    db::Database& pal_;
    Avance& paso_;
    db::Reader rd_;
    bool hay_ = false;
    std::vector<Paloma> grupo_, suelta_;
};

} // namespace

void llenarLibroPalomas(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                        const std::vector<FilaCenso>& filas, const AvanceLista& avance) {
    if (filas.empty())
        return;
    Avance paso = pasoLibro(pal, u"paloma"_s, filas, avance);
    PalomasEnOrden palomas(pal, paso);
    cabecera(hoja, u"Palomas de la : "_s + vb::Trim(d.federacion), d);
    int n = 5;
    for (const FilaCenso& f : filas) {
        paso();
        if (!f.marcada)
            continue;
        const Paloma* p = palomas.busca(vb::Trim(columna(f, 1)));
        if (!p)
            continue;
        poner(hoja, n, 1, f.clave);
        poner(hoja, n, 2, p->panilla);
        poner(hoja, n, 3, p->psocio);
        poner(hoja, n, 4, p->pclub);
        poner(hoja, n, 5, p->psexo);
        poner(hoja, n, 6, p->pcolor);
        hoja.completeRowsBefore(++n);
    }
    fin(hoja, n, d);
}

void llenarLibroSocios(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                       const std::vector<FilaCenso>& filas, const AvanceLista& avance) {
    if (filas.empty())
        return;
    // Columns 1 to 17 of the sheet, in order; 7 is the birth date, 10 and 11
    // the coordinates.
    const QStringList campos{u"slicencia"_s,  u"apellidos"_s,  u"apellidos2"_s, u"nombre"_s,
                             u"sdni"_s,       u"sclub"_s,      u"fnac"_s,       u"scategoria"_s,
                             u"sexo"_s,       u"sordenada"_s,  u"sabcisa"_s,    u"shuso"_s,
                             u"sdomicilio"_s, u"spoblacion"_s, u"scodpostal"_s, u"sprovincia"_s,
                             u"registro"_s};
    Avance paso = pasoLibro(pal, u"socios"_s, filas, avance);
    const QHash<QString, Campos> socios =
        porClave(pal, u"socios"_s, kOrdenSociosPorClub, u"slicencia"_s, campos, false,
                 qsizetype(filas.size()), paso);
    const QString titulo = d.provincia        ? u"Socios de la : "_s + vb::Trim(d.nombre)
                           : d.codigo != u"T" ? u"Socios del Club : "_s + vb::Trim(d.nombre)
                                              : u"Socios de la : "_s + vb::Trim(d.federacion);
    cabecera(hoja, titulo, d);
    int n = 5;
    for (const FilaCenso& f : filas) {
        paso();
        if (!f.marcada)
            continue;
        const auto s = socios.constFind(vb::Trim(f.clave));
        if (s == socios.cend())
            continue;
        for (int c = 0; c < campos.size(); ++c) {
            const int col = c + 1;
            if (col == 7) {
                const QString fecha = fechaNacimiento(s->at(c), u"DD/MM/YYYY"_s);
                if (!fecha.isEmpty())
                    hoja.setText({n, col}, fecha);
            } else if (col == 10 || col == 11) {
                ponerDosDecimales(hoja, n, col, s->at(c));
            } else {
                poner(hoja, n, col, s->at(c));
            }
        }
        poner(hoja, n, 18, columna(f, 13));
        ++n;
    }
    fin(hoja, n, d);
}

void llenarLibroLicencias(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                          const std::vector<FilaCenso>& filas, const AvanceLista& avance) {
    if (filas.empty())
        return;
    const QStringList campos{u"slicencia"_s,  u"snombre"_s,   u"sdni"_s,       u"fnac"_s,
                             u"scategoria"_s, u"sexo"_s,      u"sdomicilio"_s, u"spoblacion"_s,
                             u"scodpostal"_s, u"sprovincia"_s};
    // The sheet's column of each field above.
    constexpr int kColumna[] = {1, 2, 3, 7, 8, 9, 10, 11, 12, 13};
    Avance paso = pasoLibro(pal, u"socios"_s, filas, avance);
    const QHash<QString, Campos> socios =
        porClave(pal, u"socios"_s, kOrdenSociosPorClub, u"slicencia"_s, campos, false,
                 qsizetype(filas.size()), paso);
    cabecera(hoja, u"Socios de la : "_s + vb::Trim(d.federacion), d);
    int n = 5;
    for (const FilaCenso& f : filas) {
        paso();
        const QString clave = vb::Trim(f.clave);
        if (clave.startsWith(u'S')) {
            hoja.setText({n, 1}, u"Club :"_s);
            poner(hoja, n, 2, columna(f, 2));
            poner(hoja, n, 5, columna(f, 3));
            ++n;
            continue;
        }
        if (!f.marcada)
            continue;
        const auto s = socios.constFind(clave);
        if (s == socios.cend())
            continue;
        for (int c = 0; c < campos.size(); ++c) {
            const int col = kColumna[c];
            if (col == 7) {
                const QString fecha = fechaNacimiento(s->at(c), u"DD/MM/YY"_s);
                hoja.setText({n, col}, fecha.isEmpty() ? u" "_s : fecha);
            } else {
                poner(hoja, n, col, s->at(c));
            }
        }
        // Emptied over whatever the layout put there.
        hoja.clear({n, 6});
        poner(hoja, n, 14, columna(f, 13));
        ++n;
    }
    fin(hoja, n, d);
}

void llenarLibroRegistro(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                         const std::vector<FilaCenso>& filas, const AvanceLista& avance) {
    if (filas.empty())
        return;
    Avance paso = pasoLibro(pal, u"socios"_s, filas, avance);
    const QHash<QString, Campos> socios = porClave(
        pal, u"socios"_s, kOrdenSociosPorClub, u"slicencia"_s,
        {u"snombre"_s, u"registro"_s, u"spoblacion"_s, u"sordenada"_s, u"sabcisa"_s, u"shuso"_s},
        true, qsizetype(filas.size()), paso);
    poner(hoja, 1, 1, d.federacion);
    hoja.setText({2, 1},
                 u"Registros de Palomares y Coordenadas , A\u00f1o : "_s + vb::Trim(d.confano));
    if (!d.codigo.isEmpty())
        hoja.setText({4, 1}, d.codigo);
    poner(hoja, 4, 2, d.nombre);
    poner(hoja, 4, 3, d.registroClub);
    int n = 6;
    for (const FilaCenso& f : filas) {
        paso();
        const QString clave = vb::Trim(f.clave);
        poner(hoja, n, 1, clave);
        // A member's values from its row, whatever layout the list has; a
        // heading or blank row as the list shows it.
        if (const auto s = socios.constFind(clave); !clave.isEmpty() && s != socios.cend()) {
            poner(hoja, n, 2, s->at(0));
            poner(hoja, n, 3, s->at(1));
            poner(hoja, n, 4, s->at(2));
            for (int c = 0; c < 3; ++c) {
                const QString v = recortado(s->at(c + 3));
                if (!v.isEmpty())
                    hoja.enterAsShown({n, c + 5}, v);
            }
        } else {
            poner(hoja, n, 2, columna(f, 1));
            poner(hoja, n, 3, columna(f, 7));
            poner(hoja, n, 5, columna(f, 4));
            poner(hoja, n, 6, columna(f, 5));
            poner(hoja, n, 7, columna(f, 6));
        }
        ++n;
    }
    hoja.setText({n, 1}, u"*"_s);
    hoja.setText({n, 2}, d.hoyTexto);
}

} // namespace exportar
