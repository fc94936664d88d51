#pragma once

// The season fixture lives in tests/support; include it from there.
#include "tests/support/Temporada.h"
