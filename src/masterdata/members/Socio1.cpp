#include "masterdata/members/Socio1.h"

#include "app/ProgramState.h"
#include "common/listas/BarraNumerada.h"
#include "masterdata/members/ActualizarSocios.h"
#include "masterdata/members/Ajustes.h"
#include "masterdata/members/BajasSocio.h"
#include "masterdata/members/Socios.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace socios {

namespace {

const QString kTitulo = u"Mantenimiento de Socios"_s;
const QString kKordiana = u"Federación Colombófila Kordiana"_s;
const QStringList kMenus{u"boton15"_s, u"m1salir"_s, u"boton2"_s, u"m1socio"_s};

QList<listas::AccionLista> acciones() {
    return {
        {.clave = u"soc1"_s, .tooltip = u"Consultar Socio"_s, .leyenda = u"1 Consultar"_s},
        {.clave = u"soc3"_s, .tooltip = u"Grabar uno Socio nuevo"_s, .leyenda = u"2 Alta"_s},
        {.clave = u"soc5"_s, .tooltip = u"Borrar un socio"_s, .leyenda = u"3 Borrar"_s},
        {.clave = u"soc7"_s, .tooltip = u"Modificar el socio"_s, .leyenda = u"4 Modificar"_s},
        {.clave = u"soc9"_s, .tooltip = u"Buscar"_s, .leyenda = u"5 Buscar"_s},
        {.clave = u"soc11"_s, .tooltip = u"Palomas del socio"_s, .leyenda = u"6 Palomas"_s},
        {.clave = u"soc13"_s, .tooltip = u"Cambio de Licencia"_s, .leyenda = u"7 C. Licencia"_s},
        {.clave = u"soc15"_s, .tooltip = u"Anilla"_s, .leyenda = u"8 Anillas"_s},
        {.clave = u"soc17"_s, .tooltip = u"Salir"_s, .leyenda = u"9 Salir"_s},
        {.clave = u"soc19"_s,
         .tooltip = u"Borrar todos los Socios"_s,
         .leyenda = u"10 Borrar T"_s,
         .conTecla = false},
    };
}

bool ordenLicencia(const ProgramState& s) {
    const QVariant v = db::fieldOrEmpty(s.rsConfig, u"confcosoc"_s);
    return v.isValid() && !v.isNull() && v.toDouble() != 0;
}

QLabel* valor(QWidget* padre, const QString& nombre, QHash<QString, QLabel*>& etiquetas,
              const QString& caption = {}) {
    QLabel* l = ui::label(padre, caption, nombre);
    etiquetas.insert(nombre, l);
    return l;
}

} // namespace

Socio1::Socio1(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    construir();
    ui::showStatusWhenActive(this, s.services.status, [] { return kTitulo; });
    // Load: clubs, order, state handed to the record window, buttons, caption, fill.
    s.rsClub = s.dbPal.openRecordset(u"select * from club order by ccodigo"_s);
    listarClubes();
    (ordenLicencia(s) ? Option1 : Option2)->setChecked(true);
    s.IndiceListaSocio = 1;
    s.ConsultaSocio = false;
    setWindowTitle(u"Mantenimiento de Socios Año :20"_s + s.AnoTrabajo);
    move(ui::twipsToPixels(50), 0);
    resize(ui::twipsToPixels(14500), ui::twipsToPixels(10350));
    rellenar();
    botonesApertura();
    barra_->leyenda()->hide();
    s.menus.setEnabled(kMenus, false);
    ListView1->setFocus();
}

Socio1::~Socio1() {
    salir(false);
}

