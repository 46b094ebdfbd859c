#include "platform/qt/Beschriftungsfeld.h"

#include <QPainter>
#include <QStyle>

namespace plattform::qt {

void Beschriftungsfeld::SetzeVersatz(int versatz) {
  if (versatz == versatz_) return;
  versatz_ = versatz;
  update();
}

void Beschriftungsfeld::paintEvent(QPaintEvent* e) {
  if (versatz_ == 0) {
    QLabel::paintEvent(e);
    return;
  }
  // As the label draws a plain text, moved down by versatz_.
  QPainter maler(this);
  style()->drawItemText(&maler, contentsRect().translated(0, versatz_), int(alignment()), palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace plattform::qt
