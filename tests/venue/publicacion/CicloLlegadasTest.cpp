/*
 * Runs single passes of the live arrivals cycle on invented clock data and compares the returned
 * list, messages and web page with the rows kept in pderoru. Deroru tests build a framed reply
 * from records and send it through pase; Mega tests give text lines to paseMega, which writes them
 * to disk first. A call to venue comes before either, because it creates the database that holds
 * the kept rows. Passes within one test share that database, which is how a first recorded place
 * and time can be shown to last. CicloSubida adds an FTP server whose folder the tests can read.
 */
#include "venue/common/CicloLlegadasOnline.h"

#include "clocks/deroru/ProtocoloDeroru.h"
#include "core/InstallSettings.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "tests/support/Campeonato.h"
#include "tests/support/ServidorFtp.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace colombodromo;
namespace d = relojes::deroru;

namespace {

QByteArray marco(const QByteArray& texto) {
    // The text lies between STX with one byte after it and two bytes before ETX. Those extra bytes
    // are the same whatever the text is. Starting from a QByteArray of one character makes each +
    // join bytes instead of adding numbers.
    return QByteArray(1, d::kStx) + '\x01' + texto + "\xAA\xBB" + d::kEtx;
}

// A section header of the clock "123": race `numero` released on `fecha`.
QByteArray cabecera(const QByteArray& numero, const QByteArray& fecha) {
    // The ten leading characters and 44 blanks put the race number at offset 54, counted from 0,
    // with a blank and the day as dd.mm after it. The training test sends the ten characters
    // alone, which makes a section without a race.
    return "123 045678" + QByteArray(44, ' ') + numero + ' ' + fecha;
}

QByteArray paloma(const QByteArray& anilla, const QByteArray& hora, const QByteArray& fecha) {
    // The rings used here take 12 characters and the middle part another 12, so the time, hhmmss,
    // starts at offset 24 and the day, ddmm with no year, at offset 30. A ring of another length
    // would shift both.
    return anilla + " CHIP000001 " + hora + fecha;
}

QByteArray respuesta(const QList<QByteArray>& registros) {
    // ACK opens the reply and EOT closes it. The order of the records between them matters,
    // because a header governs the pigeons that follow it until the next header.
    QByteArray r(1, d::kAck);
    for (const QByteArray& t : registros) {
        r += marco(t);
    }
    return r + d::kEot;
}

// A line of the Mega venue arrivals file: place, ring field, time.
QString lineaMega(const QString& orden, const QString& anillo, const QString& hora) {
    return orden.leftJustified(45, u' ') + anillo.leftJustified(16, u' ') + hora;
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    // A file that cannot be opened gives the same empty array as an empty file, so a check on its
    // contents fails in the ordinary way.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Filas = QList<QStringList>;

class Ciclo : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // The census has rings without leading zeros while the clock data writes 26-00012 or
        // 26-0000012, so both forms must match. 26-8 belongs to licence 999, which has no row in
        // socios.
        state().dbPal.execute(u"insert into paloma (panilla, psocio, psnombre) values "
                              u"('21-46071', '100', 'Ana'), ('26-12', '200', 'Bea'), "
                              u"('26-7', '300', 'Caro'), ('26-8', '999', 'Nadie')"_s);
        // The members differ in how they can be reached. In a Deroru pass the e-mail alone counts,
        // so 100 and 300 have an address and 200 has none. In a Mega pass cosms decides: c takes
        // the e-mail, S the telephone, and an empty value gives no address even though 300 has an
        // e-mail.
        state().dbPal.execute(
            u"insert into socios (slicencia, scoelect, stelefono, cosms) values "
            u"('100', ' ana@correo.es ', '600111222', 'c'), "
            u"('200', '', '600333444', 'S'), ('300', 'caro@correo.es', '1', '')"_s);
    }
    // The database is closed before its file is removed, since an open file may refuse removal.
    // The new file starts with no kept arrivals, so a second call within a test gives the next
    // case an empty pderoru.
    void venue(Ventana v, const QString& enviar) {
        state().dbColombodromo.close();
        QFile::remove(datos() + archivoBase(v));
        state().dbColombodromo =
            campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + archivoBase(v));
        state().dbColombodromo.execute(u"insert into cderoru (enviar) values (?)"_s, {enviar});
    }
    // Race "02" of 15 June 2026 released at 07:30, two days.
    static MarcoLectura concurso() {
        MarcoLectura m;
        // The trailing blank is deliberate data: pderoru() asks for 'AB12', so the rows are found
        // only if the code is trimmed before it is stored.
        m.codigo = u"AB12 "_s;
        m.Txt_lugar = u"Talavera"_s;
        m.Txt_fecha = u"15/06/2026"_s;
        m.Txt_hora = u"07:30"_s;
        m.Txt_Distancia = u"487250"_s;
        m.Label10 = u"Velocidad"_s;
        m.fechare = u"15.06"_s;
        m.carreras = {u"02"_s, QString(), QString()};
        m.horas = {u"07:30"_s, u"2"_s, u"06:45"_s, u"21:15"_s};
        m.enceste = false;
        return m;
    }
    // ventana keeps its default here, and the clock's reply is handed over as bytes instead of
    // being read from a file.
    ResultadoCiclo pase(const QByteArray& r, const MarcoLectura& m, const AjustesWeb& a = {}) {
        PaseEnVivo p;
        p.respuesta = r;
        p.marco = m;
        p.ajustes = a;
        return CicloLlegadasOnline(state(), p);
    }
    // An empty list writes nothing, which means a file that does not exist only while no earlier
    // pass of the same test has written it. The settings are taken by value because two of them
    // are replaced below. avance, when given, is filled during the call.
    ResultadoCiclo paseMega(const QStringList& lineas, AjustesWeb a = {},
                            QList<std::pair<int, int>>* avance = nullptr) {
        const QString archivo = datos() + u"resultados.txt"_s;
        if (!lineas.isEmpty()) {
            text::writeLines(archivo, lineas);
        }
        a.aleer = archivo;
        a.tlectura = u"30"_s;
        PaseEnVivo p;
        p.ventana = Ventana::Mega;
        p.marco = concurso();
        // The release is set to 9 May 2026. The lines of a Mega file carry a time but no date, so
        // the second day, 10/05/26, that the tests expect does not come from the file.
        p.marco.Txt_fecha = u"09/05/2026"_s;
        p.ajustes = a;
        if (avance) {
            p.avance = [avance](int valor, int maximo) { *avance << std::pair{valor, maximo}; };
        }
        return CicloLlegadasOnline(state(), p);
    }
    // Putting the place in front gives the positions used by the tests: 0 place, 1 country, 2
    // ring, 3 time, 4 day, 5 speed, 7 owner.
    static Filas lista(const ResultadoCiclo& r) {
        Filas t;
        for (const FilaEnVivo& f : r.filas) {
            t << QStringList{f.orden} + f.columnas;
        }
        return t;
    }
    // The race's rows of pderoru by ring: ring, licence, owner, time, date,
    // place, address, sent mark, day, country.
    Filas pderoru() {
        Filas t;
        // Rings sort as text, so 26-12 comes before 26-7. The tests pick rows by position and rely
        // on this order.
        db::Reader rs = state().dbColombodromo.read(
            u"select anilla, licencia, nsocio, llegada, diall, orden, correo, envio, dia, pais "
            u"from pderoru where codigo = 'AB12' order by anilla"_s);
        while (rs.next()) {
            QStringList f;
            for (int i = 0; i < 10; ++i) {
                f << rs.text(i);
            }
            t << f;
        }
        return t;
    }
};

