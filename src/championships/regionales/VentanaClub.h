#pragma once

// What the two club championship windows (from 2018 and the club teams
// before) show alike: the title, the standings' columns and the progress of
// a computation.

#include "championships/comun/DatosTemporada.h"
#include "championships/regionales/ClubRegional.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <optional>

class ProgramState;
class QHBoxLayout;
class QTreeWidgetItem;
class QWidget;

namespace campeonatos {

// "Campeonato Regional por Club Año : " and the season, centred and bold.
QLabel* tituloClub(QWidget* ventana, const QString& confano);

// "Orden", "Club", "Nombre", "Pt", "Puntosv  ", "Coef" and, from 2018,
// "Vuelos".
void columnasClasificacionClub(ui::ListView* lista, bool vuelos);

// The computation's rows on the bar, shown from the first row read.
ProgresoClub progresoClub(QProgressBar* barra);

// What the two windows differ in: the "Vuelos" column of the standings, the
// detail's columns and the name of its "Socios :" caption.
struct FormaClub {
    bool vuelos = false;
    QList<ui::ListColumn> columnasDetalle;
    QString nombreSocios;
};

// The window part both share: the title, the clubs' standings, the detail
// frame of one club (its caption row, its races, "Salir"), the progress bar
// and "&Salir" after the window's own buttons. A click in the detail or on
// the standings' header shows the chosen club's detail; Enter moves to the
// next control everywhere, the lists and buttons too.
class VentanaClubRegional : public QDialog {
    Q_OBJECT
public:
    ui::ListView* lista() const { return ListView1; }
    ui::ListView* detalle() const { return ListView2; }
    virtual void verDetalle() = 0;

protected:
    VentanaClubRegional(ProgramState& state, const QString& nombre, const FormaClub& forma,
                        QWidget* parent);
    // The window's own buttons, in their order before "&Salir": the bottom
    // row laid out and the window's keys set.
    void ponerBotones(const QList<QPushButton*>& botones);
    // The detail's caption row, for the window's own labels beside "Socios :".
    QHBoxLayout* filaSocios() const { return filaSocios_; }
    // The chosen club's detail frame shown with its caption; none chosen:
    // nullptr and nothing shown.
    QTreeWidgetItem* abrirDetalleClub(int columnaClub, int columnaNombre);
    bool eventFilter(QObject* o, QEvent* e) override;
    const DatosTemporada& datos();
    void mostrarError(const QString& texto);
    QString confano() const;

    ProgramState& s;
    QLabel* Label9 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

private:
    std::optional<DatosTemporada> datos_;
    QHBoxLayout* filaSocios_ = nullptr;
};

} // namespace campeonatos
