// The walks along the figure list: the places they reach, the points among
// them, the count of the list's builds, and what they ask a walker ahead.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "core/Kern.h"

namespace {

class Gaenge : public FiguratTest {
 protected:
  // n figures of every type under random names behind the origin, or behind
  // an anonymous head.
  static void Fuelle(int n, bool anonym) {
    if (anonym) h().AlleFiguratLoeschen();
    std::mt19937 zufall(n);
    const int typen[] = {TypPunkt, TypGerade, TypEbene, TypDreieck, TypSammlung, TypLeer, TypPunkt};
    for (int i = 0; i < n; ++i) Figur("N" + std::to_string(zufall() % 1000), typen[zufall() % std::size(typen)]);
  }
  struct Stelle {
    FiguratT* g;
    std::size_t i;
    bool operator==(const Stelle&) const = default;
  };
};

TEST_F(Gaenge, ThePointsWalkReachesThePointsAmongThePlacesAndNumbersThem) {
  for (bool anonym : {false, true}) {
    Fuelle(300, anonym);
    const Figurenliste& liste = h().Figuren();
    std::vector<Stelle> stellen, punkte;
    liste.JedeStelle([&](FiguratT& g, std::size_t i) { stellen.push_back({&g, i}); });
    liste.JedenPunkt([&](FiguratT& g, std::size_t i) { punkte.push_back({&g, i}); });

    EXPECT_EQ(Gegangen().size(), liste.Stellenzahl());
    std::vector<Stelle> erwartet;
    for (std::size_t k = 0; k < stellen.size(); ++k) {
      ASSERT_EQ(stellen[k].i, k);
      if (stellen[k].g->Typ == TypPunkt)
        erwartet.push_back(stellen[k]);
      else
        EXPECT_EQ(liste.Punktnummer(*stellen[k].g), Figurenliste::KeinPunkt) << stellen[k].g->name;
    }
    EXPECT_EQ(punkte, erwartet);
    EXPECT_EQ(liste.Punktzahl(), punkte.size());
    for (std::size_t k = 0; k < punkte.size(); ++k) EXPECT_EQ(liste.Punktnummer(*punkte[k].g), k);
    h().AlleFiguratLoeschen();
  }
}

// What a walker keeps for the places holds while the count stays; it must
// move with every change of the list that moves a place, and no other.
TEST_F(Gaenge, TheCountOfTheBuildsMovesWithEveryChangeOfThePlaces) {
  Fuelle(20, false);
  FiguratT& p = Punkt("P", 1, 2, 3);
  const Figurenliste& liste = h().Figuren();
  struct Fall {
    const char* was;
    std::function<void()> tue;
    bool bewegt;
  };
  const Fall faelle[] = {
      {"nothing", [] {}, false},
      {"a position", [&] { p.v1->Vektor(3, 2, 1); }, false},
      {"visibility of all", [] { h().SetzeSichtbarkeit(Kernteil::Figurenkreis::Alle, true); }, false},
      {"a connection", [&] { p.verbundenmit() += "O,"; }, false},
      {"a figure entered", [] { Punkt("Q", 0, 0, 0); }, true},
      {"a figure deleted", [] { h().LoescheFigurat("Q"); }, true},
      {"a type changed", [&] { h().AendereTyp(p, TypGerade); }, true},
      {"the list cleared", [] { h().AlleFiguratLoeschen(); }, true},
  };
  for (const Fall& f : faelle) {
    const std::uint64_t stand = liste.Listenstand();
    f.tue();
    if (f.bewegt) {
      // The places were built before: until they are built again they number no point.
      EXPECT_EQ(liste.Punktnummer(p), Figurenliste::KeinPunkt) << f.was;
    }
    EXPECT_EQ(h().Figuren().Listenstand() != stand, f.bewegt) << f.was;
  }
}

// A question a walk asked a walker about the place i and its record g.
struct Frage {
  std::string art;
  std::size_t i;
  const FiguratT* g;
};
// A walker that answers every question and notes it.
struct Protokoll : Figurenliste::Vorschau {
  std::vector<Frage>* fragen;
  template <class Tue>
  void Namen(std::size_t i, const FiguratT& g, Tue&& tue) const {
    fragen->push_back({"Namen", i, &g});
    // One that is there, and one that is not.
    tue(g.name);
    tue("fehlt");
  }
  template <class Tue>
  void Figuren(std::size_t i, const FiguratT& g, Tue&& tue) const {
    fragen->push_back({"Figuren", i, &g});
    tue(g);
  }
  bool Ecken(std::size_t i, const FiguratT& g) const {
    fragen->push_back({"Ecken", i, &g});
    return true;
  }
  template <class Tue>
  void Daten(std::size_t i, const FiguratT& g, Tue&& tue) const {
    fragen->push_back({"Daten", i, &g});
    tue(&g);
  }
};

// Each question a walk asks about a place comes while the walk is still
// before it, with the record there, for every place from some step on and
// none beyond the end, however short the list.
TEST_F(Gaenge, AWalkerIsAskedAboutThePlacesAheadOfTheWalk) {
  for (int n : {0, 3, 300}) {
    Fuelle(n, n == 0);
    const Figurenliste& liste = h().Figuren();
    for (bool punkte : {false, true}) {
      std::vector<Frage> fragen;
      Protokoll protokoll;
      protokoll.fragen = &fragen;
      std::vector<Stelle> besucht;
      // The step at which each question was asked.
      std::vector<std::size_t> schritt;
      auto tue = [&](FiguratT& g, std::size_t i) {
        schritt.resize(fragen.size(), besucht.size());
        besucht.push_back({&g, i});
      };
      if (punkte)
        liste.JedenPunkt(protokoll, tue);
      else
        liste.JedeStelle(protokoll, tue);
      ASSERT_EQ(schritt.size(), fragen.size());

      std::map<std::size_t, std::size_t> schrittAn;  // the step that reaches each place
      for (std::size_t k = 0; k < besucht.size(); ++k) schrittAn[besucht[k].i] = k;
      std::map<std::string, std::set<std::size_t>> gefragt;  // the steps each kind asked about
      for (std::size_t f = 0; f < fragen.size(); ++f) {
        const Frage& q = fragen[f];
        const std::string fall = q.art + (punkte ? " along the points, " : " along the places, ") + std::to_string(n) +
                                 " figures, place " + std::to_string(q.i);
        ASSERT_TRUE(schrittAn.count(q.i)) << fall;
        const std::size_t k = schrittAn[q.i];
        EXPECT_EQ(q.g, besucht[k].g) << fall;
        EXPECT_LT(schritt[f], k) << fall;
        gefragt[q.art].insert(k);
      }
      // Each kind asks about the steps from one on to the last, none left out.
      for (const auto& [art, schritte] : gefragt) {
        EXPECT_EQ(*schritte.rbegin() - *schritte.begin() + 1, schritte.size()) << art;
        EXPECT_EQ(*schritte.rbegin(), besucht.size() - 1) << art;
      }
      if (besucht.size() > 100) {
        EXPECT_EQ(gefragt.size(), 4u);
        for (const auto& [art, schritte] : gefragt) EXPECT_GT(schritte.size(), besucht.size() / 2) << art;
      }
    }
    h().AlleFiguratLoeschen();
  }
}

}  // namespace
