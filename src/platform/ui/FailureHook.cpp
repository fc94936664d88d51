#include "platform/ui/FailureHook.h"

#include <QDebug>

namespace ui {

void reportFailure(const FailureHook& hook, const QString& problem) {
    if (hook) {
        hook(problem);
    } else {
        qWarning().noquote() << problem;
    }
}

} // namespace ui