void Socio1::construir() {
    auto* raiz = new QHBoxLayout(this);
    barra_ = new listas::BarraNumerada(this, acciones(),
                                       [this](int n, bool tecla) { ejecutar(n, tecla); });
    barra_->barra()->setOrientation(Qt::Vertical);
    raiz->addWidget(barra_->barra());
    raiz->addWidget(barra_->leyenda());
    auto* v = new QVBoxLayout;
    raiz->addLayout(v, 1);
    Label1 = ui::label(this, kTitulo, u"Label1"_s);
    v->addWidget(Label1);
    Frame7 = ui::groupBox(this, u"Otros Datos de Interés"_s, u"Frame7"_s);
    construirPanel();
    v->addWidget(Frame7);

    auto* medio = new QHBoxLayout;
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    medio->addWidget(ListView1, 1);
    auto* derecha = new QVBoxLayout;
    Frame3 = ui::groupBox(this, u"&Ordenar por"_s, u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    Option1 = ui::radioButton(Frame3, u"&Lic Conc"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame3, u"&Nombre"_s, u"Option2"_s);
    Option3 = ui::radioButton(Frame3, u"Lic Nac"_s, u"Option3"_s);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        v3->addWidget(o);
    }
    derecha->addWidget(Frame3);
    Command7 = ui::button(this, u"Actualizar"_s, u"Command7"_s);
    derecha->addWidget(Command7);
    Label59 = ui::label(this, {}, u"Label59"_s);
    derecha->addWidget(Label59);
    derecha->addStretch();
    medio->addLayout(derecha);
    v->addLayout(medio, 1);

    auto* abajo = new QHBoxLayout;
    Frame12 = ui::groupBox(this, u"Filtrar Club"_s, u"Frame12"_s);
    auto* h12 = new QHBoxLayout(Frame12);
    Combo1 = ui::comboBox(Frame12, u"Combo1"_s);
    Combo1->setMinimumContentsLength(30);
    h12->addWidget(Combo1);
    abajo->addWidget(Frame12);

    Frame1 = ui::groupBox(this, u"&Patron de Busqueda"_s, u"Frame1"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 50);
    Command1 = ui::button(Frame1, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(Frame1, u"&Cancelar"_s, u"Command2"_s);
    h1->addWidget(Text1);
    h1->addWidget(Command1);
    h1->addWidget(Command2);
    ui::FormBehaviour::keepEnter(Text1);
    abajo->addWidget(Frame1);

    Frame4 = ui::groupBox(this, u"Alta de Socio"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    h4->addWidget(ui::label(Frame4, u"Licencia Conc"_s, u"Label11"_s));
    Text2 = ui::lineEdit(Frame4, u"Text2"_s, 10);
    Command3 = ui::button(Frame4, u"&Aceptar"_s, u"Command3"_s);
    Command4 = ui::button(Frame4, u"&Cancelar"_s, u"Command4"_s);
    h4->addWidget(Text2);
    h4->addWidget(Command3);
    h4->addWidget(Command4);
    abajo->addWidget(Frame4);

    Frame5 = ui::groupBox(this, u"Cambio de Licencia"_s, u"Frame5"_s);
    auto* h5 = new QHBoxLayout(Frame5);
    h5->addWidget(ui::label(Frame5, u"Lic.Conc Actual"_s, u"Label12"_s));
    Text3 = ui::lineEdit(Frame5, u"Text3"_s, 10);
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    h5->addWidget(Text3);
    h5->addWidget(ui::label(Frame5, u"Lic.Conc Nueva"_s, u"Label13"_s));
    Text4 = ui::lineEdit(Frame5, u"Text4"_s, 10);
    h5->addWidget(Text4);
    Command5 = ui::button(Frame5, u"&Aceptar"_s, u"Command5"_s);
    Command6 = ui::button(Frame5, u"&Cancelar"_s, u"Command6"_s);
    h5->addWidget(Command5);
    h5->addWidget(Command6);
    abajo->addWidget(Frame5);

    Frame6 = ui::groupBox(this, u"Actualizando Socio , Censo y Concurso"_s, u"Frame6"_s);
    auto* h6 = new QHBoxLayout(Frame6);
    ProgressBar1 = new QProgressBar(Frame6);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    h6->addWidget(ProgressBar1);
    abajo->addWidget(Frame6);
    abajo->addStretch();
    v->addLayout(abajo);
    for (QGroupBox* f : {Frame1, Frame4, Frame5, Frame6}) {
        f->hide();
    }
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7}) {
        b->setAutoDefault(false);
    }

    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { MostrarDatosSocio(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { consultar(); });
    connect(Option1, &QRadioButton::clicked, this, [this] {
        s.IndiceListaSocio = 1;
        listc();
        ListView1->setFocus();
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        s.IndiceListaSocio = 1;
        listn();
        ListView1->setFocus();
    });
    connect(Combo1, &QComboBox::activated, this, [this] {
        rellenar();
        ListView1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &Socio1::BuscarSocio);
    connect(Command2, &QPushButton::clicked, this, &Socio1::cerrarBusqueda);
    connect(Command3, &QPushButton::clicked, this, &Socio1::aceptarAlta);
    connect(Command4, &QPushButton::clicked, this, &Socio1::cerrarAlta);
    connect(Command5, &QPushButton::clicked, this, &Socio1::aceptarCambio);
    connect(Command6, &QPushButton::clicked, this, &Socio1::cerrarCambio);
    connect(Command7, &QPushButton::clicked, this, &Socio1::actualizar);
    for (QWidget* w : {static_cast<QWidget*>(ListView1), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text4)}) {
        w->installEventFilter(this);
    }
    setTabOrder(ListView1, Option1);
}

void Socio1::construirPanel() {
    auto* g = new QGridLayout(Frame7);
    auto marco = [&](const QString& nombre, const QString& titulo,
                     const QList<std::pair<QString, QString>>& pares) {
        auto* f = ui::groupBox(Frame7, titulo, nombre);
        auto* gf = new QGridLayout(f);
        int fila = 0;
        for (const auto& [cap, val] : pares) {
            const QString nc = cap.section(u'|', 0, 0);
            if (!nc.isEmpty()) {
                gf->addWidget(valor(f, nc, etiquetas_, cap.section(u'|', 1)), fila, 0);
            }
            gf->addWidget(valor(f, val, etiquetas_), fila, 1);
            ++fila;
        }
        return f;
    };
    g->addWidget(marco(u"Frame8"_s, u"Direcion Postal"_s,
                       {{u"Label15|Calle"_s, u"Label18"_s},
                        {u"Label16|Población"_s, u"Label19"_s},
                        {u"Label17|Provincia"_s, u"Label20"_s}}),
                 0, 0, 3, 1);
    Frame9 = marco(u"Frame9"_s, u"Coordenadas UTM  "_s,
                   {{u"Label21|Ordenada (Y)"_s, u"Label24"_s},
                    {u"Label22|Abscisa (X)"_s, u"Label25"_s},
                    {u"Label23|Huso"_s, u"Label26"_s}});
    g->addWidget(Frame9, 0, 1, 3, 1);
    g->addWidget(marco(u"Frame10"_s, u"Otros Telefonos y Fax"_s,
                       {{u"Label27|Telefono1"_s, u"Label30"_s},
                        {u"Label28|Telefono2"_s, u"Label31"_s},
                        {u"Label29|Fax"_s, u"Label32"_s}}),
                 0, 2, 3, 1);
    g->addWidget(marco(u"Frame11"_s, u"Otros Datos"_s,
                       {{u"Label39|LReloj"_s, u"Label43"_s},
                        {u"Label40|Reloj"_s, u"Label44"_s},
                        {u"Label41|Numero"_s, u"Label45"_s},
                        {u"Label42|Tanden"_s, u"Label46"_s},
                        {QString(), u"Label49"_s},
                        {u"Label51|Lic Nac"_s, u"Label52"_s}}),
                 0, 3, 4, 1);
    g->addWidget(marco(u"Frame14"_s, u"Fecha de Nacimiento ,Fecha de Alta"_s,
                       {{QString(), u"Label50"_s}, {QString(), u"Label53"_s}}),
                 0, 4, 2, 1);
    const std::pair<const char16_t*, const char16_t*> sueltas[] = {
        {u"Label33", u"Lic Reg."},
        {u"Label34", u""},
        {u"Label35", u"Lic.Conc"},
        {u"Label36", u""},
        {u"Label37", u"Lic Nac"},
        {u"Label38", u""},
        {u"Label47", u"Correo Electronico:"},
        {u"Label48", u""}};
    auto* lic = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        lic->addWidget(valor(Frame7, QString::fromUtf16(sueltas[i].first), etiquetas_,
                             QString::fromUtf16(sueltas[i].second)),
                       i / 2, i % 2);
    }
    g->addLayout(lic, 3, 0, 2, 3);
    auto* zonas = new QGridLayout;
    const std::pair<const char16_t*, const char16_t*> zonasEt[] = {
        {u"Label54", u"ZClub"},
        {u"Label58", u"ZSocio"},
        {u"Label55", u"Z Influencia Nac"},
        {u"Label56", u"Z Influencia Reg"},
        {u"Label57", u"Z Influencia Soc"},
        {u"Label60", u"Registro"}};
    for (int i = 0; i < 6; ++i) {
        zonas->addWidget(valor(Frame7, QString::fromUtf16(zonasEt[i].first), etiquetas_,
                               QString::fromUtf16(zonasEt[i].second)),
                         i / 2, i % 2);
    }
    g->addLayout(zonas, 4, 3, 2, 2);
}

