#pragma once

// The distance from each member's loft, of every club or one, to the release
// point of a race or to a point typed in, in the installation's coordinate
// working, listed and printed.

#include "core/NombresVentanas.h"
#include "listings/distances/DistanciasSocios.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <array>
#include <vector>

class ProgramState;

namespace distancias {

class ListDist : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::ListDist;
    explicit ListDist(ProgramState& state, QWidget* parent = nullptr);

    // "Calcular": the release point and the working decide what is listed.
    void Command2_Click();
    // The second calculation: the option alone decides.
    void Command4_Click();
    void ImprimirDistancias();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void elegir(bool concurso);
    void dejarConcurso();
    void dejarLetraConcurso();
    void dejarLetraPunto();
    // The typed point's degrees into its decimal boxes; false (said) when a
    // box holds no number.
    bool puntoADecimales();
    // A box read as a number; when it holds none, says so naming it, puts
    // the focus there and gives nothing.
    std::optional<double> numero(QLineEdit* caja, const QString& etiqueta);
    // A point's six degree, minute and second boxes read as numbers; false
    // (said) at the first that holds none.
    bool grados(const std::array<QLineEdit*, 6>& cajas, std::array<double, 6>& v);
    void listar(const Peticion& p);
    void vaciarConcurso();
    Trabajo trabajo() const;

    ProgramState& s;
    std::vector<Fila> filas_;
    SueltaImpresa suelta_;

    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr,
              *Frame7 = nullptr, *Frame8 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr,
              *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr,
              *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr, *Text24 = nullptr,
              *Text25 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

} // namespace distancias
