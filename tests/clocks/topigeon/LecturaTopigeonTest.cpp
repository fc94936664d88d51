#include "clocks/topigeon/LecturaTopigeon.h"

#include "tests/clocks/topigeon/PestanaTopigeon.h"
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

class ServicioTopigeon : public PestanaTopigeon {
protected:
    void SetUp() override {
        PestanaTopigeon::SetUp();
        state().settings().setText(Setting::DireccionWeb, servidor.direccion());
    }
    // The source "Api", which the window keeps disabled: tests reach it.
    void elegirApi(relojes::LReloja1& w) {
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
    w.Text29->setText(u"2020"_s);
    elegirApi(w);
    elegirApi(w);
    const QStringList esperadas{u"12        TALAVERA    2020-05-12"_s,
                                u"13"_s + QString(20, u' ') + u"2020-05-19"_s};
    EXPECT_EQ(carreras(w), esperadas);
    EXPECT_EQ(w.Combo1->currentText(), esperadas.last());
    EXPECT_TRUE(w.Combo1->isVisibleTo(&w));
    const QString pedida = u"/api/?act=get_racelist&raceno=&raceyear=2020&uname=pepe"
                           u"&ukey=C0FFEE0123456789&clubno=77"_s;
    EXPECT_EQ(servidor.peticiones(), (QStringList{pedida, pedida}));
    EXPECT_EQ(w.Text30->text(), u"URL: "_s + servidor.direccion() +
                                    u"/api/, Race: , Year: 2020, Name: pepe, "
                                    u"Key: ****************, Club: 77"_s);

    // "No Data" and a failure leave the races as they were.
    servidor.responder(200, R"({"Status":"No Data"})");
    dialogs()
        .expectMessage(u"No hay datos en la dirección indicada.\nRevise los datos de conexión."_s)
        .title(QString());
    elegirApi(w);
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
    w.Text29->setText(u"2019"_s);
    elegirApi(w);
    w.Text31->setText(u" 12 "_s);
    servidor.responder(200, R"({"Status":"OK","Data":[{"pring_no":"ESP21-0123456",)"
                            R"("ringno":"E1","backtime":"2021-10-14 12:12:12.583","raceno":"12",)"
                            R"("sex":"C","color":"AZUL","markorder":2}]})");
    w.Command15->click();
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
    servidor.responder(200, R"({"Status":"OK","Data":[]})");
    w.Command15->click();
    EXPECT_EQ(w.Label87->text(), u"0 Palomas Leidas"_s);
    EXPECT_FALSE(w.Command16->isEnabled());
    EXPECT_EQ(servidor.peticiones().last(),
              u"/api/?act=get_marked&raceno=12&markedyear=2021&uname=pepe"
              u"&ukey=C0FFEE0123456789&clubno=77"_s);
    EXPECT_FALSE(w.Text30->text().contains(u"C0FFEE"_s));

    // An incomplete account asks nothing.
    w.Text32->clear();
    dialogs().expectMessage(kAutorizacion).title(u"Aviso"_s);
    w.Command15->click();
    EXPECT_EQ(servidor.peticiones().size(), 4);
}

} // namespace
