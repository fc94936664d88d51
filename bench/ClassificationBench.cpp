// The classification listings on the generated federation season's largest
// race (a national race of 30,000 rows, every row clocked in the copy): the
// general classification list, printing that list into the report staging
// table and the club classification list of the whole race, each beside its
// floor (plain SQLite reading the same race row, race rows, members and clubs
// once and laying the same listing, or writing the same staging rows in one
// transaction). What each side listed or wrote is compared before the rounds.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "platform/db/Database.h"
#include "races/classification/GenerarClasifg.h"
#include "races/clubclass/ClasificacionClub.h"
#include "races/generalclass/DatosVentana.h"
#include "races/generalclass/ImprimirClasificacion.h"
#include "races/generalclass/ListarClasificacion.h"
#include "races/generalclass/ReglasListado.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <memory>
#include <numeric>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
using benchkit::Plain;

// Reads every column of a statement's rows into memory.
std::vector<std::vector<QString>> leerTodo(sqlite3_stmt* s) {
    std::vector<std::vector<QString>> filas;
    const int n = sqlite3_column_count(s);
    while (benchkit::step(s) == SQLITE_ROW) {
        std::vector<QString> f(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            f[static_cast<size_t>(c)] = benchkit::columnText(s, c);
        }
        filas.push_back(std::move(f));
    }
    sqlite3_finalize(s);
    return filas;
}

// One copy of the season for every pass: the largest race with each of its
// rows clocked (those the generator left without an arrival get one in the
// evening of the first day), so the whole race is listed.
struct Copia {
    db::Database pal;
    db::Database informe;
    std::unique_ptr<Plain> plano;
    std::unique_ptr<Plain> informePlano;
    QString carrera;
    double palomas = 0;
};

