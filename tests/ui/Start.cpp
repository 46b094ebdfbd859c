// Start-up, the main window's controls, the menu bar and the help and
// information windows.

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <set>

#include "graphics/GrafikFenster.h"
#include "support/Umgebung.h"
#include "ui/GlFenster.h"
#include "ui/HauptF.h"
#include "ui/HilfeFenster.h"
#include "ui/KoordFenster.h"
#include "ui/MenuBar1.h"

using namespace plattform;

namespace {

// Each test runs twice, once per backend. The constructor hands the backend to ProgrammTest, so
// the program starts on that backend before the test body runs. IstQt guards the checks that look
// at real Qt widgets; the headless run checks only the model.
class Start : public ProgrammTest, public ::testing::WithParamInterface<PlattformTest::Backend> {
 protected:
  Start() : ProgrammTest(GetParam()) {}
  bool IstQt() const { return GetParam() == Backend::Qt; }
};

TEST_P(Start, MainWindowOpensWithItsLayout) {
  HauptF& h = HauptF::Instanz();
  // A second call must give back the same window and not start another one.
  EXPECT_EQ(&HauptF::Instanz(), &h);
  EXPECT_EQ(h.Title(), "Figurat2");
  EXPECT_EQ(h.Width(), 995);
  EXPECT_EQ(h.Height(), 622);
  EXPECT_TRUE(h.Visible());
  EXPECT_FALSE(h.Layout().schliessfeld);
  EXPECT_TRUE(h.Layout().minimierfeld);
  EXPECT_FALSE(h.Layout().groesseVeraenderbar);
  EXPECT_EQ(h.Dezimalen, 6);
  // The model ends lines with a carriage return. At 262 the last-info field holds "\r", and at 278
  // its Qt widget shows "\n", so the backend turns CR into the newline Qt expects.
  EXPECT_EQ(h.CR, "\r");
  EXPECT_EQ(h.BLager(), nullptr);
  EXPECT_EQ(h.BefehlsSchluessel().size(), 61u);
  EXPECT_EQ(h.VerbrauchteNr().size(), 501u);
  // Neither the dialogs nor the help and information windows exist yet.
  for (const char* k : {"KoordFenster", "GlFenster", "HilfeFenster", "InformFenster"})
    EXPECT_EQ(P().FindeFenster(k), nullptr) << k;
  // The same layout must reach the real widgets: the title, a content area of 995x622 without the
  // frame, and the window flags that match the model's close and minimise fields.
  if (IstQt()) {
    auto* w = qobject_cast<QMainWindow*>(Qt().Widget(h));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Figurat2");
    EXPECT_EQ(Qt().Inhalt(h)->size(), QSize(995, 622));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  }
}

TEST_P(Start, FortyControlsInTableOrder) {
  HauptF& h = HauptF::Instanz();
  const auto& e = h.Elemente();
  // The other counts and indices in this test assume the 40 controls stay in this order. Adding or
  // moving a row in the table changes them.
  ASSERT_EQ(e.size(), 40u);
  EXPECT_EQ(e.front()->Name(), "GnameF");
  EXPECT_EQ(e[19]->Name(), "FiguratLB");
  EXPECT_EQ(e.back()->Name(), "StaticText4");
  auto& gname = h.GnameF();
  // The numbers are compared as arrays, so a failure prints all four numbers at once.
  EXPECT_EQ((std::array{gname.Left(), gname.Top(), gname.Width(), gname.Height()}), (std::array{22, 10, 69, 51}));
  EXPECT_EQ(gname.Schriftgroesse(), 24);
  EXPECT_TRUE(gname.Fett());
  EXPECT_EQ(gname.Hintergrund(), (Farbe{218, 255, 8}));
  for (const EditFeld* versteckt : {&h.aF(), &h.bF(), &h.cF(), &h.dF(), &h.GradF()})
    EXPECT_FALSE(versteckt->Visible()) << versteckt->Name();
  EXPECT_TRUE(h.InfoF().ReadOnly());
  EXPECT_TRUE(h.InfoF().MultiLine());
  EXPECT_EQ(h.LastInfoF().Text(), "\r");
  EXPECT_TRUE(h.FiguratLB().ZeilenZiehbar());
  EXPECT_TRUE(h.ProtokollBox().ZeilenZiehbar());
  EXPECT_FALSE(h.G1ListB().ZeilenZiehbar());
  EXPECT_EQ(h.ProtoInfoT().Text(), "Beschreibungsfenster aktiv");
  EXPECT_EQ(h.PopupMenu1().Eintraege().size(), 7u);
  EXPECT_EQ(h.PopupMenu1().ListIndex(), 0);
  EXPECT_TRUE(h.TuEsButton().NimmtFokus());
  // Only the execute button takes the focus. The delete button here leaves the focus where it is.
  EXPECT_FALSE(h.KillLastOrder3().NimmtFokus());
  EXPECT_EQ(h.TuEsButton().Caption(), "Ausführen");
  if (IstQt()) {
    auto* w = Qt().Widget(h.GnameF());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->geometry(), QRect(22, 10, 69, 51));
    auto* last = qobject_cast<QPlainTextEdit*>(Qt().Widget(h.LastInfoF()));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->toPlainText(), "\n");
  }
}

