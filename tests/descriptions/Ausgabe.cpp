// The output commands: one figure, all figures, a hint.

#include "descriptions/Beschreibungen.h"

namespace {

class Ausgabe : public FiguratTest {
 protected:
  // Puffer reads the description buffer, Feld the info field shown to the user, and Letzte the
  // last-description field.
  static std::string Puffer() { return h().InfoFenster.Text(); }
  static std::string Feld() { return h().InfoF().Text(); }
  static std::string Letzte() { return h().LastInfoF().Text(); }
};

TEST_F(Ausgabe, ShowingAllFiguresRightAfterAStartGivesTheOrigin) {
  h().AlleFiguratZeigen();
  // Each entry is framed by "\r" on both sides. Right after a start the only figure is O.
  EXPECT_EQ(Puffer(), "\rO ist der Punkt mit dem Koordinatentripel (0 | 0 | 0)\r");
  EXPECT_EQ(Feld(), Puffer());
}

TEST_F(Ausgabe, AllFiguresInReverseListOrderOnTop) {
  Punkt("B", 2, 0, 0);
  Punkt("A", 1, 0, 0);
  h().InfoFenster.clear();
  h().AlleFiguratZeigen();
  const std::string o = "O ist der Punkt mit dem Koordinatentripel (0 | 0 | 0)";
  const std::string a = "A ist der Punkt mit dem Koordinatentripel (1 | 0 | 0)";
  const std::string b = "B ist der Punkt mit dem Koordinatentripel (2 | 0 | 0)";
  // B, then A, then O stand from top to bottom, and the last-description field holds the top entry
  // B.
  EXPECT_EQ(Puffer(), "\r" + b + "\r\r" + a + "\r\r" + o + "\r");
  EXPECT_EQ(Letzte(), b);

  // Description mode off: only the last-description field changes.
  h().ProtokollAn = false;
  Punkt("C", 3, 0, 0);
  const std::string vorher = Puffer();
  h().AlleFiguratZeigen();
  EXPECT_EQ(Puffer(), vorher);
  EXPECT_EQ(Letzte(), "C ist der Punkt mit dem Koordinatentripel (3 | 0 | 0)");
}

TEST_F(Ausgabe, ShowingOneFigure) {
  Punkt("A", 1, 2, 3);
  h().InfoFenster.clear();
  h().ZeigeFigurat("A");
  EXPECT_EQ(Puffer(), "\rA ist der Punkt mit dem Koordinatentripel (1 | 2 | 3)\r");

  // An unknown name and the empty name each raise the same fatal-error message.
  h().ZeigeFigurat("fehlt");
  h().ZeigeFigurat("");
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Schwerer Fehler in Prozedur ZeigeFigurat",
                                                   "Schwerer Fehler in Prozedur ZeigeFigurat"}));

  // Mode off: a box only during a double-click on the figure list.
  h().ProtokollAn = false;
  h().ZeigeFigurat("A");
  EXPECT_EQ(Meldungen(), std::vector<std::string>{});
  h().doppelklick = true;
  h().ZeigeFigurat("A");
  h().doppelklick = false;
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"A ist der Punkt mit dem Koordinatentripel (1 | 2 | 3)"});
}

TEST_F(Ausgabe, AHintGoesOnTopInEitherMode) {
  h().HinweisAusgabe("eins");
  // A hint gets the prefix "Hinweis: " and goes on top of the buffer.
  EXPECT_EQ(Puffer(), "\rHinweis: eins\r");
  EXPECT_EQ(Feld(), Puffer());
  h().ProtokollAn = false;
  h().HinweisAusgabe("zwei");
  // With the mode off the buffer still grows, new hint on top.
  EXPECT_EQ(Puffer(), "\rHinweis: zwei\r\rHinweis: eins\r");
  EXPECT_EQ(Feld(), "\rHinweis: eins\r");  // the field catches up at its next refresh in description mode
}

}  // namespace
