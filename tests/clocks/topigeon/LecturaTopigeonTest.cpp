/*
 * Drives the Topigeon tab of the clock window as a user would, from choosing a source to storing
 * what was read. One fixture points the web address at a local HTTP server and checks the requests
 * sent, the rows listed and the messages shown. The other writes workbooks to disk, answers the
 * open dialog with them and looks for the stored rows in coldeta. In both, replies and dialog
 * answers must be set up before the click that uses them, since the click runs the whole reading.
 * What matters throughout is when the list and the store button are cleared and when they are left
 * alone.
 */
#include "clocks/topigeon/LecturaTopigeon.h"

#include "tests/clocks/topigeon/LibrosTopigeon.h"
#include "tests/clocks/topigeon/PestanaTopigeon.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/ServidorHttp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using pruebas_topigeon::PestanaTopigeon;

namespace {

const QString kAutorizacion = u"El socio no tiene Autorizacion"_s;

// The server is a member, so each test gets a new one and its list of requests starts empty.
class ServicioTopigeon : public PestanaTopigeon {
protected:
    void SetUp() override {
        PestanaTopigeon::SetUp();
        // Comes after the base SetUp, which prepares the state whose settings are changed here.
        state().settings().setText(Setting::DireccionWeb, servidor.direccion());
    }
    // The source "Api", which the window keeps disabled: tests reach it.
    void elegirApi(relojes::LReloja1& w) {
        // Enabling has to come first: Qt ignores click() on a disabled button, and no request
        // would be sent.
        w.Option22->setEnabled(true);
        w.Option22->click();
    }
    QStringList carreras(relojes::LReloja1& w) {
        QStringList l;
        for (int i = 0; i < w.Combo1->count(); ++i) {
            l << w.Combo1->itemText(i);
        }
        return l;
    }
    pruebas::ServidorHttp servidor;
};

TEST_F(ServicioTopigeon, ListsTheRacesOfTheYearBoxOnce) {
    relojes::LReloja1& w = abrir();
    EXPECT_TRUE(servidor.peticiones().isEmpty()); // "Archivo" asks nothing
    servidor.responder(200, R"({"Status":"OK","Data":[{"raceno":"12","racename":"TALAVERA",)"
                            R"("racedate":"2020-05-12"},{"raceno":"13","racename":null,)"
                            R"("racedate":"2020-05-19"}]})");
    // The year typed here is the one the race list asks for: raceyear=2020 in the request below.
    w.Text29->setText(u"2020"_s);
    elegirApi(w);
    // The second choice asks the service again, as the two equal requests show, but must replace
    // the races and not append them: two entries, not four.
    elegirApi(w);
    // The number fills 10 columns and the name 12, with the date after them. A null name leaves
    // its columns blank: "13" and 20 blanks make the same 22 characters.
    const QStringList esperadas{u"12        TALAVERA    2020-05-12"_s,
                                u"13"_s + QString(20, u' ') + u"2020-05-19"_s};
    EXPECT_EQ(carreras(w), esperadas);
    EXPECT_EQ(w.Combo1->currentText(), esperadas.last());
    EXPECT_TRUE(w.Combo1->isVisibleTo(&w));
    const QString pedida = u"/api/?act=get_racelist&raceno=&raceyear=2020&uname=pepe"
                           u"&ukey=C0FFEE0123456789&clubno=77"_s;
    EXPECT_EQ(servidor.peticiones(), (QStringList{pedida, pedida}));
    // The request carries the real key, but the text shown in the window has asterisks in its
    // place.
    EXPECT_EQ(w.Text30->text(), u"URL: "_s + servidor.direccion() +
                                    u"/api/, Race: , Year: 2020, Name: pepe, "
                                    u"Key: ****************, Club: 77"_s);

    // "No Data" and a failure leave the races as they were.
    servidor.responder(200, R"({"Status":"No Data"})");
    dialogs()
        .expectMessage(u"No hay datos en la dirección indicada.\nRevise los datos de conexión."_s)
        .title(QString());
    elegirApi(w);
    // The body is HTML, yet the message names the HTTP status: a failed status is reported as such
    // and not as damaged JSON.
    servidor.responder(503, "<html>Mantenimiento</html>", "text/html");
    dialogs()
        .expectMessage(u"No se ha podido leer la respuesta del servicio web ("_s +
                       servidor.direccion() +
                       u"/api/): el servidor respondió con el estado HTTP 503."_s)
        .title(u"Aviso"_s);
    elegirApi(w);
    EXPECT_EQ(carreras(w), esperadas);
}

TEST_F(ServicioTopigeon, ArrivalsAndBasketingOfTheRaceTypedInTheWorkingSeason) {
    relojes::LReloja1& w = abrir();
    servidor.responder(200, R"({"Status":"OK","Data":[]})");
    // A year other than the working season, to show that the box counts for the race list only:
    // the arrivals request below still says raceyear=2021.
    w.Text29->setText(u"2019"_s);
    elegirApi(w);
    // The blanks around the number must not reach the request, which says raceno=12.
    w.Text31->setText(u" 12 "_s);
    servidor.responder(200, R"({"Status":"OK","Data":[{"pring_no":"ESP21-0123456",)"
                            R"("ringno":"E1","backtime":"2021-10-14 12:12:12.583","raceno":"12",)"
                            R"("sex":"C","color":"AZUL","markorder":2}]})");
    w.Command15->click();
    // backtime is split at its blank, the time keeping its fraction and the date turned round to
    // 14/10/2021. Sex C is listed as M, and sex, colour and mark order are joined in the last
    // column.
    EXPECT_EQ(lista(), (QList<QStringList>{{u"1"_s, u"ESP21-0123456"_s, u"E1"_s, u"12:12:12.583"_s,
                                            u"14/10/2021"_s, u"12"_s, u"M  AZUL  2"_s}}));
    EXPECT_EQ(w.Label87->text(), u"1 Palomas Leidas"_s);
    EXPECT_TRUE(w.Command16->isEnabled());
    EXPECT_EQ(servidor.peticiones().last(), u"/api/?act=get_race&raceno=12&raceyear=2021&uname=pepe"
                                            u"&ukey=C0FFEE0123456789&clubno=77"_s);

    // "No Data": the button emptied the list; the store button stays as it was.
    servidor.responder(200, R"({"Status":"No Data"})");
    dialogs().expectMessage(
        u"No hay datos en la dirección indicada.\nRevise los datos de conexión."_s);
    w.Command15->click();
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_TRUE(w.Command16->isEnabled());

    // An empty list of the basketing request.
    w.Option25->click();
    // An OK reply with no rows is a reading of zero pigeons: it shows the count and disables the
    // store button, whereas "No Data" gives a message and leaves the button alone.
    servidor.responder(200, R"({"Status":"OK","Data":[]})");
    w.Command15->click();
    EXPECT_EQ(w.Label87->text(), u"0 Palomas Leidas"_s);
    EXPECT_FALSE(w.Command16->isEnabled());
    // Basketing uses another action and another name for the year: get_marked with markedyear,
    // where arrivals use get_race with raceyear.
    EXPECT_EQ(servidor.peticiones().last(),
              u"/api/?act=get_marked&raceno=12&markedyear=2021&uname=pepe"
              u"&ukey=C0FFEE0123456789&clubno=77"_s);
    EXPECT_FALSE(w.Text30->text().contains(u"C0FFEE"_s));

    // An incomplete account asks nothing.
    w.Text32->clear();
    dialogs().expectMessage(kAutorizacion).title(u"Aviso"_s);
    w.Command15->click();
    // One race list and three readings make four; the click with the incomplete account added
    // none.
    EXPECT_EQ(servidor.peticiones().size(), 4);
}

// A reply read only in part lists nothing and leaves nothing to store, also
// after a reading that listed rows.
TEST_F(ServicioTopigeon, AReplyReadOnlyInPartIsAFailedReply) {
    relojes::LReloja1& w = abrir();
    servidor.responder(200, R"({"Status":"OK","Data":[]})");
    elegirApi(w);
    w.Text31->setText(u"12"_s);
    const QByteArray llegada = R"({"pring_no":"ESP21-0123456","ringno":"E1",)"
                               R"("backtime":"2021-10-14 12:12:12.583","raceno":"12"})";
    // Three ways of being readable only in part: a text cut inside a string, a number too large
    // for the decimal type, and nesting beyond the reader's 64 levels. The first and third hold a
    // complete arrival before the damage, so listing whatever could be read would show a row.
    const struct {
        const char* nombre;
        QByteArray cuerpo;
    } casos[] = {
        {"cut inside its second element",
         R"({"Status":"OK","Data":[)" + llegada +
             R"(,{"pring_no":"ESP21-0123457","backtime":"2021-10-14 00:00:0)"},
        {"a ring number of 30 digits",
         R"({"Status":"OK","Data":[{"pring_no":"ESP21-0123456","ringno":)"
         R"(123456789012345678901234567890,"backtime":"2021-10-14 12:12:12.583"}]})"},
        {"nested a thousand deep", R"({"Status":"OK","Data":[)" + llegada + "," +
                                       QByteArray(1000, '[') + QByteArray(1000, ']') + "]}"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A good reading first, so that there is a row, an enabled button and a count for the
        // failed one to clear. Without it the checks at the end would pass on a window that was
        // never filled.
        servidor.responder(200, R"({"Status":"OK","Data":[)" + llegada + "]}");
        w.Command15->click();
        ASSERT_EQ(lista().size(), 1);
        ASSERT_TRUE(w.Command16->isEnabled());

        servidor.responder(200, c.cuerpo);
        dialogs()
            .expectMessage(u"No se ha podido leer la respuesta del servicio web ("_s +
                           servidor.direccion() +
                           u"/api/): la respuesta está incompleta o dañada."_s)
            .title(u"Aviso"_s);
        w.Command15->click();
        EXPECT_TRUE(lista().isEmpty());
        // Stricter than after "No Data": the button is disabled too, and the count is blanked
        // instead of showing 0.
        EXPECT_FALSE(w.Command16->isEnabled());
        EXPECT_TRUE(w.Label87->text().isEmpty());
    }
}

// The vendor's workbooks through "M Peticion al Servidor" with "Archivo" and
// "Xls", and the store of what they list.
class LibroEnPestana : public PestanaTopigeon {
protected:
    QString libro(const QString& titulo, const pruebas_topigeon::Celdas& celdas) {
        const QString ruta = programFolder() + u"/"_s + titulo;
        // The text before the first dot of the file name is passed on as well: Final_AB for
        // Final_AB.xls.
        pruebas_topigeon::escribirLibro(ruta, titulo.left(titulo.indexOf(u'.')), celdas);
        return ruta;
    }
    QVariant col(const QString& anilla, const QString& c) {
        db::Recordset rs = state().dbPal.openRecordset(
            u"select * from coldeta where codigo = 'R1' and socio = '100' and anilla = ?"_s,
            {anilla});
        // The marker tells a pigeon that was not stored from one whose column is null or empty.
        return rs.eof() ? QVariant(u"<no row>"_s) : rs.value(c);
    }
};

TEST_F(LibroEnPestana, ReadsTheFinalWorkbookAndStoresIt) {
    relojes::LReloja1& w = abrir();
    const QString ruta = libro(u"Final_AB.xls"_s, pruebas_topigeon::finalAB());
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    w.Command15->click();
    ASSERT_EQ(lista().size(), 2);
    EXPECT_EQ(lista()[1], (QStringList{u"2"_s, u"ESP 21-88"_s, u"CHIP10 "_s, u"08:01:02"_s,
                                       u"15/10/2021"_s, u"AB.xls "_s, u" "_s}));
    EXPECT_EQ(w.Label87->text(), u"2 Palomas Leidas"_s);
    EXPECT_TRUE(w.Command16->isEnabled());

    // Answering No stores nothing and leaves the pigeons-sent box.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No).title(u"Aviso"_s);
    w.Command16->click();
    EXPECT_EQ(col(u"21-88"_s, u"anilla"_s), QVariant(u"<no row>"_s));
    EXPECT_EQ(datos_.palenv, u"sin tocar"_s);
    // palsocs goes up after a No as well; it is 2 once the Yes below has been handled.
    EXPECT_EQ(datos_.palsocs, 1);

    // Arrivals on the 14th and 15th of a race released on 13/10/21: days 2 and 3.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    w.Command16->click();
    EXPECT_EQ(datos_.palenv, u"2"_s);
    EXPECT_EQ(w.Label88->text(), u"Palomas Grabadas: 2"_s);
    EXPECT_FALSE(w.Command16->isEnabled());
    EXPECT_EQ(col(u"21-123456"_s, u"comprobacion"_s), QVariant(u"10:15:30"_s));
    EXPECT_EQ(col(u"21-123456"_s, u"dia"_s), QVariant(u"2"_s));
    EXPECT_EQ(col(u"21-88"_s, u"dia"_s), QVariant(u"3"_s));
    EXPECT_EQ(col(u"21-88"_s, u"palenv"_s), QVariant(2));
    // The store appends a blank to the chip as listed: "CHIP10 " becomes "CHIP10  ".
    EXPECT_EQ(col(u"21-88"_s, u"rosor"_s), QVariant(u"CHIP10  "_s));
    EXPECT_EQ(col(u"21-88"_s, u"apertura"_s), QVariant(u"Si"_s));
    EXPECT_EQ(datos_.palsocs, 2);
}

// The season held by another copy of the program as the reading is stored:
// nothing is stored, the window stays with the reading, and "Grabar" stores
// it once the file is free.
TEST_F(LibroEnPestana, AReadingRefusedByABusySeasonIsStoredOnceTheFileIsFree) {
    relojes::LReloja1& w = abrir();
    dialogs().expectOpenFile(u"Abrir"_s, libro(u"Final_AB.xls"_s, pruebas_topigeon::finalAB()));
    w.Command15->click();
    // A copy of the rows, to prove after the refusal that the list was neither emptied nor read
    // again.
    const QList<QStringList> leidas = lista();
    ASSERT_EQ(leidas.size(), 2);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    // The click runs while the season file is held, so the Yes answered above leads to a refusal
    // and not to a store.
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s, [&] { w.Command16->click(); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(lista(), leidas);
    EXPECT_TRUE(w.Command16->isEnabled());
    EXPECT_EQ(col(u"21-88"_s, u"anilla"_s), QVariant(u"<no row>"_s));
    EXPECT_EQ(datos_.palenv, u"sin tocar"_s);
    EXPECT_EQ(datos_.palsocs, 0);
    // The question is asked again on the second try, but no open dialog is expected: the rows come
    // from the reading still in the window.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    w.Command16->click();
    EXPECT_EQ(col(u"21-88"_s, u"dia"_s), QVariant(u"3"_s));
    EXPECT_EQ(datos_.palsocs, 1);
    // A completed store closes the window, where the refused one had left it open.
    EXPECT_FALSE(w.isVisible());
}

TEST_F(LibroEnPestana, AWorkbookOfTheOtherKindIsRefused) {
    relojes::LReloja1& w = abrir(entrada::Modo::Encestar);
    // Opening the window in basketing mode must already select the basketing option; no click is
    // made here.
    EXPECT_TRUE(w.Option25->isChecked());
    const QString enceste = libro(u"Basketing_R12.xls"_s, pruebas_topigeon::encesteR12());
    dialogs().expectOpenFile(u"Abrir"_s, enceste);
    w.Command15->click();
    EXPECT_EQ(lista().size(), 2);
    EXPECT_TRUE(w.Command16->isEnabled());

    // The same workbook is now offered as arrivals. The refusal must also drop the basketing rows
    // listed before, since with the button still enabled they could be stored as arrivals.
    w.Option26->click();
    dialogs().expectOpenFile(u"Abrir"_s, enceste);
    dialogs()
        .expectMessage(u"No es un archivo de Comprobacion"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    w.Command15->click();
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_FALSE(w.Command16->isEnabled());
}

} // namespace
