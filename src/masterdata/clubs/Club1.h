#pragma once

#include "common/listas/VentanaListaBase.h"

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace clubs {

// The club list's toolbar; the federation list shares it but for its
// seventh action.
QList<listas::AccionLista> accionesClub(const listas::AccionLista& septima);

// The member list (Soclub) of the list's selected row, modally, the list's
// toolbar off meanwhile.
void abrirSocios(ProgramState& s, listas::VentanaListaBase& lista);

// The club list: the season's clubs and one-loft venues with their counts,
// the detail panel of the selected club, the club record window for consult,
// add and modify, the code change and deletion, and the club's ring ranges
// and members.
class Club1 : public listas::VentanaListaBase {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Club1;

    explicit Club1(ProgramState& state, QWidget* parent = nullptr);

    void clistc() override;
    void clistn() override;
    // Beside the table's values: "Zona" and the venue's "Y", "X" and "Huso".
    QLabel* valorPanel(const QString& clave) const override;

protected:
    bool hayRegistros() const override;
    void mostrarDetalle(const QString& clave) override;
    QString nombreBuscado(const QString& texto) override;
    bool existeCodigo(const QString& codigo) override;
    void cambiarCodigo(const QString& anterior, const QString& nuevo) override;
    void borrar() override;
    void ejecutar(int digito) override;
    QWidget* crearRegistro() override;

private:
    void llenar(bool porCodigo);
    void construirPanel();
    void abrirAnillas();

    QLabel* Valor_Zona = nullptr;
    QGroupBox* Frame7 = nullptr;
    QLabel* letraCaption_ = nullptr;
    QHash<QString, QLabel*> venue_; // Y, X and Huso
};

} // namespace clubs
