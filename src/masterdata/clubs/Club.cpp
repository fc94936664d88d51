/*
 * Edits one club record through boxes that are built from a table. construir walks kCajas to
 * create each text box with its limit, frame and tab position, and files it by name in cajas_,
 * through which cargar, mostrar and leerCajas reach it. cargar reads the row and keeps it, and
 * guardar hands that kept row to guardarClub with the texts on screen. filtrar reacts to focus
 * moving between boxes: it corrects what was typed, looks up names and opens or closes the
 * coordinates frame. Zone and federation names come from recordsets shared through ProgramState.
 */
#include "masterdata/clubs/Club.h"

#include "core/ProgramState.h"
#include "masterdata/clubs/ClubDatos.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace clubs {

namespace {

// The boxes in their entry order: name, caption, the column the box is
// stored in (a text box takes what that column holds in this season's file),
// the digits of a number box, the frame it stands in.
struct DefCaja {
    // Null marks the one entry that becomes Combo1 instead of a line edit; that control is not in
    // cajas_ and is handled apart in mostrar and leerCajas.
    const char16_t* nombre;
    const char16_t* caption;
    const char16_t* columna;
    // Used as the length limit only where columna is null: Text2 gets 6 and Text3 gets 3, while
    // Text4 takes the width of ccodigo and its 0 here is ignored.
    int cifras;
    int marco; // 0 main, 1 "Dirección", 2 venue, 3 remarks, 4 rings, 5 members, 6 web club
};

constexpr DefCaja kCajas[] = {
    {u"Text4", u"Codigo:", u"ccodigo", 0, 0},
    {u"Text1(1)", u"&Nombre:", u"cnombre", 0, 0},
    {u"Text9", u"Nombre Abreviado", u"cnombrea", 0, 0},
    {u"Text17", u"Nº Registro", u"cregistro", 0, 0},
    {u"Text16", u"Federacion", u"cfede", 0, 0},
    {u"Text1(2)", u"Cod &Fed:", u"ccodfed", 0, 0},
    {u"Text8", u"NIF :", u"cdni", 0, 0},
    {u"Text1(3)", u"&Telefono: ", u"ctelefono", 0, 0},
    {u"Text5", u"&Zona", u"czona", 0, 0},
    {nullptr, u"Tipo ", u"ntipo", 0, 0}, // Combo1
    {u"Text10", u"Ordenada(Y)", nullptr, 0, 2},
    {u"Text11", u"Abscisa(X)", nullptr, 0, 2},
    {u"Text12", u"Huso", u"huso", 0, 2},
    {u"Text15", u"Letra Lic.", u"letral", 0, 2},
    {u"Text13", u"Marca Reloj :", u"reloj", 0, 2},
    {u"Text14", u"Nº :", u"nreloj", 0, 2},
    {u"Text1(4)", u"&Calle: ", u"ccalle", 0, 1},
    {u"Text1(5)", u"&Localidad: ", u"cpoblacion", 0, 1},
    {u"Text1(6)", u"Co&d.Postal :", u"ccodpostal", 0, 1},
    {u"Text1(7)", u"&Provincia : ", u"cprovincia", 0, 1},
    {u"Text6", u"Fa&x :", u"cfax", 0, 1},
    {u"Text7", u"Correo &Elect", u"ccorreo", 0, 1},
    {u"Text1(8)", nullptr, u"cobser", 0, 3},
    {u"Text2", nullptr, nullptr, 6, 4},
    {u"Text3", nullptr, nullptr, 3, 5},
    {u"Text18", nullptr, u"nclubtop", 0, 6},
};

QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A count that throws is taken as no rows, so the name lookups treat an unreadable table like an
// empty one.
bool tieneFilas(const db::Recordset& rs) {
    try {
        return rs.isOpen() && rs.recordCount() > 0;
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace

Club::Club(ProgramState& state, QWidget* parent)
    : VentanaRegistro(state, QString(Nombre), u"Mantenimiento de Club"_s, parent) {
    construir();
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
        emit refrescar();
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
        auto* g = ui::groupBox(this, titulo, nombre);
        // Constructing a layout on a widget installs it there; the last branch of the loop below
        // calls layout() on these frames and would get null without it.
        new QHBoxLayout(g);
        return g;
    };
    // Indexed by DefCaja::marco, so the order must match. Entry 0 is null: those boxes have the
    // window itself as parent and stand in principal.
    QGroupBox* marcos[] = {nullptr,
                           dir,
                           Frame3,
                           marco(u"FrameObservaciones"_s, u"&Observaciónes :"_s),
                           marco(u"FrameAnillas"_s, u"Anillas"_s),
                           marco(u"FrameSocios"_s, u"Socios"_s),
                           marco(u"Frame8"_s, u"Club Topigeon"_s)};

    const db::TextWidths ancho(s.dbPal, u"club"_s);
    const auto largo = [&ancho](const DefCaja& def) {
        return def.columna ? ancho(QString::fromUtf16(def.columna)) : def.cifras;
    };
    int filaP = 0, filaD = 0, filaV = 0;
    QWidget* anterior = nullptr;
    for (const DefCaja& def : kCajas) {
        QWidget* control = nullptr;
        QWidget* padre = marcos[def.marco] ? static_cast<QWidget*>(marcos[def.marco]) : this;
        if (!def.nombre) {
            Combo1 = ui::comboBox(padre, u"Combo1"_s, true);
            Combo1->addItems({u"Normal"_s, u"Colombodromo"_s});
            Combo1->setCurrentText(u"Normal"_s);
            ui::limitTo(Combo1, largo(def));
            // A type is kept as typed: "colombodromo" does not become "Colombodromo".
            Combo1->completer()->setCaseSensitivity(Qt::CaseSensitive);
            control = Combo1;
        } else {
            auto* e = ui::lineEdit(padre, q(def.nombre));
            ui::limitTo(e, largo(def));
            // QHash::value gives a null pointer for an unknown name and the methods here use the
            // result of caja directly, so a box renamed in kCajas must be renamed wherever it is
            // asked for.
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
            // The tab order is chained across frames in table order, so it goes from the venue
            // boxes to the address ones whatever the layout; the loop leaves anterior on Text18,
            // from which the buttons continue.
            setTabOrder(anterior, control);
        }
        anterior = control;
    }
    // The zone and federation names take what room is left, on more lines
    // when they need them; the boxes keep theirs.
    Label26 = ui::wrappedLabel(this, u"Label26"_s);
    // Rows 4 and 8 are those of Text16 and Text5, counted from 0 over the frame 0 entries of
    // kCajas; an entry added before them shifts the boxes but not these labels.
    principal->addWidget(Label26, 4, 2);
    Label23 = ui::wrappedLabel(this, u"Label23"_s);
    Label23->setText(u"nzona"_s);
    principal->addWidget(Label23, 8, 2);
    for (QLabel* nombre : {Label26, Label23}) {
        nombre->setMinimumWidth(ui::twipsToPixels(1500));
    }
    principal->setColumnStretch(1, 3);
    principal->setColumnStretch(2, 2);

    // Initial texts: an ordinary club of zone "30" at no coordinates.
    caja(u"Text10"_s)->setText(u"0,00"_s);
    caja(u"Text11"_s)->setText(u"0,00"_s);
    caja(u"Text12"_s)->setText(u"30"_s);
    caja(u"Text3"_s)->setText(u"0"_s);

    auto* columnas = new QHBoxLayout;
    columnas->addLayout(principal, 3);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Frame3);
    derecha->addWidget(dir);
    columnas->addLayout(derecha, 2);
    v->addLayout(columnas);
    v->addWidget(marcos[3]);
    // Rings, members and the web club side by side: the window fits 768 rows.
    auto* cuentas = new QHBoxLayout;
    for (int i = 4; i <= 6; ++i) {
        cuentas->addWidget(marcos[i], i == 6 ? 2 : 1);
    }
    v->addLayout(cuentas);

    v->addLayout(botonera());
    setTabOrder(anterior, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    resize(ui::twipsToPixels(14500), ui::twipsToPixels(8700));

    auto* forma = ui::FormBehaviour::install(this);
    forma->setLookup(caja(u"Text5"_s), [this] { ayudaZona(); });
}

int Club::temporada() const {
    return db::fieldOrEmpty(s.rsConfig, u"confano"_s).toInt();
}

void Club::bloquear() {
    VentanaRegistro::bloquear();
    Frame3->setEnabled(false);
    // Every box is skipped too, the counts and season boxes included.
    for (QLineEdit* e : std::as_const(cajas_)) {
        e->setFocusPolicy(Qt::NoFocus);
    }
}

void Club::cargar() {
    setWindowTitle(u"Mantenimiento de Club Año : 20"_s + s.AnoTrabajo);
    if (!consulta()) {
        // ClickFocus takes the code out of the tab path, but a click can still enter it; filtrar
        // then locks the box.
        caja(u"Text4"_s)->setFocusPolicy(Qt::ClickFocus);
    }
    if (alta()) {
        // A new club gets only its code here; the starting texts set in construir stay in the
        // other boxes.
        caja(u"Text4"_s)->setText(clave());
    } else {
        DatosClub c;
        // The kept row is read back through filaCargada, so the boxes and the later guardar work
        // from the same row. When leerClub returns false the boxes keep their starting texts.
        conservarFila(leerFilaClub(s.dbPal, clave()));
        if (leerClub(*filaCargada(), temporada(), c)) {
            contarClub(s.dbPal, clave(), c);
            mostrar(c);
            if (!c.federacion.isEmpty()) {
                nombreFederacion();
            }
        }
        nombreZona(true);
    }
    if (!consulta()) {
        // Giving the name box the focus also makes filtrar call mostrarAceptar(true).
        caja(u"Text1(1)"_s)->setFocus();
    }
}

void Club::mostrar(const DatosClub& c) {
    const std::pair<const char16_t*, const QString*> cajas[] = {
        {u"Text4", &c.codigo},       {u"Text1(1)", &c.nombre},
        {u"Text9", &c.nombreAbrev},  {u"Text17", &c.registro},
        {u"Text16", &c.federacion},  {u"Text1(2)", &c.codFed},
        {u"Text8", &c.nif},          {u"Text1(3)", &c.telefono},
        {u"Text5", &c.zona},         {u"Text10", &c.y},
        {u"Text11", &c.x},           {u"Text12", &c.huso},
        {u"Text15", &c.letra},       {u"Text13", &c.reloj},
        {u"Text14", &c.nreloj},      {u"Text1(4)", &c.calle},
        {u"Text1(5)", &c.poblacion}, {u"Text1(6)", &c.codPostal},
        {u"Text1(7)", &c.provincia}, {u"Text6", &c.fax},
        {u"Text7", &c.correo},       {u"Text1(8)", &c.observaciones},
        {u"Text2", &c.anillas},      {u"Text3", &c.socios},
        {u"Text18", &c.clubWeb},
    };
    for (const auto& [nombre, texto] : cajas) {
        caja(q(nombre))->setText(*texto);
    }
    // Combo1 is editable, so a stored type that is not among its two items is still shown as it
    // is.
    Combo1->setCurrentText(c.tipo);
}

// Takes the texts as they stand, without trimming or converting. Text2 and Text3 are left out, so
// anillas and socios are shown but do not come back from the screen.
DatosClub Club::leerCajas() const {
    const auto t = [this](const char16_t* n) { return caja(q(n))->text(); };
    DatosClub c;
    c.codigo = t(u"Text4");
    c.nombre = t(u"Text1(1)");
    c.nombreAbrev = t(u"Text9");
    c.registro = t(u"Text17");
    c.federacion = t(u"Text16");
    c.codFed = t(u"Text1(2)");
    c.nif = t(u"Text8");
    c.telefono = t(u"Text1(3)");
    c.zona = t(u"Text5");
    c.tipo = Combo1->currentText();
    c.y = t(u"Text10");
    c.x = t(u"Text11");
    c.huso = t(u"Text12");
    c.letra = t(u"Text15");
    c.reloj = t(u"Text13");
    c.nreloj = t(u"Text14");
    c.calle = t(u"Text1(4)");
    c.poblacion = t(u"Text1(5)");
    c.codPostal = t(u"Text1(6)");
    c.provincia = t(u"Text1(7)");
    c.fax = t(u"Text6");
    c.correo = t(u"Text7");
    c.observaciones = t(u"Text1(8)");
    c.clubWeb = t(u"Text18");
    return c;
}

void Club::guardar() {
    // In an alta the key passed is empty, and the code of the new club travels with the boxes as
    // codigo.
    guardarClub(s.dbPal, alta() ? QString() : clave(), leerCajas(), temporada(), filaCargada());
}

// With alAbrir the code keeps its case and the label falls back to "Zona"; on leaving the box the
// code is turned to upper case and an unknown one blanks the label.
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
        // Both sides are compared in upper case and the typed side is trimmed, so " m" finds a
        // zone stored as "m". A db::Error in the search goes no further and leaves the fallback
        // text.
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
    // Both fields are set before create, so the zone window can find them already in its
    // constructor.
    s.FormOrigen = QString(Nombre);
    s.AyudaConcurso = true;
    s.services.windows->showModal(s.services.windows->create(QString(core::ventanas::AZona), this));
}

bool Club::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::FocusIn && t != QEvent::FocusOut) {
        return VentanaRegistro::filtrar(o, e);
    }
    const QString n = o->objectName();
    if (t == QEvent::FocusIn) {
        if (n == u"Text1(1)"_s) {
            mostrarAceptar(true);
        } else if (n == u"Text4"_s) {
            // The code is locked as soon as it gets the focus, and the accept button goes off with
            // it; entering the name box turns the button on again.
            ui::lockBox(caja(n));
            mostrarAceptar(false);
        }
    } else if (n == u"Text9"_s) {
        caja(n)->setText(caja(n)->text().toUpper());
    } else if (n == u"Text8"_s) {
        // A Spanish NIF is eight digits and a check letter, so "12345678" goes through calcul,
        // while "12345678Z", nine characters, is left as typed. Only the length is tested.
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
        // The frame follows the type when Combo1 loses the focus, not while it is being typed. The
        // comparison is exact, so "normal" in lower case opens the frame just as "Colombodromo"
        // does.
        Frame3->setEnabled(Combo1->currentText() != u"Normal"_s);
    }
    return VentanaRegistro::filtrar(o, e);
}

} // namespace clubs