QAction* Socio1::accion(int n) const {
    return barra_->accion(n);
}

bool Socio1::hayMiembros() const {
    return s.rsSocios.isOpen() && s.rsSocios.recordCount() > 0;
}

bool Socio1::temporadaAbierta() const {
    const int actual = int(vb::Val(s.AnoActual));
    const int trabajo = int(vb::Val(s.AnoTrabajo));
    return actual == trabajo || actual + 1 == trabajo;
}

void Socio1::botonesApertura() {
    const bool abierta = temporadaAbierta();
    const bool club = s.TipoInstalacion.startsWith(u'C');
    barra_->habilitarTodas(true);
    if (hayMiembros()) {
        for (int n : {2, 3, 10}) {
            accion(n)->setEnabled(abierta);
        }
        accion(4)->setEnabled(abierta || !club);
        return;
    }
    for (int n : {1, 3, 5, 6, 7, 8, 10}) {
        accion(n)->setEnabled(false);
    }
    accion(2)->setEnabled(abierta);
    accion(4)->setEnabled(!club);
}

void Socio1::DeshabilitarBotones() {
    for (int n = 1; n <= 10; ++n) {
        accion(n)->setEnabled(false);
    }
}

void Socio1::HabilitarBotones() {
    const bool mismo = s.AnoTrabajo == s.AnoActual;
    for (int n : {2, 3, 4, 10}) {
        accion(n)->setEnabled(mismo);
    }
    for (int n : {1, 5, 6, 7, 8, 9}) {
        accion(n)->setEnabled(true);
    }
}

