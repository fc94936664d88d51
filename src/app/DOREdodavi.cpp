#include "app/DOREdodavi.h"
#include "core/Iconos.h"
#include "core/InstallSettings.h"
#include "core/NombresVentanas.h"

#include "app/BarraEstado.h"
#include "app/CatalogoVentanas.h"
#include "app/Salida.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace app {

// The background picture, filling the window whatever its size: scaled to
// cover it, its middle kept, never distorted.
class DOREdodavi::Fondo : public QWidget {
public:
    explicit Fondo(QWidget* parent) : QWidget(parent) { setObjectName(u"Fondo"_s); }
    void poner(const QPixmap& imagen) {
        imagen_ = imagen;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (imagen_.isNull() || width() <= 0 || height() <= 0) {
            return;
        }
        const QPixmap cubre =
            imagen_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QPainter p(this);
        p.drawPixmap((width() - cubre.width()) / 2, (height() - cubre.height()) / 2, cubre);
    }

private:
    QPixmap imagen_;
};

DOREdodavi::DOREdodavi(ProgramState& state, const CatalogoVentanas& ventanas, QWidget* parent)
    : QMainWindow(parent), state_(state), ventanas_(ventanas),
      activacion_(state, *this,
                  AccionesActivacion{
                      [this] {
                          // Out of the activation first, so the close runs as
                          // any close of the main window does.
                          QTimer::singleShot(0, this, [this] { close(); });
                      },
                      [this] { abrirModal(QString(core::ventanas::CierreAno)); },
                      [this] { abrirModal(QString(core::ventanas::Configuracion)); },
                  }) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Tirsel"_s);
    setWindowIcon(core::iconoPrograma());
    barra_ = new BarraEstado(*state.services.clock, this);
    setStatusBar(barra_);
    fondo_ = new Fondo(this);
    setCentralWidget(fondo_);
    construirMenus();
    construirBarra();
    // Switched off in the design; nothing switches them on.
    for (const char16_t* key : {u"unconc", u"unpal", u"brconc", u"brpal", u"boton14"}) {
        state_.menus.setEnabled(QString::fromUtf16(key), false);
    }
    state_.menus.attach([this](const QString& key, bool enabled) {
        if (QAction* a = acciones_.value(key)) {
            a->setEnabled(enabled);
        }
    });
    if (state_.services.status) {
        state_.services.status->setPanel([this](const QString& text) { barra_->ponerTexto(text); });
    }
    if (state_.services.windows) {
        state_.services.windows->track(this);
    }
    resize(tamanoInicial());
}

QSize DOREdodavi::tamanoInicial() const {
    const QStringList guardado = state_.settings().text(Setting::TamanoVentana).split(u'x');
    if (guardado.size() == 2) {
        bool ancho = false;
        bool alto = false;
        const QSize t(guardado[0].toInt(&ancho), guardado[1].toInt(&alto));
        if (ancho && alto && !t.isEmpty()) {
            return t; // kept inside the screen once shown
        }
    }
    return {std::max({800, menuBar()->sizeHint().width(), Toolbar1->sizeHint().width()}), 600};
}

void DOREdodavi::guardarTamano() {
    const QSize t = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    const QString tamano = QString::number(t.width()) + u'x' + QString::number(t.height());
    // The file is written again (and put on the disc) only when the size changed.
    if (state_.settings().text(Setting::TamanoVentana) == tamano) {
        return;
    }
    state_.settings().setText(Setting::TamanoVentana, tamano);
    // A save that fails is said, naming the file, and the window still closes.
    ui::guard(state_.services.dialogs, [this] { state_.settings().sync(); });
}

DOREdodavi::~DOREdodavi() {
    state_.menus.detach();
    if (state_.services.status) {
        state_.services.status->setPanel({});
    }
}

void DOREdodavi::cargar() {
    ejecutarSecuenciaCarga(state_, *this);
    // The first activation follows at once: the season is loaded already.
    activacion_.cargaRecienHecha();
}

bool DOREdodavi::activar() {
    if (cerrando_) {
        return false;
    }
    // Run at start and after every window: a file it cannot reopen is said,
    // and the main window stays.
    bool hecha = false;
    ui::guard(state_.services.dialogs, [this, &hecha] { hecha = activacion_.ejecutar(); });
    return hecha;
}

QSize DOREdodavi::pantalla() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(800, 600);
}

void DOREdodavi::ponerResolucion(const QString& text) {
    barra_->ponerResolucion(text);
}

