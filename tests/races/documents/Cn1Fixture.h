/*
 * Seeds race C1 in the season database with members, clubs and pigeons whose fields are full,
 * empty, blank or null, and opens a second database for the printed rows. A test asks impreso()
 * for a print request, whose member list is read back from the seeded season, passes it to the
 * printing code together with informe_, and reads the result a column at a time through enceste().
 */
#pragma once

#include "races/documents/EncesteDatos.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Informe.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// Race C1 of three members: "R100" of club 0001 with two pigeons (one clocked
// at 14:05:33, one not arrived), "200" of club 0002, who is not in socios,
// with one, and "300" of club 0001, with a name of 35 characters, with three.
class Cn1Test : public CarreraTest {
protected:
    // The base runs first because the update needs race C1 to exist: on a missing row it would
    // change nothing and raise no error.
    void SetUp() override {
        CarreraTest::SetUp();
        pal().execute(u"update concurso set conombre = 'Vuelta', coprovincia = 'Soria', "
                      u"coenceste = '02/05/2026' where cocodigo = 'C1'"_s);
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'UNO'), "
                      u"('0002', 'DOS')"_s);
        // R100 has a national licence and a clock, while 300 has nulls there, so both the filled
        // and the missing case get printed.
        pal().execute(u"insert into socios (slicencia, snombre, sclub, licnac, reloj, snreloj, "
                      u"standen, snotanden) values ('R100', 'Ana Ruiz', '0001', 'N900', "
                      u"'Tipes', 'T-1', 'si', 'los ruiz'), ('300', ?, '0001', null, null, "
                      u"null, null, null)"_s,
                      {nombreLargo()});
        struct {
            // A null pointer is stored as a database null and an empty literal as empty text.
            // Three spellings stand for a pigeon not arrived: empty text, 00:00:00 and blanks
            // between colons.
            const char16_t *socio, *club, *anilla, *cesta, *comprobacion, *dia;
            double velocidad;
        } filas[] = {
            {u"R100", u"0001", u"26-0001234", u"12", u"14:05:33", u"1", 1000},
            {u"R100", u"0001", u"26-0005555", u"", u"00:00:00", u"1", 900},
            {u"200", u"0002", u"25-0000007", u"A1", u"", u"", 0},
            {u"300", u"0001", u"26-0000001", nullptr, u"09:10:11.5", u"2", 800},
            {u"300", u"0001", u"26-0000002", u"3", u"  :  :  ", u"", 1200},
            {u"300", u"0001", u"26-0000003", u"4", u"10:00:00", u"1", 1100},
        };
        for (const auto& f : filas) {
            auto texto = [](const char16_t* t) {
                return t ? QVariant(QString::fromUtf16(t)) : QVariant();
            };
            // The remaining fields are the same for each pigeon except rosor, which takes the last
            // four digits of the ring: 26-0001234 gives CHIP-1234. The spaces around the country
            // and the fraction in the distance let a test see trimming and cutting.
            fila({{u"socio"_s, texto(f.socio)},
                  {u"club"_s, texto(f.club)},
                  {u"anilla"_s, texto(f.anilla)},
                  {u"cesta"_s, texto(f.cesta)},
                  {u"comprobacion"_s, texto(f.comprobacion)},
                  {u"dia"_s, texto(f.dia)},
                  {u"velocidad"_s, f.velocidad},
                  {u"distancia"_s, 123456.7},
                  {u"pais"_s, u" E "_s},
                  {u"rosor"_s, QString(u"CHIP-"_s + QString::fromUtf16(f.anilla).right(4))},
                  {u"macom"_s, u"D"_s},
                  {u"Norva"_s, u"N"_s},
                  {u"adujov"_s, u"A"_s}});
        }
        informe_ = crearInforme(datos() + u"Informe.mdb"_s);
    }
    // At 35 characters it is longer than the 30 that the race data sheet prints of a name.
    static QString nombreLargo() { return u"Bartolome Fernandez de la Torre Gil"_s; }

    // What the window hands over: the race's boxes, every member ticked.
    documentos::ImpresoCn1 impreso(bool comprobacion, const QString& clase = u"Nacional"_s) {
        // Code, name and province carry stray spaces, so the printing code receives untrimmed
        // text.
        documentos::ImpresoCn1 v{.codigo = u"C1 "_s,
                                 .nombre = u"Vuelta "_s,
                                 .provincia = u" Soria"_s,
                                 .enceste = u"02/05/2026"_s,
                                 .modalidad = u"Velocidad"_s,
                                 .clase = clase,
                                 .comprobacion = comprobacion};
        // The members come from the same query the program offers, so a change to the seeded rows
        // reaches the request by itself.
        for (const auto& m : documentos::sociosEnceste(pal(), u"C1"_s).socios) {
            v.socios << documentos::SocioImpreso{m.licencia, m.nombre, m.club, m.distancia, true};
        }
        return v;
    }
    QStringList enceste(const QString& columna) {
        return columnaInforme(informe_, u"enceste"_s, columna);
    }
    // Receives the printed tables, apart from the season they are read from.
    db::Database informe_;
};
