#pragma once

// The part every prestige window shares: the seasons' row above the
// standings (one box per season with "Aceptar", the seasons' caption and the
// progress frame of the run), the run over the seasons typed and the ring's
// caption of the detail. A window gives what differs as values
// (`FormaTemporadas`) and its computation (`calcularTemporadas`).

#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/Prestigio.h"
#include "platform/ui/WidgetsFwd.h"

#include <QList>
#include <QString>

namespace campeonatos {

struct FormaTemporadas {
    int temporadas = 2;
    // The progress frame: its name, the caption it shows while no season is
    // read, whether it names the season read ("Año : 2021") and shows the bar,
    // and the waiting text beside the bar (empty: none) with its name.
    QString nombreAvance;
    QString tituloAvance;
    bool nombraTemporada = true;
    QString espera{};
    QString nombreEspera{};
    // The seasons' frame hides when a run begins (three seasons) or once it
    // is done (two); with `ocultarAlLeer` as soon as the seasons are read
    // (three) or when the run begins (two).
    bool ocultarAlLeer = false;
    // Every season but the first proposed at opening (else only the working one).
    bool proponerTodas = true;
    // A key typed on the list: Backspace opens the detail too; the detail's
    // caption names the holder only as its seasons say (else as the
    // "D&etalles" button left it).
    bool conRetroceso = false;
    bool teclaSinNombre = false;
    // The ranking's country column; the ring and the holder follow it.
    int columnaPais = 1;
};

class VentanaTemporadas : public VentanaCampeonato {
    Q_OBJECT
public:
    // "Aceptar": the seasons checked, computed and listed. False when
    // refused or failed (the list keeps what it showed).
    bool aceptar();

    QLineEdit* ano(int i) const { return anos_.value(i); }
    QString caption() const; // the seasons caption as shown

protected:
    VentanaTemporadas(ProgramState& state, FormaCampeonato forma, FormaTemporadas temporadas,
                      QWidget* parent);

    // Builds the seasons' row above the list (the window calls it where its
    // controls take their turn in the keyboard's order).
    void ponerTemporadas();
    // The run over the seasons' databases (in the boxes' order); false
    // refuses it.
    virtual ResultadoPrestigio calcularTemporadas(const QList<TemporadaPrestigio>& temporadas,
                                                  const ProgresoPrestigio& avance) = 0;
    // Whether the window can run at all (its work database open).
    virtual bool puedeCalcular() const { return true; }
    // After a run that computed, with the seasons typed.
    virtual void calculado(const QStringList& anos, const ResultadoPrestigio& res) {
        Q_UNUSED(anos);
        Q_UNUSED(res);
    }
    // A season missing: said, and the boxes ready to be typed again. The
    // window turns its own buttons off.
    virtual void faltaAno();
    // A year box getting the focus.
    virtual void anoEnfocado(int i);
    // The years' boxes and the list's keys: Enter moves on, a typed
    // character opens the detail.
    bool filtrar(QObject* o, QEvent* e) override;
    QString textoDetalle(const QStringList& columnas) const override;

    const int temporadas;
    QList<QLineEdit*> anos_;
    bool conNombre_ = false;
    QGroupBox* Frame4 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* LabelAnos = nullptr;
    QGroupBox* marcoAvance_ = nullptr;
    QProgressBar* barra_ = nullptr;

private:
    const FormaTemporadas formaTemporadas_;
};

// A race date as the detail shows it ("dd/mm/yy"); empty without one.
QString fechaDetalle(const QVariant& v);

} // namespace campeonatos
