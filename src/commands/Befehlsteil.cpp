// The command part itself: the actions it hands the graphics part, its
// command list, and the count of its records.

#include "commands/Befehlsteil.h"

#include <utility>

Befehlsteil::Befehlsteil(std::function<void()> keineEingabe)
    : Grafikteil({.Verbinde = [this](const std::string& A, const std::string& B) { Verbinde(A, B); },
                  .Trenne = [this](const std::string& A, const std::string& B) { Trenne(A, B); },
                  .ListeAusfuehren = [this] { AnweisungslisteAusfuehren(); }}),
      liste_(*this),
      keineEingabe_(std::move(keineEingabe)) {}

Befehlsteil::~Befehlsteil() = default;

std::size_t Befehlsteil::Arenagroesse() const { return Kernsaetze() + liste_.Satzzahl(); }
