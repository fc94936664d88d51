#pragma once

// The pigeon transfer window: one member's pigeons of one club sent to the
// installation's Tipes clock program, as the transfer file that takes the
// place of his Tipes file (TipesDos) or as rows of the TipesCom database.
// The reads, rules and writers are in TraspasoTipes and TraspasoTipesCom;
// the window gathers its boxes and shows what comes back.

#include "clocks/tipes/TraspasoTipes.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace relojes {

class Ppaltipe : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Ppaltipe;
    explicit Ppaltipe(ProgramState& state, QWidget* parent = nullptr);

    // What the window keeps between its boxes and "Comenzar".
    const QString& clu() const { return clu_; }
    const QString& tfic() const { return tfic_; }
    const QString& so() const { return so_; }

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Text3_LostFocus();
    void Text1_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void TipesDos(const QList<PalomaTraspaso>& palomas);
    void TipesCom(const QList<PalomaTraspaso>& palomas);
    CajasTraspaso cajas() const;
    void vaciarSocio();
    void sinPalomas();

    ProgramState& s;
    bool pantallaTipesCom_ = false; // caption, registry boxes and ticks
    bool tipesDos_ = true;          // licence entry and "Comenzar"
    QString clu_, zlicencia_, ltipe_, truta_, tfic_, treg_, tta_, tclu_, so_;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QCheckBox *Chip = nullptr, *pais = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace relojes
