/*
 * Checks the client of the Topigeon web service from both ends: the address built for each request
 * and what is made of the reply. The first tests work on values alone, feeding JSON text through
 * LeerJson to the functions that shape race entries and list rows. The ServicioLocal tests send
 * real requests through pedir to a local HTTP server, which is told its next reply beforehand.
 * Each outcome is told apart by Fin: data, no data or failure with a message.
 */
#include "clocks/topigeon/ServicioTopigeon.h"

#include "tests/support/ServidorHttp.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using topigeon::Acto;
using topigeon::DatosPeticion;
using topigeon::LeerJson;
using Fin = topigeon::RespuestaServicio::Fin;

namespace {

// Race and user carry blanks on both sides on purpose: the expected addresses have "12" and
// "pepe", so the tests also prove that these are trimmed. Tests change single fields of the
// returned copy.
DatosPeticion datos(Acto acto) {
    DatosPeticion d;
    d.direccion = u"https://servicio.example"_s;
    d.acto = acto;
    d.carrera = u" 12 "_s;
    d.ano = u"2024"_s;
    d.usuario = u" pepe "_s;
    d.clave = u"0123456789abcdef"_s;
    d.club = u"77"_s;
    return d;
}

// The whole address is compared, so the order of the keys counts. Carreras sends raceno empty
// although a race is set, and Enceste names its year markedyear instead of raceyear.
TEST(PeticionTopigeon, AsksTheSixKeysInTheirOrder) {
    DatosPeticion raro = datos(Acto::Llegadas);
    // Both values hold characters that would break the query if sent plainly: "&" would start a
    // new key. They must go out percent-encoded as UTF-8, so "ñ" becomes %C3%B1 and "/" becomes
    // %2F.
    raro.usuario = u"ana & luis"_s;
    raro.club = u"7/7ñ"_s;
    // The setting naming the whole base already.
    DatosPeticion conApi = datos(Acto::Llegadas);
    // Blanks and the final slash must not lead to a doubled "/api/api/" or "//". The next case has
    // no final slash and capitals: "API" is recognised, kept as written, and given its slash.
    conApi.direccion = u" https://servicio.example/api/ "_s;
    DatosPeticion conApi2 = datos(Acto::Llegadas);
    conApi2.direccion = u"https://servicio.example/API"_s;
    const struct {
        DatosPeticion d;
        QString direccion;
    } casos[] = {
        {datos(Acto::Carreras),
         u"https://servicio.example/api/?act=get_racelist&raceno=&raceyear=2024&uname=pepe"
         u"&ukey=0123456789abcdef&clubno=77"_s},
        {datos(Acto::Enceste),
         u"https://servicio.example/api/?act=get_marked&raceno=12&markedyear=2024&uname=pepe"
         u"&ukey=0123456789abcdef&clubno=77"_s},
        {datos(Acto::Llegadas),
         u"https://servicio.example/api/?act=get_race&raceno=12&raceyear=2024&uname=pepe"
         u"&ukey=0123456789abcdef&clubno=77"_s},
        {raro, u"https://servicio.example/api/?act=get_race&raceno=12&raceyear=2024"
               u"&uname=ana%20%26%20luis&ukey=0123456789abcdef&clubno=7%2F7%C3%B1"_s},
        {conApi, u"https://servicio.example/api/?act=get_race&raceno=12&raceyear=2024&uname=pepe"
                 u"&ukey=0123456789abcdef&clubno=77"_s},
        {conApi2, u"https://servicio.example/API/?act=get_race&raceno=12&raceyear=2024&uname=pepe"
                  u"&ukey=0123456789abcdef&clubno=77"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direccion.toStdString());
        EXPECT_EQ(topigeon::direccionPeticion(c.d), c.direccion);
    }
    // The summary shows the base address without its query, and the 16 characters of the key as 16
    // asterisks.
    EXPECT_EQ(topigeon::resumenPeticion(datos(Acto::Carreras)),
              u"URL: https://servicio.example/api/, Race: , Year: 2024, Name: pepe, "
              u"Key: ****************, Club: 77"_s);
    EXPECT_EQ(topigeon::resumenPeticion(datos(Acto::Enceste)),
              u"URL: https://servicio.example/api/, Race: 12, Year: 2024, Name: pepe, "
              u"Key: ****************, Club: 77"_s);
}

// An entry is the race number in 8 characters, the name in 10 and the date, with two blanks
// between them. Longer texts are cut, "1234567890" to "12345678"; shorter ones are padded, so 7 is
// followed by 7 blanks of padding and the 2 of the gap. Elements of the array are counted from 1.
TEST(PeticionTopigeon, RaceChoiceEntriesHaveTheirWidths) {
    const topigeon::LecturaJson j =
        LeerJson(u"[{raceno:'1234567890',racename:'VALDEPEÑAS DE JAEN',racedate:'2024-05-12'},"
                 u"{raceno:'R12',racename:null,racedate:'12/05/2024'},"
                 u"{raceno:7,racename:'TALAVERA'}]"_s);
    EXPECT_EQ(topigeon::entradaCarrera(j.raiz[1]), u"12345678  VALDEPEÑAS  2024-05-12"_s);
    // A null name counts as a blank: its field is 10 blanks.
    EXPECT_EQ(topigeon::entradaCarrera(j.raiz[2]),
              u"R12     "_s + u"  "_s + QString(10, u' ') + u"  12/05/2024"_s);
    // With no date the entry still ends in four blanks: two that fill "TALAVERA" up to 10 and the
    // two before the date.
    EXPECT_EQ(topigeon::entradaCarrera(j.raiz[3]), u"7         TALAVERA    "_s);
}

TEST(PeticionTopigeon, ListRowsOfBasketingAndArrivals) {
    const topigeon::LecturaJson enceste = LeerJson(
        u"[{pringno:'ESP21-0123456',epringno:'E0001',raceno:'12',markorder:1},{raceno:'12'}]"_s);
    const QList<topigeon::FilaTopigeon> e = topigeon::filasServicio(enceste.raiz, true);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].columnas(),
              (QStringList{u"1"_s, u"ESP21-0123456"_s, u"E0001"_s, {}, {}, u"12"_s, u"1"_s}));
    // A missing key leaves its column empty instead of failing. The row number is counted, not
    // taken from the reply.
    EXPECT_EQ(e[1].columnas(), (QStringList{u"2"_s, {}, {}, {}, {}, u"12"_s, {}}));

    // Arrivals use other key names than basketing: pring_no and ringno where that has pringno and
    // epringno.
    const topigeon::LecturaJson llegadas =
        LeerJson(u"[{pring_no:'ESP21-0123456',ringno:'E0001',backtime:'2021-10-14 12:12:12.583',"
                 u"raceno:'12',sex:'C',color:'AZUL',markorder:2},"
                 u"{pring_no:'ESP21-7',ringno:'E0002',backtime:'ayer 12:12:12',raceno:'12',sex:'H',"
                 u"color:'ROJA',markorder:3}]"_s);
    const QList<topigeon::FilaTopigeon> l = topigeon::filasServicio(llegadas.raiz, false);
    ASSERT_EQ(l.size(), 2);
    // The moment is split into time and day, and the day is turned from 2021-10-14 into
    // 14/10/2021. The last column joins sex, colour and order with two blanks between them; the
    // sex "C" is shown as "M".
    EXPECT_EQ(l[0].columnas(),
              (QStringList{u"1"_s, u"ESP21-0123456"_s, u"E0001"_s, u"12:12:12.583"_s,
                           u"14/10/2021"_s, u"12"_s, u"M  AZUL  2"_s}));
    // Another sex letter as sent; a date that does not read is kept for the
    // store to refuse by name.
    EXPECT_EQ(l[1].observ, u"H  ROJA  3"_s);
    // The day part is the first 11 characters of the moment, here "ayer 12:12:", left as it is
    // because it is no date.
    EXPECT_EQ(l[1].dia, u"ayer 12:12:"_s);
}

