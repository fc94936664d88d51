#pragma once

// The listings hub: three tabs of listings, each entry opening its listing
// window, and the hub's own panels: the selection of a club or a member, and
// the race and club criteria of the club classification.

#include "core/NombresVentanas.h"
#include "listings/hub/EntradasListado.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <vector>

class ProgramState;
class QTabWidget;

namespace listados {

class Listado : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Listado;
    explicit Listado(ProgramState& state, QWidget* parent = nullptr);
    ~Listado() override;

    void elegirPestana(int indice);
    // A double-click (doble) or Enter on an entry of a list.
    void actuar(QListWidget* lista, bool doble);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);

private:
    void construir();
    void cargar();
    void abrir(const QString& ventana, const QString& entrada = {});
    void abrirCriterios(bool vaciar);
    void cerrarCriterios();
    void abrirSeleccion(bool club);
    void buscarConcurso();
    void buscarClub();
    void dejarText5();
    void Command1_Click();
    void Command3_Click();
    // The census forms: the member's pigeons, then their forms printed.
    void SeleccionCenso();
    void ImprimirCenso();
    const std::vector<Entrada>& entradas(QListWidget* lista) const;

    ProgramState& s;
    QString EntradaElegida;
    std::vector<Entrada> generales_, concursos_, otros_;

    QTabWidget* TabStrip1 = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QGroupBox *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command7 = nullptr;
};

} // namespace listados
