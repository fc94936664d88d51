#pragma once

#include <QDialog>
#include <QPointer>
#include <initializer_list>

class QLineEdit;
class QPushButton;
class ProgramState;

namespace coords {

// What the two conversion windows share: Enter moves on as Tab does, Esc closes
// only from the boxes that allow it, boxes take their entry text on focus, and a
// box whose check fails on leaving keeps the focus (nothing else reacts to the
// focus passing through meanwhile).
class FormularioConversion : public QDialog {
    Q_OBJECT
public:
    ~FormularioConversion() override;
    void done(int r) override;

protected:
    FormularioConversion(ProgramState& state, QWidget* parent);

    QLineEdit* caja(const QString& nombre, int maximo);
    QPushButton* boton(const QString& nombre, const QString& texto);
    void ordenDeFoco(std::initializer_list<QWidget*> controles);
    // The box that gets the focus when the window opens and on "&Otra"; its
    // entry starts the window afresh.
    void setPrimeraCaja(QLineEdit* caja) { primera_ = caja; }
    void volverAlPrincipio();

    // Focus entered a box.
    virtual void alEntrar(QLineEdit* caja) = 0;
    // Focus left a box for another control of this window; returns the message
    // that refuses leaving, or empty text.
    virtual QString alSalir(QLineEdit* caja) = 0;
    virtual bool cierraConEsc(const QWidget* w) const = 0;

    // A refused box is getting its focus back: buttons must not act.
    bool ocupado() const { return !rechazada_.isNull(); }

    void aviso(const QString& texto);
    // Moves the focus once the current focus change is over.
    void enfocarLuego(QWidget* w);
    // The text of the entry put in a box, whole text selected.
    static void ponerSeleccionado(QLineEdit* caja, const QString& texto);

    ProgramState& state_;

    bool eventFilter(QObject* obj, QEvent* ev) override;

    // What eventFilter does, under the guard.

    bool filtrar(QObject* obj, QEvent* ev);
    void keyPressEvent(QKeyEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

private:
    QLineEdit* primera_ = nullptr;
    QPointer<QLineEdit> rechazada_;
    bool cerrando_ = false;
};

} // namespace coords
