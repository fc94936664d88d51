#pragma once

// The venue race arrivals window: the arrivals of a race or training flight
// of the one-loft venue taken from the vendor's own database (Tipes or
// Benzing, by the hub's button that led here) into the staging table, for
// the season race typed in its race box. The venue import window that opens
// it has opened the vendor's database (ProgramState::colombodromo) and holds
// the venue club in its club box; the window never writes into the opener.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "venue/llegadas/ContextoRelojTC.h"

#include <QDialog>
#include <QPointer>

class ProgramState;

namespace colombodromo {

class ParteLlegadas;

class relojTC : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::relojTC;
    relojTC(ProgramState& state, QWidget* parent = nullptr);

    const ContextoRelojTC& contexto() const { return ctx_; }

    // "Co&menzar".
    void Comenzar();
    // "Grabar": the staged rows of the race into the season.
    void Grabar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void llenarCarreras();
    // The club box of the venue import window that opened this one.
    QString clubDelAbridor() const;
    void abrirClub();
    // False when the race was not found (its boxes emptied).
    bool buscarCarrera();
    void habilitarComenzar();
    bool filtrar(QObject* o, QEvent* e);
    QStringList codigos() const;
    QDate hoy() const;

    ProgramState& s;
    ContextoRelojTC ctx_;
    QPointer<QWidget> retener_;
    ParteLlegadas* listas_ = nullptr;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
              *Text10 = nullptr, *Text14 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame9 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace colombodromo
