/*
 * Builds the season that the race export tests run against and gives them short calls into the
 * export functions. SetUp opens a season database, fills its tables through insertar, socio and
 * entrada, then sets the shared members e and v, which tir, corto, vista and csv hand to the
 * exporters together with that database. A test may change rows, e or v after SetUp, since nothing
 * is exported until one of those four is called. The static helpers serve the checks: teclas
 * drives the focused widget, while seccion and cols cut exported lines into the parts to compare.
 */
#pragma once

#include "exchange/export/ExportarConcurso.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

// A season of 2024 with race "R1" (two clubs' conditions, three entries, two
// baskets), its members and clubs; an installation of a federation outside
// region Kor, writing "," and "/", on the 10th of May 2026.
class ExportarTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        // The season has to be open before the first insert: insertar writes through pal(), which
        // is state().dbPal.
        abrirTemporada(state(), datos());
        insertar(QStringLiteral("concurso"),
                 {{QStringLiteral("cocodigo"), QStringLiteral("R1")},
                  {QStringLiteral("conombre"), QStringLiteral("VUELTA")},
                  {QStringLiteral("coprovincia"), QStringLiteral("  SORIA ")},
                  {QStringLiteral("coenceste"), QStringLiteral("05/06/2024")},
                  {QStringLiteral("cofecha"), QDate(2024, 6, 5)},
                  {QStringLiteral("coordenada"), 4612345.5},
                  {QStringLiteral("coabcisa"), 512345.25},
                  {QStringLiteral("cohuso"), QStringLiteral("30")},
                  {QStringLiteral("codias"), 2},
                  {QStringLiteral("coamanecer"), QStringLiteral("06:30")},
                  {QStringLiteral("coatardecer"), QStringLiteral("21:45")},
                  {QStringLiteral("cosuelta"), QStringLiteral("07:15")},
                  {QStringLiteral("coconcens"), QStringLiteral("S")},
                  {QStringLiteral("cociento"), 25},
                  {QStringLiteral("conasofe"), QStringLiteral("N")},
                  {QStringLiteral("coadujov"), QStringLiteral("A")},
                  {QStringLiteral("consocios"), 12},
                  {QStringLiteral("copalomas"), 40},
                  {QStringLiteral("nsector"), QStringLiteral("2")}});
        insertar(QStringLiteral("palclub"), {{QStringLiteral("pcccodigo"), QStringLiteral("R1")},
                                             {QStringLiteral("pcclub"), QStringLiteral("12")},
                                             {QStringLiteral("pcnsocio"), 3},
                                             {QStringLiteral("pcpaloma"), 30},
                                             {QStringLiteral("pctice"), QStringLiteral("01:00")},
                                             {QStringLiteral("pcrema"), QStringLiteral("00:30")}});
        // Leaves pcnsocio and pcpaloma null for this club, while club 12 has 3 and 30. Adding up
        // the race's counts therefore meets a missing value, and the flight plan window's test
        // expects null totals for R1 because of it. Giving this club counts would break that test.
        insertar(QStringLiteral("palclub"), {{QStringLiteral("pcccodigo"), QStringLiteral("R1")},
                                             {QStringLiteral("pcclub"), QStringLiteral("0034")}});
        insertar(QStringLiteral("club"),
                 {{QStringLiteral("ccodigo"), QStringLiteral("12")},
                  {QStringLiteral("cnombre"), QStringLiteral("CLUB DOCE")},
                  {QStringLiteral("letral"), QStringLiteral("X")},
                  {QStringLiteral("ntipo"), QStringLiteral("Colombodromo")}});
        // Club codes are text: the zeros of "0034" have to be the same here, in palclub, in the
        // entry and in the basket, or the rows no longer join.
        insertar(QStringLiteral("club"), {{QStringLiteral("ccodigo"), QStringLiteral("0034")},
                                          {QStringLiteral("cnombre"), QStringLiteral("CLUB 34")}});
        socio(QStringLiteral("A75"), {{QStringLiteral("snombre"), QStringLiteral(" PEPE PEREZ ")},
                                      {QStringLiteral("sdni"), QStringLiteral(" 1234567Z")},
                                      {QStringLiteral("ZonaS"), QStringLiteral("3")},
                                      {QStringLiteral("sordenada"), 4600000.125},
                                      {QStringLiteral("sabcisa"), 500000},
                                      {QStringLiteral("shuso"), QStringLiteral("30")},
                                      {QStringLiteral("reloj"), QStringLiteral("TIPES")},
                                      {QStringLiteral("snreloj"), QStringLiteral("998877")},
                                      {QStringLiteral("licreg"), QStringLiteral("kr-0000075")},
                                      {QStringLiteral("licnac"), QStringLiteral("n75")},
                                      {QStringLiteral("grupon"), QStringLiteral("1")},
                                      {QStringLiteral("grupor"), QStringLiteral("2")}});
        // B20 has neither coordinates nor a clock nor groups, so exports also meet a member whose
        // columns are mostly null.
        socio(QStringLiteral("B20"), {{QStringLiteral("snombre"), QStringLiteral("LUIS")},
                                      {QStringLiteral("licreg"), QStringLiteral("KB20")}});
        entrada(QStringLiteral("A75"), QStringLiteral("12"), QStringLiteral("24-0000001"),
                {{QStringLiteral("comprobacion"), QStringLiteral("09:10:11")},
                 {QStringLiteral("dia"), QStringLiteral("1")},
                 {QStringLiteral("distancia"), 250123.9},
                 {QStringLiteral("tireal"), 115.5},
                 {QStringLiteral("velocidad"), 1234.5678},
                 {QStringLiteral("rosor"), QStringLiteral("RS1")},
                 {QStringLiteral("grupon"), QStringLiteral(" 7 ")},
                 {QStringLiteral("grupor"), QStringLiteral("8")},
                 {QStringLiteral("grupos"), QStringLiteral("9")},
                 {QStringLiteral("cesta"), QStringLiteral("4")},
                 {QStringLiteral("desigc"), QStringLiteral("D")},
                 {QStringLiteral("carrera"), QStringLiteral("SV")},
                 {QStringLiteral("pais"), QStringLiteral("E")}});
        entrada(QStringLiteral("B20"), QStringLiteral("0034"), QStringLiteral("24-0000002"),
                {{QStringLiteral("desigc"), QStringLiteral("d")}});
        // Z99 has no row in socios. The entry still belongs to the race, so the race file holds
        // three data rows and not two; an inner join on the member would lose it.
        entrada(QStringLiteral("Z99"), QStringLiteral("12"), QStringLiteral("24-0000003"),
                {{QStringLiteral("rosor"), QStringLiteral("SOLO")}});
        // The two baskets fill different slots, p1 here and p4 in the next one, so a mix-up of
        // slots shows in the output.
        insertar(QStringLiteral("cesta"), {{QStringLiteral("codigo"), QStringLiteral("R1")},
                                           {QStringLiteral("club"), QStringLiteral("12")},
                                           {QStringLiteral("ncesta"), QStringLiteral("2")},
                                           {QStringLiteral("p1"), QStringLiteral("S-1")}});
        insertar(QStringLiteral("cesta"), {{QStringLiteral("codigo"), QStringLiteral("R1")},
                                           {QStringLiteral("club"), QStringLiteral("0034")},
                                           {QStringLiteral("ncesta"), QStringLiteral("1")},
                                           {QStringLiteral("p4"), QStringLiteral("S-4")}});
        e.comunidad = QStringLiteral("Dalmia");
        e.confano = QStringLiteral("2024");
        e.instalacion = core::Instalacion::Federacion;
        e.codRegion = QStringLiteral("Dal");
        e.version = QStringLiteral("3.1.7");
        e.rutaPrograma = programFolder();
        e.regional = {u',', u'/'};
        // A fixed day keeps exported dates the same on whichever day the tests run.
        e.hoy = QDate(2026, 5, 10);
        // The selection agrees with the rows above: race R1 and club 12, whose entries are those
        // of A75 and Z99.
        v.codigo = QStringLiteral("R1");
        v.club = QStringLiteral("12");
        v.destino = datos();
    }

    db::Database& pal() { return state().dbPal; }

    // Builds one parameterised insert from the map. QVariantMap keeps its keys sorted, and keys()
    // and values() come in that same order, so the n-th column gets the n-th value. Two entries
    // give "(a,b) values (?,?)". The table and column names are joined into the text as they are,
    // so they have to be valid SQL names; columns left out of the map take the table's default.
    void insertar(const QString& tabla, const QVariantMap& valores) {
        QStringList marcas(valores.size(), QStringLiteral("?"));
        pal().execute(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") +
                          valores.keys().join(u',') + QStringLiteral(") values (") +
                          marcas.join(u',') + QStringLiteral(")"),
                      valores.values());
    }
    // The map is taken by value because the licence is added to it; a "slicencia" already in it is
    // replaced.
    void socio(const QString& licencia, QVariantMap m) {
        m.insert(QStringLiteral("slicencia"), licencia);
        insertar(QStringLiteral("socios"), m);
    }
    void entrada(const QString& socio, const QString& club, const QString& anilla,
                 QVariantMap m = {}) {
        // Falls back to R1 when the map names no race, so a test can enter a pigeon in another
        // race by passing "codigo". The member, club and ring below do replace whatever the map
        // holds for them.
        m.insert(QStringLiteral("codigo"), m.value(QStringLiteral("codigo"), QStringLiteral("R1")));
        m.insert(QStringLiteral("socio"), socio);
        m.insert(QStringLiteral("club"), club);
        m.insert(QStringLiteral("anilla"), anilla);
        insertar(QStringLiteral("coldeta"), m);
    }

    // These four read e and v at the moment of the call. A test changes a field first and calls
    // afterwards, and has to put the old value back if later calls share it.
    exportar::Exportacion tir() { return exportar::exportarConcursoTir(pal(), e, v); }
    exportar::Exportacion corto() { return exportar::exportarConcursoCorto(pal(), e, v); }
    exportar::Vista vista() { return exportar::verDatosConcurso(pal(), e, v); }
    // The regional CSV is made from a view of the race, so vista() runs first, on the same e and
    // v.
    exportar::Exportacion csv() { return exportar::exportarConcursoCsv(pal(), e, v, vista()); }

    // Keys typed where the focus is, then `fin`: the keyboard alone.
    static void teclas(const QString& texto, Qt::Key fin = Qt::Key_Return) {
        // Needs a widget with the focus. An empty text sends just the closing key.
        if (!texto.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), texto);
        // The focus is asked for again, since the typed text may have moved it to another widget.
        QTest::keyClick(QApplication::focusWidget(), fin);
        // Two rounds, so that events queued while the first one runs are handled too before the
        // test looks at the result.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The lines of a section: its caption line and its data lines.
    static QStringList seccion(const QStringList& lineas, const QString& marca) {
        QStringList r;
        bool dentro = false;
        for (const QString& l : lineas) {
            // Each line starting with "*" decides anew whether the lines from there on are kept.
            // With the marker "*B", the lines "x", "*A", "1", "*B", "2" give "*B", "2": what
            // precedes the first caption is dropped. The marker is compared as a prefix and must
            // include the asterisk; sections that share it come back one after the other.
            if (l.startsWith(u'*'))
                dentro = l.startsWith(marca);
            if (dentro)
                r << l;
        }
        return r;
    }
    // The columns `desde` to `hasta` (1-based) of a line.
    static QString cols(const QString& l, int desde, int hasta) {
        // Turns counted columns into a start and a length: columns 3 to 8 are mid(2, 6). A line
        // that ends earlier gives a shorter text, not an error.
        return l.mid(desde - 1, hasta - desde + 1);
    }

    exportar::Entorno e;
    exportar::Valores v;
};
