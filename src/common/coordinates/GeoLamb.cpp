#include "common/coordinates/GeoLamb.h"

#include "common/coordinates/GeograficasALambert.h"
#include "common/coordinates/LecturaCajas.h"
#include "core/ProgramState.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace coords {

GeoLamb::GeoLamb(ProgramState& state, QWidget* parent) : FormularioConversion(state, parent) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Conv. de Coordenadas Geograficas a Lambert"_s);

    Text1 = caja(u"Text1"_s, 2);
    Text2 = caja(u"Text2"_s, 2);
    Text7 = caja(u"Text7"_s, 4);
    Text8 = caja(u"Text8"_s, 2);
    Text9 = caja(u"Text9"_s, 2);
    Text10 = caja(u"Text10"_s, 4);
    Text6 = caja(u"Text6"_s, 1);
    Text6->setText(u"W"_s);
    Text3 = caja(u"Text3"_s, 0);
    Text4 = caja(u"Text4"_s, 0);
    Text3->setReadOnly(true);
    Text4->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    Text4->setFocusPolicy(Qt::NoFocus);
    Command1 = boton(u"Command1"_s, u"&Ver"_s);
    Command2 = boton(u"Command2"_s, u"&Salir"_s);
    Command3 = boton(u"Command3"_s, u"&Otra"_s);

    auto fila = [](QWidget* padre, std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout(padre);
        for (QWidget* w : ws) {
            l->addWidget(w);
        }
        return l;
    };
    auto* longitud = new QGroupBox(u"Longitud ( X )  Gr / Mi / Seg"_s, this);
    fila(longitud, {Text1, Text2, Text7});
    auto* latitud = new QGroupBox(u"Latitud  ( Y ) Gr / Mi / Seg"_s, this);
    fila(latitud, {Text8, Text9, Text10});
    auto* geograficas = new QGroupBox(u"Geograficas"_s, this);
    auto* lg = new QGridLayout(geograficas);
    lg->addWidget(longitud, 0, 0, 1, 2);
    lg->addWidget(latitud, 1, 0, 1, 2);
    auto* etiquetaWE = new QLabel(u"&W/E"_s, geograficas);
    etiquetaWE->setBuddy(Text6);
    lg->addWidget(etiquetaWE, 2, 0);
    lg->addWidget(Text6, 2, 1);

    auto* lambert = new QGroupBox(u"Lambert"_s, this);
    auto* ll = new QGridLayout(lambert);
    ll->addWidget(new QLabel(u"Abscisa ( X ) :"_s, lambert), 0, 0);
    ll->addWidget(Text3, 0, 1);
    ll->addWidget(new QLabel(u"Ordenada ( Y ) :"_s, lambert), 1, 0);
    ll->addWidget(Text4, 1, 1);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(geograficas);
    arriba->addWidget(new QLabel(u"---->"_s, this));
    arriba->addWidget(lambert);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    botones->addWidget(Command3);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(botones);

    ordenDeFoco({Text1, Text2, Text7, Text8, Text9, Text10, Text6, Command1, Command2, Command3});
    setPrimeraCaja(Text1);

    ui::onClicked(Command1, state_.services.dialogs, [this] { ver(); });
    ui::onClicked(Command2, state_.services.dialogs, [this] { salir(); });
    ui::onClicked(Command3, state_.services.dialogs, [this] { otra(); });

    Command1->setEnabled(false);
    Command3->setEnabled(false);
}

void GeoLamb::reiniciar() {
    ponerSeleccionado(Text1, u"00"_s);
    for (QLineEdit* c : {Text2, Text7, Text8, Text9, Text10, Text6, Text3, Text4}) {
        c->clear();
    }
    Command1->setEnabled(false);
    Command3->setEnabled(false);
}

void GeoLamb::alEntrar(QLineEdit* c) {
    if (c == Text1) {
        reiniciar();
    } else if (c == Text2 || c == Text8 || c == Text9) {
        ponerSeleccionado(c, u"00"_s);
    } else if (c == Text7 || c == Text10) {
        ponerSeleccionado(c, u"00,0"_s);
    } else if (c == Text6) {
        ponerSeleccionado(c, u"W"_s);
    }
}

QString GeoLamb::alSalir(QLineEdit* c) {
    if (c == Text1) {
        return Text1->text().isEmpty() ? u"Abcisa Incorrecta "_s : QString();
    }
    if (c == Text2 || c == Text9) {
        return entre0y59(c->text()) ? QString() : u"Minutos Incorrecto "_s;
    }
    // Seconds are read with a comma or a point; what cannot be read is
    // refused, naming the box, instead of being taken as 0.
    if (c == Text7) {
        bool leido = false;
        const double v = lecturaSegundos(c->text(), &leido);
        if (!leido) {
            return u"Segundos de Longitud Incorrectos (ejemplo: 30,5)"_s;
        }
        if (!entre0y59(c->text())) {
            return u"Segundos Incorrecto "_s;
        }
        longts = v;
        return {};
    }
    if (c == Text10) {
        bool leido = false;
        lecturaSegundos(c->text(), &leido);
        if (!leido) {
            return u"Segundos de Latitud Incorrectos (ejemplo: 30,5)"_s;
        }
        lats1 = c->text();
        return {};
    }
    if (c == Text6) {
        Text6->setText(Text6->text().toUpper());
        if (Text6->text() == u"W"_s || Text6->text() == u"E"_s) {
            Command1->setEnabled(true);
            enfocarLuego(Command1);
            return {};
        }
        return u"Orientacion erronea  W/E"_s;
    }
    return {};
}

bool GeoLamb::cierraConEsc(const QWidget* w) const {
    return w == Text1 || w == Text8;
}

namespace {

double segundos(const QString& texto) {
    bool leido = false;
    return lecturaSegundos(texto, &leido);
}

} // namespace

void GeoLamb::ver() {
    if (ocupado()) {
        return;
    }
    const auto punto =
        GeograficasALambert(lecturaInicial(Text1->text()), lecturaInicial(Text2->text()), longts,
                            lecturaInicial(Text8->text()), lecturaInicial(Text9->text()),
                            segundos(lats1), pos, Text6->text());
    if (!punto) {
        aviso(mensajeFueraDeRango());
        return;
    }
    Text3->setText(QString::number(punto->x));
    Text4->setText(QString::number(punto->y));
    Command3->setEnabled(true);
    Command1->setEnabled(false);
}

void GeoLamb::otra() {
    volverAlPrincipio();
}

void GeoLamb::salir() {
    if (ocupado()) {
        return;
    }
    if (Text1->hasFocus() && Text1->text().isEmpty()) {
        aviso(u"Abcisa Incorrecta "_s);
        return;
    }
    reject();
}

} // namespace coords
