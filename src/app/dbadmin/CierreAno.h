#pragma once

#include "core/NombresVentanas.h"
#include <QDialog>

class QFrame;
class QLabel;
class ProgramState;

namespace dbadmin {

// The year close window ("Cierreaño"): warns to make a backup first and
// closes the working season on "&Aceptar" (YearClose), offering the backup
// window before it starts.
class CierreAno : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CierreAno;
    // Works on the state's working season (AnoTrabajo).
    explicit CierreAno(ProgramState& state, QWidget* parent = nullptr);

    // Copies every database of Datos into the program's Copia folder, going
    // on past a file that fails. No window calls it.
    void CopiarBasesDatos();

private:
    void aceptar();

    ProgramState& state_;
    QString anoTrabajo_;
    QFrame* frame3_;
    QLabel* label4_;
    QLabel* label5_;
};

} // namespace dbadmin
