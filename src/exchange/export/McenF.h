#pragma once

// The census export window: the members, the tandem data or the pigeon
// census of a club, a zone or every club, listed for a look and a tick, then
// written as the exchange file, the national federation's file or the
// regional federation's CSV. Opened from the utilities hub with its choice
// in OpcionElegida, which sets the mode.

#include "core/NombresVentanas.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/CensoLibros.h"
#include "platform/ui/WidgetsFwd.h"

#include "platform/ui/ListView.h"

#include <QAbstractTableModel>
#include <QDialog>

class ProgramState;

namespace ui {
class Dialogs;
} // namespace ui

namespace exportar {

// The list's rows with their texts and marks (every row marked when the list
// shows no check boxes).
std::vector<FilaCenso> filasDeLista(const ui::ListView& lista);
// Replaces the list's rows, ticked as the rows say when it has check boxes;
// with `avance`, a bar moves as they are listed.
void ponerFilas(ui::ListView& lista, const std::vector<FilaCenso>& filas,
                const AvanceLista& avance = {});
// A census pass of the windows (a list filled, a file's lines, a workbook's
// cells): `puntero` for its time and `barra` shown and moving with each
// record the pass tells, from its first; every window stays painted
// meanwhile (ui::TrabajoLargo). The bar is hidden however the pass ends.
void conBarra(QProgressBar* barra, Qt::CursorShape puntero,
              const std::function<void(const AvanceLista&)>& paso);
// A census file made by `paso` through conBarra (busy pointer) under the
// guard: a record that does not fit is said once, "No se ha podido preparar
// el fichero: " and why. Whether it was made.
bool prepararConBarra(ui::Dialogs* d, QProgressBar* barra,
                      const std::function<void(const AvanceLista&)>& paso);

// The window's rows as its list shows them: the texts of each row, its tick
// in the first column while the list has check boxes. A row's mark is
// whether it goes out: without check boxes every row does.
class ModeloCenso : public QAbstractTableModel {
public:
    explicit ModeloCenso(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int column, Qt::Orientation o, int role) const override;

    // Empties the list under new columns.
    void ponerColumnas(const QList<ui::ListColumn>& columnas);
    // Replaces the rows, ticked as they say when the list has check boxes.
    void ponerFilas(std::vector<FilaCenso> filas);
    const std::vector<FilaCenso>& filas() const { return filas_; }
    // Check boxes shown start unticked; hidden, every row goes out.
    void ponerCasillas(bool si);
    bool casillas() const { return casillas_; }

private:
    std::vector<FilaCenso> filas_;
    QList<ui::ListColumn> columnas_;
    bool casillas_ = false;
};

class McenF : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::McenF;
    explicit McenF(ProgramState& state, QWidget* parent = nullptr);

    ModoCenso modo() const { return modo_; }
    // "S", "N", or empty before the first member fill.
    const QString& AltasCompletas() const { return altasCompletas_; }
    ui::ModelListView* lista() const { return ListView1; }
    ModeloCenso* modelo() const { return modelo_; }

    void Text1_LostFocus();
    void Check2_Click();
    void Check4_Click();
    void Check5_Click();
    void Command3_Click(); // "Aceptar"
    void Command1_Click(); // "&Exportar"
    void Command2_Click(); // "&Salir"
    void ExportarPalomasExcel();
    void ExportarSociosExcel();
    void ExportarLicenciasExcel();

private:
    void construir();
    void abrirModo();
    void listp();
    void listpf();
    void lists();
    void listsf();
    PeticionPalomas peticionPalomas() const;
    PeticionSocios peticionSocios() const;
    PeticionFichero peticionFichero() const;
    EntornoCenso entorno() const;
    qsizetype clubes() const;
    bool escribir(const FicheroCenso& x);
    bool exportar(Escritor e);
    DatosLibro datosLibro() const;

    ProgramState& s;
    ModoCenso modo_ = ModoCenso::Socios;
    QString altasCompletas_;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
              *Check5 = nullptr, *Check6 = nullptr;
    ui::ModelListView* ListView1 = nullptr;
    ModeloCenso* modelo_ = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace exportar
