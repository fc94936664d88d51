#pragma once

// The regional federation's batch import window: the files of the mail
// folder listed one kind at a time, every listed file ticked, and
// "Comenzar" importing the ticked ones one after another with a log line
// for each (two for a race closed to changes, a reason line for a file
// that stored nothing).

#include "core/NombresVentanas.h"
#include "exchange/fedbatch/Lote.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace fedbatch {

class IdatosTirFKor : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IdatosTirFKor;
    explicit IdatosTirFKor(ProgramState& state, QWidget* parent = nullptr);

    // The number with its decimal separator as "Sustituir Punto p por Coma" asks.
    QString coma(const QString& num) const;

    // The listing of `listado`, and the batch over the ticked entries.
    void listar(Listado listado);
    void Command7_Click();

    // The mail folder of the last listing.
    const QString& aruta() const { return aruta_; }

private:
    OpcionesLote opciones() const;

    ProgramState& s;
    QString aruta_;

    ui::ListView* ListView1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox *Check1 = nullptr, *Check4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command11 = nullptr;
};

} // namespace fedbatch
