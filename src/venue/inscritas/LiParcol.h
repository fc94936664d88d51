#pragma once

// The pigeons inscribed in one race at the one-loft venue: the race typed or
// looked up, one line per member with pigeons in it, the selected member's
// pigeons, and the print of the whole race member by member. It changes
// nothing in the season. Opened from the listings hub.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/documents/VentanaDocumento.h"
#include "venue/inscritas/PalomasInscritas.h"

#include <vector>

namespace inscritas {

class LiParcol : public documentos::VentanaDocumento {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::LiParcol;
    explicit LiParcol(ProgramState& state, QWidget* parent = nullptr);

    void ListarSociosInscritos();
    void ListarPalomasInscritas();
    void ImprimirPalomasInscritas();

private:
    // False when the race was not found: the box emptied.
    bool cargarConcurso();
    void alEntrarEnSocios();
    void ejecutar(int numero) override;

    std::vector<SocioInscrito> lista_;
    QLabel* Label15 = nullptr;
    QProgressBar* barraProgreso_ = nullptr;
};

} // namespace inscritas
