#pragma once

// The utilities hub: the imports, the exports and the maintenance tools of
// the program on three tabs, each command opening its window modally.

#include "core/NombresVentanas.h"
#include "exchange/hub/EntradasImpExp.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <vector>

class ProgramState;
class QTabWidget;

namespace impexp {

class ImpExp : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::ImpExp;
    explicit ImpExp(ProgramState& state, QWidget* parent = nullptr);
    ~ImpExp() override;

    void done(int r) override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    QWidget* paginaImportar();
    QWidget* paginaExportar();
    QWidget* paginaUtilidades();
    void cargar();
    void federaciones();
    void puertas();
    // What writes the season is offered only for the calendar season.
    void puertasTemporada();
    bool puedeLeerTipes() const;
    void elegirPestana(int indice);
    void resaltar(int fila);
    void elegirEntrada();
    void datosGenerales();
    void aceptarPrograma();
    void tipoImportacion(bool automatica);
    void leerMega();
    void salir();
    // Opens `ventana` modally for the command `orden` (its caption names a
    // window not built yet); `boton` goes to BotonPulsado first when given.
    void abrir(QLatin1String ventana, QPushButton* orden, const QString& boton = {});
    void abrir(QLatin1String ventana, const QString& orden, const QString& boton = {});
    void colocarMarco(QGroupBox* marco);
    void habilitarMenus(bool si);

    ProgramState& s;
    std::vector<EntradaExportar> entradas_;

    QTabWidget* TabStrip1 = nullptr;
    QWidget *Frame1_0 = nullptr, *Frame1_1 = nullptr, *Frame1_2 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr,
                *Command13 = nullptr, *Command18 = nullptr, *Command20 = nullptr,
                *Command32 = nullptr, *Command33 = nullptr;
};

} // namespace impexp