TEST_F(Ciclo, ADeroruRaceListsItsClockedArrivalsAndKeepsTheOwnersWithAnAddress) {
    venue(Ventana::Deroru, u"si"_s);
    // The header decides which section is read and the pigeon's own date decides its day. The ring
    // dated 1606 under the 15.06 header is listed on day 2, while the pigeon below the 16.06
    // header appears neither in the list nor in pderoru.
    const QByteArray r = respuesta({
        cabecera("02", "15.06"),
        paloma("B21  0046071", "120431", "1506"),
        paloma("B26    00012", "000000", "1506"), // not clocked: no place
        paloma("X26    00012", "130000", "1606"), // no address: listed, not kept
        cabecera("  ", "16.06"),                  // no race number: still race 02
        paloma("B26    00007", "140000", "1606"),
    });
    ResultadoCiclo c = pase(r, concurso());
    // Released at 07:30, the first pigeon flew 4 h 34 min 31 s, or 274.5167 minutes, and 487250 /
    // 274.5167 gives 1774,9378. The second speed equals 487250 / 1260, while 1770 minutes pass
    // from 07:30 to 13:00 the next day, so 510 minutes between the two days are not counted.
    EXPECT_EQ(lista(c), (Filas{{u"1"_s, u"Esp"_s, u"21-0046071"_s, u"12:04:31"_s, u"1"_s,
                                u"1774,9378"_s, u" "_s, u"Ana"_s},
                               {u"2"_s, QString(), u"26-00012"_s, u"13:00:00"_s, u"2"_s,
                                u"386,7063"_s, u" "_s, u"Bea"_s}}));
    EXPECT_EQ(c.leidas, u"Palomas Leidas : 2"_s);
    EXPECT_EQ(pderoru(), (Filas{{u"21-0046071"_s, u"100"_s, u"Ana"_s, u"12:04:31"_s, u"15/06/26"_s,
                                 u"1"_s, u"ana@correo.es"_s, u"N"_s, QString(), QString()}}));

    // A later pass keeps the ring's first place and time.
    const QByteArray despues =
        respuesta({cabecera("02", "15.06"), paloma("B26    00007", "110000", "1506"),
                   paloma("B21  0046071", "120500", "1506")});
    // In this reply 26-7 comes first and 21-46071 second, at 12:05:00. The returned list is
    // numbered from the new reply, so 21-46071 now stands at 2, while its row in pderoru still has
    // place 1 and 12:04:31.
    c = pase(despues, concurso());
    EXPECT_EQ(lista(c).value(1).value(0), u"2"_s);
    EXPECT_EQ(pderoru().value(0).value(5), u"1"_s);
    EXPECT_EQ(pderoru().value(0).value(3), u"12:04:31"_s);
    EXPECT_EQ(pderoru().size(), 2); // 26-7: Caro has an address
}

