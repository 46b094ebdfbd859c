#include "platform/qt/Masstab.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plattform::qt {

int Masstab::operator()(int wert) const { return static_cast<int>(std::lround(wert * faktor_)); }

QRect Masstab::Platz(int links, int oben, int breite, int hoehe) const {
  const Masstab& m = *this;
  return QRect(QPoint(m(links), m(oben)), QPoint(m(links + breite) - 1, m(oben + hoehe) - 1));
}

QPoint Masstab::Modellpunkt(QPoint p) const {
  auto zurueck = [this](int wert) {
    int x = static_cast<int>(std::floor((wert + 0.5) / faktor_));
    while ((*this)(x) > wert) --x;
    while ((*this)(x + 1) <= wert) ++x;
    return x;
  };
  return {zurueck(p.x()), zurueck(p.y())};
}

QRect Spielraum(const Beschriftung& b) {
  // Before the edge a text begins at, its ink stands where the face puts it
  // (a glyph may reach a little before its start), which no size of the
  // place changes; a text moved from the top of its place does not begin there.
  constexpr int Frei = -(1 << 16);
  const auto rand = [&b](Qt::AlignmentFlag seite) { return (b.flags & seite) ? Frei : 1; };
  const int oben = b.versatz == 0 ? rand(Qt::AlignTop) : 1;
  return b.platz.marginsRemoved(QMargins(rand(Qt::AlignLeft), oben, rand(Qt::AlignRight), rand(Qt::AlignBottom)));
}

QRect Tinte(const QFont& schrift, const QRect& platz, int flags, const QString& text, qreal geraetepixel) {
  const QFontMetrics masse(schrift);
  const int rand = masse.height();
  const QRect flaeche = (platz | masse.boundingRect(platz, flags, text)).adjusted(-rand, -rand, rand, rand);
  QImage bild(flaeche.size() * geraetepixel, QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(geraetepixel);
  bild.fill(Qt::transparent);
  {
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.translate(-flaeche.topLeft());
    maler.drawText(platz, flags | Qt::TextDontClip, text);
  }
  int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
  for (int y = 0; y < bild.height(); ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    for (int x = 0; x < bild.width(); ++x)
      if (qAlpha(zeile[x]) >= 128) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        oben = std::min(oben, y);
        unten = y;
      }
  }
  if (rechts < 0) return {};
  // The pixels that hold those device pixels.
  auto pixel = [geraetepixel](int geraet) { return static_cast<int>(std::floor(geraet / geraetepixel)); };
  return QRect(QPoint(pixel(links), pixel(oben)), QPoint(pixel(rechts), pixel(unten))).translated(flaeche.topLeft());
}

}  // namespace plattform::qt
