#pragma once

// The frame the race export windows share (the race exchange export, the
// national race export and the fancier's race export): the message list,
// the end text and the bar with the window's buttons, the progress the
// writers drive, the steps before a file is written and the messages of one
// that could not be, and the way back to a box whose check failed. A window
// makes its own boxes and lists, lays the shared parts (ponerPie, or its
// own place for them) and gives its boxes' checks (alEntrar, alSalir).

#include "exchange/export/ExportarConcurso.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class ProgramState;
class QBoxLayout;
class QHBoxLayout;

namespace ui {
struct ListColumn;
} // namespace ui

namespace exportar {

class VentanaExportacion : public QDialog {
    Q_OBJECT
protected:
    // The window named and titled, the installation's values read, and the
    // shared parts made: List1, Text3 and ProgressBar1 (these two hidden,
    // keeping their room).
    VentanaExportacion(ProgramState& state, QLatin1String nombre, const QString& titulo,
                       QWidget* parent);

    // The foot under the lists: List1 five lines high, and beside it the
    // caption Label3 (`estado`), Text3 and the bar over a row of `botones`.
    void ponerPie(QBoxLayout* raiz, const QString& estado, const QList<QPushButton*>& botones);
    // `botones` at the right end of a row, none of them the window's
    // default button.
    QHBoxLayout* filaBotones(const QList<QPushButton*>& botones);
    // The window's keys, the race lookup from F1 in `concurso` and the
    // status text "Escribir el Codigo del Concurso    F1 : Ayuda" while the
    // window is active; once its controls are made.
    void instalar(QLineEdit* concurso);

    // The writers' progress: Label3's caption (the window repainted) when
    // the window has one, the bar by hundredths.
    Progreso progreso();

    // Where a drive without its disc is said: before the question, after
    // it, or not at all (the writer then names the folder it could not use).
    enum class Disco { AntesDePreguntar, TrasPreguntar, NoMirar };
    // The steps before a file goes to `destino`: "Ponga un Disco en la
    // Unidad A" for the drive A:, the message list emptied and the bar
    // shown, then "¿Desea Comenzar Ahora?"; its Yes sets `escritos` to 0. A
    // drive without its disc says "Unidad A sin Disco" and gives the focus
    // to `foco`. Whether the file may be written; when not, the bar is back
    // at its start.
    bool comenzar(const QString& destino, Disco disco, QWidget* foco, int& escritos);
    // Runs a file's writing: a file, folder or database error is said once
    // (title "Aviso", critical), a record that does not fit as `registro`
    // words it (its own message by default). What `escribir` returned, or
    // false after an error; a run that wrote nothing leaves the bar at its
    // start and the message list empty.
    bool grabarConAviso(const std::function<bool()>& escribir,
                        const std::function<QString(const text::RecordError&)>& registro = {});
    // The end of a run: `archivos` + " Archivos copiados" in the message
    // list when given, and "Proceso Terminado" shown.
    void terminado(std::optional<int> archivos = std::nullopt);
    // The message list emptied and the end text and the bar hidden, as a
    // race box taking the focus leaves them.
    void limpiarPie();
    // "&Salir": the status text "Mandar Concurso a la unidad A", the window
    // closed.
    void salir();

    // The Tab key's order through `controles`.
    void ordenTab(const QList<QWidget*>& controles);
    // A preview list named `nombre` with `columnas`.
    ui::ListView* nuevaLista(const QString& nombre, const QList<ui::ListColumn>& columnas);
    // The preview under `raiz`: the race's list four rows high over its
    // pigeons' list, which takes the room left.
    void ponerVista(QBoxLayout* raiz, ui::ListView* carrera, ui::ListView* palomas);
    // A preview's rows into its lists, each column as wide as the texts it
    // shows (the pigeons' measured on their first 50 rows), the lists
    // scrolling sideways.
    static void llenarVista(ui::ListView* carrera, const std::vector<FilaVista>& filasCarrera,
                            ui::ListView* palomas, const std::vector<FilaVista>& filasPalomas);

    // The boxes' checks, for the boxes the window filters: `caja` taking
    // the focus, and leaving it (the box the focus goes back to when the
    // check fails, or none). Run by the user's own focus changes only, not
    // while the focus is being taken back, under the guard of every user
    // action.
    virtual void alEntrar(QObject* caja) = 0;
    virtual QWidget* alSalir(QObject* caja) = 0;
    bool eventFilter(QObject* o, QEvent* e) override;

    ProgramState& s;
    Entorno entorno_;

    QListWidget* List1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

private:
    QPointer<QWidget> retener_;
};

} // namespace exportar
