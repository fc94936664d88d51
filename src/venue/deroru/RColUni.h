#pragma once

// The venue's Deroru window: the one-loft venue club and the race chosen, the
// release day and the race numbers under which the venue's clock holds the
// race, the clock read over its serial port into the list or, continuously,
// into the live cycle, the settings of the results page and of the owners'
// mail kept in the venue file CDerOru.mdb, and the state of the messages sent
// to the owners.

#include "core/NombresVentanas.h"
#include "venue/common/VentanaColombodromo.h"

class QPlainTextEdit;

namespace relojes::deroru {
class SerieDeroru;
}
namespace ui {
class MaskedEdit;
}

namespace colombodromo {

class RColUni : public VentanaColombodromo {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RColUni;

    explicit RColUni(ProgramState& state, QWidget* parent = nullptr);
    // `sonda` says which ports the computer has.
    RColUni(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
            QWidget* parent = nullptr);
    ~RColUni() override;

    // Whether this window's "Leer Continuo" started: its readings end in the live cycle.
    bool continua() const;

    QGroupBox *Frame5 = nullptr, *Frame7 = nullptr;
    QLineEdit *Text24 = nullptr, *Text25 = nullptr;
    ui::MaskedEdit* fechare = nullptr;
    QLabel* Etiq_estado = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;
    QPlainTextEdit* Texto_Recibido = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void alElegirConcurso(const MarcoConcurso& m) override;
    void alCerrar() override;
    MarcoLectura marcoLectura() const override;

private:
    void salirNumero(int caja);
    // "Leer Reloj" and each pass of the continuous reading.
    void leerReloj();
    void AbrirPuertoDeroru(bool continua);
    relojes::deroru::SerieDeroru& serie();
    void terminado(const QByteArray& respuesta);
    void sinRespuesta();
    void ProcesarTramasDeroru(const QByteArray& respuesta);
    void LeerContinuo();

    relojes::deroru::SerieDeroru* serie_ = nullptr;
};

} // namespace colombodromo
