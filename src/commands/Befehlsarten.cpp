// The table of command kinds.

#include "commands/Befehlsarten.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "commands/BefehlT.h"
#include "commands/Befehlsteil.h"
#include "core/FiguratT.h"
#include "core/VektorT.h"
#include "graphics/GrafikFenster.h"
#include "platform/Steuerelement.h"

namespace {

using L = Lesart;
using S = Sammlungsfall;
using Wege = Befehlsart::Wege;
using enum Befehlsart::Merkmal;

// Guards over the type codes of AltG1, AltG2, AltG3. An operand that must be a
// point is tested for the code 1 by itself; some kinds test a product.
constexpr auto Immer = [](const Typen&) { return true; };
constexpr auto ZweiPunkte = [](const Typen& t) { return t.t1 == TypPunkt && t.t2 == TypPunkt; };
constexpr auto DreiPunkte = [](const Typen& t) { return t.t1 == TypPunkt && t.t2 == TypPunkt && t.t3 == TypPunkt; };
constexpr auto PunktRichtung = [](const Typen& t) {
  return t.t1 == TypPunkt && (t.t2 == TypPunkt || t.t2 == TypGerade);
};
constexpr auto PunktZweiRichtungen = [](const Typen& t) {
  return t.t1 == TypPunkt && (t.t2 == TypPunkt || t.t2 == TypGerade) && (t.t3 == TypPunkt || t.t3 == TypGerade);
};
constexpr auto ProduktPositiv = [](const Typen& t) { return t.t1 * t.t2 > 0; };
constexpr auto BeidePositiv = [](const Typen& t) { return t.t1 > 0 && t.t2 > 0; };
constexpr auto Drehbar = [](const Typen& t) { return t.t1 > 0 && t.t3 == TypGerade; };
constexpr auto DreieckUndPunkt = [](const Typen& t) { return t.t1 == TypDreieck && t.t2 == TypPunkt; };
constexpr auto Huellbar = [](const Typen& t) { return t.t1 > -2 && t.t2 > -2 && t.t3 > -2 && t.t1 * t.t2 * t.t3 != 0; };
constexpr auto EineFigur = [](const Typen& t) { return t.t1 != TypKein; };
constexpr auto Messbar = [](const Typen& t) { return t.t1 * t.t2 > 3; };
constexpr auto Eckfigur = [](const Typen& t) { return t.t1 < -2; };

// The fields of a typed command or of a command of the list, for an operation.
template <class Quelle>
Operanden Von(const Quelle& q) {
  return {q.NeuG, q.AltG1, q.AltG2, q.AltG3};
}

// One road of a row made by Gleich. A construction, an operation that takes
// the result record r, fills it and enters it under NeuG; the record goes
// back when it failed.
template <class Waechter, class Operation>
bool Tue(Befehlsteil& h, const Operanden& o, const Typen& t, bool auchOhneWaechter) {
  bool ok = Waechter{}(t);
  if (!ok && !auchOhneWaechter) return false;
  if constexpr (std::is_invocable_v<Operation, Befehlsteil&, const Operanden&, FiguratT*&, bool&>) {
    FiguratT* r;
    h.ErschaffeG(r);
    r->name = o.NeuG;
    Operation{}(h, o, r, ok);
    if (!ok) r->Einlagern();
  } else {
    Operation{}(h, o, ok);
  }
  return ok;
}

// Typed, the construction runs also when its guard failed, with ok False, and
// says itself what is wrong.
constexpr bool AuchOhneWaechter = true;

// Both roads of a kind whose roads are the same: the guard over the operand
// types, then the operation over the main window h, the fields o, the result
// record r of a construction, and the success flag ok. Both are captureless
// lambdas, made again from their types. Replayed, a command whose guard
// fails is passed over silently.
template <bool auchOhneWaechter = false, class Waechter, class Operation>
constexpr Wege Gleich(Waechter, Operation) {
  return {[](Befehlsteil& h, Felder& f, const Typen& t) {
            return Tue<Waechter, Operation>(h, Von(f), t, auchOhneWaechter);
          },
          [](Befehlsteil& h, const BefehlT& b, const Typen& t) { Tue<Waechter, Operation>(h, Von(b), t, false); }};
}

GrafikFenster& G() { return GrafikFenster::Instanz(); }

// The operations of the kinds whose roads differ. Typed: the fields f as
// typed and the operand types t, the answer whether to record the command.
// Replayed: the command b.

// Typed, points and planes come from the numeric bar (Zahleingabe.cpp).
bool PunktGetippt(Befehlsteil& h, Felder& f, const Typen&) { return h.DefinierePunkt(f); }

void PunktWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  bool ok;
  h.ErzeugePunkt(b.NeuG, b.Vektor->kp[1], b.Vektor->kp[2], b.Vektor->kp[3], ok);
}