TEST_F(Ciclo, ADeroruRaceReadsOnlyItsDayAndItsNumbers) {
    const QByteArray r =
        respuesta({cabecera("02", "15.06"), paloma("B21  0046071", "120431", "1506"),
                   paloma("B26    00012", "235900", "0101")});
    // listadas counts the rows shown and guardadas the rows kept. Two are shown but one is kept,
    // because Bea has no e-mail. fechare is compared as text with the day in the header, so 15/06
    // does not match 15.06 and nothing is read.
    struct Caso {
        const char* nombre;
        QString enviar;
        QString fechare, Label10, Txt_fecha;
        int listadas;
        int guardadas;
    } casos[] = {
        {"the day as the clock writes it", u"Si"_s, u"15.06"_s, u"Velocidad"_s, u"15/06/2026"_s, 2,
         1},
        {"another form of the day", u"Si"_s, u"15/06"_s, u"Velocidad"_s, u"15/06/2026"_s, 0, 0},
        {"notices off", u"No"_s, u"15.06"_s, u"Velocidad"_s, u"15/06/2026"_s, 2, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        venue(Ventana::Deroru, c.enviar);
        MarcoLectura m = concurso();
        m.fechare = c.fechare;
        const ResultadoCiclo rc = pase(r, m);
        EXPECT_EQ(rc.filas.size(), c.listadas);
        EXPECT_EQ(pderoru().size(), c.guardadas);
        EXPECT_FALSE(rc.vaciarLugar);
    }

    // A national race: the place goes, also from the page.
    venue(Ventana::Deroru, u"No"_s);
    MarcoLectura n = concurso();
    n.Label10 = u"Nacional"_s;
    AjustesWeb a;
    a.rasubir = datos() + u"pag.html"_s;
    const ResultadoCiclo rc = pase(r, n, a);
    EXPECT_TRUE(rc.vaciarLugar);
    EXPECT_TRUE(leer(rc.pagina).contains("Lugar de Suelta:  </td>"));

    // A pigeon read across New Year is on its second day.
    const QByteArray nuevoAno =
        respuesta({cabecera("02", "31.12"), paloma("B21  0046071", "101010", "0101")});
    MarcoLectura m = concurso();
    // The clock's dates have no year, so 0101 must be taken as the 1 January after this release.
    // It is then one day later and gives day 2, not a date months before the race.
    m.Txt_fecha = u"31/12/2025"_s;
    m.fechare = u"31.12"_s;
    EXPECT_EQ(lista(pase(nuevoAno, m)).value(0).value(4), u"2"_s);
}

TEST_F(Ciclo, ADeroruTrainingListsWithoutKeepingAnything) {
    venue(Ventana::Deroru, u"Si"_s);
    MarcoLectura m = concurso();
    m.entrenamiento = true;
    // Training takes the section whose header has no race number and leaves out the one of race
    // 02, so three of the four pigeons are listed. The ring of zeros is reported as not assigned
    // and 26-99 as not in the census. Nothing is kept, although notices are on.
    const ResultadoCiclo c =
        pase(respuesta({"123 045678", paloma("B00  0000000", "100000", "1506"),
                        paloma("B26    00099", "100500", "1506"),
                        paloma("B21  0046071", "101000", "1506"), cabecera("02", "15.06"),
                        paloma("B26    00012", "101500", "1506")}),
             m);
    const Filas t = lista(c);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].value(7), u"No Asignada"_s);
    EXPECT_EQ(t[1].value(7), u"No Censada"_s);
    EXPECT_EQ(t[2].value(7), u"Ana"_s);
    EXPECT_TRUE(pderoru().isEmpty());
    EXPECT_TRUE(
        pase(respuesta({cabecera("02", "15.06"), paloma("B21  0046071", "101000", "1506")}), m)
            .filas.isEmpty());
}

