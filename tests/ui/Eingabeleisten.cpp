// Clearing the input bars, and the texts their labels show.

#include <algorithm>

#include "platform/Steuerelement.h"
#include "support/Steuerelemente.h"
#include "support/Umgebung.h"
#include "ui/HauptF.h"
#include "ui/MenuBar1.h"

namespace {

using namespace plattform;

class Eingabeleisten : public ProgrammTest {
 protected:
  static HauptF& h() { return HauptF::Instanz(); }
  // Both bars shown and filled, as an input kind leaves them: each label shows its own name.
  static void Fuellen() {
    for (const auto& e : h().Elemente()) e->SetzeVisible(true);
    for (StatischerText* t :
         {&h().aT(), &h().bT(), &h().cT(), &h().dT(), &h().EingabeText(), &h().durch2T(), &h().undT()})
      t->SetzeText(t->Name());
    for (EditFeld* f : {&h().aF(), &h().bF(), &h().cF(), &h().dF(), &h().GradF()}) f->SetzeText("7");
  }
};

TEST_F(Eingabeleisten, TheNumericBar) {
  Fuellen();
  h().MenuleisteLeeren(1);
  for (const Steuerelement* weg : Steuerelemente{&h().aT(), &h().aF(), &h().bF(), &h().cF(), &h().dF()})
    EXPECT_FALSE(weg->Visible()) << weg->Name();
  for (const StatischerText* t : {&h().bT(), &h().cT(), &h().dT()}) {
    EXPECT_EQ(t->Text(), "") << t->Name();
    EXPECT_TRUE(t->Visible()) << t->Name();
  }
  EXPECT_EQ(h().aT().Text(), "aT");
  EXPECT_EQ(h().aF().Text(), "7");  // the typed numbers stay
  // The operand bar is untouched.
  EXPECT_TRUE(h().G1ListB().Visible());
  EXPECT_EQ(h().EingabeText().Text(), "EingabeText");
}

TEST_F(Eingabeleisten, TheOperandBar) {
  Fuellen();
  h().MenuleisteLeeren(2);
  for (const ListBox* weg : {&h().G1ListB(), &h().G2ListB(), &h().G3ListB()})
    EXPECT_FALSE(weg->Visible()) << weg->Name();
  for (const StatischerText* t : {&h().EingabeText(), &h().durch2T(), &h().undT()}) {
    EXPECT_EQ(t->Text(), "") << t->Name();
    EXPECT_TRUE(t->Visible()) << t->Name();
  }
  EXPECT_TRUE(h().GradF().Visible());
  EXPECT_EQ(h().GradF().Text(), "7");
  EXPECT_TRUE(h().aF().Visible());
  EXPECT_EQ(h().bT().Text(), "bT");
}

TEST_F(Eingabeleisten, OtherNumbersChangeNothing) {
  Fuellen();
  for (int n : {0, 3, -1}) h().MenuleisteLeeren(n);
  for (const Steuerelement* e : Steuerelemente{&h().aF(), &h().G1ListB(), &h().aT()})
    EXPECT_TRUE(e->Visible()) << e->Name();
  EXPECT_EQ(h().durch2T().Text(), "durch2T");
  EXPECT_EQ(h().cT().Text(), "cT");
}

// The window leaves room for the texts its labels were told of: every text
// a label shows, in the bar of any kind the menu offers and in either mode
// of the descriptions, is one of them.
TEST_F(Eingabeleisten, EveryTextALabelShowsWasAnnounced) {
  auto angekuendigt = [](const std::string& wo) {
    for (const auto& e : h().Elemente())
      if (const auto* t = dynamic_cast<const StatischerText*>(e.get()); t && !t->Text().empty()) {
        const auto& texte = t->Vorgesehen();
        EXPECT_NE(std::find(texte.begin(), texte.end(), t->Text()), texte.end()) << wo << " " << t->Name() << ": " << t->Text();
      }
  };
  for (const Menuezeile& zeile : MenuBar1::Zeilen())
    if (zeile.aktion == Menueaktion::Wahl) {
      h().SetzeKennungAuf(zeile.kennung);
      angekuendigt(zeile.name);
    }
  plattform::plattform().BenutzerWaehltMenue(MenuBar1().AusgabeProtokoll());
  angekuendigt("AusgabeProtokoll");
}

}  // namespace
