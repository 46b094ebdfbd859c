// The vector type and the vector pool.

#include <cmath>

#include "core/VektorT.h"
#include "core/Kern.h"

namespace {

struct V3 { double x, y, z; };

class Vektoren : public FiguratTest {
 protected:
  VektorT& V(double x, double y, double z) {
    VektorT* v;
    h().ErschaffeV(v);
    v->Vektor(x, y, z);
    return *v;
  }
  static V3 K(const VektorT& v) { return {v.kp[1], v.kp[2], v.kp[3]}; }
};

void ErwarteGleich(const VektorT& v, V3 soll, double genau = 0) {
  EXPECT_NEAR(v.kp[1], soll.x, genau);
  EXPECT_NEAR(v.kp[2], soll.y, genau);
  EXPECT_NEAR(v.kp[3], soll.z, genau);
}

// Each call below names one vector as both operand and result, and each expects the value computed
// from the operands as they were before the call.
TEST_F(Vektoren, SumsAndCombinationsMayWriteIntoTheirOperands) {
  VektorT& a = V(1, 2, 3);
  VektorT& b = V(4, 5, 6);
  VektorT& c = V(9, 9, 9);
  a.plus(b, c);
  ErwarteGleich(c, {5, 7, 9});
  // The receiver is also the result here: (1, 2, 3) + (4, 5, 6) must still give (5, 7, 9).
  a.plus(b, a);
  ErwarteGleich(a, {5, 7, 9});
  a.Vektor(1, 2, 3);
  a.plus(b, b);
  ErwarteGleich(b, {5, 7, 9});

  a.Vektor(1, 2, 3);
  b.Vektor(4, 5, 6);
  // LinKomb writes s·receiver + t·v into its last argument. With b as the second operand and as
  // the result, 2·(1, 2, 3) − (4, 5, 6) = (−2, −1, 0).
  a.LinKomb(2, b, -1, b);
  ErwarteGleich(b, {-2, -1, 0});
  a.Richtung(b, a);  // (1, 2, 3) − (−2, −1, 0)
  ErwarteGleich(a, {3, 3, 3});
  a.mal(-2, a);
  ErwarteGleich(a, {-6, -6, -6});
  // 1·4 + 2·(−5) + 3·6 = 4 − 10 + 18 = 12.
  EXPECT_EQ(V(1, 2, 3).SkalProd(V(4, -5, 6)), 12);
}

TEST_F(Vektoren, CrossProductAndDeterminant) {
  VektorT& a = V(1, 0, 0);
  VektorT& b = V(0, 1, 0);
  VektorT& c = V(7, 7, 7);
  // kreuz writes receiver × b into its last argument, so x × y gives z.
  a.kreuz(b, c);
  ErwarteGleich(c, {0, 0, 1});
  a.Vektor(1, 2, 3);
  b.Vektor(4, 5, 6);
  // (1, 2, 3) × (4, 5, 6) = (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4) = (−3, 6, −3), and it is written
  // back into the receiver.
  a.kreuz(b, a);
  ErwarteGleich(a, {-3, 6, -3});
  EXPECT_EQ(V(1, 0, 0).Det(V(0, 1, 0), V(0, 0, 1)), 1);
  // The second row is twice the first, so the determinant is exactly 0.
  EXPECT_EQ(V(1, 2, 3).Det(V(2, 4, 6), V(0, 1, 5)), 0);
}

// The threshold lies between 0.0003 and 0.0004. 0.0003² = 9e-8 falls below the tolerance 1e-7 that
// IstNull tests strictly, while 0.0004² = 1.6e-7 lies above it.
TEST_F(Vektoren, NullVectorsAndEqualityUseSquares) {
  EXPECT_TRUE(V(0, 0, 0).IstNullvektor());
  EXPECT_TRUE(V(0.0003, 0, 0).IstNullvektor());
  EXPECT_FALSE(V(0.0004, 0, 0).IstNullvektor());
  // istgleich uses the same squared bound, applied to the difference: 9e-8 counts as equal and
  // 1.6e-7 does not.
  EXPECT_TRUE(V(1, 2, 3).istgleich(V(1.0003, 2, 3)));
  EXPECT_FALSE(V(1, 2, 3).istgleich(V(1.0004, 2, 3)));
  // The difference (3, 4, 0) has length 5.
  EXPECT_DOUBLE_EQ(V(1, 2, 3).dist(V(4, 6, 3)), 5);
  EXPECT_DOUBLE_EQ(V(3, 4, 12).Norm(), 13);
  VektorT& n = V(3, 0, 4);
  n.Normiere();
  ErwarteGleich(n, {0.6, 0, 0.8}, 1e-15);
}

TEST_F(Vektoren, TestsOfTheGeometryGoByDirectionsAndDistances) {
  struct Richtungen { V3 a, b; bool parallel, senkrecht; };
  // Row four scales row three by 1e6 and gets the same answer, so the judgement goes by the ratio
  // 4e-4 and not by absolute size. The pair around 1e300 and 1e-300 must not overflow. The null
  // vector counts as both parallel and perpendicular to every vector.
  for (Richtungen f : {Richtungen{{1, 0, 0}, {-2, 0, 0}, true, false},
                       {{1, 0, 0}, {1, 3e-4, 0}, true, false},  // sine squared 9e-8
                       {{1, 0, 0}, {1, 4e-4, 0}, false, false},
                       {{1e6, 0, 0}, {1e6, 4e2, 0}, false, false},
                       {{5e-4, 0, 0}, {1e-4, 5e-4, 0}, false, false},  // 79 degrees
                       {{1e300, 1e300, 0}, {-1e-300, -1e-300, 0}, true, false},
                       {{1, 0, 0}, {0.05, 1e6, 0}, false, true},  // cosine 5e-8
                       {{1e6, 1e6, 0}, {-1e6, 1e6 + 0.1, 1}, false, true},  // dot product 1e5, cosine 5e-8
                       {{1e6, 1e6, 0}, {-1e6, 1e6 + 0.3, 1}, false, false},
                       {{0, 0, 0}, {1, 2, 3}, true, true}}) {
    const VektorT& a = V(f.a.x, f.a.y, f.a.z);
    const VektorT& b = V(f.b.x, f.b.y, f.b.z);
    // Parallelism is checked in both orders, so it must come out the same either way round;
    // perpendicularity is checked one way only.
    EXPECT_EQ(a.IstParallelZu(b), f.parallel) << f.b.x << ", " << f.b.y;
    EXPECT_EQ(b.IstParallelZu(a), f.parallel) << f.b.x << ", " << f.b.y;
    EXPECT_EQ(a.IstSenkrechtZu(b), f.senkrecht) << f.b.x << ", " << f.b.y;
  }
  // Drawn out over a reach, a small angle becomes a measurable drift.
  struct Reichweite { V3 a, b; double reichweite; bool parallel, senkrecht; };
  // For (1, 1e-5, 0) the drift is 1e-5 per unit of reach. Over 100 it grows to 1e-3 and the pair
  // is no longer parallel. A reach of 0.5 answers like 1.
  for (Reichweite f : {Reichweite{{1, 0, 0}, {1, 1e-5, 0}, 1, true, false},
                       {{1, 0, 0}, {1, 1e-5, 0}, 0.5, true, false},  // at least 1
                       {{1, 0, 0}, {1, 1e-5, 0}, 100, false, false},
                       {{1, 0, 0}, {5e-8, 1, 0}, 4, false, true},
                       {{1, 0, 0}, {5e-8, 1, 0}, 1e4, false, false}}) {
    const VektorT& a = V(f.a.x, f.a.y, f.a.z);
    const VektorT& b = V(f.b.x, f.b.y, f.b.z);
    EXPECT_EQ(a.IstParallelZu(b, f.reichweite), f.parallel) << f.b.x << ", " << f.reichweite;
    EXPECT_EQ(a.IstSenkrechtZu(b, f.reichweite), f.senkrecht) << f.b.x << ", " << f.reichweite;
  }
  // Three directions in one plane, up to the rounding of any size.
  struct Ebene { V3 a, b, c; bool komplanar; };
  // The scaled row (1e6 sides, offset 1e-2) keeps the relative offset 1e-8 of the first row and is
  // still coplanar. Three orthogonal vectors of length 1e-6 are not coplanar, even though their
  // determinant is only 1e-18. A null vector makes any triple coplanar.
  for (Ebene f : {Ebene{{1, 0, 0}, {0, 1, 0}, {1, 1, 1e-8}, true},
                  {{1, 0, 0}, {0, 1, 0}, {1, 1, 1e-6}, false},
                  {{1e6, 0, 0}, {0, 1e6, 0}, {1e6, 1e6, 1e-2}, true},
                  {{1e-6, 0, 0}, {0, 1e-6, 0}, {0, 0, 1e-6}, false},
                  {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, true}})
    EXPECT_EQ(V(f.a.x, f.a.y, f.a.z).IstKomplanar(V(f.b.x, f.b.y, f.b.z), V(f.c.x, f.c.y, f.c.z)), f.komplanar)
        << f.c.x << ", " << f.c.z;
  // A point lies on a line within the distance of istgleich, whatever the
  // length of the direction; in a plane within the tolerance itself.
  EXPECT_TRUE(V(5, 3e-4, 0).LiegtAufGerade(V(0, 0, 0), V(2e6, 0, 0)));
  // A very short direction does not widen the bound: the offset 4e-4 squares to 1.6e-7, which is
  // above the tolerance.
  EXPECT_FALSE(V(5, 4e-4, 0).LiegtAufGerade(V(0, 0, 0), V(1e-6, 0, 0)));
  // The offset 9e-8 along (0, 0, 1e9) stays below 1e-7, despite the large in-plane coordinates and
  // the long second vector.
  EXPECT_TRUE(V(1e6, 2e6, 3 + 9e-8).LiegtInEbene(V(0, 0, 3), V(0, 0, 1e9)));
  // An offset of 2e-7 exceeds the tolerance, even though the second vector is short.
  EXPECT_FALSE(V(1, 2, 3 + 2e-7).LiegtInEbene(V(0, 0, 3), V(0, 0, 1e-3)));
}

TEST_F(Vektoren, SimpleFormOfADirection) {
  struct Fall { V3 vorher, nachher; };
  // Whole-number directions are divided by the gcd of their components. In every row the sign
  // flips exactly where at least two components are negative, even components that are then
  // rounded to 0, as (−1e-9, −1e-9, 5) → (0, 0, −1) shows. 2.9999999 is 1e-7 from 3, which is not
  // strictly below the tolerance, so that row is left alone. 3.00000001 counts as whole, and its
  // own value is divided by 3.
  const Fall faelle[] = {
      {{-2, -4, 6}, {1, 2, -3}},       {{0, 0, 5}, {0, 0, 1}},         {{-3, 0, 0}, {-1, 0, 0}},
      {{-3, -6, 0}, {1, 2, 0}},        {{-1, -1, -1}, {1, 1, 1}},      {{0.5, 1, 1.5}, {0.5, 1, 1.5}},
      {{2.9999999, 6, 9}, {2.9999999, 6, 9}}, {{3.00000001, 6, 9}, {3.00000001 / 3, 2, 3}},
      {{-1e-9, -1e-9, 5}, {0, 0, -1}}, {{0, 0, 0}, {0, 0, 0}},        {{4, -6, 8}, {2, -3, 4}},
      // A short vector keeps what is not rounding for its size.
      {{1e-4, 5e-8, 0}, {1e-4, 5e-8, 0}}, {{1e-4, 5e-12, 0}, {1e-4, 0, 0}}, {{-1e-4, -1e-4, 1e-4}, {1e-4, 1e-4, -1e-4}},
      // Beyond the Integer range nothing is divided.
      {{4e9, 2e9, 6e9}, {4e9, 2e9, 6e9}}, {{-3e10, 3, 0}, {-3e10, 3, 0}},
  };
  for (const Fall& f : faelle) {
    VektorT& v = V(f.vorher.x, f.vorher.y, f.vorher.z);
    v.VereinfacheRichtung();
    EXPECT_EQ(v.kp[1], f.nachher.x) << f.vorher.x << ", " << f.vorher.y << ", " << f.vorher.z;
    EXPECT_EQ(v.kp[2], f.nachher.y) << f.vorher.x << ", " << f.vorher.y << ", " << f.vorher.z;
    EXPECT_EQ(v.kp[3], f.nachher.z) << f.vorher.x << ", " << f.vorher.y << ", " << f.vorher.z;
  }
  struct G { V3 v; bool ganz; };
  // VGanzzahlig uses the same bound: 3.00000001 is within 1e-8 of 3, while 2.9999999 is exactly
  // 1e-7 away and fails the strict test.
  for (G g : {G{{3.00000001, 0, 0}, true}, {{2.9999999, 0, 0}, false}, {{-4, 0.5, 0}, false}, {{-4, 7, 0}, true}})
    EXPECT_EQ(V(g.v.x, g.v.y, g.v.z).VGanzzahlig(), g.ganz) << g.v.x << ", " << g.v.y;
}

TEST_F(Vektoren, AngleInDegrees) {
  struct Fall { V3 a, b; double grad; };
  // The angle comes from the cosine quotient, and quotients slightly outside [−1, 1] must still
  // yield exactly 0 or 180.
  const Fall faelle[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},   {{1, 0, 0}, {2, 0, 0}, 0},       {{1, 0, 0}, {-1, 0, 0}, 180},
      {{1, 0, 0}, {1, 0.0003, 0}, 0}, {{1, 1, 0}, {1, 0, 0}, 45},
      // The quotient of these comes out just below −1.
      {{1, 1, 1}, {-1, -1, -1}, 180}, {{1, 2, 3}, {-1, -2, -3}, 180},
      // Within the tolerance of −1 as of 1; just above −1 for (3, 3, 1).
      {{1, 0, 0}, {-1, -0.0003, 0}, 180}, {{3, 3, 1}, {-3, -3, -1}, 180},
      {{1e200, 0, 1e200}, {0, 0, 3e200}, 45}, {{1e300, 1e300, 0}, {-1e300, -1e300, 0}, 180},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(V(f.a.x, f.a.y, f.a.z).Winkel(V(f.b.x, f.b.y, f.b.z)), f.grad, 1e-12) << f.b.x << ", " << f.b.y;
  // The expectation is exact here, not just within 1e-12.
  EXPECT_EQ(V(1, 0, 0).Winkel(V(2, 0, 0)), 0);
  // Every small whole-number direction makes exactly 0 with its multiples
  // and 180 with its opposite.
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 3; ++y)
      for (int z = -3; z <= 3; ++z) {
        if (x == 0 && y == 0 && z == 0) continue;
        const VektorT& a = V(x, y, z);
        // This covers 342 nonzero directions with components −3 to 3, each against a positive
        // multiple and two negative ones.
        EXPECT_EQ(a.Winkel(V(3 * x, 3 * y, 3 * z)), 0) << x << ", " << y << ", " << z;
        EXPECT_EQ(a.Winkel(V(-x, -y, -z)), 180) << x << ", " << y << ", " << z;
        EXPECT_EQ(a.Winkel(V(-7 * x, -7 * y, -7 * z)), 180) << x << ", " << y << ", " << z;
      }

