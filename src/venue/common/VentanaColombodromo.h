#pragma once

// What the two venue windows share: the venue club and the race chosen into
// the race frame, the serial port list, the option pair "Que Hacer", the
// frame "Llegadas Online" with "Leer Continuo", "Configuracion" and "Estado
// del Envio", the reading list with its counts and bars, the frames shown
// over the list (the settings of the results page and of the owners' mail,
// the state of the messages sent, the live cycle's notices) and "Salir". A
// window builds on it its own boxes and buttons and says what it does when
// it loads, when a race is chosen and when it closes.

#include "platform/ui/WidgetsFwd.h"
#include "venue/common/CicloLlegadasOnline.h"
#include "venue/common/SeleccionColombodromo.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>
#include <utility>

class ProgramState;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace serial {
class PortProbe;
}
namespace ui {
class ChangeWatch;
class ListView;
struct ListColumn;
} // namespace ui

namespace colombodromo {

class EnvioCorreo;
class LecturaContinua;
struct ResultadoCiclo;

class VentanaColombodromo : public QDialog {
    Q_OBJECT
public:
    ~VentanaColombodromo() override;

    // The port the reading opens (the serial control's port number).
    int puertoSerie() const { return puerto_; }
    // The venue file was there when the window loaded.
    bool hayBase() const { return base_; }

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame6 = nullptr, *Frame8 = nullptr, *Frame9 = nullptr, *Frame10 = nullptr,
              *Frame11 = nullptr, *Frame12 = nullptr, *Frame13 = nullptr, *Frame17 = nullptr,
              *Frame18 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text11 = nullptr,
              *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr,
              *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr, *Text23 = nullptr,
              *Text27 = nullptr, *Txt_lugar = nullptr, *Txt_fecha = nullptr, *Txt_hora = nullptr,
              *Txt_Distancia = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label14 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr, *Label33 = nullptr, *lblprogress = nullptr;
    QComboBox* Combo2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr,
                *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QListWidget *List1 = nullptr, *lststatus = nullptr;
    QTimer* Timer2 = nullptr;
    EnvioCorreo* sendmail1 = nullptr; // the owners' notices

    // The settings frame.
    QLineEdit *Txt_Encabezado = nullptr, *Txt_Servidor = nullptr, *Txt_Usuario = nullptr,
              *Txt_Pass = nullptr, *Txt_web = nullptr, *txtCurrentFTPDirectory = nullptr,
              *Txt_lectura = nullptr, *Txt_ip = nullptr, *Txt_ref = nullptr, *Text4 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *TxtServer = nullptr, *TxtUserName = nullptr,
              *txtPassword = nullptr, *Txtfrom = nullptr, *Txtsubject = nullptr, *Txtede = nullptr;
    QComboBox* Combo1 = nullptr;
    // The Mega window's settings: the file to read and the clock software in
    // the web block, the notices per owner and the SMS account in the mail
    // block (none in the Deroru window).
    struct AjustesMega {
        QLineEdit *Txt_leer = nullptr, *Text24 = nullptr, *Text25 = nullptr, *Text26 = nullptr,
                  *Text28 = nullptr, *Text29 = nullptr;
        QComboBox* Combo3 = nullptr;
        QPushButton* Command15 = nullptr;
    } mega;

protected:
    VentanaColombodromo(ProgramState& state, Ventana ventana,
                        std::unique_ptr<serial::PortProbe> sonda, QWidget* parent);

    // Where a window puts its own parts, before `iniciar`: the row under the
    // club and race frames (the port list goes last, by `ponerPuerto`), the
    // right column between "Que Hacer" and "Llegadas Online", the buttons of
    // "Llegadas Online" and the frames shown over the list.
    QHBoxLayout* filaReloj() const { return filaReloj_; }
    QVBoxLayout* columnaDerecha() const { return derecha_; }
    QVBoxLayout* botonesOnline() const { return online_; }
    void ponerSobreLista(QGroupBox* marco);
    void ponerPuerto();
    // Connects the shared controls and loads the window.
    void iniciar();

    // The window's own load, after the shared one.
    virtual void alCargar() {}
    // The race selection's frame was shown, before its messages.
    virtual void alElegirConcurso(const MarcoConcurso& /*m*/) {}
    // The selection set one of "Enceste" and "Comprobacion".
    virtual void alElegirOpcion() {}
    // "Salir" or the close box, the settings' typing kept or dropped.
    virtual void alCerrar() {}

    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

    ProgramState& s;
    const Ventana ventana_;
    int puerto_ = 1;         // the serial control's port number
    QString codigoMensajes_; // the race whose owner messages "Estado del Envio" lists

    void estado(const QString& texto);
    void mostrar(const entrada::Mensajes& mensajes);
    // The race frame as the store and the live cycle read it.
    void elegirConcurso();
    void Configuracion();
    // The settings stored now (the window's working copy).
    AjustesWeb ajustesWeb();
    // The listed rows stored into the chosen race after asking: the Deroru
    // list holds the chip and then the licence after "Carrera", the Mega list
    // the licence after "Velocidad".
    void GrabarLlegadasReloj();
    // The race frame as the reading and the live cycle read it.
    virtual MarcoLectura marcoLectura() const;
    // The arrivals list as the live cycle lays it out, and fills it.
    static const QList<ui::ListColumn>& columnasEnVivo();
    // A live pass begins: the list emptied, the bar shown, and what the pass
    // reports as it runs (its progress, the state list's lines, its phase)
    // wired to the window.
    void empezarPase(PaseEnVivo& p);
    // A live pass run: `p` takes the race frame and the notices' sender, the
    // pass begins, the cycle runs, its notices go and what it read is shown.
    void pasar(PaseEnVivo& p);
    // The continuous reading started by Command4: the list emptied under the
    // live columns, Command8 off, Frame11 shown over the rest.
    void mostrarLecturaContinua();
    void AgregarLineaEstado(const QString& texto);
    void mostrarCiclo(const ResultadoCiclo& r);
    // The continuous reading on Timer2.
    LecturaContinua* continua_ = nullptr;

private:
    void construir();
    void construirAjustes(QWidget* padre);
    void construirMensajes(QWidget* padre);
    void conectar();
    void cargar();
    void ListarPuertos();
    void elegirClub();
    void ponerMarco(const MarcoConcurso& m);
    void listp();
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
    void elegirArchivo(QLineEdit* caja, const QString& titulo, bool remota);
    void vaciarClub();

    std::unique_ptr<serial::PortProbe> sonda_;
    bool base_ = false;
    std::optional<QDate> fenc_;
    QString mcampto_;
    ui::ChangeWatch *cambiosWeb_ = nullptr, *cambiosCorreo_ = nullptr;
    QHBoxLayout* filaReloj_ = nullptr;
    QVBoxLayout *derecha_ = nullptr, *online_ = nullptr;
    QGridLayout* zona_ = nullptr;
};

} // namespace colombodromo
