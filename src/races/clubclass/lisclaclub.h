#pragma once

// The club classification window: one race's classification restricted to
// the pigeons of one club (the whole race without a club), under the race's
// and the club's figures. Its opener hands it the race and club codes as
// typed; the header and the list follow from a 10 ms timer after it opens.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/clubclass/ClasificacionClub.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class ProgramState;

namespace clasifclub {

class lisclaclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::lisclaclub;
    lisclaclub(ProgramState& state, const QString& codigo, const QString& club,
               QWidget* parent = nullptr);

    // The timer's one tick: the header, then the list.
    void Timer1_Timer();
    void ListarClasificacionClub();
    void BuscarAnilla();

    ui::ListView* lista() const { return ListView1; }
    bool temporizadorActivo() const;

    // "Aceptar" of "Z Influencia": the arrivals of the typed group across
    // every club, in place of the club list until an option is clicked.
    void ListarClasificacionZona();
    // "&Impresora": the list into clasifg, then the configured template.
    void ImprimirClasificacion();

private:
    void construir();
    void cargar();
    void MostrarCabeceraClub();
    void ponerColumnas(bool nacionalRegional);
    // The rows in place of the list's, the progress frame shown while they go in.
    void llenarLista(const std::vector<QStringList>& filas);
    void ponerColumnas(const std::vector<Columna>& columnas);
    void opcion();

    ProgramState& s;
    QString wcodig, wclub;
    int ano_ = 0;
    QString zczs_, comunidad_; // of the configuration
    bool confutm_ = true;
    bool nr_ = true;
    // The group code of the zone listing the list holds; none for the club list.
    std::optional<QString> zona_;
    bool zonaNr_ = true;
    DatosClub datos_; // read when the window opens
    CabeceraClub cabecera_;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label15 = nullptr, *Label18 = nullptr,
           *Label13 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QCheckBox* Asterisco = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace clasifclub
