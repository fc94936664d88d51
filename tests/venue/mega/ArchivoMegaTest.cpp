#include "venue/mega/ArchivoMega.h"

#include "core/ProgramState.h"
#include "platform/text/Cp1252.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Nombres.h"
#include "tests/support/Temporada.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using colombodromo::LecturaMega;

namespace {

// A pigeon line of the file: the order at 1-4, the ring field at 46-58 and the
// time at 62-69.
QString linea(const QString& orden, const QString& anilla, const QString& hora) {
    return orden.leftJustified(45, u' ') + anilla.leftJustified(16, u' ') + hora;
}

// Pigeons ES23-45678 (member 100, Ana) and 23-45679 (member 200, no name);
// the race flies 07:30 over 487250 metres, released on 10/05/2026, and
// today is the release day.
class ArchivoMega : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into paloma (panilla, psocio, psnombre) values "
                              u"('23-45678', '100', 'Ana'), ('23-45679', '200', null)"_s);
        marco_.codigo = u"C1"_s;
        marco_.Txt_fecha = u"10/05/2026"_s;
        marco_.Txt_Distancia = u"487250"_s;
        marco_.horas = {u"07:30"_s, u"3"_s, u"06:45"_s, u"21:15"_s};
        marco_.hoy = QDate(2026, 5, 10);
    }
    void escribir(const QStringList& lineas) {
        QFile f(programFolder() + u"/Llegadas.TXT"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString texto = lineas.join(u"\r\n"_s) + (lineas.isEmpty() ? u""_s : u"\r\n"_s);
        f.write(text::encodeCp1252(texto));
    }
    LecturaMega leer(db::Database* venue = nullptr, const QString& aleer = u"llegadas.txt"_s) {
        return colombodromo::LeerArchivoLlegadasMega(state().dbPal, venue, state().files(), aleer,
                                                     marco_);
    }
    colombodromo::MarcoMega marco_;
};

TEST_F(ArchivoMega, ThreeTimedLinesGiveThreeRowsWithTheirOwnersDaysAndSpeeds) {
    escribir({linea(u"1"_s, u"ES23-0045678"_s, u"13:05:00"_s),
              linea(u"  2 "_s, u" es23-0045679"_s, u"13:06:00"_s),
              linea(u"3"_s, u"FR23-0000077"_s, u"00:00:00"_s)});
    int ultimo = 0;
    const LecturaMega r = colombodromo::LeerArchivoLlegadasMega(
        state().dbPal, nullptr, state().files(), u"LLEGADAS.txt"_s, marco_, [&](int i, int lineas) {
            ultimo = i;
            EXPECT_EQ(lineas, 3);
        });
    ASSERT_EQ(r.fin, LecturaMega::Fin::Leida);
    EXPECT_EQ(r.leidas, 3);
    EXPECT_EQ(r.lineas + 1, 4);
    EXPECT_EQ(ultimo, 3);
    ASSERT_EQ(r.filas.size(), 3);
    const auto& a = r.filas[0];
    EXPECT_EQ(
        QStringList({a.orden, a.pais, a.anilla, a.hora, a.dia, a.velocidad, a.licencia, a.socio}),
        QStringList({u"1"_s, u"Esp"_s, u"23-45678"_s, u"13:05:00"_s, u"1"_s, u"1454,4776"_s,
                     u"100"_s, u"Ana"_s}));
    EXPECT_EQ(r.filas[1].orden, u"2"_s);
    EXPECT_EQ(r.filas[1].pais, u"Esp"_s);
    EXPECT_EQ(r.filas[1].licencia, u"200"_s);
    EXPECT_EQ(r.filas[1].socio, QString());
    // A foreign ring not in the census, clocked at 00:00:00: no arrival, speed 0.
    EXPECT_EQ(r.filas[2].pais, u"FR"_s);
    EXPECT_EQ(r.filas[2].anilla, u"23-77"_s);
    EXPECT_EQ(r.filas[2].licencia, u" "_s);
    EXPECT_EQ(r.filas[2].socio, u" "_s);
    EXPECT_EQ(r.filas[2].velocidad, u"0,0000"_s);
}

