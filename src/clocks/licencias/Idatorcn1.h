#pragma once

// The clocks and licences import: a CN1 listing (the file the import windows
// chose last) gives each licence's clock and clock number, a member licence
// workbook the members' licence numbers, clubs and names; "&Grabar" stores
// the list into the season's members.

#include "clocks/licencias/LicenciasSocios.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace relojes {

class Idatorcn1 : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Idatorcn1;

    explicit Idatorcn1(ProgramState& state, QWidget* parent = nullptr);

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QLabel* Label1 = nullptr;

    void LeerListadoCN1();
    // The member licence workbook at the chosen file into the list; no
    // control starts it.
    void LeerSociosExcel();
    void GrabarLicenciasSocios();

    // The list's rows with every position, as the store takes them.
    const QList<FilaLicencia>& filas() const { return filas_; }

private:
    enum class Origen { Ninguno, Listado, Libro };

    void construir();
    void abrir();
    // The chosen file's lines; none (after telling the user, the window's
    // actions disabled) when it is not chosen, cannot be read or is empty.
    std::optional<Lineas> lineasElegidas();
    void rechazarArchivo(const QString& mensaje);
    void listar(const QList<FilaLicencia>& filas, Origen origen);

    ProgramState& s;
    QList<FilaLicencia> filas_;
    Origen origen_ = Origen::Ninguno;
};

} // namespace relojes
