#include "masterdata/federations/Feder.h"

#include "app/ProgramState.h"
#include "common/lookups/NombresVentanas.h"
#include "masterdata/federations/FederacionDatos.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace federaciones {

namespace {

QLineEdit* caja(QWidget* padre, const QString& nombre, int largo) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setMaxLength(largo); // the column's width: a longer text could not be stored
    return t;
}

} // namespace

Feder::Feder(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(ventanas::Feder));
    setWindowTitle(u"Mantenimiento de Federaciones"_s);
    ui::showStatusWhenActive(this, s.services.status,
                             [] { return u"Mantenimiento de Federaciones"_s; });
    auto* v = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    barra->setObjectName(u"Toolbar1"_s);
    // The one button closes the window without storing, whatever its tip says.
    QAction* cb = barra->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), {});
    cb->setObjectName(u"cb"_s);
    cb->setToolTip(u"Aceptar"_s);
    connect(cb, &QAction::triggered, this, &Feder::salir);
    v->addWidget(barra);
    auto* titulo = new QLabel(u"MANTENIMIENTO DE FEDERACIONES"_s, this);
    titulo->setObjectName(u"Label1"_s);
    v->addWidget(titulo);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(u"Frame1"_s);
    auto* g1 = new QGridLayout(frame1);
    Text1 = caja(frame1, u"Text1"_s, 4);
    Text2 = caja(frame1, u"Text2"_s, 70);
    Combo1 = new QComboBox(frame1);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->addItems({u"Peninsular"_s, u"Insular"_s});
    Text6 = caja(frame1, u"Text6"_s, 10);
    Text9 = caja(frame1, u"Text9"_s, 10);
    g1->addWidget(new QLabel(u"Codigo:"_s, frame1), 0, 0);
    g1->addWidget(Text1, 0, 1);
    g1->addWidget(new QLabel(u"&Nombre:"_s, frame1), 1, 0);
    g1->addWidget(Text2, 1, 1, 1, 3);
    g1->addWidget(new QLabel(u"Campeonato"_s, frame1), 2, 0);
    g1->addWidget(Combo1, 2, 1);
    g1->addWidget(new QLabel(u"Telefono"_s, frame1), 3, 0);
    g1->addWidget(Text6, 3, 1);
    g1->addWidget(new QLabel(u"Nif"_s, frame1), 3, 2);
    g1->addWidget(Text9, 3, 3);

    auto* frame2 = new QGroupBox(u"Dirección"_s, frame1);
    frame2->setObjectName(u"Frame2"_s);
    auto* g2 = new QGridLayout(frame2);
    Text3 = caja(frame2, u"Text3"_s, 50);
    Text4 = caja(frame2, u"Text4"_s, 50);
    Text5 = caja(frame2, u"Text5"_s, 5);
    Text8 = caja(frame2, u"Text8"_s, 30);
    Text7 = caja(frame2, u"Text7"_s, 50);
    g2->addWidget(new QLabel(u"&Calle: "_s, frame2), 0, 0);
    g2->addWidget(Text3, 0, 1, 1, 3);
    g2->addWidget(new QLabel(u"&Localidad: "_s, frame2), 1, 0);
    g2->addWidget(Text4, 1, 1);
    g2->addWidget(new QLabel(u"Co&d.Postal :"_s, frame2), 1, 2);
    g2->addWidget(Text5, 1, 3);
    g2->addWidget(new QLabel(u"&Provincia : "_s, frame2), 2, 0);
    g2->addWidget(Text8, 2, 1);
    g2->addWidget(new QLabel(u"Correo &Elect"_s, frame2), 3, 0);
    g2->addWidget(Text7, 3, 1, 1, 3);
    g1->addWidget(frame2, 4, 0, 1, 4);
    v->addWidget(frame1);

    // Mnemonics of the labels lead to their boxes.
    const QList<QPair<QString, QLineEdit*>> amigos{
        {u"&Nombre:"_s, Text2},      {u"&Calle: "_s, Text3},      {u"&Localidad: "_s, Text4},
        {u"Co&d.Postal :"_s, Text5}, {u"&Provincia : "_s, Text8}, {u"Correo &Elect"_s, Text7}};
    for (QLabel* l : findChildren<QLabel*>()) {
        for (const auto& [texto, box] : amigos) {
            if (l->text() == texto) {
                l->setBuddy(box);
            }
        }
    }

    auto* botones = new QHBoxLayout;
    Command1 = new QPushButton(u"Aceptar"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"Cancelar"_s, this);
    Command2->setObjectName(u"Command2"_s);
    Command3 = new QPushButton(u"Salir"_s, this);
    Command3->setObjectName(u"Command3"_s);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    v->addLayout(botones);
    connect(Command1, &QPushButton::clicked, this, &Feder::aceptar);
    connect(Command2, &QPushButton::clicked, this, &Feder::cancelar);
    connect(Command3, &QPushButton::clicked, this, &Feder::salir);
    Text2->installEventFilter(this);
    ui::FormBehaviour::install(this);

    cargar();
}

