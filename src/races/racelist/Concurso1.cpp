#include "races/racelist/Concurso1.h"

#include "app/ProgramState.h"
#include "app/Temporada.h"
#include "common/listas/BarraNumerada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/ComandosConcurso.h"
#include "races/racelist/PanelConcurso.h"
#include "races/racelist/TotalesConcurso.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <span>

using namespace Qt::StringLiterals;

namespace listaconcursos {

const QList<Comando>& comandosConcurso1() {
    static const QList<Comando> c{
        {u"so1"_s, u"Consultar las datos Generales"_s, u"1 Consultar"_s, 1},
        {u"so3"_s, u"Grabar un concurso nuevo "_s, u"2 Alta"_s, 2},
        {u"so5"_s, u"Borrar el concurso"_s, u"3 Borrar"_s, 3},
        {u"so7"_s, u"Modificar el Concurso"_s, u"4 Modificar"_s, 4},
        {u"so9"_s, u"Buscar"_s, u"5 Buscar"_s, 5},
        {u"so12"_s, u"Grabar nº socio,Palomas,TCesta,TRMarcha"_s, u"6 Pal/Club"_s, 6},
        {u"so14"_s, u"Modificar Codigo del Concurso"_s, u"7 Camb Codigo"_s, 7},
        {u"so16"_s, u" Ver Clasificación General"_s, u"8 Clasf. General"_s, 8},
        {u"so17"_s, u"Imprimir Cn1 , Cn3 , Cesta y Acta de Suelta"_s, u"E  Imp Enceste"_s, 0},
        {u"so18"_s, u"Prescinto Cesta"_s, u"P Presinto Cesta"_s, 0},
        {u"so19"_s, u"Salir "_s, u"9 Salir"_s, 9},
        {u"so20"_s, u"Anular las Palomas del Concurso"_s, u"0 Borrar Datos"_s, 0},
        {u"So22"_s, u"Confeciononar Clasificaciones Automaticas"_s, u"Clasif Automat."_s, 0},
    };
    return c;
}

namespace {

// The toolbar's entries, top to bottom: the buttons with the separators that
// stand after them. Each Ctrl key acts whatever its button's state: the
// command checks its own gates.
QList<listas::AccionLista> entradasBarra() {
    static const QHash<QString, QStringList> separadores{{u"so1"_s, {u"so2"_s}},
                                                         {u"so3"_s, {u"so4"_s}},
                                                         {u"so5"_s, {u"so6"_s}},
                                                         {u"so7"_s, {u"so8"_s}},
                                                         {u"so9"_s, {u"so10"_s, u"so11"_s}},
                                                         {u"so12"_s, {u"so13"_s}},
                                                         {u"so14"_s, {u"so15"_s}},
                                                         {u"so19"_s, {u"sep18"_s}},
                                                         {u"so20"_s, {u"so21"_s}}};
    QList<listas::AccionLista> e;
    for (const Comando& c : comandosConcurso1()) {
        // The buttons carry no caption of their own: the legend names them.
        e.append({.clave = c.clave,
                  .tooltip = c.tooltip,
                  .leyenda = c.leyenda,
                  .conTecla = c.digito > 0,
                  .digito = c.digito,
                  .teclaSiempre = true,
                  .texto = c.leyenda.left(1)});
        for (const QString& sep : separadores.value(c.clave)) {
            e.append({.clave = sep, .separador = true});
        }
    }
    return e;
}

QLabel* etiqueta(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QPushButton* pulsador(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

} // namespace

Concurso1::Concurso1(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    contexto_ = contexto(s);
    confano_ = app::valorAno(app::confanoActual(s));
    disposicion_ = disposicion(contexto_.federacion, contexto_.comunidad);
    ui::showStatusWhenActive(this, s.services.status, [this] {
        if (Command9) {
            Command9->setEnabled(hayConcursos());
        }
        return u"Mantenimiento de Concursos"_s;
    });
    construir();

    const bool kor = contexto_.federacion && contexto_.comunidad.left(3) == u"Kor";
    boton(u"So22"_s)->setVisible(kor);
    Label53->setVisible(kor);
    try {
        s.rsCamptos = s.dbPal.openRecordset(u"select * from camptos"_s);
    } catch (const db::Error&) {
        // A season without the table opens the list all the same.
    }
    s.ListaDesdeConcurso = u"No"_s;
    // A past season is shown as it stands: its totals are not rewritten.
    if (hayConcursos() && contexto_.guardar) {
        try {
            recontarConcursos(s.dbPal);
        } catch (const db::Error&) {
            // The list shows the totals as stored.
        }
    }
    s.Consulta = false;
    s.IndiceLista = 1;
    const QVariant cocon = db::fieldOrEmpty(s.rsConfig, u"confcocon"_s);
    (cocon.isValid() && cocon.toBool() ? Option1 : Option2)->setChecked(true);
    s.rsConcurso =
        s.dbPal.openRecordset(ordenPorCodigo() ? u"select * from concurso order by val(cocodigo)"_s
                                               : u"select * from concurso order by cofecha"_s);
    aplicarPuertas();
    setWindowTitle(u"Mantenimiento de Concursos ; Coordenadas "_s +
                   (contexto_.utm ? u"UTM"_s : u"Geograficas"_s) + u" ; Año :20"_s + s.AnoTrabajo);
    resize(ui::twipsToPixels(14500), ui::twipsToPixels(9100));
    rellenar();
    MostrarDatosConcurso(); // the panel shows the race the list opens on
    Frame2->hide();
    s.menus.setEnabled(
        {u"boton15"_s, u"m1salir"_s, u"boton4"_s, u"m4concursos"_s, u"boton5"_s, u"m5datos"_s},
        false);
}

QAction* Concurso1::boton(const QString& clave) const {
    return barra_->accion(clave);
}

Concurso1::~Concurso1() {
    devolverMenus();
}

void Concurso1::construir() {
    auto* h = new QHBoxLayout(this);
    barra_ = new listas::BarraNumerada(
        this, entradasBarra(),
        [this](int numero, bool porTecla) {
            ejecutar(barra_->accion(numero)->objectName(), porTecla);
        },
        listas::FormaBarra{.vertical = true, .leyendaVertical = true, .soloTexto = true});
    Frame2 = barra_->leyenda();
    Label53 = barra_->lineaLeyenda(u"So22"_s);
    Label53->setObjectName(u"Label53"_s);
    h->addWidget(barra_->barra());
    h->addWidget(Frame2);

    auto* v = new QVBoxLayout;
    Frame8 = new QGroupBox(u"Otros Datos "_s, this);
    Frame8->setObjectName(u"Frame8"_s);
    construirPanel(Frame8);
    v->addWidget(Frame8);

    Frame1 = new QGroupBox(u"&Patron de Busqueda"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(u"Text1"_s);
    Text1->setMaxLength(10);
    Command1 = pulsador(u"Command1"_s, u"&Aceptar"_s, Frame1);
    Command2 = pulsador(u"Command2"_s, u"&Cancelar"_s, Frame1);
    h1->addWidget(Text1, 1);
    h1->addWidget(Command1);
    h1->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, &Concurso1::BuscarConcurso);
    connect(Command2, &QPushButton::clicked, this, &Concurso1::cerrarBusqueda);
    Frame1->hide();
    v->addWidget(Frame1);

    Frame7 = new QGroupBox(u"Actualizando el Concurso"_s, this);
    Frame7->setObjectName(u"Frame7"_s);
    auto* h7 = new QHBoxLayout(Frame7);
    ProgressBar1 = new QProgressBar(Frame7);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    h7->addWidget(ProgressBar1);
    Frame7->hide();
    v->addWidget(Frame7);

    Command9 = pulsador(u"Command9"_s, u"Actualizar"_s, this);
    construirMarcos(v);

    auto* fila = new QHBoxLayout;
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setCheckBoxes(true);
    QList<ui::ListColumn> columnas;
    for (const Columna& c : disposicion_.columnas) {
        columnas << ui::ListColumn{c.titulo, c.ancho, c.alineacion};
    }
    ListView1->setColumns(columnas);
    // The widths are the design's, but no column cuts its caption.
    for (int c = 0; c < ListView1->columnCount(); ++c) {
        const int minimo = ListView1->header()->sectionSizeHint(c);
        if (ListView1->columnWidth(c) < minimo) {
            ListView1->setColumnWidth(c, minimo);
        }
    }
    ListView1->setMinimumWidth(ui::twipsToPixels(disposicion_.anchoLista) / 2);
    fila->addWidget(ListView1, 1);
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { MostrarDatosConcurso(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (hayConcursos()) {
            abrirRegistro(true, u"Mantenimiento de Concursos-Consulta"_s);
        }
    });

    auto* derecha = new QVBoxLayout;
    Frame3 = new QGroupBox(u"&Ordenar por"_s, this);
    Frame3->setObjectName(u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    Option1 = new QRadioButton(u"&Codigo"_s, Frame3);
    Option1->setObjectName(u"Option1"_s);
    Option2 = new QRadioButton(u"&Fecha"_s, Frame3);
    Option2->setObjectName(u"Option2"_s);
    v3->addWidget(Option1);
    v3->addWidget(Option2);
    derecha->addWidget(Frame3);
    derecha->addWidget(Command9);
    derecha->addStretch();
    fila->addLayout(derecha);
    v->addLayout(fila, 1);
    h->addLayout(v, 1);

    ui::FormBehaviour::install(this);
    // Keys reach the window before its controls: Enter moves on, Ctrl shows
    // the legend, Ctrl and a digit run the command.
    qApp->installEventFilter(this);
}

void Concurso1::construirPanel(QWidget* padre) {
    auto* g = new QGridLayout(padre);
    const std::pair<const char16_t*, const char16_t*> campos[] = {
        {u"Label18", nullptr},          {u"Label19", nullptr},        {u"Label21", u"Hora Suelta"},
        {u"Label23", u"Control Censo"}, {u"Label25", u"Tipo"},        {u"Label27", u"Categoria"},
        {u"Label28", u"Adu/Jov"},       {u"Label30", u"Fec Enceste"}, {u"Label32", u"Dias"},
        {u"Label34", u"Amanecer"},      {u"Label36", u"Atardecer"},   {u"Label38", u"%"},
        {u"Label42", u"Nº Club"},       {u"Label43", u"Pal Grab"},    {u"Label44", u"PalClasif"},
        {u"Label46", u"Modalidad"},     {u"Label48", u"M. Campto :"}, {u"Label52", u"Nº Sector"},
    };
    int i = 0;
    for (const auto& [nombre, titulo] : campos) {
        const int fila = i / 3, col = (i % 3) * 2;
        QLabel* valor = etiqueta(QString::fromUtf16(nombre), QString(), padre);
        valor->setMinimumWidth(ui::twipsToPixels(1400));
        if (titulo) {
            QLabel* t = new QLabel(QString::fromUtf16(titulo), padre);
            if (QStringView(nombre) == u"Label52") {
                t->setObjectName(u"Label50"_s);
                Label50 = t;
            }
            g->addWidget(t, fila, col);
        }
        g->addWidget(valor, fila, col + 1);
        valores_.insert(valor->objectName(), valor);
        ++i;
    }
    Label50->hide();
    valores_.value(u"Label52"_s)->hide();
}

// ---- Filling

void Concurso1::colistc() {
    MostrarDatosConcurso();
    llenar(Orden::Codigo);
}

void Concurso1::colistn() {
    llenar(Orden::Fecha);
}

void Concurso1::rellenar() {
    if (ordenPorCodigo()) {
        colistc();
    } else {
        colistn();
    }
}

bool Concurso1::ordenPorCodigo() const {
    return Option1->isChecked();
}

void Concurso1::llenar(Orden orden) {
    QList<FilaConcurso> filas;
    try {
        filas = llenarConcursos(s, orden, contexto_);
    } catch (const db::Error& e) {
        if (s.services.dialogs) {
            s.services.dialogs->aviso(e.description());
        }
        return;
    }
    if (filas.isEmpty()) {
        return; // the list keeps the rows it had
    }
    ListView1->setUpdatesEnabled(false);
    ListView1->clearRows();
    for (const FilaConcurso& f : filas) {
        ListView1->addRow(f.clave, f.columnas);
    }
    ListView1->setUpdatesEnabled(true);
    seleccionarIndice();
}

void Concurso1::seleccionarIndice() {
    if (s.ClaveSeleccionada.toString().isEmpty()) {
        s.IndiceLista = 1;
    }
    const int i = s.IndiceLista.toInt();
    ListView1->clearSelection();
    if (i >= 1 && i <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(i - 1));
    } else {
        ListView1->setCurrentItem(nullptr);
    }
}

int Concurso1::posicionSeleccion() const {
    QTreeWidgetItem* f = ListView1->selectedRow();
    return f ? ListView1->indexOfTopLevelItem(f) + 1 : 0;
}

QString Concurso1::codigoSeleccionado() const {
    QTreeWidgetItem* f = ListView1->selectedRow();
    return f ? ui::ListView::key(f).trimmed() : QString();
}

bool Concurso1::hayConcursos() const {
    try {
        return !s.dbPal.openRecordset(u"select top 1 cocodigo from concurso"_s).eof();
    } catch (const db::Error&) {
        return false;
    }
}

bool Concurso1::temporadaActual() const {
    return s.AnoTrabajo == s.AnoActual;
}

// ---- Toolbar states

void Concurso1::aplicarPuertas() {
    barra_->habilitarTodas(true);
    auto poner = [this](std::initializer_list<const char16_t*> claves, bool on) {
        for (const char16_t* c : claves) {
            boton(QString::fromUtf16(c))->setEnabled(on);
        }
    };
    const int actual = s.AnoActual.toInt(), trabajo = s.AnoTrabajo.toInt();
    if (hayConcursos()) {
        if (actual + 2 > trabajo) {
            poner({u"so3", u"so5", u"so7", u"so12", u"so14", u"so18", u"so20"}, false);
            poner({u"so17"}, true);
        }
        if (s.AnoTrabajo >= s.AnoActual) {
            poner({u"so3", u"so5", u"so7", u"so12", u"so14", u"so17", u"so18", u"so20"}, true);
        }
    } else {
        poner({u"so1"}, false);
        if (s.AnoTrabajo != s.AnoActual) {
            poner({u"so3"}, false);
        }
        if (trabajo == actual + 1) {
            poner({u"so3"}, true);
        }
        poner({u"so5", u"so7", u"so9", u"so12", u"so14", u"so16", u"so17", u"so18", u"so20"},
              false);
    }
}

void Concurso1::DeshabilitarBotones() {
    for (const char16_t* c :
         {u"so1", u"so3", u"so5", u"so7", u"so9", u"so12", u"so14", u"so16", u"so18", u"so20"}) {
        boton(QString::fromUtf16(c))->setEnabled(false);
    }
}

void Concurso1::HabilitarBotones() {
    // Arrays of their own: a list made inside the choice would end with it.
    static const char16_t* const cerrada[] = {u"so1", u"so9", u"so12", u"so16", u"so18"};
    static const char16_t* const abierta[] = {u"so1",  u"so3",  u"so5",  u"so7", u"so9",
                                              u"so12", u"so14", u"so16", u"so18"};
    const std::span<const char16_t* const> claves = s.AnoTrabajo != s.AnoActual
                                                        ? std::span<const char16_t* const>(cerrada)
                                                        : std::span<const char16_t* const>(abierta);
    for (const char16_t* c : claves) {
        boton(QString::fromUtf16(c))->setEnabled(true);
    }
    boton(u"so20"_s)->setEnabled(true);
}

// ---- Details panel

void Concurso1::MostrarDatosConcurso() {
    if (ListView1->rowCount() == 0 || !ListView1->selectedRow()) {
        return;
    }
    mostrarPanel(codigoSeleccionado(), false);
}

void Concurso1::mostrarPanel(const QString& codigo, bool flecha) {
    s.ClaveSeleccionada = codigo;
    std::optional<Panel> p;
    try {
        p = panelConcurso(s, codigo, confano_, flecha);
    } catch (const db::Error&) {
    }
    if (!p) {
        return; // a race no longer there leaves the panel as it was
    }
    for (auto it = p->textos.cbegin(); it != p->textos.cend(); ++it) {
        if (QLabel* l = valores_.value(it.key())) {
            l->setText(it.value());
        }
    }
    Label50->setVisible(p->conSector);
    valores_.value(u"Label52"_s)->setVisible(p->conSector);
}

void Concurso1::flecha(int tecla) {
    if (ListView1->rowCount() == 0) {
        return;
    }
    const int n = ListView1->rowCount();
    int i = posicionSeleccion() - 1;
    if (i < 0) {
        i = 0;
    } else if (tecla == Qt::Key_Down) {
        i = std::min(i + 1, n - 1);
    } else {
        i = std::max(i - 1, 0);
    }
    mostrarPanel(ui::ListView::key(ListView1->row(i)).trimmed(), true);
}

// ---- Keys

bool Concurso1::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) {
        return false;
    }
    if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (t == QEvent::KeyRelease) {
            return false;
        }
        // A digit starts a command with Ctrl alone, never with Shift or Alt too.
        if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9 &&
            (k->modifiers() & Qt::ControlModifier) &&
            (k->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))) {
            return true;
        }
        if (k->key() == Qt::Key_Escape && (o == Text2 || o == Text4)) {
            if (o == Text2) {
                cerrarAlta();
            } else {
                cerrarCambio();
            }
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (o == ListView1 && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
            flecha(k->key());
        }
        return false;
    }
    if (t == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        if (o == Text2 && Frame4->isVisible()) {
            comprobarNuevo(Text2);
        } else if (o == Text4 && Frame5->isVisible() && !Text4->text().isEmpty()) {
            codnue_ = codigoConcurso(Text4->text());
            comprobarNuevo(Text4);
        } else if (o == Combo1 && Frame6->isVisible()) {
            const QString valor = Combo1->currentText().trimmed();
            if (valor.isEmpty()) {
                Text6->setText(u"Todos las Palomas"_s);
            } else {
                std::optional<QString> nombre;
                try {
                    nombre = condicionesclub::nombreClub(s.dbPal, valor);
                } catch (const db::Error&) {
                    // No name shown: the deletion does not need it.
                }
                Text6->setText(nombre.value_or(QString()));
            }
        }
    }
    if (t == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        if (o == Text2 || o == Text4 || o == Combo1) {
            alEntrar(o);
        } else if (o == ListView1) {
            MostrarDatosConcurso();
        } else if (o == Text1) {
            Text1->setText(ordenPorCodigo() ? u"     "_s : u"  /  /    "_s);
            Text1->selectAll();
        } else if (o == Option1 || o == Option2) {
            auto* op = static_cast<QRadioButton*>(o);
            op->setChecked(true);
            s.IndiceLista = 1;
            rellenar();
            ListView1->setFocus();
        }
    }
    return false;
}

