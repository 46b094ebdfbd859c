#pragma once

#include "support/Figurentest.h"
#include "support/Kernkontext.h"

// The core alone, started.
using Kerntest = KontextTest<Kernfenster>;
using FiguratTest = Figurentest<Kernfenster, Kerntest>;
