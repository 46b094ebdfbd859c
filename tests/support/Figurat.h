#pragma once

#include "support/Figurentest.h"
#include "support/Umgebung.h"
#include "ui/HauptF.h"

// The program started: description mode on after the fresh start.
using FiguratTest = Figurentest<HauptF, ProgrammTest>;
