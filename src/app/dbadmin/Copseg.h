#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include <QDialog>

class ProgramState;

namespace dbadmin {

// The backup window "Copia de Seguridad": the destination drive is chosen
// with the options "A:", "C:", "E:" to "K:" and "&Aceptar" copies (Backup).
class Copseg : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Copseg;
    // Works on the state's working season (AnoTrabajo).
    // The main window's exit stays off while the window is open.
    explicit Copseg(ProgramState& state, QWidget* parent = nullptr);
    ~Copseg() override;

    QChar drive() const { return drive_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* watched, QEvent* event);

private:
    void choose(QChar drive);
    void aceptar();

    ProgramState& state_;
    QString anoTrabajo_;
    QChar drive_ = u'C';
    QLineEdit* text1_;
    QProgressBar* progress_;
    QLabel* label3_;
    QLabel* label4_;
};

} // namespace dbadmin
