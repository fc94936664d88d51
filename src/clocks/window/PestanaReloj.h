#pragma once

// A tab of the clock windows (the race clock reading, LReloja1, and the
// clock pigeon stock, existencias::PLReloj), made alike on every tab: a bold
// title with its lines (member, club, race), the make's own boxes, the list
// the reading fills, the progress bars, and the foot row of the read and
// store buttons with their counts. A make's tab gives its names, captions and
// list columns and lays its own boxes in `capa` between the head and the list.

#include "platform/ui/Widgets.h"
#include "platform/ui/WidgetsFwd.h"

#include <QList>
#include <QProgressBar>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace ui {
class Dialogs;
class ListView;
struct ListColumn;
} // namespace ui

namespace relojes {

// ---- The controls of a tab, as every tab makes them.

QLabel* cabecera(QWidget* padre, const QString& texto, const QString& nombre);
ui::ListView* lista(QWidget* padre, const QString& nombre, const QList<ui::ListColumn>& columnas);
// A progress bar from 0 to 100, thin, without its figure.
QProgressBar* barra(QWidget* padre, const QString& nombre);
// A button that Enter does not press from a box.
QPushButton* boton(QWidget* padre, const QString& texto, const QString& nombre);
// A box of `largo` characters at most (0: any), `anchoTwips` wide.
QLineEdit* caja(QWidget* padre, const QString& nombre, int largo, int anchoTwips);
// A box that shows what the set-ups and checks write there, `anchoTwips`
// wide (0: as the layout gives).
QLineEdit* mostrada(QWidget* padre, const QString& nombre, int anchoTwips = 0);
// The widgets side by side, then the rest of the row empty when `estirar`.
QHBoxLayout* fila(std::initializer_list<QWidget*> ws, bool estirar = true);
// The widgets side by side, each under its caption; the last one takes the
// rest of the row.
QGridLayout* bajoTitulos(QWidget* padre, std::initializer_list<std::pair<QString, QWidget*>> cajas);
// A frame holding the widgets side by side (or one under the other).
QGroupBox* grupo(QWidget* padre, const QString& titulo, const QString& nombre,
                 std::initializer_list<QWidget*> ws, bool vertical = false);

// ---- A tab.

// One control of a tab: its name, the window's member that gets it (or
// none) and its caption.
template <class T> struct Parte {
    QString nombre;
    T** en = nullptr;
    QString texto = {};
};

// What a make's tab gives of the parts every tab has; a bar without a name
// is not made.
struct FormaPestana {
    Parte<QLabel> titulo = {};
    QList<Parte<QLabel>> lineas = {};
    Parte<ui::ListView> lista = {};
    Parte<QProgressBar> lectura = {}, grabacion = {};
    bool barrasEnFila = true; // else one under the other
    bool barrasOcultas = false;
    Parte<QPushButton> leer = {}, grabar = {};
    Parte<QLabel> leidas = {}, grabadas = {};
};

// The parts of a tab once made.
struct PartesPestana {
    QWidget* marco = nullptr;
    ui::ListView* lista = nullptr;
    QProgressBar* lectura = nullptr;
    QProgressBar* grabacion = nullptr;
    QPushButton* leer = nullptr;
    QPushButton* grabar = nullptr;
    QLabel* leidas = nullptr;
    QLabel* grabadas = nullptr;
};

class PestanaReloj {
public:
    // The frame with its bold title and its lines; the make lays its own
    // boxes in `capa` (children of `marco`), then calls `terminar`.
    explicit PestanaReloj(FormaPestana forma);

    // The list with `columnas`, stretching down the tab (beside it what
    // `junto` makes, the list taking two thirds of the row; under it what
    // `debajo` makes), then the bars and the foot row.
    using Crear = std::function<QWidget*(QWidget* marco)>;
    PartesPestana terminar(const QList<ui::ListColumn>& columnas, const Crear& debajo = {},
                           const Crear& junto = {});

    QWidget* const marco;
    QVBoxLayout* const capa;

private:
    FormaPestana forma_;
};

// ---- What the tabs do alike.

// A tab's store: its bar (when there is one) from 0 to `filas` and one,
// shown while `grabar` runs and hidden however it ends.
template <class Grabar> auto grabarConBarra(QProgressBar* barra, qsizetype filas, Grabar&& grabar) {
    if (barra) {
        barra->setMaximum(static_cast<int>(filas) + 1);
        barra->setValue(0);
        barra->show();
    }
    const auto ocultar = qScopeGuard([barra] {
        if (barra) {
            barra->hide();
        }
    });
    return grabar();
}

// The busy pointer for the time of a reading, whatever ends it.
using PunteroOcupado = ui::Ocupado;

} // namespace relojes
