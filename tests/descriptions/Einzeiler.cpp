// One-line descriptions and the description buffer.

#include "descriptions/Beschreibungen.h"

namespace {

class Einzeiler : public FiguratTest {
 protected:
  // Letzte reads the text of the last description (LastInfoF), and Feld reads what the info field
  // (InfoF) shows. InfoFenster is the buffer behind that field.
  static std::string Letzte() { return h().LastInfoF().Text(); }
  static std::string Feld() { return h().InfoF().Text(); }
  // Mit only writes v1 and v2 of a new record; the caller must call Einlisten to produce the
  // description. A point's text uses only v1, so a v2 such as {9, 9, 9} never appears.
  static FiguratT& Mit(const std::string& name, int typ, std::array<double, 3> v1, std::array<double, 3> v2) {
    FiguratT& g = Neu(name, typ);
    g.v1->Vektor(v1[0], v1[1], v1[2]);
    g.v2->Vektor(v2[0], v2[1], v2[2]);
    return g;
  }
};

// Worked right sides from the normal vector n and the point p, as n·p: for E, 2·1 + (-1)·2 + 0·3 =
// 0. For F, 1·(1/3) + 1e-8·0 = 1/3, printed in full, while n's tiny z shows as 0 in the rounded
// triple.
TEST_F(Einzeiler, TextOfEveryType) {
  struct Fall { std::function<FiguratT&()> figur; std::string text; };
  const Fall faelle[] = {
      {[] () -> FiguratT& { return Mit("P", TypPunkt, {1, -2.5, 1e-8}, {9, 9, 9}); },
       "P ist der Punkt mit dem Koordinatentripel (1 | -2.5 | 0)"},
      {[] () -> FiguratT& { return Mit("g", TypGerade, {0, 1.0 / 3, 2}, {1, -1, 0}); },
       "g ist die Gerade durch den Punkt mit den Koordinaten (0 | 0.333333 | 2) und dem Richtungsvektor (1 | -1 | 0)"},
      {[] () -> FiguratT& { return Mit("E", TypEbene, {1, 2, 3}, {2, -1, 0}); },
       "E ist die Ebene durch den Punkt mit den Koordinaten (1 | 2 | 3) und mit dem Normalenvektor (2 | -1 | 0)\r"
       "E hat die Gleichung 2x + -1y + 0z = 0"},
      // The right side is written unrounded, tiny or not.
      {[] () -> FiguratT& { return Mit("F", TypEbene, {1.0 / 3, 0, 0}, {1, 0, 1e-8}); },
       "F ist die Ebene durch den Punkt mit den Koordinaten (0.333333 | 0 | 0) und mit dem Normalenvektor (1 | 0 | 0)\r"
       "F hat die Gleichung 1x + 0y + 0z = 0.3333333333333333"},
      {[] () -> FiguratT& { return Mit("H", TypEbene, {1e-8, 0, 0}, {1, 0, 0}); },
       "H ist die Ebene durch den Punkt mit den Koordinaten (0 | 0 | 0) und mit dem Normalenvektor (1 | 0 | 0)\r"
       "H hat die Gleichung 1x + 0y + 0z = 0.00000001"},
      {[] () -> FiguratT& {
         FiguratT& d = Neu("D", TypDreieck);
         d.Ecken = {"", "A", "B", "C", ""};
         return d;
       },
       "D ist das Dreieck mit den Ecken A, B und C"},
      {[] () -> FiguratT& {
         FiguratT& t = Neu("T", TypTetraeder);
         t.Ecken = {"", "A", "B", "C", "S"};
         return t;
       },
       "T ist das Tetraeder mit den Ecken A, B, C und S"},
      {[] () -> FiguratT& {
         FiguratT& s = Neu("M", TypSammlung);
         s.Ecken[1] = "A,g,E";
         return s;
       },
       "M ist die Sammlung der Figurat A,g,E"},
      {[] () -> FiguratT& {
         FiguratT& s = Neu("s", TypStrecke);
         s.Ecken = {"", "A", "B", "", ""};
         return s;
       },
       "s ist die Strecke mit den Endpunkten A und B"},
      {[] () -> FiguratT& { return Neu("L", TypLeer); }, "L ist das leere Figurat"},
      {[] () -> FiguratT& { return Neu("R", TypRaum); }, "R ist der Raum"},
  };
  for (const Fall& f : faelle) {
    FiguratT& g = f.figur();
    g.Einlisten();
    EXPECT_EQ(Letzte(), f.text);
    // The buffer puts the newest text first, framed by "\r" on both sides, so the case's own text
    // must open it.
    EXPECT_EQ(h().InfoFenster.Text().substr(0, f.text.size() + 2), "\r" + f.text + "\r");
  }
}

// The text is fixed when the record is listed. With two decimals, -1.005 shows as -1, with its
// trailing zeros dropped. Raising Dezimalen afterwards leaves the stored text unchanged.
TEST_F(Einzeiler, NumbersFollowTheDecimalsOfTheMoment) {
  h().Dezimalen = 2;
  Mit("P", TypPunkt, {1.0 / 3, 2.0 / 3, -1.005}, {0, 0, 0}).Einlisten();
  EXPECT_EQ(Letzte(), "P ist der Punkt mit dem Koordinatentripel (0.33 | 0.67 | -1)");
  h().Dezimalen = 6;
  EXPECT_EQ(Letzte(), "P ist der Punkt mit dem Koordinatentripel (0.33 | 0.67 | -1)");
}

// TypKein and the unknown type 9 produce no text at all. Letzte keeps A's text, the buffer is
// untouched, and Zahlausgabe of the record GListe points to is empty.
TEST_F(Einzeiler, NoTextForARecordWithoutAFigure) {
  Punkt("A", 1, 1, 1);
  const std::string puffer = h().InfoFenster.Text();
  Neu("N", TypKein).Einlisten();
  Neu("X", 9).Einlisten();
  EXPECT_EQ(Letzte(), "A ist der Punkt mit dem Koordinatentripel (1 | 1 | 1)");
  EXPECT_EQ(h().InfoFenster.Text(), puffer);
  EXPECT_EQ(h().Zahlausgabe(*h().GListe()), "");
}

// The fixture starts with description mode on, so each listed figure is put in front of the
// buffer, and the field is refreshed to the whole buffer.
TEST_F(Einzeiler, DescriptionModeOnFillsTheBufferNewestFirst) {
  Punkt("A", 1, 0, 0);
  Punkt("B", 2, 0, 0);
  const std::string a = "A ist der Punkt mit dem Koordinatentripel (1 | 0 | 0)";
  const std::string b = "B ist der Punkt mit dem Koordinatentripel (2 | 0 | 0)";
  EXPECT_EQ(h().InfoFenster.Text(), "\r" + b + "\r\r" + a + "\r");
  EXPECT_EQ(Feld(), h().InfoFenster.Text());
  EXPECT_EQ(Letzte(), b);

  // Even during a double-click no box appears.
  h().doppelklick = true;
  Punkt("C", 3, 0, 0);
  h().doppelklick = false;
  EXPECT_EQ(Feld().substr(0, 5), "\rC is");
}

// With ProtokollAn off, a text reaches only LastInfoF. The buffer and the field keep A's state
// even as more figures are listed.
TEST_F(Einzeiler, DescriptionModeOffShowsOnlyTheLastText) {
  Punkt("A", 1, 0, 0);
  const std::string puffer = h().InfoFenster.Text();
  h().ProtokollAn = false;
  Punkt("B", 2, 0, 0);
  Figur("g", TypGerade);
  EXPECT_EQ(Letzte(), "g ist die Gerade durch den Punkt mit den Koordinaten (0 | 0 | 0) und dem Richtungsvektor (1 | 0 | 0)");
  EXPECT_EQ(h().InfoFenster.Text(), puffer);
  EXPECT_EQ(Feld(), puffer);

  // A double-click on the figure list shows the text in a box too; a
  // plane's two lines stay two lines there.
  h().doppelklick = true;
  Mit("E", TypEbene, {0, 0, 1}, {0, 0, 1}).Einlisten();
  h().doppelklick = false;
  const std::string ebene =
      "E ist die Ebene durch den Punkt mit den Koordinaten (0 | 0 | 1) und mit dem Normalenvektor (0 | 0 | 1)\r"
      "E hat die Gleichung 0x + 0y + 1z = 1";
  // The plane's right side here is n·p = 0·0 + 0·0 + 1·1 = 1. The box shows the two lines joined
  // by "\r" as one message.
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{ebene}));
  EXPECT_EQ(Letzte(), ebene);
  EXPECT_EQ(h().InfoFenster.Text(), puffer);
}

// InsInfofenster always puts "\r" + text + "\r" in front, even for an empty text, which adds
// "\r\r". The field follows only on InfoAktualisieren.
TEST_F(Einzeiler, BufferAndField) {
  h().InsInfofenster("eins");
  EXPECT_EQ(Feld(), "");  // putting a text in does not refresh the field
  h().InsInfofenster("zwei");
  EXPECT_EQ(h().InfoFenster.Text(), "\rzwei\r\reins\r");
  h().InsInfofenster("");
  EXPECT_EQ(h().InfoFenster.Text(), "\r\r\rzwei\r\reins\r");
  h().InfoAktualisieren();
  EXPECT_EQ(Feld(), h().InfoFenster.Text());

  // Mode off: the field keeps what it shows, unless the buffer was emptied.
  h().ProtokollAn = false;
  h().InsInfofenster("drei");
  h().InfoAktualisieren();
  // This is still the buffer as it stood before "drei" was put in.
  EXPECT_EQ(Feld(), "\r\r\rzwei\r\reins\r");
  // Emptying the buffer is the one case in which a refresh with the mode off changes the field.
  h().InfoFenster.clear();
  h().InfoAktualisieren();
  EXPECT_EQ(Feld(), "");
}

}  // namespace
