#include "masterdata/pigeons/Palomas1.h"

#include "app/ProgramState.h"
#include "app/Temporada.h"
#include "common/lookups/NombresVentanas.h"
#include "masterdata/pigeons/BorrarPalomas.h"
#include "masterdata/pigeons/ControlesPalomas.h"
#include "masterdata/pigeons/palomas.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

const QString kTitulo = u"Mantenimiento de Palomas"_s;
const QStringList kMenus{u"boton15"_s, u"m1salir"_s, u"boton3"_s, u"m1paloma"_s};

struct Boton {
    const char16_t* clave;
    const char16_t* pista;
    const char16_t* texto;
};
// p6, p8, p10 and p12 are spacers.
constexpr Boton kBotones[13] = {
    {u"p1", u"Consultar una paloma", u"Consultar"},
    {u"p2", u"Grabar una paloma nueva", u"Grabar"},
    {u"p3", u"Anular una paloma", u"Anular"},
    {u"p4", u"Modificar la paloma", u"Modificar"},
    {u"p5", u"Buscar anilla", u"Buscar"},
    {u"p6", nullptr, nullptr},
    {u"p7", u"Genealogia e Informe", u"Genealogia"},
    {u"p8", nullptr, nullptr},
    {u"p9", u"Cambio de Anilla", u"Camb. Anilla"},
    {u"p10", nullptr, nullptr},
    {u"p11", u"Salir", u"Salir"},
    {u"p12", nullptr, nullptr},
    {u"p13", u"Borrar Todas las palomas", u"Borrar Todas"},
};
// Ctrl and a digit: the button it stands for.
constexpr int kTeclas[10] = {0, 1, 2, 3, 4, 5, 7, 9, 11, 13};

// Column widths are given in hundredths of a millimetre.
constexpr double centesimas(double c) {
    return c * 1440 / 2540;
}

const QList<ui::ListColumn> kColumnas{
    {u"Anilla"_s, centesimas(2540), Qt::AlignLeft},
    {u"Pais"_s, centesimas(1324), Qt::AlignHCenter},
    {u"Socio"_s, centesimas(7586), Qt::AlignLeft},
    {u"Sexo"_s, centesimas(1940), Qt::AlignLeft},
    {u"Color"_s, centesimas(2540), Qt::AlignLeft},
    {u"Club"_s, centesimas(1501), Qt::AlignHCenter},
    {u"chip"_s, centesimas(2716), Qt::AlignLeft},
    {u"Licencia"_s, centesimas(2117), Qt::AlignRight},
};

} // namespace

Palomas1::Palomas1(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    ui::showStatusWhenActive(this, s.services.status, [] { return kTitulo; });
    construir();
    cargar();
}

Palomas1::~Palomas1() {
    soltarMenus();
}

