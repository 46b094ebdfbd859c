#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Figurenliste.h"
#include "platform/Fenster.h"
#include "platform/Plattform.h"

class FiguratT;
class VektorT;

// The geometric core's part of the main window, the program-wide context: the
// figure list, the name lists, the pools and the numbers. Each subsystem's part
// derives from the one below it; the main window HauptF is the last of them.
class Kernteil : public plattform::Fenster {
 public:
  static constexpr const char* Klasse = "HauptF";
  // The main window as this part. Only HauptF::Instanz makes it, and the
  // program and every test make it so before anything else runs.
  // Every operation asks for it, so the window found is kept.
  static Kernteil& Instanz() {
    if (gefunden_ && gefunden_->Registriert()) return *gefunden_;
    if (plattform::Fenster* f = plattform::plattform().FindeFenster(Klasse)) {
      gefunden_ = static_cast<Kernteil*>(f);
      return *gefunden_;
    }
    throw std::logic_error("das Hauptfenster ist noch nicht gemacht");
  }

  ~Kernteil() override;

  // Properties the main window sets when it opens, and the decimals its menu chooses.
  std::string CR;  // the line separator, character 13
  int Dezimalen = 0;  // decimals of number output, 1 to 6
  // The automatic numbers in use, and the tops of the figure and vector pools.
  const std::array<bool, 501>& VerbrauchteNr() const { return verbraucht_; }
  const FiguratT* GLager() const { return gLager_; }
  const VektorT* VLager() const { return vLager_; }

  // Numbers, tolerance and names (Zahlen.cpp).
  // The one tolerance of the program: |x| < 1e-7.
  static bool IstNull(double x);
  static int ggT(int a, int b);
  // x rounded to Dezimalen decimals, 0 for a value that passes IstNull.
  std::string z2s(double x) const;
  // A typed number: decimal comma or point, fractions 5/7, mixed numbers 7+1/5.
  static double myval(std::string_view text);
  // Whether typed numbers can be used. One that is not finite, an overflow
  // such as 400 nines, has no plain decimal to be written back as: it is
  // refused where it is typed, with this message.
  static bool Endlich(std::initializer_list<double> zahlen);
  static constexpr const char* ZuGrosseZahl = "Die eingegebene Zahl ist zu groß";
  static bool ErlaubterName(const std::string& name);
  // The one comparison of names, for order, equality and the "G_" prefix alike.
  static int VergleicheNamen(std::string_view a, std::string_view b);
  static std::string Kommafrei(const std::string& text);
  static void TeileBeimKomma(const std::string& text, std::string& first, std::string& rest);
  static void Filtern(std::string& text);
  static std::string Ausschnitt(const std::string& text, int a, int b);

  // Pools, arena and automatic numbers (Lager.cpp).
  void ErschaffeV(VektorT*& v);
  void ErschaffeG(FiguratT*& g);
  void AlleFiguratLoeschen();
  // GListe := the origin "O" at (0, 0, 0), not entered and not described;
  // the records of the list before go back to the pool.
  void ErzeugeUrsprung();
  // The vector and figure records ever made.
  std::size_t Kernsaetze() const { return vektorArena_.size() + figuratAnzahl_; }
  int FreieNr();
  // n for an automatic name "G_" + n, 0 for every other name.
  static int AutomatischeNummer(const std::string& name);

  // The figure list and the name lists (Figuratliste.cpp): calls into the
  // one Figurenliste, which only these change.
  // The head of the figure list.
  FiguratT* GListe() const { return figuren_.Kopf(); }
  // The name lists, as ErzeugeNamenListen last built them.
  const std::string& NListe() const { return figuren_.Namen().NListe; }
  const std::string& ErwNListe() const { return figuren_.Namen().ErwNListe; }
  const std::string& PNListe() const { return figuren_.Namen().PNListe; }
  const std::string& gNListe() const { return figuren_.Namen().gNListe; }
  const std::string& gPNListe() const { return figuren_.Namen().gPNListe; }
  const std::string& oPNListe() const { return figuren_.Namen().oPNListe; }
  const std::string& oEckNliste() const { return figuren_.Namen().oEckNliste; }
  const std::string& mSoEckNListe() const { return figuren_.Namen().mSoEckNListe; }
  const std::string& EckNListe() const { return figuren_.Namen().EckNListe; }
  const std::string& DNListe() const { return figuren_.Namen().DNListe; }
  // g := the figure of the name; found := there is one. A const context only
  // reads the figure; one that changes it looks it up without const.
  void HoleFigurat(const std::string& name, const FiguratT*& g, bool& found) const;
  void HoleFigurat(const std::string& name, FiguratT*& g, bool& found);
  // The same, with found as the result.
  bool HoleFigurat(const std::string& name, const FiguratT*& g) const;
  bool HoleFigurat(const std::string& name, FiguratT*& g);
  int FiguratTypNr(const std::string& name) const;
  bool ExistiertFigurat(const std::string& name) const;
  void HoleVektor(int selector, const std::string& name, VektorT& v) const;
  void LoescheFigurat(const std::string& name);
  // A listed record becomes one of the type typ. Only through here, so that
  // the name lists and what a show or hide of all reached follow.
  void AendereTyp(FiguratT& g, int typ) { figuren_.AendereTyp(g, typ); }
  using Figurenkreis = Figurenliste::Figurenkreis;
  // Shows or hides every figure of the kreis that the list holds now.
  void SetzeSichtbarkeit(Figurenkreis kreis, bool ja) { figuren_.SetzeSichtbarkeit(kreis, ja); }
  // Cuts every connection of every point the list holds now.
  void TrenneAllePunkte() { figuren_.TrenneAllePunkte(); }
  // The name lists as the figure list stands; rebuilt only when it changed
  // since they were last built, so that every caller may ask for them.
  void ErzeugeNamenListen() { figuren_.ErzeugeNamenListen(CR); }
  // The figure list to read and walk, its name lists and order brought up
  // to date first: not for every step of a run of the command list.
  const Figurenliste& Figuren() {
    ErzeugeNamenListen();
    return figuren_;
  }
  static std::string Typname(int code);
  void PPP2E(const VektorT& A, const VektorT& B, const VektorT& C, VektorT& n);

 protected:
  void BefreieNr(int n);
  // A lookup of the name soon to come finds it at hand.
  void FiguratVorausholen(std::string_view name) const { figuren_.Vorausholen(name); }

  // What the part above does with a figure g that is being entered into the
  // list, before it is linked: the descriptions write its one-line
  // description. A plain function, as it runs for every figure entered.
  using Eintragsschritt = void (*)(FiguratT& g);
  explicit Kernteil(Eintragsschritt eingelistet = nullptr);

  // Every record ever made; lists and pools only point into these. Figure
  // records lie in blocks, one after the other as they were made, so that
  // a long list's records share their pages with no other data.
  std::vector<std::unique_ptr<VektorT>> vektorArena_;
  std::vector<std::unique_ptr<FiguratT[]>> figuratBloecke_;
  std::size_t figuratAnzahl_ = 0;

 private:
  // The main window Instanz found last; it counts while the platform holds it.
  static inline Kernteil* gefunden_ = nullptr;
  VektorT* NeuerVektor();
  FiguratT* NeuesFigurat();
  Figurenliste figuren_;
  Eintragsschritt eingelistet_;
  std::array<bool, 501> verbraucht_{};
  FiguratT* gLager_ = nullptr;
  VektorT* vLager_ = nullptr;
  friend class FiguratT;
  friend class VektorT;
};