Feder::~Feder() = default;

void Feder::cargar() {
    // The key and the position come from the list window's selected row.
    QWidget* lista =
        s.services.windows ? s.services.windows->openWindow(QString(ventanas::Feder1)) : nullptr;
    auto* vista = lista ? lista->findChild<ui::ListView*>(u"ListView1"_s) : nullptr;
    const bool hayFilas = s.rsFederaciones.isOpen() && s.rsFederaciones.recordCount() > 0;
    if (hayFilas && vista && vista->selectedRow()) {
        s.IndiceLista = vista->indexOfTopLevelItem(vista->selectedRow()) + 1;
        s.ClaveSeleccionada = ui::ListView::key(vista->selectedRow());
    }
    if (s.Alta.toBool()) {
        auto* alta = lista ? lista->findChild<QLineEdit*>(u"Text2"_s) : nullptr;
        s.ClaveSeleccionada = alta ? alta->text() : QString();
    }
    clave_ = s.ClaveSeleccionada.toString();
    modificar_ = s.Modificar.toBool();

    // The code is never edited here; outside consult mode Tab passes it by.
    Text1->setReadOnly(true);
    if (!s.Consulta.toBool()) {
        Text1->setFocusPolicy(Qt::ClickFocus);
    }
    setWindowTitle(u"Mantenimiento de Federaciones Año :20"_s + s.AnoTrabajo);
    move(0, 0);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(8500));
    Command1->hide();
    Command2->hide();

    if (!modificar_) {
        Text1->setText(clave_);
        return;
    }
    Federacion f;
    try {
        f = leerFederacion(s.dbPal, clave_);
    } catch (const db::Error&) {
        return; // a row that cannot be read shows empty boxes
    }
    Text1->setText(f.codigo);
    Text2->setText(f.nombre);
    Text3->setText(f.calle);
    Text4->setText(f.poblacion);
    Text5->setText(f.codpostal);
    Text8->setText(f.provincia);
    Text7->setText(f.correo);
    Text6->setText(f.telefono);
    Text9->setText(f.nif);
}

void Feder::aceptar() {
    const Federacion f{Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                       Text8->text(), Text7->text(), Text6->text(), Text9->text()};
    try {
        guardarFederacion(s.dbPal, modificar_ ? clave_ : QString(), f);
    } catch (const db::Error& e) {
        // Nothing was stored: say so and let the user mend the boxes.
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    Command1->hide();
    Command2->hide();
    s.Consulta = false;
    emit guardada();
    accept();
}

void Feder::cancelar() {
    s.Consulta = false;
    Command1->hide();
    Command2->hide();
    reject();
}

void Feder::salir() {
    s.Consulta = false;
    reject();
}

void Feder::keyPressEvent(QKeyEvent* e) {
    const bool ctrlS = e->key() == Qt::Key_S && e->modifiers() == Qt::ControlModifier;
    if (ctrlS || (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)) {
        salir();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Feder::eventFilter(QObject* o, QEvent* e) {
    if (o == Text2 && e->type() == QEvent::FocusIn && !Text1->text().isEmpty()) {
        Command1->show();
        Command2->show();
    }
    return QDialog::eventFilter(o, e);
}

void Feder::done(int r) {
    s.Consulta = false;
    QDialog::done(r);
}

} // namespace federaciones
