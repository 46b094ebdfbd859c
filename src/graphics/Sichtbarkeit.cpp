// Showing and hiding figures, and the two redraws: over the current picture,
// or from a cleared canvas. Showing only adds to the picture; hiding anything
// clears it and draws again what is still visible. The redraws walk the
// figure list in its order as the name lists hold it, with the partners and
// corners found while it stays so.

#include "core/FiguratT.h"
#include "graphics/GrafikFenster.h"
#include "graphics/Grafikteil.h"

namespace {

// The picture's place among the refreshes that wait for the end of a run of
// the command list; the full redraw is the higher stage.
constexpr const char* kBild = "GraphCanvas";

}  // namespace

void Grafikteil::HalteBildstand(const Figurenliste& liste) {
  if (bildstand_ == liste.Listenstand()) return;
  bildstand_ = liste.Listenstand();
  const std::size_t n = liste.Stellenzahl();
  staende_.Leeren(n);
  partner_.clear();
  partnerFrei_ = 0;
  ecken_.Leeren(n);
}

const FiguratT* Grafikteil::Eckfigurat(const FiguratT& g, int k) {
  const std::string& name = g.Ecken[k];
  auto suche = [&]() -> const FiguratT* {
    const FiguratT* ecke;
    return HoleFigurat(name, ecke) ? ecke : nullptr;
  };
  // Only the figure a walk is at keeps its corners, for its place.
  if (stelle_ == KeineStelle || stelleFigurat_ != &g) return suche();
  const FiguratT*& ecke = ecken_.Hole(stelle_)[k - 1];
  if (!ecke || ecke->name != name) ecke = suche();
  return ecke;
}

template <class Tue>
void Grafikteil::Eckenvorschau::Figuren(std::size_t i, const FiguratT&, Tue&& tue) const {
  if (const Eckstand* e = h.ecken_.Finde(i))
    for (const FiguratT* ecke : *e)
      if (ecke) tue(*ecke);
}

bool Grafikteil::Eckenvorschau::Ecken(std::size_t i, const FiguratT&) const { return h.ecken_.Finde(i) != nullptr; }

void GrafikFenster::JedesFigurat(const std::function<void(FiguratT&)>& tue) {
  Grafikteil::Instanz().JedeStelle([&tue](FiguratT& g, std::size_t) { tue(g); });
}

void GrafikFenster::ZeichneAlles() {
  Grafikteil::Instanz().SetzeSichtbarkeit(Kernteil::Figurenkreis::OhneEbenen, true);
  Aktualisieren();
}

void GrafikFenster::ZeichneAllePunkte() {
  Grafikteil::Instanz().SetzeSichtbarkeit(Kernteil::Figurenkreis::Punkte, true);
  Aktualisieren();
}

void GrafikFenster::Aktualisieren() {
  Grafikteil& h = Grafikteil::Instanz();
  // A run of the command list draws thousands of times what its end draws
  // again. The window is asked for then: the user may have closed this one.
  if (h.Befehlslauf.Aufschieben(kBild, 1, [] { Instanz().Aktualisieren(); })) return;
  h.ErzeugeNamenListen();
  ZeigePunktepaare();
  JedesFigurat([](FiguratT& g) {
    if (g.sichtbar()) g.Abbilden();
  });
  ZeichneAlleStrecken();
}

void GrafikFenster::RadiereAllePunkte() {
  Grafikteil::Instanz().SetzeSichtbarkeit(Kernteil::Figurenkreis::Punkte, false);
  TotalAktualisieren();
}

void GrafikFenster::RadiereAlles() {
  Grafikteil::Instanz().SetzeSichtbarkeit(Kernteil::Figurenkreis::Alle, false);
  RadiereAlleStrecken();
  TotalAktualisieren();
}

void GrafikFenster::RadiereAlleFigurat() {
  Grafikteil::Instanz().SetzeSichtbarkeit(Kernteil::Figurenkreis::Alle, false);
  TotalAktualisieren();
}

void GrafikFenster::RadiereAlleStrecken() {
  Grafikteil::Instanz().TrenneAllePunkte();
  TotalAktualisieren();
}

void GrafikFenster::TotalAktualisieren() {
  if (Grafikteil::Instanz().Befehlslauf.Aufschieben(kBild, 2, [] { Instanz().TotalAktualisieren(); })) return;
  // The refresh clears the picture and lets Paint draw the axes first.
  GraphCanvas().Refresh();
  Aktualisieren();
}