bool EbeneGetippt(Befehlsteil& h, Felder& f, const Typen&) { return h.DefiniereEbene(f); }

void EbeneWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  bool ok;
  h.ErzeugeEbeneG(b.NeuG, b.Gleichung[1], b.Gleichung[2], b.Gleichung[3], b.Gleichung[4], ok);
}

// Typed, the members are those gathered on the collection field.
bool SammlungGetippt(Befehlsteil& h, Felder& f, const Typen&) {
  f.AltG1 = h.AktuelleSammlung.empty() ? "" : h.AktuelleSammlung.substr(1);
  bool ok = !f.AltG1.empty();
  if (ok) {
    h.ErzeugeSammlung(f.NeuG, f.AltG1, ok);
    h.AktuelleSammlung.clear();
    h.Bedienung().EingabeText.SetzeText("");
  }
  return ok;
}

void SammlungWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  bool ok;
  h.ErzeugeSammlung(b.NeuG, b.AltG1, ok);
}

// Typed, the hint comes from its field, a line break made a blank; it is
// written to the descriptions only when the list is executed.
bool HinweisGetippt(Befehlsteil& h, Felder& f, const Typen&) {
  std::string hinweis = h.Bedienung().HinweisF.Text();
  Befehlsteil::Filtern(hinweis);
  if (hinweis.find_first_not_of(' ') == std::string::npos) return false;
  f.AltG2 = hinweis;
  f.NeuG.clear();
  f.AltG1.clear();
  f.AltG3.clear();
  h.Bedienung().HinweisF.SetzeText("");
  return true;
}

void HinweisWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  h.HinweisAusgabe(b.AltG2);
  h.Bedienung().LastInfoF.SetzeText(b.AltG2);
}

// The two figures of a connect or separate command, when both exist.
bool BeideDa(Befehlsteil& h, const std::string& A, const std::string& B, FiguratT*& g1, FiguratT*& g2) {
  return h.Gefunden(A, g1) && h.Gefunden(B, g2);
}

// Typed, only recorded: the graphics window executes the list right after.
bool VerbindeGetippt(Befehlsteil&, Felder&, const Typen& t) {
  return t.t1 == TypPunkt && t.t2 == TypPunkt;
}

void VerbindeWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  FiguratT* g1;
  FiguratT* g2;
  if (BeideDa(h, b.AltG1, b.AltG2, g1, g2)) G().VerbindungEintragen(*g1, *g2);
}

bool TrenneGetippt(Befehlsteil& h, Felder& f, const Typen&) {
  FiguratT* g1;
  FiguratT* g2;
  if (!BeideDa(h, f.AltG1, f.AltG2, g1, g2)) return false;
  G().VerbindungTrennen(*g1, *g2);
  return true;
}

void TrenneWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  FiguratT* g1;
  FiguratT* g2;
  if (BeideDa(h, b.AltG1, b.AltG2, g1, g2)) G().VerbindungTrennen(*g1, *g2);
}

// Showing draws over the picture, hiding draws it anew. Replayed, only the
// flag: the closing redraw draws or leaves out the figure.
template <bool sichtbar>
bool SichtbarGetippt(Befehlsteil& h, Felder& f, const Typen&) {
  FiguratT* g;
  if (!h.Gefunden(f.AltG1, g)) return false;
  g->SetzeSichtbar(sichtbar);
  if (sichtbar)
    G().Aktualisieren();
  else
    G().TotalAktualisieren();
  return true;
}

template <bool sichtbar>
void SichtbarWiederholt(Befehlsteil& h, const BefehlT& b, const Typen&) {
  FiguratT* g;
  if (h.Gefunden(b.AltG1, g)) g->SetzeSichtbar(sichtbar);
}