void Socio1::listarClubes() {
    const QStringList entradas = entradasFiltro(s.dbPal);
    Frame12->setVisible(!entradas.isEmpty());
    Combo1->clear();
    Combo1->addItems(entradas);
    Combo1->setCurrentIndex(entradas.isEmpty() ? -1 : 0);
}

ConsultaLista Socio1::consultaActual(Relleno r) const {
    return {r, Option1->isChecked(), Combo1->count() ? Combo1->currentText() : u"Todos"_s};
}

void Socio1::listc() {
    llenar(Relleno::listc);
}

void Socio1::listn() {
    llenar(Relleno::listn);
}

void Socio1::rellenar() {
    Option1->isChecked() ? listc() : listn();
}

void Socio1::llenar(Relleno r) {
    MostrarDatosSocio();
    const ListaSocios l = llenarLista(s, consultaActual(r));
    if (l.titulo) {
        Label1->setText(*l.titulo);
    }
    Label59->setText(u"Total Socios "_s + QString::number(l.total));
    ListView1->clearRows();
    ListView1->setColumns({});
    ListView1->setHeaderLabels({});
    if (l.filas.isEmpty()) {
        return;
    }
    ListView1->setColumns({{u"Lic"_s, 1201.9607, Qt::AlignLeft},
                           {u"Nombre"_s, l.anchoNombre, Qt::AlignLeft},
                           {u"Club"_s, 1269.0633, Qt::AlignCenter},
                           {u"D.N.I."_s, 1251.9449, Qt::AlignCenter},
                           {u"Telefono"_s, 1250.9449, Qt::AlignCenter},
                           {u"Categor"_s, 1051.9135, Qt::AlignRight},
                           {u"C"_s, 500.5749, Qt::AlignRight},
                           {u"Pal"_s, 600.1418, Qt::AlignCenter}});
    for (const FilaSocio& f : l.filas) {
        ListView1->addRow(f.clave, f.columnas);
    }
    if (s.ClaveSeleccionada.toString().isEmpty()) {
        s.IndiceListaSocio = 1;
    }
    // A position past the end selects the last row.
    seleccionar(qMin(s.IndiceListaSocio.toInt(), ListView1->rowCount()));
}

