#include "clocks/window/VentanaRelojes.h"

#include "app/config/FilaPuertos.h"
#include "clocks/window/LecturaReloj.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

VentanaRelojes::VentanaRelojes(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
                               QWidget* parent)
    : QDialog(parent), s(state), sonda_(std::move(sonda)) {}

VentanaRelojes::~VentanaRelojes() = default;

QWidget* VentanaRelojes::introduccion(const QStringList& lineas,
                                      const std::function<void(QWidget*, QVBoxLayout*)>& mas) {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA AUTOMATICA DE LOS RELOJES"_s, u"Label8"_s));
    v->addSpacing(20);
    QStringList todas{
        u"- ESTA APLICACIÓN LEE LAS PALOMAS CONTENIDAS EN LOS RELOJES ARRIBA SEÑALADOS"_s,
        u"- PARA OPERAR , PULSE EL RELOJ QUE VAYAMOS A LEER Y PULSE LEER RELOJ"_s,
        u"- UNA VEZ OBTENIDAS LAS PALOMAS Y SI ESTAMOS CONFORME LAS GRABAMOS "_s};
    todas << lineas;
    for (const QString& t : todas) {
        QLabel* l = ui::label(f, t);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    if (mas) {
        mas(f, v);
    }
    v->addStretch(1);
    return f;
}

void VentanaRelojes::ponerPestanas(const QStringList& titulos, const QList<QWidget*>& marcos) {
    auto* v = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(u"TabStrip1"_s);
    TabStrip1->setExpanding(false);
    for (const QString& t : titulos) {
        TabStrip1->addTab(t);
    }
    v->addWidget(TabStrip1);
    marcos_ = new QStackedWidget(this);
    marcos_->setObjectName(u"Frame1"_s);
    for (qsizetype i = 0; i < marcos.size(); ++i) {
        marcos_->addWidget(marcos[i]);
        marcos[i]->setObjectName(u"Frame1_"_s + QString::number(i));
    }
    v->addWidget(marcos_, 1);
}

QLabel* VentanaRelojes::ponerPie(const QString& etiqueta, const std::function<QWidget*()>& junto,
                                 const std::function<QWidget*()>& antesDeSalir,
                                 const QString& mensaje) {
    auto* abajo = new QHBoxLayout;
    QLabel* puertos = ui::label(this, u"Puertos COM"_s, etiqueta);
    Combo2 = ui::comboBox(this, u"Combo2"_s, true);
    Combo2->setFixedWidth(ui::twipsToPixels(1000));
    abajo->addWidget(puertos);
    abajo->addWidget(Combo2);
    if (junto) {
        abajo->addWidget(junto());
    }
    Image1 = ui::label(this, QString(), u"Image1"_s);
    abajo->addWidget(Image1);
    abajo->addStretch(1);
    if (antesDeSalir) {
        abajo->addWidget(antesDeSalir());
    }
    Command3 = boton(this, u"&Salir"_s, u"Command3"_s);
    abajo->addWidget(Command3);
    static_cast<QVBoxLayout*>(layout())->addLayout(abajo);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(false);
    if (!mensaje.isEmpty()) {
        StatusBar1->showMessage(mensaje);
    }
    layout()->addWidget(StatusBar1);
    ui::statusPerTab(TabStrip1, StatusBar1);
    connect(Combo2, &QComboBox::activated, this, [this](int i) {
        ui::guard(s.services.dialogs, [&] { Combo2_Click(Combo2->itemText(i)); });
    });
    return puertos;
}

void listarPuertos(ProgramState& s, QComboBox* lista, const serial::PortProbe& sonda) {
    lista->clear();
    lista->addItems(puertosPresentes(sonda));
    ui::guard(
        s.services.dialogs,
        [&] {
            // An empty table gets port 1, as the port window gives it.
            s.rsPuertos = config::abrirPuertos(s.dbPuertos);
            const int puerto = config::puertoGuardado(s.rsPuertos);
            lista->setEditText(puerto > 0 ? QString::number(puerto) : QString());
        },
        u"No se pueden leer los puertos: "_s);
}

void VentanaRelojes::ListarPuertos() {
    listarPuertos(s, Combo2, *sonda_);
}

void VentanaRelojes::Combo2_Click(const QString& texto) {
    const int puerto = texto.trimmed().isEmpty() ? 1 : static_cast<int>(vb::Val(texto));
    config::guardarPuerto(s.rsPuertos, puerto);
}

} // namespace relojes
