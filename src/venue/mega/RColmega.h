#pragma once

// The venue's Mega window: it reads no clock. The arrivals file the venue's
// clock software writes is loaded and stored into the chosen race ("Grabar
// Archivo"), handed to the live cycle on a timer while clocking ("Leer
// Continuo") or published as the basketing list ("Subir Enceste"); the race's
// venue rows can be deleted; "As Paloma " opens the regional ace-pigeon
// ranking under the venue's heading. Its venue file is Cmega.mdb.

#include "core/NombresVentanas.h"
#include "venue/common/VentanaColombodromo.h"

class QPushButton;

namespace colombodromo {

class RColmega : public VentanaColombodromo {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RColmega;

    explicit RColmega(ProgramState& state, QWidget* parent = nullptr);
    // `sonda` says which ports the computer has.
    RColmega(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
             QWidget* parent = nullptr);
    ~RColmega() override;

    // The continuous reading, for what it runs.
    LecturaContinua& lectura() { return *continua_; }

    QLabel* Label13 = nullptr;
    QPushButton *Command16 = nullptr, *Command17 = nullptr, *Command18 = nullptr,
                *Command19 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void alCargar() override;
    void alElegirConcurso(const MarcoConcurso& m) override;
    void alElegirOpcion() override;

private:
    void salirNumero();
    void opcion();
    void GrabarArchivo();
    void LeerContinuo();
    void pase();
    void SubirEnceste();
    void BorrarConcurso();
    void AsPaloma();
    // The working copy of the settings, as the last of "Grabar Archivo",
    // "Leer Continuo" and "Subir Enceste" read it.
    AjustesWeb ajustes_;
};

} // namespace colombodromo
