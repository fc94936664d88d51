#pragma once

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
    // Works on the state's working season (AnoTrabajo).
    explicit CierreAno(ProgramState& state, QWidget* parent = nullptr);

private:
    void aceptar();

    ProgramState& state_;
    QString anoTrabajo_;
    QFrame* frame3_;
    QLabel* label5_;
};

} // namespace dbadmin