std::shared_ptr<Copia> copia() {
    static std::shared_ptr<Copia> c = [] {
        const QString folder = benchkit::copyInstallation(u"clasificaciones"_s);
        const QString datos = folder + u"/Datos/"_s;
        auto k = std::make_shared<Copia>();
        const QString file = benchkit::seasonIn(folder);
        k->plano = std::make_unique<Plain>(file);
        k->informePlano = std::make_unique<Plain>(datos + u"Informe.mdb"_s);
        k->carrera = benchkit::installation().summary.largestRaceCode;
        if (k->carrera.isEmpty()) {
            // A season kept from an earlier run has no summary: its largest race.
            const auto r = leerTodo(k->plano->prepare(
                "SELECT codigo FROM coldeta GROUP BY codigo ORDER BY count(*) DESC, codigo"));
            k->carrera = r.front().front();
        }
        const QByteArray codigo = k->carrera.toUtf8();
        sqlite3_stmt* up = k->plano->prepare(
            "UPDATE coldeta SET comprobacion = printf('%02d:%02d:%02d', 19 + rowid % 3, "
            "rowid % 60, rowid * 7 % 60), dia = 1, velocidad = 700 + rowid % 1000 / 10.0 "
            "WHERE codigo = ? AND (comprobacion IS NULL OR trim(comprobacion) = '' OR "
            "comprobacion IN ('00:00:00', '  :  :  '))");
        sqlite3_bind_text(up, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        benchkit::step(up);
        sqlite3_finalize(up);
        sqlite3_stmt* rc = k->plano->prepare(
            "UPDATE concurso SET conasofe = 'N' WHERE cocodigo = ? RETURNING copalomas");
        sqlite3_bind_text(rc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
        if (benchkit::step(rc) == SQLITE_ROW) {
            k->palomas = sqlite3_column_double(rc, 0);
        }
        sqlite3_finalize(rc);
        k->pal = db::Database::open(file);
        k->informe = db::Database::open(datos + u"Informe.mdb"_s);
        return k;
    }();
    return c;
}

// A text as the engine compares it: trailing blanks aside, letter case folded.
QString clave(QString t) {
    while (t.endsWith(u' ')) {
        t.chop(1);
    }
    return t.toCaseFolded();
}

// A figure as the list lays it: `decimales` decimals after a comma.
QString cifra(double v, int decimales) {
    char t[48];
    char* fin = std::to_chars(t, t + sizeof t, benchkit::rounded(v, decimales),
                              std::chars_format::fixed, decimales)
                    .ptr;
    std::replace(t, fin, '.', ',');
    return QString::fromLatin1(t, fin - t);
}

// A text laid into a mask of "@" places and literal characters: places
// filled from the right, a blank where the text runs out.
QString enMascara(const QString& texto, QStringView mascara) {
    QString out(mascara.size(), u' ');
    qsizetype j = texto.size();
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        if (mascara[i] != u'@') {
            out[i] = mascara[i];
        } else if (j > 0) {
            out[i] = texto[--j];
        }
    }
    return j > 0 ? texto.left(j) + out : out;
}

// How a listing lays a national race: the general list (the window's first
// sector, every row, the club's short name, check times to the hundredth,
// points and coefficient) or the club list of the whole race (the race's
// sector, the prize list's share of the rows, check times to the second,
// points only).
struct Disposicion {
    bool club = false;
    double porcentaje = 100; // of the race's pigeons listed
    int sector = 1;          // with `club`, the race's own
};

// A national race's list as plain code over what the listings read (the
// race row, the race's rows fastest first with the columns they show, the
// members and the clubs, each once): per row in speed order
// its place, its place among the rows of its member's group (the club's zone
// and the member's group field of the sector) and its points against that
// group's fastest, the member's name and designated rows and each figure as
// the list lays it.
std::vector<QStringList> listaPlana(Plain& p, const QByteArray& codigo, Disposicion d) {
    sqlite3_stmt* rc = p.prepare("SELECT *, copalomas, nsector FROM concurso WHERE cocodigo = ?");
    sqlite3_bind_text(rc, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    const std::vector<std::vector<QString>> carrera = leerTodo(rc);
    const double palomas = carrera.empty() ? 0 : carrera.front().end()[-2].toDouble();
    if (d.club) {
        const QString t = carrera.empty() ? QString() : carrera.front().back().trimmed();
        bool entero = false;
        const double v = t.toDouble(&entero);
        d.sector = t.isEmpty() ? 1 : entero && v == std::floor(v) ? static_cast<int>(v) : 0;
    }
    struct Fila {
        QString anilla, pais, socio, club, comprobacion, desid, grupo, orden;
        double dia, distancia, velocidad;
        QString macom, norva, nasofe;
    };
    // The club list lays a race as its first arrival's kind: national or
    // regional, or another kind (its marks, the member's social field).
    bool nacional = true;
    std::vector<Fila> filas;
    QHash<QString, int> designados;
    QHash<QString, std::vector<size_t>> grupos; // each stored group's rows in list order
    sqlite3_stmt* sel = p.prepare(
        "SELECT anilla, pais, socio, club, comprobacion, veinte, desid, orsoc, dia, distancia, "
        "velocidad, grupon, nasofe, macom, Norva FROM coldeta WHERE codigo = ?");
    sqlite3_bind_text(sel, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    while (benchkit::step(sel) == SQLITE_ROW) {
        Fila f{benchkit::columnText(sel, 0),   benchkit::columnText(sel, 1),
               benchkit::columnText(sel, 2),   benchkit::columnText(sel, 3),
               benchkit::columnText(sel, 4),   benchkit::columnText(sel, 6),
               benchkit::columnText(sel, 11),  {},
               sqlite3_column_double(sel, 8),  sqlite3_column_double(sel, 9),
               sqlite3_column_double(sel, 10), benchkit::columnText(sel, 13),
               benchkit::columnText(sel, 14),  {}};
        f.nasofe = benchkit::columnText(sel, 12);
        if (sqlite3_column_type(sel, 7) == SQLITE_INTEGER) {
            f.orden = QString::number(sqlite3_column_int64(sel, 7));
        } else if (sqlite3_column_type(sel, 7) != SQLITE_NULL) {
            f.orden = QString::number(sqlite3_column_double(sel, 7), 'g', 15).replace(u'.', u',');
        }
        if (benchkit::columnText(sel, 5) == u"S"_s) {
            ++designados[clave(f.socio)];
        }
        filas.push_back(std::move(f));
    }
    sqlite3_finalize(sel);
    // Fastest first, equal speeds by the earlier check, then as stored: the
    // rows' places sorted, then the rows moved into them once.
    {
        std::vector<size_t> orden(filas.size());
        std::iota(orden.begin(), orden.end(), size_t{0});
        // The check times in minutes, read only for the speeds that tie.
        std::vector<double> horas(filas.size());
        {
            QHash<double, int> velocidades;
            for (const Fila& f : filas) {
                ++velocidades[f.velocidad];
            }
            for (size_t i = 0; i < filas.size(); ++i) {
                if (velocidades.value(filas[i].velocidad) > 1) {
                    horas[i] = benchkit::checkMinutes(filas[i].comprobacion);
                }
            }
        }
        std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) {
            return filas[a].velocidad != filas[b].velocidad
                       ? filas[a].velocidad > filas[b].velocidad
                       : horas[a] < horas[b];
        });
        std::vector<Fila> ordenadas;
        ordenadas.reserve(filas.size());
        for (size_t i : orden) {
            ordenadas.push_back(std::move(filas[i]));
        }
        filas = std::move(ordenadas);
    }
    // Each row's stored group and its place in it, and whether its ring is
    // the race's more than once (by hash: a ring alike in hash only takes the
    // long way to its place).
    std::vector<const std::vector<size_t>*> grupoDe(filas.size());
    std::vector<bool> repetida(filas.size(), false);
    {
        std::vector<std::pair<size_t, size_t>> anillas(filas.size());
        for (size_t i = 0; i < filas.size(); ++i) {
            std::vector<size_t>& g = grupos[clave(filas[i].grupo)];
            g.push_back(i);
            anillas[i] = {qHash(filas[i].anilla), i};
        }
        for (size_t i = 0; i < filas.size(); ++i) {
            grupoDe[i] = &grupos[clave(filas[i].grupo)];
        }
        std::sort(anillas.begin(), anillas.end());
        for (size_t i = 1; i < anillas.size(); ++i) {
            if (anillas[i].first == anillas[i - 1].first) {
                repetida[anillas[i].second] = repetida[anillas[i - 1].second] = true;
            }
        }
    }
    std::vector<int> lugarEn(filas.size());
    for (const auto& g : std::as_const(grupos)) {
        for (size_t k = 0; k < g.size(); ++k) {
            lugarEn[g[k]] = static_cast<int>(k + 1);
        }
    }
    if (d.club && !filas.empty()) {
        const QString primera = filas.front().nasofe.left(1);
        nacional = primera == u"N"_s || primera == u"A"_s;
    }
    struct Socio {
        QString nombre, grupo;
    };
    QHash<QString, Socio> socios;
    // The member's group field of the sector, none past the fifth: of the
    // national family (grupon, gruponF, ...), or, in the club list of a race
    // of another kind, of the social one (grupos, gruposF, ...).
    const int familia = nacional ? 0 : 2;
    const int campo = d.sector >= 1 && d.sector <= 5 ? 4 + familia * 5 + d.sector - 1 : -1;
    sqlite3_stmt* q = p.prepare(
        "SELECT slicencia, snombre, standen, snotanden, grupon, gruponF, gruponGF, grupons4, "
        "grupons5, grupor, gruporF, gruporGF, grupors4, grupors5, grupos, gruposF, gruposGF, "
        "gruposs4, gruposs5 FROM socios ORDER BY slicencia");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString k = clave(benchkit::columnText(q, 0).trimmed());
        if (socios.contains(k)) {
            continue;
        }
        const QString notanden = benchkit::columnText(q, 3);
        const QString standen = benchkit::columnText(q, 2);
        const bool tanden = (d.club ? standen.toUpper() == u"SI"_s : standen == u"Si"_s) &&
                            !notanden.trimmed().isEmpty();
        socios.insert(k, {(tanden ? notanden : benchkit::columnText(q, 1)).toUpper(),
                          campo < 0 ? QString() : benchkit::columnText(q, campo)});
    }
    sqlite3_finalize(q);
    struct Club {
        QString nombre, zona;
    };
    QHash<QString, Club> clubes;
    q = p.prepare("SELECT ccodigo, cnombrea, czona FROM club ORDER BY ccodigo");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString k = clave(benchkit::columnText(q, 0).trimmed());
        if (!clubes.contains(k)) {
            clubes.insert(k, {benchkit::columnText(q, 1).trimmed(), benchkit::columnText(q, 2)});
        }
    }
    sqlite3_finalize(q);
    // Each group's first place of a ring, made when the group is first asked.
    QHash<QString, QHash<QString, int>> lugares;
    const auto clasificadas =
        static_cast<qint32>(benchkit::rounded(d.porcentaje * palomas / 100.0, 0, true));
    std::vector<QStringList> lista;
    lista.reserve(filas.size());
    qint32 lugar = 0;
    // What a member's rows share while their club stays the same: found once.
    struct DelSocio {
        QString club, nombre, zonaValor;
        bool haySocio = false, hayClub = false;
        QString clubNombre;
        int designados = 0;
        const std::vector<size_t>* grupo = nullptr;
        QString clave;
    };
    QHash<QString, DelSocio> porSocio;
    QString textoDia, textoDistancia;
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        ++lugar;
        // The club list of a race of another kind lays its marks where the
        // designation goes, and everything after them a place further.
        const int x = d.club ? (nacional ? -1 : 0) : 0;
        QStringList c(d.club ? 14 + x : 15);
        auto ds = porSocio.find(f.socio);
        if (ds == porSocio.end() || ds->club != f.club) {
            DelSocio n;
            n.club = f.club;
            const auto s = socios.constFind(clave(f.socio.trimmed()));
            const auto k = clubes.constFind(clave(f.club.trimmed()));
            const QString zona = k == clubes.cend() ? QString() : k->zona;
            const QString valor = s == socios.cend() ? QString() : s->grupo;
            n.haySocio = s != socios.cend();
            n.nombre = n.haySocio ? s->nombre : QString();
            n.hayClub = k != clubes.cend();
            n.clubNombre = n.hayClub ? k->nombre : QString();
            n.zonaValor = zona + valor;
            n.clave = clave(zona.trimmed() + valor.trimmed());
            const auto it = grupos.constFind(n.clave);
            n.grupo = it == grupos.cend() ? nullptr : &*it;
            n.designados = designados.value(clave(f.socio));
            ds = porSocio.insert(f.socio, n);
        }
        double puntos = 0;
        int lugarGrupo = 0;
        if (const std::vector<size_t>* g = ds->grupo) {
            const double mejor = filas[g->front()].velocidad;
            puntos = mejor == 0 ? 0 : benchkit::rounded(f.velocidad, 4, true) * 1000.0 / mejor;
            if (g == grupoDe[i] && !repetida[i]) {
                lugarGrupo = lugarEn[i];
            } else {
                auto l = lugares.find(ds->clave);
                if (l == lugares.end()) {
                    l = lugares.insert(ds->clave, {});
                    for (size_t k = g->size(); k-- > 0;) {
                        l->insert(filas[(*g)[k]].anilla, static_cast<int>(k + 1));
                    }
                }
                lugarGrupo = l->value(f.anilla, static_cast<int>(g->size()));
            }
        }
        const double distancia = benchkit::rounded(f.distancia, 0, true);
        const double n = std::min(palomas, 500.0);
        const double divisor = distancia * n / 1000.0;
        c[0] = QString::number(lugar);
        c[1] = QString::number(lugarGrupo);
        c[2] = f.pais.trimmed();
        c[3] = f.anilla;
        c[4] = f.orden + u'/' + QString::number(ds->designados);
        c[5] = ds->zonaValor;
        if (nacional) {
            c[6] = f.desid;
        } else {
            c[6] = f.macom;
            c[7] = f.norva;
        }
        if (ds->haySocio) {
            c[d.club ? 8 + x : 7] = ds->nombre;
        }
        const bool separada = f.comprobacion.size() >= 3 && f.comprobacion[2] == u':';
        if (d.club) {
            c[9 + x] = enMascara(f.comprobacion, separada ? u"@@@@@@@@" : u"@@:@@:@@");
        } else {
            if (ds->hayClub) {
                c[8] = ds->clubNombre;
            }
            c[9] = enMascara(f.comprobacion, separada ? u"@@@@@@@@@@@" : u"@@:@@:@@.@@");
        }
        // A member's rows share their distance and the race's their day:
        // laid again only when it changes.
        if (i == 0 || f.dia != filas[i - 1].dia) {
            textoDia = cifra(f.dia, 0);
        }
        if (i == 0 || f.distancia != filas[i - 1].distancia) {
            textoDistancia = cifra(f.distancia, 0);
        }
        c[10 + x] = textoDia;
        c[11 + x] = textoDistancia;
        c[12 + x] = cifra(f.velocidad, 4);
        c[13 + x] = cifra(puntos, 2);
        if (!d.club) {
            c[14] = cifra(divisor == 0 ? 0 : lugar * 1000.0 / divisor, 4);
        }
        lista.push_back(std::move(c));
        if (lugar >= clasificadas) {
            break;
        }
    }
    return lista;
}

