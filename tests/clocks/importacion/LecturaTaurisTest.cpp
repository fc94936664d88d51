#include "clocks/importacion/LecturaTauris.h"

#include "tests/clocks/arrivals/ImportacionFixture.h"

using namespace Qt::StringLiterals;

namespace {

// A block header with its basketed count (columns 8-10).
QString cabecera(const QString& enviadas) {
    return u"1BLOQUE"_s + enviadas.leftJustified(3, u' ', true);
}
// A member line: the clock number in columns 5-7, the name after.
QString socioLinea(const QString& reloj) {
    return u"SOC "_s + reloj.leftJustified(3, u' ', true) + u"   NOMBRE DEL SOCIO"_s;
}
// A pigeon line: ring year (16-17), number (18-29), flag (33), day and month
// (34-37), time (38-43).
QString paloma(const QString& ano, const QString& numero, const QString& flag,
               const QString& fecha = {}, const QString& hora = {}) {
    return u"3"_s + QString(14, u'.') + ano.leftJustified(2, u' ', true) +
           numero.rightJustified(12, u' ', true) + u"H.."_s + flag.leftJustified(1, u' ', true) +
           fecha.leftJustified(4, u' ', true) + hora.leftJustified(6, u' ', true) + u"XYZ"_s;
}

class LecturaTauris : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        socio(u"100"_s, u"7"_s, u""_s, 301000, 2000);
        socio(u"300"_s, u"9"_s, u""_s, 301000, 2000, u"0002"_s); // clock 9 of another club
        concurso(u"D1"_s, u"N"_s);
        pal().execute(u"update concurso set cofecha = ? where cocodigo = 'D1'"_s,
                      {QDate(2026, 12, 30)});
    }
    // socio|anilla|comprobacion|dia|distancia|palenv of each row; their
    // flight times in tireales.
    QStringList leer(const QString& titulo, const QStringList& lineas,
                     const QString& concurso = u"N1"_s, QStringList* lista = nullptr) {
        const importacion::LecturaTauris l =
            importacion::leerTauris(lineas, titulo, pal(), contexto(concurso), u"0001"_s, true);
        if (lista) {
            *lista = l.lineas;
        }
        QStringList r;
        tireales.clear();
        for (const llegadas::FilaImportacion& f : l.filas) {
            r << QStringList{f.socio,
                             f.anilla,
                             f.comprobacion,
                             f.dia,
                             f.distancia ? QString::number(*f.distancia) : u"-"_s,
                             QString::number(f.palenv.value_or(0))}
                     .join(u'|');
            tireales << f.tireal;
        }
        return r;
    }
    QStringList tireales;
};

// Arrivals only from a file whose name begins with "A" and a flag "1"; the
// day by the release date, the month's end and the year's.
TEST_F(LecturaTauris, ArrivalsByFileNameFlagAndDate) {
    const QStringList bloque{cabecera(u"12"_s), socioLinea(u" 07"_s),
                             paloma(u"16"_s, u"73"_s, u"1"_s, u"3005"_s, u"091530"_s),
                             paloma(u"16"_s, u"000000000074"_s, u"1"_s, u"0106"_s, u"071505"_s),
                             paloma(u"16"_s, u"75"_s, u" "_s, u"3005"_s, u"091530"_s)};
    struct {
        const char* nombre;
        QString titulo, concurso;
        QStringList lineas, esperado;
    } const casos[] = {
        {"ALL.TXT: arrivals; a blank flag is basketed",
         u"ALL.TXT"_s,
         u"N1"_s,
         bloque,
         {u"100|16-73|09:15:30|1|300000|12"_s, u"100|16-000000000074|07:15:05|3|300000|12"_s,
          u"100|16-75|| |300000|12"_s}},
        {"all.txt: no arrivals",
         u"all.txt"_s,
         u"N1"_s,
         bloque,
         {u"100|16-73|||300000|12"_s, u"100|16-000000000074|||300000|12"_s,
          u"100|16-75|||300000|12"_s}},
        {"ENC.TXT: no arrivals",
         u"ENC.TXT"_s,
         u"N1"_s,
         {cabecera(u"3"_s), socioLinea(u"007"_s),
          paloma(u"16"_s, u"73"_s, u"1"_s, u"3005"_s, u"091530"_s)},
         {u"100|16-73|||300000|3"_s}},
        {"a December race read in January",
         u"A.TXT"_s,
         u"D1"_s,
         {cabecera(u"2"_s), socioLinea(u"7"_s),
          paloma(u"16"_s, u"1"_s, u"1"_s, u"3112"_s, u"091530"_s),
          paloma(u"16"_s, u"2"_s, u"1"_s, u"0101"_s, u"091530"_s)},
         {u"100|16-1|09:15:30|2|300000|2"_s, u"100|16-2|09:15:30|3|300000|2"_s}},
    };
    for (const auto& c : casos) {
        clock().set(QDateTime(QDate(2027, 1, 2), QTime(10, 0)));
        EXPECT_EQ(leer(c.titulo, c.lineas, c.concurso), c.esperado) << c.nombre;
        if (c.concurso == u"N1") {
            EXPECT_EQ(tireales.value(0), c.titulo == u"ALL.TXT" ? u"105,50"_s : u"0,00"_s)
                << c.nombre;
        }
    }
}

