// Lines and planes from points and directions.

#include <functional>

#include "constructions/Konstruktion.h"

namespace {

// Fixture of points and lines whose sums and cross products give small exact results.
class GeradenEbenen : public KonstruktionTest {
 protected:
  void SetUp() override {
    KonstruktionTest::SetUp();
    Punkt("P", 1, 2, 3);
    Punkt("Q", 3, 2, 1);
    // P2 has the same place as P under another name. Only a different name gets past the refusal
    // of equal names.
    Punkt("P2", 1, 2, 3);  // at P's place
    // A is the origin under a name other than O, so it yields a zero direction instead of the
    // refusal that the name O gets.
    Punkt("A", 0, 0, 0);
    Punkt("B", 1, 0, 0);
    Punkt("C", 0, 1, 0);
    Punkt("D", 2, 0, 0);
    Punkt("N", 0, 0, 2);
    Punkt("R", 2, 4, 6);
    // Each line is given a support point and a direction. Line m is parallel to B seen as a
    // direction, which makes "PRR parallel" fail.
    Gerade("g", {5, 5, 5}, {0, 1, 0});
    Gerade("k", {0, 0, 0}, {2, 4, 6});
    Gerade("m", {0, 0, 0}, {3, 0, 0});
    Gerade("ks", {0, 0, 0}, {0, 1e-4, 0});  // short, as a line of a small lesson is
  }
  using Konstruktion = std::function<void(FiguratT*&, bool&)>;
};

TEST_F(GeradenEbenen, EachConstructionGivesItsFigureOrTheEmptyFigure) {
  struct Fall {
    const char* was;
    Konstruktion tue;
    int typ;
    V3 v1, v2;
    const char* meldung;  // "" when none
  };
  auto& H = h();
  const char* richtung = "Der Richtungsvektor darf nicht der Nullvektor sein";
  const char* normale = "Der Normalenvektor darf nicht der Nullvektor sein";
  // Worked examples. For PPP, (B−A)×(C−A) = (1,0,0)×(0,1,0) = (0,0,1). For PRR, B×g =
  // (1,0,0)×(0,1,0) = (0,0,1). For PN with R as both point and normal, (2,4,6) is reduced to
  // (1,2,3). With ks, the normal (0,0,1e-4) stays as it is. For collinear points, (1,0,0)×(2,0,0)
  // is the zero vector.
  const Fall faelle[] = {
      // P − Q = (−2, 0, 2), halved; one negative component keeps its sign.
      {"PP", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePP("P", "Q", r, ok); }, TypGerade, {1, 2, 3}, {-1, 0, 1}, ""},
      {"PP same place", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePP("P", "P2", r, ok); }, TypLeer, {1, 2, 3}, {0, 0, 0},
       richtung},
      // A point's position vector as it stands, a line's direction simplified.
      {"PR point", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePR("P", "R", r, ok); }, TypGerade, {1, 2, 3}, {2, 4, 6}, ""},
      {"PR line", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePR("P", "k", r, ok); }, TypGerade, {1, 2, 3}, {1, 2, 3}, ""},
      {"PR origin by another name", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePR("P", "A", r, ok); }, TypLeer,
       {1, 2, 3}, {0, 0, 0}, richtung},
      {"PPP", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePPP("A", "B", "C", r, ok); }, TypEbene, {0, 0, 0}, {0, 0, 1}, ""},
      {"PPP collinear", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePPP("A", "B", "D", r, ok); }, TypLeer, {0, 0, 0},
       {0, 0, 0}, "Der Normalenvektor einer Ebene kann nicht der Nullvektor sein"},
      {"PN", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePN("P", "N", r, ok); }, TypEbene, {1, 2, 3}, {0, 0, 1}, ""},
      {"PN itself", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePN("R", "R", r, ok); }, TypEbene, {2, 4, 6}, {1, 2, 3}, ""},
      {"PN origin", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePN("P", "A", r, ok); }, TypLeer, {1, 2, 3}, {0, 0, 0},
       normale},
      {"PRR", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePRR("P", "B", "g", r, ok); }, TypEbene, {1, 2, 3}, {0, 0, 1}, ""},
      // A line has its direction, however short.
      {"PR short line", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePR("P", "ks", r, ok); }, TypGerade, {1, 2, 3},
       {0, 1e-4, 0}, ""},
      {"PRR short line", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePRR("P", "B", "ks", r, ok); }, TypEbene, {1, 2, 3},
       {0, 0, 1e-4}, ""},
      {"PRR parallel", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePRR("P", "B", "m", r, ok); }, TypLeer, {1, 2, 3},
       {0, 0, 0}, normale},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Ergebnis gives the record for a result named X, which each case fills afresh.
    FiguratT* r = Ergebnis("X");
    bool ok = true;
    f.tue(r, ok);
    EXPECT_TRUE(ok);  // an empty figure is a result too
    // The result must be the figure registered under X, including when it is empty.
    EXPECT_EQ(Fig("X"), r);
    EXPECT_EQ(r->Typ, f.typ);
    // A tolerance of 0 demands exact components.
    ErwarteVektor(*r->v1, f.v1, 0);
    ErwarteVektor(*r->v2, f.v2, 0);
    // An empty meldung means the case must say nothing.
    EXPECT_EQ(Meldungen(), *f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{});
  }
  // The last case ends in the empty figure, so its description is the last line.
  EXPECT_EQ(Letzte(), "X ist das leere Figurat");
  // The operands keep their vectors.
  ErwarteVektor(*Fig("k")->v2, {2, 4, 6}, 0);
}

