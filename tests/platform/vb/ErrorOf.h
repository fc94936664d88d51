#pragma once

#include "platform/vb/Error.h"

namespace vbtest {

// The error number a call raises, 0 when it raises none.
template <typename F> int errorOf(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace vbtest
