#pragma once

#include "core/NombresVentanas.h"
#include "masterdata/pigeons/RangosAnillas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;
class QTreeWidgetItem;

namespace listas {
class BarraNumerada;
}

namespace pigeons {

// The ring range window of one owner (federation, club or member): its
// ranges listed, added, modified, deleted and searched (changes only in the
// calendar season), and the owner's ring total written when it closes. The
// three owners share this window; what differs is its configuration.
class VentanaAnillas : public QDialog {
    Q_OBJECT
public:
    struct Configuracion {
        QString nombre; // window name
        Dueno dueno;
        QString caption; // before the owner's key
        QString prefijo; // toolbar keys: "a" or "ac"
        QString tercero; // third button: "Borrar" or "Anular"
        QStringList leyenda;
        QStringList rotulos;  // the three entry labels
        QString textoInicial; // the From and To boxes as designed
        QString pregunta;     // the deletion question
        bool club = false;    // the club window's keys
    };

    ui::ListView* lista() const { return ListView1; }
    QAction* boton(int n) const; // 1..6

protected:
    VentanaAnillas(ProgramState& state, Configuracion c, QWidget* parent);

    bool eventFilter(QObject* o, QEvent* e) override;

    // What eventFilter does, under the guard.

    bool filtrar(QObject* o, QEvent* e);
    void done(int r) override;

private:
    bool temporadaActual() const;
    int filas() const;
    void ejecutar(int n, bool porTecla);
    void ListarAnillas();
    void HabilitarBotones();
    void DeshabilitarBotones();
    void aceptarEntrada();
    void empezarAlta();
    void borrar(bool preguntar);
    void ModificarAnillas();
    void BuscarEnLista();
    bool guardar();
    void escribirTotal_();

    ProgramState& s;
    const Configuracion c_;
    const TablaRangos t_;
    const QString clave_;
    bool modif_ = false;
    int posicion_ = 0;
    QString desdeAnterior_;
    bool totalEscrito_ = false;
    bool devolviendo_ = false; // the focus goes back to a box after a refusal
    listas::BarraNumerada* barra_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
};

class AnillaF : public VentanaAnillas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::AnillaF;
    explicit AnillaF(ProgramState& state, QWidget* parent = nullptr);
};

class AnillaC : public VentanaAnillas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::AnillaC;
    explicit AnillaC(ProgramState& state, QWidget* parent = nullptr);
};

class AnillaS : public VentanaAnillas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::AnillaS;
    explicit AnillaS(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace pigeons
