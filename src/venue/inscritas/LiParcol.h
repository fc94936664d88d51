#pragma once

// The pigeons inscribed in one race at the one-loft venue: the race typed or
// looked up, one line per member with pigeons in it, the selected member's
// pigeons, and the print of the whole race member by member. It changes
// nothing in the season. Opened from the listings hub.

#include "core/NombresVentanas.h"
#include "venue/inscritas/PalomasInscritas.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class ProgramState;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace listas {
class BarraNumerada;
}
namespace ui {
class ListView;
}

namespace inscritas {

class LiParcol : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::LiParcol;
    explicit LiParcol(ProgramState& state, QWidget* parent = nullptr);

    ui::ListView* socios() const { return ListView1; }
    ui::ListView* palomas() const { return ListView2; }
    // Text1 to Text16 by their number, nullptr for a number the window has not.
    QLineEdit* caja(int n) const;

    void ListarSociosInscritos();
    void ListarPalomasInscritas();
    void ImprimirPalomasInscritas();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // False when the race was not found: the box emptied.
    bool cargarConcurso();
    void alEntrarEnSocios();
    void ejecutar(int numero);
    bool filtrar(QObject* o, QEvent* e);

    ProgramState& s;
    std::vector<SocioInscrito> lista_;
    bool llenando_ = false;
    QPointer<QWidget> retener_;
    listas::BarraNumerada* barra_ = nullptr;
    QLineEdit* cajas_[17] = {};
    QLineEdit* Text1 = nullptr;
    QLabel* Label15 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QProgressBar* barraProgreso_ = nullptr;
};

} // namespace inscritas
