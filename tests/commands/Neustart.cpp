// The fresh start and "Alles Löschen".

#include "Befehlstest.h"
#include "graphics/GrafikFenster.h"
#include "support/Steuerelemente.h"

namespace {

using V = std::vector<std::string>;

// Fixture that adds only a helper to BefehlTest. Each test starts from the state that
// TheStartingState checks.
class Neustart : public BefehlTest {
 protected:
  // Records three typed point commands A, B and C, so the clearing tests start from a list that is
  // not empty.
  static void DreiPunkte() {
    Zahlpunkt("A", "1", "0", "0");
    Zahlpunkt("B", "0", "1", "0");
    Zahlpunkt("C", "0", "0", "1");
  }
};

TEST_F(Neustart, TheStartingState) {
  EXPECT_EQ(h().BListe(), nullptr);
  EXPECT_EQ(h().AktuellerBZeiger(), nullptr);
  EXPECT_EQ(h().BLager(), nullptr);
  EXPECT_EQ(h().Protokoll(), "");
  EXPECT_EQ(Info(), "");
  EXPECT_TRUE(h().ProtokollAn);
  EXPECT_EQ(h().GListe()->name, "O");
  EXPECT_EQ(h().GListe()->Zeiger, nullptr);
  EXPECT_EQ(Figuren().at("O"), "1 (0|0|0)");
  // A figure list row is the name padded with blanks and then the type word. With the one-letter
  // name O, the padding is 13 blanks.
  EXPECT_EQ(h().FiguratLB().Zeilen(), V{"O" + std::string(13, ' ') + "Punkt"});
  EXPECT_EQ(h().ProtokollBox().ListCount(), 0);
  EXPECT_EQ(h().InfoF().Text(), "");
  EXPECT_EQ(Letzte(), "\r") << "the field as the window made it";
  for (const plattform::Steuerelement* versteckt :
       Steuerelemente{&h().aT(), &h().aF(), &h().G1ListB(), &h().G2ListB(), &h().G3ListB()})
    EXPECT_FALSE(versteckt->Visible());
  // The coordinates are read from kp[1] to kp[3], so index 0 takes no part in the comparison.
  EXPECT_EQ((std::array{h().Augenpunkt->kp[1], h().Augenpunkt->kp[2], h().Augenpunkt->kp[3]}),
            (std::array{1.0, 1.0, 30.0}));
  EXPECT_EQ(GrafikFenster::Instanz().faktor, 300);
  EXPECT_TRUE(GrafikFenster::Instanz().Visible());
  EXPECT_EQ(h().BefehlsSchluessel()[9], "der Punkt mit");
}

TEST_F(Neustart, AllesLoeschenPutsTheListOnTopOfTheUndoStack) {
  DreiPunkte();
  Zahlpunkt("D", "1", "1", "1");
  Zahlpunkt("", "2", "2", "2");  // G_1
  h().LoescheLetztenBefehl();
  h().LoescheLetztenBefehl();  // D on top of G_1
  h().LastInfoF().SetzeText("zuletzt");
  h().ProtokollAn = false;
  h().ProtoInfoT().SetzeText("Beschreibungsenfenster inaktiv");
  h().AllesLoeschen();
  EXPECT_EQ(h().ProtoInfoT().Text(), "Beschreibungsenfenster inaktiv");

  EXPECT_EQ(h().BListe(), nullptr);
  EXPECT_EQ(Figurennamen(), V{"O"});
  EXPECT_EQ(h().Protokoll(), "");
  EXPECT_TRUE(h().ProtokollAn);
  EXPECT_EQ(Letzte(), "zuletzt");

  // The former list in its order, then what was deleted before, the most recent first.
  for (int i = 0; i < 6; ++i) h().Restore();
  EXPECT_EQ(Namen(), (V{"A", "B", "C", "D", "G_1"}));
  EXPECT_EQ(Figurennamen(), V{"O"}) << "figures come back only with the next execution";
  // Figurennamen comes back in name order, which puts O after G_1.
  h().AnweisungslisteAusfuehren();
  EXPECT_EQ(Figurennamen(), (V{"A", "B", "C", "D", "G_1", "O"}));
}

// Clearing does not reset the counter for automatic names. The first unnamed point took G_1, so
// the next one after AllesLoeschen gets G_2.
TEST_F(Neustart, TheAutomaticNumbersOfClearedFiguresStayUsed) {
  Zahlpunkt("", "1", "1", "1");
  h().AllesLoeschen();
  Zahlpunkt("", "2", "2", "2");
  EXPECT_EQ(Namen(), V{"G_2"});
}

// Deleting all three commands one by one empties the list. AllesLoeschen then pushes nothing, so
// the top of the undo store stays the same pointer.
TEST_F(Neustart, AllesLoeschenOfAnEmptyListLeavesTheUndoStack) {
  DreiPunkte();
  h().LoescheLetztenBefehl();
  h().LoescheLetztenBefehl();
  h().LoescheLetztenBefehl();
  const BefehlT* oben = h().BLager();
  h().AllesLoeschen();
  EXPECT_EQ(h().BLager(), oben);
  EXPECT_EQ(Figurennamen(), V{"O"});
}

// The eye point, the scale and the visibility are changed directly rather than through the
// controls. Clearing must still bring back z 30, scale 300 and a shown window.
TEST_F(Neustart, TheViewIsResetWhateverTheSlidersShow) {
  h().Augenpunkt->Vektor(5, 5, 5);
  GrafikFenster::Instanz().faktor = 40;
  GrafikFenster::Instanz().Hide();
  h().AllesLoeschen();
  EXPECT_EQ(h().Augenpunkt->kp[3], 30);
  EXPECT_EQ(GrafikFenster::Instanz().faktor, 300);
  EXPECT_TRUE(GrafikFenster::Instanz().Visible());
}

}  // namespace
