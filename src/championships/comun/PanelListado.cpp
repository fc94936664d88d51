/*
 * Shows a small panel that asks for a folder and writes a listing into it. Opening it moves the
 * focus to the box, and the event filter reacts to that by loading the configured folder; leaving
 * the box tidies what was typed. The window owns the meaning of the two buttons and calls grabar
 * with its lines.
 */
#include "championships/comun/PanelListado.h"

#include "championships/comun/GrabarListado.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Widgets.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

PanelListado::PanelListado(ProgramState& state, QWidget* parent, const QString& titulo,
                           const QString& nombreSi, const QString& nombreNo)
    : QGroupBox(titulo, parent), s(state) {
    setObjectName(u"Frame1"_s);
    auto* h = new QHBoxLayout(this);
    h->addWidget(ui::label(this, u"Ruta :"_s, u"Label2"_s));
    Text1 = ui::lineEdit(this, u"Text1"_s); // a folder, never stored
    h->addWidget(Text1, 1);
    si_ = ui::button(this, u"&Si"_s, nombreSi);
    no_ = ui::button(this, u"&No"_s, nombreNo);
    h->addWidget(si_);
    h->addWidget(no_);
    // The box gets its folder only through this filter; without it the box would open empty.
    Text1->installEventFilter(this);
    hide();
}

void PanelListado::abrir() {
    show();
    Text1->setFocus();
}

QString PanelListado::carpeta() const {
    return Text1->text();
}

bool PanelListado::grabar(const QString& nombre, const QStringList& lineas,
                          const QString& nombrePdf) {
    // On failure the panel stays open, so the user can correct the folder and try again.
    if (!grabarListado(s, parentWidget(), Text1->text(), nombre, lineas, nombrePdf)) {
        return false;
    }
    hide();
    return true;
}

bool PanelListado::eventFilter(QObject* o, QEvent* e) {
    const bool foco = e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
    // Focus events that isOwnFocusChange turns down leave the text alone, so a typed folder is not
    // overwritten by them.
    if (o == Text1 && foco && ui::isOwnFocusChange(e)) {
        if (e->type() == QEvent::FocusIn) {
            // Each entry reads the setting again and replaces whatever was typed before; selecting
            // it all lets the next key replace it.
            const QString carpeta = db::textOrEmpty(s.rsConfig, u"confmsdos"_s);
            Text1->setText(carpeta.isEmpty() ? u"A:"_s : carpeta);
            Text1->selectAll();
        } else {
            QString t = Text1->text();
#ifdef Q_OS_WIN
            // Capitals, as drive letters are written; where names keep their
            // letter case that would be another folder.
            t = t.toUpper();
#endif
            Text1->setText(t.isEmpty() ? u"A:"_s : t);
        }
    }
    // The event still goes on to the box, which needs it for its own focus handling.
    return QGroupBox::eventFilter(o, e);
}

} // namespace campeonatos
