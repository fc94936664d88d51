#pragma once

#include "common/listas/VentanaListaBase.h"

#include <QHash>

class QGroupBox;
class QLabel;

namespace clubs {

// The club list: the season's clubs and one-loft venues with their counts,
// the detail panel of the selected club, the club record window for consult,
// add and modify, the code change and deletion, and the club's ring ranges
// and members.
class Club1 : public ui::VentanaListaBase {
    Q_OBJECT
public:
    explicit Club1(ProgramState& state, QWidget* parent = nullptr);

    void clistc() override;
    void clistn() override;

    // The panel's value label of that caption ("Nombre Abrev", "Tipo:", "Y", ...).
    QLabel* valorPanel(const QString& nombre) const { return valores_.value(nombre); }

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
    void abrirSocios();

    QHash<QString, QLabel*> valores_;
    QGroupBox* Frame7 = nullptr;
    QLabel* letraCaption_ = nullptr;
};

} // namespace clubs
