#pragma once

// The designation listing of a race: the race chosen in its code box, the
// list of its members with their designated, prized and sent pigeons, a
// licence search and the print "Listadodesig.rpt". Opened from the listings
// hub; it takes nothing from its opener.

#include "core/NombresVentanas.h"
#include "listings/designation/ListaDesignacion.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <vector>

class ProgramState;

namespace designacion {

class Lisdesig : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Lisdesig;
    explicit Lisdesig(ProgramState& state, QWidget* parent = nullptr);

    // Leaving the race box: the race's boxes and its list.
    void cargarCarrera();
    // Shows the rows cargarCarrera read.
    void ListarDesignacion();
    void BuscarEnLista();
    void ImprimirDesignacion();

    ui::ListView* lista() const { return ListView1; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    bool filtrar(QObject* o, QEvent* e);

    ProgramState& s;
    bool hayConcursos_ = false;
    std::vector<FilaDesignacion> filas_;

    QGroupBox* Frame1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace designacion
