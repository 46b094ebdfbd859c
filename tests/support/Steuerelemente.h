#pragma once

#include <initializer_list>

#include "platform/Steuerelement.h"

// Controls of different kinds walked in one loop, each taken from its
// window's accessor; a failure message names one by its Name().
using Steuerelemente = std::initializer_list<const plattform::Steuerelement*>;
