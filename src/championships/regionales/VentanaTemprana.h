#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/regionales/Tempranos.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

// An early regional championship (before 2009): computed while the window
// opens, listed without zones, a member's counted races, the standings as a
// fixed-column text document ("&Documento", then "&Si" with the folder) and
// printed ("&Imprimir"). The three championships differ only by the values
// of their table.
class VentanaTemprana : public VentanaCampeonato {
    Q_OBJECT
public:
    // The rows "&Imprimir" stages, in list order.
    QList<FilaInforme> filasCampeonato() const;
    // The document's lines from the list.
    QStringList lineasDocumentoLista() const;
    void GrabarDocumento();
    void rpt();
    QGroupBox* marcoRuta() const { return Frame1; }

protected:
    VentanaTemprana(ProgramState& state, CampeonatoTemprano c, const QString& nombre,
                    QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    bool filtrar(QObject* o, QEvent* e) override;
    QString claseCarreras() const override { return reglas_.nasofe; }

    const CampeonatoTemprano campeonato;

private:
    void calcular();

    const ReglasTemprano reglas_;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
};

class CRfondo : public VentanaTemprana {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CRfondo;
    explicit CRfondo(ProgramState& state, QWidget* parent = nullptr);
};

class CRKordiano : public VentanaTemprana {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CRKordiano;
    explicit CRKordiano(ProgramState& state, QWidget* parent = nullptr);
};

class CABSKOR : public VentanaTemprana {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CABSKOR;
    explicit CABSKOR(ProgramState& state, QWidget* parent = nullptr);

    // Gives the menu's adults button its colour back, however it closes.
    void done(int r) override;
};

} // namespace campeonatos
