// Showing and hiding figures, and the two redraws.

#include "Grafik.h"

namespace {

// Fixture whose helpers turn the recording canvas's primitives into short strings, so a whole
// redraw is compared as one list in the order it was drawn.
class Sichtbarkeit : public GrafikTest {
 protected:
  // The kind and colour of each primitive, text as "T".
  static std::vector<std::string> Folge(const std::vector<Primitiv>& bild) {
    std::vector<std::string> folge;
    for (const Primitiv& p : bild) {
      // Only Rot and Cyan get names of their own; every other colour reads as schwarz. A text
      // primitive keeps its text, so an empty label shows as "Text ".
      std::string farbe = p.farbe == Rot ? "rot" : p.farbe == Cyan ? "cyan" : "schwarz";
      switch (p.art) {
        case Art::Loeschen: folge.push_back("leer"); break;
        case Art::Linie: folge.push_back("Linie " + farbe); break;
        case Art::Oval: folge.push_back("Kreis " + farbe); break;
        case Art::Text: folge.push_back("Text " + p.text); break;
      }
    }
    return folge;
  }
  static std::vector<std::string> Gezeichnet(const std::function<void()>& tue) {
    // The recording is emptied first, so the list holds only what the action itself draws.
    Vergessen();
    tue();
    return Folge(Aufzeichnung().Aufzeichnung());
  }
  using Folgen = std::vector<std::string>;
};

// A full redraw gives "leer", three axis lines, then circle and label for A and for B, then the
// segment A–C twice. Hidden C gets no circle or label of its own.
TEST_F(Sichtbarkeit, FullRedrawClearsDrawsTheAxesThenFiguresThenSegments) {
  FiguratT& A = Punkt("A", 1, 0, 0);
  FiguratT& B = Punkt("B", 0, 1, 0);
  FiguratT& C = Punkt("C", 0, 0, 1);
  A.SetzeSichtbar(true);
  B.SetzeSichtbar(true);
  G().VerbindungEintragen(A, C);
  Achsen(true);
  // The field is emptied so that the check below shows the full redraw writes its value back.
  G().zAuge().SetzeText("");
  // The segment is drawn although C is hidden, once from each end.
  EXPECT_EQ(Gezeichnet([] { G().TotalAktualisieren(); }),
            (Folgen{"leer", "Linie schwarz", "Linie schwarz", "Linie schwarz", "Kreis schwarz", "Text A",
                    "Kreis schwarz", "Text B", "Linie schwarz", "Linie schwarz"}));
  EXPECT_EQ(G().zAuge().Text(), "30");
  // Drawing over the picture erases nothing and draws no axes.
  EXPECT_EQ(Gezeichnet([] { G().Aktualisieren(); }),
            (Folgen{"Kreis schwarz", "Text A", "Kreis schwarz", "Text B", "Linie schwarz", "Linie schwarz"}));
}

// Each point is drawn red with its label, then cyan with an empty label, before the next figure.
// The segment follows in red and cyan from each end.
TEST_F(Sichtbarkeit, AnaglyphDrawsEachFigureInBothViewsBeforeTheNext) {
  FiguratT& A = Punkt("A", 1, 0, 0);
  FiguratT& B = Punkt("B", 0, 1, 0);
  A.SetzeSichtbar(true);
  B.SetzeSichtbar(true);
  G().VerbindungEintragen(A, B);
  Anaglyph(true);
  EXPECT_EQ(Gezeichnet([] { G().Aktualisieren(); }),
            (Folgen{"Kreis rot", "Text A", "Kreis cyan", "Text ", "Kreis rot", "Text B", "Kreis cyan", "Text ",
                    "Linie rot", "Linie cyan", "Linie rot", "Linie cyan"}));
}

// A point made after the lists were built is missing from them until the next redraw. The redraw
// rebuilds the names and the pairs and drops the list's selection.
TEST_F(Sichtbarkeit, RedrawRebuildsTheNameListsAndThePairs) {
  auto& paare = G().PunktpaarLB();
  Punkt("A", 1, 0, 0);
  G().Aktualisieren();
  // Row 0 is selected so that the −1 at the end shows the rebuild cleared it.
  paare.BenutzerWaehlt(0);
  Punkt("B", 0, 1, 0).SetzeSichtbar(true);
  EXPECT_EQ(h().NListe(), Liste({"O", "A"}));
  EXPECT_EQ(Gezeichnet([] { G().Aktualisieren(); }), (Folgen{"Kreis schwarz", "Text B"}));
  EXPECT_EQ(h().NListe(), Liste({"O", "A", "B"}));
  EXPECT_EQ(paare.Zeilen(), (std::vector<std::string>{"O:A", "O:B", "A:B"}));
  EXPECT_EQ(paare.ListIndex(), -1);
}

// ZeichneAlles shows every figure but the plane E, and names in one message what it cannot draw.
// The same single message is there again after a full redraw.
TEST_F(Sichtbarkeit, ShowAllLeavesPlanesAndNamesWhatCannotBeDrawn) {
  Punkt("A", 1, 0, 0);
  Gerade("g", 0, 0, 0, 1, 0, 0);
  Figur("E", TypEbene);
  Figur("S", TypSammlung);
  h().ErzeugeNamenListen();
  const std::string bitte = "Bisher werden nur Tetraeder, Dreiecke, Geraden und Punkte abgebildet";
  G().ZeichneAlles();
  EXPECT_FALSE(Figurat("E").sichtbar());
  EXPECT_TRUE(Figurat("O").sichtbar() && Figurat("A").sichtbar() && Figurat("g").sichtbar() && Figurat("S").sichtbar());
  EXPECT_EQ(Meldungen(), std::vector<std::string>{bitte});
  // At every later redraw again.
  G().TotalAktualisieren();
  EXPECT_EQ(Meldungen(), std::vector<std::string>{bitte});
  Figurat("S").SetzeSichtbar(false);
  G().TotalAktualisieren();
}

// ZeichneAllePunkte draws each point as circle and label, then the visible line g.
// RadiereAllePunkte clears the picture, redraws g alone, and leaves g visible.
TEST_F(Sichtbarkeit, PointsShownAndHiddenLeaveTheOtherFigures) {
  Punkt("A", 1, 0, 0);
  FiguratT& g = Gerade("g", 0, 0, 0, 1, 0, 0);
  g.SetzeSichtbar(true);
  h().ErzeugeNamenListen();
  EXPECT_EQ(Gezeichnet([] { G().ZeichneAllePunkte(); }),
            (Folgen{"Kreis schwarz", "Text O", "Kreis schwarz", "Text A", "Linie schwarz"}));
  EXPECT_TRUE(Figurat("A").sichtbar() && Figurat("O").sichtbar());
  EXPECT_EQ(Gezeichnet([] { G().RadiereAllePunkte(); }), (Folgen{"leer", "Linie schwarz"}));
  EXPECT_FALSE(Figurat("A").sichtbar() || Figurat("O").sichtbar());
  EXPECT_TRUE(g.sichtbar());
}

// Hiding all figures keeps the connection A–B, still drawn from each end. RadiereAlles also drops
// the connections, so verbundenmit is empty on both sides.
TEST_F(Sichtbarkeit, ErasingFiguresKeepsSegmentsErasingEverythingDoesNot) {
  FiguratT& A = Punkt("A", 1, 0, 0);
  FiguratT& B = Punkt("B", 0, 1, 0);
  FiguratT& g = Gerade("g", 0, 0, 0, 1, 0, 0);
  A.SetzeSichtbar(true);
  B.SetzeSichtbar(true);
  g.SetzeSichtbar(true);
  G().VerbindungEintragen(A, B);
  h().ErzeugeNamenListen();
  EXPECT_EQ(Gezeichnet([] { G().RadiereAlleFigurat(); }), (Folgen{"leer", "Linie schwarz", "Linie schwarz"}));
  EXPECT_FALSE(A.sichtbar() || B.sichtbar() || g.sichtbar());
  EXPECT_EQ(A.verbundenmit(), "B,");
  A.SetzeSichtbar(true);
  g.SetzeSichtbar(true);
  // Two full redraws: one after the segments are gone, one after that.
  EXPECT_EQ(Gezeichnet([] { G().RadiereAlles(); }), (Folgen{"leer", "leer"}));
  EXPECT_FALSE(A.sichtbar() || g.sichtbar());
  EXPECT_EQ(A.verbundenmit(), "");
  EXPECT_EQ(B.verbundenmit(), "");
}

TEST_F(Sichtbarkeit, NamesWithoutAFigureArePassedOver) {
  FiguratT& A = Punkt("A", 1, 0, 0);
  h().ErzeugeNamenListen();
  // A is gone as a figure, but its name stays in the point list until the lists are rebuilt, so
  // ZeichneAllePunkte must pass over it.
  h().LoescheFigurat("A");
  EXPECT_EQ(h().PNListe(), Liste({"O", "A"}));
  G().ZeichneAllePunkte();
  EXPECT_TRUE(Figurat("O").sichtbar());
  // The record back in the pool is not touched.
  EXPECT_FALSE(A.sichtbar());
}

}  // namespace
