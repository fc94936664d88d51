#pragma once

// The census import: one loft's census read from the federation's workbook
// or its printout, its holders found among the members by the licence kind
// the census carries, and the census stored into the season.

#include "core/NombresVentanas.h"
#include "exchange/census/Censo.h"
#include "exchange/otherimport/Fichero.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace census {

class Idatosexc : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Idatosexc;
    explicit Idatosexc(ProgramState& state, QWidget* parent = nullptr);

    void ArchivoAbrir();
    void LeerCensoExcel();
    void LeerCensoTexto();
    void BuscarTitulares(QRadioButton* opcion);
    void GrabarCenso();
    void RevisarCensoFerlan();
    void GrabarCensoFerlan();

    QString licen1, licen2;
    // The Ferlan export: the database's path, the member's club there and the
    // verdict of the last review ("NO" nothing marked, "SI" marked, empty none).
    QString rutau, clubu, prep;

private:
    void Command4_Click();
    void Command1_Click();
    void Orden_Click();
    void Command5_Click();
    void Command9_Click();
    bool licenciaElegida();
    void mostrar(const Censo& c);
    QList<FilaCenso> filas() const;

    ProgramState& s;
    otherimport::FicheroElegido fichero_;
    bool libroLeido_ = false; // the census shown came from a workbook of this window

    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QRadioButton *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr, *Frame6 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr,
              *Text17 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr;
};

} // namespace census
