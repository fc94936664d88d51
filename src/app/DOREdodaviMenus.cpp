// The main window's menu tree and toolbar, and what each item does.

#include "app/DOREdodavi.h"
#include "app/dbadmin/SeasonUpdateCommand.h"
#include "core/Iconos.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The toolbar under the menus. Its Fusion background is laid here: the same
// shading, the same light line at its top and the same two lines at its
// foot, painted as rectangles, where
// the style draws each line pixel by pixel and the paint engine hands them to
// worker threads, which the window's first paint would wait to start. Other
// styles draw their own.
class BarraPrincipal : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        // A toolbar opened over the window to show the buttons it has no
        // room for (taller than its one line) is the style's too; closed,
        // with its extension button at its end, it is shaded as any other.
        if (style()->name() != u"fusion"_s || isWindow() || orientation() != Qt::Horizontal ||
            height() > sizeHint().height()) {
            QToolBar::paintEvent(event);
            return;
        }
        QPainter p(this);
        const QRect r = rect();
        const QColor fondo = palette().window().color();
        QLinearGradient sombra(r.topLeft(), r.bottomLeft());
        sombra.setColorAt(0, fondo.lighter(104));
        sombra.setColorAt(1, fondo);
        p.fillRect(r, sombra);
        const QColor luz(255, 255, 255, 90);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), luz);
        p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), QColor(0, 0, 0, 60));
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), luz);
    }
};

struct Boton {
    const char16_t* key;
    const char16_t* caption; // nullptr: a separator
    const char16_t* tooltip;
};

constexpr Boton kBotones[] = {
    {u"bot1", u"Club", u"Mantenimiento de Club"},
    {u"boton2", u"Socios", u"Mantenimiento de Socios"},
    {u"boton3", u"Palomas", u"Mantenimiento de Palomas"},
    {u"boton4", u"Concursos", u"Mantenimiento de Concursos"},
    {u"boton5", u"Datos Conc", u"Llegadas de Palomas"},
    {u"boton6", nullptr, nullptr},
    {u"boton7", u"Campeonatos", u"Confecionar Campeonatos"},
    {u"boton8", nullptr, nullptr},
    {u"boton9", u"Imp/Exp/Util", u"Importar / Exportar Datos"},
    {u"boton10", nullptr, nullptr},
    {u"boton11", u"Listados", u"Listados"},
    {u"boton12", nullptr, nullptr},
    {u"boton13", u"Copia Segur.", u"Hacer Copia de Seguridad"},
    {u"boton14", u"Actualizar BD", nullptr},
    {u"boton15", u"Salir", u"Salir de la Aplicación"},
};

QString s(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

QAction* DOREdodavi::nueva(const QString& key, const QString& caption, QObject* owner) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(key);
    acciones_.insert(key, a);
    connect(a, &QAction::triggered, this,
            [this, key] { ui::guard(state_.services.dialogs, [this, key] { ejecutar(key); }); });
    return a;
}

QMenu* DOREdodavi::submenu(QMenu* parent, const QString& key, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(key);
    m->menuAction()->setObjectName(key);
    acciones_.insert(key, m->menuAction());
    return m;
}

void DOREdodavi::separador(QMenu* menu, const QString& key) {
    menu->addSeparator()->setObjectName(key);
}

