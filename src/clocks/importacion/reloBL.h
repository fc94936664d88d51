#pragma once

// The import of a club race's arrivals from the Benzing Live exports of its
// members: the club box takes the club's export folder, the race box the
// race, "Co&menzar" stages every export of the folder and the member and
// pigeon lists show what was staged; "Grabar" stores it into the race.

#include "clocks/arrivals/CarreraImportacion.h"
#include "core/NombresVentanas.h"

#include <QDialog>
#include <QPointer>

class ProgramState;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {
class ListView;
}

namespace importacion {

class reloBL : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::reloBL;

    explicit reloBL(ProgramState& state, QWidget* parent = nullptr);

    void ListarArchivosBenzingLive();
    void ListarSociosLlegadas();
    void ListarPalomasLlegadas();
    // "Co&menzar".
    void Comenzar();
    // "Grabar".
    void Grabar();

    const llegadas::ContextoCarrera& contexto() const { return ctx_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    bool filtrar(QObject* o, QEvent* e);
    void salirClub();
    QWidget* salirConcurso();
    void palomasDe(int fila);
    void volverA(QWidget* caja);

    ProgramState& s;
    bool confutm_ = true;
    llegadas::ContextoCarrera ctx_;
    QPointer<QWidget> retener_;
    bool comprobando_ = false;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame9 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
              *Text15 = nullptr, *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr,
              *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr, *ListView3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace importacion
