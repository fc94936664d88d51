#pragma once

// The venue import window, in its Tipes (IdatosColT) and Benzing
// (IdatosColB) forms: the source chosen in the list, the venue club named
// (and, for pigeons, the ring year), the vendor's venue database opened from
// the clock registry, the listing's rows in ListView1 for "Grabar", and the
// venue arrivals window opened for "Enceste/Llegada".

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "venue/imports/AsPalomas.h"
#include "venue/imports/GrabarSociosPalomas.h"
#include "venue/imports/ImportacionColombodromo.h"

#include <QDialog>

class ProgramState;

namespace venue {

class IdatosCol : public QDialog {
    Q_OBJECT
public:
    IdatosCol(ProgramState& state, Proveedor proveedor, QWidget* parent);
    ~IdatosCol() override;

    const FormaImportacion& forma() const { return forma_; }

    // The open-file dialog of the drive box: RutaFichero and TituloFichero
    // of the file chosen; a cancel leaves them.
    void ArchivoAbrir();

    // What the listings and the stores read: the source entry last chosen,
    // the club code kept from the club box, the venue database's path and
    // the year as the year box was left.
    QString wfich, cclubt, ruta, anoGuardado;

    QListWidget* List1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // "Grabar" after a listing: shown when it listed rows; once a store
    // disabled it (deshabilitarGrabar) it stays so while the window is open.
    void mostrarGrabar(bool filas);
    void deshabilitarGrabar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void construir();
    void conectar();
    void cargar();
    void Combo1_Click();
    void elegirFuente(bool dobleClic);
    void Text2_LostFocus();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void opcionElegida();
    void Command6_Click();
    void listarSocios();
    void marcoAno();
    void abrirLlegadas();
    // Whether a listing of the Tipes window has a database to read; says
    // so when none is open.
    bool hayBase();
    // A listing's rows appended to ListView1 (Parts of the listings); with
    // `terminado`, "Proceso Terminado" in Text1.
    void listar(const std::function<Listado(const AvanceColombodromo&)>& listado,
                bool terminado = true);
    void ListarSocios();
    void ListarPalomas();
    void ListarPalomasAnilla();
    // ListView1's rows as the stores read them: by caption, ticks included.
    ListaColombodromo filasLista() const;
    void GrabarSociosPalomas();
    void ClasificarAsPalomas();
    void ImprimirAsPalomas();
    void Command7_Click();
    QString anoTemporada() const;

    ProgramState& s;
    const FormaImportacion& forma_;
    bool tipes_;
    bool grabarBloqueado_ = false;
    ClasificacionAsPalomas asPalomas_; // the ranking listed, in its order
};

class IdatosColT final : public IdatosCol {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IdatosColT;
    explicit IdatosColT(ProgramState& state, QWidget* parent = nullptr);
};

class IdatosColB final : public IdatosCol {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IdatosColB;
    explicit IdatosColB(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace venue
