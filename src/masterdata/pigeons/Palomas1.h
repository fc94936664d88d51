#pragma once

#include "common/listas/VentanaListaBase.h"
#include "core/NombresVentanas.h"
#include "masterdata/pigeons/ListaPalomas.h"
#include "platform/ui/WidgetsFwd.h"

#include <array>

class ProgramState;
class QAction;
class QToolBar;

namespace pigeons {

// The pigeon list: the season's census with its owners, the year and club
// filters, the record window for consult, add and modify, the ring search,
// the pedigree and flights request, the single and bulk deletions and the
// ring change. Keys p1..p13 (p6, p8, p10, p12 are spacers); Ctrl+1..Ctrl+9
// act whatever their button's state, each action checking its own conditions.
class Palomas1 : public listas::VentanaListaBase {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Palomas1;

    explicit Palomas1(ProgramState& state, QWidget* parent = nullptr);

    // Refills the list for the current filter; the record window, the ring
    // change and the bulk deletion call it after they store.
    void listp();
    void clistc() override { listp(); }
    void clistn() override { listp(); }

    int cuenta() const { return cuenta_; }

    void abrirRegistro(Modo modo) override;

protected:
    bool hayRegistros() const override;
    void estadoApertura() override;
    QVariant& indiceLista() override;
    void mostrarDetalle(const QString& clave) override;
    QString nombreBuscado(const QString&) override { return {}; }
    bool existeCodigo(const QString&) override { return false; }
    void cambiarCodigo(const QString&, const QString&) override {}
    void borrar() override { BorrarPaloma(); }
    void ejecutar(int numero) override;
    bool filtrar(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void construirPropios();
    void construirGenealogia(QWidget* padre);
    void construirBorrado(QWidget* padre);
    void construirCambio(QWidget* padre);
    void cargar();
    int elegida() const;
    static int posicion(int fila);
    void seleccionar(int posicion);

    // Record window in its three modes.
    void abrirFicha(Modo modo, bool conTitulo, bool comprobarSocios);

    // Filters.
    void elegirFiltro(QRadioButton* opcion);
    void completarAno();
    void aceptarFiltro();

    // Selection and search.
    void BuscarAnilla();

    // Pedigree.
    void abrirGenealogia();
    void CargarGenealogia();
    void informeGenealogia();
    void aceptarCriterio();
    void cancelarCriterio();
    void salirGenealogia();

    // Deletion.
    void BorrarPaloma();
    void abrirBorrado();
    void elegirCriterio(int criterio);
    void teclaCodigo(QKeyEvent* k, bool& consumida);
    // The code box's check on leaving; false when it refused the code.
    bool comprobarCodigo();
    void BorrarTodas();
    void cerrarBorrado();

    // Ring change.
    void AbrirCambioAnilla();
    void nuevaAnilla();
    void aceptarCambio();
    void cerrarCambio();

    void avisar(const QString& texto);

    int cuenta_ = 0;
    QString codant_, codnue_;

    QLabel* Label19 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QLineEdit* Text18 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QTimer* Timer1 = nullptr;

    // "Genealogia" and its criteria.
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
              *Text11 = nullptr, *Text12 = nullptr, *Text15 = nullptr;
    std::array<QCheckBox*, 6> Check{};
    QPushButton *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;

    // "Borrar Palomas por  :".
    QGroupBox* Frame5 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option6 = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit *Text13 = nullptr, *Text14 = nullptr;
    QPushButton *Command7 = nullptr, *Command8 = nullptr;

    // "Cambio de Anilla".
    QGroupBox* Frame2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text16 = nullptr, *Text17 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace pigeons
