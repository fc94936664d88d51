#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/CalculoNacional.h"

#include <QHash>

class QPushButton;

namespace campeonatos {

// The two prints of a national standings window: the standings
// ("&Campeonato", Command3) and every counted result of every listed row
// (the revision), each a template of the menu's national folder.
struct ImpresionesNacional {
    QString plantilla;         // the standings
    QString plantillaRevision; // the revision
    QString textoRevision = QStringLiteral("Revision");
    QString nombreRevision = QStringLiteral("Command9");
    // Without rows listed, the prints stage nothing.
    bool soloConFilas = false;
    // The zone the prints stage, trimmed.
    bool zonaRecortada = false;
};

// One counted result of a listed row, as a revision print stages it.
struct ResultadoFila {
    const FilaClasificacion& fila;
    const QString& club;               // the club code kept for the row
    const QString& codigo;             // the race code, the result's first field
    const QVariantList& v;             // the result's fields, the race code first
    const ConcursoTemporada* concurso; // null: a race no longer in the season
    double cociento;                   // the race's share of prizes (0 without a race)
    const CabeceraInforme& cabecera;
};

// The national standings window of one season's championship: a standings
// frame (VentanaCampeonato) computed by the generation of the window, with
// its two prints. A window gives its form, its prints, its computation
// (through calcularNacionalEnBase), its rows and the rows each print stages.
class VentanaNacional : public VentanaCampeonato {
    Q_OBJECT
public:
    bool calculado() const { return calculado_; }

    // The rows each print stages, in list order: one per listed row for the
    // standings, one per counted result for the revision.
    QList<FilaInforme> filasCampeonato();
    virtual QList<FilaInforme> filasRevision() = 0;
    void ImprimirCampeonato();
    void RevisionCampeonato();

protected:
    VentanaNacional(ProgramState& state, FormaCampeonato forma, bool desde2014,
                    ImpresionesNacional impresiones, QWidget* parent);

    // The generation from 2014: computed with the progress bar.
    bool desde2014() const { return desde2014_; }

    // The standings print's row of a listed row.
    virtual FilaInforme filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) = 0;
    // The print rows of every listed row's counted results, read at once by
    // `sql` (the licence first, then the race code and the other fields),
    // each staged by `fila`, in list order.
    QList<FilaInforme>
    filasPorResultado(const QString& sql,
                      const std::function<FilaInforme(const ResultadoFila&)>& fila);
    CabeceraInforme cabecera() const { return cabeceraInforme(impresiones_.zonaRecortada); }

    // Runs `calculo` over the championship's base (Campna.mdb, refused while
    // it is not open) and lists its standings; a failure is shown once and
    // lists nothing. The last sector read is kept for the season when
    // `sector`; results without a reference are reported when `avisar`.
    void
    calcularNacionalEnBase(const std::function<ResultadoNacional(const ProgresoNacional&)>& calculo,
                           bool sector, bool avisar = true);

    // The club code of each listed row, by the row's key (licence or ring).
    void recordarClub(const QString& clave, const QString& club) { clubes_.insert(clave, club); }
    QString clubDe(const QString& clave) const { return clubes_.value(clave); }

private:
    const bool desde2014_;
    const ImpresionesNacional impresiones_;
    QHash<QString, QString> clubes_;
    bool calculado_ = false;
    QPushButton* Command3 = nullptr;
    QPushButton* botonRevision_ = nullptr;
};

} // namespace campeonatos
