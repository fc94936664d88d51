// The race exports on the generated federation season: the race file of the
// largest race and of every race of the season ("T", about 975,000 pigeon
// rows), and the national race file, the national summary file and the
// fancier file of every member of the largest race, each written to a file
// as its lines are made, beside its floor: the same rows read with plain
// SQLite, in the same orders, each value formatted as the file writes it and
// laid at its field's width (the layouts repeated here as plain data), and
// the lines written to a file in CP1252 that replaces its namesake; a number
// cut to its field is named in the closing messages with its row, as the
// program names it. The two files, and the two sides' closing messages, are
// compared line by line before the rounds.
// And the flight plan's list by date: every race's totals from its club
// conditions stored in one transaction and the races listed, beside the
// grouped sums, one update a race and the list's columns read with plain
// SQLite and shown as the list shows them; the stored totals and the list's
// rows are compared.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "exchange/export/ConcursoNacional.h"
#include "exchange/export/ExportarConcurso.h"
#include "exchange/export/PlanVuelo.h"
#include "exchange/export/Salida.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/Cp1252.h"
#include "races/racelist/TotalesConcurso.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <memory>
#include <sqlite3.h>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera;
    QString salida; // the folder the files go to
    std::unique_ptr<fs::Files> files;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    c->carrera = benchkit::largestRace(c->pal);
    c->salida = folder + u"/salida/"_s;
    QDir().mkpath(c->salida);
    c->files = std::make_unique<fs::Files>(fs::PathResolver(folder));
    return c;
}

// The floor's file: each line in CP1252 with CR LF, written beside its
// destination, put on the disc and renamed over it at the end (the one
// whole-file writer), as a file that is whole or not there at all is written.
class Fichero {
public:
    explicit Fichero(const QString& ruta) : f_(ruta) {}
    void operator<<(const QString& l) {
        buffer_ += text::encodeCp1252(l);
        buffer_ += "\r\n";
        if (buffer_.size() >= (1 << 16)) {
            f_.put(buffer_);
            buffer_.clear();
        }
    }
    ~Fichero() {
        f_.put(buffer_);
        f_.commit();
    }

private:
    fs::WholeFile f_;
    QByteArray buffer_;
};

// What an export made: its file and its closing messages.
struct Hecho {
    QString ruta;
    QStringList mensajes;
};

// A layer's export into its file, as the windows write it.
template <class Exportar> Hecho grabar(Copia& c, Exportar&& exportar) {
    exportar::SalidaFichero f(*c.files, c.salida, {});
    exportar::Exportacion x = exportar(&f);
    f.terminar(x.ruta);
    benchmark::DoNotOptimize(x.escritos);
    return {x.ruta, std::move(x.mensajes)};
}

// What a side made: its file's lines as their bytes hold them, each ended by
// CR LF.
QStringList lineasDe(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        benchkit::refused(u"the file "_s + ruta + u" was not written"_s);
        return {};
    }
    const QByteArray b = f.readAll();
    QStringList l;
    qsizetype desde = 0;
    for (qsizetype fin; (fin = b.indexOf("\r\n", desde)) >= 0; desde = fin + 2)
        l << QString::fromLatin1(b.constData() + desde, fin - desde);
    if (desde < b.size())
        l << QString::fromLatin1(b.constData() + desde, b.size() - desde);
    return l;
}

// What a side made: its file's lines, then its closing messages.
QStringList hechoDe(const Hecho& h) {
    QStringList l = lineasDe(h.ruta);
    for (const QString& m : h.mensajes)
        l << u"message: "_s + m;
    return made::inBlocks(l);
}

// A pigeon row as a message names it: its race, member's licence and ring.
QString filaMensaje(const QString& codigo, const QString& socio, const QString& anilla) {
    return u"concurso "_s + codigo.trimmed() + u", licencia "_s + socio.trimmed() + u", anilla "_s +
           anilla.trimmed();
}

// ---- Fixed-column lines as plain data: each field's title and width.

struct Columna {
    const char16_t* titulo;
    int ancho;
    bool derecha = false;              // filled with blanks on the left
    const char16_t* leyenda = nullptr; // a caption that is not the title
    const char16_t* cifra = nullptr;   // a number's name: one cut to the width is noted
};

// The numbers a line cut to their fields, named in the closing messages with
// the row they came from.
class Recortes {
public:
    void nota(const char16_t* campo, QStringView entero, int ancho) {
        notas_.append(
            {QString::fromUtf16(campo), entero.toString(), entero.left(ancho).toString()});
    }
    // The last line's notes, named with `donde`, into `mensajes`.
    template <class Donde> void anotar(QStringList& mensajes, Donde&& donde) {
        if (notas_.isEmpty())
            return;
        const QString d = donde();
        for (const auto& [campo, entero, escrito] : notas_)
            mensajes << u"Recortado en "_s + d + u", campo "_s + campo + u": \""_s + entero +
                            u"\" escrito \""_s + escrito + u'"';
        notas_.clear();
    }

private:
    struct Nota {
        QString campo, entero, escrito;
    };
    QList<Nota> notas_;
};

// The caption line: each title made up with "-" to its field's width.
template <std::size_t N> QString titulos(const Columna (&campos)[N]) {
    QString l;
    for (const Columna& c : campos) {
        if (c.leyenda) {
            l += QString::fromUtf16(c.leyenda);
            continue;
        }
        const QString t = QString::fromUtf16(c.titulo);
        l += t;
        if (t.size() < c.ancho)
            l.resize(l.size() + c.ancho - t.size(), u'-');
    }
    return l;
}

// A line laid field by field: each value cut to its field's width and
// filled with blanks to it, the line filled with blanks to its length.
class Campos {
public:
    Campos(QString& linea, const Columna* campos, Recortes* recortes = nullptr)
        : l_(linea), c_(campos), r_(recortes) {
        l_.truncate(0);
    }
    Campos& operator<<(QStringView v) {
        const Columna& c = c_[i_++];
        const qsizetype n = std::min<qsizetype>(v.size(), c.ancho);
        if (c.cifra && r_ && v.size() > c.ancho)
            r_->nota(c.cifra, v, c.ancho);
        if (c.derecha)
            l_.resize(l_.size() + c.ancho - n, u' ');
        l_ += v.left(n);
        if (!c.derecha)
            l_.resize(l_.size() + c.ancho - n, u' ');
        return *this;
    }
    Campos& operator<<(const QString& v) { return *this << QStringView(v); }
    template <class A, class B> Campos& operator<<(const QStringBuilder<A, B>& v) {
        return *this << QString(v);
    }
    void hasta(int largo) {
        if (l_.size() < largo)
            l_.resize(largo, u' ');
    }

private:
    QString& l_;
    const Columna* c_;
    Recortes* r_;
    int i_ = 0;
};

