#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>
#include <QHash>

class ProgramState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class VentanaListaBase;
}

namespace clubs {

// The club record window: one club or one-loft venue of the season, in the
// mode the club list set (consult, modify or add). "Aceptar" writes the row
// and refills the list; consult mode writes nothing.
class Club : public QDialog {
    Q_OBJECT
public:
    explicit Club(ProgramState& state, QWidget* parent = nullptr);

    // The box of that name ("Text4", "Text1(1)", ...).
    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void construir();
    void cargar();
    void llenar();
    void mostrarBotones(bool si);
    void grabar();
    void refrescarLista();
    void nombreZona(bool alAbrir);
    void nombreFederacion();
    void ayudaZona();
    int temporada() const;
    ui::VentanaListaBase* listaClubes() const;

    ProgramState& s;
    bool consulta_ = false;
    bool alta_ = false;
    db::Recordset rsClubElegido_;
    QHash<QString, QLineEdit*> cajas_;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label26 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};

} // namespace clubs
