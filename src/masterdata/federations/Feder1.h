#pragma once

#include "common/listas/VentanaListaBase.h"

#include "core/NombresVentanas.h"

namespace federaciones {

// The federation list: the federations of the working season with their
// clubs and rings, the detail panel of the selected one, the record window
// for consult, add and modify (modal from the toolbar, the list and the add
// frame; without waiting from Ctrl+1 and Ctrl+4), deletion, the code change
// of the federation's own row, its ring ranges and its clubs.
class Feder1 : public listas::VentanaListaBase {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Feder1;

    explicit Feder1(ProgramState& state, QWidget* parent = nullptr);

    void clistc() override;
    void clistn() override;

protected:
    bool hayRegistros() const override;
    void mostrarDetalle(const QString& clave) override;
    QString nombreBuscado(const QString& texto) override;
    bool existeCodigo(const QString& codigo) override;
    void cambiarCodigo(const QString& anterior, const QString& nuevo) override;
    void borrar() override;
    void ejecutar(int digito) override;
    QWidget* crearRegistro() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void llenar(bool porCodigo);
    void abrirSinEsperar(Modo modo);
    void abrirAnillas();
};

} // namespace federaciones
