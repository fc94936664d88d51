#pragma once

#include "platform/ui/WidgetsFwd.h"

#include <QGroupBox>

class ProgramState;

namespace campeonatos {

// The panel in which a championship's text listing is given its folder:
// "Ruta :" and the folder box Text1, which takes the configured folder each
// time the user enters it ("A:" when none is configured), then "&Si" and
// "&No" under the names the window gives them. Hidden until opened.
class PanelListado : public QGroupBox {
    Q_OBJECT
public:
    PanelListado(ProgramState& s, QWidget* parent, const QString& titulo, const QString& nombreSi,
                 const QString& nombreNo);

    // Shows the panel with the focus in the folder box.
    void abrir();
    QString carpeta() const;
    // The listing into the folder typed (grabarListado); the panel closes
    // once it is written and stays with the folder typed when it is not.
    bool grabar(const QString& nombre, const QStringList& lineas, const QString& nombrePdf = {});
    QPushButton* si() const { return si_; }
    QPushButton* no() const { return no_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ProgramState& s;
    QLineEdit* Text1 = nullptr;
    QPushButton* si_ = nullptr;
    QPushButton* no_ = nullptr;
};

} // namespace campeonatos
