// The input bars: the numeric bar and the operand bar, arranged for the
// input kind the user chose from the menu.

#include "ui/Eingabeleisten.h"

#include "commands/Befehlsarten.h"
#include "platform/Steuerelement.h"
#include "ui/HauptF.h"

using plattform::EditFeld;
using plattform::ListBox;
using plattform::StatischerText;

namespace {

using Namensliste = Operandenleiste::Namensliste;
using Beschriftung = Operandenleiste::Beschriftung;

// The prompts of 11, 12, 13 and 25 hold an invisible U+FEFF before "als".
constexpr Operandenleiste kLeisten[] = {
    {KennungGeradePP, "wird definiert \uFEFFals Gerade durch", &HauptF::PNListe, "und", &HauptF::PNListe, nullptr, nullptr},
    {KennungGeradePR, "wird definiert \uFEFFals Gerade durch", &HauptF::PNListe, "mit Richtung", &HauptF::gPNListe, nullptr,
     nullptr},
    {KennungEbenePPP, "wird definiert \uFEFFals Ebene durch", &HauptF::PNListe, "und", &HauptF::PNListe, "und",
     &HauptF::PNListe},
    {KennungEbenePN, "wird definiert als Ebene durch", &HauptF::PNListe, "mit Normalenrichtung", &HauptF::PNListe, nullptr,
     nullptr},
    {KennungEbenePRR, "wird definiert als Ebene durch", &HauptF::PNListe, "mit Richtungen", &HauptF::gPNListe, "und",
     &HauptF::gPNListe},
    {KennungSchnitt, "wird definiert als Schnitt von", &HauptF::mSoEckNListe, "mit", &HauptF::oEckNliste, nullptr, nullptr},
    {KennungLotfusspunkt, "wird definiert als Fußpunktfigurat aller Lote von", &HauptF::mSoEckNListe, "auf",
     &HauptF::oEckNliste, nullptr, nullptr},
    {KennungSpiegelbild, "wird definiert als Spiegelbild von", &HauptF::mSoEckNListe, "an", &HauptF::oEckNliste, nullptr,
     nullptr},
    {KennungOrthogonale, "wird definiert als Orthogonale von", &HauptF::mSoEckNListe, "durch", &HauptF::PNListe, nullptr,
     nullptr},
    {KennungVerschieben, "wird definiert als Verschieberesultat von", &HauptF::mSoEckNListe, "auf", &HauptF::PNListe,
     nullptr, nullptr},
    {KennungDrehen, "wird definiert als Drehungsresultat von", &HauptF::mSoEckNListe, "mit Drehwinkel", nullptr, "um",
     &HauptF::gNListe},
    {KennungDreieck, "wird definiert als Dreieck mit den Ecken ", &HauptF::PNListe, "und", &HauptF::PNListe, "und",
     &HauptF::PNListe},
    {KennungTetraeder, "wird definiert als Tetraeder mit der Basis", &HauptF::DNListe, "und Spitze", &HauptF::PNListe,
     nullptr, nullptr},
    {KennungMittelsenkrechte, "wird definiert als Mittelsenkrechte der Punkte", &HauptF::PNListe, "und",
     &HauptF::PNListe, nullptr, nullptr},
    {KennungHuelle, "wird definiert \uFEFFals Hülle von", &HauptF::oEckNliste, "und", &HauptF::oEckNliste, "und",
     &HauptF::oEckNliste},
    {KennungKlonen, "wird definiert als Klon von", &HauptF::mSoEckNListe, nullptr, nullptr, "", nullptr},
    {KennungSammlung, " ist eine Sammlung", nullptr, "", nullptr, "", nullptr, true},
    {KennungZeige, "Zeige", &HauptF::NListe, "", nullptr, "", nullptr},
    {KennungWinkel, "Berechne den Winkel zwischen", &HauptF::oPNListe, "und", &HauptF::oPNListe, "", nullptr},
    {KennungAbstand, "Berechne den Abstand von", &HauptF::oEckNliste, "und", &HauptF::oEckNliste, "", nullptr},
    {KennungBeschreibe, "Beschreibe ausführlich", &HauptF::EckNListe, "", nullptr, "", nullptr},
    {KennungZeichne, "Zeichne", &HauptF::NListe, "", nullptr, "", nullptr},
    {KennungRadiere, "Radiere im Grafikfenster", &HauptF::NListe, "", nullptr, "", nullptr},
};

// The labels of the numeric bars: the points' and the planes'.
struct Zahlleiste {
  // The labels in order aT to dT. d is null for the point bar, which has no fourth field.
  const char *a, *b, *c, *d;
};
// Three coordinates x, y and z. The fourth label and field stay hidden (PunktEingabeSchablone).
constexpr Zahlleiste kPunktleiste{"ist fester Punkt mit den Koordinaten  x =", ",  y =", ",  z =", nullptr};
// Four labels around a·x + b·y + c·z = d: one before the first field and one after each of the
// others.
constexpr Zahlleiste kEbenenleiste{"ist feste Ebene mit der Gleichung", "x  +", "y  +", "z  ="};

}  // namespace