  // A null vector yields KeinWinkel and one message.
  EXPECT_EQ(V(0, 0, 0).Winkel(V(1, 0, 0)), KeinWinkel);
  // (0, 0.0001, 0) has squared length 1e-8, so it also counts as the null vector and adds the
  // second message.
  EXPECT_EQ(V(1, 0, 0).Winkel(V(0, 0.0001, 0)), 666);
  EXPECT_EQ(Meldungen(), (std::vector<std::string>(2, "Der Nullvektor bestimmt keinen Winkel zu einem anderen Vektor")));
}

TEST_F(Vektoren, PlaneThroughThreePoints) {
  VektorT& n = V(0, 0, 0);
  double d = 42;
  bool ok = false;
  // The plane x + y + z = 1 has unit normal (1, 1, 1)/√3 and distance 1/√3 from the origin.
  V(1, 0, 0).Hesseform(V(0, 1, 0), V(0, 0, 1), n, d, ok);
  EXPECT_TRUE(ok);
  const double e = 1 / std::sqrt(3.0);
  ErwarteGleich(n, {e, e, e}, 1e-15);
  EXPECT_NEAR(d, e, 1e-15);

  d = 42;
  ok = false;
  // With three collinear points ok stays false and d keeps its previous value 42.
  V(0, 0, 0).Hesseform(V(1, 1, 1), V(2, 2, 2), n, d, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(d, 42);

  // n may be the receiver or c.
  VektorT& a = V(1, 0, 0);
  ok = false;
  // The result normal may alias the receiver or the third point, and each must still give (1, 1,
  // 1)/√3.
  a.Hesseform(V(0, 1, 0), V(0, 0, 1), a, d, ok);
  ErwarteGleich(a, {e, e, e}, 1e-15);
  VektorT& c = V(0, 0, 1);
  V(1, 0, 0).Hesseform(V(0, 1, 0), c, c, d, ok);
  ErwarteGleich(c, {e, e, e}, 1e-15);
}

TEST_F(Vektoren, FootAreaMirrorAndText) {
  VektorT& f = V(9, 9, 9);
  // Fusspunkt projects the receiver onto the line through the two points: (1, 1, 0) onto the
  // x-axis gives (1, 0, 0).
  V(1, 1, 0).Fusspunkt(V(0, 0, 0), V(2, 0, 0), f);
  ErwarteGleich(f, {1, 0, 0});
  // When both line points coincide, the foot is that point.
  V(1, 1, 0).Fusspunkt(V(5, 5, 5), V(5, 5, 5), f);
  ErwarteGleich(f, {5, 5, 5});
  VektorT& p = V(1, 1, 0);
  p.Fusspunkt(V(0, 0, 0), V(2, 0, 0), p);
  ErwarteGleich(p, {1, 0, 0});

  // Half of 3·4 gives 6.
  EXPECT_DOUBLE_EQ(V(0, 0, 0).DreiecksFlaeche(V(3, 0, 0), V(0, 4, 0)), 6);
  // The product under the root comes out slightly negative for these.
  EXPECT_EQ(V(0, 0, 0).DreiecksFlaeche(V(0.3, 0.7, 1.1), V(0.9, 2.1, 3.3)), 0);

  VektorT& q = V(0, 0, 0);
  V(1, 2, 3).SpiegelePP(V(0, 0, 0), q);
  ErwarteGleich(q, {-1, -2, -3});
  // SpiegelePP reflects the receiver at the given point: 2·(1, 1, 1) − (1, 2, 3) = (1, 0, −1).
  V(1, 2, 3).SpiegelePP(V(1, 1, 1), q);
  ErwarteGleich(q, {1, 0, -1});

  // 1e-8 falls below the shown decimals and is written as 0.
  EXPECT_EQ(V(1, -2.5, 1e-8).Vektor2String(), "(1|-2.5|0)");
  h().Dezimalen = 2;
  EXPECT_EQ(V(1.0 / 3, -2.0 / 3, 12).Vektor2String(), "(0.33|-0.67|12)");
}

TEST_F(Vektoren, RotationIsRightHanded) {
  VektorT& q = V(0, 0, 0);
  // A positive angle turns counter-clockwise when seen from the tip of the axis; turning x about z
  // by 90° gives y.
  V(1, 0, 0).Punktdrehung(90, V(0, 0, 5), q);
  ErwarteGleich(q, {0, 1, 0}, 1e-15);
  V(1, 0, 0).Punktdrehung(-90, V(0, 0, 5), q);
  ErwarteGleich(q, {0, -1, 0}, 1e-15);
  // Turning about x by 90° carries z to −y.
  V(0, 0, 1).Punktdrehung(90, V(1, 0, 0), q);
  ErwarteGleich(q, {0, -1, 0}, 1e-15);
  // A third of a turn about (1, 1, 1) cycles the axes, so x goes to y.
  V(1, 0, 0).Punktdrehung(120, V(1, 1, 1), q);
  ErwarteGleich(q, {0, 1, 0}, 1e-15);
  VektorT& p = V(1, 0, 0);
  // The receiver and the axis may each be the result.
  p.Punktdrehung(90, V(0, 0, 1), p);
  ErwarteGleich(p, {0, 1, 0}, 1e-15);
  VektorT& achse = V(0, 0, 1);
  V(1, 0, 0).Punktdrehung(90, achse, achse);
  ErwarteGleich(achse, {0, 1, 0}, 1e-15);
  // Whole turns are taken off first, and the axis may have any length.
  V(1, 0, 0).Punktdrehung(90 + 360 * std::ldexp(1.0, 45), V(0, 0, 1e300), q);
  ErwarteGleich(q, {0, 1, 0}, 1e-15);
  V(1, 0, 0).Punktdrehung(1e308, V(0, 0, 1e-300), q);
  // std::atan(1.0)/45 is π/180, so phi is the remaining angle in radians.
  const double phi = std::fmod(1e308, 360) * std::atan(1.0) / 45;
  ErwarteGleich(q, {std::cos(phi), std::sin(phi), 0}, 1e-15);
}

TEST_F(Vektoren, PoolIsLastInFirstOut) {
  VektorT* neu;
  h().ErschaffeV(neu);
  // A vector drawn from an empty pool starts at (0, 0, 0).
  ErwarteGleich(*neu, {0, 0, 0});
  neu->Vektor(1, 2, 3);
  // Einlagern puts the vector back without clearing it, so the next ErschaffeV returns the same
  // address still holding (1, 2, 3).
  neu->Einlagern();
  VektorT* wieder;
  h().ErschaffeV(wieder);
  EXPECT_EQ(wieder, neu);
  ErwarteGleich(*wieder, {1, 2, 3});

  VektorT* u = &V(0, 0, 0);
  VektorT* v = &V(0, 0, 0);
  u->Einlagern();
  v->Einlagern();
  VektorT* erster;
  VektorT* zweiter;
  h().ErschaffeV(erster);
  h().ErschaffeV(zweiter);
  // The vector stored last comes out first.
  EXPECT_EQ(erster, v);
  EXPECT_EQ(zweiter, u);
  // After both are taken back, the pool head is null again, since the fixture begins with an empty
  // pool.
  EXPECT_EQ(h().VLager(), nullptr);
}

TEST_F(Vektoren, WarmPoolsServeEveryOperation) {
  VektorT& a = V(1, 2, 3);
  VektorT& b = V(-2, 0.5, 4);
  VektorT& c = V(0, 0, 0);
  VektorT& e = V(0, 0, 0);
  double d = 0;
  bool ok = false;
  auto runde = [&] {
    a.kreuz(b, c);
    a.LinKomb(0.5, b, 2, c);
    c.VereinfacheRichtung();
    a.Det(b, c);
    a.dist(b);
    a.Winkel(b);
    a.Hesseform(b, e, c, d, ok);
    a.Fusspunkt(b, c, c);
    a.DreiecksFlaeche(b, c);
    a.Punktdrehung(33, b, c);
    h().PPP2E(a, b, c, c);
  };
  // The first round may fill the pool with whatever the operations need. The count reported by
  // Kernsaetze must then stay the same over a thousand more rounds.
  runde();
  const std::size_t vorher = h().Kernsaetze();
  for (int i = 0; i < 1000; ++i) runde();
  EXPECT_EQ(h().Kernsaetze(), vorher);
}

}  // namespace
