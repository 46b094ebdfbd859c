// The lists on the real widgets: where a list filled anew starts, how the
// keyboard focus shows, and what a dragged row carries.

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollBar>

#include "platform/qt/Listenansicht.h"
#include "ui/Unterricht.h"

namespace {

class Listenbedienung : public Unterricht {
 protected:
  // A lesson loaded from a file: a point of each name.
  void Lade(const std::vector<std::string>& namen) {
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i)
      text += "<" + std::to_string(i + 1) + ">    " + namen[i] + " ist der Punkt mit dem Koordinatentripel: (" +
              std::to_string(i + 1) + "|0|0) \r";
    ASSERT_TRUE(P().Dateidienst().Schreibe(Datei(), text));
    Skript().WaehleDatei(Datei());
    Kuerzel(W(h().GnameF()), Qt::Key_O);
    ASSERT_EQ(L(h().FiguratLB())->Anzahl(), static_cast<int>(namen.size()) + 1);
  }
};

TEST_F(Listenbedienung, AnOperandListFilledAgainShowsItsFirstRow) {
  Lade({"A", "B", "C", "D", "E", "F", "G", "H"});
  Menue(MenuBar1().GGeradePP());
  // The same kind again, and another.
  for (plattform::MenuItem* art : {&MenuBar1().GGeradePP(), &MenuBar1().GEbenePPP()}) {
    SCOPED_TRACE(art->Name);
    auto* g1 = L(h().G1ListB());
    ASSERT_LT(g1->ZeilenImBlick(), g1->Anzahl());
    // The user drags the thumb to the end.
    g1->verticalScrollBar()->setValue(g1->verticalScrollBar()->maximum());
    ASSERT_FALSE(ImBlick(h().G1ListB(), 0));
    Menue(*art);
    EXPECT_EQ(g1->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(ImBlick(h().G1ListB(), 0));
    EXPECT_EQ(Text(g1, 0), "O");
    EXPECT_EQ(Text(g1, 1), "A");
  }
}

TEST_F(Listenbedienung, AListTabbedToMarksTheRowTheKeysStartFrom) {
  Lade({"A", "B"});
  Menue(MenuBar1().GGeradePP());
  auto* g1 = L(h().G1ListB());
  auto bild = [g1](int zeile) { return g1->viewport()->grab(g1->Zeilenrechteck(zeile)).toImage(); };
  const QImage erste = bild(0), zweite = bild(1);
  QTest::keyClick(W(h().GnameF()), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), g1);
  EXPECT_NE(bild(0), erste);
  EXPECT_EQ(bild(1), zweite);
  // The mark goes with the selection, and leaves with the focus.
  QTest::keyClick(g1, Qt::Key_Down);
  QTest::keyClick(g1, Qt::Key_Down);
  ASSERT_EQ(g1->Gewaehlt(), 1);
  EXPECT_EQ(bild(0), erste);
  const QImage gewaehlt = bild(1);
  QTest::keyClick(g1, Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), g1);
  EXPECT_NE(bild(1), gewaehlt);
  EXPECT_EQ(g1->Gewaehlt(), 1);
}

// Whatever face the machine prefers for fixed pitch: ctest runs this again
// with one that declares no spacing and with one that is proportional.
TEST_F(Listenbedienung, TheFigureListShowsItsRowsAsColumns) {
  Lade({"WW", "ii", "Größe", "WWWWWWWWWWWW"});
  auto* liste = L(h().FiguratLB());
  const QFontMetricsF masse(liste->font());
  const qreal schritt = masse.horizontalAdvance(' ');
  for (int i = 0; i < liste->Anzahl(); ++i) {
    const QString zeile = liste->Zeilentext(i);
    EXPECT_EQ(zeile.mid(14), "Punkt") << i;
    // Every character of the row advances as far as the blanks that pad the
    // names, so the type word begins at the same place in every row.
    QString breiter;
    for (QChar zeichen : zeile)
      if (masse.horizontalAdvance(zeichen) != schritt) breiter += zeichen;
    EXPECT_EQ(breiter, "") << i;
    EXPECT_DOUBLE_EQ(masse.horizontalAdvance(zeile.left(14)), 14 * schritt) << i;
  }
  // A face the platform prefers is kept where it serves.
  QFont bevorzugt = liste->font();
  bevorzugt.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
  const QFontMetricsF bevorzugteMasse(bevorzugt);
  if (bevorzugteMasse.horizontalAdvance('i') == bevorzugteMasse.horizontalAdvance('W')) {
    EXPECT_EQ(QFontInfo(liste->font()).family(), QFontInfo(bevorzugt).family());
  }
}

// A file written elsewhere may hold names in Latin-1: what the widgets show
// of them is not the name, what a drag carries is.
TEST_F(Listenbedienung, ANameThatIsNotUtf8IsDraggedAndCopiedAsShown) {
  const std::string name = "Gr\xF6\xDF" "e";
  Lade({"A", name});
  const int zeile = Zeile(h().FiguratLB(), "Gr");
  const QString gezeigt = L(h().FiguratLB())->Zeilentext(zeile);
  ASSERT_TRUE(gezeigt.startsWith(QStringLiteral("Gr\uFFFD\uFFFDe ")));
  // The command list's clipboard text is its rows as the list shows them.
  Klicke(h().BefListe2ClipbB1());
  QString zeilen = "\n";
  for (int i = 0; i < L(h().ProtokollBox())->Anzahl(); ++i) zeilen += L(h().ProtokollBox())->Zeilentext(i) + "\n";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), zeilen);

  Ziehe(h().FiguratLB(), "Gr", h().LoeschF());
  EXPECT_EQ(L(h().FiguratLB())->Anzahl(), 2);
  EXPECT_EQ(h().ProtokollBox().Zeilen().back(), "<3>    Loesche das Figurat: " + name + " ");
  EXPECT_EQ(W<QLineEdit>(h().LoeschF())->text(), "");
  // The descriptions' clipboard text is what their field shows.
  Klicke(h().Beschr2ClipbB());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "\n" + W<QPlainTextEdit>(h().InfoF())->toPlainText());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(gezeigt.left(5)));
}

}  // namespace
