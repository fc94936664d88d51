/*
 * Builds the lines of a one-race exchange file in memory, so that a test names just the values it
 * cares about and takes the rest from defaults. The line builders hand their fields to enColumnas,
 * which lays them over a blank line at 1-based columns; lineasFichero then puts the finished lines
 * under their section captions in file order. The defaults agree with one another across the
 * structs: race A12, club 0034, release on 12/05/2024. A new default race code also has to go into
 * lineaP, lineaD and opcionesCarrera, which write it as a literal.
 */
#pragma once

#include "exchange/fedimport/ImportarConcurso.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A race file as a club's export writes it, section by section, for the
// tests of its import: every value at its column.
namespace ficherosprueba {

// Values go into the line as they stand, so numbers carry their own leading blanks: `dias` is " 1"
// to fill columns 106-107 and `ciento` " 25" to fill 125-127. `suelta` is the hour of release; its
// date is `fecha`.
struct LineaC {
    QString codigo = QStringLiteral("A12");
    QString nombre = QStringLiteral("GRAN PREMIO");
    QString enceste = QStringLiteral("11/05/2024");
    QString fecha = QStringLiteral("12/05/2024");
    QString ordenada = QStringLiteral("100.00");
    QString abcisa = QStringLiteral("200.00");
    QString huso = QStringLiteral("30");
    QString dias = QStringLiteral(" 1");
    QString amanecer = QStringLiteral("06:30");
    QString atardecer = QStringLiteral("21:45");
    QString suelta = QStringLiteral("07:15");
    QString censo = QStringLiteral("S");
    QString ciento = QStringLiteral(" 25");
    QString nasofe = QStringLiteral("A");
    QString adujov = QStringLiteral("A");
    QString campto = QStringLiteral("V");
    QString coef = QStringLiteral("  2");
    QString sector = QStringLiteral("3");
    QString ano = QStringLiteral("2024"); // the season the file is of
};

// A text wider than its field runs into the next one, and the entry listed later overwrites the
// overrun: a seven-character `codigo` would reach column 9 and lose its last character to
// `nombre`. That holds only while the entries stay in column order.
inline QString lineaC(const LineaC& c) {
    return enColumnas({{1, QStringLiteral(" C")},
                       {3, c.codigo},
                       {9, c.nombre},
                       {39, QStringLiteral("SORIA")},
                       {64, c.enceste},
                       {74, c.fecha},
                       {84, c.ordenada},
                       {94, c.abcisa},
                       {104, c.huso},
                       {106, c.dias},
                       {108, c.amanecer},
                       {113, c.atardecer},
                       {118, c.suelta},
                       {123, c.censo},
                       {125, c.ciento},
                       {128, c.nasofe},
                       {129, c.adujov},
                       {130, c.campto},
                       {131, QStringLiteral("3.1.7")},
                       {137, c.ano},
                       {141, c.coef},
                       {144, c.sector}});
}

// A club-conditions line: members, pigeons, time in the basket and
// clock-check interval; `largo` cuts it short.
inline QString lineaP(const QString& club, const QString& socios, const QString& palomas,
                      int largo = 30) {
    // Cut after the whole line is built, so a cut can fall anywhere: 12 leaves the club's code as
    // the last field, 24 drops only the clock-check interval, and 30 or more changes nothing.
    return enColumnas({{1, QStringLiteral(" P")},
                       {3, QStringLiteral("A12")},
                       {9, club},
                       {13, socios},
                       {16, palomas},
                       {20, QStringLiteral("01:00")},
                       {25, QStringLiteral("00:30")}},
                      30)
        .left(largo);
}

// An empty field leaves its columns blank, so the default row has no arrival. Its member, 735 of
// club 0034, has to be in the season a test opens, or the import leaves the row out.
struct LineaD {
    QString licencia = QStringLiteral("735");
    QString club = QStringLiteral("0034");
    QString anilla = QStringLiteral("22-0000735");
    QString hora{};
    QString dia{};
    QString nreloj = QStringLiteral("1");
    QString desviacion1 = QStringLiteral("  -2");
    QString desviacion2 = QStringLiteral("   3");
    QString distancia = QStringLiteral("   1000");
    QString tireal{};
    QString velocidad{};
    QString pen = QStringLiteral("  5");
    QString pre = QStringLiteral("  4");
    QString macom = QStringLiteral("M");
    QString norva = QStringLiteral("I");
    QString pais = QStringLiteral("ESP");
    QString ordenada = QStringLiteral("400.00");
    QString abcisa = QStringLiteral("600.00");
    QString rosor = QStringLiteral("R1");
    QString apertura = QStringLiteral("AR");
    QString desigc = QStringLiteral("D");
    QString licreg{}; // the row's regional and national licences
    QString licnac{};
};

// A pigeon row; the older layout's arrival is three characters narrower and
// every column after it stands three places earlier.
inline QString lineaD(const LineaD& d, bool nuevas = true) {
    // The arrival starts at column 35 in both layouts and only narrows from 11 to 8, so `dia`
    // moves from 46 to 43 and the line's length from 252 to 249. `hora` is clipped to that width
    // because a blank `dia` would not cover an overrun.
    const int m = nuevas ? 0 : -3;
    return enColumnas({{1, QStringLiteral(" D")},
                       {3, QStringLiteral("A12")},
                       {9, d.licencia},
                       {19, d.club},
                       {23, d.anilla},
                       {35, d.hora.left(nuevas ? 11 : 8)},
                       {46 + m, d.dia},
                       {48 + m, d.nreloj},
                       {49 + m, d.desviacion1},
                       {53 + m, d.desviacion2},
                       {57 + m, d.distancia},
                       {64 + m, d.tireal},
                       {72 + m, d.velocidad},
                       {81 + m, d.pen},
                       {84 + m, d.pre},
                       {87 + m, d.macom},
                       {88 + m, d.norva},
                       {91 + m, d.pais},
                       {94 + m, d.ordenada},
                       {104 + m, d.abcisa},
                       {116 + m, d.rosor},
                       {166 + m, d.licreg},
                       {176 + m, d.licnac},
                       {225 + m, d.apertura},
                       {251 + m, d.desigc}},
                      252 + m);
}

// The race code is a parameter here, unlike in lineaP and lineaD. The four `precinto` fields are
// 15 columns apart from 16 on, and only the first is the caller's.
inline QString lineaT(const QString& codigo, const QString& club, const QString& cesta,
                      const QString& precinto1) {
    return enColumnas({{1, QStringLiteral(" T")},
                       {3, codigo},
                       {9, club},
                       {13, cesta},
                       {16, precinto1},
                       {31, QStringLiteral("P2")},
                       {46, QStringLiteral("P3")},
                       {61, QStringLiteral("P4")}},
                      82);
}

// By default one race line and no club, pigeon or basket lines. `nuevas` changes only the caption
// of the pigeon section: the rows in `filas` are finished lines, so lineaD must have been given
// the same value.
struct FicheroCarrera {
    QStringList concursos{lineaC({})};
    QStringList palclub{};
    QStringList filas{};
    QStringList cestas{};
    bool nuevas = true;
    bool conCestas = true; // the "*T" section
    bool cierre = true;    // the closing line
};

// Line `viejo` of the file at `ruta` changed on the disk into `nuevo`, of
// its length, in place: a reader that holds the file open reads the change
// when it reads that line again.
inline void cambiarEnDisco(const QString& ruta, const QString& viejo, const QString& nuevo) {
    // Latin-1 writes one byte for each character, so equal lengths keep all later lines at their
    // offsets.
    Q_ASSERT(viejo.size() == nuevo.size());
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open the file");
    // readAll leaves the position at the end, hence the seek before the write. The first match is
    // the one changed, so `viejo` has to be unique in the file; once it has been replaced, a
    // second call finds nothing and throws.
    const qint64 at = f.readAll().indexOf(viejo.toLatin1());
    if (at < 0 || !f.seek(at) || f.write(nuevo.toLatin1()) != nuevo.size())
        throw std::runtime_error("cannot change the line");
}

// The pigeon rows of a race's file of many: `n` rings from 22-0000001 on.
inline QList<LineaD> anillasSeguidas(qsizetype n) {
    // Only the ring tells the rows apart: i = 0 gives 22-0000001 and i = 4999 gives 22-0005000.
    // That makes each line unique, as cambiarEnDisco needs.
    QList<LineaD> r(n);
    for (qsizetype i = 0; i < n; ++i)
        r[i].anilla = QStringLiteral("22-%1").arg(i + 1, 7, 10, QChar(u'0'));
    return r;
}

// The captions stand even over empty sections, so line numbers can be worked out: with one race
// line and no club line, pigeon row n is on line n + 4.
inline QStringList lineasFichero(const FicheroCarrera& f) {
    QStringList r{QStringLiteral("*CCodigo-Nombre------------------------")};
    r << f.concursos;
    r << QStringLiteral("*PConcurClubSocPaloTicesHrema");
    r << f.palclub;
    // The caption's word is as long as the layout's arrival field, 11 or 8 characters, the same
    // widths lineaD clips to.
    r << enColumnas({{1, QStringLiteral("*DCodCon")},
                     {35, f.nuevas ? QStringLiteral("Comprobacio") : QStringLiteral("Comproba")}},
                    60);
    r << f.filas;
    // Without the section the lines in `cestas` are dropped along with the caption.
    if (f.conCestas) {
        r << QStringLiteral("*Tcodigo");
        r << f.cestas;
    }
    if (f.cierre)
        r << QStringLiteral("*12/05/2024");
    return r;
}

// The federation window's race boxes as they stand for the file's race A12
// of club 0034.
inline fedimport::OpcionesConcurso opcionesCarrera(const QString& ruta) {
    // The boxes hold shorter forms than the file: "1" for its " 1" days and "24" for its season
    // 2024. Here `suelta` is the release date and `hsuelta` the hour, whereas LineaC::suelta is
    // the hour.
    fedimport::OpcionesConcurso o;
    o.ruta = ruta;
    o.codigo = QStringLiteral("A12");
    o.enceste = QStringLiteral("11/05/2024");
    o.suelta = QStringLiteral("12/05/2024");
    o.nasofe = QStringLiteral("A");
    o.adujov = QStringLiteral("A");
    o.hsuelta = QStringLiteral("07:15");
    o.dias = QStringLiteral("1");
    o.club = QStringLiteral("0034");
    o.comunidad = QStringLiteral("Zir");
    o.temporada = QStringLiteral("24");
    return o;
}

} // namespace ficherosprueba