// Every sentence is the row's pieces and fields joined, then one blank. The
// pieces are exact, blanks included: kind 18 has two blanks after "von:",
// kinds 13 and 25 have " ,: ", kind 30 says "als als".
constexpr auto tabelle = std::to_array<Befehlsart>({
    {KennungPunkt, "KennungPunkt", "der Punkt mit", L::Koordinaten, " ist der Punkt mit dem Koordinatentripel: ",
     {{{1, ""}}}, Definition | Zahleingabe, S::Keiner, {PunktGetippt, PunktWiederholt}},
    {KennungEbene, "KennungEbene", "die Ebene mit", L::Gleichung, " ist die Ebene mit der Gleichung: ", {{{1, ""}}},
     Definition | Zahleingabe, S::Keiner, {EbeneGetippt, EbeneWiederholt}},
    {KennungGeradePP, "KennungGeradePP", "Gerade durch die Punkte", L::Namen,
     " wird definiert als Gerade durch die Punkte: ", {{{1, " und: "}, {2, ""}}}, Definition, S::Nichts,
     Gleich(ZweiPunkte, [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeGeradePP(o.AltG1, o.AltG2, r, ok); })},
    {KennungGeradePR, "KennungGeradePR", "Gerade durch den Punkt", L::Namen,
     " wird definiert als Gerade durch den Punkt: ", {{{1, " mit der Richtung: "}, {2, ""}}}, Definition, S::Nichts,
     Gleich<AuchOhneWaechter>(PunktRichtung,
                              [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeGeradePR(o.AltG1, o.AltG2, r, ok); })},
    {KennungEbenePPP, "KennungEbenePPP", "Ebene durch die Punkte", L::Namen,
     " wird definiert als Ebene durch die Punkte: ", {{{1, " ,: "}, {2, " und: "}, {3, ""}}}, Definition, S::Nichts,
     Gleich(DreiPunkte,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeEbenePPP(o.AltG1, o.AltG2, o.AltG3, r, ok); })},
    {KennungEbenePN, "KennungEbenePN", "mit dem Normalenvektor", L::Namen,
     " wird definiert als Ebene durch den Punkt: ", {{{1, " mit dem Normalenvektor: "}, {2, ""}}}, Definition,
     S::Nichts,
     Gleich(ZweiPunkte, [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeEbenePN(o.AltG1, o.AltG2, r, ok); })},
    {KennungEbenePRR, "KennungEbenePRR", "mit den Richtungen", L::Namen,
     " wird definiert als Ebene durch den Punkt: ", {{{1, " mit den Richtungen: "}, {2, " und: "}, {3, ""}}},
     Definition, S::Nichts,
     Gleich(PunktZweiRichtungen,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeEbenePRR(o.AltG1, o.AltG2, o.AltG3, r, ok); })},
    {KennungSchnitt, "KennungSchnitt", "Schnitt", L::Namen, " wird definiert als Schnitt der Figurat: ",
     {{{1, " und: "}, {2, ""}}}, Definition, S::Mitglieder,
     Gleich(ProduktPositiv, [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeSchnitt(o.AltG1, o.AltG2, r, ok); })},
    {KennungLotfusspunkt, "KennungLotfusspunkt", "Fusspunkt", L::Namen,
     " wird definiert als Fusspunktfigurat der Lote von: ", {{{1, " auf: "}, {2, ""}}}, Definition, S::Mitglieder,
     Gleich(BeidePositiv,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeLotfussfpunktG(o.AltG1, o.AltG2, r, ok); })},
    {KennungSpiegelbild, "KennungSpiegelbild", "Spiegelung", L::Namen,
     " wird definiert als Ergebnis der Spiegelung von:  ", {{{1, " an: "}, {2, ""}}}, Definition, S::Mitglieder,
     Gleich(ProduktPositiv,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeSpiegelbild(o.AltG1, o.AltG2, r, ok); })},
    {KennungOrthogonale, "KennungOrthogonale", "orthogonales", L::Namen,
     " wird definiert als orthogonales Figurat zu: ", {{{1, " und durch: "}, {2, ""}}}, Definition, S::Mitglieder,
     Gleich(BeidePositiv,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeOrthogonale(o.AltG1, o.AltG2, r, ok); })},
    {KennungVerschieben, "KennungVerschieben", "Verschiebung", L::Namen,
     " wird definiert als Ergebnis der Verschiebung von: ", {{{1, " auf den Punkt: "}, {2, ""}}}, Definition,
     S::Mitglieder,
     Gleich(BeidePositiv,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeVerschieben(o.AltG1, o.AltG2, r, ok); })},
    // The angle is a typed number: "22,5" and "7+1/5" keep their values.
    {KennungDrehen, "KennungDrehen", "Drehung", L::Namen, " wird definiert als Ergebnis der Drehung von: ",
     {{{1, " um den Winkel: "}, {2, " Grad mit der Drehachse: "}, {3, ""}}}, Definition | Winkel, S::Mitglieder,
     Gleich<AuchOhneWaechter>(Drehbar, [](auto& h, auto& o, auto& r, auto& ok) {
       h.ErzeugeDrehung(o.AltG1, Befehlsteil::myval(o.AltG2), o.AltG3, r, ok);
     })},
    {KennungDreieck, "KennungDreieck", "Dreieck", L::Namen, " ist das Dreieck mit den Ecken: ",
     {{{1, " und: "}, {2, " und: "}, {3, ""}}}, Definition, S::Nichts,
     Gleich<AuchOhneWaechter>(
         DreiPunkte, [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeDreieck(o.AltG1, o.AltG2, o.AltG3, r, ok); })},
    {KennungTetraeder, "KennungTetraeder", "Tetraeder", L::Namen, " ist das Tetraeder mit der Grundflaeche: ",
     {{{1, " und der Spitze: "}, {2, ""}}}, Definition, S::Nichts,
     Gleich<AuchOhneWaechter>(DreieckUndPunkt,
                              [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeTetraeder(o.AltG1, o.AltG2, r, ok); })},
    {KennungMittelsenkrechte, "KennungMittelsenkrechte", "Mittelsenkrechte", L::Namen,
     " ist die Mittelsenkrechte der Punkte: ", {{{1, " und: "}, {2, ""}}}, Definition, S::Nichts,
     Gleich(ZweiPunkte,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeMittelsenkrechte(o.AltG1, o.AltG2, r, ok); })},
    {KennungHuelle, "KennungHuelle", "Huelle", L::Namen, " ist die Huelle von: ",
     {{{1, " ,: "}, {2, " und: "}, {3, ""}}}, Definition, S::Nichts,
     Gleich(Huellbar,
            [](auto& h, auto& o, auto& r, auto& ok) { h.ErzeugeHuelle(o.AltG1, o.AltG2, o.AltG3, r, ok); })},
    {KennungKlonen, "KennungKlonen", "Klon", L::Namen, " ist definiert als als Klon von: ", {{{1, ""}}}, Definition,
     S::Klonen, Gleich(EineFigur, [](auto& h, auto& o, auto& ok) { h.KloneFigurat(o.NeuG, o.AltG1, ok); })},
    {KennungSammlung, "KennungSammlung", "Sammlung", L::Namen, " ist die Sammlung der Figurat: ", {{{1, ""}}},
     Definition, S::Keiner, {SammlungGetippt, SammlungWiederholt}},
    // Typed on the delete field, which answers for the origin itself.
    {KennungLoesche, "KennungLoesche", "Loesche", L::Namen, "Loesche das Figurat: ", {{{1, ""}}}, OhneNummer,
     S::Loeschen, Gleich(EineFigur, [](auto& h, auto& o, auto& ok) {
       // The origin stays.
       ok = Befehlsteil::VergleicheNamen(o.AltG1, "O") != 0;
       if (ok) h.LoescheFigurat(o.AltG1);
     })},
    {KennungZeige, "KennungZeige", "Daten", L::Namen, "Zeige die wesentlichen Daten von: ", {{{1, ""}}}, 0, S::Zeigen,
     Gleich(EineFigur, [](auto& h, auto& o, auto&) { h.ZeigeFigurat(o.AltG1); })},
    {KennungWinkel, "KennungWinkel", "Winkel zwischen", L::Namen, "Berechne den Winkel zwischen den Figuratn: ",
     {{{1, " und: "}, {2, ""}}}, 0, S::Nichts,
     Gleich(Messbar, [](auto& h, auto& o, auto& ok) { h.Winkelausgabe(o.AltG1, o.AltG2, ok); })},
    {KennungAbstand, "KennungAbstand", "Abstand", L::Namen, "Bestimme den Abstand, den: ",
     {{{1, " von: "}, {2, " hat"}}}, 0, S::Nichts,
     Gleich(ProduktPositiv, [](auto& h, auto& o, auto& ok) { h.Abstandausgabe(o.AltG1, o.AltG2, ok); })},
    {KennungBeschreibe, "KennungBeschreibe", "Beschreib", L::Namen, "Gib eine ausfuehrliche Beschreibung von: ",
     {{{1, ""}}}, 0, S::Nichts, Gleich(Eckfigur, [](auto& h, auto& o, auto& ok) { h.BeschreibeEck(o.AltG1, ok); })},
    {KennungHinweis, "KennungHinweis", "Hinweis:", L::Hinweis, "Hinweis: ", {{{2, ""}}}, 0, S::Keiner,
     {HinweisGetippt, HinweisWiederholt}},
    {KennungVerbinde, "KennungVerbinde", "Verbinde:", L::Namen, "Verbinde: ", {{{1, " und: "}, {2, ""}}}, 0,
     S::Nichts, {VerbindeGetippt, VerbindeWiederholt}},
    {KennungTrenne, "KennungTrenne", "Trenne:", L::Namen, "Trenne: ", {{{1, " und: "}, {2, ""}}}, 0, S::Nichts,
     {TrenneGetippt, TrenneWiederholt}},
    {KennungZeichne, "KennungZeichne", "Zeichne:", L::Namen, "Zeichne: ", {{{1, ""}}}, 0, S::Nichts,
     {SichtbarGetippt<true>, SichtbarWiederholt<true>}},
    {KennungRadiere, "KennungRadiere", "Radiere:", L::Namen, "Radiere: ", {{{1, " aus"}}}, 0, S::Nichts,
     {SichtbarGetippt<false>, SichtbarWiederholt<false>}},
    {KennungZeichneAllePunkte, "KennungZeichneAllePunkte", "Zeichne alle Punkte", L::Namen, "Zeichne alle Punkte",
     {}, Sofort, S::Nichts, Gleich(Immer, [](auto&, auto&, auto&) { G().ZeichneAllePunkte(); })},
    {KennungRadiereAllePunkte, "KennungRadiereAllePunkte", "alle Punkte aus", L::Namen, "Radiere alle Punkte aus",
     {}, Sofort, S::Nichts, Gleich(Immer, [](auto&, auto&, auto&) { G().RadiereAllePunkte(); })},
    {KennungRadiereAlleFigurat, "KennungRadiereAlleFigurat", "alle Figurat aus", L::Namen,
     "Radiere alle Figurat aus", {}, Sofort, S::Nichts,
     Gleich(Immer, [](auto&, auto&, auto&) { G().RadiereAlleFigurat(); })},
    {KennungRadiereAlleStrecken, "KennungRadiereAlleStrecken", "alle Strecken aus", L::Namen,
     "Radiere alle Strecken aus", {}, Sofort, S::Nichts,
     Gleich(Immer, [](auto&, auto&, auto&) { G().RadiereAlleStrecken(); })},
    {KennungRadiereAlles, "KennungRadiereAlles", "alles aus", L::Namen, "Radiere alles aus", {}, Sofort, S::Nichts,
     Gleich(Immer, [](auto&, auto&, auto&) { G().RadiereAlles(); })},
    {KennungZeichneAlles, "KennungZeichneAlles", "ne alles", L::Namen, "Zeichne alles", {}, Sofort, S::Nichts,
     Gleich(Immer, [](auto&, auto&, auto&) { G().ZeichneAlles(); })},
});

