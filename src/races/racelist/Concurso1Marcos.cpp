// The race list's working frames: a new race's code, the change of a race's
// code, the deletion of a race's pigeons, the update of the ticked races and
// the basketing documents.

#include "app/ProgramState.h"
#include "common/listas/VentanaRegistro.h"
#include "common/lookups/NombresVentanas.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/ComandosConcurso.h"
#include "races/racelist/Concurso1.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace listaconcursos {

namespace {

// The code boxes take what cocodigo holds.
constexpr int largoCodigo = 8;

// One line of a frame: its controls at their own widths, the rest left empty.
QHBoxLayout* linea(QBoxLayout* v, std::initializer_list<QWidget*> controles) {
    auto* h = new QHBoxLayout;
    for (QWidget* c : controles) {
        h->addWidget(c);
    }
    h->addStretch();
    v->addLayout(h);
    return h;
}

// A box as wide as `caracteres` capitals.
void anchoCaracteres(QWidget* caja, int caracteres) {
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(caracteres + 1, u'M')));
}

} // namespace

void Concurso1::construirMarcos(QBoxLayout* v) {
    Frame4 = ui::groupBox(this, u"Alta de Concurso"_s, u"Frame4"_s);
    {
        auto* v4 = new QVBoxLayout(Frame4);
        Text2 = ui::lineEdit(Frame4, u"Text2"_s, largoCodigo);
        anchoCaracteres(Text2, largoCodigo);
        Command3 = ui::button(Frame4, u"&Aceptar"_s, u"Command3"_s);
        Command4 = ui::button(Frame4, u"&Cancelar"_s, u"Command4"_s);
        linea(v4, {ui::label(Frame4, u"Codigo"_s, u"Label7"_s), Text2, Command3, Command4});
        connect(Command3, &QPushButton::clicked, this, &Concurso1::aceptarAlta);
        connect(Command4, &QPushButton::clicked, this, &Concurso1::cerrarAlta);
    }
    Frame5 = ui::groupBox(this, u"Cambio de Codigo"_s, u"Frame5"_s);
    {
        auto* v5 = new QVBoxLayout(Frame5);
        Text3 = ui::lineEdit(Frame5, u"Text3"_s, largoCodigo);
        anchoCaracteres(Text3, largoCodigo);
        Text3->setReadOnly(true);
        Text3->setFocusPolicy(Qt::NoFocus);
        Text4 = ui::lineEdit(Frame5, u"Text4"_s, largoCodigo);
        anchoCaracteres(Text4, largoCodigo);
        Command5 = ui::button(Frame5, u"&Aceptar"_s, u"Command5"_s);
        Command6 = ui::button(Frame5, u"&Cancelar"_s, u"Command6"_s);
        linea(v5, {ui::label(Frame5, u"Codigo Actual"_s, u"Label12"_s), Text3,
                   ui::label(Frame5, u"Codigo Nuevo"_s, u"Label13"_s), Text4, Command5, Command6});
        connect(Command5, &QPushButton::clicked, this, &Concurso1::aceptarCambio);
        connect(Command6, &QPushButton::clicked, this, &Concurso1::cerrarCambio);
    }
    Frame6 = ui::groupBox(this, u"Borrar Palomas"_s, u"Frame6"_s);
    {
        auto* v6 = new QVBoxLayout(Frame6);
        Option7 = ui::radioButton(Frame6, u"Borrar Club"_s, u"Option7"_s);
        Option6 = ui::radioButton(Frame6, u"Borrar Palomas de un Socio "_s, u"Option6"_s);
        Option7->setChecked(true);
        Label15 = ui::label(Frame6, u"Club :"_s, u"Label15"_s);
        Combo1 = ui::comboBox(Frame6, u"Combo1"_s, true);
        anchoCaracteres(Combo1, 12);
        Combo1->setInsertPolicy(QComboBox::NoInsert);
        // The name is shown, never typed.
        Text6 = ui::lineEdit(Frame6, u"Text6"_s);
        Text6->setReadOnly(true);
        Text6->setFocusPolicy(Qt::NoFocus);
        anchoCaracteres(Text6, 30);
        Command7 = ui::button(Frame6, u"Aceptar"_s, u"Command7"_s);
        Command8 = ui::button(Frame6, u"Cancelar"_s, u"Command8"_s);
        linea(v6, {Option7, Option6});
        linea(v6, {Label15, Combo1, Text6, Command7, Command8});
        connect(Option7, &QRadioButton::clicked, this, [this] {
            Label15->setText(u"Club"_s);
            if (llenarCombo(false)) {
                Frame6->show();
                Combo1->setFocus();
            }
        });
        connect(Option6, &QRadioButton::clicked, this, [this] {
            Label15->setText(u"Socios"_s);
            if (llenarCombo(true)) {
                Frame6->show();
                Combo1->setFocus();
            }
        });
        connect(Command7, &QPushButton::clicked, this, &Concurso1::aceptarBorradoPalomas);
        connect(Command8, &QPushButton::clicked, this, &Concurso1::cerrarBorradoPalomas);
    }
    Frame10 = ui::groupBox(this, u"CN1"_s, u"Frame10"_s);
    {
        auto* v10 = new QVBoxLayout(Frame10);
        Option3 = ui::radioButton(Frame10, u"CN1  Enceste"_s, u"Option3"_s);
        Option4 = ui::radioButton(Frame10, u"CN1 con Comprobacion"_s, u"Option4"_s);
        Option5 = ui::radioButton(Frame10, u"Cesta y Acta de Suelta"_s, u"Option5"_s);
        Option3->setChecked(true);
        Command10 = ui::button(Frame10, u"Aceptar"_s, u"Command10"_s);
        Command11 = ui::button(Frame10, u"Cancelar"_s, u"Command11"_s);
        linea(v10, {Option3, Option4, Option5, Command10, Command11});
        connect(Command10, &QPushButton::clicked, this, &Concurso1::aceptarCn1);
        connect(Command11, &QPushButton::clicked, Frame10, &QWidget::hide);
    }
    Frame11 = ui::groupBox(this, u"Cerrando Secion y Actualizando los Concursos y Campeonatos"_s,
                           u"Frame11"_s);
    {
        auto* h = new QHBoxLayout(Frame11);
        ProgressBar2 = new QProgressBar(Frame11);
        ProgressBar2->setObjectName(u"ProgressBar2"_s);
        h->addWidget(ProgressBar2);
    }
    Frame13 = ui::groupBox(this, u"Confecionando Clasificaciones Automaticas"_s, u"Frame13"_s);
    {
        auto* g = new QVBoxLayout(Frame13);
        Label54 = ui::label(Frame13, u"Haciendo Clasificacion"_s, u"Label54"_s);
        ProgressBar3 = new QProgressBar(Frame13);
        ProgressBar3->setObjectName(u"ProgressBar3"_s);
        ProgressBar4 = new QProgressBar(Frame13);
        ProgressBar4->setObjectName(u"ProgressBar4"_s);
        g->addWidget(Label54);
        g->addWidget(ProgressBar3);
        g->addWidget(ProgressBar4);
    }
    for (QGroupBox* f : {Frame4, Frame5, Frame6, Frame10, Frame11, Frame13}) {
        f->hide();
        v->addWidget(f);
    }
    connect(Command9, &QPushButton::clicked, this, &Concurso1::Actualizar);
}