// A number with two decimals and the regional comma; none for NULL.
QString dosDecimales(sqlite3_stmt* s, int i) {
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return {};
    return QString::number(sqlite3_column_double(s, i), 'f', 2).replace(u'.', u',');
}

// A date stored as its day number, "dd/mm/yyyy".
QString fecha(sqlite3_stmt* s, int i) {
    const int tipo = sqlite3_column_type(s, i);
    if (tipo == SQLITE_NULL)
        return {};
    if (tipo == SQLITE_TEXT)
        return benchkit::columnText(s, i).trimmed();
    return QDate(1899, 12, 30)
        .addDays(qint64(std::floor(sqlite3_column_double(s, i))))
        .toString(u"dd/MM/yyyy"_s);
}

exportar::Entorno entorno() {
    exportar::Entorno e;
    e.comunidad = u"Dalmia"_s;
    e.confano = u"2026"_s;
    e.instalacion = core::Instalacion::Federacion;
    e.codRegion = u"Dal"_s;
    e.version = u"3.1.7"_s;
    e.regional = {u',', u'/'};
    e.hoy = QDate(2026, 5, 10);
    return e;
}

// The release date, from its day number.
QDate diaDe(sqlite3_stmt* s, int i) {
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return {};
    return QDate(1899, 12, 30).addDays(qint64(std::floor(sqlite3_column_double(s, i))));
}

// The number a text begins with (blanks aside), in its plain text: "000123"
// is 123, a text beginning with no digit 0.
QString numeroInicial(const QString& t) {
    QString d;
    for (QChar ch : t) {
        if (ch == u' ' || ch == u'\t')
            continue;
        if ((ch == u'-' || ch == u'+') && d.isEmpty()) {
            d += ch;
            continue;
        }
        if (!ch.isDigit() && !(ch == u'.' && !d.contains(u'.')))
            break;
        d += ch;
    }
    const double v = d.toDouble();
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// Whole metres, the fraction dropped.
QString metros(sqlite3_stmt* s, int i) {
    const int tipo = sqlite3_column_type(s, i);
    if (tipo == SQLITE_NULL)
        return {};
    if (tipo == SQLITE_TEXT) {
        const QString t = benchkit::columnText(s, i).trimmed();
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok ? QString::number(qint64(std::floor(d))) : t;
    }
    return QString::number(qint64(std::floor(sqlite3_column_double(s, i))));
}

// The arrival date: the release date plus the row's days less one; none
// for a day that is no whole number.
QString llegada(const QDate& suelta, const QString& dia) {
    bool ok = false;
    const double d = dia.trimmed().toDouble(&ok);
    if (!ok || d != std::floor(d) || std::abs(d) > 1e6 || !suelta.isValid())
        return {};
    return suelta.addDays(qint64(d) - 1).toString(u"dd/MM/yyyy"_s);
}

// What the national files take from a member, by his licence (the first of
// a licence kept): his national number, tandem partner's licence and the
// name shown (the partner's for a tandem pair).
struct SocioNacional {
    QString numero, pareja, nombre;
    bool conLicnac = false;
};
QHash<QString, SocioNacional> sociosNacionales(Plain& p) {
    QHash<QString, SocioNacional> r;
    sqlite3_stmt* s =
        p.prepare("SELECT slicencia, licnac, snombre, standen, snotanden, liccon2 FROM socios");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::shownText(s, 0).trimmed().toUpper();
        if (r.contains(k))
            continue;
        SocioNacional m;
        const QString notanden = benchkit::shownText(s, 4);
        const bool tanden = benchkit::shownText(s, 3) == u"Si"_s && !notanden.trimmed().isEmpty();
        m.nombre = (tanden ? notanden : benchkit::shownText(s, 2)).trimmed();
        m.pareja = tanden ? benchkit::shownText(s, 5).trimmed() : QString();
        m.conLicnac = sqlite3_column_type(s, 1) != SQLITE_NULL;
        const QString licnac = benchkit::shownText(s, 1);
        if (m.conLicnac)
            m.numero = numeroInicial(licnac);
        if (licnac.trimmed().isEmpty())
            m.conLicnac = false;
        r.insert(k, m);
    }
    sqlite3_finalize(s);
    return r;
}

// Each club's federation code by its code, the first of a code kept.
QHash<QString, QString> federaciones(Plain& p) {
    QHash<QString, QString> r;
    sqlite3_stmt* s = p.prepare("SELECT ccodigo, ccodfed FROM club");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::shownText(s, 0).trimmed().toUpper();
        if (!r.contains(k))
            r.insert(k, benchkit::shownText(s, 1));
    }
    sqlite3_finalize(s);
    return r;
}

// The national race file's lines.
constexpr Columna kCarreraNacional[] = {{u"*C", 2},
                                        {u"Codigo", 6},
                                        {u"Nombre", 30},
                                        {u"Provincia", 25},
                                        {u"Fenceste", 10},
                                        {u"FechSuelta", 10},
                                        {u"Ordenada", 10},
                                        {u"Abcisa", 10},
                                        {u"Hu", 2},
                                        {u"DC", 2, false, nullptr, u"DC"},
                                        {u"Amane", 5},
                                        {u"Atard", 5},
                                        {u"HSuta", 5},
                                        {u"C", 1},
                                        {u"M", 1},
                                        {u"MC", 1, false, u"C"},
                                        {u"TSoc", 4, false, nullptr, u"TSoc"},
                                        {u"TPal", 4, false, nullptr, u"TPal"}};
constexpr Columna kPalomaNacional[] = {
    {u"*D", 2},         {u"Codigo", 6},       {u"Licencia1", 10},
    {u"Licencia2", 10}, {u"NombreSocio", 40}, {u"CFed", 4},
    {u"Pai", 3},        {u"Anilla", 12},      {u"Rosor", 10},
    {u"Comproba", 8},   {u"DiaLLegada", 10},  {u"Distanc", 7, false, nullptr, u"Distanc"}};
// The national summary file's lines.
constexpr Columna kSueltaResumen[] = {
    {u"*", 1},        {u"FechaSuelt", 10}, {u"NombreSuelta", 20},
    {u"H-Suelta", 8}, {u"Federacion", 20}, {u"TPal-", 5, false, nullptr, u"TPal-"},
    {u"DS", 2},       {u"Amanecer", 8},    {u"Atardede", 8},
    {u"CodigoCoc", 9}};
