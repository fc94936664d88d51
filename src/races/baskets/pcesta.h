#pragma once

#include "core/NombresVentanas.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <optional>
#include <utility>

class ProgramState;
class QGroupBox;
class QLineEdit;

namespace ui {
class ChangeWatch;
class ListView;
} // namespace ui
namespace listas {
class BarraNumerada;
}
namespace condicionesclub {
class BotoneraClubes;
}

namespace cestas {

// The baskets of one race (the race list's selected race, in
// ClaveSeleccionada): club, basket number and four seal numbers each. Adds,
// changes and deletes only in the open season; closing refills the race list.
class pcesta : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::pcesta;
    explicit pcesta(ProgramState& state, QWidget* parent = nullptr);

    // The action of button `digito` (1 to 6), from a click or from Ctrl and
    // the digit.
    void ejecutar(int digito, bool porTecla);
    ui::ListView* lista() const { return ListView1; }
    // Text1 to Text7 by their number.
    QLineEdit* caja(int n) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void ListarCestasConcurso();
    void PrepararModificacion();
    void anular();
    // Stores the entry row; false, with the focus on the box to mend, when
    // it is refused.
    bool grabar();
    bool abierta() const;
    bool filtrar(QObject* o, QEvent* e);
    void volverA(QWidget* caja);
    void vaciarEntrada();

    ProgramState& s;
    QString codigo_;
    std::optional<std::pair<QString, QString>> anterior_; // club and basket being changed
    int posicion_ = 0;                                    // its list position
    QPointer<QWidget> retener_;
    bool cerrado_ = false;
    ui::ChangeWatch* tecleado_ = nullptr;
    listas::BarraNumerada* barra_ = nullptr;
    condicionesclub::BotoneraClubes* botonera_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
};

} // namespace cestas
