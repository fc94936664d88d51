#include "core/MenuSwitches.h"

namespace core {

void MenuSwitches::setEnabled(const QString& key, bool enabled) {
    enabled_.insert(key, enabled);
    if (apply_) {
        apply_(key, enabled);
    }
}

void MenuSwitches::setEnabled(const QStringList& keys, bool enabled) {
    for (const QString& key : keys) {
        setEnabled(key, enabled);
    }
}

bool MenuSwitches::isEnabled(const QString& key) const {
    return enabled_.value(key, true);
}

void MenuSwitches::attach(Apply apply) {
    apply_ = std::move(apply);
    if (apply_) {
        for (auto it = enabled_.cbegin(); it != enabled_.cend(); ++it) {
            apply_(it.key(), it.value());
        }
    }
}

} // namespace core
