#pragma once

// The national race export window: one national race of the season for the
// national federation, as its summary file or the national classification
// workbook (and, from its own button, the national race file), after the
// preview of the race and its pigeons.

#include "core/NombresVentanas.h"
#include "exchange/export/ConcursoNacional.h"
#include "exchange/export/VentanaExportacion.h"
#include "platform/ui/WidgetsFwd.h"

namespace exportar {

class MclasFE : public VentanaExportacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::MclasFE;
    explicit MclasFE(ProgramState& state, QWidget* parent = nullptr);

    // "Aceptar": the preview.
    void Command3_Click();
    // "&Grabar": the summary file, or the workbook with "Exportar en Excel".
    void Command1_Click();
    // "Fichero &Nacional": the national race file.
    void Command4_Click();

    // Files written by the last run.
    int ArchivosGrabados = 0;
    // The race's sector count, as its check left it.
    int NSectorConcurso = 1;

private:
    enum class Escrito { Resumen, Nacional, Libro };
    void grabar(Escrito que);
    ValoresNacional valores() const;
    void alEntrar(QObject* caja) override;
    QWidget* alSalir(QObject* caja) override;
    void Text1_GotFocus();
    QWidget* Text1_LostFocus();

    VistaNacional vista_;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox* Check1 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

} // namespace exportar
