#pragma once

#include "core/NombresVentanas.h"
#include "masterdata/zones/VentanaZonas.h"

class QLineEdit;

namespace zonas {

// The zones window: the zone list with adding, modifying, deleting and the
// search by code. A zone is stored as its name box is left or by Enter in
// it, the entry then waiting for the next zone; "Aceptar" (or Ctrl+1) stores
// what was typed and ends the entry, and ends an empty one. Its code, in
// capitals, is tested against the table as it stands when it is stored, in
// add and in modify mode.
// Adding, modifying and deleting need the calendar season.
class czona : public VentanaZonas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::czona;

    explicit czona(ProgramState& state, QWidget* parent = nullptr);

protected:
    void accion(int n, bool porTecla) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);

private:
    // The buttons as the rows allow: with no zones only "Grabar" and "Salir".
    void botonesPorFilas();
    void empezarAlta();
    void empezarModificacion();
    // Stores the zone typed; true when it was stored.
    bool aceptar();
    // Neither a code nor a name typed.
    bool entradaVacia() const;
    void terminarEntrada();
    // Says "Zona Existente " when another zone has the typed code.
    void comprobarCodigo();
    void borrar(bool porTecla);

    QWidget* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QString codigoModificado_; // the zone being modified
    bool avisando_ = false;
    bool guardando_ = false;
};

} // namespace zonas