constexpr Columna kLugarResumen[] = {{u"*", 1},        {u"NombreSuelta", 20}, {u"Ordenada", 11},
                                     {u"Abscisa", 11}, {u"Latitud", 11},      {u"Lonjitud", 11}};
constexpr Columna kPalomaResumen[] = {{u"*", 1},
                                      {u"FechaSelt", 10},
                                      {u"lsuelta", 20},
                                      {u"Anilla", 12},
                                      {u"licnac", 8},
                                      {u"Clu", 3},
                                      {u"Socio", 30},
                                      {u"Adelan", 6},
                                      {u"DiaLLegada", 10},
                                      {u"Comproba", 8},
                                      {u"DI", 2, true},
                                      {u"Distanc", 7, true, nullptr, u"Distanc"},
                                      {u"Car", 235 - 117, false, u"Car"}};

// The closing line: "*" and today's date, filled to the line's length.
QString cierre(int largo) {
    return QString(u"*"_s + entorno().hoy.toString(u"dd/MM/yyyy"_s)).leftJustified(largo);
}

// The national race file with plain SQLite: the race row, the members and
// clubs read once, the race's rows by member, each laid field by field.
void sueloNacional(Plain& p, const QString& carrera, const QString& ruta, QStringList& mensajes) {
    Fichero salida(ruta);
    Recortes recortes;
    QString l;
    salida << titulos(kCarreraNacional);
    sqlite3_stmt* s = p.prepare(
        "SELECT cocodigo, conombre, coprovincia, coenceste, cofecha, coordenada, coabcisa, "
        "cohuso, codias, coamanecer, coatardecer, cosuelta, conasofe, coadujov, mcampto, "
        "consocios, copalomas FROM concurso WHERE cocodigo = ?");
    benchkit::bindText(s, 1, carrera);
    QDate suelta;
    while (benchkit::step(s) == SQLITE_ROW) {
        suelta = diaDe(s, 4);
        Campos c(l, kCarreraNacional, &recortes);
        c << u" C"_s << benchkit::shownText(s, 0) << benchkit::shownText(s, 1)
          << benchkit::shownText(s, 2).trimmed() << fecha(s, 3) << fecha(s, 4) << dosDecimales(s, 5)
          << dosDecimales(s, 6);
        for (int i = 7; i <= 16; ++i)
            c << benchkit::shownText(s, i);
        c.hasta(155);
        salida << l;
        recortes.anotar(mensajes,
                        [&] { return u"concurso "_s + benchkit::shownText(s, 0).trimmed(); });
    }
    sqlite3_finalize(s);
    salida << titulos(kPalomaNacional);
    const QHash<QString, SocioNacional> socios = sociosNacionales(p);
    const QHash<QString, QString> clubes = federaciones(p);
    s = p.prepare("SELECT codigo, socio, club, pais, anilla, rosor, comprobacion, dia, distancia "
                  "FROM coldeta WHERE codigo = ? ORDER BY socio");
    benchkit::bindText(s, 1, carrera);
    qsizetype filas = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto m = socios.constFind(benchkit::shownText(s, 1).trimmed().toUpper());
        const bool hay = m != socios.cend();
        const auto f = clubes.constFind(benchkit::shownText(s, 2).trimmed().toUpper());
        Campos c(l, kPalomaNacional, &recortes);
        c << u" D"_s << benchkit::shownText(s, 0) << (hay ? m->numero : QString())
          << (hay ? m->pareja : QString()) << (hay ? m->nombre : QString())
          << (f != clubes.cend() ? *f : QString()) << benchkit::shownText(s, 3)
          << benchkit::shownText(s, 4) << benchkit::shownText(s, 5)
          << benchkit::shownText(s, 6).left(8) << llegada(suelta, benchkit::shownText(s, 7))
          << metros(s, 8);
        c.hasta(237);
        salida << l;
        recortes.anotar(mensajes, [&] {
            return filaMensaje(benchkit::shownText(s, 0), benchkit::shownText(s, 1),
                               benchkit::shownText(s, 4));
        });
        ++filas;
    }
    sqlite3_finalize(s);
    mensajes << (filas == 0 ? u"No Hay Fichero"_s
                            : u"AConc"_s + carrera.trimmed().toUpper().left(6).leftJustified(6) +
                                  u"F15.Txt"_s);
    salida << cierre(237);
}