void Socio1::seleccionar(int pos) {
    if (pos >= 1 && pos <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(pos - 1));
    }
}

int Socio1::posicion() const {
    QTreeWidgetItem* f = ListView1->selectedRow();
    return f ? ListView1->indexOfTopLevelItem(f) + 1 : 0;
}

QString Socio1::claveSeleccionada() const {
    QTreeWidgetItem* f = ListView1->selectedRow();
    return f ? ui::ListView::key(f) : QString();
}

void Socio1::MostrarDatosSocio(Refresco r) {
    QTreeWidgetItem* f = ListView1->selectedRow();
    if (!f || ListView1->rowCount() == 0) {
        return;
    }
    if (r != Refresco::Click) {
        if (!hayMiembros()) {
            return;
        }
        const int i = ListView1->indexOfTopLevelItem(f);
        const int j =
            r == Refresco::Abajo ? qMin(i + 1, ListView1->rowCount() - 1) : qMax(i - 1, 0);
        f = ListView1->row(j);
    }
    Panel p;
    try {
        p = detalleSocio(s, ui::ListView::key(f), r);
    } catch (const db::Error&) {
        return; // the panel keeps what it showed
    }
    for (auto it = p.textos.cbegin(); it != p.textos.cend(); ++it) {
        if (QLabel* l = etiquetas_.value(it.key())) {
            l->setText(it.value());
        }
    }
    for (auto it = p.visibles.cbegin(); it != p.visibles.cend(); ++it) {
        if (QLabel* l = etiquetas_.value(it.key())) {
            l->setVisible(it.value());
        }
    }
    if (p.frame9) {
        Frame9->setTitle(*p.frame9);
    }
}

void Socio1::ejecutar(int n, bool porTecla) {
    switch (n) {
    case 1:
        consultar();
        break;
    case 2:
        empezarAlta(porTecla);
        break;
    case 3:
        BorrarSocio();
        break;
    case 4:
        if (!hayMiembros() || !ListView1->selectedRow()) {
            return;
        }
        if (!porTecla) {
            abrirTodos(s, Option1->isChecked());
        }
        abrirSocios(listas::Modo::Modificar, claveSeleccionada());
        break;
    case 5:
        if (hayMiembros() && ListView1->rowCount() > 0) {
            empezarBusqueda(!porTecla);
        }
        break;
    case 6:
        palomas();
        break;
    case 7:
        empezarCambio();
        break;
    case 8:
        anillas();
        break;
    case 9:
        if (s.services.status) {
            s.services.status->show(kKordiana);
        }
        if (!porTecla && ListView1->rowCount() > 0) {
            s.rsSocioDetalle.close();
        }
        close();
        break;
    case 10:
        if (s.services.status) {
            s.services.status->show(kKordiana);
        }
        BorrarSocios();
        break;
    }
}

void Socio1::consultar() {
    if (!hayMiembros() || !ListView1->selectedRow()) {
        return;
    }
    abrirSocios(listas::Modo::Consulta, claveSeleccionada());
}