// A listing's rows, one a line.
QStringList lineas(const std::vector<QStringList>& filas) {
    QStringList l;
    for (const QStringList& f : filas) {
        l << f.join(u'|');
    }
    return l;
}

clasifgeneral::EntradaListado entradaNacional(const Copia& c) {
    clasifgeneral::EntradaListado e;
    e.variante = clasifgeneral::varianteApertura(u"Otra"_s, 2026);
    e.clase = u"N"_s;
    e.wnasofe = u"N"_s;
    e.wpalomas = c.palomas;
    e.wciento = 100;
    e.ano = 2026;
    e.comunidad = u"Otra"_s;
    e.zczs = u"N"_s;
    e.sector = 1;
    return e;
}

benchkit::Pair generalList() {
    auto c = copia();
    const clasifgeneral::EntradaListado e = entradaNacional(*c);
    // What each side listed, kept from its last run.
    auto programa = std::make_shared<std::vector<QStringList>>();
    auto suelo = std::make_shared<std::vector<QStringList>>();
    return {{},
            [c, e, programa] {
                const clasifgeneral::DatosCarrera d =
                    clasifgeneral::leerCarrera(c->pal, c->carrera);
                clasifgeneral::Listado l = clasifgeneral::listarClasificacion(e, d);
                programa->clear();
                for (clasifgeneral::FilaListada& f : l.filas) {
                    programa->push_back(std::move(f.columnas));
                }
            },
            [c, suelo] { *suelo = listaPlana(*c->plano, c->carrera.toUtf8(), {}); },
            0,
            [programa] { return lineas(*programa); },
            [suelo] { return lineas(*suelo); }};
}