// The rows stand in ascending kind, as Alle promises.
static_assert(std::ranges::is_sorted(tabelle, {}, &Befehlsart::Kennung));

}  // namespace

std::span<const Befehlsart> Befehlsart::Alle() { return tabelle; }

const Befehlsart* Befehlsart::ZurEingabe(int k) {
  if (k == EingabeFesterPunkt) return Zu(KennungPunkt);
  if (k == EingabeFesteEbene) return Zu(KennungEbene);
  return Zu(k);
}

constinit const std::array<const Befehlsart*, Befehlsart::Kennungen> Befehlsart::nachKennung = [] {
  std::array<const Befehlsart*, Kennungen> index{};
  for (const Befehlsart& a : tabelle) index[a.Kennung] = &a;
  return index;
}();

const std::vector<const Befehlsart*>& Befehlsart::MitKopf(std::string_view satz) {
  auto kopf = [](std::string_view satz) {
    const std::size_t p = satz.find(':');
    if (p != std::string_view::npos) return satz.substr(0, p + 1);
    return satz.ends_with(' ') ? satz.substr(0, satz.size() - 1) : satz;
  };
  // Every first fixed piece holds the colon of its sentence's head, or is the
  // whole sentence but the closing blank; the pieces live as long as the program.
  static const auto nachKopf = [&kopf] {
    std::unordered_map<std::string_view, std::vector<const Befehlsart*>> index;
    for (const Befehlsart& a : tabelle) index[kopf(a.vorn)].push_back(&a);
    return index;
  }();
  static const std::vector<const Befehlsart*> keine;
  const auto it = nachKopf.find(kopf(satz));
  return it == nachKopf.end() ? keine : it->second;
}