// The national summary file with plain SQLite: the race row, the members
// and clubs read once, the race's rows by member and race text, each laid
// field by field.
void sueloResumen(Plain& p, const QString& carrera, const exportar::ValoresNacional& v,
                  const QString& ruta, QStringList& mensajes) {
    Fichero salida(ruta);
    Recortes recortes;
    QString l;
    salida << titulos(kSueltaResumen);
    sqlite3_stmt* s =
        p.prepare("SELECT cofecha, conombre, cosuelta, copalomas, mcampto, coamanecer, "
                  "coatardecer, coordenada, coabcisa FROM concurso WHERE cocodigo = ?");
    benchkit::bindText(s, 1, carrera);
    QDate suelta;
    QString fechaSuelta, nombreSuelta, ordenada, abcisa;
    const QString codigo6 = carrera.trimmed().toUpper().left(6).leftJustified(6);
    while (benchkit::step(s) == SQLITE_ROW) {
        suelta = diaDe(s, 0);
        fechaSuelta = fecha(s, 0);
        nombreSuelta = benchkit::shownText(s, 1);
        // The coordinates always with a decimal point.
        ordenada = dosDecimales(s, 7).replace(u',', u'.');
        abcisa = dosDecimales(s, 8).replace(u',', u'.');
        Campos c(l, kSueltaResumen, &recortes);
        c << u"1"_s << fechaSuelta << nombreSuelta
          << benchkit::shownText(s, 2).left(5).leftJustified(5) + u":00"_s << v.federacion
          << benchkit::shownText(s, 3) << u"E"_s + benchkit::shownText(s, 4)
          << benchkit::shownText(s, 5) + u":00"_s << benchkit::shownText(s, 6) + u":00"_s
          << QString(v.codfed.trimmed() + codigo6 + u".Txt"_s).left(9);
        c.hasta(155);
        salida << l;
        recortes.anotar(mensajes, [&] { return u"concurso "_s + carrera.trimmed(); });
    }
    sqlite3_finalize(s);
    salida << titulos(kLugarResumen);
    {
        Campos c(l, kLugarResumen);
        c << u"2"_s << nombreSuelta << ordenada << abcisa << QString() << QString();
        c.hasta(155);
        salida << l;
    }
    salida << titulos(kPalomaResumen);
    const QHash<QString, SocioNacional> socios = sociosNacionales(p);
    const QHash<QString, QString> clubes = federaciones(p);
    s = p.prepare("SELECT socio, club, anilla, comprobacion, dia, distancia, carrera FROM coldeta "
                  "WHERE codigo = ? ORDER BY socio, carrera");
    benchkit::bindText(s, 1, carrera);
    QString antes;
    qsizetype filas = 0;
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString socio = benchkit::shownText(s, 0);
        const auto m = socios.constFind(socio.trimmed().toUpper());
        const bool hay = m != socios.cend();
        const QString numero = hay && m->conLicnac ? m->numero : QString();
        // The national number is laid, and a cut one noted, once a member.
        if ((filas == 0 || socio != antes) && numero.size() > 8)
            recortes.nota(u"licnac", numero, 8);
        antes = socio;
        const auto f = clubes.constFind(benchkit::shownText(s, 1).trimmed().toUpper());
        QString clu = f != clubes.cend() ? f->trimmed() : QString();
        if (clu.size() == 2)
            clu.prepend(u'0');
        const QString dia = benchkit::shownText(s, 4);
        Campos c(l, kPalomaResumen, &recortes);
        c << u"3"_s << fechaSuelta << nombreSuelta
          << QString(u"20"_s + benchkit::shownText(s, 2)).left(12) << numero << clu
          << (hay ? m->nombre : QString()) << u"+00:00"_s << llegada(suelta, dia)
          << benchkit::shownText(s, 3).trimmed() << dia.trimmed() << metros(s, 5)
          << numeroInicial(benchkit::shownText(s, 6).trimmed());
        c.hasta(235);
        salida << l;
        recortes.anotar(mensajes,
                        [&] { return filaMensaje(carrera, socio, benchkit::shownText(s, 2)); });
        ++filas;
    }
    sqlite3_finalize(s);
    if (filas == 0)
        mensajes << u"No Hay Fichero"_s;
    else
        mensajes << u"Nac"_s + v.codfed.trimmed() + codigo6 + u".Txt"_s;
    salida << cierre(235);
}

benchkit::Pair nacional(bool resumen) {
    auto c = copia(resumen ? u"national-summary"_s : u"national-file"_s);
    exportar::ValoresNacional v{c->carrera, u"15"_s, u"FEDERACION"_s, c->salida};
    auto hecho = std::make_shared<Hecho>(), suelo = std::make_shared<Hecho>();
    suelo->ruta = c->salida + u"suelo.Txt"_s;
    benchkit::Pair par{
        {},
        [c, v, resumen, hecho] {
            *hecho = grabar(*c, [&](exportar::Salida* f) {
                return resumen ? exportar::exportarResumenNacional(c->pal, entorno(), v, {}, f)
                               : exportar::exportarConcursoNacional(c->pal, entorno(), v, {}, f);
            });
        },
        [c, v, resumen, suelo] {
            suelo->mensajes.clear();
            if (resumen)
                sueloResumen(*c->plano, c->carrera, v, suelo->ruta, suelo->mensajes);
            else
                sueloNacional(*c->plano, c->carrera, suelo->ruta, suelo->mensajes);
        }};
    par.layerMade = [hecho] { return hechoDe(*hecho); };
    par.floorMade = [suelo] { return hechoDe(*suelo); };
    return par;
}

// A number with a fraction as its plain text, with the regional comma; a
// whole number in its digits (a stored number in a field of numbers).
QString entero(sqlite3_stmt* s, int i) {
    return sqlite3_column_type(s, i) == SQLITE_NULL ? QString()
                                                    : QString::number(sqlite3_column_int64(s, i));
}

// The race file's lines, their captions as the file writes them.
constexpr Columna kCarreraTir[] = {{u"*C", 2},
                                   {u"Codigo", 6},
                                   {u"Nombre------------------------", 30},
                                   {u"Provincia----------------", 25},
                                   {u"Fenceste--", 10},
                                   {u"Fecha-----", 10},
                                   {u"Ordenada--", 10, false, nullptr, u"coordenada"},
                                   {u"Abcisa----", 10, false, nullptr, u"coabcisa"},
                                   {u"Hu", 2},
                                   {u"D-", 2, false, nullptr, u"codias"},
                                   {u"Amane", 5},
                                   {u"Atard", 5},
                                   {u"Suelt", 5},
                                   {u"Ce", 2},
                                   {u"T%-", 3, false, nullptr, u"cociento"},
                                   {u"C", 1},
                                   {u"M", 1},
                                   {u"M", 1},
                                   {u"Versio", 6},
                                   {u"A\u00f1oc", 4},
                                   {u"CoeS", 3, false, nullptr, u"coef"},
                                   {u"", 1, false, u""},
                                   {u"Com", 3}};
constexpr Columna kClubTir[] = {{u"*P", 2},
                                {u"Concur", 6},
                                {u"Club", 4},
                                {u"Soc", 3, false, nullptr, u"pcnsocio"},
                                {u"Palo", 4, false, nullptr, u"pcpaloma"},
                                {u"Tices", 5},
                                {u"Hrema", 5}};
constexpr Columna kPalomaTir[] = {{u"*D", 2},
                                  {u"CodCon", 6},
                                  {u"Socio-----", 10},
                                  {u"Club", 4},
                                  {u"Anilla------", 12},
                                  {u"Comprobacio", 11},
                                  {u"D-", 2},
                                  {u"R", 1},
                                  {u"De1-", 4, false, nullptr, u"desviacion1"},
                                  {u"Dv2-", 4, false, nullptr, u"desviacion2"},
                                  {u"Distanc", 7, false, nullptr, u"distancia"},
                                  {u"Tire----", 8, false, nullptr, u"tireal"},
                                  {u"Velocidad", 9, false, nullptr, u"velocidad"},
                                  {u"Pen", 3, false, nullptr, u"palenv"},
                                  {u"Pre", 3, false, nullptr, u"palreg"},
                                  {u"M", 1},
                                  {u"I", 1},
                                  {u"N", 1},
                                  {u"A", 1},
                                  {u"Pai", 3},
                                  {u"Ordenada--", 10},
                                  {u"Abcisa----", 10},
                                  {u"Hu", 2},
                                  {u"Rosor-----", 10},
                                  {u"NombreSocio-----------------------------", 40},
                                  {u"Lireg-----", 10},
                                  {u"LiNac-----", 10},
                                  {u"M", 1},
                                  {u"Reloj----------", 15},
                                  {u"Numero---------", 15},
                                  {u"FLLegada", 8},
                                  {u"AR", 2},
                                  {u"L", 1},
                                  {u"Gn-", 3},
                                  {u"Gr-", 3},
                                  {u"Gs", 2},
                                  {u"Cta", 3},
                                  {u"DNI-------", 10},
                                  {u"LZ", 1},
                                  {u"", 1, false, u""},
                                  {u"D", 1},
                                  {u"C", 1}};
