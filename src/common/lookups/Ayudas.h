#pragma once

#include "common/lookups/ListaAyuda.h"
#include "core/NombresVentanas.h"

class QComboBox;
class QGroupBox;

// The three lookup lists over the common window: clubs, members and races.
namespace lookups {

// A Yes/No field of the configuration row; false when there is no row.
bool opcionConfig(ProgramState& s, const QString& campo);

class AyuClub1 : public ListaAyuda {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::AyuClub1;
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
    static constexpr QLatin1String Nombre = core::ventanas::ASocio1;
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
    static constexpr QLatin1String Nombre = core::ventanas::AConcurso1;
    explicit AConcurso1(ProgramState& state, QWidget* parent = nullptr);

protected:
    QList<Fila> filas(bool primera) override;
    std::optional<Destino> destino(const QString& formOrigen, const QString& caja) override;
    QString mascaraBusqueda(bool primera) const override;
    QTreeWidgetItem* buscar(bool primera, const QString& texto) override;
};

} // namespace lookups