// A linear search in which the first row with kennung k wins. A kind with no row gives nullptr,
// and SetzeKennungAuf then leaves the operand bar as it cleared it.
const Operandenleiste* Operandenleiste::Zu(int k) {
  for (const Operandenleiste& l : kLeisten)
    if (l.kennung == k) return &l;
  return nullptr;
}

// A span over the static table, valid for the whole run.
std::span<const Operandenleiste> Operandenleiste::Alle() { return kLeisten; }

// Any n other than 1 or 2 does nothing.
void HauptF::MenuleisteLeeren(int n) {
  if (n == 1) {
    // The numbers typed in the fields stay.
    aT().SetzeVisible(false);
    for (EditFeld* feld : {&aF(), &bF(), &cF(), &dF()}) feld->SetzeVisible(false);
    // bT, cT and dT are emptied but not hidden, while aT is hidden with its text kept. Each
    // template sets every label it shows.
    for (StatischerText* text : {&bT(), &cT(), &dT()}) text->SetzeText("");
  } else if (n == 2) {
    // The angle field is not part of the clearing.
    for (StatischerText* text : {&EingabeText(), &durch2T(), &undT()}) text->SetzeText("");
    // Only hidden. SetzeKennungAuf refills their contents before it shows any of them.
    for (ListBox* liste : {&G1ListB(), &G2ListB(), &G3ListB()}) liste->SetzeVisible(false);
  }
}

// The state with no input kind: both bars cleared and the name field shown empty. The constructor
// in HauptF.cpp hands this to Befehlsteil as its callback.
void HauptF::KeineEingabe() {
  AktuelleKennung = 0;
  MenuleisteLeeren(1);
  MenuleisteLeeren(2);
  // Nor a name, an angle or the hint's hold on Return left of the last kind.
  GnameF().SetzeText("");
  GnameF().SetzeVisible(true);
  GradF().SetzeVisible(false);
  AufHinweisWarten = false;
}

void HauptF::PunktEingabeSchablone() {
  for (StatischerText* t : {&aT(), &bT(), &cT()}) t->SetzeVisible(true);
  for (EditFeld* f : {&GnameF(), &aF(), &bF(), &cF()}) f->SetzeVisible(true);
  aT().SetzeText(kPunktleiste.a);
  bT().SetzeText(kPunktleiste.b);
  cT().SetzeText(kPunktleiste.c);
  // Hidden here because an earlier plane bar may have left them visible.
  dF().SetzeVisible(false);
  dT().SetzeVisible(false);
}

// The plane bar shows all four labels and fields, so nothing needs hiding.
void HauptF::EbenenEingabeSchablone() {
  for (StatischerText* t : {&aT(), &bT(), &cT(), &dT()}) t->SetzeVisible(true);
  for (EditFeld* f : {&GnameF(), &aF(), &bF(), &cF(), &dF()}) f->SetzeVisible(true);
  aT().SetzeText(kEbenenleiste.a);
  bT().SetzeText(kEbenenleiste.b);
  cT().SetzeText(kEbenenleiste.c);
  dT().SetzeText(kEbenenleiste.d);
}

// Offers each label every text it may show, so its room fits the longest. A null d, durch2 or und
// is skipped.
void HauptF::LeistentexteVorsehen() {
  for (const Zahlleiste& z : {kPunktleiste, kEbenenleiste}) {
    aT().SieheVor(z.a);
    bT().SieheVor(z.b);
    cT().SieheVor(z.c);
    if (z.d) dT().SieheVor(z.d);
  }
  for (const Operandenleiste& l : kLeisten) {
    EingabeText().SieheVor(l.eingabe);
    if (l.durch2) durch2T().SieheVor(l.durch2);
    if (l.und) undT().SieheVor(l.und);
  }
  // Kinds that run at once put their sentence vorn into EingabeText, so those sentences are
  // offered too.
  for (const Befehlsart& art : Befehlsart::Alle())
    if (art.Hat(Befehlsart::Sofort)) EingabeText().SieheVor(std::string(art.vorn));
}

