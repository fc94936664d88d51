#pragma once

// The venue arrivals window's member and pigeon lists with their keys, and
// its "Grabar": what the window hands over of its controls, and the lists'
// and the store's behaviour over the staging table.

#include "platform/ui/WidgetsFwd.h"
#include "venue/llegadas/GrabarLlegadas.h"

#include <QObject>

class ProgramState;
class QWidget;

namespace colombodromo {

class ParteLlegadas : public QObject {
    Q_OBJECT
public:
    struct Controles {
        QWidget* ventana = nullptr;
        QLineEdit* Text2 = nullptr; // the venue club
        QLineEdit* Text3 = nullptr; // the race
        ui::ListView* ListView1 = nullptr;
        ui::ListView* ListView2 = nullptr;
        QGroupBox* Frame9 = nullptr; // "Grabando Palomas"
        QProgressBar* ProgressBar1 = nullptr;
        QLineEdit* Text9 = nullptr;      // the result line
        QPushButton* Command3 = nullptr; // "Grabar"
    };

    // Gives the lists their columns and takes their mouse, keys and focus.
    ParteLlegadas(ProgramState& s, const Controles& c);

    // ListView1: the staged members of the race in Text3, the first selected.
    void ListarSociosConcurso();
    // ListView2: the staged rows of the member selected; emptied without a
    // race in Text3 or a member listed.
    void ListarPalomasSocio();
    // The end of a reading: both lists; "Grabar" enabled with members listed,
    // and the focus then in the member list.
    void mostrarLeidas();
    // "Grabar": asks, then stores the race's staged rows with the progress
    // frame shown; "Palomas Grabadas : n" and "Grabar" disabled after.
    void GrabarLlegadas(const MarcoLlegadas& m);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void palomasDe(int fila);
    QString codigo() const;

    ProgramState& s;
    Controles c;
};

} // namespace colombodromo