// The window's values for the print of the national list.
clasifgeneral::ValoresImpresion valoresImpresion(Copia& c) {
    const clasifgeneral::DatosCarrera d = clasifgeneral::leerCarrera(c.pal, c.carrera);
    const clasifgeneral::Listado l = clasifgeneral::listarClasificacion(entradaNacional(c), d);
    clasifgeneral::ValoresImpresion v;
    v.fede = u"FEDERACION COLOMBOFILA"_s;
    v.Label2 = u"NACIONAL DE FONDO"_s;
    v.Label13 = u"100"_s;
    v.Label15 = u"FONDO"_s;
    v.Label16 = u"Nacional"_s;
    v.Text1 = u"10/05/2026"_s;
    v.Text2 = u"Fondo       "_s;
    v.Text3 = u"512345"_s;
    v.Text4 = u"60"_s;
    v.Text5 = QString::number(c.palomas);
    v.Text6 = c.carrera;
    v.Text7 = u"07:30"_s;
    v.Text8 = u"4412345"_s;
    v.Text9 = u"512345"_s;
    v.Text10 = u"30"_s;
    v.Text11 = QString::number(l.filas.size());
    v.Text13 = u"5000"_s;
    v.ano = 2026;
    v.confclubfed = true;
    v.ultimaColumna = u"Coef"_s;
    for (const clasifgeneral::FilaListada& f : l.filas) {
        v.filas.push_back(f.columnas);
    }
    return v;
}

