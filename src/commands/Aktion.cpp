// One action of any kind by the operations of the kind table, recorded when
// it succeeded: the meeting point of "Ausführen", the drawing commands of the
// menu, the connect and separate buttons of the graphics window and the
// delete field.

#include "commands/BefehlT.h"
#include "commands/Befehlsarten.h"
#include "commands/Befehlsteil.h"
#include "core/FiguratT.h"
#include "platform/Plattform.h"
#include "platform/Steuerelement.h"


bool Befehlsteil::Gefunden(const std::string& name, FiguratT*& g) {
  // After a re-execution the head is anonymous, and the empty name would find it.
  return !name.empty() && HoleFigurat(name, g);
}

void Befehlsteil::FiguratAktionSingle(std::string NeuG, std::string AltG1, std::string AltG2, std::string AltG3,
                                      int K) {
  Felder f(std::move(NeuG), std::move(AltG1), std::move(AltG2), std::move(AltG3));
  if (Anwenden(f, K)) Aufzeichnen(K, f);
}

bool Befehlsteil::Anwenden(Felder& f, int K) {
  const Befehlsart* art = Befehlsart::Zu(K);
  // A collection as the first operand: what the kind does with it, also on
  // replay. The kinds without such a case (the collection, the hint) take
  // nothing from the operands, whatever the hidden first list still shows. A
  // collection is named as typed: no automatic number is used up for it.
  if (art && art->AufSammlung != Sammlungsfall::Keiner && FiguratTypNr(f.AltG1) == TypSammlung) {
    AufSammlung(*art, f.NeuG, f.AltG1, f.AltG2, f.AltG3);
    return true;
  }
  return AufEinzelne(f, K);
}

bool Befehlsteil::AufEinzelne(Felder& f, int K) {
  const Typen t{FiguratTypNr(f.AltG1), FiguratTypNr(f.AltG2), FiguratTypNr(f.AltG3)};
  const Befehlsart* art = Befehlsart::Zu(K);
  // Every kind uses up an automatic number, also one that defines no figure.
  if (f.NeuG.empty() && !(art && art->Hat(Befehlsart::OhneNummer))) f.NeuG = "G_" + std::to_string(FreieNr());
  // Only the hint's own action closes the hint field: a button of the
  // graphics window or a replay leaves a hint being typed as it is.
  if (K == KennungHinweis) Bedienung().HinweisF.SetzeReadOnly(true);
  if (!art) return false;
  if (art->PrueftNamen() && NameAbgelehnt(f.NeuG)) {
    plattform::plattform().MsgBox(NameVergeben(f.NeuG));
    plattform::plattform().MsgBox("Diese Warnung wendet sich gegen " + f.NeuG);
    return false;
  }
  return art->wege.Getippt(*this, f, t);
}

void Befehlsteil::Verbinde(const std::string& A, const std::string& B) {
  FiguratAktionSingle("", A, B, "", KennungVerbinde);
  AnweisungslisteAusfuehren();
}

void Befehlsteil::Trenne(const std::string& A, const std::string& B) {
  FiguratAktionSingle("", A, B, "", KennungTrenne);
}

void Befehlsteil::Aufzeichnen(int K, const Felder& f) {
  BefehlT& b = liste_.Neu();
  b.NeuG = f.NeuG;
  b.AltG1 = f.AltG1;
  b.AltG2 = f.AltG2;
  b.AltG3 = f.AltG3;
  b.Kennung = K;
  // The numbers a point or a plane carries; the other kinds leave the record's as they come.
  if (const Befehlsart* art = Befehlsart::Zu(K)) {
    if (art->lesart == Lesart::Koordinaten) b.Vektor->Vektor(f.x, f.y, f.z);
    if (art->lesart == Lesart::Gleichung)
      for (int i = 1; i <= 4; ++i) b.Gleichung[i] = f.Gleichung[i];
  }
  liste_.Anhaengen(b);
  ErzeugeNamenListen();
  Bedienung().FiguratLB.SetzeInhalt(ErwNListe());
  liste_.ZeigeLetzten();
}
