#pragma once

#include "support/Beschreibungskontext.h"
#include "support/Figurentest.h"

// The descriptions and the core, started in description mode.
using FiguratTest = Figurentest<Beschreibungsfenster, KontextTest<Beschreibungsfenster>>;
