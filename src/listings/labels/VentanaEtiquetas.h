#pragma once

// The two label windows: the sheet's layout in nine boxes with "&Modificar",
// "&Guardar" and "&Cancelar" over Etiquetas.mdb, and the print of the clubs'
// labels (Etiqclub) or of the members' chosen by role and club (Etiqsocio).

#include "core/NombresVentanas.h"
#include "listings/labels/Etiquetas.h"
#include "platform/db/Database.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;
class QGridLayout;
class QVBoxLayout;

namespace listados {

class VentanaEtiquetas : public QDialog {
    Q_OBJECT
public:
    void Modificar();
    void Guardar();
    void Cancelar();
    // Leaves the window; with changed boxes while editing, asks first.
    void Salir();
    bool editando() const { return editando_; }

protected:
    VentanaEtiquetas(ProgramState& state, const QString& nombre, const QString& titulo,
                     QWidget* parent);
    // Opens the layout and shows its first row (call once the window is built).
    void cargar();
    // The labels drawn by the boxes' layout, handed to the printer; says why
    // a layout cannot print and prints nothing then.
    void imprimir(const QList<Etiqueta>& etiquetas);
    TextosHoja textos() const;
    void reject() override;

    ProgramState& s;
    QGroupBox* Frame1 = nullptr;
    QWidget* cajas_ = nullptr; // the nine boxes inside Frame1
    QVBoxLayout* marco1_ = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 9> Text{};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr;

private:
    void mostrar();
    void estado(bool editando);
    bool cambiado() const;

    db::Database etiquetas_;
    bool editando_ = false;
    TextosHoja mostrados_{};
};

class Etiqclub : public VentanaEtiquetas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Etiqclub;
    explicit Etiqclub(ProgramState& state, QWidget* parent = nullptr);
    // "&Aceptar": every club's label.
    void ImprimirEtiquetasClub();

private:
    QPushButton* Command6 = nullptr;
};

class Etiqsocio : public VentanaEtiquetas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Etiqsocio;
    explicit Etiqsocio(ProgramState& state, QWidget* parent = nullptr);
    void comprobarClub();
    void Aceptar();
    void Ocultar();
    // "&Empezar": the members the ticked boxes choose, then their labels.
    void Empezar();

private:
    QLineEdit *Text10 = nullptr, *Text11 = nullptr;
    QGroupBox *Frame3 = nullptr, *Frame4 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
              *Check5 = nullptr;
    QLabel *Label11 = nullptr, *Label15 = nullptr;
    QPushButton *Command7 = nullptr, *Command8 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace listados