void DOREdodavi::ponerFondo(const QString& picturePath) {
    fondo_->poner(QPixmap(picturePath));
}

void DOREdodavi::ponerTitulo(const QString& caption) {
    setWindowTitle(caption);
}

void DOREdodavi::pulsar(const QString& key) {
    QAction* a = acciones_.value(key);
    if (a && a->isEnabled()) {
        a->trigger();
    }
}

// A window that cannot open (its season's database is missing, a table it
// reads is refused) is reported, and the program goes on.
void DOREdodavi::abrirSinFallo(const QString& nombre, const std::function<void()>& abrir) {
    ui::guard(state_.services.dialogs, abrir, ui::cannotOpen(nombre));
}

void DOREdodavi::abrirModal(const QString& nombre) {
    if (!state_.services.windows) {
        return;
    }
    abrirSinFallo(
        nombre, [&] { state_.services.windows->showModal(ventanas_.crear(nombre, state_, this)); });
    // Back on the main window: the state is rebuilt as at start.
    activar();
}

void DOREdodavi::abrirNoModal(const QString& nombre) {
    ui::WindowOpener* opener = state_.services.windows;
    if (!opener) {
        return;
    }
    if (QWidget* open = opener->openWindow(nombre)) {
        open->raise();
        open->activateWindow();
        return;
    }
    abrirSinFallo(nombre, [&] {
        QWidget* w = ventanas_.crear(nombre, state_, this);
        connect(w, &QObject::destroyed, this,
                [this] { QTimer::singleShot(0, this, [this] { activar(); }); });
        opener->showModeless(w);
    });
}

void DOREdodavi::closeEvent(QCloseEvent* event) {
    // Closing the main window asks nothing and is never refused.
    cerrando_ = true;
    guardarTamano();
    reponerTemporada(state_);
    if (ui::WindowOpener* opener = state_.services.windows) {
        // Every other window closes as it would by itself (its own closing
        // work runs), the most recently opened first.
        const QStringList abiertas = opener->openWindowNames();
        for (auto it = abiertas.crbegin(); it != abiertas.crend(); ++it) {
            QWidget* w = opener->openWindow(*it);
            if (w && w != this) {
                w->close();
            }
        }
        opener->closeAll();
    }
    event->accept();
}

void DOREdodavi::salirConPregunta() {
    if (!preguntarSalida(state_)) {
        return;
    }
    reponerTemporada(state_);
    close();
}

void DOREdodavi::salirConCopia() {
    if (copiaAlSalir(state_)) {
        if (ui::WindowOpener* opener = state_.services.windows) {
            const QString copia(core::ventanas::Copseg);
            abrirSinFallo(copia, [&] { opener->showModal(ventanas_.crear(copia, state_, this)); });
        }
    }
    salirConPregunta();
}

void DOREdodavi::campeonatos() {
    // confano is read afresh for each test; the season 2009 opens none.
    if (core::valorAno(core::confanoActual(state_)) > 2013) {
        abrirModal(QString(core::ventanas::Camptos14));
    }
    const int y = core::valorAno(core::confanoActual(state_));
    if (y > 2009 && y < 2014) {
        abrirModal(QString(core::ventanas::Camptos10));
    }
    if (core::valorAno(core::confanoActual(state_)) < 2009) {
        abrirModal(QString(core::ventanas::Camptos));
    }
}

void DOREdodavi::conversor() {
    const QString path = state_.RutaProgramaBarra + u"DEZO.exe"_s;
    if (!state_.files().fileExists(path)) {
        state_.services.dialogs->aviso(u"No se encuentra el programa DEZO.exe"_s);
        return;
    }
    if (!state_.services.processes->startDetached(state_.files().resolve(path))) {
        state_.services.dialogs->message(u"Error"_s, ui::Buttons::Ok);
    }
}

void DOREdodavi::ayuda() {
    const QString path = state_.RutaPrograma + u"/Ayuda_Tirsel.chm"_s;
    if (!state_.files().fileExists(path)) {
        state_.services.dialogs->aviso(u"No se encuentra el archivo de ayuda Ayuda_Tirsel.chm"_s);
        return;
    }
#ifdef Q_OS_WIN
    const QString viewer = u"hh"_s;
#else
    const QString viewer = u"xdg-open"_s;
#endif
    if (!state_.services.processes->startDetached(viewer, {state_.files().resolve(path)})) {
        state_.services.dialogs->aviso(u"No se puede abrir el visor de la ayuda"_s);
    }
}

} // namespace app
