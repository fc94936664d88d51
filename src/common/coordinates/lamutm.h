#pragma once

#include "common/coordinates/FormularioConversion.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace coords {

// Lambert to UTM zone 30 window: one typed point, and the pass that gives every
// member of the season its UTM loft coordinates from its Lambert ones.
class lamutm : public FormularioConversion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::lamutm;
    // Reopens the shared member recordset `rsSocios` in licence order on the
    // working season's database; the member pass works on that database.
    explicit lamutm(ProgramState& state, QWidget* parent = nullptr);

protected:
    void alEntrar(QLineEdit* caja) override;
    QString alSalir(QLineEdit* caja) override;
    bool cierraConEsc(const QWidget* w) const override;

private:
    void reiniciar();
    // Converts a point and shows it in the result boxes; false when refused.
    bool convertir(double x, double y);
    void ver();
    void otra();
    void salir();
    void preguntar();
    void noActualizar();
    void actualizarSocios();
    void cerrarPregunta();

    QLineEdit* Text1;      // Lambert abscissa
    QLineEdit* Text2;      // Lambert ordinate
    QLineEdit* Text6;      // W/E: a stop before "&Ver", never read
    QLineEdit* Text3;      // UTM abscissa
    QLineEdit* Text4;      // UTM ordinate
    QLineEdit* Text5;      // UTM zone
    QPushButton* Command1; // &Ver
    QPushButton* Command2; // &Salir
    QPushButton* Command3; // &Otra
    QPushButton* Command4; // &Actualizar Socios
    QGroupBox* Frame3;     // question frame
    QPushButton* Command5; // Si
    QPushButton* Command6; // No

    bool actua = false; // the member pass is running
};

} // namespace coords