void Socio1::abrirSocios(listas::Modo modo, const QString& clave) {
    if (!s.services.windows) {
        return;
    }
    s.ModificarSocio = modo != listas::Modo::Alta;
    s.AltaSocio = modo == listas::Modo::Alta;
    if (modo == listas::Modo::Consulta) {
        s.ConsultaSocio = true;
    }
    s.ClaveSeleccionada = clave;
    if (hayMiembros() && posicion() > 0) {
        s.IndiceListaSocio = posicion();
    }
    auto* w = new Socios(s, this);
    w->abrir(modo, clave);
    w->setWindowTitle(modo == listas::Modo::Consulta    ? QString(kTitulo + u"-Consulta"_s)
                      : modo == listas::Modo::Modificar ? QString(kTitulo + u"-Modificar"_s)
                                                        : QString(kTitulo + u' '));
    connect(w, &listas::VentanaRegistro::guardado, this, [this] { rellenar(); });
    s.services.windows->showModal(w);
    s.ConsultaSocio = false;
}

void Socio1::empezarAlta(bool porTecla) {
    if (!porTecla && (!s.rsClub.isOpen() || s.rsClub.recordCount() == 0)) {
        s.services.dialogs->message(u"No Existen Club Grabados "_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
        return;
    }
    DeshabilitarBotones();
    s.ModificarSocio = false;
    s.AltaSocio = true;
    Frame4->show();
    Text2->setFocus();
}

// The new licence is refused when empty or held by any member of the season.
bool Socio1::comprobarAlta(bool enAceptar) {
    const QString lic = Text2->text().trimmed();
    if (lic.isEmpty()) {
        if (enAceptar) {
            s.services.dialogs->message(u"Escribir la Licencia del Socio"_s, ui::Buttons::Ok,
                                        ui::Icon::None, u"Licencia"_s);
            Text2->setFocus();
        }
        return false;
    }
    if (s.services.status) {
        s.services.status->show(kTitulo);
    }
    s.ClaveSeleccionada = lic;
    if (licenciaExiste(s.dbPal, lic)) {
        avisando_ = true;
        s.services.dialogs->aviso(u"Licencia Existente "_s);
        avisando_ = false;
        Text2->setFocus();
        return false;
    }
    return true;
}

void Socio1::aceptarAlta() {
    if (!comprobarAlta(true)) {
        return;
    }
    const QString lic = Text2->text().trimmed();
    Frame4->hide();
    abrirSocios(listas::Modo::Alta, lic);
    HabilitarBotones();
}

void Socio1::cerrarAlta() {
    Text2->clear();
    Frame4->hide();
    HabilitarBotones();
}

void Socio1::empezarBusqueda(bool conTitulo) {
    DeshabilitarBotones();
    Frame1->show();
    if (conTitulo) {
        Frame1->setTitle(Option1->isChecked()   ? u"Patron de Busqueda por Codigo"_s
                         : Option2->isChecked() ? u"Patron de Busqueda por Nombre"_s
                                                : u"Patron de Busqueda por Lic. Nacional"_s);
    }
    Frame3->hide();
    Text1->setFocus();
}

void Socio1::BuscarSocio() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    const int antes = posicion();
    QTreeWidgetItem* hallada = nullptr;
    if (Option1->isChecked()) {
        s.TextoBuscado = Text1->text();
        hallada = ListView1->findRow(s.TextoBuscado);
    } else if (Option3->isChecked()) {
        s.TextoBuscado = licenciaPorNacional(s, Text1->text());
        hallada = ListView1->findRow(s.TextoBuscado);
    } else if (const auto nombre = nombrePorPatron(s, Text1->text())) {
        s.TextoBuscado = *nombre;
        hallada = ListView1->findRow(nombre->trimmed(), ui::ListView::FindIn::SubItems);
    }
    if (!hallada) {
        s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                    ui::Icon::Information, {});
        seleccionar(antes);
        Text1->setFocus();
        return;
    }
    ListView1->clearSelection();
    ListView1->selectRow(hallada);
    Frame1->hide();
    Frame3->show();
    ListView1->setFocus();
    MostrarDatosSocio();
    HabilitarBotones();
}

void Socio1::cerrarBusqueda() {
    Frame1->hide();
    Frame3->show();
    HabilitarBotones();
}

