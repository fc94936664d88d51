#pragma once

// What the arrival import windows share: the club and race boxes with the
// race's data, the member and pigeon lists over the staging table, the
// reading under the busy pointer and "Grabar". Each window adds its own boxes
// and reading, and says what its club and race boxes do when left.

#include "clocks/arrivals/CarreraImportacion.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QPointer>
#include <QScopeGuard>

#include <functional>
#include <optional>

class ProgramState;
class QBoxLayout;
class QGridLayout;
class QKeyEvent;

namespace llegadas {
struct OpcionesGrabarImportadas;
}

namespace ui {
class FormBehaviour;
} // namespace ui

namespace importacion {

class VentanaImportacion : public QDialog {
    Q_OBJECT
public:
    // Refill the member list from the staging table for the race in the race
    // box, then the pigeon list for the member selected.
    void ListarSocios();
    virtual void ListarPalomas();

    // "Co&menzar".
    virtual void Comenzar() = 0;
    // "Grabar": the staged rows of the race into the season.
    void Grabar();

    const llegadas::ContextoCarrera& contexto() const { return ctx_; }

protected:
    VentanaImportacion(ProgramState& state, QWidget* parent);

    // The parts, each made once and laid down by the window.
    // Club (Text2, Text7) and race (Text3, Text8); the names span `ancho` columns.
    QGridLayout* cajasClubConcurso(int ancho);
    // The race's data as stored: Text4, Text15 .. Text22.
    QGridLayout* datosConcurso();
    // Frame2 with the member (ListView1) and pigeon (ListView2) lists; `live`
    // gives the Benzing Live window's columns.
    QGroupBox* listasLlegadas(bool live);
    // Text9, Text10, the progress frame and the three buttons.
    void pie(QBoxLayout* raiz);
    // The buttons, the lists' keys, the club help and the box watch.
    ui::FormBehaviour* conectar();

    // What a box left does; the box to go back to, or nullptr.
    virtual QWidget* alSalir(QObject* o) = 0;
    // The options of the store; false when there is nothing to ask about.
    virtual bool opcionesGrabar(int grabar, llegadas::OpcionesGrabarImportadas& o) = 0;

    // The race found shown in its boxes.
    void mostrarConcurso(const llegadas::FichaConcurso& f);
    // A race whose club has no conditions for it: said, its boxes emptied.
    QWidget* sinCondiciones();

    // A reading: `leyendo` in Text10 and the busy pointer with "&Salir" off
    // while `leer` runs (with the progress frame shown when `barra`). A
    // reading stopped shows its message and gives nothing.
    template <class Leer>
    auto leerEsperando(const QString& leyendo, bool barra, Leer&& leer)
        -> std::optional<decltype(leer())> {
        empezarLectura(leyendo, barra);
        auto fin = qScopeGuard([this] { acabarLectura(); });
        auto r = leer();
        fin.dismiss();
        acabarLectura();
        if (r.detenida) {
            detenida(r.mensaje);
            return std::nullopt;
        }
        return r;
    }
    // The end of a reading: the lists refilled, "Grabar" by them, the notice.
    void terminar(const QString& aviso);
    // The lists refilled and "Grabar" by them.
    void mostrarLeidas();
    void palomasDe(int fila);
    void volverA(QWidget* caja);

    bool eventFilter(QObject* o, QEvent* e) override;

    ProgramState& s;
    bool confutm_ = true;
    llegadas::ContextoCarrera ctx_;

    QGroupBox *Frame2 = nullptr, *Frame9 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text7 = nullptr,
              *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr,
              *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    bool filtrar(QObject* o, QEvent* e);
    void empezarLectura(const QString& leyendo, bool barra);
    void acabarLectura();
    void detenida(const QString& mensaje);

    QPointer<QWidget> retener_;
    bool comprobando_ = false;
    bool barra_ = false;
};

// The member list's columns from "Licencia" to "Huso".
QList<ui::ListColumn> columnasSocios();
// The pigeon list's: "Nº" (aligned `numero`) to "Rossor", the short marks
// aligned `centro`, then `ultima`.
QList<ui::ListColumn> columnasPalomas(Qt::Alignment numero, Qt::Alignment centro,
                                      const ui::ListColumn& ultima);

// A key in the member list `socios` or the pigeon list `palomas` (`o`, the
// list it was typed in): Down and Up show the pigeons of the line the arrow
// selects, the same line at either end (`palomasDe` gets its place; the list
// moves its own selection afterwards); Enter goes to the pigeon list, and any
// other character typed does nothing (no search by typing); Escape in the
// pigeon list goes back to the members. True when the key is used up.
bool teclaListas(QObject* o, const QKeyEvent* k, ui::ListView* socios, ui::ListView* palomas,
                 const std::function<void(int)>& palomasDe);

// A box as wide as `caracteres` characters.
void anchoDe(QLineEdit* e, int caracteres);
// A label naming `caja`, whose access key goes to it.
QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja);

} // namespace importacion
