/*
 * Picks the backend for each test's platform and starts the program on it. It also saves
 * screenshots of Qt windows and builds the DejaVu Sans font that the Qt runs use.
 */
#include "support/Umgebung.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

std::unique_ptr<plattform::Plattform> PlattformTest::NeuePlattform() {
  if (backend_ == Backend::Qt) return std::make_unique<plattform::qt::QtPlattform>();
  return SpeicherTest::NeuePlattform();
}

void ProgrammTest::SetUp() {
  PlattformTest::SetUp();
  Starte(app_);
  plattform_->Abgleichen();
}

void Bildschirmfoto(plattform::qt::QtPlattform& qt, const plattform::Fenster& f, const std::string& dateiname) {
  QWidget* w = qt.Widget(f);
  // Without a widget the ASSERT leaves the function before any folder is made or file written.
  ASSERT_NE(w, nullptr);
  QDir().mkpath("bildschirmfotos");
  EXPECT_TRUE(w->grab().save(QString::fromStdString("bildschirmfotos/" + dateiname)));
}

QFont DejaVuSans(qreal punkte, bool geglaettet) {
  QFont schrift(QStringLiteral("DejaVu Sans"));
  schrift.setPointSizeF(punkte);
  schrift.setHintingPreference(geglaettet ? QFont::PreferVerticalHinting : QFont::PreferFullHinting);
  schrift.setStyleStrategy(geglaettet ? QFont::PreferAntialias : QFont::NoAntialias);
  return schrift;
}
