#include "clocks/registro/MTopigeon.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace registro {

namespace {

// The member's columns, in the order of the boxes.
const QString kColumnas[] = {u"uname"_s, u"ukey"_s, u"clubno"_s, u"assotiacion"_s};

} // namespace

MTopigeon::MTopigeon(ProgramState& state, QWidget* parent)
    : VentanaRegistro(state, QString(Nombre), u"Mantenimiento de Relojes Tipes"_s, parent) {
    setWindowTitle(u"Tipe"_s);
    auto* v = new QVBoxLayout(this);
    v->addWidget(
        ui::label(this, u"Condiciones para  la lectura del Reloj Topigeon"_s, u"Label7"_s));
    Frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* g = new QGridLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 50);
    Text2 = ui::lineEdit(Frame1, u"Text2"_s, 20);
    Text3 = ui::lineEdit(Frame1, u"Text3"_s, 20);
    Text4 = ui::lineEdit(Frame1, u"Text4"_s, 20);
    // The key is never shown.
    Text2->setEchoMode(QLineEdit::Password);
    const db::TextWidths ancho(s.dbPal, u"socios"_s);
    const std::pair<QString, QLineEdit*> cajas[] = {
        {u"Usuario (uname)"_s, Text1},
        {u"Clave (uKey)"_s, Text2},
        {u"Club (Clubno)"_s, Text3},
        {u"Asociacion (Assotiacionno)"_s, Text4},
    };
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(cajas[i].first, Frame1);
        l->setBuddy(cajas[i].second);
        ui::limitTo(cajas[i].second, ancho(kColumnas[i]));
        g->addWidget(l, i, 0);
        g->addWidget(cajas[i].second, i, 1);
    }
    v->addWidget(Frame1);
    v->addStretch(1);
    auto* botones = new QHBoxLayout;
    botonModificar_ = ui::button(this, u"Modificar"_s, u"Command1"_s);
    botonAceptar_ = ui::button(this, u"Aceptar"_s, u"Command2"_s);
    botonSalir_ = ui::button(this, u"Salir"_s, u"Command3"_s);
    for (QPushButton* b : {botonModificar_, botonAceptar_, botonSalir_}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    v->addLayout(botones);
    ui::onClicked(botonModificar_, s.services.dialogs, [this] { modificar(); });
    ui::onClicked(botonAceptar_, s.services.dialogs, [this] { aceptarCuenta(); });
    ui::onClicked(botonSalir_, s.services.dialogs, [this] { reject(); });
    Frame1->setEnabled(false); // read until "Modificar"
    move(ui::twipsToPixels(1000), ui::twipsToPixels(2000));
    resize(ui::twipsToPixels(10000), ui::twipsToPixels(4000));
}

void MTopigeon::cargar() {
    s.CodigoActual = clave();
    conservarFila(s.dbPal.openRecordset(u"select * from socios where slicencia = ?"_s, {clave()}));
    db::Recordset* fila = filaCargada();
    hallado_ = fila && !fila->eof();
    QLineEdit* cajas[] = {Text1, Text2, Text3, Text4};
    for (int i = 0; i < 4; ++i) {
        cajas[i]->setText(hallado_ ? db::textOrEmpty(*fila, kColumnas[i]) : QString());
    }
    // Without the member there is nothing to change; consulting changes nothing.
    botonModificar_->setEnabled(hallado_ && !consulta());
    botonAceptar_->setEnabled(hallado_ && !consulta());
}

void MTopigeon::modificar() {
    Frame1->setEnabled(true);
    Text1->setFocus();
}

void MTopigeon::aceptarCuenta() {
    if (consulta() || !hallado_) {
        return;
    }
    // The window stays open and as it was: the row is written, the typing kept as stored.
    if (proteger([this] { guardar(); })) {
        olvidarCambios();
    }
}

void MTopigeon::guardar() {
    db::Recordset* fila = filaCargada();
    if (!hallado_ || !fila || fila->eof()) {
        return;
    }
    const QLineEdit* cajas[] = {Text1, Text2, Text3, Text4};
    fila->edit();
    for (int i = 0; i < 4; ++i) {
        // An empty box leaves its column without a value; blanks are kept.
        const QString t = cajas[i]->text();
        fila->setValue(kColumnas[i], t.isEmpty() ? QVariant() : QVariant(t));
    }
    fila->update();
}

} // namespace registro
