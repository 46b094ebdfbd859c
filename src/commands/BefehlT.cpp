// The command record's operations on the command list, and the context's
// command list.

#include "commands/BefehlT.h"

#include "commands/Befehlsteil.h"

Befehlsteil::Befehlsteil() : liste_(*this, [this]() -> plattform::ListBox& { return ProtokollBox(); }) {}

Befehlsteil::~Befehlsteil() = default;

std::size_t Befehlsteil::Arenagroesse() const { return vektorArena_.size() + figuratAnzahl_ + liste_.Satzzahl(); }

void BefehlT::Einlagern() { Befehlsteil::Instanz().Befehle().Einlagern(*this); }

void BefehlT::Anhaengen() { Befehlsteil::Instanz().Befehle().Anhaengen(*this); }

void BefehlT::Einfuegen(int n) { Befehlsteil::Instanz().Befehle().Einfuegen(*this, n); }
