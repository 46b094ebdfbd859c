#pragma once

#include <QFont>
#include <memory>
#include <string>

#include "platform/qt/QtPlattform.h"
#include "support/Speicher.h"
#include "ui/App.h"

// A fresh platform for every test, on either backend.
class PlattformTest : public SpeicherTest {
 public:
  enum class Backend { Headless, Qt };

 protected:
  explicit PlattformTest(Backend b = Backend::Headless) : backend_(b) {}
  std::unique_ptr<plattform::Plattform> NeuePlattform() override;

  plattform::qt::QtPlattform& Qt() { return dynamic_cast<plattform::qt::QtPlattform&>(*plattform_); }

  Backend backend_;
};

// The program started on a fresh platform, as the process entry starts it.
class ProgrammTest : public PlattformTest {
 protected:
  explicit ProgrammTest(Backend b = Backend::Headless) : PlattformTest(b) {}
  void SetUp() override;
  App app_;
};

// Writes a picture of the window into the build tree, for anyone to look at.
void Bildschirmfoto(plattform::qt::QtPlattform& qt, const plattform::Fenster& f, const std::string& dateiname);

// DejaVu Sans, which the script installs, at a size in points: smoothed as
// desktops smooth it by default, or fully hinted and not smoothed. At 9
// points it is the font the windows were designed at, which the test
// programs take as the application's font: no verdict depends on the face
// and the rendering that the machine's desktop would give.
QFont DejaVuSans(qreal punkte = 9, bool geglaettet = true);
