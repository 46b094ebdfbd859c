#pragma once

#include <initializer_list>

#include "platform/Fenster.h"
#include "platform/Steuerelement.h"

// Controls of different kinds walked in one loop, each taken from its
// window's accessor; a failure message names one by its Name().
using Steuerelemente = std::initializer_list<const plattform::Steuerelement*>;

// Typing on the headless platform: each key reaches the window's KeyDown, or
// else the field, where it replaces the text that is selected.
inline void TippeIn(plattform::Fenster& fenster, plattform::EditFeld& feld, const std::string& text) {
  fenster.BenutzerFokus(&feld);
  for (char c : text)
    if (!fenster.BenutzerTaste(std::string(1, c))) feld.BenutzerSetztText((feld.AllesMarkiert() ? "" : feld.Text()) + c);
}