// Blocks: a leading "0" line is passed over, each block gets its List1 line,
// a "2" line ends the reading, a clock number of no member of the club is
// staged as the file has it without loft, and a repeated ring takes the later line.
TEST_F(LecturaTauris, BlocksAndMembers) {
    QStringList lista;
    const QStringList filas =
        leer(u"ALL.TXT"_s,
             {u"0CABECERA"_s, cabecera(u"5"_s), socioLinea(u"007"_s),
              paloma(u"16"_s, u"1"_s, u"1"_s, u"3005"_s, u"091530"_s),
              paloma(u"16"_s, u"1"_s, u"1"_s, u"3005"_s, u"093000"_s), cabecera(u"4"_s),
              socioLinea(u"009"_s), paloma(u"16"_s, u"2"_s, u"1"_s, u"3005"_s, u"091530"_s),
              u"2FIN"_s, cabecera(u"1"_s), socioLinea(u"007"_s), paloma(u"16"_s, u"3"_s, u"0"_s)},
             u"N1"_s, &lista);
    EXPECT_EQ(filas,
              (QStringList{u"100|16-1|09:30:00|1|300000|5"_s, u"009|16-2|09:15:30|1|-|4"_s}));
    // Without a loft the arrival has no flight time.
    EXPECT_EQ(tireales, (QStringList{u"120,00"_s, u"0,00"_s}));
    EXPECT_EQ(lista, (QStringList{u"Licencia 100  2 Palomas Leidas"_s,
                                  u"Licencia 009  1 Palomas Leidas"_s}));

    // Each block header and pigeon line is told as it is read, for the window
    // to show how far a long file has gone.
    QStringList leidas;
    const QStringList bloque{cabecera(u"1"_s), socioLinea(u"007"_s),
                             paloma(u"16"_s, u"1"_s, u"1"_s, u"3005"_s, u"091530"_s)};
    importacion::leerTauris(bloque, u"ALL.TXT"_s, pal(), contexto(u"N1"_s), u"0001"_s, true,
                            [&](const QString& l) { leidas << l; });
    EXPECT_EQ(leidas, (QStringList{bloque[0], bloque[2]}));
}

// A file that is not what it claims (empty, binary, not beginning with a
// member block) or a line that cannot be read refuses the
// file, naming the file and the line; the staging table keeps the earlier
// reading.
TEST_F(LecturaTauris, ABadFileOrLineStagesNothing) {
    staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, u"1"_s}, {u"anilla"_s, u"24-1"_s}});
    const QString ruta = datos() + u"ALL.TXT"_s;
    const auto escribir = [&](const QByteArray& bytes) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto texto = [](const QStringList& lineas) -> QByteArray {
        return lineas.join(u"\r\n"_s).toLatin1() + "\r\n";
    };
    const QStringList buenas{cabecera(u"2"_s), socioLinea(u"007"_s),
                             paloma(u"16"_s, u"1"_s, u"1"_s, u"3005"_s, u"091530"_s)};
    const auto con = [&](const QString& mala) -> QByteArray {
        return texto(buenas + QStringList{mala});
    };
    QByteArray binario(600, '\0');
    for (int i = 0; i < binario.size(); ++i) {
        binario[i] = static_cast<char>((i * 37 + 11) % 256);
    }
    const QString utf16Texto = buenas.join(u"\r\n"_s);
    const QByteArray utf16 =
        QByteArray("\xff\xfe") +
        QByteArray(reinterpret_cast<const char*>(utf16Texto.utf16()), utf16Texto.size() * 2);
    struct {
        const char* nombre;
        QByteArray contenido;
        QString motivo;
    } const casos[] = {
        {"an empty file", QByteArray(), u"línea 1: el archivo está vacío"_s},
        {"random bytes", binario, u"línea 1: no es un archivo de texto"_s},
        {"no member block", texto({u"0CABECERA"_s, u"LISTADO DE PALOMAS"_s}),
         u"línea 2: no es la cabecera de un bloque de socio"_s},
        {"a day of no month", con(paloma(u"16"_s, u"2"_s, u"1"_s, u"3202"_s, u"091530"_s)),
         u"línea 4: fecha de llegada no válida (\"3202\")"_s},
        {"a time of no digits", con(paloma(u"16"_s, u"2"_s, u"1"_s, u"3005"_s, u"09h15m"_s)),
         u"línea 4: hora de llegada no válida (\"09h15m\")"_s},
        {"a time of no day", con(paloma(u"16"_s, u"2"_s, u"1"_s, u"3005"_s, u"256100"_s)),
         u"línea 4: hora de llegada no válida (\"256100\")"_s},
        {"a ring of letters", con(paloma(u"16"_s, u"ABC"_s, u"0"_s)),
         u"línea 4: anilla no válida (\"16         ABC\")"_s},
        {"a line cut short", con(u"3......"_s), u"línea 4: la línea no llega a la columna 29"_s},
    };
    for (const auto& c : casos) {
        escribir(c.contenido);
        const auto r = importacion::ComenzarTauris(state(), contexto(u"N1"_s), u"0001"_s, ruta);
        EXPECT_TRUE(r.detenida) << c.nombre;
        EXPECT_EQ(r.mensaje, u"No se ha leído el archivo ALL.TXT: "_s + c.motivo) << c.nombre;
        EXPECT_EQ(filas(u"anilla"_s), QStringList{u"24-1"_s}) << c.nombre;
    }
    // The same file saved again in UTF-16 reads as it did.
    for (const QByteArray& bytes : {texto(buenas), utf16}) {
        escribir(bytes);
        const auto r = importacion::ComenzarTauris(state(), contexto(u"N1"_s), u"0001"_s, ruta);
        ASSERT_FALSE(r.detenida) << r.mensaje.toStdString();
        EXPECT_EQ(filas(u"socio, anilla, comprobacion, club, rosor, nreloj, palreg"_s),
                  QStringList{u"100|16-1|09:15:30|0001||1|10"_s});
    }
}

} // namespace
