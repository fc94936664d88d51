// The census export on the generated federation season: the pigeon list of
// every club ("T", every pigeon with its owner and tandem partner), the
// member census file of every member ticked, the pigeon census workbook of
// every pigeon listed and the loft-register list of every club, beside their
// floor: the same rows read with plain SQLite, in the same orders, each value
// shown as the list shows it, the member file's lines laid as the file lays
// them and the workbook's cells typed as the program types them. What both
// sides made (the list's rows, the file's lines, the saved workbooks' cells)
// is compared before the rounds.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "exchange/common/Sellos.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/CensoLibros.h"
#include "exchange/export/CensoListas.h"
#include "exchange/export/RegistroPalomar.h"
#include "exchange/formatos/Censo.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/RecordLayout.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QStringList licencias;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    db::Reader rd = c->pal.read(u"select slicencia from socios"_s);
    while (rd.next())
        c->licencias << rd.text(0).trimmed();
    return c;
}

// A file `nombre` in the copy's season folder.
QString junto(const Copia& c, const QString& nombre) {
    return QFileInfo(c.pal.path()).absolutePath() + u'/' + nombre;
}

// Every row of a selection, its columns as text.
qsizetype filas(Plain& p, const char* sql, QList<QStringList>& salida) {
    sqlite3_stmt* s = p.prepare(sql);
    const int n = sqlite3_column_count(s);
    qsizetype r = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        QStringList f;
        f.reserve(n);
        for (int i = 0; i < n; ++i)
            f << benchkit::columnText(s, i);
        salida << f;
        ++r;
    }
    sqlite3_finalize(s);
    return r;
}

// A list's rows as lines: each row's texts, "|" between them.
QStringList lineasLista(const std::vector<exportar::FilaCenso>& filas) {
    QStringList l;
    l.reserve(qsizetype(filas.size()));
    for (const exportar::FilaCenso& f : filas)
        l << f.columnas.toList().join(u'|');
    return l;
}

benchkit::Pair listaPalomas() {
    auto c = copia(u"census-pigeons"_s);
    auto programa = std::make_shared<std::vector<exportar::FilaCenso>>();
    auto suelo = std::make_shared<std::vector<QString>>();
    benchkit::Pair par{
        {},
        [c, programa] {
            exportar::PeticionPalomas p;
            p.codigo = u"T"_s;
            p.ano = 26;
            p.marcar = true;
            *programa = exportar::filasPalomas(c->pal, p);
        },
        [c, suelo] {
            QList<QStringList> socios;
            filas(*c->plano,
                  "SELECT slicencia, snombre, sclub, standen, snotanden, liccon2 FROM socios "
                  "ORDER BY slicencia COLLATE JET",
                  socios);
            // Each owner's texts once (name in capitals, the tandem pair's
            // when it has one; club; the tandem partner's name or a blank),
            // kept by licence, the first row of a licence winning.
            QHash<QString, qsizetype> porLicencia;
            porLicencia.reserve(socios.size());
            for (qsizetype i = socios.size() - 1; i >= 0; --i)
                porLicencia.insert(socios[i][0], i);
            // Its texts before the pigeon's chip and after its colour.
            QHash<QString, std::pair<QString, QString>> duenos;
            duenos.reserve(socios.size());
            for (qsizetype i = 0; i < socios.size(); ++i) {
                const QStringList& m = socios[i];
                if (duenos.contains(m[0]))
                    continue;
                const bool tanden = m[3].compare(u"SI"_s, Qt::CaseInsensitive) == 0;
                const auto pareja = tanden ? porLicencia.constFind(m[5]) : porLicencia.cend();
                duenos.insert(
                    m[0], {(tanden && !m[4].trimmed().isEmpty() ? m[4] : m[1]).toUpper() + u'|' +
                               m[2] + u'|',
                           u'|' + (pareja != porLicencia.cend() ? socios[*pareja][1] : u" "_s)});
            }
            // Each pigeon's place by the ring index, then the table as
            // it lies, each row's texts laid at its place in one text,
            // as the list keeps a row.
            std::vector<std::pair<qint64, size_t>> lugares;
            sqlite3_stmt* s =
                c->plano->prepare("SELECT rowid FROM paloma ORDER BY panilla COLLATE JET");
            while (benchkit::step(s) == SQLITE_ROW)
                lugares.emplace_back(sqlite3_column_int64(s, 0), lugares.size());
            sqlite3_finalize(s);
            std::sort(lugares.begin(), lugares.end());
            std::vector<QString>& palomas = *suelo;
            palomas.assign(lugares.size(), QString());
            s = c->plano->prepare("SELECT pais, panilla, psocio, chip, psexo, pcolor FROM "
                                  "paloma");
            for (size_t i = 0; benchkit::step(s) == SQLITE_ROW; ++i) {
                // The row's texts and its owner's, found by its licence:
                // country, ring trimmed in capitals, owner's name and
                // club, chip, sex ("H" or "M"), colour, partner.
                const auto d = duenos.constFind(benchkit::columnText(s, 2));
                const QString pais = benchkit::columnText(s, 0),
                              anilla = benchkit::columnText(s, 1).trimmed().toUpper(),
                              chip = benchkit::columnText(s, 3),
                              sexo = benchkit::columnText(s, 4).startsWith(u'H') ? u"H"_s : u"M"_s,
                              color = benchkit::columnText(s, 5);
                const bool hay = d != duenos.cend();
                palomas[lugares[i].second] = pais + u'|' + anilla + u'|' +
                                             (hay ? d->first : u"||"_s) + chip + u'|' + sexo +
                                             u'|' + color + (hay ? d->second : u"| "_s);
            }
            sqlite3_finalize(s);
            benchmark::DoNotOptimize(socios.size() + palomas.size());
        },
        benchkit::seasonRows("paloma")};
    par.layerMade = [programa] { return made::inBlocks(lineasLista(*programa)); };
    par.floorMade = [suelo] { return made::inBlocks(QStringList(suelo->begin(), suelo->end())); };
    return par;
}