constexpr Columna kCestaTir[] = {{u"*T", 2},
                                 {u"codigo", 6},
                                 {u"Club", 4},
                                 {u"Cta", 3},
                                 {u"prescinto1-----", 15},
                                 {u"prescinto2-----", 15},
                                 {u"prescinto3-----", 15},
                                 {u"prescinto4-----", 15}};

// What a race file's pigeon row takes from its member, laid once a member.
struct SocioTir {
    QString sordenada, sabcisa, shuso, reloj, snreloj, snombre, licreg, licnac, sdni, zonas;
    bool grupo[3] = {};
};

// The race file with plain SQLite: the races and their club conditions,
// the members and clubs read once, the pigeon rows by race and member and
// the baskets, each line laid field by field at its width.
void sueloTir(Plain& p, const QString& carrera, const QString& ruta, QStringList& mensajes) {
    const bool todas = carrera.isEmpty();
    const exportar::Entorno e = entorno();
    Fichero salida(ruta);
    Recortes recortes;
    QString l;
    const auto preparar = [&](const char* una, const char* todo) {
        sqlite3_stmt* s = p.prepare(todas ? todo : una);
        if (!todas)
            benchkit::bindText(s, 1, carrera);
        return s;
    };
    salida << titulos(kCarreraTir);
    sqlite3_stmt* s = preparar(
        "SELECT cocodigo, conombre, coprovincia, coenceste, cofecha, coordenada, coabcisa, "
        "cohuso, codias, coamanecer, coatardecer, cosuelta, coconcens, cociento, conasofe, "
        "coadujov, mcampto, coef, nsector FROM concurso WHERE cocodigo = ? ORDER BY cocodigo "
        "COLLATE JET",
        "SELECT cocodigo, conombre, coprovincia, coenceste, cofecha, coordenada, coabcisa, "
        "cohuso, codias, coamanecer, coatardecer, cosuelta, coconcens, cociento, conasofe, "
        "coadujov, mcampto, coef, nsector FROM concurso ORDER BY cocodigo COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        Campos c(l, kCarreraTir, &recortes);
        const QString coef = benchkit::shownText(s, 17);
        c << u" C"_s << benchkit::shownText(s, 0).trimmed() << benchkit::shownText(s, 1)
          << benchkit::shownText(s, 2).trimmed() << fecha(s, 3) << fecha(s, 4) << dosDecimales(s, 5)
          << dosDecimales(s, 6);
        for (int i = 7; i <= 12; ++i)
            c << benchkit::shownText(s, i);
        c << entero(s, 13) << benchkit::shownText(s, 14) << benchkit::shownText(s, 15)
          << benchkit::shownText(s, 16) << e.version << e.confano
          << (coef.trimmed().isEmpty() ? u"1"_s : coef) << benchkit::shownText(s, 18)
          << e.comunidad.left(3);
        c.hasta(154);
        salida << l;
        recortes.anotar(mensajes,
                        [&] { return u"concurso "_s + benchkit::shownText(s, 0).trimmed(); });
    }
    sqlite3_finalize(s);
    mensajes << u"Cuncurso Grabado"_s;
    salida << titulos(kClubTir);
    s = preparar("SELECT pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, pcrema FROM palclub "
                 "WHERE pcccodigo = ? ORDER BY pcccodigo COLLATE JET",
                 "SELECT pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, pcrema FROM palclub "
                 "ORDER BY pcccodigo COLLATE JET");
    qsizetype clubes = 0;
    for (; benchkit::step(s) == SQLITE_ROW; ++clubes) {
        Campos c(l, kClubTir, &recortes);
        c << u" P"_s << benchkit::shownText(s, 0).trimmed() << benchkit::shownText(s, 1).trimmed()
          << entero(s, 2) << entero(s, 3) << benchkit::shownText(s, 4) << benchkit::shownText(s, 5);
        c.hasta(30);
        salida << l;
        recortes.anotar(mensajes, [&] {
            return u"concurso "_s + benchkit::shownText(s, 0).trimmed() + u", club "_s +
                   benchkit::shownText(s, 1).trimmed();
        });
    }
    sqlite3_finalize(s);
    if (clubes == 0)
        mensajes << u"No Hay PalClub"_s;
    // Each member's fields by his licence, the first of a licence kept.
    QHash<QString, SocioTir> socios;
    s = p.prepare("SELECT slicencia, sordenada, sabcisa, shuso, reloj, snreloj, snombre, licreg, "
                  "licnac, sdni, ZonaS, grupon, grupor, grupos FROM socios");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::shownText(s, 0).trimmed().toUpper();
        if (socios.contains(k))
            continue;
        SocioTir m{dosDecimales(s, 1),
                   dosDecimales(s, 2),
                   benchkit::shownText(s, 3),
                   benchkit::shownText(s, 4),
                   benchkit::shownText(s, 5),
                   benchkit::shownText(s, 6).trimmed(),
                   benchkit::shownText(s, 7).toUpper(),
                   benchkit::shownText(s, 8).toUpper(),
                   benchkit::shownText(s, 9).trimmed(),
                   benchkit::shownText(s, 10).trimmed()};
        for (int g = 0; g < 3; ++g)
            m.grupo[g] = sqlite3_column_type(s, 11 + g) != SQLITE_NULL;
        socios.insert(k, m);
    }
    sqlite3_finalize(s);
    QHash<QString, QString> letras;
    s = p.prepare("SELECT ccodigo, letral FROM club");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::shownText(s, 0).trimmed().toUpper();
        if (!letras.contains(k))
            letras.insert(k, benchkit::shownText(s, 1).trimmed());
    }
    sqlite3_finalize(s);
    salida << titulos(kPalomaTir);
    s = preparar(
        "SELECT codigo, socio, club, anilla, comprobacion, dia, nreloj, desviacion1, "
        "desviacion2, distancia, tireal, velocidad, palenv, palreg, macom, Norva, nasofe, adujov, "
        "pais, rosor, mcampto, apertura, lectura, grupon, grupor, grupos, cesta, carrera FROM "
        "coldeta WHERE codigo = ? ORDER BY codigo COLLATE JET, socio COLLATE JET",
        "SELECT codigo, socio, club, anilla, comprobacion, dia, nreloj, desviacion1, "
        "desviacion2, distancia, tireal, velocidad, palenv, palreg, macom, Norva, nasofe, adujov, "
        "pais, rosor, mcampto, apertura, lectura, grupon, grupor, grupos, cesta, carrera FROM "
        "coldeta ORDER BY codigo COLLATE JET, socio COLLATE JET");
    const SocioTir nadie;
    QString antes;
    qsizetype filas = 0;
    for (; benchkit::step(s) == SQLITE_ROW; ++filas) {
        const QString escrita = benchkit::shownText(s, 1), socio = escrita.trimmed().toUpper();
        const auto it = socios.constFind(socio);
        const bool hay = it != socios.cend();
        const SocioTir& m = hay ? *it : nadie;
        // The member's point is laid, and a cut one noted, once a member.
        if (filas == 0 || escrita != antes) {
            for (const auto& [campo, valor] :
                 {std::pair{u"sordenada", &m.sordenada}, std::pair{u"sabcisa", &m.sabcisa}})
                if (valor->size() > 10)
                    recortes.nota(campo, *valor, 10);
        }
        antes = escrita;
        const QString club = benchkit::shownText(s, 2);
        Campos c(l, kPalomaTir, &recortes);
        c << u" D"_s << benchkit::shownText(s, 0).trimmed() << (hay ? socio.left(10) : QString())
          << club << benchkit::shownText(s, 3) << benchkit::shownText(s, 4)
          << benchkit::shownText(s, 5) << benchkit::shownText(s, 6) << benchkit::shownText(s, 7)
          << benchkit::shownText(s, 8) << metros(s, 9) << dosDecimales(s, 10)
          << benchkit::shownText(s, 11) << entero(s, 12) << entero(s, 13);
        for (int i = 14; i <= 18; ++i)
            c << benchkit::shownText(s, i);
        c << m.sordenada << m.sabcisa << m.shuso << benchkit::shownText(s, 19) << m.snombre
          << m.licreg << m.licnac << benchkit::shownText(s, 20) << m.reloj << m.snreloj
          << u"__/__/__"_s << benchkit::shownText(s, 21) << benchkit::shownText(s, 22);
        // A group where both the row and its member have one.
        for (int g = 0; g < 3; ++g)
            c << (m.grupo[g] && sqlite3_column_type(s, 23 + g) != SQLITE_NULL
                      ? benchkit::shownText(s, 23 + g).trimmed()
                      : QString());
        c << benchkit::shownText(s, 26).trimmed() << m.sdni
          << letras.value(club.trimmed().toUpper()) << m.zonas << u" "_s
          << benchkit::shownText(s, 27).left(1);
        c.hasta(252);
        salida << l;
        recortes.anotar(mensajes, [&] {
            return filaMensaje(benchkit::shownText(s, 0), escrita, benchkit::shownText(s, 3));
        });
    }
    sqlite3_finalize(s);
    if (filas == 0)
        mensajes << u"No Hay Palomas"_s;
    else
        mensajes << u"AConc"_s +
                        QString((todas ? u"Todos"_s : carrera.trimmed()).left(6).leftJustified(6) +
                                u"Todo"_s)
                            .toUpper()
                            .left(10)
                            .leftJustified(10) +
                        u".Tir"_s;
    salida << titulos(kCestaTir);
    s = preparar("SELECT codigo, club, ncesta, p1, p2, p3, p4 FROM cesta WHERE codigo = ? ORDER "
                 "BY codigo COLLATE JET",
                 "SELECT codigo, club, ncesta, p1, p2, p3, p4 FROM cesta ORDER BY ncesta COLLATE "
                 "JET");
    qsizetype cestas = 0;
    for (; benchkit::step(s) == SQLITE_ROW; ++cestas) {
        Campos c(l, kCestaTir, &recortes);
        c << u" T"_s << benchkit::shownText(s, 0).trimmed();
        for (int i = 1; i <= 6; ++i)
            c << benchkit::shownText(s, i);
        c.hasta(82);
        salida << l;
        recortes.anotar(mensajes, [&] {
            return u"concurso "_s + benchkit::shownText(s, 0).trimmed() + u", cesta "_s +
                   benchkit::shownText(s, 2).trimmed();
        });
    }
    sqlite3_finalize(s);
    if (cestas == 0)
        mensajes << u"No Hay Prescintos"_s;
    salida << cierre(82);
}

