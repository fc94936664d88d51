#pragma once

#include "core/NombresVentanas.h"
#include <QHash>

#include "app/config/FilaLicencia.h"
#include "app/config/VentanaFilaUnica.h"
#include "platform/ui/WidgetsFwd.h"

namespace config {

// "Configuración de las Licencias": the season's licence and ring prices.
class PLicenc : public VentanaFilaUnica {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::PLicenc;
    explicit PLicenc(ProgramState& state, QWidget* parent = nullptr);

protected:
    void cargar() override;
    bool guardar() override;
    QWidget* focoEdicion() override;

private:
    void construir();

    QLabel* conf;
    QGroupBox* Marco;
    QGroupBox* Nacional;
    QGroupBox* Regional;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    QHash<const QLineEdit*, QString> captions_;
};

} // namespace config
