// A window on the Qt backend follows the desktop's theme: as designed where
// its texts fit the font, larger by one factor where they would not, and
// in the program's colours whatever palette the theme hands its widgets.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include "platform/Fenster.h"
#include "platform/Zeichenflaeche.h"
#include "platform/qt/Beschriftungsfeld.h"
#include "platform/qt/Masstab.h"
#include "support/Umgebung.h"

using namespace plattform;

namespace {

// A label that meets an edit field, a check box whose text fills its place,
// a canvas with a line along its top, and a yellow field of several lines
// that opens with a long text, on white.
class Themenfenster : public Fenster {
 public:
  static constexpr const char* Klasse = "Themenfenster";
  Themenfenster() : Fenster(Klasse) {}
  static std::string Notiz() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Ein Absatz, der in diesem schmalen Feld über mehrere Zeilen umbricht.\r";
    return text;
  }
  QPoint maus;
  void MouseMove(int x, int y) override { maus = {x, y}; }
  void Leinwand_Paint(Zeichenflaeche& g) {
    g.SetzeFarbe(255, 0, 0);
    g.Linie(0, 5, 49, 5);
  }

 protected:
  Fensterlayout Layoutschritt() override {
    Fensterlayout l;
    l.titel = "Thema";
    l.breite = 300;
    l.hoehe = 200;
    l.hintergrund = Farbe{255, 255, 255};
    l.sichtbar = true;
    return l;
  }
  const std::vector<Steuerelementzeile>& Steuerelementtabelle() const override {
    static const std::vector<Steuerelementzeile> t = {
        {Art::StatischerText, "Schild", 10, 10, 80, 20, {.text = "Name"}},
        {Art::EditFeld, "Feld", 90, 10, 100, 22},
        {Art::CheckBox, "Kasten", 10, 40, 80, 20, {.text = "Achsen"}},
        {Art::Canvas, "Leinwand", 10, 70, 180, 120, {}, {Bind("Paint", &Themenfenster::Leinwand_Paint)}},
        {Art::EditFeld, "Notiz", 200, 70, 90, 120,
         {.text = Notiz(), .hintergrund = Farbe{255, 247, 192}, .nurLesen = true, .mehrzeilig = true}},
    };
    return t;
  }
};

class Desktopthema : public PlattformTest {
 protected:
  Desktopthema() : PlattformTest(Backend::Qt) {}
  void SetUp() override {
    PlattformTest::SetUp();
    f_ = &P().Instanz<Themenfenster>();
    P().Abgleichen();
  }
  void TearDown() override {
    QApplication::setFont(DejaVuSans());
    PlattformTest::TearDown();
  }
  // The desktop's font changes while the program runs.
  void Schrift(const QFont& schrift) {
    QApplication::setFont(schrift);
    QCoreApplication::processEvents();
    P().Abgleichen();
  }
  Themenfenster& F() { return *f_; }
  QWidget* W(const char* name) { return Qt().Widget(*F().Finde(name)); }

 private:
  Themenfenster* f_ = nullptr;
};

TEST_F(Desktopthema, AWindowGrowsByOneFactorWhereItsFontNeedsRoomAndStaysAsDesignedWhereNot) {
  auto wieEntworfen = [&] {
    EXPECT_EQ(Qt().Inhalt(F())->size(), QSize(300, 200));
    for (const auto& s : F().Elemente())
      EXPECT_EQ(Qt().Widget(*s)->geometry(), QRect(s->Left(), s->Top(), s->Width(), s->Height())) << s->Name();
  };
  wieEntworfen();
  // At twice the size, the check box needs more room for its text.
  Schrift(DejaVuSans(18));
  const double faktor = Qt().Inhalt(F())->width() / 300.0;
  EXPECT_GT(faktor, 1.2);
  EXPECT_NEAR(Qt().Inhalt(F())->height(), 200 * faktor, 1);
  for (const auto& s : F().Elemente()) {
    const QRect r = Qt().Widget(*s)->geometry();
    EXPECT_NEAR(r.left(), s->Left() * faktor, 1) << s->Name();
    EXPECT_NEAR(r.top(), s->Top() * faktor, 1) << s->Name();
    EXPECT_NEAR(r.right() + 1, (s->Left() + s->Width()) * faktor, 1) << s->Name();
    EXPECT_NEAR(r.bottom() + 1, (s->Top() + s->Height()) * faktor, 1) << s->Name();
  }
  // Controls that meet in the design still meet.
  EXPECT_EQ(W("Schild")->geometry().right() + 1, W("Feld")->geometry().left());
  // The check box's text fits with a pixel to spare, and would not, were
  // the window but a little smaller.
  auto* kasten = qobject_cast<QCheckBox*>(W("Kasten"));
  auto passt = [&](const QSize& groesse) {
    QStyleOptionButton o;
    o.initFrom(kasten);
    o.rect = QRect(QPoint(), groesse);
    o.text = kasten->text();
    const QRect platz = kasten->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, kasten);
    return platz.adjusted(0, 1, -1, -1).contains(
        qt::Tinte(kasten->font(), platz, Qt::AlignLeft | Qt::AlignVCenter, o.text, kasten->devicePixelRatioF()));
  };
  EXPECT_TRUE(passt(kasten->size()));
  EXPECT_FALSE(passt(qt::Masstab(faktor * 0.98).Platz(10, 40, 80, 20).size()));

  // The canvas's picture is as large as its widget, and what is drawn stays
  // at its pixels.
  auto& leinwand = F().Element<Canvas>("Leinwand");
  leinwand.Refresh();
  P().Abgleichen();
  const QImage* bild = Qt().Bild(leinwand);
  ASSERT_TRUE(bild);
  EXPECT_EQ(bild->size(), W("Leinwand")->size());
  EXPECT_EQ(bild->pixelColor(0, 5), QColor(255, 0, 0));
  EXPECT_EQ(bild->pixelColor(49, 5), QColor(255, 0, 0));
  EXPECT_EQ(bild->pixelColor(50, 5), QColor(Qt::white));

  // The model hears of the pointer in its own pixels: where the edit field
  // begins, its first, and just before, the pixel before it.
  const QPoint feld = W("Feld")->pos();
  QTest::mouseMove(Qt().Inhalt(F()), feld);
  EXPECT_EQ(F().maus, QPoint(90, 10));
  QTest::mouseMove(Qt().Inhalt(F()), feld - QPoint(1, 1));
  EXPECT_EQ(F().maus, QPoint(89, 9));

  Schrift(DejaVuSans());
  wieEntworfen();
}