benchkit::Pair exportacion(bool todas) {
    auto c = copia(todas ? u"export-all"_s : u"export-race"_s);
    exportar::Valores v;
    v.codigo = todas ? u"T"_s : c->carrera;
    v.club = u"Todo"_s;
    v.destino = c->salida;
    auto hecho = std::make_shared<Hecho>(), suelo = std::make_shared<Hecho>();
    suelo->ruta = c->salida + u"suelo.Tir"_s;
    benchkit::Pair par{{},
                       [c, v, hecho] {
                           *hecho = grabar(*c, [&](exportar::Salida* f) {
                               return exportar::exportarConcursoTir(c->pal, entorno(), v, {}, f);
                           });
                       },
                       [c, todas, suelo] {
                           suelo->mensajes.clear();
                           sueloTir(*c->plano, todas ? QString() : c->carrera, suelo->ruta,
                                    suelo->mensajes);
                       }};
    par.layerMade = [hecho] { return hechoDe(*hecho); };
    par.floorMade = [suelo] { return hechoDe(*suelo); };
    return par;
}

// The fancier file's lines, as the file lays them.
constexpr Columna kCarreraSocio[] = {{u"Codigo", 6},
                                     {u"Nombre", 30},
                                     {u"Fecha", 10},
                                     {u"D-", 2, false, nullptr, u"D-"},
                                     {u"Ordenada", 10},
                                     {u"Abcisa", 10},
                                     {u"Suelt", 5},
                                     {u"Hu", 2},
                                     {u"Amane", 5},
                                     {u"Atard", 5},
                                     {u"C", 1},
                                     {u"Ps--", 4, false, nullptr, u"Ps--"},
                                     {u"tice-", 5},
                                     {u"Trema", 5},
                                     {u"Pt--", 4, false, nullptr, u"Pt--"},
                                     {u"Provincia", 25, false, u"Provincia"}};
