// "Ausführen": what the input bars hold, for the chosen kind.

#include "commands/Befehlsteil.h"
#include "platform/Steuerelement.h"

using plattform::EditFeld;

void Befehlsteil::TuEs() {
  const Hauptbedienung& e = Bedienung();
  EditFeld& name = e.GnameF;
  FiguratAktion();
  // Also after a failure: the typed input is gone, the kind stays chosen.
  name.SetzeText("");
  for (EditFeld* feld : {&e.aF, &e.bF, &e.cF, &e.dF}) feld->SetzeText("");
  ErzeugeNamenListen();
  e.FiguratLB.SetzeInhalt(ErwNListe());
  ZeigeBefehlsliste();
  name.SetFocus();
}
