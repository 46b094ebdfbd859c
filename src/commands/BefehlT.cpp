// The command record's operations on the command list, and the context's
// command list.

#include "commands/BefehlT.h"

#include "commands/Befehlsteil.h"

#include <utility>

// The graphics part gets its connect, separate and execute-list buttons as callbacks into this
// object, so a button press takes the same recorded path as a typed command.
Befehlsteil::Befehlsteil(std::function<void()> keineEingabe)
    : Grafikteil({.Verbinde = [this](const std::string& A, const std::string& B) { Verbinde(A, B); },
                  .Trenne = [this](const std::string& A, const std::string& B) { Trenne(A, B); },
                  .ListeAusfuehren = [this] { AnweisungslisteAusfuehren(); }}),
      liste_(*this),
      keineEingabe_(std::move(keineEingabe)) {}

Befehlsteil::~Befehlsteil() = default;

std::size_t Befehlsteil::Arenagroesse() const { return Kernsaetze() + liste_.Satzzahl(); }

// These three forward to the command list of Befehlsteil::Instanz(), so they act on that one
// object's list whichever Befehlsteil made the record.
void BefehlT::Einlagern() { Befehlsteil::Instanz().Befehle().Einlagern(*this); }

void BefehlT::Anhaengen() { Befehlsteil::Instanz().Befehle().Anhaengen(*this); }

void BefehlT::Einfuegen(int n) { Befehlsteil::Instanz().Befehle().Einfuegen(*this, n); }