constexpr Columna kPalomaSocio[] = {{u"Codigo", 6},
                                    {u"Socio", 10},
                                    {u"Anilla", 10},
                                    {u"Comproba", 8},
                                    {u"D-", 2},
                                    {u"De1-", 4, false, nullptr, u"De1-"},
                                    {u"Pen", 3, false, nullptr, u"Pen"},
                                    {u"Pai", 3},
                                    {u"Ord", 3, false, nullptr, u"Ord"},
                                    {u"C", 1},
                                    {u"OrP", 3, false, nullptr, u"OrP"},
                                    {u"LicNa", 10},
                                    {u"Licre", 10}};
constexpr int kLargoSocio = 150;

// The fancier file with plain SQLite: the race's club totals and its first
// club's conditions, the race row, the members' two licences read once, and
// the race's rows by flight time, each laid field by field at its width.
void sueloSocios(Plain& p, const QString& carrera, const QString& ruta, QStringList& mensajes) {
    Fichero salida(ruta);
    Recortes recortes;
    QString total, ps, tice, trema;
    sqlite3_stmt* s = p.prepare("SELECT count(*), sum(pcpaloma) FROM palclub WHERE pcccodigo = ?");
    benchkit::bindText(s, 1, carrera);
    if (benchkit::step(s) == SQLITE_ROW && sqlite3_column_int64(s, 0) > 0)
        total = QString::number(sqlite3_column_int64(s, 1));
    sqlite3_finalize(s);
    s = p.prepare("SELECT pcpaloma, pctice, pcrema FROM palclub WHERE pcccodigo = ?");
    benchkit::bindText(s, 1, carrera);
    if (benchkit::step(s) == SQLITE_ROW) {
        ps = benchkit::shownText(s, 0);
        tice = benchkit::shownText(s, 1);
        trema = benchkit::shownText(s, 2);
    }
    sqlite3_finalize(s);
    QString l;
    salida << titulos(kCarreraSocio);
    s = p.prepare("SELECT cocodigo, conombre, cofecha, codias, coordenada, coabcisa, cosuelta, "
                  "cohuso, coamanecer, coatardecer, conasofe, coprovincia FROM concurso WHERE "
                  "cocodigo = ?");
    benchkit::bindText(s, 1, carrera);
    if (benchkit::step(s) == SQLITE_ROW) {
        Campos c(l, kCarreraSocio, &recortes);
        c << benchkit::shownText(s, 0).trimmed() << benchkit::shownText(s, 1) << fecha(s, 2)
          << benchkit::shownText(s, 3) << dosDecimales(s, 4) << dosDecimales(s, 5);
        for (int i = 6; i <= 10; ++i)
            c << benchkit::shownText(s, i);
        c << ps << tice << trema << total << benchkit::shownText(s, 11);
        c.hasta(kLargoSocio);
        salida << l;
        recortes.anotar(mensajes, [&] { return u"concurso "_s + carrera.trimmed().toUpper(); });
    }
    sqlite3_finalize(s);
    // Each member's national and regional licence by his licence, the first
    // of a licence kept.
    QHash<QString, std::pair<QString, QString>> licencias;
    s = p.prepare("SELECT slicencia, licnac, licreg FROM socios");
    while (benchkit::step(s) == SQLITE_ROW)
        licencias.emplace(benchkit::shownText(s, 0).trimmed().toUpper(), benchkit::shownText(s, 1),
                          benchkit::shownText(s, 2));
    sqlite3_finalize(s);
    salida << titulos(kPalomaSocio);
    s = p.prepare("SELECT codigo, socio, anilla, comprobacion, dia, desviacion1, palenv, pais, "
                  "provi, veinte FROM coldeta WHERE codigo = ? ORDER BY tireal");
    benchkit::bindText(s, 1, carrera);
    for (int n = 1; benchkit::step(s) == SQLITE_ROW; ++n) {
        const QString socio = benchkit::shownText(s, 1);
        const auto m = licencias.constFind(socio.trimmed().toUpper());
        Campos c(l, kPalomaSocio, &recortes);
        c << benchkit::shownText(s, 0).trimmed() << socio;
        for (int i = 2; i <= 9; ++i)
            c << benchkit::shownText(s, i);
        c << QString::number(n);
        if (m != licencias.cend())
            c << m->first << m->second;
        else
            c << QString() << QString();
        c.hasta(kLargoSocio);
        salida << l;
        recortes.anotar(mensajes, [&] {
            return filaMensaje(benchkit::shownText(s, 0), socio, benchkit::shownText(s, 2));
        });
    }
    sqlite3_finalize(s);
    mensajes << u"Conc"_s + carrera.left(6).leftJustified(6) + u"Todos.Pal"_s;
}

benchkit::Pair fanciers() {
    auto c = copia(u"fancier-file"_s);
    exportar::ValoresSocio v{c->carrera, u"T"_s, QString(), QString(), QString(), c->salida};
    auto hecho = std::make_shared<Hecho>(), suelo = std::make_shared<Hecho>();
    suelo->ruta = c->salida + u"suelo.Pal"_s;
    benchkit::Pair par{{},
                       [c, v, hecho] {
                           *hecho = grabar(*c, [&](exportar::Salida* f) {
                               return exportar::exportarConcursoSocio(c->pal, entorno(), v, {}, f);
                           });
                       },
                       [c, suelo] {
                           suelo->mensajes.clear();
                           sueloSocios(*c->plano, c->carrera, suelo->ruta, suelo->mensajes);
                       }};
    par.layerMade = [hecho] { return hechoDe(*hecho); };
    par.floorMade = [suelo] { return hechoDe(*suelo); };
    return par;
}

// A value in `n` places ("@@"), filled with blanks on the left.
QString arrobas(const QString& t, int n) {
    return t.rightJustified(n);
}

// A date "dd/mm/yy": one stored as its day number, or a text of one.
QString fechaCorta(sqlite3_stmt* s, int i) {
    const int tipo = sqlite3_column_type(s, i);
    if (tipo == SQLITE_NULL)
        return {};
    if (tipo == SQLITE_TEXT) {
        const QString t = benchkit::columnText(s, i).trimmed();
        const QDate d = QDate::fromString(t, u"dd/MM/yyyy"_s);
        return d.isValid() ? d.toString(u"dd/MM/yy"_s) : t;
    }
    return diaDe(s, i).toString(u"dd/MM/yy"_s);
}

