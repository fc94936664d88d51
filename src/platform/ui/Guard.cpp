#include "platform/ui/Guard.h"

#include "platform/db/Error.h"
#include "platform/db/OpenTransactions.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QDebug>
#include <QEvent>

using namespace Qt::StringLiterals;

namespace ui {

void showError(Dialogs* dialogs, const QString& text) {
    if (dialogs) {
        dialogs->message(text, Buttons::Ok, Icon::Critical, u"Aviso"_s);
    } else {
        qWarning().noquote() << text;
    }
}

bool guard(Dialogs* dialogs, const std::function<void()>& action, const QString& antes) {
    db::OpenTransactions abiertas;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        abiertas.rollBackNewer();
        showError(dialogs, antes + db::errorText(e));
    }
    return false;
}

bool guardEvent(Dialogs* dialogs, const QEvent* event, const std::function<bool()>& filter) {
    bool tomado = false;
    if (!guard(dialogs, [&] { tomado = filter(); })) {
        return event->type() == QEvent::KeyPress;
    }
    return tomado;
}

void onClicked(QAbstractButton* button, Dialogs* dialogs, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [dialogs, action = std::move(action)] { guard(dialogs, action); });
}

} // namespace ui
