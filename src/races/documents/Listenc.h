#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/documents/EncesteDatos.h"

#include "races/documents/VentanaDocumento.h"

#include <optional>

class QTreeWidgetItem;

namespace documentos {

// The race chosen in the race list, member by member with their pigeons:
// the members to print are ticked here, and the CN1 basketing form (with the
// clock-check times when opened for them) or the CN3 clock list printed,
// national or regional. It changes nothing in the season.
class Listenc : public VentanaDocumento {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Listenc;
    explicit Listenc(ProgramState& state, QWidget* parent = nullptr);

    void ImprimirCN1();
    void ImprimirModeloCN3();
    // The selected member's basketing list and the basket list: offered by no
    // control.
    void ImprimirEncestesMio();
    void ImprimirListaCestasCN1();

private:
    void ListarSociosEnceste();
    void ListarPalomasEnceste();
    // The member list from the database when its club filter changed since
    // it was built (or it never was), with the pigeons of its first member.
    void alEntrarEnSocios();
    std::optional<QString> filtroClub() const;
    // False after a refusal, the club boxes emptied.
    bool comprobarClub();
    void elegirImpreso(const QString& tipo);
    void aceptar();
    void cancelar();
    void marcarTodos();
    void ejecutar(int numero) override;
    void salir() override;
    ImpresoCn1 impreso() const;

    QString TipoImpreso;
    bool comprobacion_ = false; // opened for the form with the clock-check times
    // The club filter of the list as built; nothing before the first build.
    std::optional<std::optional<QString>> filtroListado_;
    QLineEdit *Text5 = nullptr, *Text10 = nullptr;
    QCheckBox *Club = nullptr, *Todo = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QGroupBox *Frame3 = nullptr, *Frame5 = nullptr;
};

} // namespace documentos