// The accessors come from the same rows as the controls: each gives the
// control its row made, of the row's kind, and every row has one.
TEST_P(Start, EachAccessorGivesTheControlOfItsRow) {
  std::size_t zeilen = 0;
// PRUEFE is applied to each row of a window's element table. It checks that the accessor's control
// is the one Finde returns for the stringified name, and that its type is the row's kind. It also
// counts the row.
#define PRUEFE(art, name, ...)                                                  \
  EXPECT_EQ(static_cast<Steuerelement*>(&w.name()), w.Finde(#name)) << #name; \
  EXPECT_EQ(w.name().Typ(), Art::art) << #name;                                \
  ++zeilen;
// The count is reset for each window. It must equal the window's control list, so the table and
// the window have the same number of entries.
#define PRUEFE_FENSTER(Klasse, tabelle)                        \
  {                                                            \
    Klasse& w = Klasse::Instanz();                             \
    zeilen = 0;                                                \
    tabelle(PRUEFE)                                            \
    EXPECT_EQ(zeilen, w.Elemente().size()) << #Klasse;         \
  }
  PRUEFE_FENSTER(HauptF, FIGURAT_HAUPTF_ELEMENTE)
  PRUEFE_FENSTER(GrafikFenster, FIGURAT_GRAFIKFENSTER_ELEMENTE)
  PRUEFE_FENSTER(KoordFenster, FIGURAT_KOORDFENSTER_ELEMENTE)
  PRUEFE_FENSTER(GlFenster, FIGURAT_GLFENSTER_ELEMENTE)
  PRUEFE_FENSTER(HilfeFenster, FIGURAT_HILFEFENSTER_ELEMENTE)
  PRUEFE_FENSTER(InformFenster, FIGURAT_INFORMFENSTER_ELEMENTE)
#undef PRUEFE_FENSTER
#undef PRUEFE
}

TEST_P(Start, MenuBarIsBuiltOnceAndShared) {
  auto& bar = MenuBar1();
  EXPECT_EQ(&MenuBar1(), &bar);
  // Both the application and the main window hold a pointer to the single bar. A second bar built
  // anywhere would fail one of these checks.
  EXPECT_EQ(app_.Menueleiste, &bar);
  EXPECT_EQ(HauptF::Instanz().Menueleiste(), &bar);
  std::vector<std::string> menues;
  for (const auto& m : bar.Kinder()) menues.push_back(m->Text);
  EXPECT_EQ(menues, (std::vector<std::string>{"&File", "Num --> Figurat", "Figurat  --> Figurat", "Berechne", "Ausgabe",
                                              "zeichnerische  Darstellung", "Löschen", "Hilfe"}));
  std::vector<int> eintraege;
  for (const auto& m : bar.Kinder()) eintraege.push_back(m->Count());
  EXPECT_EQ(eintraege, (std::vector<int>{8, 2, 9, 2, 7, 9, 4, 2}));
  EXPECT_EQ(bar.AusgabeMenu().Kinder().back().get(), &bar.UntitledSeparator8());

  int alle = 0, mitKuerzel = 0;
  std::set<std::string> kuerzel;
  // The lambda is a std::function because it calls itself for submenus. It counts items at every
  // depth, separators included.
  std::function<void(const MenuItem&)> zaehle = [&](const MenuItem& m) {
    for (const auto& k : m.Kinder()) {
      ++alle;
      EXPECT_TRUE(k->AutoEnable) << k->Name;
      if (!k->KeyboardShortcut.empty()) {
        ++mitKuerzel;
        // Model shortcuts are written as "Cmd+" plus one key, five characters in all.
        // insert(...).second is false for a shortcut seen before, so a duplicate fails.
        EXPECT_EQ(k->KeyboardShortcut.size(), 5u) << k->Name;
        EXPECT_TRUE(kuerzel.insert(k->KeyboardShortcut).second) << k->KeyboardShortcut;
      }
      zaehle(*k);
    }
  };
  zaehle(bar);
  // 65 items at all depths, although the eight top menus hold 52 between them, as counted at 318;
  // the remaining 13 sit in submenus.
  EXPECT_EQ(alle, 65);
  EXPECT_EQ(mitKuerzel, 24);

  EXPECT_EQ(bar.GGeradePP().Text, "durch zwei Punkte");
  EXPECT_EQ(bar.FiguratGerade().Kinder().front().get(), &bar.GGeradePP());
  EXPECT_EQ(bar.FiguratErzeuge().Count(), 9);
  EXPECT_NE(&bar.UntitledSeparator(), &bar.UntitledSeparator0());
  EXPECT_TRUE(bar.InfoFigurat().IstAppleMenuItem());
  // The model writes Cmd. At 357 the Qt action carries Ctrl+C, the Qt name for the same key.
  EXPECT_EQ(bar.GErzeugeSchnitt().KeyboardShortcut, "Cmd+C");
  EXPECT_EQ(bar.UndoItem().KeyboardShortcut, "Cmd+Z");

  if (IstQt()) {
    auto* w = qobject_cast<QMainWindow*>(Qt().Widget(HauptF::Instanz()));
    ASSERT_TRUE(w && w->menuBar());
    QList<QAction*> titel = w->menuBar()->actions();
    ASSERT_EQ(titel.size(), 8);
    EXPECT_EQ(titel[7]->text(), "Hilfe");
    // Index 2 is the third title, "Figurat  --> Figurat" in the list at 314. It must be the very
    // action the backend made for FiguratMenu.
    EXPECT_EQ(titel[2], Qt().Aktion(bar.FiguratMenu()));
    QAction* schnitt = Qt().Aktion(bar.GErzeugeSchnitt());
    ASSERT_TRUE(schnitt);
    EXPECT_TRUE(Qt().Aktion(bar.FiguratErzeuge())->menu()->actions().contains(schnitt));
    EXPECT_EQ(schnitt->shortcut(), QKeySequence("Ctrl+C"));
  }
}

TEST_P(Start, HelpWindowIsHiddenAndShownAgain) {
  HilfeFenster& hilfe = HilfeFenster::Instanz();
  EXPECT_TRUE(hilfe.Visible());
  EXPECT_EQ(hilfe.Title(), "Hilfe");
  EXPECT_EQ(hilfe.Width(), 502);
  EXPECT_EQ(hilfe.Height(), 652);
  EXPECT_FALSE(hilfe.Layout().schliessfeld);
  auto& text = hilfe.InfoTxt();
  EXPECT_TRUE(text.ReadOnly());
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this line.
  EXPECT_EQ(text.Text().rfind("Hilfe zum Programm Figurat3D ( V0.1)\r", 0), 0u);
  // The button hides the window but keeps it: the instance that follows is the same object.
  hilfe.HilfeB().BenutzerKlickt();
  EXPECT_FALSE(hilfe.Visible());
  EXPECT_EQ(&HilfeFenster::Instanz(), &hilfe);
  // The window has no close box: a close request leaves it where it is.
  P().BenutzerSchliesst(hilfe);
  EXPECT_EQ(P().FindeFenster("HilfeFenster"), &hilfe);
  if (IstQt()) {
    // The window is shown again before typing. The text must stay unchanged because the field is
    // read-only.
    HilfeFenster::Instanz().Show();
    auto* feld = qobject_cast<QPlainTextEdit*>(Qt().Widget(text));
    ASSERT_TRUE(feld);
    QString vorher = feld->toPlainText();
    QTest::keyClicks(feld, "xyz");
    EXPECT_EQ(feld->toPlainText(), vorher);
  }
}

// This window has a close box, so closing it destroys it. The next call to Instanz makes a new
// window, which opens visible.
TEST_P(Start, InformationWindowClosedComesBackFresh) {
  InformFenster& info = InformFenster::Instanz();
  EXPECT_EQ(info.Title(), "Info");
  EXPECT_EQ(info.Width(), 536);
  EXPECT_EQ(info.Height(), 430);
  EXPECT_TRUE(info.Layout().schliessfeld);
  EXPECT_FALSE(info.InfoF().Text().empty());
  info.InfoB().BenutzerKlickt();
  EXPECT_FALSE(info.Visible());
  // Qt closes the real widget, and headless sends the platform's close request. Both must end with
  // the window gone from the platform's list.
  if (IstQt())
    Qt().Widget(info)->close();
  else
    P().BenutzerSchliesst(info);
  EXPECT_EQ(P().FindeFenster("InformFenster"), nullptr);
  InformFenster& neu = InformFenster::Instanz();
  EXPECT_TRUE(neu.Visible());
}

// The lambda names each instance after its backend, so a failing test shows which backend it ran
// on.
INSTANTIATE_TEST_SUITE_P(BeideBackends, Start,
                         ::testing::Values(PlattformTest::Backend::Headless, PlattformTest::Backend::Qt),
                         [](const auto& info) {
                           return info.param == PlattformTest::Backend::Qt ? std::string("Qt") : std::string("Headless");
                         });

}  // namespace