// The local service: what the client makes of each reply.
class ServicioLocal : public ::testing::Test {
protected:
    // The address is asked of the server in each call, so requests go to the one this test
    // started.
    DatosPeticion datosLocales() {
        DatosPeticion d = datos(Acto::Llegadas);
        d.direccion = servidor.direccion();
        d.clave = u"C0FFEE0123456789"_s;
        return d;
    }
    pruebas::ServidorHttp servidor;
};

TEST_F(ServicioLocal, ReadsTheDataArray) {
    servidor.responder(200, R"({"Status":"OK","Data":[{"raceno":"12"},{"raceno":"13"}]})");
    const topigeon::RespuestaServicio r = topigeon::pedir(datosLocales());
    EXPECT_EQ(r.fin, Fin::Datos);
    EXPECT_EQ(r.datos.Count(), 2);
    // Checked before the later calls add their own requests: the list must hold exactly this one.
    EXPECT_EQ(servidor.peticiones(),
              QStringList{u"/api/?act=get_race&raceno=12&raceyear=2024&uname=pepe"
                          u"&ukey=C0FFEE0123456789&clubno=77"_s});

    servidor.responder(200, R"({"Status":"OK","Data":[]})");
    const topigeon::RespuestaServicio vacia = topigeon::pedir(datosLocales());
    // An empty list is still a successful answer with a count of 0. SinDatos comes from the Status
    // text instead, and then no "Data" is needed.
    EXPECT_EQ(vacia.fin, Fin::Datos);
    EXPECT_EQ(vacia.datos.Count(), 0);

    servidor.responder(200, R"({"Status":"No Data"})");
    const topigeon::RespuestaServicio nada = topigeon::pedir(datosLocales());
    EXPECT_EQ(nada.fin, Fin::SinDatos);
    EXPECT_EQ(nada.mensaje,
              u"No hay datos en la dirección indicada.\nRevise los datos de conexión."_s);
}

