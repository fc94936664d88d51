#pragma once

#include "core/NombresVentanas.h"

#include <QDialog>

class ProgramState;
class QAction;
class QGroupBox;
class QLineEdit;

namespace ui {
class ListView;
}
namespace listas {
class BarraNumerada;
}

namespace campeonatos {

// The territorial team (eterritorial): the members' list, and below it the
// record frame in which only the licence is typed; leaving the box stores
// the member with his name and club short name. Adding, modifying, deleting
// and closing the frame need the calendar season; Ctrl and a digit act
// whatever the buttons show.
class Epterrit : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Epterrit;
    explicit Epterrit(ProgramState& state, QWidget* parent = nullptr);
    ~Epterrit() override;

    ui::ListView* lista() const { return ListView1; }
    QAction* boton(int n) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void accion(int n, bool porTecla);
    bool abierta() const;
    void habilitar(std::initializer_list<int> botones, bool si);
    // Refills the list; while modifying selects the remembered position.
    void llenar();
    void empezarAlta();
    void empezarModificacion(bool porTecla);
    // The licence box left: tests, fills name and club, stores. False when
    // a test refused it.
    bool probarLicencia();
    void guardar();
    void cerrarFrame();
    void borrar();
    void buscar();
    void avisoError(const QString& texto);

    ProgramState& s;
    listas::BarraNumerada* barra_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    qint64 filaModificada_ = 0; // the row a modification rewrites
    int posicion_ = -1;         // the list position chosen for modification
    bool probando_ = false;
};

} // namespace campeonatos
