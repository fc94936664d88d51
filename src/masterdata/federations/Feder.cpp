#include "masterdata/federations/Feder.h"

#include "core/ProgramState.h"
#include "masterdata/federations/FederacionDatos.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace federaciones {

namespace {
const QString kTitulo = u"Mantenimiento de Federaciones"_s;
}

Feder::Feder(ProgramState& state, QWidget* parent)
    : VentanaRegistro(state, QString(Nombre), kTitulo, parent) {
    setWindowTitle(kTitulo);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    barra->setObjectName(u"Toolbar1"_s);
    // The one button closes the window without storing, whatever its tip says.
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* cb = barra->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), u"Salir"_s);
    cb->setObjectName(u"cb"_s);
    cb->setToolTip(u"Aceptar"_s);
    connect(cb, &QAction::triggered, this, &Feder::reject);
    v->addWidget(barra);
    v->addWidget(ui::label(this, u"MANTENIMIENTO DE FEDERACIONES"_s, u"Label1"_s));

    // Each box takes what its column holds (below).
    auto* frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* g1 = new QGridLayout(frame1);
    Text1 = ui::lineEdit(frame1, u"Text1"_s);
    Text2 = ui::lineEdit(frame1, u"Text2"_s);
    Combo1 = ui::comboBox(frame1, u"Combo1"_s);
    Combo1->addItems({u"Peninsular"_s, u"Insular"_s});
    Text6 = ui::lineEdit(frame1, u"Text6"_s);
    Text9 = ui::lineEdit(frame1, u"Text9"_s);
    auto* frame2 = ui::groupBox(frame1, u"Dirección"_s, u"Frame2"_s);
    auto* g2 = new QGridLayout(frame2);
    Text3 = ui::lineEdit(frame2, u"Text3"_s);
    Text4 = ui::lineEdit(frame2, u"Text4"_s);
    Text5 = ui::lineEdit(frame2, u"Text5"_s);
    Text8 = ui::lineEdit(frame2, u"Text8"_s);
    Text7 = ui::lineEdit(frame2, u"Text7"_s);

    const db::TextWidths ancho(s.dbPal, u"federaciones"_s);
    const std::pair<QLineEdit*, const char16_t*> columnas[] = {
        {Text1, u"ccodigo"},    {Text2, u"cnombre"},    {Text3, u"ccalle"},
        {Text4, u"cpoblacion"}, {Text5, u"ccodpostal"}, {Text8, u"cprovincia"},
        {Text7, u"ccorreo"},    {Text6, u"ctelefono"},  {Text9, u"Nif"},
    };
    for (const auto& [caja, columna] : columnas) {
        ui::limitTo(caja, ancho(QString::fromUtf16(columna)));
    }

    // Caption, box, grid, row, column, columns the box spans. Mnemonics of
    // the captions lead to their boxes.
    struct Sitio {
        QString caption;
        QWidget* caja;
        QGridLayout* g;
        int fila, col, ancho;
    };
    const Sitio sitios[] = {
        {u"Codigo:"_s, Text1, g1, 0, 0, 1},       {u"&Nombre:"_s, Text2, g1, 1, 0, 3},
        {u"Campeonato"_s, Combo1, g1, 2, 0, 1},   {u"Telefono"_s, Text6, g1, 3, 0, 1},
        {u"Nif"_s, Text9, g1, 3, 2, 1},           {u"&Calle: "_s, Text3, g2, 0, 0, 3},
        {u"&Localidad: "_s, Text4, g2, 1, 0, 1},  {u"Co&d.Postal :"_s, Text5, g2, 1, 2, 1},
        {u"&Provincia : "_s, Text8, g2, 2, 0, 1}, {u"Correo &Elect"_s, Text7, g2, 3, 0, 3},
    };
    for (const Sitio& x : sitios) {
        auto* cap = new QLabel(x.caption, x.g->parentWidget());
        cap->setBuddy(x.caja);
        x.g->addWidget(cap, x.fila, x.col);
        x.g->addWidget(x.caja, x.fila, x.col + 1, 1, x.ancho);
    }
    g1->addWidget(frame2, 4, 0, 1, 4);
    v->addWidget(frame1);
    v->addStretch(1); // room left over goes below the boxes, not between the rows
    v->addLayout(botonera());
    Text2->installEventFilter(this);
    move(0, 0);
    // As tall as its rows need: no empty band above the buttons.
    resize(ui::twipsToPixels(11000), sizeHint().height());
}

void Feder::cargar() {
    setWindowTitle(u"Mantenimiento de Federaciones Año :20"_s + s.AnoTrabajo);
    // The code is never edited here; outside consult mode Tab passes it by.
    ui::lockBox(Text1);
    if (!consulta()) {
        Text1->setFocusPolicy(Qt::ClickFocus);
    }
    Text1->setText(clave());
    if (alta()) {
        return;
    }
    conservarFila(
        s.dbPal.openRecordset(u"select * from federaciones where ccodigo = ?"_s, {clave()}));
    const Federacion f = leerFederacion(*filaCargada());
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

void Feder::guardar() {
    const Federacion f{Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                       Text8->text(), Text7->text(), Text6->text(), Text9->text()};
    guardarFederacion(s.dbPal, alta() ? QString() : clave(), f, filaCargada());
}

bool Feder::filtrar(QObject* o, QEvent* e) {
    if (o == Text2 && e->type() == QEvent::FocusIn && !Text1->text().isEmpty()) {
        mostrarAceptar(true);
    }
    return VentanaRegistro::filtrar(o, e);
}

} // namespace federaciones
