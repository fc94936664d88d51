#pragma once

// The ring rules live below the lookups and the pigeon windows alike.
#include "common/anillas/Anillas.h"
