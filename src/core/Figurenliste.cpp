// The figure list: entering and removing records with what is kept beside
// the links, the stamps of visibility and connections, and the name lists
// and the order of the walks rebuilt from it.

#include "core/Figurenliste.h"

#include <string_view>

#include "core/Kernteil.h"

FiguratT* Figurenliste::Erstes() const { return kopf_->Typ == TypKein ? kopf_->Zeiger : kopf_; }

FiguratT* Figurenliste::Finde(std::string_view name, bool& found) const {
  found = true;
  if (Kernteil::VergleicheNamen(kopf_->name, name) == 0) return kopf_;
  if (FiguratT* const* g = index_.Finde(name)) return *g;
  found = false;
  FiguratT* letztes = namensfolge_.Letztes();
  return letztes ? letztes : kopf_;
}

void Figurenliste::Fuege(FiguratT& g) {
  aktuell_ = false;
  // A figure of the head's name takes the head's place: deleting skips the
  // head, and a second record of its name could never be found.
  if (kopf_->Typ != TypKein && Kernteil::VergleicheNamen(kopf_->name, g.name) == 0) {
    FiguratT* alt = kopf_;
    g.Zeiger = alt->Zeiger;
    HalteFest(g);
    kopf_ = &g;
    alt->Einlagern();
    return;
  }
  // Behind the last record whose name sorts before g's; the head itself is never compared.
  const Namensfolge::Stelle stelle = namensfolge_.Untergrenze(g.name);
  FiguratT* p = namensfolge_.Davor(stelle);
  if (!p) p = kopf_;
  g.Zeiger = p->Zeiger;
  p->Zeiger = &g;
  ++verkettet_;
  if (index_.Fuege(&g)) {
    namensfolge_.Fuege(stelle, g);
    HalteFest(g);
    g.gereiht_ = true;
  }
}

bool Figurenliste::Entferne(std::string_view name) {
  FiguratT* const* eintrag = index_.Finde(name);
  if (!eintrag) return false;
  FiguratT* d = *eintrag;
  const Namensfolge::Stelle stelle = namensfolge_.Untergrenze(name);
  FiguratT* p = namensfolge_.Davor(stelle);
  if (!p) p = kopf_;
  aktuell_ = false;
  index_.Entferne(name);
  namensfolge_.Entferne(stelle);
  --verkettet_;
  p->Zeiger = d->Zeiger;
  d->Einlagern();
  return true;
}

void Figurenliste::AendereTyp(FiguratT& g, int typ) {
  aktuell_ = false;
  HalteFest(g);
  g.Typ = typ;
}

void Figurenliste::Leeren() {
  // In the order of the list, the anonymous head first.
  if (aktuell_ && kopf_) {
    if (kopf_->Typ == TypKein) kopf_->Einlagern();
    // Each record's corner names, which lie apart from it, are emptied too.
    struct MitEckennamen : Vorschau {
      bool Ecken(std::size_t, const FiguratT&) const { return true; }
    };
    JedeStelle(MitEckennamen{}, [](FiguratT& g, std::size_t) { g.Einlagern(); });
  } else {
    for (FiguratT* r = kopf_; r;) {
      FiguratT* weiter = r->Zeiger;
      r->Einlagern();
      r = weiter;
    }
  }
  kopf_ = nullptr;
  aktuell_ = false;
  index_.Leeren();
  namensfolge_.Leeren();
  verkettet_ = 0;
}

void Figurenliste::Beginne(FiguratT& kopf) {
  HalteFest(kopf);
  kopf_ = &kopf;
}

std::size_t Figurenliste::Punktnummer(const FiguratT& g) const {
  return aktuell_ && g.Typ == TypPunkt && Gelistet(g) ? g.punktNr_ : KeinPunkt;
}

bool FiguratT::sichtbar() const { return Kernteil::Instanz().figuren_.SichtbarkeitVon(*this); }

void FiguratT::SetzeSichtbar(bool ja) {
  sichtbar_ = ja;
  sichtbarStand_ = ++Kernteil::Instanz().figuren_.uhr_;
}

void Figurenliste::SetzeSichtbarkeit(Figurenkreis kreis, bool ja) {
  sammelsicht_[static_cast<std::size_t>(kreis)] = {++uhr_, ja};
}

bool Figurenliste::ImKreis(const FiguratT& g, Figurenkreis kreis) {
  if (!g.gereiht_ && g.Typ == TypKein) return false;
  switch (kreis) {
    case Figurenkreis::Alle: return true;
    case Figurenkreis::Punkte: return g.Typ == TypPunkt;
    case Figurenkreis::OhneEbenen: return g.Typ != TypEbene;
  }
  return false;
}

