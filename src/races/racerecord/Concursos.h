#pragma once

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"

#include <QDate>
#include <QHash>

#include "platform/ui/WidgetsFwd.h"
#include "races/racerecord/GuardadoConcurso.h"

class ProgramState;

namespace ui {
class MaskedEdit;
}

namespace fichaconcurso {

// The race record: one race of the working season in add, modify or consult
// mode, as the race list hands it over. Its save stores the race, shifts the
// arrival days when the release date moves (after asking), recomputes the
// race's flight data and has the race list refilled. Consult mode stores
// nothing.
class Concursos : public listas::VentanaRegistro {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Concursos;
    explicit Concursos(ProgramState& state, QWidget* parent = nullptr);

    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }

protected:
    void cargar() override;
    QString validar() override;
    void guardar() override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    void construir();
    bool alSalir(QObject* o);
    void alEntrar(QObject* o);
    CajasConcurso leerCajas() const;

    bool wcord_ = true;
    int confano_ = 0;
    QChar separador_ = u'/';
    QDate dia1_, dia2_;
    bool comprobando_ = false;
    // What the checks before the store settled: the release date to store,
    // the days the arrivals move and whether the race is recomputed.
    QDate fecha_;
    qint64 desplazamiento_ = 0;
    bool recalcular_ = false;
    QHash<QString, QLineEdit*> cajas_;
    ui::MaskedEdit *Text18 = nullptr, *Text6 = nullptr, *amanecer = nullptr, *Atardecer = nullptr,
                   *Suelta = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr,
              *Combo6 = nullptr;
    QGroupBox *Frame4 = nullptr, *Frame10 = nullptr;
    QLabel *Label20 = nullptr, *Label28 = nullptr, *Label36 = nullptr, *Label37 = nullptr;
};

} // namespace fichaconcurso
