#include "common/coordinates/lamutm.h"

#include "common/coordinates/GeograficasAUtm.h"
#include "common/coordinates/LambertAGeograficas.h"
#include "common/coordinates/LecturaCajas.h"
#include "common/coordinates/PasarSociosLambertAUtm.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace coords {

namespace {

// The pass takes a moment on a large season and does not yield meanwhile.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace

lamutm::lamutm(ProgramState& state, QWidget* parent) : FormularioConversion(state, parent) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Conv. de Coordenadas Lambert a UTM Huso 30"_s);

    Text1 = caja(u"Text1"_s, 7);
    Text2 = caja(u"Text2"_s, 7);
    Text6 = caja(u"Text6"_s, 1);
    Text6->setText(u"W"_s);
    Text3 = caja(u"Text3"_s, 0);
    Text4 = caja(u"Text4"_s, 0);
    Text5 = caja(u"Text5"_s, 0);
    for (QLineEdit* r : {Text3, Text4, Text5}) {
        r->setReadOnly(true);
        r->setFocusPolicy(Qt::NoFocus);
    }
    Command1 = boton(u"Command1"_s, u"&Ver"_s);
    Command2 = boton(u"Command2"_s, u"&Salir"_s);
    Command3 = boton(u"Command3"_s, u"&Otra"_s);
    Command4 = boton(u"Command4"_s, u"&Actualizar Socios"_s);

    auto* lambert = new QGroupBox(u"Lambert"_s, this);
    auto* ll = new QGridLayout(lambert);
    auto* etiquetaX = new QLabel(u"Abcisa ( &X ) :"_s, lambert);
    etiquetaX->setBuddy(Text1);
    auto* etiquetaY = new QLabel(u"Ordenada ( &Y ) "_s, lambert);
    etiquetaY->setBuddy(Text2);
    auto* etiquetaWE = new QLabel(u"&W/E"_s, lambert);
    etiquetaWE->setBuddy(Text6);
    ll->addWidget(etiquetaX, 0, 0);
    ll->addWidget(Text1, 0, 1);
    ll->addWidget(etiquetaY, 1, 0);
    ll->addWidget(Text2, 1, 1);
    ll->addWidget(etiquetaWE, 2, 0);
    ll->addWidget(Text6, 2, 1);

    auto* utm = new QGroupBox(u"UTM Huso 30"_s, this);
    auto* lu = new QGridLayout(utm);
    lu->addWidget(new QLabel(u"Abcisa ( X ) :"_s, utm), 0, 0);
    lu->addWidget(Text3, 0, 1);
    lu->addWidget(new QLabel(u"Ordenada ( Y ) :"_s, utm), 1, 0);
    lu->addWidget(Text4, 1, 1);
    lu->addWidget(new QLabel(u"Huso : "_s, utm), 2, 0);
    lu->addWidget(Text5, 2, 1);

    Frame3 = new QGroupBox(u"Pregunta"_s, this);
    Frame3->setObjectName(u"Frame3"_s);
    auto* lp = new QVBoxLayout(Frame3);
    lp->addWidget(new QLabel(u"¿Deseas Grabar Todos los Socios?"_s, Frame3));
    Command5 = boton(u"Command5"_s, u"Si"_s);
    Command6 = boton(u"Command6"_s, u"No"_s);
    auto* lb = new QHBoxLayout;
    lb->addWidget(Command5);
    lb->addWidget(Command6);
    lp->addLayout(lb);
    Frame3->hide();

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lambert);
    arriba->addWidget(new QLabel(u"---->"_s, this));
    arriba->addWidget(utm);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) {
        botones->addWidget(b);
    }
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(botones);
    todo->addWidget(Frame3);

    ordenDeFoco({Text1, Text2, Text6, Command1, Command2, Command3, Command4, Command5, Command6});
    setPrimeraCaja(Text1);

    ui::onClicked(Command1, state_.services.dialogs, [this] { ver(); });
    ui::onClicked(Command2, state_.services.dialogs, [this] { salir(); });
    ui::onClicked(Command3, state_.services.dialogs, [this] { otra(); });
    ui::onClicked(Command4, state_.services.dialogs, [this] { preguntar(); });
    ui::onClicked(Command5, state_.services.dialogs, [this] { actualizarSocios(); });
    ui::onClicked(Command6, state_.services.dialogs, [this] { noActualizar(); });

    Command1->setEnabled(false);
    Command3->setEnabled(false);

    if (state_.dbPal.isOpen()) {
        try {
            state_.rsSocios =
                state_.dbPal.openRecordset(u"select * from socios order by val(slicencia)"_s);
        } catch (const db::Error&) {
            // A season without members: the pass says so when asked for.
        }
    }
}

