/*
 * Builds the menu bar from the item table. kZeilen turns each FIGURAT_MENUEPUNKTE row into a
 * Menuezeile. A compile-time check then requires every parent to be an earlier menu or submenu
 * row. The constructor creates the items in table order and hangs each one under its parent. It
 * records each item in punkte_, so that Punkt and Nr convert between row numbers and items.
 */
#include "ui/MenuBar1.h"

#include <algorithm>
#include <memory>

#include "commands/Befehlsarten.h"
#include "platform/Plattform.h"

namespace {

// An empty parent field gives an empty optional; a name gives that row's Menuepunktnr.
#define FIGURAT_ELTERN(...) std::optional<Menuepunktnr>{__VA_OPT__(Menuepunktnr::__VA_ARGS__)}
constexpr Menuezeile kZeilen[] = {
#define X(name, art, text, kuerzel, eltern, aktion, kennung, freigabe) \
  {#name, Punktart::art, text, kuerzel, FIGURAT_ELTERN(eltern), Menueaktion::aktion, kennung, Freigabe::freigabe},
    FIGURAT_MENUEPUNKTE(X)
#undef X
};
#undef FIGURAT_ELTERN

// A menu of the bar has no parent; every other item's parent is a menu or a
// submenu of an earlier row, which the bar has made by the time it comes.
constexpr bool ElternStehenDavor() {
  for (std::size_t i = 0; i < std::size(kZeilen); ++i) {
    const Menuezeile& z = kZeilen[i];
    // A row is a menu of the bar exactly when it has no parent.
    if ((z.art == Punktart::Menue) != !z.eltern) return false;
    if (!z.eltern) continue;
    const auto e = static_cast<std::size_t>(*z.eltern);
    // e >= i rejects a parent at or after its own row.
    if (e >= i || (kZeilen[e].art != Punktart::Menue && kZeilen[e].art != Punktart::Unter)) return false;
  }
  return true;
}
static_assert(ElternStehenDavor(), "every item comes after the menu it is an entry of");

}  // namespace

MenuBar1::MenuBar1() {
  for (const Menuezeile& p : kZeilen) {
    std::unique_ptr<plattform::MenuItem> punkt;
    if (p.art == Punktart::AppleBefehl)
      punkt = std::make_unique<plattform::AppleMenuItem>();
    else
      punkt = std::make_unique<plattform::MenuItem>();
    punkt->Name = p.name;
    punkt->AutoEnable = true;
    punkt->Text = p.text;
    punkt->KeyboardShortcut = p.kuerzel;
    // The pointer is taken before the unique_ptr moves into Append, keeping each index in punkte_
    // equal to its row number.
    punkte_.push_back(punkt.get());
    // Punkt(*p.eltern) is already filled, because the static_assert puts every parent on an
    // earlier row.
    plattform::MenuItem& eltern = p.eltern ? Punkt(*p.eltern) : *this;
    eltern.Append(std::move(punkt));
  }
}

std::span<const Menuezeile> MenuBar1::Zeilen() { return kZeilen; }

std::optional<Menuepunktnr> MenuBar1::Nr(const plattform::MenuItem& punkt) const {
  const auto it = std::find(punkte_.begin(), punkte_.end(), &punkt);
  if (it == punkte_.end()) return std::nullopt;
  // The item's position in punkte_ is its row number.
  return static_cast<Menuepunktnr>(it - punkte_.begin());
}

// The elaborated class specifier is needed because this function's name hides the class name.
class MenuBar1& MenuBar1() { return plattform::plattform().Menueleiste<class MenuBar1>(); }
