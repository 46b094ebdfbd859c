// The windows on the screen: inside its free area, side by side where there
// is room, each title bar in view, and reachable through scroll bars where a
// window is larger than the screen, at the font they were designed at and at
// a large one. The test programs run it on a large screen and, as a test of
// its own, on a small one.

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "graphics/GrafikFenster.h"
#include "support/Umgebung.h"
#include "ui/HauptF.h"
#include "ui/HilfeFenster.h"
#include "ui/KoordFenster.h"

namespace {

class Fensterplatz : public ProgrammTest {
 protected:
  Fensterplatz() : ProgrammTest(Backend::Qt) {}
  QMainWindow* Fenster(const plattform::Fenster& f) { return qobject_cast<QMainWindow*>(Qt().Widget(f)); }
  static QRect Frei() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The strip of the frame above the window's content.
  static QRect Titelleiste(const QWidget* w) {
    const QRect aussen = w->frameGeometry();
    return {aussen.topLeft(), QSize(aussen.width(), w->geometry().top() - aussen.top())};
  }
  // Each part of the content can be scrolled into view.
  void GanzErreichbar(const plattform::Fenster& f) {
    SCOPED_TRACE(f.Klassenname());
    auto* rollbereich = qobject_cast<QScrollArea*>(Fenster(f)->centralWidget());
    ASSERT_TRUE(rollbereich);
    const QSize inhalt = Qt().Inhalt(f)->size();
    const QSize sichtbar = rollbereich->viewport()->size();
    EXPECT_EQ(rollbereich->horizontalScrollBar()->maximum(), std::max(0, inhalt.width() - sichtbar.width()));
    EXPECT_EQ(rollbereich->verticalScrollBar()->maximum(), std::max(0, inhalt.height() - sichtbar.height()));
  }
};

// The program started at DejaVu Sans of a size in points.
class FensterplatzBeiSchrift : public Fensterplatz, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    QApplication::setFont(DejaVuSans(GetParam()));
    Fensterplatz::SetUp();
  }
  void TearDown() override {
    Fensterplatz::TearDown();
    QApplication::setFont(DejaVuSans());
  }
  bool Entwurfsschrift() const { return GetParam() == 9; }
};

