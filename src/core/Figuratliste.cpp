// The context's operations on the figure list: entering a figure with its
// automatic number and description, a figure taking over another's geometry,
// the lookups by name and deleting, all calls into the Figurenliste.

#include <string_view>

#include "core/FiguratT.h"
#include "core/Kernteil.h"
#include "core/Leihgaben.h"
#include "core/VektorT.h"
#include "platform/Plattform.h"

void FiguratT::Einlisten() {
  Kernteil& h = Kernteil::Instanz();
  // A figure of the name goes first, but for the head, whose place this one takes.
  bool found;
  if (const FiguratT* alt = h.figuren_.Finde(name, found); found && alt->Typ != TypKein && alt != h.GListe())
    h.LoescheFigurat(name);
  const int n = Kernteil::AutomatischeNummer(name);
  if (0 < n && n < 500) h.verbraucht_[n] = true;
  // Written before the figure is linked; it reads only the record itself.
  if (h.eingelistet_) h.eingelistet_(*this);
  h.figuren_.Fuege(*this);
}

void FiguratT::uebernimmtGeometrieVon(const FiguratT& g) {
  Typ = g.Typ;
  v1->uebernimmtKomponentenVon(*g.v1);
  v2->uebernimmtKomponentenVon(*g.v2);
}

void Kernteil::HoleFigurat(const std::string& name, const FiguratT*& g, bool& found) const {
  g = figuren_.Finde(name, found);
}

void Kernteil::HoleFigurat(const std::string& name, FiguratT*& g, bool& found) { g = figuren_.Finde(name, found); }

bool Kernteil::HoleFigurat(const std::string& name, const FiguratT*& g) const {
  bool found;
  HoleFigurat(name, g, found);
  return found;
}

bool Kernteil::HoleFigurat(const std::string& name, FiguratT*& g) {
  bool found;
  HoleFigurat(name, g, found);
  return found;
}

int Kernteil::FiguratTypNr(const std::string& name) const {
  const FiguratT* g;
  bool found;
  HoleFigurat(name, g, found);
  return found ? g->Typ : TypKein;
}

bool Kernteil::ExistiertFigurat(const std::string& name) const { return FiguratTypNr(name) != TypKein; }

void Kernteil::HoleVektor(int selector, const std::string& name, VektorT& v) const {
  const FiguratT* g;
  bool found;
  HoleFigurat(name, g, found);
  if (!found) {
    plattform::plattform().MsgBox("Fehler beim Suchen nach " + name);
    return;
  }
  // The anonymous head has no vectors to copy.
  if (selector == 1 && g->v1) v.uebernimmtKomponentenVon(*g->v1);
  if (selector == 2 && g->v2) v.uebernimmtKomponentenVon(*g->v2);
}

void Kernteil::LoescheFigurat(const std::string& name) {
  const int n = AutomatischeNummer(name);
  if (0 < n && n < 500) verbraucht_[n] = false;
  // The head is never compared, so it is never deleted.
  if (!figuren_.Entferne(name)) plattform::plattform().MsgBox("Fehler beim Loeschen");
}

std::string Kernteil::Typname(int code) {
  const std::string_view wort = Typwort(code);
  return wort.empty() ? std::string() : std::string(15, ' ').append(wort);
}

void Kernteil::PPP2E(const VektorT& A, const VektorT& B, const VektorT& C, VektorT& n) {
  Leihvektor t1(*this);
  Leihvektor t2(*this);
  A.Richtung(C, *t1);
  A.Richtung(B, *t2);
  t1->kreuz(*t2, n);
}
