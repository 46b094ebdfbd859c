// The windows at the font the desktop hands the program: every text inside
// its control with a pixel to spare and clear of the controls around it,
// at every size a desktop may set, and each window as it was designed at
// the font it was designed at.

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>

#include "graphics/GrafikFenster.h"
#include "platform/qt/Beschriftungsfeld.h"
#include "platform/qt/Masstab.h"
#include "ui/GlFenster.h"
#include "ui/HilfeFenster.h"
#include "ui/KoordFenster.h"
#include "ui/Unterricht.h"

namespace {

using plattform::qt::Tinte;

std::string Lage(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y());
}

// Every window the program has, shown.
void AlleFensterZeigen() {
  GrafikFenster::Instanz();
  KoordFenster::Instanz().Show();
  GlFenster::Instanz().Show();
  HilfeFenster::Instanz().Show();
  InformFenster::Instanz().Show();
}

struct Schriftfall {
  qreal punkte;
  bool geglaettet;
};

std::string Name(const testing::TestParamInfo<Schriftfall>& info) {
  return std::to_string(int(info.param.punkte)) + (info.param.geglaettet ? "pt_geglaettet" : "pt_gerastert");
}

// The program, and how its texts sit in their controls.
class Schriftpruefung : public Unterricht {
 protected:
  void TearDown() override {
    Unterricht::TearDown();
    QApplication::setFont(DejaVuSans());
  }

  // Where the text of each visible control leaves ink, drawn as the control
  // draws it, lies inside the control's place for it, a pixel inside every
  // edge but those the text is aligned to; a static text's ink keeps clear
  // of the other controls shown.
  void Pruefe(const plattform::Fenster& f) {
    for (const auto& s : f.Elemente()) {
      QWidget* w = Qt().Widget(*s);
      if (!w || !w->isVisible()) continue;
      const std::string wo = f.Klassenname() + "." + s->Name();
      QRect platz;
      int versatz = 0;  // how far below its place the text is drawn
      int flags = Qt::TextShowMnemonic;
      QString text;
      QStyleOptionButton o;
      o.initFrom(w);
      if (auto* l = dynamic_cast<plattform::qt::Beschriftungsfeld*>(w)) {
        platz = l->contentsRect();
        versatz = l->Versatz();
        flags = int(l->alignment());
        text = l->text();
      } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        platz = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        flags |= Qt::AlignCenter;
        text = b->text();
      } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        o.text = c->text();
        platz = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
        text = c->text();
      }
      if (text.isEmpty()) continue;
      const QRect tinte = Tinte(w->font(), platz.translated(0, versatz), flags, text, w->devicePixelRatioF());
      if (tinte.isEmpty()) continue;  // line breaks alone
      // A pixel to spare at each edge the text may run over; the edges it
      // begins at hold it as its face puts it. A text drawn below the top
      // of its place does not begin there.
      const bool oben = (flags & Qt::AlignTop) && versatz == 0;
      const bool zuWeit = (!(flags & Qt::AlignLeft) && tinte.left() <= platz.left()) ||
                          (!(flags & Qt::AlignRight) && tinte.right() >= platz.right()) ||
                          (!oben && tinte.top() <= platz.top()) ||
                          (!(flags & Qt::AlignBottom) && tinte.bottom() >= platz.bottom());
      EXPECT_FALSE(zuWeit) << wo << " " << text.toStdString() << ": ink " << Lage(tinte) << " in " << Lage(platz);
      if (!qobject_cast<QLabel*>(w)) continue;
      const QRect imFenster = tinte.translated(w->pos()).adjusted(-2, 0, 2, 0);
      for (const auto& anderes : f.Elemente()) {
        QWidget* a = Qt().Widget(*anderes);
        if (a != w && a->isVisible() && !qobject_cast<QLabel*>(a)) {
          EXPECT_FALSE(imFenster.intersects(a->geometry()))
              << wo << " " << text.toStdString() << " touches " << anderes->Name();
        }
      }
    }
  }
};

// The program started at DejaVu Sans of the size and rendering the case names.
class Schrift : public Schriftpruefung, public testing::WithParamInterface<Schriftfall> {
 protected:
  void SetUp() override {
    QApplication::setFont(DejaVuSans(GetParam().punkte, GetParam().geglaettet));
    // A face that is missing would be replaced by another, and the case
    // would test that one.
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans");
    Schriftpruefung::SetUp();
  }
};

TEST_P(Schrift, EveryTextFitsItsControlWithAPixelToSpare) {
  AlleFensterZeigen();
  for (plattform::Fenster* f : P().AlleFenster()) Pruefe(*f);
  // The bars of every input kind the menu offers.
  for (const Menuezeile& zeile : MenuBar1::Zeilen()) {
    if (zeile.aktion != Menueaktion::Wahl) continue;
    SCOPED_TRACE(zeile.name);
    h().SetzeKennungAuf(zeile.kennung);
    P().Abgleichen();
    Pruefe(h());
  }
  // Both captions of the descriptions' mode.
  Menue(MenuBar1().AusgabeProtokoll());
  P().Abgleichen();
  Pruefe(h());
}

INSTANTIATE_TEST_SUITE_P(DejaVuSans, Schrift,
                         testing::Values(Schriftfall{8, true}, Schriftfall{9, true}, Schriftfall{10, true},
                                         Schriftfall{11, true}, Schriftfall{12, true}, Schriftfall{8, false},
                                         Schriftfall{9, false}, Schriftfall{10, false}, Schriftfall{11, false},
                                         Schriftfall{12, false}),
                         Name);

// At the font the windows were designed at, every window and every control,
// the hidden ones included, stands where the design puts it.
void WieEntworfen(plattform::qt::QtPlattform& qt, plattform::Plattform& p) {
  for (plattform::Fenster* f : p.AlleFenster()) {
    SCOPED_TRACE(f->Klassenname());
    EXPECT_EQ(qt.Inhalt(*f)->size(), QSize(f->Width(), f->Height()));
    for (const auto& s : f->Elemente())
      EXPECT_EQ(qt.Widget(*s)->geometry(), QRect(s->Left(), s->Top(), s->Width(), s->Height())) << s->Name();
  }
}

TEST_F(Unterricht, AtTheDesignFontEveryWindowIsAsDesigned) {
  AlleFensterZeigen();
  WieEntworfen(Qt(), P());
}

// The desktop's font changes while the program runs, larger and smaller,
// and back: the texts fit at each, every window that may show all of itself
// does, fitted around its menu bar, and at the design font all is as designed.
TEST_F(Schriftpruefung, AFontChangedWhileTheProgramRunsIsFollowed) {
  AlleFensterZeigen();
  for (qreal punkte : {12, 8, 9}) {
    SCOPED_TRACE(punkte);
    QApplication::setFont(DejaVuSans(punkte));
    QCoreApplication::processEvents();
    P().Abgleichen();
    QTest::qWait(20);  // the window system resizes the windows
    for (plattform::Fenster* f : P().AlleFenster()) {
      Pruefe(*f);
      if (f->Layout().kern) continue;  // it gives way to the others
      auto* rollbereich = qobject_cast<QScrollArea*>(qobject_cast<QMainWindow*>(Qt().Widget(*f))->centralWidget());
      EXPECT_EQ(rollbereich->viewport()->size(), Qt().Inhalt(*f)->size()) << f->Klassenname();
    }
  }
  WieEntworfen(Qt(), P());
}

}  // namespace
