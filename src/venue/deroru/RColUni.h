#pragma once

// The venue's Deroru window: the one-loft venue club and the race chosen, the
// release day and the race numbers under which the venue's clock holds the
// race, the settings of the results page and of the owners' mail kept in the
// venue file CDerOru.mdb, and the state of the messages sent to the owners.

#include "core/NombresVentanas.h"
#include "venue/common/CicloLlegadasOnline.h"
#include "venue/common/SeleccionColombodromo.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>
#include <utility>

class ProgramState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace relojes::deroru {
class SerieDeroru;
}
namespace serial {
class PortProbe;
}
namespace ui {
class ChangeWatch;
class ListView;
class MaskedEdit;
} // namespace ui

namespace colombodromo {

class EnvioCorreo;
class LecturaContinua;
struct LecturaDeroru;
struct ResultadoCiclo;

class RColUni : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RColUni;

    explicit RColUni(ProgramState& state, QWidget* parent = nullptr);
    // `sonda` says which ports the computer has.
    RColUni(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
            QWidget* parent = nullptr);
    ~RColUni() override;

    // The port the reading opens (the serial control's port number).
    int puertoSerie() const { return puerto_; }
    // Whether this window's "Leer Continuo" started: its readings end in the live cycle.
    bool continua() const;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr,
              *Frame9 = nullptr, *Frame10 = nullptr, *Frame11 = nullptr, *Frame12 = nullptr,
              *Frame13 = nullptr, *Frame17 = nullptr, *Frame18 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text11 = nullptr,
              *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr,
              *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr,
              *Text24 = nullptr, *Text25 = nullptr, *Text27 = nullptr, *Txt_lugar = nullptr,
              *Txt_fecha = nullptr, *Txt_hora = nullptr, *Txt_Distancia = nullptr;
    ui::MaskedEdit* fechare = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label14 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr, *Etiq_estado = nullptr, *lblprogress = nullptr;
    QComboBox* Combo2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr,
                *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QPlainTextEdit* Texto_Recibido = nullptr;
    QListWidget *List1 = nullptr, *lststatus = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;
    EnvioCorreo* sendmail1 = nullptr; // the owners' notices

    // The settings frame.
    QLineEdit *Txt_Encabezado = nullptr, *Txt_Servidor = nullptr, *Txt_Usuario = nullptr,
              *Txt_Pass = nullptr, *Txt_web = nullptr, *txtCurrentFTPDirectory = nullptr,
              *Txt_lectura = nullptr, *Txt_ip = nullptr, *Txt_ref = nullptr, *Text4 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *TxtServer = nullptr, *TxtUserName = nullptr,
              *txtPassword = nullptr, *Txtfrom = nullptr, *Txtsubject = nullptr, *Txtede = nullptr;
    QComboBox* Combo1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void construir();
    void construirAjustes(QWidget* padre);
    void construirMensajes(QWidget* padre);
    void conectar();
    void cargar();
    void ListarPuertos();
    void elegirClub();
    void elegirConcurso();
    void ponerMarco(const MarcoConcurso& m);
    void salirNumero(int caja);
    void listp();
    void GrabarLlegadasReloj();
    // "Leer Reloj" and each pass of the continuous reading.
    void leerReloj();
    void AbrirPuertoDeroru(bool continua);
    relojes::deroru::SerieDeroru& serie();
    void terminado(const QByteArray& respuesta);
    void sinRespuesta();
    MarcoLectura marcoLectura() const;
    void ProcesarTramasDeroru(const QByteArray& respuesta);
    void LeerContinuo();
    void mostrarCiclo(const ResultadoCiclo& r);
    void Configuracion();
    // Each box of a settings block with its field.
    QList<std::pair<QLineEdit*, QString*>> cajasWeb(AjustesWeb& a);
    QList<std::pair<QLineEdit*, QString*>> cajasCorreo(AjustesCorreo& a);
    void CargarConfigWeb();
    void CargarConfigCorreo();
    void modificarWeb();
    void modificarCorreo();
    void guardarWeb();
    void guardarCorreo();
    bool salirBloque(QGroupBox* bloque, ui::ChangeWatch* cambios);
    void elegirArchivoWeb();
    void vaciarClub();
    void estado(const QString& texto);
    void mostrar(const entrada::Mensajes& mensajes);

    ProgramState& s;
    std::unique_ptr<serial::PortProbe> sonda_;
    relojes::deroru::SerieDeroru* serie_ = nullptr;
    LecturaContinua* continua_ = nullptr;
    bool base_ = false; // CDerOru.mdb was there at load
    int puerto_ = 1;
    std::optional<QDate> fenc_;
    QString mcampto_;
    QString codigoMensajes_; // the race whose owner messages "Estado del Envio" lists
    ui::ChangeWatch *cambiosWeb_ = nullptr, *cambiosCorreo_ = nullptr;
};

} // namespace colombodromo
