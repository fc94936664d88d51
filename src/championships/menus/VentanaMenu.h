#pragma once

// The window every championship menu shares: tabs of championship buttons
// over pages, the notice and progress frames of the national page, the exit
// button; from 2014 also the scoring option and the one-loft venue's page.
// What it shows and enables comes from the menus' rules (MenuCampeonatos.h);
// the window applies it, opens the work databases, runs the update pass and
// opens the pressed button's window.

#include "championships/menus/MenuCampeonatos.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>

class ProgramState;
class QStackedWidget;
class QTabBar;

namespace campeonatos::menus {

// The update pass as the menu calls it: the notice of the races it left as
// they were; empty when it passed them all.
using Pase = std::function<QString(ProgramState&, Generacion,
                                   const std::function<void(int, int)>& progreso)>;
// The program's update pass.
Pase paseDelPrograma();

class VentanaMenu : public QDialog {
    Q_OBJECT
public:
    ~VentanaMenu() override;

    // The pressed button's work (its click).
    void pulsar(const QString& boton);
    // The update pass and its end steps (what the timer runs).
    void actualizar();
    // A click on the tab with that index.
    void elegirPestana(int indice);

    Menu menu() const { return menu_; }

protected:
    VentanaMenu(ProgramState& state, Menu menu, Pase pase, QWidget* parent);
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    QWidget* pagina(Pagina p, const QString& nombre);
    void abrir();
    void aplicar(const Vista& v);
    void ponerFrente(Pagina p);
    void elegirOpcion(bool opcion1);
    void abrirColombodromo();
    void cerrar();
    Datos datos();

    ProgramState& s;
    const Menu menu_;
    Pase pase_;
    Ajustes ajustes_;
    QString colombodromo_;
    bool campnaAbierta_ = false;
    bool campreAbierta_ = false;
    bool paseAlMostrar_ = false;
    bool cerrado_ = false;

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* paginas_ = nullptr;
    std::array<QWidget*, 4> porPagina_{};
    QHash<QString, QWidget*> controles_;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton* Command10 = nullptr;
};

} // namespace campeonatos::menus