void DOREdodavi::construirMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"Menu"_s);
    auto item = [this](QMenu* menu, const QString& key, const QString& caption,
                       const QKeySequence& shortcut = {}) {
        QAction* a = nueva(key, caption, this);
        a->setShortcut(shortcut);
        menu->addAction(a);
    };
    auto barItem = [this, bar](const QString& key, const QString& caption) {
        bar->addAction(nueva(key, caption, this));
    };

    QMenu* m1 = submenu(nullptr, u"mcanteni"_s, u"&1-Mantenimiento"_s);
    item(m1, u"m1fed"_s, u"&Federaciones"_s);
    item(m1, u"m1lic"_s, u"&Licencias"_s);
    separador(m1, u"mssep2"_s);
    item(m1, u"m1club"_s, u"&Club"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
    item(m1, u"m1socio"_s, u"S&ocio"_s);
    item(m1, u"m1paloma"_s, u"&Palomas"_s);
    separador(m1, u"mssep"_s);
    item(m1, u"m1relojes"_s, u"&Relojes "_s);
    item(m1, u"puer"_s, u"Puertos"_s);
    item(m1, u"zona"_s, u"Zona"_s);
    item(m1, u"cam"_s, u"Campeonatos"_s);
    separador(m1, u"m2sep"_s);
    item(m1, u"m1salir"_s, u"&Salir"_s, QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu* m2 = submenu(nullptr, u"mconcursos"_s, u"&2-Concursos"_s);
    item(m2, u"m4concursos"_s, u"&Concursos"_s, QKeySequence(Qt::CTRL | Qt::Key_O));
    separador(m2, u"m4sep"_s);
    item(m2, u"m5datos"_s, u"&Datos Concursos"_s, QKeySequence(Qt::CTRL | Qt::Key_D));

    barItem(u"mutilidades"_s, u"&3-Imp/Exp/Util."_s);

    QMenu* m4 = submenu(nullptr, u"mconfig"_s, u"&4-Coord/Relojes"_s);
    QMenu* conv = submenu(m4, u"concord"_s, u"Conver de Coordenadas"_s);
    item(conv, u"utmgeo"_s, u"Geograficas-UTM"_s);
    item(conv, u"geolam"_s, u"Geograficas-Lambert"_s);
    separador(conv, u"sprutm"_s);
    item(conv, u"lambutm"_s, u"Lambert-UTM H 30"_s);
    separador(conv, u"sp2utm"_s);
    item(conv, u"utmutm1"_s, u"Cambio de Huso"_s);
    QMenu* relojes = submenu(m4, u"relect"_s, u"Relojes Electronicos"_s);
    QMenu* tipes = submenu(relojes, u"rtipes"_s, u"Reloj Tipes"_s);
    item(tipes, u"ticonc"_s, u"Imp Concurso"_s);
    item(tipes, u"tipal"_s, u"Imp Palomas  "_s);
    separador(relojes, u"sprelo"_s);
    QMenu* bencing = submenu(relojes, u"rbenciz"_s, u"Reloj Bencing"_s);
    item(bencing, u"beconc"_s, u"Imp Concurso"_s);
    item(bencing, u"bepal"_s, u"Imp Palomas"_s);
    separador(relojes, u"sp1"_s);
    QMenu* deroru = submenu(relojes, u"rderoru"_s, u"Reloj Deroru"_s);
    item(deroru, u"unconc"_s, u"Imp Concurso"_s);
    item(deroru, u"unpal"_s, u"Imp Palomas"_s);
    separador(relojes, u"sp2"_s);
    QMenu* bricon = submenu(relojes, u"rbricon"_s, u"Reloj Bricon"_s);
    item(bricon, u"brconc"_s, u"Imp Concurso"_s);
    item(bricon, u"brpal"_s, u"Imp Palomas"_s);

    barItem(u"mcamptos"_s, u"&5-Campeonatos"_s);
    barItem(u"mlistados"_s, u"&6-Listados"_s);
    barItem(u"config"_s, u"&7-Configuración"_s);
    barItem(u"Apli"_s, u"&8-Aplicación"_s);
    barItem(u"Ayuda"_s, u"&9-Ayuda"_s);
}

void DOREdodavi::construirBarra() {
    Toolbar1 = new BarraPrincipal(u"Toolbar1"_s, this);
    addToolBar(Toolbar1);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->toggleViewAction()->setObjectName(u"Toolbar1Ver"_s);
    for (const Boton& b : kBotones) {
        if (!b.caption) {
            Toolbar1->addSeparator()->setObjectName(s(b.key));
            continue;
        }
        QAction* a = nueva(s(b.key), s(b.caption), Toolbar1);
        a->setIcon(core::iconoAccion(s(b.key)));
        if (b.tooltip) {
            a->setToolTip(s(b.tooltip));
        }
        Toolbar1->addAction(a);
    }
}

void DOREdodavi::ejecutar(const QString& key) {
    // Modal windows by key; the toolbar and the menu share most of them.
    static const QHash<QString, QLatin1String> modales{
        {u"m1fed"_s, core::ventanas::Feder1},
        {u"m1club"_s, core::ventanas::Club1},
        {u"bot1"_s, core::ventanas::Club1},
        {u"m1socio"_s, core::ventanas::Socio1},
        {u"boton2"_s, core::ventanas::Socio1},
        {u"m1paloma"_s, core::ventanas::Palomas1},
        {u"boton3"_s, core::ventanas::Palomas1},
        {u"puer"_s, core::ventanas::puertos},
        {u"zona"_s, core::ventanas::czona},
        {u"cam"_s, core::ventanas::ConfCamptos},
        {u"m4concursos"_s, core::ventanas::Concurso1},
        {u"boton4"_s, core::ventanas::Concurso1},
        {u"mutilidades"_s, core::ventanas::ImpExp},
        {u"boton9"_s, core::ventanas::ImpExp},
        {u"geolam"_s, core::ventanas::GeoLamb},
        {u"lambutm"_s, core::ventanas::lamutm},
        {u"ticonc"_s, core::ventanas::relojT},
        {u"mlistados"_s, core::ventanas::Listado},
        {u"boton11"_s, core::ventanas::Listado},
        {u"config"_s, core::ventanas::Configuracion},
        {u"boton13"_s, core::ventanas::Copseg},
    };
    if (const auto it = modales.constFind(key); it != modales.constEnd()) {
        abrirModal(QString(it.value()));
    } else if (key == u"m1lic") {
        if (core::valorAno(core::confanoActual(state_)) > 2015) {
            abrirModal(QString(core::ventanas::PLicenc));
        } else {
            state_.services.dialogs->aviso(
                u"Los precios de las licencias se configuran desde la temporada 2016"_s);
        }
    } else if (key == u"m5datos" || key == u"boton5") {
        if (state_.rsConcurso.isOpen() && state_.rsConcurso.hasRows()) {
            abrirModal(QString(core::ventanas::DatosConcur));
        } else {
            state_.services.dialogs->aviso(u"No hay concursos en la temporada"_s);
        }
    } else if (key == u"mcamptos" || key == u"boton7") {
        campeonatos();
    } else if (key == u"m1relojes") {
        abrirNoModal(QString(core::ventanas::Relojelect));
    } else if (key == u"Apli") {
        abrirNoModal(QString(core::ventanas::Aplica));
    } else if (key == u"utmgeo") {
        conversor();
    } else if (key == u"Ayuda") {
        ayuda();
    } else if (key == u"m1salir") {
        salirConPregunta();
    } else if (key == u"boton15") {
        salirConCopia();
    } else if (key == u"boton14") {
        // Switched off in the design and never switched on.
        dbadmin::ActualizarBasesDatos(state_);
    } else if (key == u"utmutm1" || key == u"tipal" || key == u"beconc" || key == u"bepal") {
        // Items the program keeps in its menus without a function: say so
        // rather than do nothing.
        state_.services.dialogs->aviso(u"Esta opción no tiene función en el programa"_s);
    }
}

} // namespace app
