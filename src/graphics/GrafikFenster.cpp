// The graphics window itself: its properties and its table of 29 controls.

#include "graphics/GrafikFenster.h"

using plattform::Bind;
using plattform::Farbe;

GrafikFenster::GrafikFenster() : plattform::Fenster(Klasse) {}

GrafikFenster::~GrafikFenster() = default;

plattform::Fensterlayout GrafikFenster::Layoutschritt() {
  plattform::Fensterlayout l;
  l.titel = "Graphische Darstellung der Figurat";
  l.breite = 1023;
  l.hoehe = 871;
  l.minBreite = 600;
  l.minHoehe = 600;
  l.maxBreite = 32000;
  l.maxHoehe = 32000;
  l.schliessfeld = true;
  l.minimierfeld = true;
  l.maximierfeld = false;
  l.groesseVeraenderbar = false;
  l.menueleisteSichtbar = true;
  l.hintergrund = Farbe{255, 255, 255};
  l.sichtbar = true;
  // On a screen too narrow for the whole window: the controls, and as much of
  // the picture left of its origin (the window's middle at the start) as the
  // canvas shows right of it.
  const plattform::Steuerelementzeile& bild = Steuerelementtabelle()[Steuerelementzeilen::GraphCanvas];
  const int links = 2 * (l.breite / 2) - (bild.left + bild.width);
  l.kern = plattform::Ausschnitt{links, 0, l.breite - links, l.hoehe};
  return l;
}

const std::vector<plattform::Steuerelementzeile>& GrafikFenster::Steuerelementtabelle() const {
  static const std::vector<plattform::Steuerelementzeile> tabelle = {FIGURAT_GRAFIKFENSTER_ELEMENTE(PLATTFORM_ZEILE)};
  return tabelle;
}

void GrafikFenster::Open() {
  // The restart sets the drawing state up as well; a window the user closed
  // and that is made again has to start from it too, or its first redraw
  // would find no axis points.
  faktor = 300;
  InitGrafik();
}
