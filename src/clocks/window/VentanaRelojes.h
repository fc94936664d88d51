#pragma once

// The frame both clock windows share: the tab strip over the tabs' frames
// (the first one the introduction), the foot with the port list and
// "&Salir", and the status line, which keeps each tab's own message. The
// port list shows the ports present and the installation's stored port; the
// port chosen is stored. A window makes its tabs (relojes::PestanaReloj) and
// hands them to `ponerPestanas`, then lays the foot with `ponerPie`.

#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class ProgramState;
class QHBoxLayout;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QVBoxLayout;

namespace serial {
class PortProbe;
}

namespace relojes {

// Fills a clock window's port list: the ports present, then the stored
// port in its box (port 1 for an empty table); a failure to read the stored
// port is said once.
void listarPuertos(ProgramState& s, QComboBox* lista, const serial::PortProbe& sonda);

class VentanaRelojes : public QDialog {
    Q_OBJECT
public:
    ~VentanaRelojes() override;

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* marcos_ = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    VentanaRelojes(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda, QWidget* parent);

    // The introduction's frame: its title and lines, those of every clock
    // window first, then `mas` (the window's own, before the rest of the
    // frame stays empty).
    static QWidget* introduccion(const QStringList& lineas,
                                 const std::function<void(QWidget*, QVBoxLayout*)>& mas = {});
    // The tab strip with `titulos` over `marcos` (named Frame1_0, Frame1_1...).
    void ponerPestanas(const QStringList& titulos, const QList<QWidget*>& marcos);
    // The foot: "Puertos COM" (named `etiqueta`) and the port list, what
    // `junto` makes beside it, the picture, what `antesDeSalir` makes at the
    // right, "&Salir"; then the status line with `mensaje`.
    QLabel* ponerPie(const QString& etiqueta, const std::function<QWidget*()>& junto,
                     const std::function<QWidget*()>& antesDeSalir, const QString& mensaje);

    // The ports present into the list, the stored one in its box.
    void ListarPuertos();

    ProgramState& s;
    std::unique_ptr<serial::PortProbe> sonda_;

private:
    void Combo2_Click(const QString& texto);
};

} // namespace relojes