// The member census file laid with plain SQLite and the layout's widths: the
// layout's columns of every member read in licence order and the clubs'
// letters once; per member each field's value as text (spaces trimmed, the
// coordinates with two decimals and the regional mark, the birth date as a
// date), cut to its width and padded, the club's letter and the version
// stamp in theirs, the line padded to the record's length and kept by
// licence; then the caption and the ticked members' lines in their order.
struct SuelosSocios {
    struct Campo {
        int columna = -1; // in the selection; -1 for a field of no column
        int ancho = 0;
        text::FieldKind clase = text::FieldKind::Text;
        QString fijo; // the value of a field of no column
    };
    std::vector<Campo> campos;
    QByteArray seleccion;
    int licencia = 0, club = 0, letral = -1;
    int largo = 0;
    QString cabecera;
};

SuelosSocios suelosSocios(Plain& p, const QString& sello) {
    const text::RecordLayout& l = formatos::ficheroSocios();
    QSet<QString> columnas;
    sqlite3_stmt* info = p.prepare("PRAGMA table_info(socios)");
    while (benchkit::step(info) == SQLITE_ROW)
        columnas.insert(benchkit::columnText(info, 1).toCaseFolded());
    sqlite3_finalize(info);
    SuelosSocios s;
    QStringList leidas;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const text::Field& f = l.field(i);
        SuelosSocios::Campo c;
        c.ancho = f.width;
        c.clase = f.kind;
        // The e-mail marks go blank where the Mega clocks are not in use.
        const bool vacio = f.name == u"correo"_s || f.name == u"cosms"_s;
        if (f.name == u"version"_s)
            c.fijo = sello;
        else if (f.name == u"letral"_s)
            s.letral = int(i);
        else if (!vacio && columnas.contains(f.name.toCaseFolded())) {
            c.columna = int(leidas.size());
            leidas << f.name;
        }
        if (f.name == u"slicencia"_s)
            s.licencia = c.columna;
        if (f.name == u"sclub"_s)
            s.club = c.columna;
        s.campos.push_back(c);
        s.largo += f.width;
    }
    s.largo = std::max(s.largo, l.recordLength());
    s.seleccion =
        (u"SELECT "_s + leidas.join(u", "_s) + u" FROM socios ORDER BY slicencia COLLATE JET"_s)
            .toUtf8();
    s.cabecera = l.captionLine();
    return s;
}

QString sinEspacios(const QString& t) {
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ')
        ++a;
    while (b > a && t[b - 1] == u' ')
        --b;
    return t.mid(a, b - a);
}