void Palomas1::construir() {
    auto* v = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 0; i < 13; ++i) {
        const Boton& b = kBotones[i];
        QAction* a = nullptr;
        if (b.pista) {
            a = Toolbar1->addAction(QString::fromUtf16(b.texto));
            a->setToolTip(QString::fromUtf16(b.pista));
            connect(a, &QAction::triggered, this, [this, i] { accion(i + 1, false); });
        } else {
            a = Toolbar1->addSeparator();
        }
        a->setObjectName(QString::fromUtf16(b.clave));
        botones_[size_t(i)] = a;
    }
    v->addWidget(Toolbar1);

    auto* cabecera = new QHBoxLayout;
    Label1 = ui::label(this, u"Mantenimiento General de Palomas"_s, u"Label1"_s);
    Label19 = ui::label(this, u"Palomas"_s, u"Label19"_s);
    cabecera->addWidget(Label1, 1);
    cabecera->addWidget(Label19);
    v->addLayout(cabecera);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(kColumnas);
    ListView1->installEventFilter(this);
    connect(ListView1, &QTreeWidget::currentItemChanged, this, &Palomas1::MostrarDatosPaloma);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { abrirFicha(Modo::Consulta, true, false); });
    v->addWidget(ListView1, 1);

    // Details of the selected pigeon.
    auto* detalle = new QHBoxLayout;
    detalle->addWidget(ui::label(this, u"Club"_s, u"Label22"_s));
    Label21 = ui::label(this, {}, u"Label21"_s);
    detalle->addWidget(Label21, 2);
    Label24 = ui::label(this, u"Otro Propietario"_s, u"Label24"_s);
    detalle->addWidget(Label24, 2);
    Label23 = ui::label(this, u"Registro"_s, u"Label23"_s);
    detalle->addWidget(Label23, 1);
    v->addLayout(detalle);

    auto* abajo = new QHBoxLayout;
    Frame8 = ui::groupBox(this, u"Filtrar"_s, u"Frame8"_s);
    auto* h8 = new QHBoxLayout(Frame8);
    Option3 = ui::radioButton(Frame8, u"Año"_s, u"Option3"_s);
    Option5 = ui::radioButton(Frame8, u"Club"_s, u"Option5"_s);
    Option4 = ui::radioButton(Frame8, u"Todas"_s, u"Option4"_s);
    Option4->setChecked(true);
    for (QRadioButton* o : {Option3, Option5, Option4}) {
        h8->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, o] { elegirFiltro(o); });
    }
    abajo->addWidget(Frame8);

    Frame9 = ui::groupBox(this, u"Codigo del Club"_s, u"Frame9"_s);
    auto* h9 = new QHBoxLayout(Frame9);
    Text18 = ui::lineEdit(Frame9, u"Text18"_s, 4);
    Text18->installEventFilter(this);
    Command9 = ui::button(Frame9, u"Aceptar"_s, u"Command9"_s);
    Command10 = ui::button(Frame9, u"Cancelar"_s, u"Command10"_s);
    h9->addWidget(Text18);
    h9->addWidget(Command9);
    h9->addWidget(Command10);
    connect(Command9, &QPushButton::clicked, this, &Palomas1::aceptarFiltro);
    connect(Command10, &QPushButton::clicked, this, [this] { elegirFiltro(Option4); });
    Frame9->hide();
    abajo->addWidget(Frame9);

    Frame7 = ui::groupBox(this, u"Cargando Palomas"_s, u"Frame7"_s);
    auto* h7 = new QHBoxLayout(Frame7);
    ProgressBar1 = new QProgressBar(Frame7);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    h7->addWidget(ProgressBar1);
    abajo->addWidget(Frame7, 1);
    v->addLayout(abajo);

    Frame1 = ui::groupBox(this, {}, {});
    Frame1->setObjectName(u"Frame1"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    for (const char16_t* t : {u"1 Aceptar", u"2 Grabar", u"3 Anular", u"4 Modificar", u"5 Buscar",
                              u"6 Genealogia", u"7 Camb  Anilla", u"8 Salir", u"9 Borrar Todas"}) {
        h1->addWidget(new QLabel(QString::fromUtf16(t), Frame1));
    }
    Frame1->hide();
    v->addWidget(Frame1);
    seguirLeyenda(this, Frame1);

    auto* marcos = new QHBoxLayout;
    construirGenealogia(this);
    construirBorrado(this);
    construirCambio(this);
    marcos->addWidget(Frame3);
    marcos->addWidget(Frame5);
    marcos->addWidget(Frame2);
    v->addLayout(marcos);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Palomas1::listp);

    auto* forma = ui::FormBehaviour::install(this);
    // Ctrl and a digit act whatever their button's state: each action checks
    // its own conditions.
    for (int d = 1; d <= 9; ++d) {
        auto* tecla = new QAction(this);
        tecla->setObjectName(u"Tecla"_s + QString::number(d));
        connect(tecla, &QAction::triggered, this, [this, d] { accion(kTeclas[d], true); });
        forma->setDigitAction(d, tecla);
    }
    sinBotonPorDefecto(this);
    tomarEnter(this);
}

bool Palomas1::temporadaActual() const {
    return app::temporadaAbierta(s);
}

bool Palomas1::hayPalomas() const {
    return s.rsPaloma.isOpen() && s.rsPaloma.recordCount() > 0;
}

void Palomas1::cargar() {
    try {
        s.rsClub = s.dbPal.openRecordset(u"select * from club order by ccodigo"_s);
        s.rsSocios2 = s.dbPal.openRecordset(u"select * from socios order by slicencia"_s);
    } catch (const db::Error& e) {
        error(e.description());
    }
    s.IndiceListaPaloma = 1;
    s.ConsultaPaloma = false;
    QWidget* activa = QApplication::activeWindow();
    s.FormOrigen = activa ? activa->objectName() : QString();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Frame8->setVisible(s.rsClub.isOpen() && s.rsClub.recordCount() >= 2);
    const int confano = anoConfig(s);
    Label1->setText(u"Mantenimiento General de Palomas ,Año : "_s + QString::number(confano));
    setWindowTitle(u"Mantenimiento de Palomas Año : 20"_s + s.AnoTrabajo);
    move(ui::twipsToPixels(1000), 0);
    resize(ui::twipsToPixels(14000), ui::twipsToPixels(8700));

    bool editable = temporadaActual() || s.AnoTrabajo.toInt() == s.AnoActual.toInt() + 1;
    bool conPalomas = false;
    try {
        conPalomas = contarBorrado(s.dbPal, Criterio::Todas, {}) > 0;
    } catch (const db::Error&) {
    }
    if (conPalomas) {
        for (int n : {2, 3, 4, 13}) {
            boton(n)->setEnabled(editable);
        }
    } else {
        for (int n : {1, 3, 4, 5, 7, 9, 13}) {
            boton(n)->setEnabled(false);
        }
        boton(2)->setEnabled(editable);
    }
    Timer1->start();
    s.menus.setEnabled(kMenus, false);
}

