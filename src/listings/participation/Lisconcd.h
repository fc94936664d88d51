#pragma once

// The members of one group (the zone of their clubs) with their lofts'
// distance to a release point taken from a race or typed, stored in the
// season's listgrupo and written as the group distance file.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace listados {

class Lisconcd : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Lisconcd;
    explicit Lisconcd(ProgramState& state, QWidget* parent = nullptr);

    ui::ListView* lista() const { return ListView1; }
    void CalcularDistanciasGrupo();
    void ListarGrupo();
    void GrabarDocumentoGrupo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buscarConcurso();
    void aceptar();

    ProgramState& s;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ui::ListView* ListView1 = nullptr;
};

} // namespace listados
