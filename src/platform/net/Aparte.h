#pragma once

// Work that waits on the network, run beside the window's thread: the window
// keeps painting and its timers keep firing while keys and clicks wait.
// Another wait of the same kind asked meanwhile (by a timer) is refused
// rather than nested.

#include <functional>

namespace net {

// Runs `trabajo` on a thread of its own and returns when it ends. From the
// window's thread `alEsperar` runs there between the event rounds (to hand
// over what the work reported); from any other thread `trabajo` runs in it.
// False, and nothing run, when `enCurso` says a wait of this kind is under
// way.
bool aparte(bool& enCurso, const std::function<void()>& trabajo,
            const std::function<void()>& alEsperar = {});

} // namespace net