void Palomas1::soltarMenus() {
    if (!menusSueltos_) {
        menusSueltos_ = true;
        s.menus.setEnabled(kMenus, true);
    }
}

void Palomas1::done(int r) {
    // Every way of closing leaves the record window's consult flag down.
    s.ConsultaPaloma = false;
    soltarMenus();
    QDialog::done(r);
}

void Palomas1::listp() {
    Timer1->stop();
    Filtro filtro = Filtro::Todas;
    if (!Frame8->isHidden()) {
        filtro = Option5->isChecked()   ? Filtro::Club
                 : Option3->isChecked() ? Filtro::Ano
                                        : Filtro::Todas;
    }
    cuenta_ = 0;
    QList<FilaPaloma> filas;
    Progreso progreso;
    progreso.inicio = [this](qint64 total) {
        Frame7->show();
        ProgressBar1->setMaximum(int(total + 1));
        ProgressBar1->setValue(0);
    };
    progreso.paso = [this](qint64 n) {
        if (n % 512 == 0) {
            ProgressBar1->setValue(int(n));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    try {
        filas = llenarLista(s, filtro, Text18->text(), anoConfig(s), temporadaActual(), progreso);
    } catch (const db::Error& e) {
        error(e.description());
    }
    ListView1->setUpdatesEnabled(false);
    ListView1->clearRows();
    for (const FilaPaloma& f : filas) {
        ListView1->addRow(f.anilla,
                          {f.anilla, f.pais, f.socio, f.sexo, f.color, f.club, f.chip, f.licencia});
    }
    ListView1->setUpdatesEnabled(true);
    cuenta_ = int(filas.size());
    if (!filas.isEmpty()) {
        if (s.ClaveSeleccionada.toString().isEmpty()) {
            s.IndiceListaPaloma = 1;
        }
        // A position past the end (a smaller list after a ring change) takes the last row.
        seleccionar(qBound(1, s.IndiceListaPaloma, ListView1->rowCount()));
        ListView1->setFocus();
        MostrarDatosPaloma();
    }
    Label19->setText(QString::number(cuenta_) + u" Palomas"_s);
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
    Frame7->hide();
}

QTreeWidgetItem* Palomas1::elegida() const {
    return ListView1->selectedRow();
}

int Palomas1::posicion(QTreeWidgetItem* fila) const {
    return fila ? ListView1->indexOfTopLevelItem(fila) + 1 : 0;
}

void Palomas1::seleccionar(int pos) {
    if (pos >= 1 && pos <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(pos - 1));
    }
}

void Palomas1::DeshabilitarBotones() {
    for (int n : {1, 2, 3, 4, 5, 7, 9, 11, 13}) {
        boton(n)->setEnabled(false);
    }
}

void Palomas1::HabilitarBotones() {
    const QList<int> botones =
        temporadaActual() ? QList<int>{1, 2, 3, 4, 5, 7, 9, 11, 13} : QList<int>{1, 5, 7, 11};
    for (int n : botones) {
        boton(n)->setEnabled(true);
    }
}

void Palomas1::accion(int n, bool porTecla) {
    const bool actual = temporadaActual();
    switch (n) {
    case 1:
        abrirFicha(Modo::Consulta, !porTecla, false);
        break;
    case 2:
        if (actual) {
            abrirFicha(Modo::Alta, true, !porTecla);
        }
        break;
    case 3:
        if (actual) {
            BorrarPaloma();
        }
        break;
    case 4:
        if (actual) {
            abrirFicha(Modo::Modificar, true, false);
        }
        break;
    case 5:
        Frame1->hide();
        if (hayPalomas()) {
            BuscarAnilla();
        }
        break;
    case 7:
        if (hayPalomas()) {
            abrirGenealogia();
        }
        break;
    case 9:
        if (hayPalomas() && elegida()) {
            DeshabilitarBotones();
            s.ModificarPaloma = true;
            s.AltaPaloma = false;
            AbrirCambioAnilla();
        }
        break;
    case 11:
        if (s.services.status) {
            s.services.status->show(u"Federación Colombófila Kordiana"_s);
        }
        accept();
        break;
    case 13:
        if (!actual) {
            break;
        }
        // Ctrl+9 opens the frame, and acts as its "Aceptar" once it is shown.
        if (porTecla && Frame5->isVisible()) {
            BorrarTodas();
        } else {
            abrirBorrado();
        }
        break;
    default:
        break;
    }
}

void Palomas1::abrirFicha(Modo modo, bool conTitulo, bool comprobarSocios) {
    if (!s.services.windows) {
        return;
    }
    QString titulo;
    if (modo == Modo::Alta) {
        s.ClaveSeleccionada = QString();
        if (comprobarSocios && (!s.rsSocios.isOpen() || s.rsSocios.recordCount() == 0)) {
            avisar(u"No Existen Socios Grabados"_s);
            return;
        }
        s.ModificarPaloma = false;
        s.AltaPaloma = true;
        titulo = u"Grabar una Paloma Nueva"_s;
    } else {
        QTreeWidgetItem* fila = elegida();
        if (!hayPalomas() || !fila) {
            return;
        }
        s.ModificarPaloma = true;
        s.AltaPaloma = false;
        if (modo == Modo::Consulta) {
            s.ConsultaPaloma = true;
        }
        s.ClaveSeleccionada = ui::ListView::key(fila);
        titulo = modo == Modo::Consulta ? u"Mantenimiento de Palomas-Consultar"_s
                                        : u"Mantenimiento de Palomas-Modificar"_s;
    }
    auto* w = new palomas(s, this);
    connect(w, &palomas::guardado, this, &Palomas1::listp);
    w->abrir(modo == Modo::Alta       ? listas::Modo::Alta
             : modo == Modo::Consulta ? listas::Modo::Consulta
                                      : listas::Modo::Modificar,
             s.ClaveSeleccionada.toString());
    if (conTitulo) {
        w->setWindowTitle(titulo);
    }
    s.services.windows->track(this);
    s.services.windows->showModal(w);
    if (temporadaActual() && hayPalomas()) {
        for (int n : {1, 3, 4, 5, 7, 9, 13}) {
            boton(n)->setEnabled(true);
        }
    }
}

// ---- Filters

void Palomas1::elegirFiltro(QRadioButton* o) {
    o->setChecked(true);
    if (o == Option3) {
        Frame9->show();
        Text18->clear();
        Frame9->setTitle(u"Año de las Palomas"_s);
        Text18->setFocus();
    } else if (o == Option5) {
        Frame9->show();
        Frame9->setTitle(u"Codigo del Club"_s);
        Text18->setFocus();
    } else {
        Text18->clear();
        Frame9->hide();
        s.IndiceListaPaloma = 1;
        listp();
    }
}

void Palomas1::completarAno() {
    if (Option3->isChecked() && Text18->text().size() == 2) {
        Text18->setText(u"20"_s + Text18->text());
    }
}

void Palomas1::aceptarFiltro() {
    if (Text18->text().isEmpty()) {
        elegirFiltro(Option4);
    } else {
        completarAno();
        s.IndiceListaPaloma = 1;
        listp();
    }
    Frame9->hide();
}

// ---- Keys

void Palomas1::keyPressEvent(QKeyEvent* e) {
    QDialog::keyPressEvent(e); // Escape closes the window
}

bool Palomas1::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && !ui::isOwnFocusChange(e)) {
        return QDialog::eventFilter(o, e);
    }
    if (o == ListView1 && t == QEvent::FocusIn) {
        MostrarDatosPaloma();
    } else if (o == Text18 && t == QEvent::FocusOut) {
        completarAno();
    } else if (o == Text13 && t == QEvent::KeyPress) {
        bool consumida = false;
        teclaCodigo(static_cast<QKeyEvent*>(e), consumida);
        if (consumida) {
            return true;
        }
    } else if (o == Text13 && t == QEvent::FocusIn) {
        const bool socio = Option1->isChecked();
        Text13->setMaxLength(socio ? 10 : 4);
        if (s.services.status) {
            s.services.status->show(socio
                                        ? u"Borrar las palomas de un Socio   F1 : Ayuda de Socio"_s
                                        : u"Borrar las Palomas de un Club    F1 : Ayuda de Club"_s);
        }
    } else if (o == Text13 && t == QEvent::FocusOut) {
        comprobarCodigo();
    } else if (o == Text2 && t == QEvent::FocusIn) {
        Text2->clear();
    } else if (o == Text2 && t == QEvent::FocusOut) {
        nuevaAnilla();
    }
    return QDialog::eventFilter(o, e);
}

void Palomas1::avisar(const QString& texto) {
    s.services.dialogs->aviso(texto);
}

void Palomas1::error(const QString& texto) {
    s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

} // namespace pigeons
