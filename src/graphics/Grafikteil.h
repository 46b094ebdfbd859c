#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "constructions/Konstruktionsteil.h"
#include "core/FiguratT.h"
#include "core/Figurenliste.h"
#include "core/VektorT.h"

// The graphics window's share of the main window: the eye point and the
// display angles.
class Grafikteil : public Konstruktionsteil {
 public:
  static Grafikteil& Instanz() { return static_cast<Grafikteil&>(Kernteil::Instanz()); }

  // The view: the eye point, the picture direction and the display angles,
  // made anew by the fresh start of the commands.
  VektorT* Augenpunkt = nullptr;  // eye point
  VektorT* SchnittrichtungV = nullptr;
  double alphaW = 0;
  double betaW = 0;
  // The eye distance of the anaglyph's second view, as it last took the graphics window's slider.
  double Augenabstand() const { return augenabstand_; }

  // The picture direction S and the display angles from the eye point.
  void CalcDarstellungskonstanten(const VektorT& eye, VektorT& S, double& alpha, double& beta);

  // What the graphics window's buttons do: each goes through the command
  // list, which gives these when it is made.
  struct Knopfaktionen {
    std::function<void(const std::string& A, const std::string& B)> Verbinde;
    std::function<void(const std::string& A, const std::string& B)> Trenne;
    std::function<void()> ListeAusfuehren;  // every command again, from the origin alone
  };
  const Knopfaktionen& Knoepfe() const { return knoepfe_; }

 protected:
  explicit Grafikteil(Knopfaktionen knoepfe) : knoepfe_(std::move(knoepfe)) {}

 private:
  // The picture's own, read by the graphics window and the figures it draws.
  friend class GrafikFenster;
  friend class FiguratT;
  friend class VektorT;
  double augenabstand_ = 0;
  // The figures the segments of the point g at place i of the list's order
  // go to: found by the names of its list of connections, and kept while the
  // list reads the same and no figure comes or goes, as while only the
  // picture changes. A copy, as drawing enters connections again; it holds
  // until the next call.
  std::span<FiguratT* const> Partner(std::size_t i, const FiguratT& g);
  // The picture points of a point, as far as a segment reads them: x and y
  // in the single view and, with the anaglyph, from the shifted eye.
  struct Bildpunkte {
    VektorT bild;
    VektorT versetzt;
  };
  // Those of g's position. Within a walk of JedeStelle or JedenPunkt,
  // where positions stay as they are, they are made once for each point
  // however many segments end in it.
  Bildpunkte Abbilder(const FiguratT& g, bool anaglyph);
  // The figure named by corner k of g, as HoleFigurat finds it; null when
  // there is none. While JedeStelle is at g, it is kept for g's place like
  // the connections, as long as it still has that name.
  const FiguratT* Eckfigurat(const FiguratT& g, int k);
  // tue(g, i) for the record g at each place i of the list's order, in that
  // order. What tue does never enters or deletes a figure.
  template <class Tue>
  void JedeStelle(Tue&& tue) {
    Zeichengang gang(*this);
    gang.liste.JedeStelle(Eckenvorschau(*this), [&](FiguratT& g, std::size_t i) {
      gang.Bei(g, i);
      tue(g, i);
    });
  }
  // The same for the places that hold a point: the segments' walk passes
  // over the other records without reading them.
  template <class Tue>
  void JedenPunkt(Tue&& tue) {
    Zeichengang gang(*this);
    gang.liste.JedenPunkt(Streckenvorschau(*this, gang.liste), [&](FiguratT& g, std::size_t i) {
      gang.Bei(g, i);
      tue(g, i);
    });
  }

  Knopfaktionen knoepfe_;
  // The partners and corners kept for the places of the list dropped when a
  // figure came or went since they were found.
  void HalteBildstand(const Figurenliste& liste);

  // The Listenstand the kept partners and corners were found at.
  std::uint64_t bildstand_ = 0;
  // What is kept for some places of the list only, most figures of a long
  // list having neither connections nor corners: made when a walk first asks
  // for a place, and laid out in that order, so that the next walk reads
  // them one after the other.
  template <class T>
  class Stellenablage {
   public:
    void Leeren(std::size_t stellen) {
      nr_.assign(stellen, 0);
      eintraege_.clear();
    }
    const T* Finde(std::size_t i) const { return i < nr_.size() && nr_[i] ? &eintraege_[nr_[i] - 1] : nullptr; }
    T& Hole(std::size_t i) {
      if (!nr_[i]) {
        eintraege_.emplace_back();
        nr_[i] = static_cast<std::uint32_t>(eintraege_.size());
      }
      return eintraege_[nr_[i] - 1];
    }
    std::vector<T>& Alle() { return eintraege_; }