TEST_F(ArchivoMega, LinesAndFieldsAsTheFileHoldsThem) {
    struct Caso {
        const char* nombre;
        QStringList lineas;
        int leidas;
        QStringList anillas;
    };
    const QString sinHora = linea(u"4"_s, u"ES23-0045678"_s, QString());
    const QString una = linea(u"1"_s, u"ES23-0045678"_s, u"13:05:00"_s);
    const QString otra = linea(u"2"_s, u"ES23-0045679"_s, u"13:06:00"_s);
    const Caso casos[] = {
        {"a line without time is taken, not listed", {una, sinHora}, 2, {u"23-45678"_s}},
        {"an empty first line is passed over",
         {QString(), una, otra},
         3,
         {u"23-45678"_s, u"23-45679"_s}},
        {"an empty line after the first ends it", {una, QString(), otra}, 1, {u"23-45678"_s}},
        {"a short line has no time", {u"5    short"_s, una}, 2, {u"23-45678"_s}},
        {"an unassigned ring", {linea(u"6"_s, u"ES00-0000678"_s, u"13:05:00"_s)}, 1, {u"00-678"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(c.lineas);
        const LecturaMega r = leer();
        EXPECT_EQ(r.fin, LecturaMega::Fin::Leida);
        EXPECT_EQ(r.leidas, c.leidas);
        EXPECT_EQ(r.lineas, c.lineas.size());
        QStringList anillas;
        for (const auto& f : r.filas) {
            anillas << f.anilla;
        }
        EXPECT_EQ(anillas, c.anillas);
    }
    EXPECT_EQ(leer().filas.value(0).socio, u"No Asignada"_s);
    EXPECT_FALSE(leer().filas.value(0).asignada);
}

// A line the clock software is still writing ("1") or a time that is no
// time: no row, named in the notice; once whole, the line is an arrival.
TEST_F(ArchivoMega, OnlyATimeThatReadsWholeIsAnArrival) {
    const QString cortada = linea(u"1"_s, u"ES23-0045678"_s, u"1"_s);
    const QString letras = linea(u"2"_s, u"ES23-0045679"_s, u"ab:cd:ef"_s);
    escribir({cortada, letras});
    LecturaMega r = leer();
    EXPECT_TRUE(r.filas.isEmpty());
    EXPECT_EQ(r.leidas, 2);
    EXPECT_EQ(r.aviso(), u"Líneas cuya hora no es una hora, todavía sin llegada: línea 1 "
                         u"(23-45678): '1', línea 2 (23-45679): 'ab:cd:ef'"_s);
    escribir({linea(u"1"_s, u"ES23-0045678"_s, u"13:05:00"_s), letras});
    r = leer();
    ASSERT_EQ(r.filas.size(), 1);
    EXPECT_EQ(r.filas[0].hora, u"13:05:00"_s);
    EXPECT_EQ(r.horasIlegibles.size(), 1);
}

TEST_F(ArchivoMega, TheDayCountsFromTheReleaseOrComesFromTheLiveReading) {
    escribir({linea(u"1"_s, u"ES23-0045678"_s, u"13:05:00"_s),
              linea(u"2"_s, u"ES23-0045679"_s, u"08:12:30"_s)});
    db::Database venue =
        campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
    // Recorded live on the release day, read the next morning.
    venue.execute(u"insert into pderoru (codigo, anilla, dia) values ('C1', '23-45678', 1), "
                  u"('C2', '23-45679', 1)"_s);
    struct Caso {
        const char* nombre;
        QString fecha;
        QDate hoy;
        QStringList dias;
    };
    const Caso casos[] = {
        {"release box empty", QString(), QDate(2026, 5, 12), {u"1"_s, u"1"_s}},
        {"two days back", u"10/05/2026"_s, QDate(2026, 5, 12), {u"1"_s, u"3"_s}},
        {"next morning", u"10/05/2026"_s, QDate(2026, 5, 11), {u"1"_s, u"2"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        marco_.Txt_fecha = c.fecha;
        marco_.hoy = c.hoy;
        const LecturaMega r = leer(&venue);
        ASSERT_EQ(r.filas.size(), 2);
        EXPECT_EQ(QStringList({r.filas[0].dia, r.filas[1].dia}), c.dias);
    }
    // Without the venue file every ring counts from the release date.
    marco_.hoy = QDate(2026, 5, 12);
    EXPECT_EQ(leer().filas.value(0).dia, u"3"_s);
    // The day plays in the flight: day 2 at 08:12:30.
    marco_.hoy = QDate(2026, 5, 11);
    EXPECT_EQ(leer().filas.value(1).velocidad, u"501,0283"_s);
}

// The fancier's name before the ring, as the venue's software wrote it: a
// CP1252 accent that happens to form UTF-8 ("É…" would read "Ʌ") moves
// neither the ring nor the time, nor does a UTF-8 name. A line either
// encoding reads as text, among lines of the other, is read as they are;
// where its ring then does not read, the line is left out and named with
// what the field holds and the encoding the line was read in.
TEST_F(ArchivoMega, ANameInEitherEncodingMovesNoColumn) {
    const auto conNombre = [](const QString& nombre, const QString& hora) -> QString {
        return u"1"_s.leftJustified(4) + nombre.leftJustified(41) +
               u"ES23-0045678"_s.leftJustified(16) + hora;
    };
    const auto escribirBytes = [&](const QByteArray& bytes) {
        QFile f(programFolder() + u"/Llegadas.TXT"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QStringList patrones{u"SUELTA SAN JOSÉ…"_s, u"C/ Ó\u00a0105"_s, u"AGÜ· LOPEZ"_s};
    const struct {
        bool utf8;
        QStringList nombres;
        QStringList enCp1252 = {}; // after them, in a file of both
    } casos[] = {
        {false, patrones + QStringList{u"MUÑOZ"_s}},
        {false, {u"NOÉ…"_s}},
        {true, {u"ȘTEFAN BĂLAN"_s, u"GARCÍA MUÑOZ"_s, u"JOSÉ…"_s}},
        // Names of every alphabet, in a UTF-8 file and beside CP1252 lines.
        {true, nombres::deOtrosAlfabetos() + nombres::deLosDeSiempre()},
        {true, nombres::deOtrosAlfabetos(), patrones},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombres.join(u'|').toStdString());
        QByteArray bytes;
        for (const QString& n : c.nombres) {
            const QString l = conNombre(n, u"13:05:00"_s);
            bytes += (c.utf8 ? l.toUtf8() : text::encodeCp1252(l)) + "\r\n";
        }
        for (const QString& n : c.enCp1252)
            bytes += text::encodeCp1252(conNombre(n, u"13:05:00"_s)) + "\r\n";
        escribirBytes(bytes);
        const LecturaMega r = leer();
        EXPECT_EQ(r.aviso(), QString());
        ASSERT_EQ(r.filas.size(), c.nombres.size() + c.enCp1252.size());
        for (const auto& f : r.filas) {
            EXPECT_EQ(f.anilla, u"23-45678"_s);
            EXPECT_EQ(f.hora, u"13:05:00"_s);
        }
    }
    // "Ñ…" is "х" in UTF-8, one character for two.
    escribirBytes(conNombre(u"Пётр"_s, u"13:05:00"_s).toUtf8() + "\r\n" +
                  conNombre(u"Иван"_s, u"13:06:00"_s).toUtf8() + "\r\n" +
                  text::encodeCp1252(conNombre(u"Ñ… GARCIA"_s, u"13:07:00"_s)) + "\r\n");
    const LecturaMega r = leer();
    EXPECT_EQ(r.filas.size(), 2);
    EXPECT_EQ(r.aviso(), u"Líneas cuya anilla no es una anilla, no leídas: línea 3: "
                         u"'S23-0045678' (línea leída como UTF-8)"_s);
}

TEST_F(ArchivoMega, AMissingEmptyOrUnnamedFileReadsNothing) {
    escribir({});
    for (const QString& aleer : {u"llegadas.txt"_s, u"otro.txt"_s, QString(), u"  "_s}) {
        SCOPED_TRACE(aleer.toStdString());
        const LecturaMega r = leer(nullptr, aleer);
        EXPECT_EQ(r.fin, LecturaMega::Fin::SinArchivo);
        EXPECT_TRUE(r.filas.isEmpty());
        EXPECT_EQ(r.leidas, 0);
    }
    EXPECT_EQ(leer(nullptr, u"otro.txt"_s).mensaje, u"No se encuentra el archivo 'otro.txt'."_s);
    QDir(programFolder()).mkdir(u"carpeta.txt"_s);
    const LecturaMega carpeta = leer(nullptr, u"carpeta.txt"_s);
    EXPECT_NE(carpeta.fin, LecturaMega::Fin::Leida);
    EXPECT_TRUE(carpeta.mensaje.contains(u"carpeta.txt"_s));
}

} // namespace