void Socio1::palomas() {
    if (!hayMiembros() || !ListView1->selectedRow() || !s.services.windows) {
        return;
    }
    DeshabilitarBotones();
    s.ClaveSeleccionada = licenciaPalomas(s.dbPal, claveSeleccionada());
    QWidget* w = s.services.windows->create(u"palsocio"_s, this);
    w->setWindowTitle(u"Palomas del Socio "_s + s.ClaveSeleccionada.toString());
    s.services.windows->showModal(w);
    HabilitarBotones();
}

void Socio1::anillas() {
    if (!hayMiembros() || !ListView1->selectedRow() || !s.services.windows) {
        return;
    }
    DeshabilitarBotones();
    s.ClaveSeleccionada = claveSeleccionada();
    QWidget* w = s.services.windows->create(u"AnillaS"_s, this);
    s.rsAnisoci =
        s.dbPal.openRecordset(u"select * from anisoci where socio = ?"_s, {s.ClaveSeleccionada});
    w->setWindowTitle(u"Anillas del Socio "_s + s.ClaveSeleccionada.toString());
    s.services.windows->showModal(w);
    HabilitarBotones();
}

void Socio1::BorrarSocio() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!hayMiembros() || !fila) {
        return;
    }
    const QString lic = ui::ListView::key(fila);
    s.ClaveSeleccionada = lic;
    const int p = posicion();
    try {
        if (tieneConcursos(s.dbPal, lic)) {
            s.services.dialogs->aviso(
                u"Este Socio ha participado en Concursos, sigue queriendolo borrar"_s);
        }
        if (s.services.dialogs->message(u"¿Desea Borrar el Socio?"_s, ui::Buttons::YesNo,
                                        ui::Icon::None, u"Atención"_s) == ui::Answer::Yes) {
            borrarSocio(s.dbPal, lic);
            ListView1->removeRow(fila);
            MostrarDatosSocio();
        }
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    ListView1->clearSelection();
    seleccionar(p);
    ListView1->setFocus();
    MostrarDatosSocio();
}

void Socio1::BorrarSocios() {
    const int p = posicion();
    if (!hayMiembros() || p == 0) {
        return;
    }
    QStringList lics;
    for (int i = p - 1; i < ListView1->rowCount(); ++i) {
        lics << ui::ListView::key(ListView1->row(i));
    }
    const QString pregunta =
        u"¿Desea Borrar los Socio?\n"_s +
        (lics.size() == 1 ? u"Se borra 1 socio: %1"_s.arg(lics.first())
                          : u"Se borran %1 socios, de la licencia %2 a la %3"_s.arg(
                                QString::number(lics.size()), lics.first(), lics.last()));
    if (s.services.dialogs->message(pregunta, ui::Buttons::YesNo, ui::Icon::None, u"Atención"_s) ==
        ui::Answer::Yes) {
        try {
            borrarSocios(s.dbPal, lics);
        } catch (const db::Error& e) {
            s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                        u"Aviso"_s);
        }
    }
    rellenar();
}

void Socio1::empezarCambio() {
    if (!ListView1->selectedRow()) {
        return;
    }
    DeshabilitarBotones();
    Frame5->show();
    Frame3->hide();
    Text3->setText(claveSeleccionada());
    s.ClaveSeleccionada = Text3->text().trimmed();
    Text4->setFocus();
}

bool Socio1::comprobarCambio() {
    const QString nueva = Text4->text().trimmed();
    if (nueva.isEmpty()) {
        return false;
    }
    if (licenciaEnUso(s.dbPal, nueva)) {
        avisando_ = true;
        s.services.dialogs->aviso(u"Esta licencia existe , cambiela"_s);
        avisando_ = false;
        Text4->setFocus();
        Text4->clear();
        Command5->setEnabled(false);
        return false;
    }
    Command5->setEnabled(true);
    return true;
}

