#pragma once

// The clock reading window: one member's clock, or the files a clock maker's
// program leaves, read into a tab's list and stored into the race. Opened by
// the race data window for the member and race it shows; it reads the clock
// context of the program state, the race data window's boxes through
// entrada::EnlaceReloj, and its own lookups of the club and clock registry.
//
// The frame is the clock windows' (relojes::VentanaRelojes) and each tab is
// made as relojes::PestanaReloj; each make's tab has its file here
// (Pestana<Make>.cpp: its boxes, set-up and options). Each make's read and
// store buttons call that make's entries (the headers
// clocks/<make>/Lectura<Make>.h); they work on this window's controls, which
// are public under their given names, and on its fields (dfichero, sfichero,
// wcontrol, wlicreloj...). The file choosers and the flight-time pair are here.

#include "clocks/window/LecturaReloj.h"
#include "clocks/window/VentanaRelojes.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "platform/vendor/Benzing.h"
#include "platform/vendor/Mega.h"

#include <QByteArray>
#include <memory>

class ProgramState;

namespace entrada {
class EnlaceReloj;
}
namespace serial {
class PortProbe;
}

namespace relojes {

namespace deroru {
class SerieDeroru;
}

class LReloja1 : public VentanaRelojes {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::LReloja1;

    // Opened by the race data window: `parent` gives the race data window's
    // boxes (entrada::EnlaceReloj); the ports are the installation's.
    explicit LReloja1(ProgramState& state, QWidget* parent = nullptr);
    // The same with the race data window, the port probe and the Benzing
    // library given (tests).
    LReloja1(ProgramState& state, entrada::EnlaceReloj* datos,
             std::unique_ptr<serial::PortProbe> sonda,
             std::unique_ptr<vendor::BenzingLibrary> benzing, QWidget* parent = nullptr);
    ~LReloja1() override;

    ProgramState& estado() const { return s; }
    // The race data window under this one; null when opened without it.
    entrada::EnlaceReloj* datos() const { return datos_; }
    vendor::BenzingLibrary& benzing() const { return *benzing_; }
    // The Mega library: none answers on this machine unless one is given.
    vendor::MegaLibrary& mega() const { return *mega_; }
    void ponerMega(std::unique_ptr<vendor::MegaLibrary> mega) { mega_ = std::move(mega); }

    // The tab chosen, as a click on the tab strip chooses it.
    void elegirPestana(Pestana p);
    Pestana pestana() const { return pestana_; }

    // ---- For the makes' readers and stores.

    // The open-file choosers: true when a file was chosen (dfichero and
    // sfichero then name it); cancelled, the fields keep the earlier file
    // and the caller reads nothing.
    bool ArchivoAbrir();
    bool ArchivoAbrirL();
    bool ArchivoAbrirX();
    // Bricon: a clock file (into dfichero) and a workbook (into TituloFichero).
    bool ArchivoAbrirB();
    bool ArchivoAbrirE();

    // The flight time and speed of one arrival, from the race data window's
    // boxes as they stand.
    flight::Vuelo CalcularTiempoVueloReloj(const QString& lcomprob, const QString& ldia) const;
    // What a store needs of the race data window.
    ContextoGrabacion contextoGrabacion() const;
    // After a store: the race data window lists the member's pigeons again
    // and this window closes.
    void terminarGrabacion();

    // Window fields.
    QString dfichero, sfichero, TituloFichero;
    QString wcontrol;
    QString wlicreloj;
    QString LicenciaRelojPal;   // TipesCom: the member's clock licence as a number, "0" for none
    QByteArray registroBenzing; // the Benzing system record of the last reading
    QString nbsocio, bsocio;    // the clock holder of the last Benzing reading
    int CommPort = 1;           // the serial control's port (Deroru)
    // The Deroru clock's port and dialogue, made by the first reading; a child
    // of the window, so the port closes with it.
    deroru::SerieDeroru* serieDeroru = nullptr;

    // ---- Controls outside the tabs (and the frame's).
    QList<QWidget*> Frame1;
    QPushButton* Command14 = nullptr;
    QLabel* Label77 = nullptr;
    QGroupBox* Frame10 = nullptr;
    QComboBox* Combo3 = nullptr;

    // ---- Tipes.
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    QLineEdit *Text7 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    QLineEdit *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr;
    QLineEdit *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr;
    QLineEdit* Text21 = nullptr;
    QRadioButton *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr;
    QCheckBox *Check1 = nullptr, *Check3 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command5 = nullptr;

    // ---- Benzing.
    QLabel *Label2 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label45 = nullptr;
    QLabel *Label37 = nullptr, *Label80 = nullptr, *Label82 = nullptr;
    QLabel *Label33 = nullptr, *Label34 = nullptr;
    QGroupBox *Frame6 = nullptr, *Frame16 = nullptr, *Frame17 = nullptr;
    QRadioButton *Option9 = nullptr, *Option10 = nullptr, *Option15 = nullptr, *Option4 = nullptr;
    QRadioButton *Option13 = nullptr, *Option14 = nullptr; // "Todas", "Llegadas"
    QRadioButton *Option3 = nullptr, *Option16 = nullptr, *Option17 = nullptr;
    QLineEdit *Text2 = nullptr, *Text1 = nullptr, *Text20 = nullptr;
    QCheckBox* Check2 = nullptr;
    QProgressBar *ProgressBar5 = nullptr, *ProgressBar6 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton *Command2 = nullptr, *Command4 = nullptr;

