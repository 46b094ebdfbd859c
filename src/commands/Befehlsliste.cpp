// The command list, its record pool and undo stack, and its numbered text.

#include "commands/Befehlsliste.h"

#include <charconv>
#include <cstring>

#include "commands/BefehlT.h"
#include "commands/Befehlsarten.h"
#include "descriptions/Beschreibungsteil.h"
#include "core/VektorT.h"

Befehlsliste::Befehlsliste(Beschreibungsteil& teil) : teil_(teil) {}

Befehlsliste::~Befehlsliste() = default;

namespace {

// The sentence of a command with these fields, piece by piece: the list's
// text is made of thousands of them, without a string for each.
template <class Stueck>
void Satzstuecke(int Kennung, std::string_view NeuG, std::string_view AltG1, std::string_view AltG2,
                 std::string_view AltG3, Stueck&& stueck) {
  if (const Befehlsart* art = Befehlsart::Zu(Kennung))
    art->Satzstuecke(NeuG, {{{}, AltG1, AltG2, AltG3}}, stueck);
  else
    stueck(std::string_view(" "));
}

// "<n>    " before each sentence.
std::string_view Nummer(char (&puffer)[24], std::size_t n) {
  puffer[0] = '<';
  char* ende = std::to_chars(puffer + 1, puffer + sizeof puffer, n).ptr;
  for (char c : {'>', ' ', ' ', ' ', ' '}) *ende++ = c;
  return std::string_view(puffer, static_cast<std::size_t>(ende - puffer));
}

// The n-th line of the list, for command c and ending in cr, piece by piece.
template <class Stueck>
void Zeilenstuecke(std::size_t n, const BefehlT& c, std::string_view cr, Stueck&& stueck) {
  char puffer[24];
  stueck(Nummer(puffer, n));
  Satzstuecke(c.Kennung, c.NeuG, c.AltG1, c.AltG2, c.AltG3, stueck);
  stueck(cr);
}

}  // namespace

std::string Befehlsliste::Satz(int Kennung, std::string_view NeuG, std::string_view AltG1, std::string_view AltG2,
                               std::string_view AltG3) {
  std::string satz;
  Satzstuecke(Kennung, NeuG, AltG1, AltG2, AltG3, [&satz](std::string_view stueck) { satz += stueck; });
  return satz;
}

// ---- Reading ----

const BefehlT* Befehlsliste::Finde(std::string_view name) const {
  for (const BefehlT* c = erster_; c; c = c->zeiger_)
    if (Kernteil::VergleicheNamen(c->NeuG, name) == 0) return c;
  return nullptr;
}

bool Befehlsliste::Enthaelt(const BefehlT& b) const {
  for (const BefehlT* c = erster_; c; c = c->zeiger_)
    if (c == &b) return true;
  return false;
}

// ---- The pool ----

BefehlT* Befehlsliste::NeuerSatz() {
  constexpr std::size_t kBlock = 256;
  if (anzahl_ % kBlock == 0) bloecke_.push_back(std::make_unique<BefehlT[]>(kBlock));
  return &bloecke_.back()[anzahl_++ % kBlock];
}

BefehlT& Befehlsliste::Neu() {
  // The pool is the undo stack too: this uses up the most recently deleted command.
  BefehlT* b;
  if (lager_) {
    b = lager_;
    if (!b->Vektor) teil_.ErschaffeV(b->Vektor);
    lager_ = b->zeiger_;
    b->zeiger_ = nullptr;
  } else if (ungenutzt_) {
    b = ungenutzt_;
    ungenutzt_ = nullptr;
  } else {
    b = NeuerSatz();
    teil_.ErschaffeV(b->Vektor);
  }
  ++b->generation_;
  return *b;
}

void Befehlsliste::Einlagern(BefehlT& b) {
  b.zeiger_ = lager_;
  lager_ = &b;
}

// ---- Changes ----

void Befehlsliste::Geaendert() {
  ende_ = nullptr;
  textStimmt_ = false;
}

void Befehlsliste::Anhaengen(BefehlT& b) {
  b.zeiger_ = nullptr;
  BefehlT* c = ende_;
  if (!c) {
    c = erster_;
    while (c && c->zeiger_) c = c->zeiger_;
  }
  (c ? c->zeiger_ : erster_) = &b;
  ende_ = &b;
}

bool Befehlsliste::Anhaengen(const Satzlesung& gelesen) {
  const bool geloeschterBefehl = lager_ != nullptr;
  BefehlT& b = Neu();
  bool ok;
  b.Zeile2Befehl(gelesen, ok);
  if (!ok) {
    // Unchanged by the failed reading: a deleted command goes back onto the
    // undo stack it came from, the same command of the same generation; a
    // record that holds none is kept aside.
    if (geloeschterBefehl) {
      --b.generation_;
      Einlagern(b);
    } else {
      ungenutzt_ = &b;
    }
    return false;
  }
  Anhaengen(b);
  return true;
}

void Befehlsliste::Einfuegen(BefehlT& b, int n) {
  Geaendert();
  BefehlT* q = erster_;
  for (int i = 1; i < n; ++i) q = q->zeiger_;
  b.zeiger_ = q->zeiger_;
  q->zeiger_ = &b;
}

void Befehlsliste::Entferne(std::size_t n) {
  if (n < 1 || !erster_) return;
  BefehlT* davor = nullptr;
  BefehlT* weg = erster_;
  for (std::size_t i = 1; i < n && weg; ++i) {
    davor = weg;
    weg = weg->zeiger_;
  }
  if (!weg) return;  // beyond the last command
  NimmHeraus(davor, *weg, n - 1);
}

