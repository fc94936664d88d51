#pragma once

// The clock pigeon-stock window: the pigeons one member's clock holds, read
// from the clock or from a clock maker's program on one tab per source, and
// stored as the member's pigeons. Opened modally by the member's pigeon list,
// which hands it the member (pigeons::VentanaDeSocio); "&Salir" closes it and
// the pigeon list then lists its pigeons again. The frame is the clock
// windows' (relojes::VentanaRelojes) and each tab is made as
// relojes::PestanaReloj; the Tipes, Deroru and Bricon tabs have their files
// (PLReloj<Make>.cpp).

#include "clocks/existencias/Existencias.h"
#include "clocks/existencias/LecturasExistencias.h"
#include "clocks/window/PestanaReloj.h"
#include "clocks/window/VentanaRelojes.h"
#include "core/NombresVentanas.h"
#include "masterdata/pigeons/VentanaDeSocio.h"
#include "platform/ui/WidgetsFwd.h"
#include "platform/vendor/Benzing.h"
#include "platform/vendor/Mega.h"

#include <array>
#include <memory>

class ProgramState;

namespace serial {
class PortProbe;
}
namespace sys {
class ProcessLauncher;
}

namespace existencias {

class PLReloj : public relojes::VentanaRelojes, public pigeons::VentanaDeSocio {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::PLReloj;

    // The tabs in order; the first one is the introduction.
    enum Pestana { Introduccion, Tipes, Benzing, Deroru, Mega, Bricon, TipesCom };

    explicit PLReloj(ProgramState& state, QWidget* parent = nullptr);
    // The same with the port probe and the clock makers' libraries given.
    PLReloj(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
            std::unique_ptr<vendor::BenzingLibrary> benzing,
            std::unique_ptr<vendor::MegaLibrary> mega, QWidget* parent = nullptr);
    ~PLReloj() override;

    void servirSocio(const QString& clave, const QString& nombre,
                     std::function<void()> listarPalomas) override;

    // The tab chosen, as a click on the tab strip chooses it.
    void elegirPestana(Pestana p);

    // The rows each tab lists, as its store takes them.
    const QList<FilaExistencia>& filas(Pestana p) const { return filas_[p]; }

    // ---- Outside the tabs (and the frame's).
    QLabel* Label1 = nullptr; // "Puertos COM"
    QTimer* Timer1 = nullptr;

    // ---- Tipes.
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    QLineEdit *Text10 = nullptr, *Text11 = nullptr, *Text16 = nullptr, *Text17 = nullptr,
              *Text18 = nullptr, *Text19 = nullptr;
    QRadioButton *Option5 = nullptr, *Option6 = nullptr;
    QPushButton *Command1 = nullptr, *Command5 = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    ui::ListView* ListView1 = nullptr;

    // ---- Benzing.
    QLabel *Label27 = nullptr, *Label28 = nullptr, *Label5 = nullptr, *Label33 = nullptr,
           *Label34 = nullptr;
    QPushButton *Command2 = nullptr, *Command4 = nullptr;
    QProgressBar *ProgressBar5 = nullptr, *ProgressBar6 = nullptr;
    ui::ListView* ListView2 = nullptr;

    // ---- Deroru.
    QLabel *Label30 = nullptr, *Label31 = nullptr, *Label7 = nullptr, *Label11 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Etiq_estado = nullptr;
    QTextEdit* Texto_Recibido = nullptr;
    QPushButton *Command8 = nullptr, *Command9 = nullptr;
    QProgressBar *ProgressBar3 = nullptr, *ProgressBar4 = nullptr;
    ui::ListView* ListView3 = nullptr;

    // ---- Mega.
    QLabel *Label9 = nullptr, *Label29 = nullptr, *Label10 = nullptr, *Label15 = nullptr,
           *Label35 = nullptr, *Label36 = nullptr;
    QLineEdit* Caja1 = nullptr;
    QPushButton *Command6 = nullptr, *Command7 = nullptr;
    QProgressBar* ProgressBar9 = nullptr;
    ui::ListView* ListView4 = nullptr;

    // ---- Bricon.
    QLabel *Label32 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label44 = nullptr,
           *Label45 = nullptr, *Label46 = nullptr, *Label39 = nullptr, *Label41 = nullptr;
    QPushButton *Command10 = nullptr, *Command11 = nullptr;
    QProgressBar* ProgressBar10 = nullptr;
    ui::ListView* ListView5 = nullptr;

    // ---- TipesCom.
    QLabel *Label47 = nullptr, *Label48 = nullptr, *Label49 = nullptr, *Label50 = nullptr,
           *Label51 = nullptr, *Label52 = nullptr;
    QPushButton *Command12 = nullptr, *Command13 = nullptr;
    QProgressBar *ProgressBar11 = nullptr, *ProgressBar12 = nullptr;
    ui::ListView* ListView6 = nullptr;

    // Window state the preparations set.
    SocioExistencias socio;
    QString LicenciaRelojPal = QStringLiteral("0");
    QString ClubReloj;
    // The clock holder of the last Benzing reading.
    QString bsocio, nbsocio;

private:
    // Every tab of this window shows its bars one under the other, and only
    // while they run.
    static relojes::FormaPestana forma(relojes::FormaPestana f);
    static inline const QString kLeidas = QStringLiteral("Palomas Leidas : ");
    static inline const QString kGrabadas = QStringLiteral("Palomas Grabadas : ");

    void construir();
    // The parts every tab has, after its own boxes: the list (its first
    // column `primera`, beside it what `junto` makes) and the foot.
    void terminar(relojes::PestanaReloj& p, Pestana n, const QString& primera,
                  const relojes::PestanaReloj::Crear& junto = {});
    QWidget* construirTipes();
    QWidget* construirBenzing();
    QWidget* construirDeroru();
    QWidget* construirMega();
    QWidget* construirBricon();
    QWidget* construirTipesCom();
    void conectar();

    void TabStrip1_Click(int n);
    void buscarSocioPestana();
    void PrepararLecturaTipes();
    void PrepararLecturaBenzing();
    void PrepararLecturaDeroru();
    void PrepararLecturaMega();
    void PrepararLecturaBricon();
    void PrepararLecturaTipesCom();
    void ponerRegistroTipes(bool mostrarRuta);
    void Text10_LostFocus();

    void LeerArchivoTipes();
    void LeerTipesCom();
    void LeerBenzing();
    void LeerMega();
    void AbrirPuertoDeroru();
    void LeerStockDeroru(const QByteArray& respuesta);
    void cerrarPuertoDeroru();
    void LeerRelojRS485();
    void LeerArchivoBinarioBricon(const QString& ruta);

    void GrabarPalomasReloj(Pestana p);
    void listar(Pestana p, const QList<FilaExistencia>& filas, bool anadir,
                const QList<int>& ordenes = {});
    void aviso(const QString& texto) const;
    void estado(const QString& texto) const;
    void salir();

    std::unique_ptr<vendor::BenzingLibrary> benzing_;
    std::unique_ptr<vendor::MegaLibrary> mega_;
    QString nombreSocio_;
    std::function<void()> listp_; // the member's pigeon list lists again
    std::array<QList<FilaExistencia>, 7> filas_;
    std::array<relojes::PartesPestana, 7> partes_; // each tab's list, store button and count
    QObject* serieDeroru_ = nullptr;               // the Deroru line while a reading runs
};

} // namespace existencias
