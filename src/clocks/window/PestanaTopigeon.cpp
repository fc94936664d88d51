#include "clocks/window/LReloja1.h"

#include "clocks/topigeon/LecturaTopigeon.h"
#include "clocks/window/PestanaReloj.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

// The Topigeon tab: the web clock service's workbooks (its service itself
// is not offered).

QWidget* LReloja1::construirTopigeon() {
    PestanaReloj p({.titulo = {u"Label84"_s, &Label84, u"LECTURA DEL RELOJ TOPIGEON"_s},
                    .lineas = {{u"Label85"_s, &Label85}},
                    .lista = {u"ListView7"_s, &ListView7},
                    .leer = {u"Command15"_s, &Command15, u"M Peticion al Servidor"_s},
                    .grabar = {u"Command16"_s, &Command16, u"Grabar Palomas"_s},
                    .leidas = {u"Label87"_s, &Label87, u"Palomas Leidas"_s},
                    .grabadas = {u"Label88"_s, &Label88, u"Palomas Grabadas"_s}});
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Option21 = ui::radioButton(f, u"Archivo"_s, u"Option21"_s);
    Option22 = ui::radioButton(f, u"Api"_s, u"Option22"_s);
    Frame20 = grupo(f, u"Origen de los Datos"_s, u"Frame20"_s, {Option21, Option22});
    Option24 = ui::radioButton(f, u"Xls"_s, u"Option24"_s);
    Option23 = ui::radioButton(f, u"Xlsx"_s, u"Option23"_s);
    Frame21 = grupo(f, QString(), u"Frame21"_s, {Option24, Option23});
    Option25 = ui::radioButton(f, u"Enceste"_s, u"Option25"_s);
    Option26 = ui::radioButton(f, u"Comprobacion"_s, u"Option26"_s);
    Frame22 = grupo(f, QString(), u"Frame22"_s, {Option25, Option26});
    Combo1 = ui::comboBox(f, u"Combo1"_s);
    Combo1->setMinimumWidth(ui::twipsToPixels(2000));
    Combo1->hide();
    v->addLayout(fila({Frame20, Frame21, Frame22, Combo1}));

    auto* g = new QGridLayout;
    Text29 = caja(f, u"Text29"_s, 4, 700);
    Text29->setText(u"Año"_s);
    Text31 = caja(f, u"Text31"_s, 0, 1000);
    Text32 = caja(f, u"Text32"_s, 0, 1500);
    Text33 = caja(f, u"Text33"_s, 0, 2600);
    Text33->setEchoMode(QLineEdit::Password);
    // One asterisk per character, whatever the style's own mask.
    Text33->setStyleSheet(u"lineedit-password-character: 42"_s);
    Text34 = caja(f, u"Text34"_s, 0, 1500);
    Text30 = mostrada(f, u"Text30"_s);
    g->addWidget(ui::label(f, u"Nº Concurso"_s), 0, 0);
    g->addLayout(fila({Text31, Text29}), 0, 1);
    g->addWidget(ui::label(f, u"Usuario"_s), 1, 0);
    g->addLayout(fila({Text32, ui::label(f, u"Clave"_s), Text33, ui::label(f, u"Club"_s), Text34}),
                 1, 1);
    g->addWidget(ui::label(f, u"P.de Solicitud"_s), 2, 0);
    g->addWidget(Text30, 2, 1);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    p.terminar({{u"Orden"_s, 600},
                {u"Anilla"_s, 1500},
                {u"Chip"_s, 1300, Qt::AlignHCenter},
                {u"Hora"_s, 1200, Qt::AlignHCenter},
                {u"Dia"_s, 1100, Qt::AlignHCenter},
                {u"Carrera"_s, 1000, Qt::AlignHCenter},
                {u"Observ"_s, 1500}});
    return f;
}

void LReloja1::PrepararLecturaTopigeon() {
    Text29->setText(confano());
    if (cajas().modo == entrada::Modo::Encestar) {
        Option25->setChecked(true);
    } else {
        Option26->setChecked(true);
    }
    peticionTopigeon();
    Text31->setFocus();
    ListView7->show();
    Label85->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Text32->clear();
    Text33->clear();
    Text34->clear();
    Text32->setText(s.UsuarioWeb);
    Text33->setText(s.ClaveWeb);
    if (const ClubReloj c = club(); c.existe) {
        Text34->setText(c.nclubtop);
    }
    if (!cuentaCompleta(Text32->text(), Text33->text(), Text34->text())) {
        s.services.dialogs->aviso(u"El socio no tiene Autorizacion"_s);
    } else if (!Option21->isChecked()) {
        ListaCarrerasTopigeon(*this);
    }
}

void LReloja1::Command15_Click() {
    ListView7->clearRows();
    if (!cuentaCompleta(Text32->text(), Text33->text(), Text34->text())) {
        s.services.dialogs->aviso(u"El socio no tiene Autorizacion"_s);
        return;
    }
    if (Option22->isChecked()) {
        PeticionTopigeon(*this);
    } else if (Option24->isChecked()) {
        LeerExcelTopigeon(*this);
    } else {
        s.services.dialogs->aviso(u"Esta Opcion no esta Operativa"_s);
    }
}

void LReloja1::Option21_Click() {
    Frame21->show();
    Text31->setEnabled(false);
    Command15->setEnabled(true);
    Command16->setEnabled(false);
    Combo1->hide();
}

void LReloja1::Option22_Click() {
    if (!Option22->isChecked()) {
        return;
    }
    // The service needs the race number typed and shows its races to choose from.
    Text31->setEnabled(true);
    Combo1->show();
    ListaCarrerasTopigeon(*this);
}

void LReloja1::peticionTopigeon() {
    CajasPeticionTopigeon p;
    p.direccion = s.settings().text(Setting::DireccionWeb);
    p.enceste = Option25->isChecked();
    p.concurso = Text31->text();
    p.ano = confano();
    p.usuario = Text32->text();
    p.clave = Text33->text();
    p.club = Text34->text();
    Text30->setText(textoPeticion(p));
    ListView7->clearRows();
}

} // namespace relojes