TEST_P(FensterplatzBeiSchrift, TheWindowsOpenInsideTheScreenAndStayUsable) {
  QMainWindow* haupt = Fenster(HauptF::Instanz());
  QMainWindow* grafik = Fenster(GrafikFenster::Instanz());
  QTest::qWait(50);
  const QRect frei = Frei();
  const QRect h = haupt->frameGeometry(), g = grafik->frameGeometry();
  EXPECT_TRUE(frei.contains(h)) << h.x() << "," << h.y() << " " << h.width() << "x" << h.height();
  EXPECT_TRUE(frei.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
  EXPECT_EQ(h.left(), frei.left());

  // The user starts in the main window, which is in front. The main window
  // in front leaves the graphics window's title bar whole.
  EXPECT_EQ(QApplication::activeWindow(), haupt);
  EXPECT_TRUE(Titelleiste(grafik).intersected(h).isEmpty());
  if (Entwurfsschrift()) {
    // At the font it was designed at, the main window fits even a small
    // screen: it shows all of itself, and the graphics window in front
    // leaves its title bar at its left end, where the title begins.
    EXPECT_EQ(Qt().Inhalt(HauptF::Instanz())->visibleRegion().boundingRect(), Qt().Inhalt(HauptF::Instanz())->rect());
    const QRect titel = Titelleiste(haupt);
    EXPECT_GE(titel.intersects(g) ? g.left() - titel.left() : titel.width(), 150);
  }

  // The graphics window shows all its controls across.
  GrafikFenster& gf = GrafikFenster::Instanz();
  auto* rollbereich = qobject_cast<QScrollArea*>(grafik->centralWidget());
  ASSERT_TRUE(rollbereich);
  const QRect sicht(-Qt().Inhalt(gf)->pos(), rollbereich->viewport()->size());
  for (const auto& e : gf.Elemente()) {
    if (!e->Visible() || e->Typ() == plattform::Art::Canvas) continue;
    const QRect platz = Qt().Widget(*e)->geometry();
    EXPECT_LE(sicht.left(), platz.left()) << e->Name();
    EXPECT_GE(sicht.right(), platz.right()) << e->Name();
  }
  if (Entwurfsschrift()) {
    // As much of its picture left of the origin as right of it: the picture
    // keeps its pixels at any font.
    const auto& bild = gf.GraphCanvas();
    EXPECT_GE(gf.xOffset - std::max(sicht.left(), bild.Left()), bild.Left() + bild.Width() - gf.xOffset);
  }
  if (frei.width() >= 1920 && Entwurfsschrift()) {
    // Side by side: neither covers the other, and the graphics window shows
    // its controls whole.
    EXPECT_TRUE(h.intersected(g).isEmpty());
    for (const auto& e : gf.Elemente()) {
      if (!e->Visible() || e->Typ() == plattform::Art::Canvas) continue;
      EXPECT_TRUE(sicht.contains(Qt().Widget(*e)->geometry())) << e->Name();
    }
  }
  GanzErreichbar(HauptF::Instanz());
  GanzErreichbar(GrafikFenster::Instanz());

  // The "Test" button at the bottom of the graphics window can be reached.
  QWidget* test = Qt().Widget(GrafikFenster::Instanz().BevelButton1());
  rollbereich->ensureWidgetVisible(test);
  const QRect imBild(test->mapTo(rollbereich->viewport(), QPoint()), test->size());
  EXPECT_TRUE(rollbereich->viewport()->rect().contains(imBild));

  // A graphics window the user closed comes back at its place, and the main
  // window stays where it is.
  grafik->close();
  QTest::qWait(20);
  ASSERT_FALSE(GrafikFenster::Instanz().Registriert() && Fenster(GrafikFenster::Instanz()) == grafik);
  GrafikFenster::Instanz();
  P().Abgleichen();
  QTest::qWait(20);
  EXPECT_EQ(Fenster(GrafikFenster::Instanz())->frameGeometry(), g);
  EXPECT_EQ(haupt->frameGeometry(), h);

  // Windows opened later go inside the free area as well.
  for (plattform::Fenster* f : std::initializer_list<plattform::Fenster*>{&HilfeFenster::Instanz(), &InformFenster::Instanz()}) {
    f->Show();
    KoordFenster::Instanz().Show();
    P().Abgleichen();
    QTest::qWait(20);
    EXPECT_TRUE(frei.contains(Fenster(*f)->frameGeometry())) << f->Klassenname();
    GanzErreichbar(*f);
  }
  EXPECT_TRUE(frei.contains(Fenster(KoordFenster::Instanz())->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(DejaVuSans, FensterplatzBeiSchrift, testing::Values(9, 12),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "pt"; });

TEST_F(Fensterplatz, AnInputChosenInTheGraphicsWindowIsMadeInTheMainWindowInFront) {
  QMainWindow* haupt = Fenster(HauptF::Instanz());
  QMainWindow* grafik = Fenster(GrafikFenster::Instanz());
  struct Fall {
    Qt::Key taste;  // with Ctrl
    int kennung;    // the input kind afterwards
    QMainWindow* aktiv;
  };
  // "Zeichne" asks for its figure, a line for its name and points; Ctrl+K
  // runs the list and takes no input.
  for (const Fall& fall : {Fall{Qt::Key_G, 48, haupt}, Fall{Qt::Key_2, 11, haupt}, Fall{Qt::Key_K, 11, grafik}}) {
    grafik->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grafik));
    QTest::keyClick(grafik, fall.taste, Qt::ControlModifier);
    P().Abgleichen();
    QTest::qWait(20);
    EXPECT_EQ(HauptF::Instanz().AktuelleKennung, fall.kennung) << fall.taste;
    EXPECT_EQ(QApplication::activeWindow(), fall.aktiv) << fall.taste;
  }
}

}  // namespace