bool Figurenliste::SichtbarkeitVon(const FiguratT& g) const {
  bool ja = g.sichtbar_;
  if (!Gelistet(g)) return ja;
  std::uint64_t stand = g.sichtbarStand_;
  for (Figurenkreis kreis : {Figurenkreis::Alle, Figurenkreis::Punkte, Figurenkreis::OhneEbenen}) {
    const Sammelsicht& s = sammelsicht_[static_cast<std::size_t>(kreis)];
    if (s.stand > stand && ImKreis(g, kreis)) {
      stand = s.stand;
      ja = s.ja;
    }
  }
  return ja;
}

std::string& FiguratT::verbundenmit() {
  Kernteil::Instanz().figuren_.FrischeVerbindungen(*this);
  return verbundenmit_;
}

const std::string& FiguratT::verbundenmit() const {
  Kernteil::Instanz().figuren_.FrischeVerbindungen(*this);
  return verbundenmit_;
}

void Figurenliste::TrenneAllePunkte() { getrennt_ = ++uhr_; }

void Figurenliste::FrischeVerbindungen(const FiguratT& g) {
  if (getrennt_ <= g.verbundenStand_) return;
  if (Gelistet(g) && ImKreis(g, Figurenkreis::Punkte)) g.verbundenmit_.clear();
  g.verbundenStand_ = ++uhr_;
}

void Figurenliste::HalteFest(FiguratT& g) {
  FrischeVerbindungen(g);
  g.sichtbar_ = SichtbarkeitVon(g);
  g.sichtbarStand_ = g.verbundenStand_ = ++uhr_;
}

void Figurenliste::SammleFolge() {
  folge_.clear();
  folge_.reserve(namensfolge_.Anzahl() + 1);  // the records behind the head, and the head
  FiguratT* const erstes = Erstes();
  // Along a long list each link waits for the record before it, from
  // memory; the name order holds the same records one after the other,
  // unless a record was linked that it does not hold.
  if (verkettet_ != namensfolge_.Anzahl()) {
    for (FiguratT* r = erstes; r; r = r->Zeiger) folge_.push_back(r);
    return;
  }
  if (erstes == kopf_) folge_.push_back(kopf_);
  namensfolge_.Jedes([this](FiguratT& g) { folge_.push_back(&g); });
}

namespace {

// Characters, not bytes, so that a name with umlauts keeps the column.
std::size_t Zeichenzahl(const std::string& text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The row of the figure list box, appended to text: the name, blanks up to
// column 14 but at least one, then the type word; the name alone for a code
// without a word.
void HaengeListenzeileAn(std::string& text, const FiguratT& g) {
  text += g.name;
  const std::string_view wort = Typwort(g.Typ);
  if (wort.empty()) return;
  const std::size_t laenge = Zeichenzahl(g.name);
  text.append(laenge < 13 ? 14 - laenge : 1, ' ');
  text += wort;
}

}  // namespace

void Figurenliste::Baue(const std::string& zeilenende) {
  aktuell_ = true;
  Namenlisten& n = namen_;
  for (std::string* liste : {&n.NListe, &n.ErwNListe, &n.PNListe, &n.gNListe, &n.gPNListe, &n.oPNListe, &n.oEckNliste,
                             &n.mSoEckNListe, &n.EckNListe, &n.DNListe})
    liste->clear();
  SammleFolge();
  ++listenstand_;
  punktstellen_.clear();
  JedeStelle([&](FiguratT& r, std::size_t i) {
    // Appended piece by piece: no text is made for a row.
    auto zeile = [&](std::string& liste) { liste.append(r.name).append(zeilenende); };
    zeile(n.NListe);
    HaengeListenzeileAn(n.ErwNListe, r);
    n.ErwNListe += zeilenende;
    const int t = r.Typ;
    if (t == TypPunkt) {
      zeile(n.PNListe);
      r.punktNr_ = static_cast<std::uint32_t>(punktstellen_.size());
      punktstellen_.push_back(static_cast<std::uint32_t>(i));
    }
    if (t == TypGerade) zeile(n.gNListe);
    if (t == TypPunkt || t == TypGerade) zeile(n.gPNListe);
    if (t == TypGerade || t == TypEbene) zeile(n.oPNListe);
    if (t == TypPunkt || t == TypGerade || t == TypEbene) zeile(n.oEckNliste);
    if (t == TypPunkt || t == TypGerade || t == TypEbene || t == TypSammlung) zeile(n.mSoEckNListe);
    if (t == TypDreieck || t == TypTetraeder) zeile(n.EckNListe);
    if (t == TypDreieck) zeile(n.DNListe);
  });
}
