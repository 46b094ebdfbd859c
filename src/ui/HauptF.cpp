/*
 * Sets up the main window: its fixed-size layout with the menu bar, and its control table built
 * once from the element list. Open prepares the labels, hands the controls to the parts below and
 * then restarts.
 */
#include "ui/HauptF.h"

#include "commands/BefehlT.h"
#include "core/FiguratT.h"
#include "core/VektorT.h"

using plattform::Ausrichtung;
using plattform::Bevel;
using plattform::Bind;
using plattform::Farbe;

HauptF::HauptF() : Befehlsteil([this] { KeineEingabe(); }) {}

HauptF::~HauptF() = default;

plattform::Fensterlayout HauptF::Layoutschritt() {
  plattform::Fensterlayout l;
  l.menueleiste = &MenuBar1();
  l.titel = "Figurat2";
  l.breite = 995;
  l.hoehe = 622;
  l.schliessfeld = false;
  l.minimierfeld = true;
  l.maximierfeld = false;
  l.groesseVeraenderbar = false;
  l.menueleisteSichtbar = true;
  l.sichtbar = true;
  return l;
}

const std::vector<plattform::Steuerelementzeile>& HauptF::Steuerelementtabelle() const {
  static const std::vector<plattform::Steuerelementzeile> tabelle = {FIGURAT_HAUPTF_ELEMENTE(PLATTFORM_ZEILE)};
  return tabelle;
}

void HauptF::Open() {
  LeistentexteVorsehen();
  // Both texts, for on and off, so ProtoInfoT's room fits either.
  for (bool an : {true, false}) ProtoInfoT().SieheVor(Protokollanzeige(an));
  Uebergib(Hauptbedienung::Von(*this));
  ErzeugeBefehlsSchluessel();
  Dezimalen = 6;
  // The text that Aenderungsdialog::KeyDown compares a typed key against to treat it as Return.
  CR = "\r";
  Neustart();
}