TEST_F(Ciclo, AMegaPassKeepsEveryTimedLineAndListsTheRaceByPlace) {
    // The switch for notices is "No", yet the arrivals below are kept. A Deroru pass with the same
    // value keeps none.
    venue(Ventana::Mega, u"No"_s);
    const QStringList primera{
        lineaMega(u"10"_s, u"ES21-0046071"_s, u"12:10:00"_s), // e-mail
        lineaMega(u"2"_s, u"ES26-0000012"_s, u"12:02:00"_s),  // SMS
        lineaMega(u"9"_s, u"PT26-0000007"_s, u"12:09:00"_s),  // no channel
        lineaMega(u"11"_s, u"ES26-0000008"_s, u"12:11:00"_s), // no member
        lineaMega(u"12"_s, u"BE19-0000005"_s, u"12:12:00"_s), // not in the census
        lineaMega(u"13"_s, u"ES26-0000099"_s, u"        "_s), // not back yet
        QString(),
        lineaMega(u"14"_s, u"ES26-0000098"_s, u"12:14:00"_s),
    };
    QList<std::pair<int, int>> avance;
    ResultadoCiclo c = paseMega(primera, {}, &avance);
    // The bar's maximum is the file's lines and one more, the first empty
    // line ending the reading.
    ASSERT_FALSE(avance.isEmpty());
    // Eight lines and one more make 9. Six lines stand before the empty one, so the last step is 6
    // and place 14, which follows it, is neither listed nor kept.
    EXPECT_EQ(avance.first(), (std::pair{1, 9}));
    EXPECT_EQ(avance.last(), (std::pair{6, 9}));
    const Filas t = lista(c);
    ASSERT_EQ(t.size(), 5);
    // Places sort as numbers: the file has 10, 2, 9 and the list 2, 9, 10, where text order would
    // put 10 first. The speed is compared with itself, so this check says nothing about it.
    EXPECT_EQ(t[0], (QStringList{u"2"_s, u"ES"_s, u"26-12"_s, u"12:02:00"_s, u"2"_s, t[0].value(5),
                                 QString(), u"Bea"_s}));
    EXPECT_EQ(t[1].value(0), u"9"_s);
    EXPECT_EQ(t[2].value(0), u"10"_s);
    // The 12 is the place of the last pigeon listed, not a count of rows, which are five.
    EXPECT_EQ(c.leidas, u"12 Palomas Leidas"_s);
    EXPECT_EQ(c.Label33, u"Esperando 30 Segundos para Leer"_s);
    // Pigeons without a known owner are kept too: 19-5 with no name, and 26-8 as "No Censada"
    // because its licence has no member. The SMS address is 34 followed by the telephone,
    // 34600333444.
    EXPECT_EQ(pderoru(), (Filas{{u"19-5"_s, QString(), QString(), u"12:12:00"_s, u"10/05/26"_s,
                                 u"12"_s, QString(), u"N"_s, u"2"_s, u"BE"_s},
                                {u"21-46071"_s, u"100"_s, u"Ana"_s, u"12:10:00"_s, u"10/05/26"_s,
                                 u"10"_s, u"ana@correo.es"_s, u"N"_s, u"2"_s, u"ES"_s},
                                {u"26-12"_s, u"200"_s, u"Bea"_s, u"12:02:00"_s, u"10/05/26"_s,
                                 u"2"_s, u"34600333444"_s, u"N"_s, u"2"_s, u"ES"_s},
                                {u"26-7"_s, u"300"_s, u"Caro"_s, u"12:09:00"_s, u"10/05/26"_s,
                                 u"9"_s, QString(), u"N"_s, u"2"_s, u"PT"_s},
                                {u"26-8"_s, QString(), u"No Censada"_s, u"12:11:00"_s,
                                 u"10/05/26"_s, u"11"_s, QString(), u"N"_s, u"2"_s, u"ES"_s}}));

    // The next pass: a recorded ring keeps its place and time; the pigeon
    // not back before is kept once, with this pass's time and place.
    c = paseMega({lineaMega(u"1"_s, u"ES21-0046071"_s, u"11:00:00"_s),
                  lineaMega(u"15"_s, u"ES26-0000099"_s, u"12:15:00"_s)});
    // The file now has two lines, yet six rows come back: the five of the first pass and 26-99.
    // The list is therefore drawn from the arrivals already kept and not from the latest file
    // alone.
    EXPECT_EQ(c.filas.size(), 6);
    EXPECT_EQ(pderoru().value(1).value(5), u"10"_s);
    EXPECT_EQ(pderoru().value(1).value(3), u"12:10:00"_s);
    db::Reader rs = state().dbColombodromo.read(
        u"select orden, llegada from pderoru where anilla = '26-99' and envio = 'N'"_s);
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.text(0), u"15"_s);
    EXPECT_EQ(rs.text(1), u"12:15:00"_s);
    EXPECT_FALSE(rs.next());
}

