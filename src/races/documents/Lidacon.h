#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/documents/DatosConcurso.h"

#include "races/documents/VentanaDocumento.h"

#include <optional>

class QTreeWidgetItem;

namespace documentos {

// One race of the season, typed or looked up: its data, its members (all or
// one club's) and the selected member's pigeons with arrival, flight time,
// speed and marks; from here the race data sheet and the members' reading
// sheet are printed. It changes nothing in the season.
class Lidacon : public VentanaDocumento {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Lidacon;
    explicit Lidacon(ProgramState& state, QWidget* parent = nullptr);

    int sector() const { return sector_; }
    int fueraDeControl() const;

    void ImprimirDatosConcurso();
    void ImprimirEncestes();

private:
    // False when the race was not found: the box emptied.
    bool cargarConcurso();
    void ListarSociosConcurso();
    void ListarPalomasSocio();
    void alEntrarEnSocios();
    std::optional<QString> filtroClub() const;
    void todos();
    void ejecutar(int numero) override;
    ImpresoDatos impreso() const;
    // Text1's keys.
    std::optional<bool> teclaPropia(QObject* o, QKeyEvent* k);

    int sector_ = 1;
    // The race and club filter of the list as built; nothing before the first build.
    std::optional<std::pair<QString, std::optional<QString>>> listado_;
    QLineEdit* Text14 = nullptr;
    QCheckBox* todo = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label18 = nullptr;
};

} // namespace documentos