void Socio1::aceptarCambio() {
    if (!comprobarCambio()) {
        return;
    }
    const int p = posicion();
    if (s.services.dialogs->message(u"¿Deseas Cambiar la Licencia?"_s, ui::Buttons::YesNo,
                                    ui::Icon::None, u"Aviso"_s) != ui::Answer::Yes) {
        cerrarCambio();
        return;
    }
    s.IndiceListaSocio = p;
    try {
        cambiarLicencia(s.dbPal, Text3->text(), Text4->text());
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    cerrarCambio();
    rellenar();
}

void Socio1::cerrarCambio() {
    Text4->clear();
    Frame5->hide();
    Frame3->show();
    HabilitarBotones();
}

void Socio1::actualizar() {
    if (!hayMiembros() || ListView1->rowCount() == 0) {
        return;
    }
    s.ClaveSeleccionada = claveSeleccionada();
    s.IndiceListaSocio = qMax(1, posicion());
    const Sql q =
        sqlLista(s, consultaActual(Option1->isChecked() ? Relleno::listc : Relleno::listn));
    ProgressBar1->setMaximum(int(s.rsSocios.recordCount()) + 1);
    ProgressBar1->setValue(1);
    Frame6->show();
    const Ajustes a = ajustes(s);
    const vb::SystemClock sistema;
    const vb::Clock& reloj =
        s.services.clock ? *s.services.clock : static_cast<const vb::Clock&>(sistema);
    try {
        const ResultadoActualizacion r =
            actualizarSocios(s.dbPal, q.where, q.valores, {a.federacion, a.ano, a.nombre}, reloj,
                             [this](int n) { ProgressBar1->setValue(n + 1); });
        if (!r.noCambiadas.isEmpty()) {
            s.services.dialogs->aviso(
                u"Estas licencias conservan su letra porque la licencia sin ella ya la tiene "
                u"otro socio:\n"_s +
                r.noCambiadas.join(u'\n'));
        }
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    Frame6->hide();
    rellenar();
}

bool Socio1::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == ListView1) {
        if (t == QEvent::FocusIn) {
            MostrarDatosSocio();
        } else if (t == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Down || k == Qt::Key_Up) {
                MostrarDatosSocio(k == Qt::Key_Down ? Refresco::Abajo : Refresco::Arriba);
            } else if ((k == Qt::Key_Return || k == Qt::Key_Enter) && ListView1->rowCount() > 0) {
                consultar();
                return true;
            }
        }
        return false;
    }
    if (o == Text1) {
        if (t == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
            Text1->setText(QString(Option2->isChecked() ? 50 : 10, u' '));
            Text1->selectAll();
        } else if (t == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                BuscarSocio();
                return true;
            }
        }
        return false;
    }
    if (o == Text2) {
        if (t == QEvent::FocusIn && ui::isOwnFocusChange(e) && !avisando_) {
            if (s.services.status) {
                s.services.status->show(u"Escribir la licencia del Socio  "_s);
            }
        } else if (t == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Escape) {
                Frame4->hide();
                HabilitarBotones();
                return true;
            }
        } else if (t == QEvent::FocusOut && ui::isOwnFocusChange(e) && !avisando_ &&
                   Frame4->isVisible() && !Command4->hasFocus() && !Command3->hasFocus()) {
            comprobarAlta(false);
        }
        return false;
    }
    if (o == Text4) {
        if (t == QEvent::FocusIn && ui::isOwnFocusChange(e) && !avisando_) {
            Text4->clear();
            Command5->setEnabled(false);
        } else if (t == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Escape) {
                cerrarCambio();
                return true;
            }
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !Text4->text().isEmpty()) {
                Command5->setEnabled(true);
                Command5->setFocus();
                return true;
            }
        } else if (t == QEvent::FocusOut && ui::isOwnFocusChange(e) && !avisando_ &&
                   Frame5->isVisible() && !Command6->hasFocus()) {
            comprobarCambio();
        }
        return false;
    }
    return QDialog::eventFilter(o, e);
}

void Socio1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        Command7->setEnabled(hayMiembros());
    }
    QDialog::changeEvent(e);
}

void Socio1::salir(bool) {
    if (!menusSueltos_) {
        menusSueltos_ = true;
        s.menus.setEnabled(kMenus, true);
    }
}

void Socio1::done(int r) {
    salir(false);
    QDialog::done(r);
}

} // namespace socios
