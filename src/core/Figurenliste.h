#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FiguratT.h"
#include "core/Namensfolge.h"
#include "core/Namensindex.h"

// The figure list: the records linked from its head through FiguratT::Zeiger,
// the head first and the others in the order of their names, and the name
// lists built from it. Beside the links it keeps the records by name in order
// and in a hashed index, and, while the name lists stand, in list order, so
// that a long list is changed, searched and walked without waiting for one
// link after the other; the clock of the stamps that show, hide or cut all at
// once, and the fetching ahead of the walks, are its own as well.
//
// Kernteil owns the one list and changes it through the operations below;
// the rest of the program reads it through Kernteil::Figuren, a const list:
// the lookups, the name lists and the walks.
class Figurenliste {
 public:
  // Texts of names in the order of the list, each followed by the line
  // separator; the head only when it has a type.
  struct Namenlisten {
    std::string NListe;  // every figure
    std::string ErwNListe;  // the rows of the figure list box
    std::string PNListe;  // points
    std::string gNListe;  // lines
    std::string gPNListe;  // points and lines
    std::string oPNListe;  // lines and planes
    std::string oEckNliste;  // points, lines and planes
    std::string mSoEckNListe;  // points, lines, planes and collections
    std::string EckNListe;  // triangles and tetrahedra
    std::string DNListe;  // triangles
  };
  // The figures a show or hide of all reaches.
  enum class Figurenkreis { Alle, Punkte, OhneEbenen };

  Figurenliste() = default;
  Figurenliste(const Figurenliste&) = delete;
  Figurenliste& operator=(const Figurenliste&) = delete;

  // ---- Reading

  // The head: the origin after a fresh start, a record without a name or a
  // type after clearing.
  FiguratT* Kopf() const { return kopf_; }
  // The first record the name lists hold: the head, or the one behind an anonymous head.
  FiguratT* Erstes() const;
  // As the walk from the head would find it: the head or the record of the
  // name, found true; else the last record, found false.
  FiguratT* Finde(std::string_view name, bool& found) const;
  // The index of a long list lies spread over memory: a lookup of the name
  // soon to come finds the slot where it begins at hand.
  void Vorausholen(std::string_view name) const { index_.Vorausholen(name); }
  // The name lists as ErzeugeNamenListen last built them.
  const Namenlisten& Namen() const { return namen_; }

  // ---- Walks, along the list as ErzeugeNamenListen last built the name lists

  // Counts those builds: what a walker keeps for a place holds while the
  // count stays, as no figure came, went or changed its type.
  std::uint64_t Listenstand() const { return listenstand_; }
  // The places of the walks: every record, and the points among them.
  std::size_t Stellenzahl() const { return folge_.size(); }
  std::size_t Punktzahl() const { return punktstellen_.size(); }
  // The number of g among the points JedenPunkt reaches, while the name
  // lists stand as built and hold g as a point; KeinPunkt otherwise.
  static constexpr std::size_t KeinPunkt = -1;
  std::size_t Punktnummer(const FiguratT& g) const;

  // What a walker reads at a place beyond its record: the walk fetches it
  // while it is still a few places before, where a long list's records and
  // what they lead to lie spread over memory. A walker passes a class
  // derived from this one that hides the members it has something for; each
  // is given the place i and its record g.
  struct Vorschau {
    // tue(name) for each name looked up there: its slot of the index is
    // fetched first, the record the slot holds a little later.
    template <class Tue>
    void Namen(std::size_t, const FiguratT&, Tue&&) const {}
    // tue(r) for each other record read there.
    template <class Tue>
    void Figuren(std::size_t, const FiguratT&, Tue&&) const {}
    // Whether g's corner names are read there.
    bool Ecken(std::size_t, const FiguratT&) const { return false; }
    // tue(p) for the walker's own data at p read there, last, as the
    // walker finds them through the records it reads.
    template <class Tue>
    void Daten(std::size_t, const FiguratT&, Tue&&) const {}
  };

  // tue(g, i) for the record g at each place i, in the order of the list.
  // What tue does never enters or deletes a figure nor changes its type.
  template <class V, class Tue>
  void JedeStelle(const V& vorschau, Tue&& tue) const {
    auto stelle = [](std::size_t j) { return j; };
    Gehe(folge_.size(), stelle, kStellen, vorschau, tue);
  }
  template <class Tue>
  void JedeStelle(Tue&& tue) const {
    JedeStelle(Vorschau{}, tue);
  }
  // The same for the places that hold a point, passing over the others.
  template <class V, class Tue>
  void JedenPunkt(const V& vorschau, Tue&& tue) const {
    auto stelle = [this](std::size_t j) -> std::size_t { return punktstellen_[j]; };
    Gehe(punktstellen_.size(), stelle, kPunkte, vorschau, tue);
  }
  template <class Tue>
  void JedenPunkt(Tue&& tue) const {
    JedenPunkt(Vorschau{}, tue);
  }

  // ---- Changing, by Kernteil

