#include "venue/avisos/EnvioCorreo.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/net/Correo.h"
#include "platform/text/TextFile.h"
#include "tests/support/Campeonato.h"
#include "tests/support/ServidorSmtp.h"
#include "venue/common/CicloLlegadasOnline.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using colombodromo::Ventana;

namespace {

// A venue window's frame "Envio del Correo" over the live cycle of a venue
// file whose mail settings point at the test's server.
class EnvioCorreo : public testenv::ProgramTest {
protected:
    void montar(Ventana v) {
        state().dbColombodromo = campeonato_test::crearBase(u"Colombodromo.json"_s,
                                                            datos() + colombodromo::archivoBase(v));
        frame_ = new QGroupBox(&ventana_);
        auto* l = new QVBoxLayout(frame_);
        lststatus_ = new QListWidget(frame_);
        lblprogress_ = new QLabel(frame_);
        l->addWidget(lststatus_);
        l->addWidget(lblprogress_);
        frame_->hide();
        ventana_.show();
        envio_ = new colombodromo::EnvioCorreo(v, &ventana_, frame_, lststatus_, lblprogress_);
        envio_->correo().setAutoridades(servidor_.autoridad());
        colombodromo::AjustesCorreo a;
        a.enviar = u"Si"_s;
        a.server = servidor_.servidor();
        a.usuario = u"venue"_s;
        a.pass = kClave;
        a.de = u"avisos@venue.es"_s;
        a.asunto = u"Llegada"_s;
        a.nenviar = u"T"_s;
        colombodromo::guardarCorreo(state().dbColombodromo, state().settings(), v, a);
        state().dbColombodromo.execute(
            u"insert into pderoru (codigo, anilla, licencia, orden, llegada, diall, correo, "
            u"envio, fallo) values ('AB12', '26-9', '10', '1', '12:00:00', '15/06/18', "
            u"'ana@x.es', 'N', '')"_s);
    }
    colombodromo::PaseEnVivo pase(Ventana v, bool entrenamiento = false) {
        colombodromo::PaseEnVivo p;
        p.ventana = v;
        p.marco.codigo = u"AB12"_s;
        p.marco.entrenamiento = entrenamiento;
        p.cartero = envio_->cartero();
        // The Mega pass tells the owners once it has read its arrivals file.
        if (v == Ventana::Mega) {
            p.ajustes.aleer = datos() + u"vivo.txt"_s;
            text::writeLines(p.ajustes.aleer, {u"1"_s});
        }
        return p;
    }
    QString fila() {
        db::Reader rs = state().dbColombodromo.read(u"select envio, fallo from pderoru"_s);
        rs.next();
        return rs.text(0) + u' ' + rs.text(1);
    }
    const QString kClave = u"Cl4ve-Smtp"_s;
    pruebas::ServidorSmtp servidor_{u"venue"_s, kClave};
    QWidget ventana_;
    QGroupBox* frame_ = nullptr;
    QListWidget* lststatus_ = nullptr;
    QLabel* lblprogress_ = nullptr;
    colombodromo::EnvioCorreo* envio_ = nullptr;
};

TEST_F(EnvioCorreo, MostrarEnvioCorreoShowsTheFrameEmptiedWithTheBusyPointer) {
    montar(Ventana::Mega);
    EXPECT_EQ(frame_->title(), u"Envio del Correo"_s);
    EXPECT_EQ(lblprogress_->text(), u"Progreso"_s);
    lststatus_->addItem(u"de antes"_s);
    envio_->MostrarEnvioCorreo();
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(lststatus_->count(), 0);
    EXPECT_EQ(ventana_.cursor().shape(), Qt::WaitCursor);
}

TEST_F(EnvioCorreo, TheLivePassSendsThroughTheWindowAndHidesTheFrameAtItsEnd) {
    for (Ventana v : {Ventana::Deroru, Ventana::Mega}) {
        SCOPED_TRACE(colombodromo::archivoBase(v).toStdString());
        montar(v);
        // A Deroru training tells nobody.
        if (v == Ventana::Deroru) {
            EXPECT_FALSE(colombodromo::CicloLlegadasOnline(state(), pase(v, true)).avisos.activos);
            EXPECT_EQ(fila(), u"N "_s);
        }
        frame_->show();
        const colombodromo::ResultadoCiclo r = colombodromo::CicloLlegadasOnline(state(), pase(v));
        EXPECT_EQ(r.avisos.enviados, 1);
        EXPECT_EQ(fila(), u"S Enviado Correctamente"_s);
        EXPECT_EQ(envio_->efallo(), u"Enviado Correctamente"_s);
        EXPECT_EQ(lblprogress_->text(), QString());
        ASSERT_GT(lststatus_->count(), 0);
        for (int i = 0; i < lststatus_->count(); ++i) {
            EXPECT_FALSE(lststatus_->item(i)->text().contains(kClave));
        }
        EXPECT_TRUE(lststatus_->selectedItems().isEmpty());
        envio_->terminar(r.avisos);
        EXPECT_FALSE(frame_->isVisible());
        EXPECT_NE(ventana_.cursor().shape(), Qt::WaitCursor);
        delete envio_;
        delete frame_;
        state().dbColombodromo.close();
    }
    EXPECT_EQ(servidor_.mensajes().size(), 2);
}

} // namespace
