#pragma once

#include "common/lookups/ListaAyuda.h"

class QComboBox;
class QGroupBox;

// The three lookup lists over the common window: clubs, members and races.
namespace lookups {

// A Yes/No field of the configuration row; false when there is no row.
bool opcionConfig(ProgramState& s, const QString& campo);

class AyuClub1 : public ListaAyuda {
    Q_OBJECT
public:
    explicit AyuClub1(ProgramState& state, QWidget* parent = nullptr);

protected:
    QList<Fila> filas(bool primera) override;
    std::optional<Destino> destino(const QString& formOrigen, const QString& caja) override;
    QString mascaraBusqueda(bool primera) const override;
    QTreeWidgetItem* buscar(bool primera, const QString& texto) override;
};

class ASocio1 : public ListaAyuda {
    Q_OBJECT
public:
    explicit ASocio1(ProgramState& state, QWidget* parent = nullptr);

protected:
    QList<Fila> filas(bool primera) override;
    std::optional<Destino> destino(const QString& formOrigen, const QString& caja) override;
    QString mascaraBusqueda(bool primera) const override;
    QTreeWidgetItem* buscar(bool primera, const QString& texto) override;
    void alCerrar() override;
    void alSalir() override;

private:
    QGroupBox* Frame4 = nullptr;
    QComboBox* Combo1 = nullptr;
};

class AConcurso1 : public ListaAyuda {
    Q_OBJECT
public:
    explicit AConcurso1(ProgramState& state, QWidget* parent = nullptr);

protected:
    QList<Fila> filas(bool primera) override;
    std::optional<Destino> destino(const QString& formOrigen, const QString& caja) override;
    QString mascaraBusqueda(bool primera) const override;
    QTreeWidgetItem* buscar(bool primera, const QString& texto) override;
};

} // namespace lookups
