#pragma once

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"
#include "masterdata/members/FichaSocio.h"

#include <QHash>

class QLabel;
class QGroupBox;

namespace socios {

// The member record window: one member to consult, modify or add. Its boxes
// carry the designer names of the member's control-to-field map; the load,
// the save, the field rules and the UTM conversion are the members' logic
// (FichaSocio), which works on the boxes' texts.
class Socios : public listas::VentanaRegistro {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Socios;

    explicit Socios(ProgramState& state, QWidget* parent = nullptr);
    ~Socios() override;

    // The box or label of that designer name ("Text1(2)", "Combo3", "Label44").
    QWidget* control(const QString& nombre) const { return controles_.value(nombre); }
    QGroupBox* marcoSectores() const { return Frame8; }

    // The tandem state as the tandem combo last got the focus.
    QString ttanden, tsocio2;

protected:
    void cargar() override;
    QString validar() override;
    void guardar() override;
    void bloquear() override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    void construir();
    Ficha leer() const;
    void poner(const Ficha& f);
    void reaccionar(const Reaccion& r, QWidget* caja);
    void ayudaClub();
    // The refusal of the new member's licence (empty, or held by a member), or empty.
    QString licenciaNueva();

    QHash<QString, QWidget*> controles_;
    QHash<QWidget*, QString> nombres_;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame10 = nullptr;
    QString parejaCargada_;
    QChar sep_ = u'/';
    bool avisando_ = false;
};

} // namespace socios
