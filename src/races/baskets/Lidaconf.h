#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/baskets/CestasDatos.h"
#include "races/racelist/ComandosConcurso.h"

#include <QDialog>
#include <QList>

class ProgramState;
class QToolBar;
class QTreeWidgetItem;

namespace ui {
class ChangeWatch;
class ListView;
} // namespace ui

namespace cestas {

// The clubs that basketed pigeons in one race with their members, pigeons
// and baskets, a club's baskets with their pigeons and seals, a basket's
// pigeons; the seals of a basket are changed here, and the basket list and
// the release certificate printed. From the race list it opens on the race
// chosen there; from the listings hub on the race whose code is typed.
class Lidaconf : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Lidaconf;
    explicit Lidaconf(ProgramState& state, QWidget* parent = nullptr);

    ui::ListView* clubes() const { return ListView3; }
    ui::ListView* cestas() const { return ListView1; }
    ui::ListView* palomas() const { return ListView2; }
    QProgressBar* progreso() const { return barra; }
    // Text1 to Text22 by their number, nullptr for a number the window has not.
    QLineEdit* caja(int n) const;

    void ImprimirListaCestas();
    void ImprimirActaSuelta();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void ListarClubesConcurso();
    void ListarCestasClub();
    void ListarPalomasCesta();
    // The three lists from the database again, the first club selected.
    void refrescar();
    // The baskets of the club of that row, then the pigeons of its first basket.
    void cestasDeClub(QTreeWidgetItem* club);
    void palomasDe(QTreeWidgetItem* cesta);
    void abrirPrecintos();
    void guardarPrecintos();
    void cerrarPrecintos();
    // Loads the race of the code typed into Text1 (the hub's opening).
    bool cargarConcurso();
    void ponerConcurso(const QString& codigo, const listaconcursos::DatosEnceste& d);
    QString codigo() const;
    CarreraImpresion carrera() const;
    void imprimir(bool acta);
    bool filtrar(QObject* o, QEvent* e);

    ProgramState& s;
    QList<ClubConcurso> clubes_; // what the club list shows
    QString clubActual_;
    bool cargado_ = false; // a race is loaded: Text1 is locked
    bool cerrado_ = false;
    ui::ChangeWatch* tecleado_ = nullptr; // seals typed and not stored
    QToolBar* Toolbar1 = nullptr;
    QLineEdit* cajas_[23] = {};
    QLineEdit *Text1 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr,
              *Text21 = nullptr;
    ui::ListView *ListView3 = nullptr, *ListView1 = nullptr, *ListView2 = nullptr;
    QCheckBox* Todo = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QProgressBar* barra = nullptr;
};

} // namespace cestas
