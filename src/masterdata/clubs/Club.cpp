#include "masterdata/clubs/Club.h"

#include "app/ProgramState.h"
#include "common/listas/VentanaListaBase.h"
#include "masterdata/clubs/ClubDatos.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Format.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace clubs {

namespace {

// The boxes in their entry order: name, caption, characters it takes, the
// frame it stands in. The limits are the widths of the fields the boxes are
// written to, so a save never meets a text too long for its column.
struct DefCaja {
    const char16_t* nombre;
    const char16_t* caption;
    int largo;
    int marco; // 0 main, 1 "Dirección", 2 venue, 3 remarks, 4 rings, 5 members, 6 web club
};

constexpr DefCaja kCajas[] = {
    {u"Text4", u"Codigo:", 4, 0},
    {u"Text1(1)", u"&Nombre:", 50, 0},
    {u"Text9", u"Nombre Abreviado", 15, 0},
    {u"Text17", u"Nº Registro", 15, 0},
    {u"Text16", u"Federacion", 5, 0},
    {u"Text1(2)", u"Cod &Fed:", 2, 0},
    {u"Text8", u"NIF :", 10, 0},
    {u"Text1(3)", u"&Telefono: ", 9, 0},
    {u"Text5", u"&Zona", 1, 0},
    {nullptr, u"Tipo ", 15, 0}, // Combo1
    {u"Text10", u"Ordenada(Y)", 0, 2},
    {u"Text11", u"Abscisa(X)", 0, 2},
    {u"Text12", u"Huso", 2, 2},
    {u"Text15", u"Letra Lic.", 1, 2},
    {u"Text13", u"Marca Reloj :", 10, 2},
    {u"Text14", u"Nº :", 15, 2},
    {u"Text1(4)", u"&Calle: ", 50, 1},
    {u"Text1(5)", u"&Localidad: ", 50, 1},
    {u"Text1(6)", u"Co&d.Postal :", 5, 1},
    {u"Text1(7)", u"&Provincia : ", 50, 1},
    {u"Text6", u"Fa&x :", 9, 1},
    {u"Text7", u"Correo &Elect", 50, 1},
    {u"Text1(8)", nullptr, 50, 3},
    {u"Text2", nullptr, 6, 4},
    {u"Text3", nullptr, 3, 5},
    {u"Text18", nullptr, 19, 6},
};

// Box, field, shown in upper case: the boxes that show their field directly.
struct Campo {
    const char16_t* caja;
    const char16_t* campo;
    bool mayusculas;
};

constexpr Campo kCampos[] = {
    {u"Text4", u"ccodigo", false},       {u"Text1(1)", u"cnombre", true},
    {u"Text9", u"cnombrea", false},      {u"Text16", u"cfede", true},
    {u"Text1(2)", u"ccodfed", false},    {u"Text8", u"cdni", false},
    {u"Text1(3)", u"ctelefono", false},  {u"Text5", u"czona", true},
    {u"Text1(4)", u"ccalle", true},      {u"Text1(5)", u"cpoblacion", true},
    {u"Text1(6)", u"ccodpostal", false}, {u"Text1(7)", u"cprovincia", true},
    {u"Text6", u"cfax", false},          {u"Text7", u"ccorreo", false},
    {u"Text1(8)", u"cobser", false},     {u"Text2", u"anillas", false},
};

QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A coordinate box as a number with two decimals; a text that is no number is 0.
double coordenada(const QString& texto) {
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    bool ok = false;
    double v = es.toDouble(texto.trimmed(), &ok);
    if (!ok) {
        v = QLocale::c().toDouble(texto.trimmed(), &ok);
    }
    if (!ok) {
        v = 0;
    }
    return es.toDouble(vb::Format(v, u"0.00"_s));
}

bool tieneFilas(const db::Recordset& rs) {
    try {
        return rs.isOpen() && rs.recordCount() > 0;
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace

Club::Club(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(u"Club"_s);
    ui::showStatusWhenActive(this, s.services.status, [] { return u"Mantenimiento de Club"_s; });
    consulta_ = s.Consulta.toBool();
    alta_ = s.Alta.toBool() && !s.Modificar.toBool();
    construir();
    cargar();
}

void Club::construir() {
    auto* v = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    barra->setObjectName(u"Toolbar1"_s);
    QAction* cb = barra->addAction(u"Aceptar"_s);
    cb->setObjectName(u"cb"_s);
    cb->setToolTip(u"Aceptar"_s);
    connect(cb, &QAction::triggered, this, [this] {
        // Closes without writing; the list is refilled all the same.
        refrescarLista();
        reject();
    });
    v->addWidget(barra);
    auto* titulo = new QLabel(u"MANTENIMIENTO DE CLUB"_s, this);
    titulo->setObjectName(u"Label15"_s);
    v->addWidget(titulo);

    auto* principal = new QGridLayout;
    auto* dir = new QGroupBox(u"Dirección"_s, this);
    dir->setObjectName(u"FrameDireccion"_s);
    auto* gDir = new QGridLayout(dir);
    Frame3 = new QGroupBox(u"Coordenadas UTM del Colombodromo"_s, this);
    Frame3->setObjectName(u"Frame3"_s);
    auto* gVen = new QGridLayout(Frame3);
    auto marco = [this](const QString& nombre, const QString& titulo) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(nombre);
        new QHBoxLayout(g);
        return g;
    };
    QGroupBox* marcos[] = {nullptr,
                           dir,
                           Frame3,
                           marco(u"FrameObservaciones"_s, u"&Observaciónes :"_s),
                           marco(u"FrameAnillas"_s, u"Anillas"_s),
                           marco(u"FrameSocios"_s, u"Socios"_s),
                           marco(u"Frame8"_s, u"Club Topigeon"_s)};

    int filaP = 0, filaD = 0, filaV = 0;
    QWidget* anterior = nullptr;
    for (const DefCaja& def : kCajas) {
        QWidget* control = nullptr;
        QWidget* padre = marcos[def.marco] ? static_cast<QWidget*>(marcos[def.marco]) : this;
        if (!def.nombre) {
            Combo1 = new QComboBox(padre);
            Combo1->setObjectName(u"Combo1"_s);
            Combo1->setEditable(true);
            Combo1->addItems({u"Normal"_s, u"Colombodromo"_s});
            Combo1->setCurrentText(u"Normal"_s);
            Combo1->lineEdit()->setMaxLength(def.largo);
            Combo1->setInsertPolicy(QComboBox::NoInsert);
            // A type is kept as typed: "colombodromo" does not become "Colombodromo".
            Combo1->completer()->setCaseSensitivity(Qt::CaseSensitive);
            control = Combo1;
        } else {
            auto* e = new QLineEdit(padre);
            e->setObjectName(q(def.nombre));
            if (def.largo > 0) {
                e->setMaxLength(def.largo);
            }
            cajas_.insert(e->objectName(), e);
            control = e;
        }
        control->installEventFilter(this);
        auto* cap = def.caption ? new QLabel(q(def.caption), padre) : nullptr;
        if (cap) {
            cap->setBuddy(control);
        }
        if (def.marco == 0) {
            if (cap) {
                principal->addWidget(cap, filaP, 0);
            }
            principal->addWidget(control, filaP, 1);
            ++filaP;
        } else if (def.marco == 1 || def.marco == 2) {
            QGridLayout* g = def.marco == 1 ? gDir : gVen;
            int& f = def.marco == 1 ? filaD : filaV;
            g->addWidget(cap, f, 0);
            g->addWidget(control, f, 1);
            ++f;
        } else {
            marcos[def.marco]->layout()->addWidget(control);
        }
        if (anterior) {
            setTabOrder(anterior, control);
        }
        anterior = control;
    }
    Label26 = new QLabel(this);
    Label26->setObjectName(u"Label26"_s);
    principal->addWidget(Label26, 4, 2);
    Label23 = new QLabel(u"nzona"_s, this);
    Label23->setObjectName(u"Label23"_s);
    principal->addWidget(Label23, 8, 2);

    // Initial texts: an ordinary club of zone "30" at no coordinates.
    caja(u"Text10"_s)->setText(u"0,00"_s);
    caja(u"Text11"_s)->setText(u"0,00"_s);
    caja(u"Text12"_s)->setText(u"30"_s);
    caja(u"Text3"_s)->setText(u"0"_s);

    auto* columnas = new QHBoxLayout;
    columnas->addLayout(principal);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Frame3);
    derecha->addWidget(dir);
    columnas->addLayout(derecha);
    v->addLayout(columnas);
    for (int i = 3; i <= 6; ++i) {
        v->addWidget(marcos[i]);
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
    setTabOrder(anterior, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    v->addLayout(botones);
    connect(Command1, &QPushButton::clicked, this, &Club::grabar);
    connect(Command2, &QPushButton::clicked, this, [this] {
        mostrarBotones(false);
        reject();
    });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    auto* ctrlS = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(ctrlS, &QShortcut::activated, this, &QDialog::reject);

    auto* forma = ui::FormBehaviour::install(this);
    forma->setLookup(caja(u"Text5"_s), [this] { ayudaZona(); });
}

int Club::temporada() const {
    try {
        if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
            return static_cast<int>(s.rsConfig.number(u"confano"_s));
        }
    } catch (const db::Error&) {
    }
    return 0;
}

ui::VentanaListaBase* Club::listaClubes() const {
    if (auto* l = qobject_cast<ui::VentanaListaBase*>(parentWidget());
        l && l->objectName() == u"Club1"_s) {
        return l;
    }
    return s.services.windows
               ? qobject_cast<ui::VentanaListaBase*>(s.services.windows->openWindow(u"Club1"_s))
               : nullptr;
}

void Club::cargar() {
    if (consulta_) {
        Combo1->setEnabled(false);
        Frame3->setEnabled(false);
        // Every box is locked and skipped, the counts and season boxes too.
        for (QLineEdit* e : std::as_const(cajas_)) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }
    ui::VentanaListaBase* lista = listaClubes();
    if (tieneFilas(s.rsClub) && lista) {
        if (QTreeWidgetItem* fila = lista->lista()->selectedRow()) {
            s.IndiceLista = lista->lista()->indexOfTopLevelItem(fila) + 1;
            s.ClaveSeleccionada = ui::ListView::key(fila);
        }
    }
    if (!consulta_) {
        caja(u"Text4"_s)->setFocusPolicy(Qt::ClickFocus);
    }
    try {
        rsClubElegido_ = s.dbPal.openRecordset(u"select * from club where ccodigo = ?"_s,
                                               {s.ClaveSeleccionada.toString()});
    } catch (const db::Error&) {
    }
    if (alta_ && lista) {
        if (auto* nuevo = lista->findChild<QLineEdit*>(u"Text2"_s)) {
            s.ClaveSeleccionada = nuevo->text();
        }
    }
    setWindowTitle(u"Mantenimiento de Club Año : 20"_s + s.AnoTrabajo);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(8700));
    mostrarBotones(false);
    llenar();
    if (!consulta_) {
        caja(u"Text1(1)"_s)->setFocus();
    }
}

void Club::llenar() {
    if (alta_) {
        caja(u"Text4"_s)->setText(s.ClaveSeleccionada.toString());
        return;
    }
    db::Recordset& rs = rsClubElegido_;
    const bool hayFila = rs.isOpen() && !rs.eof();
    if (hayFila) {
        // Each box stands alone: a field that cannot be read leaves its box as it was.
        for (const Campo& c : kCampos) {
            try {
                const QString t = rs.text(q(c.campo));
                caja(q(c.caja))->setText(c.mayusculas ? t.toUpper() : t);
            } catch (const db::Error&) {
            }
        }
        try {
            if (const QVariant n = rs.value(u"csocio"_s); !n.isNull()) {
                caja(u"Text3"_s)->setText(rs.text(u"csocio"_s));
            }
            if (const QVariant t = rs.value(u"ntipo"_s); !t.isNull()) {
                Combo1->setCurrentText(t.toString());
            }
        } catch (const db::Error&) {
        }
        try {
            if (temporada() > 2020) {
                caja(u"Text17"_s)->setText(rs.text(u"cregistro"_s));
            }
            if (temporada() > 2021) {
                caja(u"Text18"_s)->setText(rs.text(u"nclubtop"_s));
            }
        } catch (const db::Error&) {
        }
        if (!caja(u"Text16"_s)->text().isEmpty()) {
            nombreFederacion();
        }
    }
    nombreZona(true);
    if (!hayFila) {
        return;
    }
    try {
        const QVariant tipo = rs.value(u"ntipo"_s);
        if (tipo.isNull() || tipo.toString() == u"Normal"_s) {
            // An ordinary club shows no venue data, whatever the row holds.
            caja(u"Text10"_s)->setText(u"0,00"_s);
            caja(u"Text11"_s)->setText(u"0,00"_s);
            caja(u"Text12"_s)->setText(u"30"_s);
            for (const QString& n : {u"Text13"_s, u"Text14"_s, u"Text15"_s}) {
                caja(n)->clear();
            }
        } else {
            if (!rs.value(u"cordenada"_s).isNull()) {
                caja(u"Text10"_s)->setText(vb::Format(rs.number(u"cordenada"_s), u"0.00"_s));
            }
            if (!rs.value(u"abcisa"_s).isNull()) {
                caja(u"Text11"_s)->setText(vb::Format(rs.number(u"abcisa"_s), u"0.00"_s));
            }
            caja(u"Text12"_s)->setText(rs.text(u"huso"_s));
            caja(u"Text13"_s)->setText(rs.text(u"reloj"_s));
            caja(u"Text14"_s)->setText(rs.text(u"nreloj"_s));
            caja(u"Text15"_s)->setText(rs.text(u"letral"_s));
        }
    } catch (const db::Error&) {
    }
}

void Club::nombreZona(bool alAbrir) {
    QLineEdit* zona = caja(u"Text5"_s);
    if (!alAbrir) {
        zona->setText(zona->text().toUpper());
    }
    if (!tieneFilas(s.rsZona)) {
        Label23->setText(alAbrir ? u"Zona"_s : u" "_s);
        return;
    }
    QString nombre = alAbrir ? u"Zona"_s : QString();
    try {
        if (s.rsZona.findFirst(u"ucase(codigo) = ?"_s, {zona->text().trimmed().toUpper()})) {
            nombre = s.rsZona.text(u"nombre"_s);
        }
    } catch (const db::Error&) {
    }
    Label23->setText(nombre);
}

void Club::nombreFederacion() {
    const QString codigo = caja(u"Text16"_s)->text().trimmed();
    if (caja(u"Text16"_s)->text().isEmpty()) {
        return; // the label keeps what it showed
    }
    QString nombre;
    try {
        if (tieneFilas(s.rsFederaciones) &&
            s.rsFederaciones.findFirst(u"trim(ccodigo) = ?"_s, {codigo})) {
            nombre = s.rsFederaciones.text(u"cnombre"_s);
        }
    } catch (const db::Error&) {
    }
    Label26->setText(nombre);
}

void Club::ayudaZona() {
    if (!tieneFilas(s.rsZona) || !s.services.windows) {
        return;
    }
    s.FormOrigen = objectName();
    s.AyudaConcurso = true;
    s.services.windows->showModal(s.services.windows->create(u"AZona"_s, this));
}

void Club::mostrarBotones(bool si) {
    Command1->setVisible(si);
    Command2->setVisible(si);
}

void Club::grabar() {
    if (consulta_) {
        return; // consulting never writes
    }
    db::Recordset& rs = rsClubElegido_;
    if (!alta_ && (!rs.isOpen() || rs.eof())) {
        // The club is gone since the list was filled: nothing to change.
        s.Consulta = false;
        accept();
        return;
    }
    auto texto = [this](const QString& n) { return caja(n)->text(); };
    try {
        if (alta_) {
            rs.addNew();
        } else {
            rs.edit();
        }
        rs.setValue(u"ccodigo"_s, texto(u"Text4"_s).trimmed());
        rs.setValue(u"cnombre"_s, texto(u"Text1(1)"_s).toUpper());
        rs.setValue(u"cnombrea"_s, texto(u"Text9"_s));
        if (temporada() > 2020) {
            rs.setValue(u"cregistro"_s, texto(u"Text17"_s));
        }
        rs.setValue(u"cfede"_s, texto(u"Text16"_s));
        rs.setValue(u"ccodfed"_s, texto(u"Text1(2)"_s));
        rs.setValue(u"cdni"_s, texto(u"Text8"_s));
        rs.setValue(u"ctelefono"_s, texto(u"Text1(3)"_s));
        rs.setValue(u"czona"_s, texto(u"Text5"_s));
        rs.setValue(u"ntipo"_s, Combo1->currentText());
        rs.setValue(u"cordenada"_s, coordenada(texto(u"Text10"_s)));
        rs.setValue(u"abcisa"_s, coordenada(texto(u"Text11"_s)));
        rs.setValue(u"huso"_s, texto(u"Text12"_s));
        rs.setValue(u"letral"_s, texto(u"Text15"_s));
        rs.setValue(u"reloj"_s, texto(u"Text13"_s));
        rs.setValue(u"nreloj"_s, texto(u"Text14"_s));
        rs.setValue(u"ccalle"_s, texto(u"Text1(4)"_s).toUpper());
        rs.setValue(u"cpoblacion"_s, texto(u"Text1(5)"_s).toUpper());
        rs.setValue(u"ccodpostal"_s, texto(u"Text1(6)"_s));
        rs.setValue(u"cprovincia"_s, texto(u"Text1(7)"_s).toUpper());
        rs.setValue(u"cfax"_s, texto(u"Text6"_s));
        rs.setValue(u"ccorreo"_s, texto(u"Text7"_s));
        rs.setValue(u"cobser"_s, texto(u"Text1(8)"_s));
        if (temporada() > 2021) {
            rs.setValue(u"nclubtop"_s, texto(u"Text18"_s));
        }
        rs.update();
    } catch (const db::Error& e) {
        // Nothing is written; the window stays open with what was typed.
        if (rs.editMode() != db::Recordset::EditMode::None) {
            rs.cancelUpdate();
        }
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    mostrarBotones(false);
    s.Consulta = false;
    refrescarLista();
    accept();
}

void Club::refrescarLista() {
    if (ui::VentanaListaBase* lista = listaClubes()) {
        lista->rellenar();
    }
}

bool Club::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::FocusIn && t != QEvent::FocusOut) {
        return QDialog::eventFilter(o, e);
    }
    const QString n = o->objectName();
    if (t == QEvent::FocusIn) {
        if (n == u"Text1(1)"_s && !consulta_) {
            mostrarBotones(true);
        } else if (n == u"Text4"_s) {
            caja(n)->setReadOnly(true);
            mostrarBotones(false);
        }
    } else if (n == u"Text9"_s) {
        caja(n)->setText(caja(n)->text().toUpper());
    } else if (n == u"Text8"_s) {
        if (caja(n)->text().size() == 8) {
            caja(n)->setText(calcul(caja(n)->text()));
        }
        if (s.services.status) {
            s.services.status->show(u"Mantenimiento de Club"_s);
        }
    } else if (n == u"Text5"_s) {
        nombreZona(false);
    } else if (n == u"Text16"_s) {
        nombreFederacion();
    } else if (o == Combo1) {
        Frame3->setEnabled(Combo1->currentText() != u"Normal"_s);
    }
    return QDialog::eventFilter(o, e);
}

void Club::done(int r) {
    s.Consulta = false;
    QDialog::done(r);
}

} // namespace clubs
