// The figure list and the command list: double-clicks, row drags and the
// buttons beside them.

#include "ui/GlFenster.h"
#include "ui/Hauptfenster.h"
#include "ui/KoordFenster.h"

namespace {

class Listen : public HauptfensterTest {
 protected:
  // Five commands, each a point named after its place.
  void Fuenf() {
    // The pointer arithmetic n + 1 skips the leading P, so each point's z is its own digit: "P3"
    // is made at (0 | 0 | 3).
    for (const char* n : {"P1", "P2", "P3", "P4", "P5"}) Zahlpunkt(n, "0", "0", n + 1);
  }
};

TEST_F(Listen, DoubleClickShowsTheFigure) {
  Zahlpunkt("P", "1", "2", "3");
  // BevelButton1 empties the descriptions field, as the clearing test below shows, so the row's
  // text has to land at the very start of InfoF.
  h().BevelButton1().BenutzerKlickt();
  Doppelklick(h().FiguratLB(), "P ");
  const std::string text = "P ist der Punkt mit dem Koordinatentripel (1 | 2 | 3)";
  EXPECT_EQ(h().LastInfoF().Text(), text);
  EXPECT_EQ(h().InfoF().Text().rfind("\r" + text, 0), 0u);
  EXPECT_FALSE(h().doppelklick);

  // Without the description mode the text comes in a box instead.
  Menue(MenuBar1().AusgabeProtokoll());
  // Kept so that the check below shows the box path leaves the stored descriptions as they were.
  const std::string vorher = h().InfoFenster;
  // Emptied first, so that the equality below proves the double-click wrote the text again.
  h().LastInfoF().SetzeText("");
  Doppelklick(h().FiguratLB(), "P ");
  EXPECT_EQ(Meldungen(), std::vector<std::string>{text});
  EXPECT_EQ(h().LastInfoF().Text(), text);
  EXPECT_EQ(h().InfoFenster, vorher);
}

// The name has fifteen characters, longer than any in the other tests. Its row still reads back
// whole, both for the description and for the Shift double-click.
TEST_F(Listen, ALongNameReadsBackFromItsRow) {
  Zahlpunkt("Schnittpunkt_AB", "1", "2", "3");
  Doppelklick(h().FiguratLB(), "Schnittpunkt_AB ");
  EXPECT_EQ(h().LastInfoF().Text(), "Schnittpunkt_AB ist der Punkt mit dem Koordinatentripel (1 | 2 | 3)");
  Doppelklick(h().FiguratLB(), "Schnittpunkt_AB ", true);
  EXPECT_TRUE(KoordFenster::Instanz().Warten);
}

TEST_F(Listen, ShiftDoubleClickOpensTheCoordinateDialog) {
  Zahlpunkt("P", "1/3", "2", "0");
  Doppelklick(h().FiguratLB(), "P ", true);
  KoordFenster& k = KoordFenster::Instanz();
  EXPECT_TRUE(k.Visible());
  EXPECT_TRUE(k.Warten);
  // P's command is the only one, so it is the head of BListe.
  EXPECT_EQ(k.AktuellerBefehl, h().BListe());
  EXPECT_EQ(k.KoordText().Text(), "Koordinaten des Punktes P");
  // All the digits, not the chosen decimals.
  EXPECT_EQ(k.xF().Text(), "0.3333333333333333");
  EXPECT_EQ(k.yF().Text(), "2");
  EXPECT_EQ(k.zF().Text(), "0");
  // Opening changes nothing in the command.
  EXPECT_EQ(h().BListe()->Kennung, KennungPunkt);
  // The list row rounds x to six digits, while the dialog above shows every digit.
  EXPECT_EQ(Saetze().front(), "P ist der Punkt mit dem Koordinatentripel: (0.333333|2|0) ");
}

TEST_F(Listen, ShiftDoubleClickOnAPlaneShowsItsStoredNormal) {
  // The coefficients 2, 4, 6 and 8 share the factor 2, so the dialog is expected to show 1, 2, 3
  // and 4.
  Zahlebene("E", "2", "4", "6", "8");
  Doppelklick(h().FiguratLB(), "E ", true);
  GlFenster& g = GlFenster::Instanz();
  EXPECT_TRUE(g.Warten);
  EXPECT_EQ(g.GlText().Text(), "Koordinatengleichung der Ebene E");
  // The normal as it was simplified when the plane was made, and d to match.
  EXPECT_EQ(g.xF().Text(), "1");
  EXPECT_EQ(g.yF().Text(), "2");
  EXPECT_EQ(g.zF().Text(), "3");
  EXPECT_EQ(g.dF().Text(), "4");
}

TEST_F(Listen, ShiftDoubleClickWithoutADefiningCommandDoesNothing) {
  Zahlpunkt("A", "1", "0", "0");
  Zahlpunkt("B", "0", "1", "0");
  Tue(MenuBar1().GGeradePP(), "g", "A", "B");
  // Kept to show that neither double-click below writes a description.
  const std::string info = h().InfoFenster;
  // O stands in the list without any command, and g is a line. Neither opens the point dialog or
  // the plane dialog.
  Doppelklick(h().FiguratLB(), "O ", true);
  Doppelklick(h().FiguratLB(), "g ", true);
  EXPECT_FALSE(KoordFenster::Instanz().Warten);
  EXPECT_FALSE(GlFenster::Instanz().Warten);
  EXPECT_FALSE(KoordFenster::Instanz().Visible());
  EXPECT_EQ(h().InfoFenster, info);
}

TEST_F(Listen, DoubleClickOnACommandMovesTheLastOneBehindIt) {
  Fuenf();
  // Only a new run of the list can remove a figure that no command makes, so its absence shows the
  // list was run again.
  Punkt("Zeuge", 9, 9, 9);  // outside the list
  Doppelklick(h().ProtokollBox(), "<2>");
  std::vector<std::string> namen;
  for (const BefehlT* b : Befehle()) namen.push_back(b->NeuG);
  EXPECT_EQ(namen, (std::vector<std::string>{"P1", "P2", "P5", "P3", "P4"}));
  // The third row now holds P5 and is numbered <3>: a number, '>' and four blanks come before each
  // sentence.
  EXPECT_EQ(h().ProtokollBox().Zeilen()[2].rfind("<3>    P5 ist", 0), 0u);
  EXPECT_FALSE(h().ExistiertFigurat("Zeuge")) << "executed again";
}

TEST_F(Listen, DoubleClickNearTheEndOnlyExecutesAgain) {
  Fuenf();
  // Moving P5 behind the fourth or fifth command leaves the order as it was, so only the new run
  // shows.
  for (const char* zeile : {"<4>", "<5>"}) {
    Punkt("Zeuge", 9, 9, 9);
    Doppelklick(h().ProtokollBox(), zeile);
    EXPECT_EQ(Befehle().back()->NeuG, "P5");
    EXPECT_FALSE(h().ExistiertFigurat("Zeuge")) << zeile;
  }
}

TEST_F(Listen, DoubleClickOnAFifteenCommandList) {
  for (int i = 1; i <= 15; ++i) Zahlpunkt("P" + std::to_string(i), "0", "0", std::to_string(i));
  // With two-digit numbers, "<12>" matches the twelfth row alone. P1 to P12 stay at indexes 0 to
  // 11, P15 goes to 12, and P13 and P14 follow at 13 and 14.
  Doppelklick(h().ProtokollBox(), "<12>");
  EXPECT_EQ(Befehle()[12]->NeuG, "P15");
  EXPECT_EQ(Befehle()[14]->NeuG, "P14");
}

TEST_F(Listen, TheCommandListFollowsNewRestoredAndMovedCommands) {
  plattform::ListBox& box = h().ProtokollBox();
  auto imBlick = [&box](plattform::Zeilennr zeile) {
    return zeile >= box.ObersteZeile() && zeile < box.ObersteZeile() + box.ZeilenImBlick();
  };
  // Fewer visible rows than the twenty commands, so the list must scroll to keep the newest row in
  // view.
  ASSERT_LT(box.ZeilenImBlick(), 20);
  for (int i = 1; i <= 20; ++i) Zahlpunkt("P" + std::to_string(i), "0", "0", std::to_string(i));
  EXPECT_TRUE(imBlick(19));
  Zahlebene("E", "1", "0", "0", "2");
  EXPECT_TRUE(imBlick(20));
  Tue(MenuBar1().GGeradePP(), "g", "P1", "P2");
  EXPECT_TRUE(imBlick(21));
  // A top row past 0 proves that the list really scrolled.
  EXPECT_GT(box.ObersteZeile(), 0);

  // Where the user scrolled to stays, while nothing new comes.
  box.BenutzerRollt(3);
  // A line through P1 twice is not recorded, since the count stays at 22: the twenty points, E and
  // g.
  Tue(MenuBar1().GGeradePP(), "h", "P1", "P1");
  EXPECT_EQ(Befehle().size(), 22u);
  EXPECT_EQ(box.ObersteZeile(), 3);
  h().KillLastOrder3().BenutzerKlickt();
  EXPECT_EQ(box.ObersteZeile(), 3);
  Menue(MenuBar1().FileAktualisieren());
  EXPECT_EQ(box.ObersteZeile(), 3);
  // Restoring the deleted command counts as new, so its row 21 is brought back into view.
  Menue(MenuBar1().UndoItem());
  EXPECT_TRUE(imBlick(21));

  Doppelklick(h().ProtokollBox(), "<2>");
  EXPECT_EQ(Befehle()[2]->NeuG, "g");
  // The moved command's row is brought into view, not the end of the list.
  EXPECT_TRUE(imBlick(2));
}

TEST_F(Listen, RowsAreDraggedAsTheirText) {
  Zahlpunkt("P", "1", "2", "3");
  // Row 1, because row 0 of the figure list is O.
  EXPECT_EQ(h().FiguratLB().BenutzerZiehtZeile(1), h().FiguratLB().Zeilen()[1]);
  EXPECT_EQ(h().ProtokollBox().BenutzerZiehtZeile(0), h().ProtokollBox().Zeilen()[0]);
  // A drag leaves no row selected.
  EXPECT_EQ(h().ProtokollBox().ListIndex(), -1);
}

TEST_F(Listen, DeletingTheLastCommandLeavesItsFigure) {
  // On an empty list the button does nothing.
  h().KillLastOrder3().BenutzerKlickt();
  EXPECT_TRUE(Befehle().empty());
  Fuenf();
  h().KillLastOrder3().BenutzerKlickt();
  EXPECT_EQ(Befehle().size(), 4u);
  EXPECT_EQ(h().LastInfoF().Text(), "");
  // Only the command goes: its figure P5 stays in the figure list until the next run.
  EXPECT_EQ(Figurennamen().back(), "P5");
}

TEST_F(Listen, ClearingTheDescriptionsAlsoWithTheModeOff) {
  Zahlpunkt("P", "1", "2", "3");
  Menue(MenuBar1().AusgabeProtokoll());
  h().LastInfoF().SetzeText("zuletzt");
  h().BevelButton1().BenutzerKlickt();
  EXPECT_EQ(h().InfoF().Text(), "");
  EXPECT_EQ(h().InfoFenster, "");
  EXPECT_EQ(h().LastInfoF().Text(), "zuletzt");
}

// The helper Tue reads the angle field's visibility to tell a rotation from the other kinds.
TEST_F(Listen, ChoosingASecondOperandHidesTheAngleField) {
  Zahlpunkt("P", "1", "2", "3");
  Menue(MenuBar1().GErzeugeDrehen());
  EXPECT_TRUE(h().GradF().Visible());
  // Filling the list is not enough; only the user choosing a row hides the field.
  h().G2ListB().SetzeInhalt(h().NListe());
  EXPECT_TRUE(h().GradF().Visible());
  h().G2ListB().BenutzerWaehlt(0);
  EXPECT_FALSE(h().GradF().Visible());
}

}  // namespace