  // g, which is in no list, becomes the record of its name: behind the last
  // record whose name sorts before it, or in the head's place when it has
  // the head's name and the head a type. The head it replaces goes to the
  // pool. A record of the name already listed must have been deleted.
  void Fuege(FiguratT& g);
  // The record of the name behind the head leaves the list for the pool;
  // false when there is none.
  bool Entferne(std::string_view name);
  // A listed record becomes one of the type typ. Only through here, so that
  // the name lists and what a show or hide of all reached follow.
  void AendereTyp(FiguratT& g, int typ);
  // Every record of the list goes to the pool, in the order of the list;
  // the list is then without a head until Beginne.
  void Leeren();
  // A list of kopf alone, which is in no list.
  void Beginne(FiguratT& kopf);
  // Shows or hides every figure of the kreis that the list holds now, in
  // one step however many there are: a command list may do it every few lines.
  void SetzeSichtbarkeit(Figurenkreis kreis, bool ja);
  // Cuts every connection of every point the list holds now, in one step.
  void TrenneAllePunkte();
  // Builds the name lists, their rows ended by zeilenende, and the order of
  // the walks, when the list changed since they were last built.
  void ErzeugeNamenListen(const std::string& zeilenende) {
    if (!aktuell_) Baue(zeilenende);
  }

 private:
  friend class FiguratT;

  // How many steps ahead of the one being done a walk fetches each of what
  // a step reads: its record; the slots of the names it looks up, then the
  // records those hold; its other records; its corner names; and the
  // walker's own data. The points' walk reads the names of the partners off
  // a record 8 steps ahead, so it fetches that record 4 steps earlier still.
  struct Vorlauf {
    std::size_t satz, namen, eintraege, figuren, ecken, daten;
  };
  static constexpr Vorlauf kStellen{8, 8, 6, 8, 4, 2};
  static constexpr Vorlauf kPunkte{12, 8, 6, 4, 4, 2};
  // tue(g, i) for the record g at the place i = stelle(j) of each step j < n.
  template <class V, class Stelle, class Tue>
  void Gehe(std::size_t n, Stelle stelle, const Vorlauf& vorlauf, const V& vorschau, Tue&& tue) const {
    for (std::size_t j = 0; j < n; ++j) {
      auto voraus = [&](std::size_t d, auto&& hole) {
        if (j + d < n) {
          const std::size_t i = stelle(j + d);
          hole(i, *folge_[i]);
        }
      };
      voraus(vorlauf.satz, [](std::size_t, const FiguratT& g) { g.Vorausholen(); });
      voraus(vorlauf.namen, [&](std::size_t i, const FiguratT& g) {
        vorschau.Namen(i, g, [this](std::string_view name) { index_.Vorausholen(name); });
      });
      voraus(vorlauf.eintraege, [&](std::size_t i, const FiguratT& g) {
        vorschau.Namen(i, g, [this](std::string_view name) {
          index_.EintragVorausholen(name, [](const FiguratT* r) { __builtin_prefetch(r); });
        });
      });
      voraus(vorlauf.figuren, [&](std::size_t i, const FiguratT& g) {
        vorschau.Figuren(i, g, [](const FiguratT& r) { r.Vorausholen(); });
      });
      voraus(vorlauf.ecken, [&](std::size_t i, const FiguratT& g) {
        if (vorschau.Ecken(i, g)) g.Ecken.Vorausholen();
      });
      voraus(vorlauf.daten, [&](std::size_t i, const FiguratT& g) {
        vorschau.Daten(i, g, [](const void* p) { __builtin_prefetch(p); });
      });
      const std::size_t i = stelle(j);
      tue(*folge_[i], i);
    }
  }

  // Whether g is the head or a record behind it.
  bool Gelistet(const FiguratT& g) const { return g.gereiht_ || &g == kopf_; }
  // As the walks over every record, or every point, that the name lists
  // hold would reach it: the sides whatever their type, the head unless anonymous.
  static bool ImKreis(const FiguratT& g, Figurenkreis kreis);
  bool SichtbarkeitVon(const FiguratT& g) const;
  // Empties g's connections when a cut of all came after they were last kept.
  void FrischeVerbindungen(const FiguratT& g);
  // g keeps its visibility and connections as they stand in its own fields:
  // before it enters or leaves the list or its head, or changes its type.
  void HalteFest(FiguratT& g);
  // folge_ := the records along the links from Erstes.
  void SammleFolge();
  void Baue(const std::string& zeilenende);

  FiguratT* kopf_ = nullptr;
  // The records behind the head, without walking the list: in name order,
  // for the place of a new figure and the walks;
  Namensfolge namensfolge_;
  // and hashed by name, for the lookups.
  struct Figurname {
    std::string_view operator()(const FiguratT* g) const { return g->name; }
  };
  Namensindex<FiguratT*, Figurname> index_;
  // The records linked behind the head. More than namensfolge_ holds when a
  // record was linked under a name that another one without a type keeps.
  std::size_t verkettet_ = 0;

  // The clock of the stamps of visibility and connections, the last show or
  // hide of all of each kreis, and the last cut of all connections.
  struct Sammelsicht {
    std::uint64_t stand = 0;
    bool ja = false;
  };
  std::uint64_t uhr_ = 0;
  std::array<Sammelsicht, 3> sammelsicht_;
  std::uint64_t getrennt_ = 0;

  // The records as the name lists were last built from them, in the order
  // of the list: a walk along the links waits for one record after the
  // other, along these the next ones are fetched while one is used.
  std::vector<FiguratT*> folge_;
  // The places of folge_ that hold a point, in its order.
  std::vector<std::uint32_t> punktstellen_;
  std::uint64_t listenstand_ = 0;
  Namenlisten namen_;
  // Whether the name lists and folge_ show the list as it stands; cleared
  // by whatever enters or removes a record or changes its type.
  bool aktuell_ = false;
};
