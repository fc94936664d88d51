#pragma once

// The Bricon serial reader: reads a Bricon clock over COM1 to COM7 into the
// Bricon list of the clock reading window under it (its parent), which
// opens it for a Bricon "Speedy". The reading's log grows in the window;
// a reading that runs to its end hands the member's pigeons to that list and
// closes the window. The port, Timing and Delay choices are kept in
// "usb.ini" and saved at each click.

#include "clocks/bricon/AjustesBricon.h"
#include "clocks/bricon/LectorBricon.h"
#include "core/NombresVentanas.h"
#include "core/PuertosInstalacion.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QPointer>

class ProgramState;

namespace relojes {

class LReloja1;

class Bricon : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Bricon;

    explicit Bricon(ProgramState& state, QWidget* parent = nullptr);
    ~Bricon() override;

    // How long the clock may stay silent, or a reply stalled (tests shorten them).
    void ponerLimites(const LimitesBricon& limites) { limites_ = limites; }
    const AjustesBricon& ajustes() const { return ajustes_; }
    bool leyendo() const { return leyendo_; }

    // "Leer Reloj": the reading, its list step and its end.
    void LeerRelojBriconUSB();
    // "Formar Archivo": the reading log into its file under "C:\Bricon".
    void FormarArchivoBricon();

protected:
    // Closing the window during a reading cancels it.
    void done(int r) override;

private:
    void construir();
    void AplicarAjustesBricon();
    void GrabarAjustesBricon();
    void Cancelar();
    void ponerRegistro(const QString& texto);
    void reposo();
    void terminar(int ilegibles);
    void avisoAjustes(const QString& texto);

    ProgramState& s;
    QPointer<LReloja1> reloj_;
    PuertosInstalacion puertos_;
    AjustesBricon ajustes_;
    LimitesBricon limites_;
    QString registro_; // the reading log, its lines ended by CR LF
    bool AjustesCargados = false;
    bool CancelarLectura = false;
    bool leyendo_ = false;
    bool avisadoAjustes_ = false; // a settings file problem is said once

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QList<QRadioButton*> Option1, Option2, Option3;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace relojes
