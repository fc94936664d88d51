#pragma once

// The members' licences and loft coordinates: of one club or every club,
// listed and printed, or of one zone of influence, listed and written to the
// zone's group coordinate file.

#include "core/NombresVentanas.h"
#include "listings/coordinates/CoordenadasSocios.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <vector>

class ProgramState;

namespace listados {

class ListGener : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::ListGener;
    explicit ListGener(ProgramState& state, QWidget* parent = nullptr);
    ~ListGener() override;

    // "&Aceptar": the chosen club's members, or the chosen zone's.
    void Command1_Click();
    // "&Imprimir Cordenadas " or "Archivo para Grupo".
    void Command2_Click();
    void ListarSociosClub();
    void ImprimirListadoSocios();
    void ListarSociosGrupo();
    void GrabarArchivoGrupo();
    bool porClub() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void entrarCodigo();
    void dejarCodigo();
    void elegirTipo(bool club);
    void vaciarLista();
    // The rows of filas_ into the list, the bar shown meanwhile.
    void mostrarFilas();

    ProgramState& s;
    QString codigo_; // what the code box held when it was last left
    std::vector<FilaCoordenadas> filas_;

    QLabel* Label1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* Combo1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace listados
