// The output commands: one figure, all figures, a hint.

#include "core/FiguratT.h"
#include "descriptions/Beschreibungsteil.h"
#include "platform/Plattform.h"

// A name unknown to ExistiertFigurat gets a message box; one HoleFigurat then fails to find prints
// nothing.
void Beschreibungsteil::ZeigeFigurat(const std::string& name) {
  if (!ExistiertFigurat(name)) {
    plattform::plattform().MsgBox("Schwerer Fehler in Prozedur ZeigeFigurat");
    return;
  }
  FiguratT* g;
  bool found;
  HoleFigurat(name, g, found);
  if (found) g->Ausgabe();
}

void Beschreibungsteil::AlleFiguratZeigen() {
  // Follows the Zeiger links from the list's first record; records of TypKein, such as an
  // anonymous head, print nothing.
  for (FiguratT* g = GListe(); g; g = g->Zeiger)
    if (g->Typ != TypKein) g->Ausgabe();
}

void Beschreibungsteil::HinweisAusgabe(const std::string& text) {
  // The hint goes in front of the buffer; InfoAktualisieren may keep the field unchanged or wait
  // for the command run to end.
  InsInfofenster("Hinweis: " + text);
  InfoAktualisieren();
}