// The arrivals reply cut after the time of its second pigeon began.
const QByteArray kCortada = R"({"Status":"OK","Data":[{"pring_no":"ESP21-1","ringno":"E1",)"
                            R"("backtime":"2021-10-14 12:12:12"},{"pring_no":"ESP21-2",)"
                            R"("ringno":"E2","backtime":"2021-10-14 00:00:0)";
const QString kDanada = u"la respuesta está incompleta o dañada."_s;

// Each bad reply must end in Fallo with its exact message, and what is logged meanwhile must not
// contain the key. The handler is put back before the log is examined.
TEST_F(ServicioLocal, NamesWhatFailedAndNeverTheKey) {
    QStringList registro;
    // The message handler is a plain function pointer, so the lambda cannot capture registro. It
    // reaches it through this static pointer, which has to be set before the handler is installed.
    static QStringList* destino = nullptr;
    destino = &registro;
    const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { *destino << m; });
    // The address named in the message stops at "/api/", so the query with the key is not part of
    // it.
    const QString base = u"No se ha podido leer la respuesta del servicio web ("_s +
                         servidor.direccion() + u"/api/): "_s;
    pruebas::ServidorHttp::Respuesta silencio;
    silencio.silencio = true;
    // The cases separate a reply of the wrong shape from one that is damaged. The HTTP 500 case
    // carries a body that would be good with status 200, so the status must decide first. The cut
    // reply has a complete first pigeon, yet it fails as a whole. The 30-digit number and the
    // nested arrays are well-formed JSON, but must be refused all the same.
    const struct {
        const char16_t* nombre;
        pruebas::ServidorHttp::Respuesta respuesta;
        QString mensaje;
    } casos[] = {
        {u"an HTTP error",
         {500, R"({"Status":"OK","Data":[]})", "application/json", false},
         base + u"el servidor respondió con el estado HTTP 500."_s},
        {u"a silent server", silencio, base + u"el servidor no ha respondido en 1 segundos."_s},
        {u"an HTML page",
         {200, "<html><body>Mantenimiento</body></html>", "text/html", false},
         base + u"no es un objeto con \"Status\" y una lista \"Data\"."_s},
        {u"no Status",
         {200, R"({"Data":[]})", "application/json", false},
         base + u"no es un objeto con \"Status\" y una lista \"Data\"."_s},
        {u"Data no array",
         {200, R"({"Status":"OK","Data":{"raceno":1}})", "application/json", false},
         base + u"no es un objeto con \"Status\" y una lista \"Data\"."_s},
        {u"an array",
         {200, R"([{"Status":"OK"}])", "application/json", false},
         base + u"no es un objeto con \"Status\" y una lista \"Data\"."_s},
        {u"a reply cut inside its second element",
         {200, kCortada, "application/json", false},
         base + kDanada},
        {u"a ring number of 30 digits",
         {200,
          R"({"Status":"OK","Data":[{"pring_no":"ESP21-1","ringno":)"
          R"(123456789012345678901234567890,"backtime":"2021-10-14 12:00:00"}]})",
          "application/json", false},
         base + kDanada},
        {u"a thousand nested arrays",
         {200, R"({"Status":"OK","Data":)" + QByteArray(1000, '[') + QByteArray(1000, ']') + "}",
          "application/json", false},
         base + kDanada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nombre).toStdString());
        servidor.responder(c.respuesta);
        // A limit of 1 second keeps the silent server's case short, and is the 1 in its expected
        // message.
        const topigeon::RespuestaServicio r = topigeon::pedir(datosLocales(), 1);
        EXPECT_EQ(r.fin, Fin::Fallo);
        EXPECT_EQ(r.mensaje, c.mensaje);
    }
    qInstallMessageHandler(anterior);
    for (const QString& l : registro) {
        // "C0FFEE" is how the key set in datosLocales begins, so even a part of the key from its
        // start would be found.
        EXPECT_FALSE(l.contains(u"C0FFEE"_s)) << l.toStdString();
    }
}

} // namespace
