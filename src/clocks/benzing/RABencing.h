#pragma once

// A Benzing clock read outside any race: its holder and dates in the header
// boxes, every evaluation record in the list, and "Crear Archivo" writing
// them as the reading file the clock reading window's Benzing tab loads.

#include "clocks/benzing/CarrerasBenzing.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <memory>

class ProgramState;

namespace serial {
class PortProbe;
}
namespace ui {
class ListView;
class MaskedEdit;
} // namespace ui
namespace vendor {
class BenzingLibrary;
}

namespace relojes {

class RABencing : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RABencing;

    explicit RABencing(ProgramState& state, QWidget* parent = nullptr);
    // `sonda` says which ports the computer has; `benzing` is the clock's library.
    RABencing(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
              std::unique_ptr<vendor::BenzingLibrary> benzing, QWidget* parent = nullptr);
    ~RABencing() override;

    QLabel *Label1 = nullptr, *Label17 = nullptr;
    ui::MaskedEdit* encest = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ui::ListView* ListView1 = nullptr;

    // The release date the last reading found in the box.
    const QString& enceste() const { return enceste_; }

    void ListarPuertos();
    void LeerCarrerasBenzing();
    void CrearArchivoBencing();

private:
    void construir();
    void MostrarDatosReloj(const CabeceraBenzing& c);
    void ListarEvaluacionBenzing(const LecturaCarrerasBenzing& l);

    ProgramState& s;
    std::unique_ptr<serial::PortProbe> sonda_;
    std::unique_ptr<vendor::BenzingLibrary> benzing_;
    QList<FilaCarreraBenzing> filas_;
    QString enceste_;
};

} // namespace relojes
