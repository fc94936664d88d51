#pragma once

// The import of another race program's race: one file read into the race
// boxes and the pigeon list (with the joint workbook's clubs), which the user
// checks and may correct, then "Grabar" stores it whole.

#include "core/NombresVentanas.h"
#include "exchange/otherimport/Fichero.h"
#include "exchange/otherimport/LecturaTormel.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace otherimport {

class IdatosTormel : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IdatosTormel;
    explicit IdatosTormel(ProgramState& state, QWidget* parent = nullptr);

    void ArchivoAbrir();
    // The decimal mark "Sustituir Punto por Coma" asks for; no step calls it.
    QString coma(const QString& numero) const;

    void List1_DblClick();
    void GrabarConcursoImportado();
    void done(int r) override;

private:
    void Command1_Click();
    void Command3_Click();
    void Command5_Click();
    void LeerConcursoExcel();
    void LeerConcursoHojas();
    void LeerConcursoDBF();
    // Fills the window from a reading that went well.
    void mostrar(const LecturaTormel& l, bool conClubes, bool tabla);

    ProgramState& s;
    FicheroElegido fichero_;
    QString wfich;
    ui::ChangeWatch* tecleado_ = nullptr;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
              *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QCheckBox* Check1 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace otherimport