TEST_F(Desktopthema, ALineTallerThanItsPlaceHasItsInkInTheMiddle) {
  auto& schild = F().Element<StatischerText>("Schild");
  schild.SetzeSchriftgroesse(18);
  // The line breaks behind one line are not drawn: the middle is the line's.
  schild.SetzeText("Wg\r\r");
  P().Abgleichen();
  auto* l = dynamic_cast<qt::Beschriftungsfeld*>(W("Schild"));
  ASSERT_TRUE(l);
  ASSERT_GT(l->fontMetrics().height(), l->contentsRect().height());
  EXPECT_EQ(l->text(), "Wg");
  const QRect platz = l->contentsRect();
  const QRect tinte = qt::Tinte(l->font(), platz.translated(0, l->Versatz()), int(l->alignment()), l->text());
  EXPECT_TRUE(platz.contains(tinte));
  EXPECT_LE(std::abs((tinte.top() - platz.top()) - (platz.bottom() - tinte.bottom())), 1);
}

// A theme that hands every widget its palette, as some do whenever the user
// changes the desktop's look while the program runs.
TEST_F(Desktopthema, TheProgramsColoursOutlastATheme) {
  auto* notiz = qobject_cast<QPlainTextEdit*>(W("Notiz"));
  ASSERT_TRUE(notiz);
  const QColor gelb(255, 247, 192);
  auto farben = [&] {
    EXPECT_EQ(notiz->viewport()->palette().color(notiz->viewport()->backgroundRole()), gelb);
    // The field's parts take its colours.
    EXPECT_EQ(notiz->verticalScrollBar()->palette().color(QPalette::Button), gelb);
    EXPECT_EQ(Qt().Inhalt(F())->palette().color(QPalette::Window), QColor(Qt::white));
    // The window's colour is its background's alone.
    EXPECT_EQ(W("Kasten")->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  };
  farben();
  // Twice: the second time the window's own widget keeps the palette the
  // first one handed it, and only its controls see a change.
  for (int mal = 0; mal < 2; ++mal) {
    const QPalette thema = QApplication::style()->standardPalette();
    for (QWidget* w : QApplication::allWidgets()) w->setPalette(thema);
    QCoreApplication::processEvents();
    P().Abgleichen();
    farben();
  }
}

// A field that has its text before its window is first shown is laid out at
// the width it is shown at: its scroll bar knows the text's length as well
// as that of a field given the text while shown.
TEST_F(Desktopthema, AFieldGivenItsTextBeforeItsWindowShowsKnowsItsLength) {
  auto* feld = qobject_cast<QPlainTextEdit*>(W("Notiz"));
  ASSERT_TRUE(feld);
  const int vorher = feld->verticalScrollBar()->maximum();
  auto& notiz = F().Element<EditFeld>("Notiz");
  notiz.SetzeText("");
  P().Abgleichen();
  notiz.SetzeText(Themenfenster::Notiz());
  P().Abgleichen();
  EXPECT_GT(vorher, 40);
  EXPECT_EQ(vorher, feld->verticalScrollBar()->maximum());
}

// A window hidden while the desktop's font changes shows all of itself,
// at its new size, when it is shown again.
TEST_F(Desktopthema, AWindowHiddenWhileTheFontChangesComesBackAtItsNewSize) {
  F().Hide();
  P().Abgleichen();
  Schrift(DejaVuSans(18));
  F().Show();
  P().Abgleichen();
  QTest::qWait(20);  // the window system resizes the window
  auto* rollbereich = qobject_cast<QScrollArea*>(qobject_cast<QMainWindow*>(Qt().Widget(F()))->centralWidget());
  EXPECT_GT(Qt().Inhalt(F())->width(), 300);
  EXPECT_EQ(rollbereich->viewport()->size(), Qt().Inhalt(F())->size());
}

}  // namespace
