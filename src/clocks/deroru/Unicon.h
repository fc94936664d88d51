#pragma once

// The direct Deroru reader: reads a Deroru clock's races over a port of the
// installation outside any race, shows the records that came back and keeps
// them as a reading file of the program's Deroru folder, which the clock
// reading window lists into a race later. The chosen port is kept in the
// port table.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class ProgramState;

namespace serial {
class PortProbe;
}

namespace relojes {

namespace deroru {
class SerieDeroru;
}

class Unicon : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Unicon;

    explicit Unicon(ProgramState& state, QWidget* parent = nullptr);
    // `sonda` says which ports the computer has.
    Unicon(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
           QWidget* parent = nullptr);
    ~Unicon() override;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Etiq_Estado = nullptr;
    QComboBox* Combo2 = nullptr;
    QPlainTextEdit *Texto_Recibido = nullptr, *Text1 = nullptr;
    QLineEdit* Texto_Mensajes = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command6 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    // However the window goes, its port closes.
    void done(int r) override;

private:
    void construir();
    void ListarPuertos();
    void Combo2_Click(const QString& texto);
    void LeerReloj();
    bool ConfigurarPuerto(int numero);
    void estadoPuerto(bool abierto);
    void terminado(const QByteArray& respuesta);
    void MostrarLecturaDeroru(const QByteArray& respuesta);
    void GrabarArchivoDeroru(const QByteArray& respuesta);
    void BorrarLectura();

    ProgramState& s;
    std::unique_ptr<serial::PortProbe> sonda_;
    QPointer<deroru::SerieDeroru> serie_;
};

} // namespace relojes