   private:
    std::vector<std::uint32_t> nr_;  // for each place, 1 + its entry, or 0
    std::vector<T> eintraege_;
  };
  // What the segments of a point were drawn to: its list of connections as
  // it read then, and its partners, the stretch anzahl long from anfang in
  // partner_.
  struct Verbindungsstand {
    std::string liste;
    std::uint32_t anfang = 0;
    std::uint32_t anzahl = 0;
  };
  Stellenablage<Verbindungsstand> staende_;
  std::vector<FiguratT*> partner_;
  std::size_t partnerFrei_ = 0;  // the entries of partner_ that no stretch holds any more
  // Every stretch moved to the front of partner_ in the order of staende_.
  void PartnerVerdichten();
  // tue(p) for each partner p of the point g at place i, as far as a walk
  // ahead needs them: those kept when it was last drawn, else those its
  // names find now.
  template <class Tue>
  void JederPartner(std::size_t i, const FiguratT& g, Tue&& tue);
  // tue(p) for each figure p a name of the list of connections finds now.
  template <class Tue>
  void JedesGenannte(std::string_view liste, Tue&& tue);
  // The corner figures of a place, corner k at k − 1.
  using Eckstand = std::array<const FiguratT*, 4>;
  Stellenablage<Eckstand> ecken_;
  // The picture points of the points made in this walk, by their number
  // among the points; those of earlier walks count as free.
  struct Bildeintrag {
    std::uint64_t gang = 0;
    std::array<double, 4> xy;  // single view, shifted eye
  };
  std::vector<Bildeintrag> bilder_;
  std::uint64_t gang_ = 0;  // the walks so far
  // The place JedeStelle or JedenPunkt is at and its record, KeineStelle
  // outside their walks.
  static constexpr std::size_t KeineStelle = -1;
  std::size_t stelle_ = KeineStelle;
  const FiguratT* stelleFigurat_ = nullptr;
  // One walk along the list as it stands: what is kept holds for it, and the
  // picture points of earlier walks count as free.
  struct Zeichengang {
    explicit Zeichengang(Grafikteil& h) : h(h), liste(h.Figuren()) {
      h.HalteBildstand(liste);
      ++h.gang_;
      h.bilder_.resize(liste.Punktzahl());
    }
    ~Zeichengang() { h.stelle_ = KeineStelle; }
    Zeichengang(const Zeichengang&) = delete;
    Zeichengang& operator=(const Zeichengang&) = delete;
    void Bei(const FiguratT& g, std::size_t i) {
      h.stelle_ = i;
      h.stelleFigurat_ = &g;
    }
    Grafikteil& h;
    const Figurenliste& liste;
  };
  // What the figures' walk reads at a place beyond its record, so that the
  // walk fetches it ahead: the corners kept for the place, and the names
  // they are kept by.
  struct Eckenvorschau : Figurenliste::Vorschau {
    explicit Eckenvorschau(const Grafikteil& h) : h(h) {}
    template <class Tue>
    void Figuren(std::size_t i, const FiguratT& g, Tue&& tue) const;
    bool Ecken(std::size_t i, const FiguratT& g) const;
    const Grafikteil& h;
  };
  // What the segments' walk reads at a point's place beyond its record: the
  // names of its partners while none are kept, the partners, and their
  // picture points.
  struct Streckenvorschau : Figurenliste::Vorschau {
    Streckenvorschau(Grafikteil& h, const Figurenliste& liste) : h(h), liste(liste) {}
    template <class Tue>
    void Namen(std::size_t i, const FiguratT& g, Tue&& tue) const;
    template <class Tue>
    void Figuren(std::size_t i, const FiguratT& g, Tue&& tue) const;
    template <class Tue>
    void Daten(std::size_t i, const FiguratT& g, Tue&& tue) const;
    Grafikteil& h;
    const Figurenliste& liste;
  };
};
