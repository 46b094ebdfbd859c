// "Ausführen", Return in the name field and Return in the window: the latch,
// the hint flag and the waiting edit dialogs.

#include "ui/GlFenster.h"
#include "ui/Hauptfenster.h"
#include "ui/KoordFenster.h"

namespace {

// Each test in this fixture starts with point input chosen and counts executions through
// Ausgefuehrt().
class Ausfuehren : public HauptfensterTest {
 protected:
  // Point input chosen: every execution records one point, with an automatic name.
  void SetUp() override {
    HauptfensterTest::SetUp();
    Menue(MenuBar1().NumPunkt());
  }
  // Counts the recorded commands through Befehle().size(), so each test can compare that count
  // after every key or click.
  static std::size_t Ausgefuehrt() { return Befehle().size(); }
};

// The three triggers are the button, Return in the name field and Return in the window field aF;
// right after start each one executes once.
TEST_F(Ausfuehren, RightAfterStartNothingBlocks) {
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Ausgefuehrt(), 1u);
  Return(h().GnameF());
  EXPECT_EQ(Ausgefuehrt(), 2u);
  Return(h().aF());
  EXPECT_EQ(Ausgefuehrt(), 3u);
  // "O" is listed first, followed by one automatic name per execution, numbered in order: three
  // executions give G_1 to G_3.
  EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"O", "G_1", "G_2", "G_3"}));
  // TuEs gives the name field the focus back.
  EXPECT_TRUE(HatFokus(h().GnameF()));
}

// The first window Return executes and sets IgnoreReturn; while the latch is set, a second window
// Return, the button and Return in the name field all execute nothing, so the count stays at 1.
TEST_F(Ausfuehren, WindowReturnLatchesUntilThePointerMoves) {
  Return(h().aF());
  EXPECT_TRUE(h().IgnoreReturn);
  Return(h().aF());
  h().TuEsButton().BenutzerKlickt();
  Return(h().GnameF());
  EXPECT_EQ(Ausgefuehrt(), 1u);
  // Only moving the pointer clears the latch here, after which the button executes again.
  h().BenutzerBewegtMaus(500, 300);
  EXPECT_FALSE(h().IgnoreReturn);
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Ausgefuehrt(), 2u);
}

// A letter typed into the name field clears the latch that the window Return set; the next Return
// in the name field then records a point named "P" after the automatic G_1.
TEST_F(Ausfuehren, ALetterInTheNameFieldFreesTheLatch) {
  Return(h().aF());
  Tippe(h().GnameF(), "P");
  EXPECT_FALSE(h().IgnoreReturn);
  EXPECT_EQ(h().GnameF().Text(), "P");
  Return(h().GnameF());
  EXPECT_EQ(Ausgefuehrt(), 2u);
  EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"O", "G_1", "P"}));
  // Return in the name field never latches.
  EXPECT_FALSE(h().IgnoreReturn);
  Return(h().GnameF());
  EXPECT_EQ(Ausgefuehrt(), 3u);
}

// Keys other than Return in aF neither execute nor set the latch, and typing "8" after a window
// Return does not clear it either.
TEST_F(Ausfuehren, OtherKeysInTheWindowDoNothing) {
  Tippe(h().aF(), "7");
  EXPECT_EQ(Ausgefuehrt(), 0u);
  EXPECT_FALSE(h().IgnoreReturn);
  Return(h().aF());
  Tippe(h().aF(), "8");
  EXPECT_TRUE(h().IgnoreReturn);
  EXPECT_EQ(Ausgefuehrt(), 1u);
}

// Neither edit dialog exists before the first window key; that key creates both dialogs without
// showing them.
TEST_F(Ausfuehren, TheFirstWindowKeyMakesBothDialogsHidden) {
  EXPECT_EQ(P().FindeFenster("KoordFenster"), nullptr);
  Tippe(h().aF(), "1");
  ASSERT_NE(P().FindeFenster("KoordFenster"), nullptr);
  ASSERT_NE(P().FindeFenster("GlFenster"), nullptr);
  EXPECT_FALSE(KoordFenster::Instanz().Visible());
  EXPECT_FALSE(GlFenster::Instanz().Visible());
}

TEST_F(Ausfuehren, AWaitingDialogBlocksAllThree) {
  for (bool* warten : {&KoordFenster::Instanz().Warten, &GlFenster::Instanz().Warten}) {
    *warten = true;
    h().TuEsButton().BenutzerKlickt();
    Return(h().GnameF());
    Return(h().aF());
    EXPECT_EQ(Ausgefuehrt(), 0u);
    EXPECT_FALSE(h().IgnoreReturn);
    *warten = false;
  }
  Return(h().GnameF());
  EXPECT_EQ(Ausgefuehrt(), 1u);
}

// In hint input, Return in the hint field never executes and never latches; only the button
// records the hint sentence.
TEST_F(Ausfuehren, TheHintBarTakesTheWindowsReturnUntilAnotherKind) {
  Menue(MenuBar1().FileHInweis());
  Tippe(h().HinweisF(), "Merke");
  Return(h().HinweisF());
  EXPECT_EQ(Ausgefuehrt(), 0u);
  EXPECT_FALSE(h().IgnoreReturn);
  h().TuEsButton().BenutzerKlickt();
  ASSERT_EQ(Ausgefuehrt(), 1u);
  EXPECT_EQ(Saetze().back(), "Hinweis: Merke ");
  Return(h().HinweisF());
  EXPECT_EQ(Ausgefuehrt(), 1u);

  // After switching back to point input, a window Return executes again.
  Menue(MenuBar1().NumPunkt());
  Return(h().aF());
  EXPECT_EQ(Ausgefuehrt(), 2u);
}

}  // namespace
