#pragma once

#include "common/coordinates/FormularioConversion.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace coords {

// Geographic to Lambert window: one typed point, degrees, minutes and seconds in,
// Lambert abscissa and ordinate out. Stores nothing.
class GeoLamb : public FormularioConversion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::GeoLamb;
    explicit GeoLamb(ProgramState& state, QWidget* parent = nullptr);

protected:
    void alEntrar(QLineEdit* caja) override;
    QString alSalir(QLineEdit* caja) override;
    bool cierraConEsc(const QWidget* w) const override;

private:
    void reiniciar();
    void ver();
    void otra();
    void salir();

    QLineEdit* Text1;      // longitude degrees
    QLineEdit* Text2;      // longitude minutes
    QLineEdit* Text7;      // longitude seconds
    QLineEdit* Text8;      // latitude degrees
    QLineEdit* Text9;      // latitude minutes
    QLineEdit* Text10;     // latitude seconds
    QLineEdit* Text6;      // hemisphere of the longitude
    QLineEdit* Text3;      // Lambert abscissa
    QLineEdit* Text4;      // Lambert ordinate
    QPushButton* Command1; // &Ver
    QPushButton* Command2; // &Salir
    QPushButton* Command3; // &Otra

    // Seconds as captured when their boxes were last left; they stay in force
    // when a box is skipped with the mouse.
    QString lats1;
    double longts = 0;
    QString pos;
};

} // namespace coords
