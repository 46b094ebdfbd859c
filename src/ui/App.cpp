#include "ui/App.h"

#include "ui/HauptF.h"
#include "ui/MenuBar1.h"

void Starte(App& app) {
  app.Menueleiste = &MenuBar1();
  plattform::plattform().SetzeAnwendung(&app);
  // The graphics window, made on the way, opens after it; the user starts here.
  HauptF::Instanz().NachVorn();
}
