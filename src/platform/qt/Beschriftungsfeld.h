#pragma once

#include <QLabel>

namespace plattform::qt {

// The widget of every static text. A line taller than its place is drawn
// with its ink in the middle of the place: a face's line keeps room for
// accents above and for descenders below, unevenly, and the middle of the
// line would leave the descenders on the place's edge.
class Beschriftungsfeld : public QLabel {
 public:
  using QLabel::QLabel;
  // How far below the top of its place the text is drawn, above where negative.
  int Versatz() const { return versatz_; }
  void SetzeVersatz(int versatz);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int versatz_ = 0;
};

}  // namespace plattform::qt
