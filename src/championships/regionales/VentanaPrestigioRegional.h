#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/Prestigio.h"
#include "core/NombresVentanas.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace campeonatos {

// The regional long-distance prestige championship over two or three
// seasons: the user confirms or types the seasons and accepts; the adult
// Fondo and Gran Fondo prizes of every season are scored and added up per
// ring into Campre.mdb, and the ranking is listed by province on the
// standings frame, with each ring's races and the print of the ranking.
// The working season stays the program's season throughout.
class VentanaPrestigioRegional : public VentanaCampeonato {
    Q_OBJECT
public:
    // "Aceptar": the seasons checked, computed and listed. False when
    // refused or failed (the list keeps what it showed).
    bool aceptar();

    QList<FilaInforme> filasCampeonato();
    void ImprimirCampeonato();

    QLineEdit* ano(int i) const { return anos_.value(i); }
    QString caption() const; // the seasons label as shown

protected:
    VentanaPrestigioRegional(ProgramState& state, int temporadas, const QString& nombre,
                             QWidget* parent);

    QList<FilaClasificacion> listar(const QString& zona) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    QString textoDetalle(const QStringList& columnas) const override;
    bool filtrar(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    const int temporadas;

private:
    bool velocidad() const; // the speed layout (TipoPuntuacion "V")
    void faltaAno();
    QList<FilaInforme> informeDe(const QList<FilaClasificacion>& filas);

    QList<QLineEdit*> anos_;
    QList<FilaInforme> informe_; // the staged rows of the list as it stands
    bool conNombre_ = false;
    QGroupBox* Frame4 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* LabelAnos = nullptr;
    QGroupBox* marcoAvance_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QPushButton* Command3 = nullptr;
};

// Two seasons.
class Crpres2 : public VentanaPrestigioRegional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Crpres2;
    explicit Crpres2(ProgramState& state, QWidget* parent = nullptr);
};

// Three seasons; it names the championship's scope from the season's
// settings itself.
class Crpres3 : public VentanaPrestigioRegional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Crpres3;
    explicit Crpres3(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