bool Befehlsliste::EntferneLetzten() {
  if (!erster_) return false;
  BefehlT* davor = nullptr;
  BefehlT* letzter = erster_;
  std::size_t zeile = 0;
  for (; letzter->zeiger_; ++zeile) {
    davor = letzter;
    letzter = letzter->zeiger_;
  }
  NimmHeraus(davor, *letzter, zeile);
  return true;
}

void Befehlsliste::NimmHeraus(BefehlT* davor, BefehlT& weg, std::size_t zeile) {
  const bool zeigteListe = TextZeigtListe();
  (davor ? davor->zeiger_ : erster_) = weg.zeiger_;
  if (!weg.zeiger_) ende_ = davor;
  Einlagern(weg);
  if (!zeigteListe) {
    Geaendert();
    Zeige();
    return;
  }
  // The text stays the list's, one line shorter: the number before each
  // later sentence one less, the sentence as it was.
  zeilen_.EntferneZeile(zeile, [](std::size_t nr, std::string_view alt, char* ziel) {
    char puffer[24];
    char alterPuffer[24];
    const std::string_view nummer = Nummer(puffer, nr + 1);
    const std::size_t satz = Nummer(alterPuffer, nr + 2).size();
    std::memcpy(ziel, nummer.data(), nummer.size());
    std::memmove(ziel + nummer.size(), alt.data() + satz, alt.size() - satz);
    return nummer.size() + alt.size() - satz;
  });
  ZeigeZeilen();
  textEnde_ = ende_;
}

bool Befehlsliste::VerschiebeLetzten(int n) {
  int anzahl = 0;
  for (const BefehlT* c = erster_; c; c = c->zeiger_) ++anzahl;
  if (n > anzahl - 2) return false;
  BefehlT* vorletzter = erster_;
  while (vorletzter->zeiger_->zeiger_) vorletzter = vorletzter->zeiger_;
  BefehlT* letzter = vorletzter->zeiger_;
  vorletzter->zeiger_ = nullptr;
  Einfuegen(*letzter, n);
  return true;
}

void Befehlsliste::Wiederherstellen() {
  if (!lager_) return;
  BefehlT* b = lager_;
  lager_ = b->zeiger_;
  Anhaengen(*b);
  ZeigeLetzten();
}

void Befehlsliste::Aendere(const BefehlT& b, const std::function<void(BefehlT&)>& aendere) {
  // The records are the list's own, which hands them out to be read only.
  aendere(const_cast<BefehlT&>(b));
  Geaendert();
}

void Befehlsliste::Leeren() {
  if (erster_) {
    BefehlT* letzter = erster_;
    while (letzter->zeiger_) letzter = letzter->zeiger_;
    letzter->zeiger_ = lager_;
    lager_ = erster_;
  }
  Verwerfen();
}

void Befehlsliste::Verwerfen() {
  Geaendert();
  erster_ = nullptr;
}

// ---- The text and the box ----

void Befehlsliste::ZeigeZeilen() {
  // The box takes its rows from the text when it shows them: a long list is
  // not held a second time. It is the same list changed, so it stays where
  // the user scrolled to.
  teil_.Bedienung().ProtokollBox.AendereZeilen(static_cast<plattform::Zeilennr>(zeilen_.Zeilen()),
                       [this](plattform::Zeilennr i) { return zeilen_.Zeile(static_cast<std::size_t>(i)); });
}

void Befehlsliste::Schreibe() {
  // Measured first, so that the text of a long list takes no more room than it needs.
  const std::string_view cr = teil_.CR;
  std::size_t laenge = 0;
  std::size_t n = 1;
  BefehlT* ende = nullptr;
  for (BefehlT* c = erster_; c; c = c->zeiger_, ++n) {
    Zeilenstuecke(n, *c, cr, [&laenge](std::string_view stueck) { laenge += stueck.size(); });
    ende = c;
  }
  // The writers capture no more than fits into a std::function without a
  // heap block of its own.
  zeilen_.Schreibe(laenge, [this](std::string& text) {
    std::size_t n = 1;
    for (const BefehlT* c = erster_; c; c = c->zeiger_, ++n)
      Zeilenstuecke(n, *c, teil_.CR, [&text](std::string_view stueck) { text += stueck; });
  });
  ende_ = ende;
  textEnde_ = ende;
  textStimmt_ = true;
}

void Befehlsliste::Zeige() {
  // A run of the list changes no command: the text of the list as it
  // stands is shown as it is.
  if (!TextZeigtListe()) Schreibe();
  ZeigeZeilen();
}

void Befehlsliste::ZeigeLetzten() {
  // A command appended to the list that the text shows is one more line; the
  // numbers before it stay.
  const BefehlT* davor = textEnde_ ? textEnde_->zeiger_ : erster_;
  if (textStimmt_ && ende_ && davor == ende_) {
    const std::size_t n = zeilen_.Zeilen() + 1;
    zeilen_.Haenge([this, n](std::string& text) {
      Zeilenstuecke(n, *ende_, teil_.CR, [&text](std::string_view stueck) { text += stueck; });
    });
    ZeigeZeilen();
    textEnde_ = ende_;
  } else {
    Zeige();
  }
  auto& box = teil_.Bedienung().ProtokollBox;
  box.ZeigeZeile(box.ListCount() - 1);
}
