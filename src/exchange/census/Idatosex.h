#pragma once

// The census printout import: a loft's census printout read and its rings
// the season lacks added as pigeons of the member named by licence.

#include "core/NombresVentanas.h"
#include "exchange/census/Censo.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

#include <optional>

class ProgramState;

namespace census {

// A census printout read under the busy pointer; a file that does not read
// is said once and nothing comes back, the pigeon lines it leaves out are
// named in one notice.
std::optional<Censo> leerImpreso(ProgramState& s, const QString& ruta, CuentaTexto cuenta);

class Idatosex : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Idatosex;
    explicit Idatosex(ProgramState& state, QWidget* parent = nullptr);

    void ArchivoAbrir();
    void LeerCensoPRN();
    void GrabarCensoPRN();

    QString sfichero, arch, sclub, licen1, licen2, tanden;
    int paloma = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Text2_GotFocus();
    void Text2_LostFocus();
    void Command1_Click();

    ProgramState& s;
    std::optional<SocioCenso> socio_; // the member found from Text2
    QList<FilaCenso> filas_;          // the pigeons listed

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace census