// An owner told by SMS who has no telephone has no address, as one told by
// mail without one: no "34" alone for the gateway.
TEST_F(Ciclo, AnSmsOwnerWithoutATelephoneHasNoAddress) {
    venue(Ventana::Mega, u"No"_s);
    // The telephone is two blanks instead of empty text, so it has to be trimmed before it is
    // judged to be absent.
    state().dbPal.execute(u"update socios set stelefono = '  ' where slicencia = '200'"_s);
    paseMega({lineaMega(u"2"_s, u"ES26-0000012"_s, u"12:02:00"_s)});
    ASSERT_EQ(pderoru().size(), 1);
    EXPECT_EQ(pderoru()[0].value(1), u"200"_s);
    EXPECT_EQ(pderoru()[0].value(6), QString());
}

// A line read while the clock software writes it is no arrival: the pass
// names it and keeps nothing; the next pass takes it whole.
TEST_F(Ciclo, AMegaLineHalfWrittenIsTakenAtThePassThatReadsItWhole) {
    venue(Ventana::Mega, u"No"_s);
    ResultadoCiclo c = paseMega({lineaMega(u"1"_s, u"ES21-0046071"_s, u"1"_s)});
    EXPECT_TRUE(c.filas.isEmpty());
    EXPECT_TRUE(pderoru().isEmpty());
    // The message gives the line's position in the file, the ring in its short form and the text
    // found in the time field, so the line can be found by hand.
    EXPECT_EQ(c.estado, (QStringList{u"Líneas cuya hora no es una hora, todavía sin llegada: "
                                     u"línea 1 (21-46071): '1'"_s}));
    // The same file is written again with the whole time. Keeping nothing on the first pass is
    // what makes this work: a recorded ring holds its first time, so a stored '1' would have
    // stayed.
    c = paseMega({lineaMega(u"1"_s, u"ES21-0046071"_s, u"12:10:00"_s)});
    ASSERT_EQ(pderoru().size(), 1);
    EXPECT_EQ(pderoru()[0].value(3), u"12:10:00"_s);
    EXPECT_EQ(c.filas.size(), 1);
}

