#pragma once

// The parts every import window of exchange files shares: the file list
// heading its left column, the decimal-mark switch and the foot with the
// status, the progress bar, "Grabar" and "&Salir".

#include "platform/ui/WidgetsFwd.h"

#include <QList>
#include <QString>
#include <Qt>

#include <functional>

class ProgramState;
class QDialog;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace formatos {
class FilasConcurso;
}
namespace ui {
struct ListColumn;
class ModelListView;
} // namespace ui

namespace importacion {

// The alignments of the preview lists' columns, short for their tables.
constexpr Qt::Alignment Izq = Qt::AlignLeft;
constexpr Qt::Alignment Der = Qt::AlignRight;
constexpr Qt::Alignment Cen = Qt::AlignHCenter;

// "List1" under its caption "Label1", as many entries high as `entradas` and
// at least `anchoTwips` wide, added to `columna`. A double-click or Enter on an
// entry runs `elegir` (under the guard, told apart by its argument); a key in
// the list hides the status box `estado`.
struct ListaFicheros {
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
};
ListaFicheros listaFicheros(QDialog* ventana, QVBoxLayout* columna, const QString& titulo,
                            int entradas, int anchoTwips);
void alElegirFichero(ProgramState& s, QListWidget* lista, QLineEdit* estado,
                     std::function<void(bool dobleClic)> elegir);

// The rows `filas`, read from the file as they are shown, in `vista` under
// the columns `columnas`.
void ponerFilas(ui::ModelListView& vista, formatos::FilasConcurso& filas,
                const QList<ui::ListColumn>& columnas);

// The entry chosen in the list; empty when none.
QString entradaElegida(const QListWidget* lista);

// "Sustituir Punto por Coma" (Check1), ticked as the configuration says.
QCheckBox* casillaComa(QWidget* ventana, ProgramState& s);

// The foot, added to `pie` in this order: the status box, the progress bar,
// "Grabar" (off until there is something to store) and "&Salir", which
// closes the window.
struct PieImportacion {
    QLineEdit* Text1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
};
PieImportacion pieImportacion(QDialog* ventana, QHBoxLayout* pie, ProgramState& s);

// The progress bar and the status box, in this order, added to `fila` and
// hidden keeping their room until a reading runs.
struct BarraEstado {
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Text1 = nullptr;
};
BarraEstado barraEstado(QWidget* ventana, QHBoxLayout* fila);

} // namespace importacion
