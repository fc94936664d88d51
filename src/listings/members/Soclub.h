#pragma once

// The member list window: the members of a club (opened from the club list
// or the listings hub) or the clubs of a federation (from the federation
// list), with the search, the order, the ticks and the prints of the rows.
// The mode comes from the opener's name in FormOrigen once, at load.

#include "common/impresion/ImprimirInforme.h"
#include "core/NombresVentanas.h"
#include "listings/members/ListaSocios.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QHash>

class ProgramState;

namespace listados {

class Soclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Soclub;
    enum class Modo { Socios, Federacion };

    explicit Soclub(ProgramState& state, QWidget* parent = nullptr);

    Modo modo() const { return modo_; }
    ui::ListView* lista() const { return ListView1; }

    // The list filled again from the rows read in the current order, ticked
    // as `todo` says.
    void ListarSocios();
    void ListarClubesFederacion();
    void BuscarEnLista();
    void ImprimirListadoSocios();
    void ImprimirClubesFederacion();
    void ImprimirResumenCenso();
    void ImprimirResumenRegistro();
    void ImprimirCensos();
    // The budget of the selected club on Frame5, and its invoice.
    void Presupuesto();
    void ImprimirFactura();
    // A box of the budget panel by name (Text1 ... Text27).
    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void construirPresupuesto(QWidget* padre);
    // The rows of the list in its order, every one or only the ticked ones;
    // the walk leaves the last row selected.
    std::vector<FilaSocios> filasLista(bool soloMarcadas) const;
    // The template folder of the configuration's region ("Otras" is "Zir").
    QString regionInforme() const;
    void imprimirResumen(bool registro);
    // Fills the print's staging table and runs `plantilla` from the region's
    // folder; `que` names the print in its failure messages.
    void imprimir(const QString& plantilla, const QString& que, const QString& region,
                  const impresion::Llenado& llenar);
    void cargar();
    // Reads the rows of the mode (members in `orden_`) and lists them.
    void llenar();
    void ponerFilas(const std::vector<FilaSocios>& filas);
    void habilitarPorFilas();
    // The budget button by the national total of `fila`; the club's code as the key.
    void presupuestoPorFila(int fila, bool moverClave);
    void cambiarOrden(OrdenSocios orden);
    void colocarEtiquetasNacReg();
    bool conClave() const;

    ProgramState& s;
    Modo modo_ = Modo::Socios;
    OrdenSocios orden_ = OrdenSocios::Licencia;
    QString clave_; // the opener's key, the rows' club or federation

    QLabel* Label1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QWidget* bajoLista_ = nullptr;
    QLabel *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QCheckBox* todo = nullptr;
    QCheckBox* Check3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command9 = nullptr, *Command14 = nullptr, *Command12 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *Command5 = nullptr, *Command6 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton *Option5 = nullptr, *Option6 = nullptr;
    QPushButton *Command10 = nullptr, *Command11 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label8 = nullptr;
    QHash<QString, QLineEdit*> cajas_;
    QPushButton *Command15 = nullptr, *Command13 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace listados