QStringList lineasSocios(Plain& p, const SuelosSocios& s, const QStringList& marcadas) {
    QHash<QString, QChar> letras;
    sqlite3_stmt* c = p.prepare("SELECT ccodigo, letral FROM club");
    while (benchkit::step(c) == SQLITE_ROW) {
        const QString codigo = benchkit::columnText(c, 0);
        const QString letra = sinEspacios(benchkit::columnText(c, 1));
        if (!letras.contains(codigo))
            letras.insert(codigo, letra.isEmpty() ? QChar(u' ') : letra[0]);
    }
    sqlite3_finalize(c);
    QHash<QString, QString> hechas;
    sqlite3_stmt* r = p.prepare(s.seleccion.constData());
    QString linea;
    while (benchkit::step(r) == SQLITE_ROW) {
        const QString lic = sinEspacios(benchkit::columnText(r, s.licencia));
        if (hechas.contains(lic))
            continue;
        linea.clear();
        linea.reserve(s.largo);
        for (size_t i = 0; i < s.campos.size(); ++i) {
            const SuelosSocios::Campo& f = s.campos[i];
            QString t;
            if (int(i) == s.letral) {
                t = letras.value(sinEspacios(benchkit::columnText(r, s.club)), QChar(u' '));
            } else if (f.columna < 0) {
                t = f.fijo;
            } else if (sqlite3_column_type(r, f.columna) == SQLITE_NULL) {
            } else if (f.clase == text::FieldKind::Decimal) {
                t = QString::number(sqlite3_column_double(r, f.columna), 'f', 2)
                        .replace(u'.', u',');
            } else if (f.clase == text::FieldKind::Date) {
                const QDate d = QDate::fromString(sinEspacios(benchkit::columnText(r, f.columna)),
                                                  u"dd/MM/yyyy"_s);
                if (d.isValid())
                    t = d.toString(u"dd/MM/yyyy"_s);
            } else {
                t = sinEspacios(benchkit::columnText(r, f.columna));
            }
            linea += QStringView(t).left(f.ancho);
            linea.resize(linea.size() + std::max<qsizetype>(0, f.ancho - t.size()), u' ');
        }
        linea.resize(s.largo, u' ');
        hechas.insert(lic, linea);
    }
    sqlite3_finalize(r);
    QStringList lineas{s.cabecera};
    lineas.reserve(marcadas.size() + 1);
    for (const QString& m : marcadas) {
        const auto it = hechas.constFind(sinEspacios(m));
        if (it != hechas.cend())
            lineas << *it;
    }
    return lineas;
}

benchkit::Pair ficheroSocios() {
    auto c = copia(u"census-members"_s);
    exportar::EntornoCenso e;
    e.confano = u"2026"_s;
    e.version = u"3.1.7"_s;
    e.regional = {u',', u'/'};
    auto suelos = std::make_shared<SuelosSocios>(
        suelosSocios(*c->plano, intercambio::selloVersion(e.version)));
    const auto capa = [c, e] {
        exportar::PeticionFichero p;
        p.codigo = u"T"_s;
        p.marcadas = c->licencias;
        return exportar::exportarSocios(c->pal, e, p, false);
    };
    // What each side made, kept from its last run: the file's lines, then
    // the numbers the program names as cut (the floor's members' numbers
    // fit their columns: it names none).
    auto programa = std::make_shared<exportar::FicheroCenso>();
    auto suelo = std::make_shared<QStringList>();
    benchkit::Pair par{
        {},
        [capa, programa] { *programa = capa(); },
        [c, suelos, suelo] { *suelo = lineasSocios(*c->plano, *suelos, c->licencias); },
        benchkit::seasonRows("socios")};
    par.layerMade = [programa] {
        QStringList l = programa->lineas;
        for (const QString& r : programa->recortes)
            l << u"cut: "_s + r;
        if (!programa->rechazo.isEmpty())
            l << u"refused: "_s + programa->rechazo;
        return l;
    };
    par.floorMade = [suelo] { return *suelo; };
    return par;
}

// What a workbook holds: per row of its first sheet the kind and text of
// each cell of the used range, one row a line (read back with the
// workbook reader: a saved workbook's timestamps differ, its cells do not).
QStringList celdas(const QString& ruta) {
    try {
        const sheet::Workbook libro = sheet::Workbook::open(ruta);
        QStringList filas;
        for (int h = 0; h < libro.sheetCount(); ++h) {
            const sheet::Sheet& hoja = libro.sheet(h);
            filas << u"sheet "_s + hoja.name();
            const std::optional<sheet::Range> r = hoja.usedRange();
            if (!r)
                continue;
            for (int f = r->first.row; f <= r->last.row; ++f) {
                QString l = QString::number(f) + u':';
                for (int k = r->first.column; k <= r->last.column; ++k) {
                    const sheet::Value v = hoja.value(f, k);
                    l += u'|' + QString::number(int(v.kind())) + u' ' + v.toText();
                }
                filas << l;
            }
        }
        return filas;
    } catch (const std::exception& e) {
        benchkit::refused(QString::fromUtf8(e.what()));
        return {};
    }
}