void HauptF::SetzeKennungAuf(int k) {
  // What the user gives the kind: numbers, a hint, or operands from the lists.
  const Befehlsart* art = Befehlsart::ZurEingabe(k);
  // A kind without a Befehlsart entry takes its operands from the name lists.
  const Lesart lesart = art ? art->lesart : Lesart::Namen;
  AktuelleKennung = k;
  GradF().SetzeVisible(false);

  EditFeld& hinweis = HinweisF();
  // Read-only by default. Only the hint kind opens it for typing below.
  hinweis.SetzeReadOnly(true);
  if (lesart != Lesart::Hinweis) {
    hinweis.SetzeText("");
    // Another kind than the hint gives the window's Return back.
    AufHinweisWarten = false;
  }

  // The name field for the kinds that define a figure.
  EditFeld& gname = GnameF();
  // A null art hides the name field as well.
  if (art && art->Hat(Befehlsart::Definition)) {
    gname.SetzeVisible(true);
    gname.SetFocus();
  } else {
    gname.SetzeVisible(false);
  }

  // Numbers and operands exclude each other. A numeric kind clears the operand bar (2), and every
  // other kind clears the numeric bar (1).
  const bool zahlen = lesart == Lesart::Koordinaten || lesart == Lesart::Gleichung;
  MenuleisteLeeren(zahlen ? 2 : 1);
  if (lesart == Lesart::Koordinaten) PunktEingabeSchablone();
  if (lesart == Lesart::Gleichung) EbenenEingabeSchablone();

  // The name lists are rebuilt first, so every list filled below offers the current figures. All
  // three operand lists start with NListe, which zeige may replace.
  ErzeugeNamenListen();
  for (ListBox* liste : {&G1ListB(), &G2ListB(), &G3ListB()}) liste->SetzeInhalt(NListe());
  FiguratLB().SetzeInhalt(ErwNListe());

  // Together with the numeric bar cleared above, no bar is left. The hint field takes the keys,
  // and AufHinweisWarten holds Return for it.
  if (lesart == Lesart::Hinweis) {
    // No bar is left: the numeric one is cleared and the name field hidden.
    MenuleisteLeeren(2);
    hinweis.SetzeReadOnly(false);
    AufHinweisWarten = true;
    hinweis.SetFocus();
    return;
  }
  // A drawing kind without operands runs at once and stays chosen: the bar
  // shows its sentence, which "Ausführen" records again.
  if (art && art->Hat(Befehlsart::Sofort)) {
    MenuleisteLeeren(2);
    EingabeText().SetzeText(std::string(art->vorn));
    return;
  }
  // A kind with no operand row stops here, with only what the steps above arranged.
  const Operandenleiste* leiste = Operandenleiste::Zu(k);
  if (!leiste) return;

  EingabeText().SetzeText(leiste->eingabe);
  // Shows the box only when the row names a list, filled by calling that HauptF member. For
  // example, KennungDrehen's g2 is nullptr, so G2ListB is hidden and the angle field shown below
  // takes its place.
  auto zeige = [this](ListBox& box, Namensliste liste) {
    box.SetzeVisible(liste != nullptr);
    if (liste) box.SetzeInhalt((this->*liste)());
  };
  // null hides the label. "" empties it and keeps its visibility, so a label shown by an earlier
  // kind stays shown but blank. Any other text is set and shown.
  auto beschrifte = [](StatischerText& t, Beschriftung text) {
    if (!text) {
      t.SetzeVisible(false);
      return;
    }
    t.SetzeText(text);
    if (*text) t.SetzeVisible(true);
  };
  zeige(G1ListB(), leiste->g1);
  beschrifte(durch2T(), leiste->durch2);
  zeige(G2ListB(), leiste->g2);
  beschrifte(undT(), leiste->und);
  zeige(G3ListB(), leiste->g3);
  // Decided by the kind's Winkel flag, not by an empty g2. The field was hidden at the start of
  // this method.
  if (art->Hat(Befehlsart::Winkel)) GradF().SetzeVisible(true);

  // Only the KennungSammlung row sets sammeln. Choosing it starts an empty collection, which
  // SammelF_MouseExit then grows name by name.
  if (leiste->sammeln) {
    AktuelleSammlung.clear();
    LastInfoF().SetzeText("");
  }
}
