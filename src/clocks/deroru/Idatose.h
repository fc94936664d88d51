#pragma once

// The import of a Deroru program's race printout: the user names a race of
// the calendar year's season, reads the printout saved as text, and the
// printout's pigeons that the season lacks are added to it with the owner
// their clock number names. Nothing is written into the race's rows. The
// window works on its own connection to that season, whatever the working
// season is.

#include "clocks/deroru/ImpresoDeroru.h"
#include "core/NombresVentanas.h"
#include "platform/db/Database.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace relojes {

class Idatose : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Idatose;

    explicit Idatose(ProgramState& state, QWidget* parent = nullptr);
    ~Idatose() override;

    // The calendar year's season file this window works on.
    QString archivoTemporada() const { return ruta_; }

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr,
              *Text17 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void abrirTemporada();
    void reiniciar();
    void elegirConcurso();
    void LeerTxt();
    bool ArchivoAbrir();
    void ImportarListaDeroru();
    void mostrarSocio();
    void GrabarPalomasListaDeroru();
    bool hayConcursos();

    ProgramState& s;
    db::Database pal_;
    QString ruta_;
    QString archivo_; // the chosen printout; kept for the next reading
    QList<deroru::FilaImpresa> filas_;
};

} // namespace relojes