TEST_F(Ciclo, AMegaFileMissingOrStartingEmptyListsNothing) {
    venue(Ventana::Mega, u"Si"_s);
    AjustesWeb a;
    a.rasubir = datos() + u"pag.html"_s;
    // The case without a file must come first, because the second case writes it. There the empty
    // first line ends the reading at once, so the pigeon behind it is not seen.
    for (const QStringList& lineas :
         {QStringList(),
          QStringList{QString(), lineaMega(u"1"_s, u"ES21-0046071"_s, u"12:10:00"_s)}}) {
        const ResultadoCiclo c = paseMega(lineas, a);
        EXPECT_TRUE(c.filas.isEmpty());
        EXPECT_TRUE(c.estado.isEmpty());
        EXPECT_EQ(c.leidas, u"Palomas Leidas"_s);
        // The waiting text is the same as after a pass with arrivals, so the window goes on to its
        // next reading.
        EXPECT_EQ(c.Label33, u"Esperando 30 Segundos para Leer"_s);
        EXPECT_TRUE(c.pagina.isEmpty());
        EXPECT_FALSE(QFile::exists(a.rasubir));
        EXPECT_TRUE(pderoru().isEmpty());
    }
}

class CicloSubida : public Ciclo {
protected:
    // The account given here must agree with usuario in ajustes and with the password that a test
    // saves, or the login is refused.
    pruebas::ServidorFtp servidor{u"venue"_s, u"s3creta"_s};
    QByteArray lectura =
        respuesta({cabecera("02", "15.06"), paloma("B21  0046071", "120431", "1506")});
    void SetUp() override {
        Ciclo::SetUp();
        venue(Ventana::Deroru, u"No"_s);
        state().dbColombodromo.execute(u"insert into rcderoru (encabezado) values ('x')"_s);
    }
    // No password is among these settings; a test that should log in stores it with setSecret
    // first. The local page and the remote one have different names, and the local name contains a
    // blank, which the upload must cope with.
    AjustesWeb ajustes() {
        AjustesWeb a;
        a.encabezado = u"En directo"_s;
        a.servidor = servidor.servidor();
        a.usuario = u"venue"_s;
        a.rasubir = datos() + u"Pag lista.html"_s;
        a.raremoto = u"resultados.html"_s;
        a.refresco = u"30"_s;
        return a;
    }
};

