#pragma once

// The import of a club race's arrivals from the Tipes clock programs: the
// club and race boxes set the race context, "Co&menzar" stages the pigeons
// of the race in Informe.mdb, and the member and pigeon lists show what was
// staged for checking. The rules live in clocks/arrivals and in this
// folder's reading; the window gathers its boxes and shows the results.

#include "clocks/arrivals/CarreraImportacion.h"
#include "core/NombresVentanas.h"

#include <QDialog>
#include <QPointer>

class ProgramState;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {
class ListView;
}

namespace importacion {

class relojT : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::relojT;

    explicit relojT(ProgramState& state, QWidget* parent = nullptr);

    // Refill the member list from the staging table for the race in the race
    // box, then the pigeon list for the member selected.
    void ListarSociosImportacion();
    void ListarPalomasImportacion();

    // "Co&menzar".
    void Comenzar();
    // "Grabar": the staged rows of the race into the season.
    void Grabar();

    const llegadas::ContextoCarrera& contexto() const { return ctx_; }
    const QString& club() const { return club_; }

protected:
    // The Tauris window is this one without the Tipes parts: no drive, club
    // conditions, codes, reading kind or designations; the race kind shown in
    // Label11, no club conditions for the race, and a file read by "Co&menzar".
    enum class Variante { Tipes, Tauris };
    relojT(ProgramState& state, Variante v, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void abrir();
    bool filtrar(QObject* o, QEvent* e);
    // What a box left does; the box to go back to, or nullptr.
    QWidget* alSalir(QObject* o);
    QWidget* comprobarClub();
    QWidget* comprobarConcurso();
    void codigo(QLineEdit* caja);
    void unidadC();
    void palomasDe(int fila);
    void volverA(QWidget* caja);
    // The end of a reading: the lists refilled, "Grabar" by them, the notice.
    void terminar(const QString& aviso);
    void comenzarTauris();

    ProgramState& s;
    bool tauris_ = false;
    bool tipedos_ = false;
    bool confutm_ = true;
    QString club_; // the club box when it was left
    llegadas::ContextoCarrera ctx_;
    QPointer<QWidget> retener_;
    bool comprobando_ = false;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame6 = nullptr,
              *Frame7 = nullptr, *Frame9 = nullptr, *Frame10 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr,
              *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text20 = nullptr,
              *Text21 = nullptr, *Text22 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label11 = nullptr, *Label13 = nullptr;
    QCheckBox* Check1 = nullptr;
    QListWidget* List1 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

// The import of a club race's arrivals from a Tauris export file.
class relojTauri : public relojT {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::relojTauri;

    explicit relojTauri(ProgramState& state, QWidget* parent = nullptr)
        : relojT(state, Variante::Tauris, parent) {}
};

} // namespace importacion
