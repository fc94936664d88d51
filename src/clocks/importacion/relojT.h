#pragma once

// The import of a club race's arrivals from the Tipes clock programs: the
// club and race boxes set the race context, "Co&menzar" stages the pigeons
// of the race in Informe.mdb, and the member and pigeon lists show what was
// staged for checking. The rules live in clocks/arrivals and in this
// folder's reading; the window gathers its boxes and shows the results.

#include "clocks/importacion/VentanaImportacion.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace importacion {

class relojT : public VentanaImportacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::relojT;

    explicit relojT(ProgramState& state, QWidget* parent = nullptr);

    // "Co&menzar".
    void Comenzar() override;

    const QString& club() const { return club_; }

protected:
    // The Tauris window is this one without the Tipes parts: no drive, club
    // conditions, codes, reading kind or designations; the race kind shown in
    // Label11, no club conditions for the race, and a file read by "Co&menzar".
    enum class Variante { Tipes, Tauris };
    relojT(ProgramState& state, Variante v, QWidget* parent);
    QWidget* alSalir(QObject* o) override;
    bool opcionesGrabar(int grabar, llegadas::OpcionesGrabarImportadas& o) override;

private:
    void construir();
    void abrir();
    QWidget* comprobarClub();
    QWidget* comprobarConcurso();
    void codigo(QLineEdit* caja);
    void unidadC();
    void comenzarTauris();

    bool tauris_ = false;
    bool tipedos_ = false;
    QString club_; // the club box when it was left

    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr,
              *Frame10 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text11 = nullptr,
              *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label11 = nullptr, *Label13 = nullptr;
    QCheckBox* Check1 = nullptr;
    QListWidget* List1 = nullptr;
};

// The import of a club race's arrivals from a Tauris export file.
class relojTauri : public relojT {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::relojTauri;

    explicit relojTauri(ProgramState& state, QWidget* parent = nullptr)
        : relojT(state, Variante::Tauris, parent) {}
};

} // namespace importacion