TEST_F(CicloSubida, ThePageGoesUpAndTheListIsEmptied) {
    state().settings().setSecret(u"CDerOru.mdb"_s, u"contraseña"_s, u"s3creta"_s);
    const ResultadoCiclo c = pase(lectura, concurso(), ajustes());
    EXPECT_TRUE(c.subida);
    EXPECT_TRUE(c.subidaCorrecta);
    // The rows are gone once the page has been sent, but leidas still reports the one pigeon that
    // was read.
    EXPECT_TRUE(c.filas.isEmpty());
    EXPECT_EQ(c.leidas, u"Palomas Leidas : 1"_s);
    EXPECT_FALSE(c.mostrarEstado);
    EXPECT_EQ(c.pagina, datos() + u"Pag lista.html"_s);
    const QByteArray pagina = leer(c.pagina);
    EXPECT_TRUE(pagina.contains(">21-0046071</font>"));
    EXPECT_EQ(leer(servidor.carpeta() + u"/resultados.html"_s), pagina);
    ASSERT_FALSE(c.estado.isEmpty());
    EXPECT_EQ(c.estado.first(), u" Resolviendo Host "_s);
    EXPECT_TRUE(c.estado.contains(u" ..Conectando a: "_s + servidor.servidor()));
    // 226 is the FTP reply to a completed transfer, so the record ends with the server's own
    // confirmation.
    EXPECT_TRUE(c.estado.last().startsWith(u"226"_s)) << c.estado.last().toStdString();
}

TEST_F(CicloSubida, AFailedUploadOrPageIsToldInTheStateListAndKeepsTheList) {
    state().settings().setSecret(u"CDerOru.mdb"_s, u"contraseña"_s, u"MalaClave99"_s);
    ResultadoCiclo c = pase(lectura, concurso(), ajustes());
    // subida says that an upload was tried and subidaCorrecta that it worked. The rows are emptied
    // once it has been tried, even when it fails, as here with the login refused by reply 530.
    EXPECT_TRUE(c.subida);
    EXPECT_FALSE(c.subidaCorrecta);
    EXPECT_TRUE(c.mostrarEstado);
    EXPECT_TRUE(c.filas.isEmpty());
    const QString errores = c.estado.join(u'\n');
    EXPECT_TRUE(errores.contains(u"\n Error: 530"_s)) << errores.toStdString();
    EXPECT_TRUE(c.estado.last().startsWith(u"No se ha subido la página "_s + datos() +
                                           u"Pag lista.html a "_s + servidor.servidor() +
                                           u": 530"_s))
        << c.estado.last().toStdString();
    // The state list is put before the user after a failure, so the password must not appear in
    // it.
    EXPECT_FALSE(errores.contains(u"MalaClave99"_s));

    // A page that cannot be written: told, nothing sent, the list kept.
    AjustesWeb a = ajustes();
    // The folder does not exist, so the pass stops before it contacts the server. subida stays
    // false and, unlike after a refused login, the row remains in the list.
    a.rasubir = datos() + u"no/existe/pag.html"_s;
    c = pase(lectura, concurso(), a);
    EXPECT_FALSE(c.subida);
    EXPECT_TRUE(c.mostrarEstado);
    EXPECT_EQ(c.filas.size(), 1);
    EXPECT_EQ(c.estado, QStringList{u"No se ha escrito la página "_s + a.rasubir +
                                    u": la carpeta no existe"_s})
        << c.estado.join(u'|').toStdString();
}

TEST_F(CicloSubida, WithoutAPagePathThePageGoesToTheDefaultAndStaysHere) {
    // This setting tells which folder takes the place of drive C, so the default page lands inside
    // the test's own folder. The folder is created beforehand because a page is not written into
    // one that does not exist.
    state().settings().setText(Setting::UnidadC, programFolder() + u"/C"_s);
    QDir().mkpath(programFolder() + u"/C"_s);
    AjustesWeb a = ajustes();
    a.rasubir.clear();
    const ResultadoCiclo c = pase(lectura, concurso(), a);
    // The server and the user are still set, so it is the empty rasubir that keeps the page from
    // being sent. This counts as normal: the list stays and estado has no message.
    EXPECT_FALSE(c.subida);
    EXPECT_EQ(c.filas.size(), 1);
    EXPECT_TRUE(c.estado.isEmpty()) << c.estado.join(u'|').toStdString();
    EXPECT_EQ(c.pagina, state().files().resolve(u"C:\\Paglista.html"_s));
    EXPECT_TRUE(leer(c.pagina).contains(">21-0046071</font>"));
    EXPECT_FALSE(QFile::exists(servidor.carpeta() + u"/resultados.html"_s));
}

} // namespace
