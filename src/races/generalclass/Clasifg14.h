#pragma once

// The general classification windows of one race (the race list's chosen
// race, in ClaveSeleccionada): Clasifg14 for the seasons after 2013 and
// Clasifg, the reduced window of the seasons up to 2013 that Ctrl+8 also
// opens. One window class; the generation names what differs (summary,
// layouts, buttons, the listing).

#include "common/lookups/Busqueda.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/generalclass/DatosVentana.h"
#include "races/generalclass/LibroClasificacion.h"
#include "races/generalclass/ListarClasificacion.h"
#include "races/generalclass/ResumenConcurso.h"

#include <QDialog>
#include <QString>
#include <functional>

class ProgramState;

namespace clasifgeneral {

// The search of the listings: asks for a value through the search dialog of
// its kind and selects the first row that shows it in `columna` (-1: in one
// of the columns after the first), letter case aside; not found, "No se ha
// encontrado" and the selection stays (the first row when none was
// selected). The list has the focus at the end.
void buscarEnLista(ProgramState& s, lookups::TipoBusqueda tipo, ui::ListView* lista,
                   QWidget* parent, int columna = -1);
// The ring search of the classification lists (BuscaA).
void buscarAnillaEnLista(ProgramState& s, ui::ListView* lista, QWidget* parent);

// The texts of every row of a list, column by column, as the prints and
// workbooks read what the list shows.
std::vector<QStringList> textosFilas(const ui::ListView* l);

// What a classification window's header boxes and labels show, each found
// by its name; a control the window lacks reads empty.
CabeceraMostrada cabeceraMostrada(const QWidget& ventana);

// Widens the columns of a classification list that would cut their caption
// or the texts of the first rows.
void ajustarColumnas(ui::ListView* l);

class VentanaClasificacion : public QDialog {
    Q_OBJECT
public:
    VentanaClasificacion(ProgramState& state, Generacion g, QWidget* parent);

    // The opening run (the timer's first tick) and "Comenzar".
    void Timer1_Timer();
    void Command6_Click();
    void BuscarAnilla();

    ui::ListView* lista() const { return ListView1; }
    ui::ListView* clubes() const { return ListView2; }
    bool temporizadorActivo() const;
    const QString& codigo() const { return wcodig; }
    // The values the print, zone summary and workbooks take.
    const Resumen& resumen() const { return resumen_; }
    const Configuracion& configuracion() const { return conf_; }
    bool nacionalRegional() const { return nr_; }
    QString textoCaja(const QString& nombre) const;

    // "&Imprimir", "Reumen Zona de Influencia" and its "Cancelar".
    void ImprimirClasificacion();
    void Command7_Click();
    void Command8_Click();
    ui::ListView* zonas() const { return ListView3; }
    bool zonaVisible() const;

    // "Exportar a Excel": the classification sheet, or a new workbook with
    // the flight times.
    void ExportarPlantillaExcel();
    void ExportarClasificacionExcel();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);

private:
    void construir();
    void cargar();
    void ResumenConcurso();
    void ListarClasificacion(Variante v);
    void botonesPorFilas(bool filas);
    ValoresLibro valoresLibro() const;

    ProgramState& s;
    Generacion g_;
    Configuracion conf_;
    CabeceraCarrera cabecera_;
    QString wcodig;
    QString clase_;
    bool nr_ = false;
    Resumen resumen_;
    QString nombclub;
    bool seleccionConFilas_ = false;
    bool ejecutando_ = false;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label15 = nullptr, *Label13 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label20 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text13 = nullptr;
    ui::ListView* ListView1 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    ui::ListView* ListView3 = nullptr;
    QPushButton* Command8 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr;
    QCheckBox* Asterisco = nullptr;
    QCheckBox* Puntos1 = nullptr;
    QTimer* Timer1 = nullptr;
};

class Clasifg14 : public VentanaClasificacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Clasifg14;
    explicit Clasifg14(ProgramState& state, QWidget* parent = nullptr);
};

class Clasifg : public VentanaClasificacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Clasifg;
    explicit Clasifg(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace clasifgeneral
