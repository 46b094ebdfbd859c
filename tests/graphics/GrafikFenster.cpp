// The graphics window and its 29 controls, on both backends.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>

#include "Grafik.h"

using namespace plattform;

namespace {

// Runs each test once per backend. The headless run checks only the window's own model, and the Qt
// run also checks the matching real widgets.
class Grafikfenster : public GrafikTest, public ::testing::WithParamInterface<PlattformTest::Backend> {
 protected:
  // GetParam is read in the constructor, so the backend is fixed before GrafikTest's SetUp shows
  // the window and sets up the graphics.
  Grafikfenster() : GrafikTest(GetParam()) {}
  bool IstQt() const { return GetParam() == Backend::Qt; }
  // Looks up the widget behind a control and casts it to the expected Qt class. If the widget is
  // of another class, qobject_cast gives null, and the ASSERT_TRUE checks below catch that.
  template <class W>
  W* Widget(const Steuerelement& element) {
    return qobject_cast<W*>(Qt().Widget(element));
  }
};

// Instanz must give the very object the fixture drew on. Title, size and frame options are read
// from the model first, then checked again on the QMainWindow when running on Qt.
TEST_P(Grafikfenster, WindowWithItsProperties) {
  EXPECT_EQ(&GrafikFenster::Instanz(), &G());
  EXPECT_EQ(G().Title(), "Graphische Darstellung der Figurat");
  EXPECT_EQ(G().Width(), 1023);
  EXPECT_EQ(G().Height(), 871);
  const Fensterlayout& l = G().Layout();
  EXPECT_TRUE(l.schliessfeld && l.minimierfeld && l.menueleisteSichtbar);
  EXPECT_FALSE(l.maximierfeld || l.groesseVeraenderbar);
  // The minimum is 600 by 600, and the maximum of 32000 leaves the size open in practice, though
  // groesseVeraenderbar is false.
  EXPECT_EQ((std::array{l.minBreite, l.minHoehe, l.maxBreite, l.maxHoehe}), (std::array{600, 600, 32000, 32000}));
  EXPECT_EQ(l.hintergrund, (Farbe{255, 255, 255}));
  EXPECT_TRUE(G().Visible());
  if (IstQt()) {
    auto* w = qobject_cast<QMainWindow*>(Qt().Widget(G()));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Graphische Darstellung der Figurat");
    EXPECT_EQ(Qt().Inhalt(G())->size(), QSize(1023, 871));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  }
}

// The controls are checked by position, so adding or reordering a control breaks this list even
// when its name is unchanged.
TEST_P(Grafikfenster, TwentyNineControlsWithTheirValues) {
  const auto& e = G().Elemente();
  ASSERT_EQ(e.size(), 29u);
  const char* namen[] = {"GraphCanvas", "ZeigeAchsen", "x_Wert",      "StaticText1",  "y_Wert",     "StaticText2",
                         "z_Wert",      "StaticText3", "faktr",       "StaticText4",  "yOffsetS",   "yOffsetT",
                         "xOffsetS",    "xOffsetT",    "AugAbst",     "AugenAbstT",   "DreiDAnzeige", "XAuge",
                         "yAuge",       "zAuge",       "StaticText8", "TextSizeS",    "yOffsetT1",  "StaticText9",
                         "PunktpaarLB", "verbundenB",  "getrenntB",   "BevelButton1", "StaticText0"};
  for (std::size_t i = 0; i < 29; ++i) EXPECT_EQ(e[i]->Name(), namen[i]) << i;
  auto& canvas = G().GraphCanvas();
  EXPECT_EQ((std::array{canvas.Left(), canvas.Top(), canvas.Width(), canvas.Height()}), (std::array{15, 14, 798, 837}));

  // Each row holds a reference to a live slider plus its expected range, value, line step and page
  // step. The same expectations are then compared with the QSlider, where line step maps to
  // singleStep.
  struct Regler {
    const Slider& s;
    int minimum, maximum, wert, line, page;
  };
  const Regler regler[] = {{G().x_Wert(), -50, 50, 1, 0, 10},   {G().y_Wert(), -50, 50, 1, 0, 10},
                           {G().z_Wert(), 1, 100, 25, 0, 10},   {G().faktr(), 10, 600, 300, 10, 20},
                           {G().yOffsetS(), 0, 100, 50, 1, 10}, {G().xOffsetS(), 0, 100, 50, 1, 10},
                           {G().AugAbst(), 1, 50, 10, 1, 10},   {G().TextSizeS(), 5, 50, 10, 1, 10}};
  for (const Regler& r : regler) {
    const Slider& s = r.s;
    EXPECT_EQ((std::array{s.Minimum(), s.Maximum(), s.Value(), s.LineStep(), s.PageStep()}),
              (std::array{r.minimum, r.maximum, r.wert, r.line, r.page}))
        << s.Name();
    if (IstQt()) {
      auto* w = Widget<QSlider>(s);
      ASSERT_TRUE(w) << s.Name();
      EXPECT_EQ((std::array{w->minimum(), w->maximum(), w->value(), w->singleStep(), w->pageStep()}),
                (std::array{r.minimum, r.maximum, r.wert, r.line, r.page}))
          << s.Name();
      EXPECT_TRUE(w->hasTracking()) << s.Name();
    }
  }
  // The texts keep their carriage returns as stored. Only the model's text is checked here, not
  // how a label renders it.
  EXPECT_EQ(G().StaticText1().Text(), "x\r");
  EXPECT_EQ(G().xOffsetT().Text(), "Offset horizontal\r\r");
  EXPECT_EQ(G().StaticText4().Text(), "Maßstab");
  EXPECT_EQ(G().yOffsetT1().Text(), "Textgröße");
  EXPECT_EQ(G().ZeigeAchsen().Caption(), "Zeige Koordinatenachsen");
  EXPECT_EQ(G().DreiDAnzeige().Caption(), "RotGrün-Darstellung");
  EXPECT_FALSE(G().ZeigeAchsen().Value() || G().DreiDAnzeige().Value());
  EXPECT_EQ(G().verbundenB().Caption(), "+");
  EXPECT_EQ(G().getrenntB().Caption(), "-");
  EXPECT_EQ(G().BevelButton1().Caption(), "Test");
  for (const BevelButton* knopf : {&G().verbundenB(), &G().getrenntB(), &G().BevelButton1()})
    EXPECT_FALSE(knopf->NimmtFokus());
  // The eye-distance slider and its label exist but start hidden. On Qt this is checked against
  // the main window with isVisibleTo.
  EXPECT_FALSE(G().AugAbst().Visible());
  EXPECT_FALSE(G().AugenAbstT().Visible());
  EXPECT_EQ(G().PunktpaarLB().ListCount(), 0);
  EXPECT_FALSE(G().PunktpaarLB().ZeilenZiehbar());
  for (const EditFeld* feld : {&G().XAuge(), &G().yAuge(), &G().zAuge()}) EXPECT_TRUE(feld->ReadOnly()) << feld->Name();
  EXPECT_EQ(G().XAuge().Hintergrund(), (Farbe{251, 255, 198}));
  // The set-up painted the canvas: the eye point is shown, while z_Wert shows 25.
  EXPECT_EQ((std::array{G().XAuge().Text(), G().yAuge().Text(), G().zAuge().Text()}),
            (std::array<std::string, 3>{"1", "1", "30"}));
  if (IstQt()) {
    EXPECT_EQ(Widget<QLineEdit>(G().zAuge())->text(), "30");
    EXPECT_TRUE(Widget<QLineEdit>(G().zAuge())->isReadOnly());
    EXPECT_EQ(Widget<QCheckBox>(G().DreiDAnzeige())->text(), "RotGrün-Darstellung");
    EXPECT_EQ(Widget<QPushButton>(G().verbundenB())->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(Widget<QSlider>(G().AugAbst())->isVisibleTo(Qt().Widget(G())));
    EXPECT_EQ(Widget<QWidget>(G().GraphCanvas())->geometry(), QRect(15, 14, 798, 837));
    EXPECT_EQ(Widget<QWidget>(G().GraphCanvas())->focusPolicy(), Qt::NoFocus);
  }
}

// The scale and the axes are changed first, so the reopened window is shown to start from its
// defaults and not from what the closed one held.
TEST_P(Grafikfenster, ClosedWindowComesBackReadyToDraw) {
  G().faktr().BenutzerSchiebt(100);
  Achsen(true);
  if (IstQt())
    Qt().Widget(G())->close();
  else
    P().BenutzerSchliesst(G());
  // After closing, the platform no longer knows the window, and Instanz creates a fresh one that
  // is already visible and set up.
  EXPECT_EQ(P().FindeFenster("GrafikFenster"), nullptr);
  GrafikFenster& neu = GrafikFenster::Instanz();
  EXPECT_TRUE(neu.Visible());
  EXPECT_EQ(neu.faktor, 300);
  EXPECT_EQ(neu.xOffset, 511);
  EXPECT_EQ(neu.yOffset, 435);
  EXPECT_EQ(neu.Textgroesse, 10);
  // The new window must have its axis vectors and origin again before the first redraw, or drawing
  // the axes would have nothing to project.
  ASSERT_TRUE(neu.Ex && neu.Ey && neu.Ez && neu.O);
  EXPECT_FALSE(neu.ZeigeAchsen().Value());
  // Its first redraw with the axes draws them.
  neu.ZeigeAchsen().SetzeValue(true);
  Punkt("A", 1, 0, 0).SetzeSichtbar(true);
  neu.TotalAktualisieren();
  if (IstQt()) {
    // The x axis runs through the picture of (1, 0, 0), and the point is there.
    const QImage* bild = Qt().Bild(neu.GraphCanvas());
    ASSERT_TRUE(bild);
    // On Qt the canvas bitmap is sampled at the point's picture position, taken relative to the
    // window's default offsets.
    EXPECT_EQ(bild->pixelColor(511 + 106, 435 + 106), QColor(Qt::black));
  } else {
    // Headless gives the primitives recorded since the last clear. These are three axis lines,
    // then the point's circle and its label, so index 3 is the oval.
    auto bild = headless::Aufzeichnung(neu.GraphCanvas()).SeitLoeschen();
    // Three axes, then the point.
    ASSERT_EQ(bild.size(), 5u);
    EXPECT_EQ(bild[3].art, Art::Oval);
  }
}

// The name generator makes the test names end in Qt or Headless instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(BeideBackends, Grafikfenster,
                         ::testing::Values(PlattformTest::Backend::Headless, PlattformTest::Backend::Qt),
                         [](const auto& info) {
                           return info.param == PlattformTest::Backend::Qt ? std::string("Qt") : std::string("Headless");
                         });

}  // namespace