// The name O as a direction is refused outright, while the origin under the name A gives the empty
// figure with a message.
TEST_F(GeradenEbenen, SameNamesOrTheOriginAsDirectionDoNothing) {
  auto& H = h();
  const std::pair<const char*, Konstruktion> faelle[] = {
      {"PP", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePP("P", "P", r, ok); }},
      {"PR O", [&](FiguratT*& r, bool& ok) { H.ErzeugeGeradePR("P", "O", r, ok); }},
      {"PPP A=B", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePPP("A", "A", "C", r, ok); }},
      {"PPP A=C", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePPP("A", "B", "A", r, ok); }},
      {"PPP B=C", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePPP("A", "B", "B", r, ok); }},
      {"PRR", [&](FiguratT*& r, bool& ok) { H.ErzeugeEbenePRR("P", "g", "g", r, ok); }},
  };
  for (const auto& [was, tue] : faelle) {
    SCOPED_TRACE(was);
    FiguratT* r = Ergebnis("X");
    bool ok = true;
    tue(r, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Fig("X"), nullptr);
    // Einlagern gives back the unregistered record, as the construction helpers do after a
    // failure.
    r->Einlagern();
  }
  // With ok False on entry nothing happens either, whatever the operands.
  FiguratT* r = Ergebnis("X");
  // With ok already false on entry, both calls leave the record at TypKein and register nothing.
  bool ok = false;
  h().ErzeugeGeradePR("P", "R", r, ok);
  h().ErzeugeEbenePN("P", "N", r, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Fig("X"), nullptr);
  EXPECT_EQ(r->Typ, TypKein);
  r->Einlagern();
}

// The suite runs once for each coordinate scale s.
class EbenenImMassstab : public GitterTest, public testing::WithParamInterface<long long> {};

// Points on one line, and directions that are parallel, give no plane at any
// size of the coordinates; points just off that line give one.
TEST_P(EbenenImMassstab, CollinearPointsAndParallelDirections) {
  const long long s = GetParam();
  // For example, s = 1000 gives A = (13003, −6999, 20998).
  const G3 A = Plus(Mal(s, {13, -7, 21}), {3, 1, -2});
  const G3 u = Plus(Mal(s, {20, 10, -10}), {1, 3, 2});
  const G3 quer = Mal(s, {1, -1, 1});  // at a tenth of u's length, off its direction
  P("A", A);
  P("B", Plus(A, u));
  // C = A + 3u lies exactly on line AB in whole-number coordinates, so only a failing plane can be
  // right.
  P("C", Plus(A, Mal(3, u)));
  // D is C moved by quer, off the line, so A, B and D span a plane.
  P("D", Plus(Plus(A, Mal(3, u)), quer));
  // R1 = u and R2 = −3u are parallel. R3 adds quer to R2, which breaks the parallelism.
  P("R1", u);
  P("R2", Mal(-3, u));
  P("R3", Plus(Mal(-3, u), quer));
  struct Fall { const char *a, *b, *c; int typ; };
  for (Fall f : {Fall{"A", "B", "C", TypLeer}, {"A", "B", "D", TypEbene}}) {
    SCOPED_TRACE(f.c);
    Baue("E", [&f](FiguratT*& r, bool& ok) { h().ErzeugeEbenePPP(f.a, f.b, f.c, r, ok); });
    EXPECT_EQ(Fig("E")->Typ, f.typ);
  }
  for (Fall f : {Fall{"A", "R1", "R2", TypLeer}, {"A", "R1", "R3", TypEbene}}) {
    SCOPED_TRACE(f.c);
    Baue("F", [&f](FiguratT*& r, bool& ok) { h().ErzeugeEbenePRR(f.a, f.b, f.c, r, ok); });
    EXPECT_EQ(Fig("F")->Typ, f.typ);
  }
  // Only the first case of each loop fails, each with its own wording, in the order the loops run.
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Der Normalenvektor einer Ebene kann nicht der Nullvektor sein",
                                                   "Der Normalenvektor darf nicht der Nullvektor sein"}));
}

// The scales are 1, 1000 and a million.
INSTANTIATE_TEST_SUITE_P(EinsTausendMillion, EbenenImMassstab, testing::Values(1, 1000, 1000000));

}  // namespace