// ---- What the boxes of the frames do

void Concurso1::alEntrar(QObject* o) {
    if (o == Text2) {
        Text2->clear();
    } else if (o == Text4) {
        Text4->clear();
    } else if (o == Combo1) {
        Combo1->setEditText(QString());
        Text6->clear();
    }
}

void Concurso1::devolverFoco(QWidget* caja) {
    // Once the focus has settled where it was going.
    QTimer::singleShot(0, caja, [this, caja] {
        const bool entra = focusWidget() != caja;
        caja->setFocus();
        if (entra) {
            alEntrar(caja);
        }
    });
}

bool Concurso1::comprobarNuevo(QLineEdit* caja) {
    const QString codigo = codigoConcurso(caja->text());
    caja->setText(codigo);
    if (comprobando_ || codigo.isEmpty()) {
        return true;
    }
    bool existe = false;
    try {
        existe = existeConcurso(s.dbPal, codigo);
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        return false;
    }
    if (!existe) {
        return true;
    }
    comprobando_ = true;
    s.services.dialogs->message(u"Concurso Existente"_s, ui::Buttons::Ok, ui::Icon::Information,
                                u"Aviso"_s);
    comprobando_ = false;
    caja->clear();
    devolverFoco(caja);
    return false;
}

// ---- New race

