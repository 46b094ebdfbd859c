/*
 * Builds a window from its layout step and its control table, keeps each control both by table
 * position and by name, and passes user events and program requests on to the window's handlers.
 * Konstruiere runs the layout, then makes, registers, peers, places, configures and binds each
 * row's control, then runs Open. Changes the backend must see reach it through Geaendert, and only
 * once a peer is set. Every event handler runs inside Sicher, so an error is shown and does not
 * end the program.
 */
#include "platform/Fenster.h"

#include "platform/Plattform.h"

namespace plattform {

Fenster::Fenster(std::string klassenname) : klassenname_(std::move(klassenname)) {}

// Controls go before the window's peer, which owns their widgets' parent.
Fenster::~Fenster() {
  // The name map holds raw pointers into elemente_, so it is emptied before the controls it points
  // to are destroyed.
  nachName_.clear();
  elemente_.clear();
  peer_.reset();
}

void Fenster::Geaendert() {
  // Without a peer, a change is kept only in the window's own state.
  if (peer_) peer_->Geaendert();
}

void Fenster::SetzePeer(std::unique_ptr<FensterPeer> peer) { peer_ = std::move(peer); }

void Fenster::SetzeVisible(bool sichtbar) {
  // Setting the same visibility again does not notify the peer.
  if (sichtbar_ == sichtbar) return;
  sichtbar_ = sichtbar;
  Geaendert();
}

Steuerelement* Fenster::Finde(std::string_view name) const {
  auto it = nachName_.find(std::string(name));
  return it == nachName_.end() ? nullptr : it->second;
}

void Fenster::SetzeFokus(Steuerelement* element) {
  fokus_ = element;
  // The count rises even for the same control, so the backend sees each request as new.
  ++fokusAnforderungen_;
  Geaendert();
}

void Fenster::NachVorn() {
  ++vornAnforderungen_;
  Geaendert();
}

// The backend already shows the user's choice, so only the pointer changes: no request is counted
// and the peer is not told.
void Fenster::BenutzerFokus(Steuerelement* element) { fokus_ = element; }

bool Fenster::RufeMenueHandler(MenuItem& punkt) {
  if (!HatMenueHandler(punkt)) return false;
  Sicher([&] { MenueHandler(punkt); });
  return true;
}

bool Fenster::BenutzerTaste(const std::string& taste) {
  if (fokus_ && fokus_->HatHandler("KeyDown")) {
    Ereignis e;
    e.taste = taste;
    return fokus_->LoeseAus("KeyDown", e);
  }
  // If KeyDown throws, Sicher returns false, so the key is not kept from the control.
  return Sicher([&] { return KeyDown(taste); });
}

void Fenster::BenutzerBewegtMaus(int x, int y) {
  Sicher([&] { MouseMove(x, y); });
}

void Fenster::BenutzerAendertGroesse(int breite, int hoehe) {
  // Reporting the same size again does not run Resized.
  if (breite == layout_.breite && hoehe == layout_.hoehe) return;
  layout_.breite = breite;
  layout_.hoehe = hoehe;
  Sicher([&] { Resized(); });
}

std::unique_ptr<Steuerelement> Fenster::Erzeuge(const Steuerelementzeile& zeile) {
  return MitKlasse(zeile.art, [&]<class T>(std::type_identity<T>) -> std::unique_ptr<Steuerelement> {
    return std::make_unique<T>(zeile.name, *this);
  });
}

void Fenster::Konstruiere() {
  // Layout: the menu bar and the window's own properties.
  layout_ = Layoutschritt();
  // Read before the controls and Open run, so only the layout step decides whether the window is
  // shown.
  const bool sichtbarBeiErzeugung = layout_.sichtbar;
  Geaendert();
  // Controls in table order: made, registered, given their properties, bound.
  for (const Steuerelementzeile& zeile : Steuerelementtabelle()) {
    auto element = Erzeuge(zeile);
    Steuerelement& s = *element;
    // A duplicate name throws before the control is stored; that control is destroyed, and the
    // rows made before it stay.
    if (!nachName_.emplace(zeile.name, &s).second)
      throw std::logic_error("Steuerelement " + zeile.name + " zweimal in " + klassenname_);
    // Controls are stored in table order, so each one's index is the row number that
    // ElementInZeile uses.
    elemente_.push_back(std::move(element));
    if (peer_) s.SetzePeer(peer_->ErzeugeElement(s));
    s.SetzeGeometrie(zeile.left, zeile.top, zeile.width, zeile.height);
    s.Anwenden(zeile.eigenschaften);
    for (const Bindung& b : zeile.handler) s.Binde(b.ereignis, b.erzeuge(*this));
  }
  // Open runs only after every control is bound.
  Sicher([&] { Open(); });
  if (sichtbarBeiErzeugung) Show();
}

void Fenster::ZeigeFehler(const std::string& was) {
  plattform().MsgBox("Unerwarteter Fehler: " + was);
}

}  // namespace plattform
