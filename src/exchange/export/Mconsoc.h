#pragma once

// The fancier race export window: one race of the season, with one member's
// or every member's pigeon rows in order of flight time, written for a
// fancier's own race program.

#include "core/NombresVentanas.h"
#include "exchange/export/ConcursoNacional.h"
#include "exchange/export/VentanaExportacion.h"
#include "platform/ui/WidgetsFwd.h"

namespace exportar {

class Mconsoc : public VentanaExportacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Mconsoc;
    explicit Mconsoc(ProgramState& state, QWidget* parent = nullptr);

    // "&Aceptar": the file.
    void Command1_Click();

    QString lics, clus;
    int ArchivosCopiados = 0;

private:
    void alEntrar(QObject* caja) override;
    QWidget* alSalir(QObject* caja) override;
    void Text4_LostFocus();
    void Text1_GotFocus();
    QWidget* Text1_LostFocus();

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace exportar
