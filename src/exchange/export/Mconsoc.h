#pragma once

// The fancier race export window: one race of the season, with one member's
// or every member's pigeon rows in order of flight time, written for a
// fancier's own race program.

#include "core/NombresVentanas.h"
#include "exchange/export/ConcursoNacional.h"

#include <QDialog>
#include <QPointer>

class ProgramState;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace exportar {

class Mconsoc : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Mconsoc;
    explicit Mconsoc(ProgramState& state, QWidget* parent = nullptr);

    // "&Aceptar": the file.
    void Command1_Click();

    QString lics, clus;
    int ArchivosCopiados = 0;

private:
    Progreso progreso();
    bool eventFilter(QObject* o, QEvent* e) override;
    bool filtrar(QObject* o, QEvent* e);
    void Text4_LostFocus();
    void Text1_GotFocus();
    QWidget* Text1_LostFocus();
    void volverA(QWidget* caja);

    ProgramState& s;
    Entorno entorno_;
    QPointer<QWidget> retener_;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace exportar