// The print's staging rows as plain SQLite calls: clasifg emptied and one row
// of 34 columns (the race's 18 and the listed row's 16) written per listed
// row, in one transaction.
void impresionPlana(Plain& informe, const clasifgeneral::ValoresImpresion& v) {
    informe.exec("BEGIN");
    informe.exec("DELETE FROM clasifg");
    sqlite3_stmt* ins = informe.prepare(
        "INSERT INTO clasifg (fede, conc, tipo, fecha, modalidad, cercano, clubpar, Pal, socp, "
        "ciento, codigo, hsuelta, ordenada, abcisa, huso, ciento1, tclasi, titulo, anilla, pais, "
        "orsoc, d, socio, club, comprob, dia, distancia, velocidad, puntosv, coef, puntos, "
        "nasofe, nclub, pcoef) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString titulo =
        QString(v.Label2.trimmed() + u"   "_s + v.Text6 + u"   "_s + v.Text1).left(50);
    const QString cabecera[] = {v.fede,
                                v.Label2.trimmed(),
                                v.Label15.trimmed(),
                                v.Text1,
                                v.Text2,
                                v.Text3.trimmed(),
                                v.Text4.trimmed(),
                                v.Text5.trimmed(),
                                v.Text13,
                                v.Label13.trimmed(),
                                v.Text6.trimmed(),
                                v.Text7.trimmed(),
                                v.Text8.trimmed(),
                                v.Text9.trimmed(),
                                v.Text10.trimmed(),
                                v.Text11.trimmed(),
                                v.Label16.left(1),
                                titulo};
    for (const QStringList& f : v.filas) {
        int i = 1;
        for (const QString& t : cabecera) {
            bindText(ins, i++, t);
        }
        bindText(ins, i++, f.value(3).trimmed());
        for (int k : {2, 4, 6, 7, 8}) {
            bindText(ins, i++, f.value(k));
        }
        bindText(ins, i++, f.value(9).trimmed());
        for (int k : {10, 11, 12, 13, 14, 5}) {
            bindText(ins, i++, f.value(k));
        }
        bindText(ins, i++, v.Label16.left(1));
        bindText(ins, i++, v.nombclub);
        bindText(ins, i++, u"P"_s);
        benchkit::step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    informe.exec("COMMIT");
}

benchkit::Pair listPrint() {
    auto c = copia();
    auto v = std::make_shared<const clasifgeneral::ValoresImpresion>(valoresImpresion(*c));
    // Both sides' staging rows, read the same way after each side.
    const auto hecho = [c] { return made::tableRows(c->informe.path(), {"clasifg"}); };
    return {{},
            [c, v] {
                // A refused row throws, and the harness fails the pass with its message.
                clasificacion::EscritorClasifg w(c->informe, true);
                clasifgeneral::escribirImpresion(w, *v);
                w.terminar();
            },
            [c, v] { impresionPlana(*c->informePlano, *v); },
            0,
            hecho,
            hecho};
}

benchkit::Pair clubList() {
    auto c = copia();
    auto programa = std::make_shared<std::vector<QStringList>>();
    auto suelo = std::make_shared<std::vector<QStringList>>();
    return {{},
            [c, programa] {
                const QString club;
                const clasifclub::DatosClub d = clasifclub::leerClub(c->pal, c->carrera, club);
                const clasifclub::CabeceraClub k =
                    clasifclub::cabeceraClub(d, c->carrera, club, true);
                clasifclub::EntradaClub e;
                e.wnasofe = k.wnasofe;
                e.wpalomas = k.wpalomas;
                e.wciento = k.wciento;
                e.ano = 2026;
                e.nacionalRegional = clasifclub::disposicionNacionalRegional(d);
                e.puntos = true;
                *programa = clasifclub::listarClasificacionClub(e, d);
            },
            // The race is national: its prize list is 30 % of its pigeons.
            [c, suelo] {
                *suelo = listaPlana(*c->plano, c->carrera.toUtf8(), {true, 30, 0});
            },
            0,
            [programa] { return lineas(*programa); },
            [suelo] { return lineas(*suelo); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("general classification list, national race of 30,000", benchkit::kNearFloor,
                      generalList);
    benchkit::addPass("printing the general list into clasifg, 30,000 rows", benchkit::kNearFloor,
                      listPrint);
    benchkit::addPass("club classification list of the whole race, 30,000 rows",
                      benchkit::kNearFloor, clubList);
    return benchkit::runMain(argc, argv);
}
