/*
 * Holds the one current platform object, the windows it registers and the windows the user closed,
 * and sends closing and menu choices to them. The constructor sets a global pointer, which
 * plattform() returns, and the destructor clears it. A closed window leaves the registry but stays
 * alive until AllesAbbauen.
 */
#include "platform/Plattform.h"

#include <algorithm>
#include <cassert>

namespace plattform {

namespace {
Plattform* aktuelle = nullptr;
}

Plattform& plattform() {
  assert(aktuelle && "no platform object exists");
  return *aktuelle;
}

Plattform::Plattform() {
  assert(!aktuelle && "only one platform object at a time");
  aktuelle = this;
}

Plattform::~Plattform() {
  AllesAbbauen();
  aktuelle = nullptr;
}

void Plattform::AllesAbbauen() {
  // The newest first: a window made during another's Open may refer to it.
  while (!fenster_.empty()) fenster_.pop_back();
  // Closed windows are destroyed only after all registered ones are gone.
  geschlossen_.clear();
}

Fenster* Plattform::FindeFenster(std::string_view klassenname) const {
  for (const auto& f : fenster_)
    if (f->Klassenname() == klassenname) return f.get();
  return nullptr;
}

std::vector<Fenster*> Plattform::AlleFenster() const {
  std::vector<Fenster*> alle;
  for (const auto& f : fenster_) alle.push_back(f.get());
  return alle;
}

void Plattform::BenutzerSchliesst(Fenster& f) {
  // Without a close box the window only hears Schliessversuch and stays registered.
  if (!f.Layout().schliessfeld) {
    f.Sicher([&] { f.Schliessversuch(); });
    return;
  }
  auto it = std::find_if(fenster_.begin(), fenster_.end(), [&](const auto& p) { return p.get() == &f; });
  if (it == fenster_.end()) return;
  f.Hide();
  f.registriert_ = false;
  // Moving the object here keeps it alive until teardown, so references to it stay valid.
  geschlossen_.push_back(std::move(*it));
  fenster_.erase(it);
}

MenuBar* Plattform::MenueleisteVon(const Fenster& f) const {
  if (f.Menueleiste()) return f.Menueleiste();
  // The window's own bar comes first, then the application's; without either the result is null.
  return anwendung_ ? anwendung_->Menueleiste : nullptr;
}

bool Plattform::BenutzerWaehltMenue(MenuItem& punkt) {
  // The first window in registration order that answers the item runs it, and no later window is
  // asked.
  for (Fenster* f : AlleFenster())
    if (f->RufeMenueHandler(punkt)) return true;
  return false;
}

void Plattform::VorMenue() {
  // This walks a copy of the list, so a handler that opens or closes a window cannot disturb the
  // walk.
  for (Fenster* f : AlleFenster()) f->Sicher([&] { f->EnableMenuItems(); });
}

}  // namespace plattform