    // ---- Deroru.
    QLabel *Label1 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label40 = nullptr, *Label41 = nullptr,
           *Label44 = nullptr;
    QLabel *Label7 = nullptr, *Label11 = nullptr, *Etiq_estado = nullptr;
    QGroupBox *Frame7 = nullptr, *Frame8 = nullptr, *Frame5 = nullptr;
    QRadioButton *Option11 = nullptr, *Option12 = nullptr;
    QComboBox* Combo_Porto = nullptr;
    QLineEdit *suelta = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text8 = nullptr,
              *Text5 = nullptr;
    QTextEdit* Texto_Recibido = nullptr;
    QTimer* Timer1 = nullptr;
    QProgressBar *ProgressBar3 = nullptr, *ProgressBar4 = nullptr;
    ui::ListView* ListView3 = nullptr;
    QPushButton *Command8 = nullptr, *Command9 = nullptr;

    // ---- Mega.
    QLabel *Label57 = nullptr, *Label9 = nullptr, *Label51 = nullptr, *Label52 = nullptr,
           *Label53 = nullptr;
    QLabel *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr, *Label65 = nullptr;
    QLabel *Label66 = nullptr, *Label61 = nullptr, *Label50 = nullptr;
    QLabel *Label35 = nullptr, *Label36 = nullptr;
    QGroupBox *Frame12 = nullptr, *Frame13 = nullptr;
    QRadioButton *Option2 = nullptr, *Option1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QTextEdit* Caja = nullptr;
    QProgressBar *ProgressBar8 = nullptr, *ProgressBar9 = nullptr;
    ui::ListView* ListView4 = nullptr;
    QPushButton *Command6 = nullptr, *Command7 = nullptr;

    // ---- Bricon.
    QLabel *Label43 = nullptr, *Label54 = nullptr, *Label55 = nullptr, *Label56 = nullptr;
    QLabel *Label12 = nullptr, *Label42 = nullptr;
    QLabel *Label62 = nullptr, *Label63 = nullptr, *Label64 = nullptr;
    QLabel *Label48 = nullptr, *Label49 = nullptr;
    QGroupBox *Frame9 = nullptr, *Frame18 = nullptr;
    QRadioButton *Option20 = nullptr, *Option19 = nullptr, *Option18 = nullptr;
    QLineEdit *Text22 = nullptr, *Text24 = nullptr, *Text25 = nullptr;
    QListWidget* List1 = nullptr;
    QProgressBar *ProgressBar7 = nullptr, *ProgressBar10 = nullptr;
    ui::ListView* ListView5 = nullptr;
    QPushButton *Command10 = nullptr, *Command11 = nullptr;

    // ---- TipesCom.
    QLabel *Label67 = nullptr, *Label68 = nullptr, *Label69 = nullptr, *Label70 = nullptr,
           *Label71 = nullptr, *Label75 = nullptr, *Label76 = nullptr;
    QProgressBar *ProgressBar11 = nullptr, *ProgressBar12 = nullptr;
    QLineEdit *Text23 = nullptr, *Text26 = nullptr, *Text27 = nullptr, *Text28 = nullptr;
    ui::ListView* ListView6 = nullptr;
    QPushButton *Command12 = nullptr, *Command13 = nullptr;

    // ---- Topigeon.
    QLabel *Label84 = nullptr, *Label85 = nullptr, *Label87 = nullptr, *Label88 = nullptr;
    QGroupBox *Frame20 = nullptr, *Frame21 = nullptr, *Frame22 = nullptr;
    QRadioButton *Option21 = nullptr, *Option22 = nullptr, *Option23 = nullptr, *Option24 = nullptr;
    QRadioButton *Option25 = nullptr, *Option26 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit *Text29 = nullptr, *Text30 = nullptr, *Text31 = nullptr, *Text32 = nullptr,
              *Text33 = nullptr, *Text34 = nullptr;
    ui::ListView* ListView7 = nullptr;
    QPushButton *Command15 = nullptr, *Command16 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    void conectar();
    void cargar();
    bool filtrar(QObject* o, QEvent* e);
    void entra(QObject* o);
    void sale(QObject* o);
    void TabStrip1_Click(int indice);
    void Command14_Click();
    void Command3_Click();

    // Each make's tab (Pestana<Make>.cpp): its frame, its buttons' and
    // options' own code, and its set-up each time it is chosen.
    QWidget* construirTipes();
    void PrepararLecturaTipes();
    void Option6_Click();
    void salirClub();
    QWidget* construirTipesCom();
    void PrepararPestanaTipesCom();

    QWidget* construirBenzing();
    void PrepararLecturaBenzing();
    void Command2_Click();
    void Option9_Click();
    void Option10_Click();
    void Option15_Click();
    void devolverFocoBenzing();

    QWidget* construirDeroru();
    void PrepararLecturaDeroru();
    void Option11_Click();
    void Option12_Click();
    void devolverFocoDeroru();

    QWidget* construirMega();
    void PrepararLecturaMega();
    void Option1_Click();
    void salirText6();

    QWidget* construirBricon();
    void PrepararLecturaBricon();
    void Command10_Click();
    void Option19_Click();
    void Option20_Click();

    QWidget* construirTopigeon();
    void PrepararLecturaTopigeon();
    void Command15_Click();
    void Option21_Click();
    void Option22_Click();
    void peticionTopigeon();

    // Window-wide values.
    QString comunidad() const;
    QString confano() const;
    ClubReloj club() const;
    entrada::CajasReloj cajas() const;
    bool abrirArchivo(const QString& filtro);

    entrada::EnlaceReloj* datos_ = nullptr;
    std::unique_ptr<vendor::BenzingLibrary> benzing_;
    std::unique_ptr<vendor::MegaLibrary> mega_ = std::make_unique<vendor::MegaSinReloj>();
    Pestana pestana_ = Pestana::Introduccion;
    QString filtroAnterior_; // the chooser keeps its last filter when none is chosen
};

} // namespace relojes