void Concurso1::empezarAlta() {
    DeshabilitarBotones();
    s.Modificar = false;
    s.Alta = true;
    Frame4->show();
    Text2->setFocus();
    Text2->clear();
}

void Concurso1::aceptarAlta() {
    if (Text2->text().trimmed().isEmpty()) {
        s.services.dialogs->message(u"Codigo Incorrecto"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        devolverFoco(Text2);
        return;
    }
    // Tested again here: the box may not have been left before "Aceptar".
    if (!comprobarNuevo(Text2)) {
        return;
    }
    Frame4->hide();
    abrirAlta(Text2->text());
    HabilitarBotones();
}

void Concurso1::cerrarAlta() {
    Frame4->hide();
    HabilitarBotones();
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
}

void Concurso1::abrirAlta(const QString& codigo) {
    if (!s.services.windows) {
        return;
    }
    s.IndiceLista = std::max(posicionSeleccion(), 1);
    QWidget* w = s.services.windows->create(QString(ventanas::Concursos), this);
    if (auto* r = qobject_cast<listas::VentanaRegistro*>(w)) {
        r->abrir(listas::Modo::Alta, codigo);
        connect(r, &listas::VentanaRegistro::guardado, this, [this] {
            rellenar();
            aplicarPuertas();
        });
    }
    s.services.windows->showModal(w);
}

// ---- Change of code

void Concurso1::empezarCambio() {
    DeshabilitarBotones();
    Frame5->show();
    s.ClaveSeleccionada = codigoSeleccionado();
    PrepararCambioCodigo();
}

void Concurso1::PrepararCambioCodigo() {
    if (!hayConcursos()) {
        return;
    }
    codant_ = codigoSeleccionado();
    Text3->setText(codant_);
    Text4->setFocus();
    Text4->clear();
    codnue_ = Text4->text();
}

void Concurso1::aceptarCambio() {
    s.IndiceLista = posicionSeleccion();
    if (Text4->text().trimmed().isEmpty()) {
        s.services.dialogs->message(u"Codigo Incorrecto"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        devolverFoco(Text4);
        return;
    }
    if (!comprobarNuevo(Text4)) {
        return;
    }
    codnue_ = Text4->text();
    if (s.services.dialogs->message(u"¿Deseas Cambiar de Codigo?"_s, ui::Buttons::YesNo,
                                    ui::Icon::Question, u"Aviso"_s) == ui::Answer::Yes &&
        !codant_.isEmpty()) {
        try {
            const bool venue = abrirCmega(s);
            cambiarCodigoConcurso(s.dbPal, venue ? &s.dbColombodromo : nullptr, codant_, codnue_);
        } catch (const db::Error& e) {
            s.services.dialogs->aviso(u"No se ha podido cambiar el Codigo: "_s + e.description());
        }
    }
    HabilitarBotones();
    Frame5->hide();
    rellenar();
    ListView1->setFocus();
}

void Concurso1::cerrarCambio() {
    Frame5->hide();
    if (hayConcursos()) {
        HabilitarBotones();
    }
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
}

// ---- Deletion of pigeons

void Concurso1::empezarBorradoPalomas() {
    // While the member option stands the button does nothing, as before.
    if (!Option7->isChecked() || ListView1->rowCount() == 0) {
        return;
    }
    if (llenarCombo(false)) {
        Frame6->show();
        Combo1->setFocus();
    }
}

bool Concurso1::llenarCombo(bool porSocio) {
    Combo1->clear();
    QStringList valores;
    try {
        valores = valoresBorrado(s.dbPal, codigoSeleccionado(),
                                 porSocio ? BorrarPor::Socio : BorrarPor::Club);
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        return false;
    }
    if (valores.isEmpty()) {
        s.services.dialogs->aviso(u"No hay Palomas Grabadas"_s);
        ListView1->setFocus();
        return false;
    }
    Combo1->addItems(valores);
    Combo1->setEditText(QString());
    return true;
}

void Concurso1::aceptarBorradoPalomas() {
    const QString codigo = codigoSeleccionado();
    const bool porSocio = Option6->isChecked();
    const BorrarPor por = porSocio ? BorrarPor::Socio : BorrarPor::Club;
    const QString valor = Combo1->currentText().trimmed();
    try {
        const int n = palomasABorrar(s.dbPal, codigo, por, valor);
        if (n == 0) {
            s.services.dialogs->aviso(u"No existen Palomas "_s);
            Combo1->setFocus();
            return;
        }
        const QString pregunta = u"Se Borraran "_s + QString::number(n) +
                                 (porSocio ? u" Palomas del Socio "_s : u" Palomas"_s);
        if (s.services.dialogs->message(pregunta, ui::Buttons::YesNo, ui::Icon::None, u"Aviso"_s) !=
            ui::Answer::Yes) {
            Combo1->setFocus();
            return;
        }
        const int quedan = borrarPalomas(s.dbPal, codigo, por, valor);
        if (quedan > 0) {
            const auto r = clasificacion::Concurso1::ClasificarConcurso(s, codigo);
            if (!r.ok) {
                s.services.dialogs->aviso(r.error);
            }
        }
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        Combo1->setFocus();
        return;
    }
    Frame6->hide();
    // The race's totals changed: the list shows them again on the same row.
    s.IndiceLista = posicionSeleccion();
    rellenar();
    ListView1->setFocus();
}

void Concurso1::cerrarBorradoPalomas() {
    Frame6->hide();
    ListView1->setFocus();
}

// ---- Update of the ticked races

void Concurso1::Actualizar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    QTreeWidgetItem* recordada = ListView1->selectedRow();
    // Every ticked row, from the first: none is left out for lying above the
    // selected one.
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        QTreeWidgetItem* f = ListView1->row(i);
        if (!ui::ListView::isChecked(f)) {
            continue;
        }
        ListView1->clearSelection();
        ListView1->selectRow(f);
        if (s.services.dialogs->message(u"¿Desea Actualizar el Concurso?"_s, ui::Buttons::YesNo,
                                        ui::Icon::None, u"Atención"_s) != ui::Answer::Yes ||
            !hayConcursos()) {
            ListView1->setFocus();
            continue;
        }
        const QString codigo = ui::ListView::key(f).trimmed();
        s.ClaveSeleccionada = codigo;
        bool palomas = false;
        try {
            palomas = tienePalomas(s.dbPal, codigo);
        } catch (const db::Error& e) {
            s.services.dialogs->aviso(e.description());
            continue;
        }
        if (!palomas) {
            s.services.dialogs->aviso(u"No Existen Palomas Grabadas"_s);
            ListView1->setFocus();
            continue;
        }
        Frame7->setTitle(u"Actualizando el Concurso "_s + codigo);
        ProgressBar1->setValue(0);
        Frame7->show();
        repaint();
        const auto r = flight::Concurso1::ActualizarConcurso(
            s.dbPal, flight::parametrosRecalculo(s, codigo), [this](int valor, int maximo) {
                ProgressBar1->setMaximum(maximo);
                ProgressBar1->setValue(std::min(valor, maximo));
                Frame7->repaint();
            });
        Frame7->hide();
        if (!r.ok) {
            s.services.dialogs->aviso(r.error);
        } else if (const QString aviso = flight::avisoTiemposNoPositivos(r); !aviso.isEmpty()) {
            s.services.dialogs->aviso(aviso);
        }
        ui::ListView::setChecked(f, false);
        ListView1->setFocus();
    }
    ListView1->clearSelection();
    if (recordada) {
        ListView1->selectRow(recordada);
    }
    ListView1->setFocus();
}

// ---- Basketing documents

void Concurso1::aceptarCn1() {
    if (ListView1->rowCount() == 0 || confano_ <= 2009) {
        return;
    }
    const QString codigo = codigoSeleccionado();
    s.ClaveSeleccionada = codigo;
    try {
        s.rsColdetaConcurso =
            s.dbPal.openRecordset(u"select * from coldeta where codigo = ?"_s, {codigo});
        if (s.rsColdetaConcurso.eof() || !hayConcursos()) {
            s.services.dialogs->aviso(u"No Existen Palomas Encestadas"_s);
            ListView1->setFocus();
            return;
        }
        if (!copiarDatosEnceste(s, codigo)) {
            s.services.dialogs->message(u"No existe Concurso"_s, ui::Buttons::Ok,
                                        ui::Icon::Information, u"viso"_s);
            return;
        }
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        return;
    }
    s.ListaDesdeConcurso = Option4->isChecked() ? u"No"_s : u"Si"_s;
    if (s.services.windows) {
        const QString ventana =
            QString(Option5->isChecked() ? ventanas::Lidaconf : ventanas::Listenc);
        s.services.windows->showModal(s.services.windows->create(ventana, this));
    }
}

} // namespace listaconcursos