// Every pigeon of the list (as listed for "T", all ticked) into the workbook's
// sheet, without saving it. The floor lays the same cells with the workbook
// library alone: the title and season rows, per pigeon its country, ring,
// member, club, sex and colour read in the list's order (by ring) and typed
// into its row, each row written out once complete as the library writes a
// big sheet, and the closing row.
benchkit::Pair libroPalomas() {
    auto c = copia(u"census-workbook"_s);
    auto lista = std::make_shared<std::vector<exportar::FilaCenso>>();
    return {[c, lista] {
                exportar::PeticionPalomas p;
                p.codigo = u"T"_s;
                p.marcar = true;
                *lista = exportar::filasPalomas(c->pal, p);
            },
            // Each side's workbook made where it goes, so that its rows go
            // to the disk beside it as they are made, and saved there, as
            // the window does once it has asked where.
            [c, lista] {
                const QString ruta = junto(*c, u"programa.xlsx"_s);
                sheet::WorkbookWriter libro(ruta);
                exportar::DatosLibro d;
                d.confano = u"2026"_s;
                d.hoy = QDate(2026, 5, 10);
                exportar::llenarLibroPalomas(c->pal, libro.addSheet(u"Hoja1"_s), d, *lista);
                libro.save(ruta);
            },
            [c] {
                const QString ruta = junto(*c, u"suelo.xlsx"_s);
                sheet::WorkbookWriter libro(ruta);
                sheet::SheetWriter& hoja = libro.addSheet(u"Hoja1"_s);
                hoja.setText({1, 1}, u"Palomas de la : "_s);
                hoja.setText({2, 1}, u"A\u00f1o : 2026"_s);
                sqlite3_stmt* s =
                    c->plano->prepare("SELECT pais, panilla, psocio, pclub, psexo, pcolor "
                                      "FROM paloma ORDER BY panilla COLLATE JET");
                int fila = 5;
                while (benchkit::step(s) == SQLITE_ROW) {
                    for (int i = 0; i < 6; ++i)
                        hoja.enter({fila, i + 1}, benchkit::columnText(s, i));
                    hoja.completeRowsBefore(++fila);
                }
                sqlite3_finalize(s);
                hoja.setText({fila, 1}, u"*"_s);
                hoja.setDate({fila, 2}, QDate(2026, 5, 10));
                libro.save(ruta);
            },
            benchkit::seasonRows("paloma"),
            [c] { return made::inBlocks(celdas(junto(*c, u"programa.xlsx"_s))); },
            [c] { return made::inBlocks(celdas(junto(*c, u"suelo.xlsx"_s))); }};
}

// The loft register of every club with plain SQLite: the clubs' names once,
// the members by club and licence; per club a heading row (its code and
// name), its members' rows (seven texts trimmed and the registration, a
// blank for none) and a row of blanks.
QStringList sueloRegistro(Plain& p) {
    QHash<QString, QString> clubes;
    sqlite3_stmt* s = p.prepare("SELECT ccodigo, cnombre FROM club");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::shownText(s, 0);
        if (!clubes.contains(k))
            clubes.insert(k, benchkit::shownText(s, 1).trimmed());
    }
    sqlite3_finalize(s);
    QStringList filas;
    const QString separador = QStringList(8, u" "_s).join(u'|');
    s = p.prepare("SELECT slicencia, snombre, scategoria, sexo, sordenada, sabcisa, shuso, "
                  "registro, sclub FROM socios ORDER BY sclub COLLATE JET, slicencia COLLATE JET");
    QString club;
    bool primero = true;
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString sclub = benchkit::shownText(s, 8);
        if (primero || sclub != club) {
            if (!primero)
                filas << separador;
            primero = false;
            club = sclub;
            const auto c = clubes.constFind(sclub);
            filas << sclub.trimmed() + u'|' + (c == clubes.cend() ? u" "_s : *c) + u"||||||"_s;
        }
        QString f;
        for (int i = 0; i < 7; ++i)
            f += benchkit::shownText(s, i).trimmed() + u'|';
        f +=
            sqlite3_column_type(s, 7) == SQLITE_NULL ? u" "_s : benchkit::shownText(s, 7).trimmed();
        filas << f;
    }
    sqlite3_finalize(s);
    if (!primero)
        filas << separador;
    return filas;
}

benchkit::Pair registroTodos() {
    auto c = copia(u"census-register"_s);
    auto programa = std::make_shared<std::vector<exportar::FilaCenso>>();
    auto suelo = std::make_shared<QStringList>();
    benchkit::Pair par{
        {},
        [c, programa] { *programa = exportar::filasRegistroAgrupadas(c->pal, QString()); },
        [c, suelo] { *suelo = sueloRegistro(*c->plano); },
        benchkit::seasonRows("socios")};
    par.layerMade = [programa] { return lineasLista(*programa); };
    par.floorMade = [suelo] { return *suelo; };
    return par;
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("census export: every pigeon listed", benchkit::kNearFloor,
                      [] { return listaPalomas(); });
    benchkit::addPass("census export: every member's census file", benchkit::kNearFloor,
                      [] { return ficheroSocios(); });
    benchkit::addPass("census export: the pigeon workbook of every pigeon listed",
                      benchkit::kNearFloor, [] { return libroPalomas(); });
    benchkit::addPass("loft register: every club's members listed", benchkit::kNearFloor,
                      [] { return registroTodos(); });
    return benchkit::runMain(argc, argv);
}
