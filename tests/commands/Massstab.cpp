// Four lessons whose figures once depended on the unit of their coordinates,
// loaded from command-list files with every coordinate multiplied by 1, 1000,
// 10^6 and 0.001, on both backends: each gives the figure its shape makes.
// Where the points of a lesson come closer than the tolerance they are one
// point, and the lesson says so as it would at any size.

#include <cmath>
#include <functional>

#include "Befehlstest.h"

namespace {

using V = std::vector<std::string>;

// Parameterized fixture that runs every lesson on both backends, passing the parameter through to
// BefehlTest.
class Massstab : public BefehlTest, public testing::WithParamInterface<PlattformTest::Backend> {
 protected:
  Massstab() : BefehlTest(GetParam()) {}

  // Writes the sentences as a file of rows numbered <1>, <2> and so on, each followed by a space
  // and a carriage return. It calls Neustart before loading the file through the path chosen for
  // the script.
  void Laden(const V& saetze) {
    std::string text;
    for (std::size_t i = 0; i < saetze.size(); ++i) text += "<" + std::to_string(i + 1) + ">    " + saetze[i] + " \r";
    const std::string pfad = Testdatei("massstab.txt");
    ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, text));
    h().Neustart();
    Skript().WaehleDatei(pfad);
    h().LadeFile();
  }
  // The newest block of the description text, its lines.
  static V NeuerBlock() {
    // The block starts after the first character and ends at the first pair of carriage returns.
    // For "\rX\r\rY", find gives 2 and the block is "X"; with no pair, the rest of the text is the
    // block.
    const std::string text = Info();
    const std::size_t ende = text.find("\r\r", 1);
    return Zeilen(text.substr(1, ende == std::string::npos ? std::string::npos : ende - 1));
  }
  // Unlike the splitters of the other fixtures, this one keeps the text after the last carriage
  // return as a final row, so a text without any carriage return is a single row.
  static V Zeilen(const std::string& text) {
    V zeilen;
    std::size_t anfang = 0;
    for (std::size_t cr; (cr = text.find('\r', anfang)) != std::string::npos; anfang = cr + 1)
      zeilen.push_back(text.substr(anfang, cr - anfang));
    zeilen.push_back(text.substr(anfang));
    return zeilen;
  }
};

using X3 = std::array<long double, 3>;

// Coordinates are computed in long double and narrowed to double for Str, so the file holds what a
// double prints.
std::string Zahl(long double x) { return plattform::Str(static_cast<double>(x)); }
// Scales each coordinate by s: 4000 at s of 0.001 becomes 4.
std::string Punktsatz(const std::string& name, X3 p, long double s) {
  return name + " ist der Punkt mit dem Koordinatentripel: (" + Zahl(p[0] * s) + "|" + Zahl(p[1] * s) + "|" +
         Zahl(p[2] * s) + ")";
}
// Only the right-hand side is scaled. The plane n·x = d·s then holds the scaled points while the
// normal keeps its size.
std::string Ebenensatz(const std::string& name, X3 n, long double d, long double s) {
  return name + " ist die Ebene mit der Gleichung: " + Zahl(n[0]) + "x + " + Zahl(n[1]) + "y + " + Zahl(n[2]) +
         "z = " + Zahl(d * s);
}

// The distance of the exact point p from the line g, against the size of p.
long double AbstandVonGerade(const FiguratT& g, X3 p) {
  // w runs from the line's point v1 to p, and d is its direction v2, both read from kp[1..3]. The
  // distance is |w × d| / |d|, divided by |p| but by no less than 1, so it is relative for large p
  // and absolute for small p.
  X3 w, d;
  for (int i = 0; i < 3; ++i) {
    w[i] = p[i] - g.v1->kp[i + 1];
    d[i] = g.v2->kp[i + 1];
  }
  // Cross product w × d. Example: p = (0,1,0), v1 at the origin and d = (1,0,0) give c = (0,0,-1),
  // so the distance is 1.
  const X3 c = {w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
  const long double laenge = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / laenge /
         std::max(1.0L, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]));
}

