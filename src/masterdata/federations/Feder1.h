#pragma once

#include "common/listas/VentanaListaBase.h"

#include <QHash>

class QLabel;

namespace federaciones {

// The federation list: the federations of the working season with their
// clubs and rings, the detail panel of the selected one, the record window
// for consult, add and modify (modal from the toolbar, the list and the add
// frame; without waiting from Ctrl+1 and Ctrl+4), deletion, the code change
// of the federation's own row, its ring ranges and its clubs.
class Feder1 : public ui::VentanaListaBase {
    Q_OBJECT
public:
    explicit Feder1(ProgramState& state, QWidget* parent = nullptr);

    void clistc() override;
    void clistn() override;

    // The panel's value label of that caption ("Calle , Nº", "NIF : ", ...).
    QLabel* valorPanel(const QString& caption) const { return valores_.value(caption); }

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
    void construirPanel();
    void abrirSinEsperar(Modo modo);
    void abrirAnillas();
    void abrirClubes();

    QHash<QString, QLabel*> valores_;
};

} // namespace federaciones
