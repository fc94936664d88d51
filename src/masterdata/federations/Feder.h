#pragma once

#include <QDialog>

class ProgramState;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace federaciones {

// The federation record window: one row of federaciones to add, modify or
// consult, in the mode the federation list chose through Modificar, Alta and
// Consulta. The key comes from the list window itself (its selected row, or
// its add box in add mode). The code box is never edited here: a new code is
// chosen and tested in the list's add frame, and a code change has a frame
// of its own there. "Aceptar" stores the row and refills the list in its
// order; every other way out stores nothing.
class Feder : public QDialog {
    Q_OBJECT
public:
    explicit Feder(ProgramState& state, QWidget* parent = nullptr);
    ~Feder() override;

signals:
    // The row was stored: the list shows it after a refill.
    void guardada();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void cargar();
    void aceptar();
    void cancelar();
    void salir();

    ProgramState& s;
    QString clave_; // the row's code, as the list gave it
    bool modificar_ = false;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};

} // namespace federaciones