// The flight plan by date with plain SQLite: every race's totals from its
// club conditions stored in one transaction, then the list's columns of
// every race by date, each row's cells as the list shows them.
QStringList sueloPlan(Plain& p) {
    p.exec("BEGIN");
    sqlite3_stmt* sumas =
        p.prepare("SELECT c.cocodigo, count(pc.pcccodigo), sum(pc.pcnsocio), count(pc.pcnsocio), "
                  "sum(pc.pcpaloma), count(pc.pcpaloma) FROM concurso c LEFT JOIN palclub pc "
                  "ON pc.pcccodigo = c.cocodigo COLLATE JET GROUP BY c.rowid");
    sqlite3_stmt* poner = p.prepare(
        "UPDATE concurso SET copalomas = ?, consocios = ?, coclubreales = ? WHERE cocodigo = ?");
    while (benchkit::step(sumas) == SQLITE_ROW) {
        const qint64 clubes = sqlite3_column_int64(sumas, 1);
        for (int i : {0, 1}) {
            const int suma = i == 0 ? 4 : 2;
            if (sqlite3_column_int64(sumas, suma + 1) == clubes)
                sqlite3_bind_int64(poner, i + 1, sqlite3_column_int64(sumas, suma));
            else
                sqlite3_bind_null(poner, i + 1);
        }
        sqlite3_bind_int64(poner, 3, clubes);
        benchkit::bindText(poner, 4, benchkit::columnText(sumas, 0));
        benchkit::step(poner);
        sqlite3_reset(poner);
    }
    sqlite3_finalize(poner);
    sqlite3_finalize(sumas);
    p.exec("COMMIT");
    QStringList filas;
    sqlite3_stmt* s = p.prepare(
        "SELECT cocodigo, conombre, coenceste, cofecha, conasofe, coadujov, mcampto, coordenada, "
        "coabcisa, cohuso, codias, coamanecer, coatardecer, cociento FROM concurso ORDER BY "
        "cofecha");
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto utm = [&](int i) {
            return sqlite3_column_type(s, i) == SQLITE_NULL ? u"0"_s
                                                            : arrobas(benchkit::shownText(s, i), 9);
        };
        const QString huso = benchkit::shownText(s, 9);
        filas << QStringList{benchkit::shownText(s, 0).trimmed().toUpper(),
                             benchkit::shownText(s, 1).trimmed().toUpper(),
                             fechaCorta(s, 2),
                             fechaCorta(s, 3),
                             arrobas(benchkit::shownText(s, 4), 1),
                             arrobas(benchkit::shownText(s, 5), 1),
                             arrobas(benchkit::shownText(s, 6), 1),
                             utm(7),
                             utm(8),
                             huso.isEmpty() ? u"00"_s : arrobas(huso, 2),
                             arrobas(benchkit::shownText(s, 10), 2),
                             benchkit::shownText(s, 11),
                             benchkit::shownText(s, 12),
                             arrobas(benchkit::shownText(s, 13), 2)}
                     .join(u'|');
    }
    sqlite3_finalize(s);
    return filas;
}

// What a side of the flight plan made: every race's totals as stored, then
// the list's rows.
QStringList totales(const Copia& c, const QStringList& lista) {
    Plain p(c.pal.path());
    QStringList l;
    sqlite3_stmt* s = p.prepare("SELECT cocodigo, quote(copalomas), quote(consocios), "
                                "quote(coclubreales) FROM concurso ORDER BY rowid");
    while (benchkit::step(s) == SQLITE_ROW)
        l << QStringList{benchkit::shownText(s, 0), benchkit::shownText(s, 1),
                         benchkit::shownText(s, 2), benchkit::shownText(s, 3)}
                 .join(u'|');
    sqlite3_finalize(s);
    return l + lista;
}

benchkit::Pair planPorFecha() {
    auto c = copia(u"flight-plan"_s);
    // The totals each side writes set back before each side, by a
    // connection of neither side.
    auto antes = std::make_shared<benchkit::SetBack>(c->pal.path());
    antes->keep("concurso", "copalomas, consocios, coclubreales");
    auto programa = std::make_shared<QStringList>(), suelo = std::make_shared<QStringList>();
    benchkit::Pair par{[antes] { (*antes)(); },
                       [c, programa] {
                           listaconcursos::recontarConcursos(c->pal, false);
                           const QList<exportar::FilaPlan> filas =
                               exportar::filasPlan(c->pal, exportar::Relleno{}, {});
                           programa->clear();
                           for (const exportar::FilaPlan& f : filas)
                               *programa << f.clave + u'|' + f.celdas.join(u'|');
                       },
                       [c, suelo] { *suelo = sueloPlan(*c->plano); }};
    par.layerMade = [c, programa] { return totales(*c, *programa); };
    par.floorMade = [c, suelo] { return totales(*c, *suelo); };
    return par;
}

// The race file of every race written by a process of its own, so that no
// floor's connection or pages count: its peak memory.
double memoriaTodas() {
    const QString folder = benchkit::copyInstallation(u"export-memory"_s);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(benchkit::seasonIn(folder));
    c->salida = folder + u"/salida/"_s;
    QDir().mkpath(c->salida);
    c->files = std::make_unique<fs::Files>(fs::PathResolver(folder));
    exportar::Valores v;
    v.codigo = u"T"_s;
    v.club = u"Todo"_s;
    grabar(*c, [&](exportar::Salida* f) {
        return exportar::exportarConcursoTir(c->pal, entorno(), v, {}, f);
    });
    return benchkit::peakMemoryMb();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--memory") {
        benchkit::addMeasure("race export of every race: peak memory", "MB", 300, memoriaTodas);
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    benchkit::addPass("race export: the largest race's file", benchkit::kNearFloor,
                      [] { return exportacion(false); });
    benchkit::addPass(
        "race export: every race of the season", benchkit::kNearFloor,
        [] { return exportacion(true); }, 3);
    benchkit::addPass("national race file of the largest race", benchkit::kNearFloor,
                      [] { return nacional(false); });
    benchkit::addPass("national summary file of the largest race", benchkit::kNearFloor,
                      [] { return nacional(true); });
    benchkit::addPass("fancier file of the largest race, every member", benchkit::kNearFloor,
                      [] { return fanciers(); });
    benchkit::addPass("flight plan: every race by date with its totals", benchkit::kNearFloor,
                      [] { return planPorFecha(); });
    return benchkit::runMain(argc, argv);
}
