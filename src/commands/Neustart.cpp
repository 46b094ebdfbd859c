// The fresh start: no commands, the origin alone, empty texts, the view reset.

#include "commands/Befehlsteil.h"
#include "core/FiguratT.h"
#include "core/VektorT.h"
#include "graphics/GrafikFenster.h"
#include "platform/Steuerelement.h"

void Befehlsteil::Neustart() {
  liste_.Verwerfen();
  aktuell_ = nullptr;
  ErzeugeUrsprung();
  InfoFenster.clear();
  ProtokollAn = true;  // the caption of the mode stays as it is
  ErzeugeNamenListen();
  Bedienung().FiguratLB.SetzeInhalt(ErwNListe());
  ZeigeBefehlsliste();
  InfoAktualisieren();
  keineEingabe_();
  // The previous eye vectors are nobody's any more.
  if (Augenpunkt) Augenpunkt->Einlagern();
  if (SchnittrichtungV) SchnittrichtungV->Einlagern();
  ErschaffeV(Augenpunkt);
  ErschaffeV(SchnittrichtungV);
  Augenpunkt->Vektor(1, 1, 30);
  CalcDarstellungskonstanten(*Augenpunkt, *SchnittrichtungV, alphaW, betaW);
  GrafikFenster& grafik = GrafikFenster::Instanz();
  grafik.faktor = 300;
  grafik.Show();
  grafik.InitGrafik();
}

void Befehlsteil::AllesLoeschen() {
  liste_.Leeren();
  AlleFiguratLoeschen();
  Neustart();
}
