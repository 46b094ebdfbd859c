// Choosing an input kind: which bar shows, its prompt, labels and lists.

#include "commands/Befehlsarten.h"
#include "ui/Hauptfenster.h"

namespace {

// Each test in this fixture starts with points A and B, a line g, a plane E and a triangle D.
// Together with O, these are the names that the operand lists are checked against.
class Eingabearten : public HauptfensterTest {
 protected:
  void SetUp() override {
    HauptfensterTest::SetUp();
    Punkt("A", 1, 0, 0);
    Punkt("B", 0, 1, 0);
    Figur("g", TypGerade);
    Figur("E", TypEbene);
    Figur("D", TypDreieck);
    h().ErzeugeNamenListen();
  }
  // True only when each of the three operand lists has exactly the visibility given for it.
  static bool Sichtbar3(bool g1, bool g2, bool g3) {
    return h().G1ListB().Visible() == g1 && h().G2ListB().Visible() == g2 && h().G3ListB().Visible() == g3;
  }
};

TEST_F(Eingabearten, PointTemplate) {
  h().SetzeKennungAuf(EingabeFesterPunkt);
  // This check pins the point kind's identifier to 1.
  EXPECT_EQ(h().AktuelleKennung, 1);
  EXPECT_TRUE(h().GnameF().Visible());
  EXPECT_TRUE(HatFokus(h().GnameF()));
  EXPECT_EQ(h().aT().Text(), "ist fester Punkt mit den Koordinaten  x =");
  EXPECT_EQ(h().bT().Text(), ",  y =");
  EXPECT_EQ(h().cT().Text(), ",  z =");
  for (const plattform::Steuerelement* s :
       Steuerelemente{&h().aT(), &h().bT(), &h().cT(), &h().aF(), &h().bF(), &h().cF()})
    EXPECT_TRUE(s->Visible()) << s->Name();
  EXPECT_FALSE(h().dF().Visible());
  EXPECT_FALSE(h().dT().Visible());
  EXPECT_TRUE(Sichtbar3(false, false, false));
  EXPECT_EQ(h().EingabeText().Text(), "");

  h().SetzeKennungAuf(EingabeFesteEbene);
  EXPECT_EQ(h().aT().Text(), "ist feste Ebene mit der Gleichung");
  EXPECT_EQ(h().bT().Text(), "x  +");
  EXPECT_EQ(h().cT().Text(), "y  +");
  EXPECT_EQ(h().dT().Text(), "z  =");
  EXPECT_TRUE(h().dF().Visible());
  EXPECT_TRUE(h().dT().Visible());
}

// Typed numbers are kept while a kind without the numeric bar is shown, and they reappear when the
// point kind returns.
TEST_F(Eingabearten, TypedNumbersSurviveAnotherKind) {
  h().SetzeKennungAuf(EingabeFesterPunkt);
  h().aF().SetzeText("1/3");
  h().bF().SetzeText("2");
  h().SetzeKennungAuf(KennungGeradePP);
  EXPECT_FALSE(h().aF().Visible());
  // The labels of the numeric bar are emptied, not only hidden.
  EXPECT_EQ(h().bT().Text(), "");
  h().SetzeKennungAuf(EingabeFesterPunkt);
  EXPECT_EQ(h().aF().Text(), "1/3");
  EXPECT_EQ(h().bF().Text(), "2");
}

// Each kind fills its lists with the figure types it accepts: the two-point line takes O, A and B,
// intersection takes points, planes and lines, a tetrahedron's base takes only D, and an angle
// takes only E and g.
TEST_F(Eingabearten, PromptsAndListsOfTheOperandBar) {
  h().SetzeKennungAuf(KennungGeradePP);
  // An invisible U+FEFF stands before "als".
  EXPECT_EQ(h().EingabeText().Text(), "wird definiert \xEF\xBB\xBF" "als Gerade durch");
  EXPECT_EQ(h().durch2T().Text(), "und");
  EXPECT_TRUE(Sichtbar3(true, true, false));
  // undT is hidden for kinds with two lists; the three-list triangle kind shows it with "und".
  EXPECT_FALSE(h().undT().Visible());
  EXPECT_EQ(h().G1ListB().Zeilen(), (std::vector<std::string>{"O", "A", "B"}));
  EXPECT_FALSE(h().aT().Visible());

  h().SetzeKennungAuf(KennungEbenePN);
  EXPECT_EQ(h().EingabeText().Text(), "wird definiert als Ebene durch");
  EXPECT_EQ(h().durch2T().Text(), "mit Normalenrichtung");

  h().SetzeKennungAuf(KennungDreieck);
  EXPECT_EQ(h().EingabeText().Text(), "wird definiert als Dreieck mit den Ecken ");
  EXPECT_TRUE(Sichtbar3(true, true, true));
  EXPECT_TRUE(h().undT().Visible());
  EXPECT_EQ(h().undT().Text(), "und");

  h().SetzeKennungAuf(KennungSchnitt);
  EXPECT_EQ(h().G1ListB().Zeilen(), (std::vector<std::string>{"O", "A", "B", "E", "g"}));
  EXPECT_EQ(h().G2ListB().Zeilen(), (std::vector<std::string>{"O", "A", "B", "E", "g"}));
  EXPECT_TRUE(Sichtbar3(true, true, false));

  h().SetzeKennungAuf(KennungTetraeder);
  EXPECT_EQ(h().G1ListB().Zeilen(), std::vector<std::string>{"D"});
  EXPECT_EQ(h().durch2T().Text(), "und Spitze");

  h().SetzeKennungAuf(KennungWinkel);
  EXPECT_EQ(h().G1ListB().Zeilen(), (std::vector<std::string>{"E", "g"}));
  EXPECT_TRUE(Sichtbar3(true, true, false));
  EXPECT_EQ(h().undT().Text(), "");
}

// Cloning hides durch2T and the second and third lists, and the next two-list kind shows durch2T
// again with its text.
TEST_F(Eingabearten, HiddenAndEmptiedLabels) {
  h().SetzeKennungAuf(KennungKlonen);
  EXPECT_FALSE(h().durch2T().Visible());
  EXPECT_TRUE(Sichtbar3(true, false, false));
  // "und" is back between the two lists of the next kind.
  h().SetzeKennungAuf(KennungGeradePP);
  EXPECT_TRUE(h().durch2T().Visible());
  EXPECT_EQ(h().durch2T().Text(), "und");

  // The three-list plane kind fills every list and label first, so the emptying that Zeige does is
  // seen against a full bar.
  h().SetzeKennungAuf(KennungEbenePPP);
  h().SetzeKennungAuf(KennungZeige);
  EXPECT_EQ(h().EingabeText().Text(), "Zeige");
  EXPECT_EQ(h().durch2T().Text(), "");
  EXPECT_TRUE(h().durch2T().Visible());
  EXPECT_EQ(h().undT().Text(), "");
  EXPECT_TRUE(Sichtbar3(true, false, false));
  // Zeige takes no new name, so the name field is hidden; cloning brings it back with the focus.
  EXPECT_FALSE(h().GnameF().Visible());

  h().SetzeKennungAuf(KennungKlonen);
  EXPECT_TRUE(h().GnameF().Visible());
  EXPECT_TRUE(HatFokus(h().GnameF()));
}

// Choosing a collection clears AktuelleSammlung and LastInfoF and shows no operand list, starting
// from a full three-list bar.
TEST_F(Eingabearten, CollectionHasNoOperandList) {
  h().LastInfoF().SetzeText("alt");
  h().AktuelleSammlung = ",A";
  h().SetzeKennungAuf(KennungEbenePPP);
  h().SetzeKennungAuf(KennungSammlung);
  EXPECT_EQ(h().EingabeText().Text(), " ist eine Sammlung");
  EXPECT_TRUE(Sichtbar3(false, false, false));
  EXPECT_EQ(h().durch2T().Text(), "");
  EXPECT_EQ(h().undT().Text(), "");
  EXPECT_TRUE(HatFokus(h().GnameF()));
  EXPECT_EQ(h().AktuelleSammlung, "");
  EXPECT_EQ(h().LastInfoF().Text(), "");
}

// Drawing kinds show their sentence in EingabeText and hide the lists and the name field left over
// from the previous kind.
TEST_F(Eingabearten, DrawingKindsShowTheirSentenceInsteadOfTheBarBefore) {
  h().SetzeKennungAuf(KennungEbenePPP);
  h().SetzeKennungAuf(KennungZeichneAllePunkte);
  EXPECT_EQ(h().AktuelleKennung, KennungZeichneAllePunkte);
  EXPECT_EQ(h().EingabeText().Text(), "Zeichne alle Punkte");
  EXPECT_TRUE(Sichtbar3(false, false, false));
  EXPECT_EQ(h().durch2T().Text(), "");
  EXPECT_EQ(h().undT().Text(), "");
  EXPECT_FALSE(h().GnameF().Visible());
}

// Rotation shows GradF in place of the second list, and its axis list offers only the line g. The
// angle typed stays through a kind that hides the field.
TEST_F(Eingabearten, RotationShowsTheAngleFieldInsteadOfTheSecondList) {
  h().SetzeKennungAuf(KennungDrehen);
  EXPECT_TRUE(h().GradF().Visible());
  EXPECT_TRUE(Sichtbar3(true, false, true));
  EXPECT_EQ(h().durch2T().Text(), "mit Drehwinkel");
  EXPECT_EQ(h().undT().Text(), "um");
  EXPECT_EQ(h().G3ListB().Zeilen(), std::vector<std::string>{"g"});
  h().GradF().SetzeText("90");
  h().SetzeKennungAuf(KennungSpiegelbild);
  EXPECT_FALSE(h().GradF().Visible());
  h().SetzeKennungAuf(KennungDrehen);
  EXPECT_EQ(h().GradF().Text(), "90");
}

// The hint kind keeps the text already in HinweisF, makes the field writable, gives it the focus
// and sets AufHinweisWarten; the name field and the lists are hidden.
TEST_F(Eingabearten, HintKeepsItsTextAndOpensTheField) {
  h().HinweisF().SetzeText("Merke");
  h().SetzeKennungAuf(KennungHinweis);
  EXPECT_EQ(h().HinweisF().Text(), "Merke");
  EXPECT_FALSE(h().HinweisF().ReadOnly());
  EXPECT_TRUE(HatFokus(h().HinweisF()));
  EXPECT_TRUE(h().AufHinweisWarten);
  EXPECT_FALSE(h().GnameF().Visible());
  EXPECT_TRUE(Sichtbar3(false, false, false));
  EXPECT_EQ(h().EingabeText().Text(), "");

  // Leaving the hint kind empties HinweisF, makes it read-only and clears the waiting flag.
  h().SetzeKennungAuf(KennungZeige);
  EXPECT_EQ(h().HinweisF().Text(), "");
  EXPECT_TRUE(h().HinweisF().ReadOnly());
  EXPECT_FALSE(h().AufHinweisWarten);
}

// With C added there are seven figures: O, A, B, C, g, E and D. The drawing kind shows all seven
// in both FiguratLB and G1ListB.
TEST_F(Eingabearten, FigureListIsRefilled) {
  Punkt("C", 0, 0, 1);
  h().ErzeugeNamenListen();
  h().SetzeKennungAuf(KennungZeichne);
  EXPECT_EQ(h().FiguratLB().ListCount(), 7);
  EXPECT_EQ(h().G1ListB().Zeilen().size(), 7u);
}

}  // namespace