// ---- Search

void Concurso1::empezarBusqueda(bool conTitulo) {
    DeshabilitarBotones();
    if (conTitulo) {
        Frame1->setTitle(ordenPorCodigo() ? u"Patron de Busqueda por Codigo"_s
                                          : u"Patron de Busqueda por Fecha"_s);
    }
    Frame1->show();
    Frame3->hide();
    Text1->setFocus();
}

void Concurso1::BuscarConcurso() {
    const QString patron = Text1->text().trimmed();
    QTreeWidgetItem* hallada = nullptr;
    if (ordenPorCodigo()) {
        s.TextoBuscado = patron;
        hallada = ListView1->findRow(patron, ui::ListView::FindIn::Text);
    } else {
        s.rsConcurso = s.dbPal.openRecordset(u"select * from concurso order by cofecha"_s);
        // A pattern of none of the four date forms finds nothing.
        const QString buscado = textoBusquedaFecha(patron);
        s.TextoBuscado = buscado;
        if (!buscado.isEmpty()) {
            hallada = ListView1->findRow(buscado, ui::ListView::FindIn::SubItems);
        }
    }
    if (!hallada) {
        s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                    ui::Icon::Information);
        Text1->setFocus();
        return;
    }
    ListView1->clearSelection();
    ListView1->selectRow(hallada);
    ListView1->setFocus();
    MostrarDatosConcurso();
    Frame1->hide();
    Frame3->show();
    HabilitarBotones();
}

void Concurso1::cerrarBusqueda() {
    Frame1->hide();
    Frame3->show();
    HabilitarBotones();
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
}

} // namespace listaconcursos
