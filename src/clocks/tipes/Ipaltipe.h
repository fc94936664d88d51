#pragma once

// The pigeon import from a club's Tipes member files (Ipaltipe) and its two
// copies under other clock names (IpalUnik, Ipalbenc): one window over
// `relojes::run`, the copies taking the club's file-name parts from the club
// table and the folder from the configuration.

#include "clocks/tipes/ImportarPalomasTipes.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace relojes {

struct FormaImportarPalomas {
    QLatin1String nombre;
    QString titulo;
    bool copia = false;       // the file-name parts from club, the folder from confruta
    bool ayudaSimple = false; // F1 opens the older club lookup
};

class ImportarPalomas : public QDialog {
    Q_OBJECT
public:
    ImportarPalomas(ProgramState& state, const FormaImportarPalomas& forma, QWidget* parent);

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Option1_Click();
    void Option2_Click();
    void Text2_LostFocus();
    void Command1_Click();
    void mostrarPartes(const QString& region, const QString& ta, const QString& club);

    ProgramState& s;
    FormaImportarPalomas forma_;
    PerfilImportacion perfil_;
    PartesTipes partes_;

    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr;
    QGroupBox* Frame3 = nullptr; // "Condiciones Reloj"
    QListWidget* List1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

class Ipaltipe : public ImportarPalomas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Ipaltipe;
    explicit Ipaltipe(ProgramState& state, QWidget* parent = nullptr);
};

class IpalUnik : public ImportarPalomas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IpalUnik;
    explicit IpalUnik(ProgramState& state, QWidget* parent = nullptr);
};

class Ipalbenc : public ImportarPalomas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Ipalbenc;
    explicit Ipalbenc(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace relojes
