#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "commands/BefehlT.h"
#include "commands/Befehlsarten.h"
#include "platform/Steuerelement.h"
#include "support/Figurat.h"
#include "support/Steuerelemente.h"
#include "ui/MenuBar1.h"

// The started program on the headless backend, with short ways to read the
// main window's controls and to act on them as the user does.
class HauptfensterTest : public FiguratTest {
 protected:
  explicit HauptfensterTest(Backend b = Backend::Headless) : FiguratTest(b) {}

  static bool HatFokus(const plattform::Steuerelement& element) { return h().Fokus() == &element; }

  // Typing into a field: each key reaches the field's KeyDown, or the window's.
  static void Tippe(plattform::EditFeld& f, const std::string& text) { TippeIn(h(), f, text); }
  // The Return key with the focus on the control.
  static void Return(plattform::Steuerelement& element) {
    h().BenutzerFokus(&element);
    h().BenutzerTaste("\r");
  }
  static void Menue(plattform::MenuItem& punkt) { plattform::plattform().BenutzerWaehltMenue(punkt); }
  // Chooses the row that shows this text.
  static void Waehle(plattform::ListBox& l, const std::string& zeile) {
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.Zeile(i) == zeile) return l.BenutzerWaehlt(i);
    ADD_FAILURE() << l.Name() << " hat keine Zeile " << zeile;
  }

  // A row dropped on a field, then the pointer leaving it.
  static void Ablegen(plattform::EditFeld& feld, const std::string& text) {
    feld.BenutzerLaesstFallen(text);
    feld.BenutzerMausVerlaesst();
  }
  // A double-click on the first row that begins so, with Shift held or not.
  static void Doppelklick(plattform::ListBox& l, const std::string& anfang, bool shift = false) {
    auto& p = static_cast<plattform::headless::HeadlessPlattform&>(plattform::plattform());
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.Zeile(i).rfind(anfang, 0) == 0) {
        p.SetzeShift(shift);
        l.BenutzerDoppelklick(i);
        p.SetzeShift(false);
        return;
      }
    ADD_FAILURE() << l.Name() << " hat keine Zeile " << anfang;
  }
  // A command-list file loaded through the menu.
  void Lade(const std::string& text) {
    const std::string pfad = Testdatei("geladen.txt");
    ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, text));
    Skript().WaehleDatei(pfad);
    Menue(MenuBar1().FileLaden());
    std::filesystem::remove(pfad);
  }

  // Definitions as the user gives them: the menu item, the name, the numbers
  // or the operands picked from the lists the bar shows, then "Ausführen".
  static void Zahlpunkt(const std::string& name, const std::string& x, const std::string& y, const std::string& z) {
    Menue(MenuBar1().NumPunkt());
    h().GnameF().BenutzerSetztText(name);
    h().aF().BenutzerSetztText(x);
    h().bF().BenutzerSetztText(y);
    h().cF().BenutzerSetztText(z);
    h().TuEsButton().BenutzerKlickt();
  }
  static void Zahlebene(const std::string& name, const std::string& a, const std::string& b, const std::string& c,
                        const std::string& d) {
    Menue(MenuBar1().NumEbene());
    h().GnameF().BenutzerSetztText(name);
    h().aF().BenutzerSetztText(a);
    h().bF().BenutzerSetztText(b);
    h().cF().BenutzerSetztText(c);
    h().dF().BenutzerSetztText(d);
    h().TuEsButton().BenutzerKlickt();
  }
  // For a rotation the second operand is the angle, typed in its field.
  static void Tue(plattform::MenuItem& menue, const std::string& name, const std::string& a1 = "",
                  const std::string& a2 = "", const std::string& a3 = "") {
    Menue(menue);
    h().GnameF().BenutzerSetztText(name);
    if (!a1.empty()) Waehle(h().G1ListB(), a1);
    if (h().GradF().Visible())
      h().GradF().BenutzerSetztText(a2);
    else if (!a2.empty())
      Waehle(h().G2ListB(), a2);
    if (!a3.empty()) Waehle(h().G3ListB(), a3);
    h().TuEsButton().BenutzerKlickt();
  }

  // The rows of the command list, without their numbers.
  static std::vector<std::string> Saetze() {
    std::vector<std::string> saetze;
    for (const std::string& z : h().ProtokollBox().Zeilen()) saetze.push_back(z.substr(z.find('>') + 5));
    return saetze;
  }
  static std::vector<const BefehlT*> Befehle() {
    std::vector<const BefehlT*> v;
    for (const BefehlT* c = h().BListe(); c; c = c->Zeiger()) v.push_back(c);
    return v;
  }
  static std::vector<std::string> Figurennamen() {
    std::vector<std::string> namen;
    for (const std::string& z : h().FiguratLB().Zeilen()) namen.push_back(HauptF::Figuratname(z));
    return namen;
  }
};
