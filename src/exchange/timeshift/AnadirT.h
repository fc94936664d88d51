#pragma once

// The flight-time adjustment window: one race's clocked times of a whole club
// or one member listed moved forward or back by an amount, and stored with
// their flight time and speed worked out again.

#include "core/NombresVentanas.h"
#include "exchange/timeshift/AjusteTiempo.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace timeshift {

class AnadirT : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::AnadirT;
    explicit AnadirT(ProgramState& state, QWidget* parent = nullptr);

    // "Ver": the list of the boxes' selection with its new times.
    void ListarHorasNuevas();
    // "Grabar": the listed rows stored.
    void Command3_Click();
    void reject() override;

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Text5_LostFocus();
    void Text3_LostFocus();
    void Text1_LostFocus();
    void Text7_LostFocus();
    void buscarClub(const QString& codigo);
    void opcion();
    // A change of what is listed: the list goes, and "Grabar" with it.
    void olvidarLista();
    void columnas(int juego);

    ProgramState& s;
    bool concursoHallado_ = false;
    bool clubHallado_ = false;
    bool socioHallado_ = false;
    QString concursoListado_;
    QList<FilaAjuste> filas_;

    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace timeshift
