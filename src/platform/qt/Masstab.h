#pragma once

// How a window's geometry follows the font it shows.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/Steuerelement.h"

namespace plattform::qt {

// One factor for every position and size of a window, so that its controls
// keep their proportions and the gaps between them. Edges are scaled, not
// sizes, so that controls that meet in the design still meet.
class Masstab {
 public:
  Masstab() = default;
  explicit Masstab(double faktor) : faktor_(faktor) {}
  bool operator==(const Masstab&) const = default;

  // A coordinate of the design in the widgets' pixels.
  int operator()(int wert) const;
  QRect Platz(int links, int oben, int breite, int hoehe) const;
  QRect Platz(const Steuerelement& s) const { return Platz(s.Left(), s.Top(), s.Width(), s.Height()); }
  QSize Groesse(int breite, int hoehe) const { return {(*this)(breite), (*this)(hoehe)}; }
  // A point of the widgets in the design's pixels: the one whose pixel,
  // scaled, covers it.
  QPoint Modellpunkt(QPoint p) const;

 private:
  double faktor_ = 1;
};

// Where a text leaves ink, drawn into platz as a control draws it, also
// where it runs over platz: what the user sees of it, on a screen of that
// many device pixels to the pixel. The line height a face declares is not
// seen, and differs much between faces; nor is a device pixel that a glyph
// covers less than half, the smoothing of its edge.
QRect Tinte(const QFont& schrift, const QRect& platz, int flags, const QString& text, qreal geraetepixel = 1);

// A text that a control shows: where and how it draws it, moved down by
// versatz from its place.
struct Beschriftung {
  QRect platz;
  int flags;
  QString text;
  int versatz = 0;
};

// Where the ink of a text must stay for the text to fit its place: a pixel
// inside every edge it may run over, that is, all but those it begins at,
// so that a text that fits never ends on the very edge of its control.
QRect Spielraum(const Beschriftung& b);

}  // namespace plattform::qt
