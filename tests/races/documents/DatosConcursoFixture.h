/*
 * Extends the race C1 data with club conditions, groups, zones and per-pigeon figures, then
 * supplies a print request and a column reader for the datosconc table. The request is filled from
 * sociosConcurso(), so updates a test makes to member data have to come before impresoDatos() if
 * they are to show in it.
 */
#pragma once

#include "races/documents/DatosConcurso.h"
#include "tests/races/documents/Cn1Fixture.h"

// The three members' race with what the race data window shows of it: the
// members' race values, the club 0001's conditions (0002 has none), the
// pigeons' marks, times, speeds and coefficients.
class DatosConcursoTest : public Cn1Test {
protected:
    // The base has to run first, since nearly everything here updates rows that it inserted.
    void SetUp() override {
        Cn1Test::SetUp();
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pctice, pcrema) values "
                      u"('C1', '0001', '10:00', '02:00')"_s);
        pal().execute(
            u"update club set czona = 'Z', cnombrea = 'UNO ABR' where ccodigo = '0001'"_s);
        // Each group column gets a value of its own, so the group text tells which column was
        // read: n5Z is grupons5 followed by the club's zone Z.
        pal().execute(u"update socios set zonas = 'Q', grupon = 'n1', gruponF = 'nF', "
                      u"grupons4 = 'n4', grupons5 = 'n5', grupor = 'r1', grupors4 = 'r4', "
                      u"grupos = 's1', gruposF = 'sF' where slicencia = '300'"_s);
        // 300's rows: entry order by carrera, the first row's values head his line.
        const struct {
            const char16_t* anilla;
            const char16_t *carrera, *ord, *apertura;
            // With the speeds of the base fixture the rows sort differently by each key: by ring
            // 1, 2, 3; by carrera 3, 1, 2; by speed 2, 3, 1.
            double desv, tireal, coef;
        } filas[] = {{u"26-0000001", u"02", u"5", u"A1", 1.5, 305, 12.25},
                     {u"26-0000002", u"03", u"", u"A2", 2, 100, 1},
                     {u"26-0000003", u"01", u"", u"A3", 3, 200, 2}};
        for (const auto& f : filas) {
            // The bound values follow the question marks, with the ring last. The stored palenv of
            // 7 differs from the 3 rows 300 really has, so a test can tell the stored number from
            // the count. An empty Ord is stored as null.
            pal().execute(
                u"update coldeta set carrera = ?, Ord = ?, apertura = ?, "
                u"desviacion1 = ?, palenv = 7, palreg = 6, tireal = ?, "
                u"coeficiente = ?, desid = 'I', desigc = 'C', mcampto = 'V' where anilla = ?"_s,
                {QString::fromUtf16(f.carrera),
                 QString::fromUtf16(f.ord).isEmpty() ? QVariant()
                                                     : QVariant(QString::fromUtf16(f.ord)),
                 QString::fromUtf16(f.apertura), f.desv, f.tireal, f.coef,
                 QString::fromUtf16(f.anilla)});
        }
    }
    documentos::ImpresoDatos impresoDatos(const QString& clase = u"Regional"_s) {
        // The lower-case code and the blanks around the kind leave it to the printing code to tidy
        // them.
        documentos::ImpresoDatos v{.codigo = u"c1"_s,
                                   .nombre = u"Vuelta"_s,
                                   .provincia = u"Soria"_s,
                                   .fecha = u"05/05/2024"_s,
                                   .dias = u"2"_s,
                                   .clase = clase,
                                   .edad = u"Adulto"_s,
                                   .modalidad = u" Velocidad "_s,
                                   .enceste = u"02/05/2026"_s,
                                   .orden = documentos::Orden::Introduccion};
        for (const auto& f :
             documentos::sociosConcurso(pal(), {.codigo = u"C1"_s, .clase = clase, .ano = 2026})) {
            const QStringList& c = f.columnas;
            // Picks by position: licence, name, deviation, distance, both club times, club, number
            // of rows, and the clock with its serial. If the columns of sociosConcurso() move,
            // these indexes must follow.
            v.socios << documentos::SocioDatos{c[0], c[1],  c[2],  c[5],  c[6], c[7],
                                               c[8], c[10], c[12], c[13], true};
        }
        return v;
    }
    QStringList datosconc(const QString& columna) {
        return columnaInforme(informe_, u"datosconc"_s, columna);
    }
};
