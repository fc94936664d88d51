#pragma once

#include "core/NombresVentanas.h"
#include "masterdata/pigeons/PalomasSocio.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace pigeons {

// The listing of one member's pigeons (every pigeon of the season when no
// member key is handed over) with country, ring, sex and colour, and the
// pigeon census of the listed pigeons printed with the national or the
// regional licences. It changes nothing in the season: a print only refills
// the report database's census rows.
class listpalo : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::listpalo;

    explicit listpalo(ProgramState& state, QWidget* parent = nullptr);

    ui::ListView* lista() const { return ListView1; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cargar();
    void ListarPalomas();
    void BuscarEnLista();
    void ImprimirCenso();

    ProgramState& s;
    QString clave_;
    QString clubPrimera_;
    QList<FilaCenso> filas_;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr;
};

} // namespace pigeons
