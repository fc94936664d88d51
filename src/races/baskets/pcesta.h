#pragma once

#include "core/NombresVentanas.h"
#include "races/clubconditions/VentanaClubes.h"

#include <optional>

namespace cestas {

// The baskets of one race (the race list's selected race, in
// ClaveSeleccionada): club, basket number and four seal numbers each. Adds,
// changes and deletes only in the open season; closing refills the race list.
class pcesta : public condicionesclub::VentanaClubes {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::pcesta;
    explicit pcesta(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool deTemporada() const override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    void ListarCestasConcurso();
    void PrepararModificacion();
    void anular();
    // Stores the entry row; false, with the focus on the box to mend, when
    // it is refused.
    bool grabar();
    void vaciarEntrada();

    std::optional<std::pair<QString, QString>> anterior_; // club and basket being changed
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr;
};

} // namespace cestas