void lamutm::reiniciar() {
    ponerSeleccionado(Text1, u"000000"_s);
    for (QLineEdit* c : {Text2, Text6, Text3, Text4, Text5}) {
        c->clear();
    }
    Command1->setEnabled(false);
    Command3->setEnabled(false);
}

void lamutm::alEntrar(QLineEdit* c) {
    if (c == Text1) {
        reiniciar();
    } else if (c == Text2) {
        ponerSeleccionado(c, u"0000000"_s);
    } else if (c == Text6) {
        ponerSeleccionado(c, u"W"_s);
    }
}

QString lamutm::alSalir(QLineEdit* c) {
    if (c == Text1 && Text1->text().isEmpty()) {
        return u"Abcisa Incorrecta "_s;
    }
    if (c == Text2 && Text2->text().isEmpty()) {
        return u"Ordenada Incorrecta "_s;
    }
    if (c == Text6) {
        Command1->setEnabled(true);
        enfocarLuego(Command1);
    }
    return {};
}

bool lamutm::cierraConEsc(const QWidget* w) const {
    return w == Text1 || w == Text2;
}

bool lamutm::convertir(double x, double y) {
    const auto geo = LambertAGeograficas(x, y);
    const auto utm = geo ? GeograficasAUtm(*geo) : std::nullopt;
    if (!utm) {
        aviso(mensajeFueraDeRango());
        return false;
    }
    Text3->setText(vb::Format(utm->wautm, u"0.00"_s));
    Text4->setText(utm->woutm);
    Text5->setText(QString::number(utm->whuutm));
    return true;
}

void lamutm::ver() {
    if (ocupado()) {
        return;
    }
    if (!convertir(lecturaInicial(Text1->text()), lecturaInicial(Text2->text()))) {
        return;
    }
    if (!actua) {
        Command1->setEnabled(false);
        Command3->setEnabled(true);
        Command2->setFocus(Qt::OtherFocusReason);
    }
}

void lamutm::otra() {
    volverAlPrincipio();
}

void lamutm::salir() {
    if (ocupado()) {
        return;
    }
    for (QLineEdit* c : {Text1, Text2}) {
        if (c->hasFocus()) {
            const QString mensaje = alSalir(c);
            if (!mensaje.isEmpty()) {
                aviso(mensaje);
                return;
            }
        }
    }
    reject();
}

void lamutm::preguntar() {
    if (ocupado()) {
        return;
    }
    Frame3->show();
    Command5->setFocus(Qt::OtherFocusReason);
    Command4->setEnabled(false);
    Command2->setEnabled(false);
}

void lamutm::noActualizar() {
    cerrarPregunta();
}

void lamutm::cerrarPregunta() {
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    // Hiding the focused frame would pass the focus on round to Text1, whose
    // entry clears the boxes. Unless a control outside the question holds
    // the focus, it goes to "Actualizar Socios".
    if (QWidget* f = focusWidget(); !f || f == this || Frame3->isAncestorOf(f)) {
        Command4->setFocus(Qt::OtherFocusReason);
    }
    Frame3->hide();
}

void lamutm::actualizarSocios() {
    if (state_.services.dialogs->destructive(u"¿Deseas Comemenzar el Proceso?"_s, ui::Icon::None,
                                             u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    actua = true;
    PaseSocios pase;
    try {
        CursorEspera espera;
        pase = PasarSociosLambertAUtm(state_.dbPal);
    } catch (const db::Error& e) {
        actua = false;
        aviso(e.description());
        cerrarPregunta();
        return;
    }
    actua = false;
    if (!pase.rechazado.isEmpty()) {
        // Nothing was written: one member's loft lies where the conversion has no value.
        aviso(mensajeFueraDeRango() + u": socio "_s + pase.rechazado);
        cerrarPregunta();
        return;
    }
    if (pase.ultimo) {
        // The result boxes show the last member converted.
        Text3->setText(vb::Format(pase.ultimo->sabcisa, u"0.00"_s));
        Text4->setText(vb::Format(pase.ultimo->sordenada, u"0.00"_s));
        Text5->setText(pase.ultimo->shuso);
    }
    aviso(u" Proceso Terminado"_s);
    cerrarPregunta();
}

} // namespace coords
