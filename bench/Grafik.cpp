// One full redraw of the graphics window on the Qt backend, as every step of
// a dragged slider does it: the canvas cleared, the axes, every visible
// figure, every point connection and the pair list, then the widgets brought
// up to date and painted.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/FiguratT.h"
#include "core/VektorT.h"
#include "graphics/GrafikFenster.h"
#include "platform/headless/HeadlessPlattform.h"
#include "platform/qt/QtPlattform.h"
#include "ui/App.h"
#include "ui/HauptF.h"

namespace {

std::string Name(char art, int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%03d", art, i);
  return text;
}

FiguratT& Neu(HauptF& h, const std::string& name, int typ) {
  FiguratT* g;
  h.ErschaffeG(g);
  g->name = name;
  g->Typ = typ;
  g->SetzeSichtbar(true);
  return *g;
}

// The origin and points spread around it, then lines, triangles and
// tetrahedra on them in turn until there are so many figures, all visible;
// each point joined to the next.
void Szene(HauptF& h, int figuren, int punkte) {
  h.GListe()->SetzeSichtbar(true);
  punkte -= 1;
  figuren -= 1;
  for (int i = 0; i < punkte; ++i) {
    FiguratT& p = Neu(h, Name('P', i), TypPunkt);
    p.v1->Vektor(std::sin(i * 1.3), std::cos(i * 0.7), std::sin(i * 2.1) + 0.2);
    p.Einlisten();
  }
  for (int i = 0; i < figuren - punkte; ++i) {
    auto ecke = [&](int k) { return Name('P', (i * 3 + k) % punkte); };
    FiguratT* g = nullptr;
    switch (i % 3) {
      case 0:
        g = &Neu(h, Name('g', i), TypGerade);
        g->v1->Vektor(std::cos(i * 0.4), std::sin(i * 0.9), 0);
        g->v2->Vektor(std::sin(i * 0.3), 1, std::cos(i * 1.1));
        break;
      case 1:
        g = &Neu(h, Name('D', i), TypDreieck);
        for (int k = 1; k <= 3; ++k) g->Ecken[k] = ecke(k);
        break;
      default:
        g = &Neu(h, Name('T', i), TypTetraeder);
        for (int k = 1; k <= 4; ++k) g->Ecken[k] = ecke(k);
        break;
    }
    g->Einlisten();
  }
  h.ErzeugeNamenListen();
  GrafikFenster& grafik = GrafikFenster::Instanz();
  for (int i = 0; i + 1 < punkte; ++i) {
    FiguratT* a;
    FiguratT* b;
    bool found;
    h.HoleFigurat(Name('P', i), a, found);
    h.HoleFigurat(Name('P', i + 1), b, found);
    grafik.VerbindungEintragen(*a, *b);
  }
}

struct Messung {
  double mittel, schnellste;
};

Messung Miss(plattform::qt::QtPlattform& qt, int runden) {
  GrafikFenster& grafik = GrafikFenster::Instanz();
  std::vector<double> ms;
  for (int i = 0; i < runden; ++i) {
    const auto start = std::chrono::steady_clock::now();
    grafik.TotalAktualisieren();
    qt.Abgleichen();
    QApplication::processEvents();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  double summe = 0;
  for (double m : ms) summe += m;
  return {summe / runden, *std::min_element(ms.begin(), ms.end())};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // One application for the whole run; every case makes its own platform on it.
  plattform::qt::QtAnwendung anwendung(argc, argv);
  std::printf("Volle Neuzeichnung (TotalAktualisieren, Paarliste, Abgleich und Malen des Fensters), Qt offscreen\n");
  std::printf("%9s %7s %9s %10s %12s %12s\n", "Figurat", "Punkte", "Paare", "Ansicht", "Mittel ms", "Schnellste ms");
  bool schnellGenug = true;
  // Targets: 16 ms with 200 points, 20 ms with 6,000 (18 million pairs).
  const int faelle[][2] = {{100, 50}, {500, 50}, {500, 200}, {6500, 6000}};
  for (const auto& fall : faelle) {
    const int figuren = fall[0], punkte = fall[1];
    plattform::qt::QtPlattform qt;
    // A message box would wait for an answer.
    qt.SetzeDialoge(std::make_unique<plattform::headless::SkriptDialoge>());
    App app;
    Starte(app);
    HauptF& h = HauptF::Instanz();
    h.ErzeugeUrsprung();
    h.ErzeugeNamenListen();
    // The restart's steps for the picture.
    h.ErschaffeV(h.Augenpunkt);
    h.ErschaffeV(h.SchnittrichtungV);
    h.Augenpunkt->Vektor(1, 1, 30);
    h.CalcDarstellungskonstanten(*h.Augenpunkt, *h.SchnittrichtungV, h.alphaW, h.betaW);
    GrafikFenster& grafik = GrafikFenster::Instanz();
    grafik.faktor = 300;
    grafik.Show();
    grafik.InitGrafik();
    grafik.ZeigeAchsen().SetzeValue(true);
    Szene(h, figuren, punkte);
    for (bool anaglyph : {false, true}) {
      grafik.DreiDAnzeige().SetzeValue(anaglyph);
      Miss(qt, 3);  // warms the pools and fills the pair list's widget once
      const Messung m = Miss(qt, 30);
      std::printf("%9d %7d %9d %10s %12.2f %12.2f\n", figuren, punkte, punkte * (punkte - 1) / 2,
                  anaglyph ? "Anaglyphe" : "einfach", m.mittel, m.schnellste);
      if (figuren == 500 && punkte == 200 && m.mittel >= 16) schnellGenug = false;
      if (punkte == 6000 && m.mittel >= 20) schnellGenug = false;
    }
  }
  std::printf(schnellGenug ? "Ziel erreicht: unter 16 ms und 20 ms\n" : "Ziel verfehlt: 16 ms oder 20 ms\n");
  return schnellGenug ? 0 : 1;
}
