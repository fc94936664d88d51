#pragma once

#include "championships/regionales/MantenimientoEquipo.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

// The club teams of the season (crclub): three member lines, the teams'
// list and below it the record frame (club code and three licences);
// leaving the third licence stores the team. Adding, modifying, deleting
// and closing the frame need the calendar season; Ctrl and a digit act
// whatever the buttons show.
class crclubb : public MantenimientoEquipo {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::crclubb;
    explicit crclubb(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void cerrarFrame() override;
    void empezarAlta() override;
    void empezarModificacion(bool porTecla) override;
    void borrar() override;

private:
    void llenar(); // and the remembered position while modifying
    void mostrarLineas();
    void probarClub();
    void completarLicencia(int caja);
    // The third licence left: the team stored. False when it was refused.
    bool guardar();

    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    bool ocupado_ = false; // a test or store under way: focus changes are its own
};

} // namespace campeonatos