TEST_P(Massstab, LessonsGiveTheFiguresOfTheirShapeAtEverySize) {
  // A lesson builds its sentences for a scale and checks the result. An einsAb of 0 means no
  // tested scale merges its points, since the smallest scale is 0.001.
  struct Lektion {
    const char* was;
    std::function<V(long double)> saetze;
    // Checks the lesson loaded at the scale s, with the boxes it showed;
    // eins: its points are one point.
    std::function<void(const V& meldungen, long double s, bool eins)> pruefe;
    long double einsAb;  // the scales below which its points are one point
  };
  const Lektion lektionen[] = {
      {"a flat tetrahedron with a computed corner",
       [](long double s) {
         // All four given points scale alike, so the shape stays the same, and the check expects
         // the same six-line description block at every scale.
         return V{Punktsatz("A", {4000, -3000, 5000}, s),
                  Punktsatz("B", {12000, -500, -5000}, s),
                  Punktsatz("C", {-7000, 1000, 3000}, s),
                  Punktsatz("X", {7000, -4000, -2000}, s),
                  "g wird definiert als Gerade durch die Punkte: B und: C",
                  "D wird definiert als Fusspunktfigurat der Lote von: X auf: g",
                  "Dr ist das Dreieck mit den Ecken: A und: B und: C",
                  "T ist das Tetraeder mit der Grundflaeche: Dr und der Spitze: D",
                  "Gib eine ausfuehrliche Beschreibung von: T"};
       },
       [](const V& meldungen, long double, bool) {
         EXPECT_TRUE(meldungen.empty());
         const V block = NeuerBlock();
         ASSERT_EQ(block.size(), 6u);
         EXPECT_EQ(block[0], "Das Tetraeder T mit den Ecken A, B, C und D hat folgende Eigenschaften: ");
         EXPECT_EQ(block[5], " Das Tetraeder ist ausgeartet");
       },
       0},
      {"planes 0.0047 degrees apart",
       [](long double s) {
         // The normals stay fixed and only the right-hand sides scale. E2 and E3 share a normal,
         // so S1 and S2 both lie in E1.
         return V{Ebenensatz("E1", {10000, 10000, 10001}, 300010000, s), Ebenensatz("E2", {10000, 10001, 10000}, 300010000, s),
                  Ebenensatz("E3", {10000, 10001, 10000}, 300020001, s),
                  "S1 wird definiert als Schnitt der Figurat: E1 und: E2",
                  "S2 wird definiert als Schnitt der Figurat: E1 und: E3"};
       },
       [](const V& meldungen, long double s, bool) {
         EXPECT_TRUE(meldungen.empty());
         const FiguratT& S1 = Figurat("S1");
         const FiguratT& S2 = Figurat("S2");
         ASSERT_EQ(S1.Typ, TypGerade);
         ASSERT_EQ(S2.Typ, TypGerade);
         // (30001,0,0) gives 10000·30001 = 300010000 on both E1 and E2, so it lies on S1, and so
         // does (10000,10000,10000).
         for (X3 p : {X3{30001, 0, 0}, X3{10000, 10000, 10000}})
           EXPECT_LT(AbstandVonGerade(S1, {p[0] * s, p[1] * s, p[2] * s}), 1e-12L);
         // (20000,10001,0) gives 300010000 on E1 and 200000000 + 100020001 = 300020001 on E3.
         for (X3 p : {X3{20000, 10001, 0}, X3{-1, 20001, 10000}})
           EXPECT_LT(AbstandVonGerade(S2, {p[0] * s, p[1] * s, p[2] * s}), 1e-12L);
       },
       0},
      {"the angle of a line made from two bisector planes",
       [](long double s) {
         // With an einsAb of 0.1, only the scale 0.001 makes A, B and C one point.
         return V{Punktsatz("A", {0.01, 0, 0}, s), Punktsatz("B", {0, 0.01, 0}, s), Punktsatz("C", {0, 0, 0.01}, s),
                  "E1 ist die Mittelsenkrechte der Punkte: A und: B",
                  "E2 ist die Mittelsenkrechte der Punkte: A und: C",
                  "s wird definiert als Schnitt der Figurat: E1 und: E2",
                  "Berechne den Winkel zwischen den Figuratn: E1 und: s"};
       },
       [](const V& meldungen, long double, bool eins) {
         // With the points merged, each bisector plane gives one message and s is never made.
         if (eins) {
           const std::string keine = "Fehler: Der Normalen darf nicht der Nullvektor sein";
           EXPECT_EQ(meldungen, (V{keine, keine}));
           EXPECT_FALSE(h().ExistiertFigurat("s"));
           return;
         }
         EXPECT_TRUE(meldungen.empty());
         // s is the intersection of E1 and E2 and so lies in E1, which makes the angle 0 at every
         // unmerged scale.
         EXPECT_EQ(NeuerBlock(), V{"Der Winkel zwischen E1 und s beträgt 0º"});
       },
       0.1L},
      {"the plane through a small triangle",
       [](long double s) {
         return V{Punktsatz("A", {0.001, 0, 0}, s), Punktsatz("B", {0, 0.001, 0}, s), Punktsatz("C", {0, 0, 0.001}, s),
                  "E wird definiert als Ebene durch die Punkte: A ,: B und: C"};
       },
       [](const V& meldungen, long double s, bool eins) {
         const FiguratT& E = Figurat("E");
         if (eins) {
           // With the corners merged, E becomes TypLeer and a single message is shown.
           EXPECT_EQ(meldungen, V{"Der Normalenvektor einer Ebene kann nicht der Nullvektor sein"});
           EXPECT_EQ(E.Typ, TypLeer);
           return;
         }
         EXPECT_TRUE(meldungen.empty());
         ASSERT_EQ(E.Typ, TypEbene);
         // x + y + z = 0.001·s, whatever the normal's length.
         const VektorT& n = *E.v2;
         // Ratios to the third component make the check independent of the normal's length and
         // sign.
         EXPECT_NEAR(n.kp[1] / n.kp[3], 1, 1e-12);
         EXPECT_NEAR(n.kp[2] / n.kp[3], 1, 1e-12);
         // v1·n / n3 is the right-hand side. At s of 1000 it must be 1 within 1e-12, since the
         // tolerance grows with s.
         EXPECT_NEAR(E.v1->SkalProd(n) / n.kp[3], 0.001 * static_cast<double>(s), 1e-15 * static_cast<double>(s));
       },
       0.1L},
  };
  // Every lesson is loaded afresh at every scale. The trace names the lesson and scale on failure,
  // and eins is set when s lies below the lesson's einsAb.
  for (const Lektion& l : lektionen)
    for (long double s : {1.0L, 1000.0L, 1e6L, 0.001L}) {
      SCOPED_TRACE(testing::Message() << l.was << ", mal " << static_cast<double>(s));
      Laden(l.saetze(s));
      l.pruefe(Meldungen(), s, s < l.einsAb);
    }
}

INSTANTIATE_TEST_SUITE_P(BeideBackends, Massstab,
                         testing::Values(PlattformTest::Backend::Headless, PlattformTest::Backend::Qt),
                         [](const auto& info) {
                           // Names each instantiation after its backend, Qt or Headless.
                           return info.param == PlattformTest::Backend::Qt ? std::string("Qt") : std::string("Headless");
                         });

}  // namespace
