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
  return {static_cast<int>(std::lround(p.x() / faktor_)), static_cast<int>(std::lround(p.y() / faktor_))};
}

QRect Spielraum(const Beschriftung& b) {
  const auto frei = [&b](Qt::AlignmentFlag seite) { return (b.flags & seite) ? 0 : 1; };
  return b.platz.marginsRemoved(
      QMargins(frei(Qt::AlignLeft), frei(Qt::AlignTop), frei(Qt::AlignRight), frei(Qt::AlignBottom)));
}

QRect Tinte(const QFont& schrift, const QRect& platz, int flags, const QString& text) {
  const QFontMetrics masse(schrift);
  const int rand = masse.height();
  const QRect flaeche = (platz | masse.boundingRect(platz, flags, text)).adjusted(-rand, -rand, rand, rand);
  QImage bild(flaeche.size(), QImage::Format_ARGB32_Premultiplied);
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
  return QRect(QPoint(links, oben), QPoint(rechts, unten)).translated(flaeche.topLeft());
}

}  // namespace plattform::qt
