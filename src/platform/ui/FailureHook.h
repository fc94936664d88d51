#pragma once

#include <QString>
#include <functional>

namespace ui {

// Where the scripted test services report a dialog or window nobody announced.
// The test environment makes it fail the running test.
using FailureHook = std::function<void(const QString& problem)>;

// Calls the hook, or warns on the console when there is none.
void reportFailure(const FailureHook& hook, const QString& problem);

} // namespace ui
