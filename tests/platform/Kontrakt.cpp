// One contract for both backends: the same window, the same user actions, the
// same answers. The headless backend acts directly on the model; the Qt
// backend acts on the real widgets under the offscreen platform.

#include <QAbstractProxyModel>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Zahltext.h"
#include "platform/Zeichenflaeche.h"
#include "platform/qt/Listenansicht.h"
#include "support/Steuerelemente.h"
#include "support/Umgebung.h"

using namespace plattform;

namespace {

// A menu bar with one menu and one command on Cmd+C.
class Probeleiste : public MenuBar {
 public:
  // The item is built, named and given its shortcut before it is moved in. Its address is kept in
  // probepunkt first, because after the move the local unique_ptr is empty. The menu then owns the
  // item, and the bar owns the menu.
  Probeleiste() {
    auto menue = std::make_unique<MenuItem>();
    menue->Name = "ProbeMenue";
    menue->Text = "Probe";
    auto punkt = std::make_unique<MenuItem>();
    punkt->Name = "Probepunkt";
    punkt->Text = "Punkt";
    punkt->KeyboardShortcut = "Cmd+C";
    probepunkt = punkt.get();
    menue->Append(std::move(punkt));
    Append(std::move(menue));
  }
  // A pointer the bar does not own, to the item inside its own menu. HatMenueHandler compares
  // items against it by address.
  MenuItem* probepunkt;
};

// A window with one control of every kind, whose handlers write down what happened.
class Probefenster : public Fenster {
 public:
  // The name handed to Fenster. FindeFenster("Probefenster") looks the window up by this name
  // after it is closed.
  static constexpr const char* Klasse = "Probefenster";
  Probefenster() : Fenster(Klasse) {}

  // Each handler appends one line for each event it sees. The fixture's Protokoll() reads the
  // lines and empties the list, so each check sees only the events since the one before.
  std::vector<std::string> protokoll;
  // Feld_KeyDown returns this value. With true, the field keeps the key and nothing is typed:
  // TypingKeysAndReturn shows "c" is not added to "ab".
  bool tasteBehalten = false;
  bool openFandSichSelbst = false;
  int elementeBeiOpen = 0;

  // Open records how many controls already exist, and whether Instanz already returns this window.
  // WindowIsMadeOnceAndBuiltBeforeItsOpen expects 12 controls and true, so the window is
  // registered and built before Open runs.
  void Open() override {
    elementeBeiOpen = static_cast<int>(Elemente().size());
    openFandSichSelbst = &plattform::plattform().Instanz<Probefenster>() == this;
  }
  // Only the test's item has a handler. Its parent menu therefore gets false, and
  // BenutzerWaehltMenue reports that no window answered it.
  bool HatMenueHandler(const MenuItem& punkt) const override { return &punkt == Leiste().probepunkt; }
  // Returns false after logging. TypingKeysAndReturn shows the typed "x" still lands in Frei, and
  // the window sees the Return key as well.
  bool KeyDown(const std::string& taste) override {
    protokoll.push_back("Fenster.KeyDown " + taste);
    return false;
  }
  bool Feld_KeyDown(const std::string& taste) {
    protokoll.push_back("Feld.KeyDown " + taste);
    return tasteBehalten;
  }
  // Logs the field's text at the moment the pointer leaves. The drag tests read the dropped row
  // from this line.
  void Feld_MouseExit() { protokoll.push_back("Feld.MouseExit " + Element<EditFeld>("Feld").Text()); }
  void Knopf_Action() { protokoll.push_back("Knopf.Action"); }
  void Liste_Change() { protokoll.push_back("Liste.Change " + Element<ListBox>("Liste").Text()); }
  void Liste_DoubleClick() { protokoll.push_back("Liste.DoubleClick " + Element<ListBox>("Liste").Text()); }
  // Puts the whole row into the drag item, not what the widget shows. Returning true lets the drag
  // start, so a cut long line or a row that is not UTF-8 arrives unchanged.
  bool Liste_DragRow(DragItem& item, Zeilennr zeile) {
    item.Text = Element<ListBox>("Liste").Zeile(zeile);
    return true;
  }
  void Popup_Change() { protokoll.push_back("Popup.Change " + std::to_string(Element<PopupMenu>("Popup").ListIndex())); }
  void Kasten_Action() { protokoll.push_back(std::string("Kasten.Action ") + (Element<CheckBox>("Kasten").Value() ? "an" : "aus")); }
  void Regler_ValueChanged() { protokoll.push_back("Regler " + std::to_string(Element<Slider>("Regler").Value())); }
  void Leinwand_Paint(Zeichenflaeche& g) {
    protokoll.push_back("Paint");
    g.SetzeFarbe(255, 0, 0);
    g.Linie(0, 5, 49, 5);
  }
  // Throws on purpose. ErrorInAHandlerIsShownAndTheProgramGoesOn expects the platform to catch the
  // exception, show "Unerwarteter Fehler: kaputt", and keep handling later events.
  void Fehler_Action() { throw std::runtime_error("kaputt"); }
  // Both Layoutschritt and HatMenueHandler go through this call, so the bar the window shows and
  // the item it compares against come from the same place.
  static Probeleiste& Leiste() { return plattform::plattform().Menueleiste<Probeleiste>(); }

 protected:
  // Logs "Menü" for any item that reaches it. The tests only ever send the one item
  // HatMenueHandler accepts.
  void MenueHandler(MenuItem& /*punkt*/) override { protokoll.push_back("Menü"); }
  // A 400 × 300 window with a close box and a visible menu bar.
  // WindowIsMadeOnceAndBuiltBeforeItsOpen checks this size on both backends.
  Fensterlayout Layoutschritt() override {
    Fensterlayout l;
    l.titel = "Probe";
    l.breite = 400;
    l.hoehe = 300;
    l.schliessfeld = true;
    l.sichtbar = true;
    l.menueleiste = &Leiste();
    l.menueleisteSichtbar = true;
    return l;
  }
  // Built once, at the first call, and shared by every instance. There are 12 rows, the count Open
  // must find. The slider runs from −5 to 5 starting at 1, so Schiebe(99) ends at 5.
  const std::vector<Steuerelementzeile>& Steuerelementtabelle() const override {
    static const std::vector<Steuerelementzeile> t = {
        {Art::EditFeld, "Feld", 10, 10, 100, 22, {},
         {Bind("KeyDown", &Probefenster::Feld_KeyDown), Bind("MouseExit", &Probefenster::Feld_MouseExit)}},
        {Art::EditFeld, "Frei", 120, 10, 100, 22},
        {Art::EditFeld, "Text", 10, 40, 200, 60, {.text = "a\rb", .nurLesen = true, .mehrzeilig = true}},
        {Art::StatischerText, "Schild", 230, 10, 100, 20, {.text = "Schild"}},
        {Art::ListBox, "Liste", 10, 110, 100, 80, {.zeilenZiehbar = true},
         {Bind("Change", &Probefenster::Liste_Change), Bind("DoubleClick", &Probefenster::Liste_DoubleClick),
          Bind("DragRow", &Probefenster::Liste_DragRow)}},
        {Art::BevelButton, "Knopf", 120, 110, 80, 30, {.text = "Los"}, {Bind("Action", &Probefenster::Knopf_Action)}},
        {Art::PopupMenu, "Popup", 210, 110, 100, 22, {.eintraege = {"null", "eins", "zwei"}},
         {Bind("Change", &Probefenster::Popup_Change)}},
        {Art::Separator, "Linie", 10, 195, 380, 4},
        {Art::Canvas, "Leinwand", 10, 200, 50, 50, {}, {Bind("Paint", &Probefenster::Leinwand_Paint)}},
        {Art::CheckBox, "Kasten", 70, 200, 100, 20, {.text = "Kasten"}, {Bind("Action", &Probefenster::Kasten_Action)}},
        {Art::Slider, "Regler", 70, 230, 150, 16, {.minimum = -5, .maximum = 5, .wert = 1, .lineStep = 0, .pageStep = 2},
         {Bind("ValueChanged", &Probefenster::Regler_ValueChanged)}},
        {Art::BevelButton, "Fehler", 230, 230, 80, 30, {.text = "Fehler"}, {Bind("Action", &Probefenster::Fehler_Action)}},
    };
    return t;
  }
};

// Each TEST_P runs once per backend with the same window. The name generator at
// INSTANTIATE_TEST_SUITE_P gives the runs the suffixes Headless and Qt.
class Kontrakt : public PlattformTest, public ::testing::WithParamInterface<PlattformTest::Backend> {
 protected:
  Kontrakt() : PlattformTest(GetParam()) {}
  // Builds the window through Instanz and brings the backend into step, so the widgets already
  // match the model when a test starts.
  void SetUp() override {
    PlattformTest::SetUp();
    f_ = &P().Instanz<Probefenster>();
    P().Abgleichen();
  }
  bool IstQt() const { return GetParam() == Backend::Qt; }
  Probefenster& F() { return *f_; }
  template <class T>
  T* W(const char* name) {
    // A name with no control throws logic_error carrying that name, so a misspelt name does not
    // dereference null. qobject_cast gives null when the widget is not of type T.
    return qobject_cast<T*>(Qt().Widget(F().Finde(name) ? *F().Finde(name) : throw std::logic_error(name)));
  }
  std::vector<std::string> Protokoll() {
    auto p = F().protokoll;
    F().protokoll.clear();
    return p;
  }

  // The user's actions, on whichever backend runs.
  void Tippe(const char* feld, const std::string& text) {
    // On Qt the keys go to the real line edit one by one. Headless, TippeIn feeds them through the
    // model's key path.
    if (IstQt()) {
      QTest::keyClicks(W<QLineEdit>(feld), QString::fromStdString(text));
    } else {
      TippeIn(F(), F().Element<EditFeld>(feld), text);
    }
  }
  void Return(const char* feld) {
    if (IstQt()) {
      QTest::keyClick(W<QLineEdit>(feld), Qt::Key_Return);
    } else {
      // Headless, the field gets the focus first, so the key reaches its KeyDown handler and not
      // the window's.
      F().BenutzerFokus(&F().Element<EditFeld>(feld));
      F().BenutzerTaste("\r");
    }
  }
  // Clicks a bevel button or a check box. Headless picks the kind by dynamic_cast, and any control
  // that is not a BevelButton is taken to be a CheckBox.
  void Klicke(const char* knopf) {
    if (IstQt()) {
      QWidget* w = Qt().Widget(*F().Finde(knopf));
      QTest::mouseClick(w, Qt::LeftButton);
    } else if (auto* b = dynamic_cast<BevelButton*>(F().Finde(knopf))) {
      b->BenutzerKlickt();
    } else {
      F().Element<CheckBox>(knopf).BenutzerKlickt();
    }
  }
  // The list's Qt widget as a Listenansicht. It is used only inside IstQt() branches.
  qt::Listenansicht* L() { return dynamic_cast<qt::Listenansicht*>(Qt().Widget(F().Element<ListBox>("Liste"))); }
  // The centre of the row's rectangle, where a click or a double-click lands on that row.
  QPoint Zeilenmitte(Zeilennr zeile) { return L()->Zeilenrechteck(zeile).center(); }
  void Waehle(Zeilennr zeile) {
    if (IstQt()) {
      QTest::mouseClick(L()->viewport(), Qt::LeftButton, {}, Zeilenmitte(zeile));
    } else {
      F().Element<ListBox>("Liste").BenutzerWaehlt(zeile);
    }
  }
  void Doppelklick(Zeilennr zeile) {
    if (IstQt()) {
      // A real double-click arrives as press, release and then the double-click.
      QTest::mouseClick(L()->viewport(), Qt::LeftButton, {}, Zeilenmitte(zeile));
      QTest::mouseDClick(L()->viewport(), Qt::LeftButton, {}, Zeilenmitte(zeile));
    } else {
      F().Element<ListBox>("Liste").BenutzerDoppelklick(zeile);
    }
  }
  // Drags a row of the list onto the field "Feld" and then moves the pointer away.
  void ZieheAufFeld(int zeile) {
    if (IstQt()) {
      // BeginneZug gives the drag data the list would send. ASSERT_TRUE returns from this helper
      // when it is null, and the test goes on with a failure recorded.
      auto daten = L()->BeginneZug(zeile);
      ASSERT_TRUE(daten);
      auto* feld = W<QLineEdit>("Feld");
      QPoint mitte = feld->rect().center();
      // The field must accept the enter event. A drop is only delivered after an accepted enter.
      QDragEnterEvent enter(mitte, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(feld, &enter);
      ASSERT_TRUE(enter.isAccepted());
      QDropEvent drop(QPointF(mitte), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(feld, &drop);
      // The pointer moves to the far corner of the window, off the field, so the field reports
      // MouseExit. The headless branch does the same with BenutzerMausVerlaesst.
      QTest::mouseMove(Qt().Widget(F()), QPoint(390, 290));
    } else {
      auto text = F().Element<ListBox>("Liste").BenutzerZiehtZeile(zeile);
      ASSERT_TRUE(text);
      auto& feld = F().Element<EditFeld>("Feld");
      feld.BenutzerLaesstFallen(*text);
      feld.BenutzerMausVerlaesst();
    }
  }
  void Schiebe(int wert) {
    // On Qt the slider's position is set directly. A value past the range is clamped by the
    // slider: ButtonsPopupCheckBoxAndSlider expects 99 to give 5.
    if (IstQt())
      W<QSlider>("Regler")->setSliderPosition(wert);
    else
      F().Element<Slider>("Regler").BenutzerSchiebt(wert);
  }
  // The End key in the list.
  void Ende() {
    // Headless, the window first sees the key, as the Qt list passes it on. Then the last row is
    // selected and scrolled into view, which is what the End key does on the Qt list.
    auto& l = F().Element<ListBox>("Liste");
    if (IstQt()) {
      QTest::keyClick(L(), Qt::Key_End);
    } else {
      // The key reaches the window first, since the list handles no keys.
      F().BenutzerFokus(&l);
      F().BenutzerTaste("\x04");
      l.BenutzerWaehlt(l.ListCount() - 1);
      l.ZeigeZeile(l.ListCount() - 1);
    }
  }
  // Notches of the mouse wheel over the list, positive towards the top.
  void Rad(int rasten) {
    if (IstQt()) {
      QWidget* v = L()->viewport();
      const QPointF mitte = v->rect().center();
      QWheelEvent rad(mitte, v->mapToGlobal(mitte), {}, QPoint(0, 120 * rasten), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
      QApplication::sendEvent(v, &rad);
    } else {
      auto& l = F().Element<ListBox>("Liste");
      l.BenutzerRollt(l.ObersteZeile() - 3 * rasten);
    }
  }
  void PopupRunter() {
    if (IstQt()) {
      QTest::keyClick(W<QComboBox>("Popup"), Qt::Key_Down);
    } else {
      // The arrow key reaches the window first, since the popup handles no keys.
      auto& p = F().Element<PopupMenu>("Popup");
      // Headless, the window sees the arrow key and then the popup moves one entry down. From
      // entry 0 this gives "Popup.Change 1".
      F().BenutzerFokus(&p);
      F().BenutzerTaste("\x1f");
      p.BenutzerWaehlt(p.ListIndex() + 1);
    }
  }
  // A question answered with Return or Escape: on Qt by the key, pressed on
  // whatever has the focus in the box the program's dialog service shows.
  int Antwort(int (Dialoge::*frage)(const std::string&), Qt::Key taste) {
    // Headless, the answer is queued in the script before the question is asked. Meldungen() then
    // empties the recorded question text, so later tests start with no messages.
    if (!IstQt()) {
      taste == Qt::Key_Return ? Skript().DrueckeReturn() : Skript().DrueckeEscape();
      const int antwort = (Skript().*frage)("Sicher?");
      Meldungen();
      return antwort;
    }
    // The dialog service lives until the question has returned.
    const auto dienst = qt::QtDialogdienst();
    bool gedrueckt = false;
    // The zero-time timer fires only once the question's modal box runs its own event loop. It
    // presses the key on the focused widget, or on the box itself when nothing has the focus.
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, taste);
      gedrueckt = true;
    });
    const int antwort = (*dienst.*frage)("Sicher?");
    // Confirms the timer found a modal box, so the answer came from the key and not from some
    // other path.
    EXPECT_TRUE(gedrueckt);
    return antwort;
  }

  Probefenster* f_ = nullptr;
};

// Instanz hands back the window SetUp made, with no second one. The window is visible at its
// designed size on both backends.
TEST_P(Kontrakt, WindowIsMadeOnceAndBuiltBeforeItsOpen) {
  EXPECT_EQ(&P().Instanz<Probefenster>(), &F());
  EXPECT_EQ(F().elementeBeiOpen, 12);
  EXPECT_TRUE(F().openFandSichSelbst);
  EXPECT_TRUE(F().Visible());
  EXPECT_EQ(F().Width(), 400);
  EXPECT_EQ(F().Height(), 300);
  if (IstQt()) {
    auto* w = qobject_cast<QMainWindow*>(Qt().Widget(F()));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Probe");
    EXPECT_EQ(Qt().Inhalt(F())->size(), QSize(400, 300));
    EXPECT_EQ(W<QLineEdit>("Feld")->geometry(), QRect(10, 10, 100, 22));
  }
}

// Closing takes the window out of the registry. The next Instanz builds a fresh one: the "alt" put
// into Frei does not come back.
TEST_P(Kontrakt, ClosedWindowLeavesTheRegistryAndComesBackFresh) {
  F().Element<EditFeld>("Frei").SetzeText("alt");
  if (IstQt())
    Qt().Widget(F())->close();
  else
    P().BenutzerSchliesst(F());
  EXPECT_EQ(P().FindeFenster("Probefenster"), nullptr);
  auto& neu = P().Instanz<Probefenster>();
  EXPECT_EQ(neu.Element<EditFeld>("Frei").Text(), "");
  EXPECT_TRUE(neu.Visible());
}

// The model's "\r" becomes "\n" in the Qt label and text field. A trailing "\r" ends the last row
// without adding an empty one, so "A\rB\rC\r" gives 3 rows. With no row selected, Text() is empty.
TEST_P(Kontrakt, PropertiesReachTheWidgets) {
  F().Element<EditFeld>("Frei").SetzeText("Hallo");
  F().Element<StatischerText>("Schild").SetzeText("zwei\rZeilen");
  F().Element<ListBox>("Liste").SetzeInhalt("A\rB\rC\r");
  F().Element<EditFeld>("Frei").SetzeVisible(false);
  EXPECT_EQ(F().Element<ListBox>("Liste").ListCount(), 3);
  EXPECT_EQ(F().Element<ListBox>("Liste").Zeile(2), "C");
  EXPECT_EQ(F().Element<ListBox>("Liste").Text(), "");
  EXPECT_EQ(F().Element<EditFeld>("Text").Text(), "a\rb");
  if (IstQt()) {
    EXPECT_EQ(W<QLineEdit>("Frei")->text(), "Hallo");
    EXPECT_FALSE(W<QLineEdit>("Frei")->isVisibleTo(Qt().Widget(F())));
    EXPECT_EQ(W<QLabel>("Schild")->text(), "zwei\nZeilen");
    EXPECT_EQ(L()->Anzahl(), 3);
    EXPECT_EQ(W<QPlainTextEdit>("Text")->toPlainText(), "a\nb");
    EXPECT_TRUE(W<QPlainTextEdit>("Text")->isReadOnly());
    EXPECT_EQ(W<QSlider>("Regler")->value(), 1);
    EXPECT_EQ(W<QComboBox>("Popup")->currentText(), "null");
  }
  // Filling a list or setting a value from the program fires no event.
  EXPECT_EQ(Protokoll(), std::vector<std::string>{});
}

// A name may look like markup; a static text shows it as it is written.
TEST_P(Kontrakt, AStaticTextShowsMarkupAsWritten) {
  // Text that looks like markup must be kept as written.
  const std::string text = "Koordinaten des Punktes <b>P</b>";
  F().Element<StatischerText>("Schild").SetzeText(text);
  EXPECT_EQ(F().Element<StatischerText>("Schild").Text(), text);
  // A label that rendered the tags would drop them and hint at less width than the full string
  // needs. A size hint at least the string's advance shows plain text.
  if (IstQt()) {
    QLabel* l = W<QLabel>("Schild");
    EXPECT_GE(l->sizeHint().width(), l->fontMetrics().horizontalAdvance(QString::fromStdString(text)));
  }
}

// The cases run in sequence on one list, so each fill must clear what the one before left.
TEST_P(Kontrakt, EachFillShowsExactlyItsOwnRows) {
  // One after the other, so that a fill reuses what the one before it left.
  std::string lang;
  std::vector<std::string> langeZeilen;
  for (int i = 0; i < 300; ++i) {
    langeZeilen.push_back("Zeile " + std::to_string(i));
    lang += langeZeilen.back() + "\r";
  }
  // A trailing "\r" closes a row, a lone "\r" is one empty row, an empty text gives no rows, and
  // "A\r\rB" keeps its empty middle row.
  const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
      {"A\r\rB", {"A", "", "B"}}, {lang, langeZeilen}, {"C\rD\r", {"C", "D"}}, {"", {}}, {"\r", {""}}};
  auto& liste = F().Element<ListBox>("Liste");
  for (const auto& [text, zeilen] : faelle) {
    liste.SetzeInhalt(text);
    EXPECT_EQ(liste.Zeilen(), zeilen) << text.substr(0, 20);
    // Reading one row past the end gives an empty string rather than failing.
    EXPECT_EQ(liste.Zeile(liste.ListCount()), "");
    P().Abgleichen();
    if (IstQt() && !zeilen.empty()) {
      EXPECT_EQ(L()->Anzahl(), static_cast<Zeilennr>(zeilen.size()));
      EXPECT_EQ(L()->Zeilentext(L()->Anzahl() - 1), QString::fromStdString(zeilen.back()));
    }
  }
}

// Rows come from a function, called only for rows that are read or shown. gefragt counts the
// calls, and a visible list must stay below 1000 of them out of 5,000,000,000.
TEST_P(Kontrakt, ListRowsFromAFunctionAreMadeOnlyWhenRead) {
  // More rows than an int counts: every pair of 100,000 points.
  constexpr Zeilennr anzahl = 5'000'000'000;
  int gefragt = 0;
  auto& liste = F().Element<ListBox>("Liste");
  liste.SetzeZeilen(anzahl, [&gefragt](Zeilennr zeile) {
    ++gefragt;
    return "Z" + std::to_string(zeile);
  });
  P().Abgleichen();
  EXPECT_EQ(liste.ListCount(), anzahl);
  EXPECT_EQ(liste.Zeile(anzahl - 1), "Z4999999999");
  EXPECT_EQ(liste.Zeile(anzahl), "");
  Waehle(1);
  EXPECT_EQ(liste.Text(), "Z1");
  Ende();
  EXPECT_EQ(liste.ListIndex(), anzahl - 1);
  EXPECT_EQ(liste.Text(), "Z4999999999");
  // After End, the last row sits at the bottom: the top row is the count minus the rows in view.
  EXPECT_EQ(liste.ObersteZeile(), anzahl - liste.ZeilenImBlick());
  if (IstQt()) {
    qt::Listenansicht* l = L();
    EXPECT_EQ(l->Anzahl(), anzahl);
    EXPECT_EQ(l->ErsteZeile(), liste.ObersteZeile());
    EXPECT_EQ(l->ZeilenImBlick(), liste.ZeilenImBlick());
    EXPECT_EQ(l->Gewaehlt(), anzahl - 1);
    EXPECT_EQ(l->Zeilentext(anzahl - 1), "Z4999999999");
    EXPECT_EQ(l->Zeilenrechteck(anzahl - 1).height(), l->Zeilenrechteck(l->ErsteZeile()).height());
    EXPECT_TRUE(l->Zeilenrechteck(l->ErsteZeile() - 1).isEmpty());
    QScrollBar* balken = l->verticalScrollBar();
    // The scroll bar's range stays within 2^30 although the row count does not fit an int, so its
    // value is scaled to the rows.
    EXPECT_LE(balken->maximum(), 1 << 30);
    EXPECT_EQ(balken->value(), balken->maximum());
    // The thumb dragged half-way shows the middle of the list.
    balken->setValue(balken->maximum() / 2);
    EXPECT_NEAR(static_cast<double>(liste.ObersteZeile()), anzahl / 2.0, anzahl * 1e-8);
    EXPECT_EQ(l->ErsteZeile(), liste.ObersteZeile());
    EXPECT_EQ(liste.ListIndex(), anzahl - 1);
  }
  Waehle(liste.ObersteZeile() + 1);
  EXPECT_EQ(liste.Text(), "Z" + std::to_string(liste.ObersteZeile() + 1));
  // A visible list asks for the rows it shows, not for all of them.
  EXPECT_LT(gefragt, 1000);
  const std::string mitte = liste.Text();
  // Refilling from a text drops the function's rows and returns to the top.
  liste.SetzeInhalt("A\rB\r");
  EXPECT_EQ(liste.Zeilen(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(liste.ObersteZeile(), 0);
  // Only user actions log: two selections, the End key the window saw, and the click in the
  // middle. The fills and the scrolling log nothing.
  EXPECT_EQ(Protokoll(), (std::vector<std::string>{"Liste.Change Z1", "Fenster.KeyDown \x04", "Liste.Change Z4999999999",
                                                  "Liste.Change " + mitte}));
}

// ZeigeZeile scrolls as little as it can. A row below the view becomes the bottom row, a row above
// becomes the top row, a row already in view changes nothing, and a row past the end is ignored.
// Worked example: with 10 rows in view, ZeigeZeile(50) gives top row 41.
TEST_P(Kontrakt, ListShowsTheRowsTheProgramAndTheUserScrollTo) {
  auto& liste = F().Element<ListBox>("Liste");
  std::string hundert;
  for (int i = 0; i < 100; ++i) hundert += std::to_string(i) + "\r";
  liste.SetzeInhalt(hundert);
  P().Abgleichen();
  const Zeilennr imBlick = liste.ZeilenImBlick();
  ASSERT_GT(imBlick, 1);
  ASSERT_LT(imBlick, 50);
  // As little as needed: the row comes in at the bottom, then at the top.
  liste.ZeigeZeile(50);
  EXPECT_EQ(liste.ObersteZeile(), 51 - imBlick);
  liste.ZeigeZeile(20);
  EXPECT_EQ(liste.ObersteZeile(), 20);
  liste.ZeigeZeile(21);
  EXPECT_EQ(liste.ObersteZeile(), 20);
  liste.ZeigeZeile(1000);
  EXPECT_EQ(liste.ObersteZeile(), 20);
  if (IstQt()) {
    P().Abgleichen();
    EXPECT_EQ(L()->ErsteZeile(), 20);
    EXPECT_EQ(L()->ZeilenImBlick(), imBlick);
    // The row under the middle of row 21's rectangle is row 21, so the widget's drawing matches
    // the model's top row.
    EXPECT_EQ(L()->Zeilentext(L()->ZeileBei(Zeilenmitte(21))), "21");
  }
  Rad(-1);  // one notch towards the end: three rows
  EXPECT_EQ(liste.ObersteZeile(), 23);
  // The same list changed keeps the place as far as its rows reach, and no selection.
  Waehle(24);
  auto zahl = [](Zeilennr i) { return std::to_string(i); };
  // Changing the rows keeps the top row while it still fits, and clears the selection without a
  // Change event. With only 25 rows, the top row drops to 25 − imBlick, so the last row ends at
  // the bottom.
  liste.AendereZeilen(100, zahl);
  EXPECT_EQ(liste.ObersteZeile(), 23);
  EXPECT_EQ(liste.ListIndex(), -1);
  liste.AendereZeilen(25, zahl);
  EXPECT_EQ(liste.ObersteZeile(), 25 - imBlick);
  // New rows are shown from the first, from a text or from a function alike.
  for (bool text : {true, false}) {
    liste.AendereZeilen(100, zahl);
    Rad(-2);
    ASSERT_GT(liste.ObersteZeile(), 0);
    if (text)
      liste.SetzeInhalt(hundert);
    else
      liste.SetzeZeilen(100, zahl);
    EXPECT_EQ(liste.ObersteZeile(), 0) << text;
    if (IstQt()) {
      P().Abgleichen();
      EXPECT_EQ(L()->ErsteZeile(), 0) << text;
      EXPECT_EQ(L()->verticalScrollBar()->value(), 0) << text;
      EXPECT_EQ(L()->ZeileBei(Zeilenmitte(0)), 0) << text;
    }
  }
  // Horizontally, AendereZeilen keeps the scroll position, while SetzeInhalt returns to the start
  // of the rows.
  if (IstQt()) {
    // And from the beginning of their rows.
    const std::string lang(300, 'x');
    liste.SetzeInhalt(lang + "\r");
    P().Abgleichen();
    QScrollBar* quer = L()->horizontalScrollBar();
    ASSERT_GT(quer->maximum(), 0);
    quer->setValue(quer->maximum());
    liste.AendereZeilen(2, [&lang](Zeilennr) { return lang; });
    P().Abgleichen();
    EXPECT_EQ(quer->value(), quer->maximum());
    liste.SetzeInhalt(lang + "\r");
    P().Abgleichen();
    EXPECT_EQ(quer->value(), 0);
  }
  // The one Change is the user's click on row 24. Clearing the selection by a refill sends no
  // event.
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Liste.Change 24"});
}

// After a refill no row is selected, even when the list gets the focus back.
TEST_P(Kontrakt, ARefilledListHasNoRowSelectedEvenWithTheFocus) {
  auto& liste = F().Element<ListBox>("Liste");
  liste.SetzeInhalt("A\rB\rC\r");
  P().Abgleichen();
  Waehle(1);
  liste.SetzeInhalt("A\rB\rC\r");
  P().Abgleichen();
  // The focus goes to Frei and back to the list, so the list gains the focus anew. Gaining it must
  // not select a row either.
  if (IstQt()) {
    // The focus comes back to the list, as when the user returns to the window.
    QWidget* fenster = Qt().Widget(F());
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    W<QLineEdit>("Frei")->setFocus();
    L()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(L()->hasFocus());
    EXPECT_EQ(L()->Gewaehlt(), -1);
  }
  EXPECT_EQ(liste.ListIndex(), -1);
  EXPECT_EQ(liste.Text(), "");
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Liste.Change B"});
}

// The Qt widgets show at most 2000 x's and an ellipsis, while the model and the drag keep the
// million characters.
TEST_P(Kontrakt, LongLinesAreShownCutWhileTheModelKeepsThemWhole) {
  const std::string lang(1'000'000, 'x');
  auto& liste = F().Element<ListBox>("Liste");
  liste.SetzeInhalt(lang + "\rkurz\r");
  auto& feld = F().Element<EditFeld>("Text");
  // 1,500 characters of two bytes each: cut at a character, not within one.
  const std::string umlaute = [] {
    std::string u;
    for (int i = 0; i < 1500; ++i) u += "\xC3\xA4";
    return u;
  }();
  feld.SetzeText(lang + "\r" + umlaute + "\rkurz");
  P().Abgleichen();
  EXPECT_EQ(liste.Zeile(0), lang);
  EXPECT_EQ(liste.BenutzerZiehtZeile(0), lang);
  EXPECT_EQ(feld.Text(), lang + "\r" + umlaute + "\rkurz");
  if (IstQt()) {
    const QString gekuerzt = QString(2000, 'x') + QChar(0x2026);
    EXPECT_EQ(L()->Zeilentext(0), gekuerzt);
    EXPECT_EQ(L()->Zeilentext(1), "kurz");
    EXPECT_EQ(W<QPlainTextEdit>("Text")->toPlainText(),
              gekuerzt + "\n" + QString(1000, QChar(0xE4)) + QChar(0x2026) + "\nkurz");
  }
}

TEST_P(Kontrakt, AReadOnlyFieldShowsEveryTextPutInFrontOfWhatItShows) {
  // Headless, the text is kept as set, so there is nothing to check.
  if (!IstQt()) GTEST_SKIP() << "the model keeps the text as set";
  auto& feld = F().Element<EditFeld>("Text");
  auto* w = W<QPlainTextEdit>("Text");
  // Every new text must show exactly, with the cursor at 0 and the scroll bar at the top, however
  // it differs from the text before.
  auto zeigt = [&](const std::string& text, const QString& soll) {
    feld.SetzeText(text);
    P().Abgleichen();
    EXPECT_EQ(w->toPlainText(), soll);
    // As after setting the whole text: the start in view.
    EXPECT_EQ(w->textCursor().position(), 0);
    EXPECT_EQ(w->verticalScrollBar()->value(), 0);
  };
  // "\r" becomes "\n", so a "\r\n" ending every seventh line in the loop below shows as an empty
  // line too.
  auto alsQt = [](const std::string& text) { return QString::fromStdString(text).replace('\r', '\n'); };
  // A text far longer than one piece of the document's.
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "Zeile " + std::to_string(i) + (i % 7 ? "\r" : "\r\n");
  QString soll = alsQt(text);
  zeigt(text, soll);
  // 300 blocks are put in front one at a time, so each step changes only the beginning of a long
  // text.
  for (int i = 0; i < 300; ++i) {
    const std::string block = "\rBlock " + std::to_string(i) + "\rzweite Zeile\r";
    text = block + text;
    soll = alsQt(block) + soll;
    zeigt(text, soll);
  }
  // A line cut where it is shown, in front and behind.
  const std::string lang(2500, 'x');
  const QString gekuerzt = QString(2000, 'x') + QChar(0x2026);
  // Long lines at both ends are cut to 2000 characters and an ellipsis.
  text = lang + "\r" + text + lang;
  soll = gekuerzt + "\n" + soll + gekuerzt;
  zeigt(text, soll);
  text = "\n" + text;
  soll = "\n" + soll;
  zeigt(text, soll);
  // Put in front within a line, taken away, changed behind: the field shows it all the same.
  zeigt("vorn" + text, "vorn" + soll);
  zeigt(text, soll);
  // The long line at the end is taken off and "Ende" put in its place. The shown text drops its
  // cut line the same way.
  text = "A\rB\r" + text.substr(0, text.size() - lang.size()) + "Ende";
  soll = "A\nB\n" + soll.chopped(gekuerzt.size()) + "Ende";
  zeigt(text, soll);
  // Several texts before the widget takes one: only the last counts.
  feld.SetzeText("O\r" + text);
  zeigt(text, soll);
  zeigt("P\r" + text, "P\n" + soll);
  // The beginning of what it shows changed, and a line put in front of that.
  zeigt("Z\rQ\r" + text, "Z\nQ\n" + soll);
  feld.SetzeText("O\r" + text);
  zeigt("Q\r" + text + "R", "Q\n" + soll + "R");
  // The document holds a few paragraphs for some 24,000 lines.
  EXPECT_LT(w->document()->blockCount(), 1000);
  // Editable, the field shows its text in full lines, and read-only again the same.
  feld.SetzeReadOnly(false);
  zeigt("eins\rzwei", "eins\nzwei");
  feld.SetzeReadOnly(true);
  zeigt("null\reins\rzwei", "null\neins\nzwei");
}

// The field's KeyDown handler sees every key it gets, Return included, and the window sees none of
// them.
TEST_P(Kontrakt, TypingKeysAndReturn) {
  Tippe("Feld", "ab");
  EXPECT_EQ(F().Element<EditFeld>("Feld").Text(), "ab");
  Return("Feld");
  // The field handles its keys, so the window sees none of them.
  EXPECT_EQ(Protokoll(), (std::vector<std::string>{"Feld.KeyDown a", "Feld.KeyDown b", "Feld.KeyDown \r"}));
  // The handler now keeps the key, so "c" is not typed.
  F().tasteBehalten = true;
  Tippe("Feld", "c");
  EXPECT_EQ(F().Element<EditFeld>("Feld").Text(), "ab");
  Protokoll();
  // A field without a KeyDown handler passes its keys on to the window.
  Tippe("Frei", "x");
  Return("Frei");
  EXPECT_EQ(F().Element<EditFeld>("Frei").Text(), "x");
  EXPECT_EQ(Protokoll(), (std::vector<std::string>{"Fenster.KeyDown x", "Fenster.KeyDown \r"}));
}

// A field with all its text selected shows its beginning. The next key replaces the whole text,
// and the key after that is added.
TEST_P(Kontrakt, AWholeTextSelectedIsReplacedByTheNextKey) {
  auto& frei = F().Element<EditFeld>("Frei");
  frei.SetzeText("12345");
  frei.SetFocus();
  frei.MarkiereAlles();
  P().Abgleichen();
  if (IstQt()) {
    auto* l = W<QLineEdit>("Frei");
    EXPECT_EQ(l->selectedText(), "12345");
    EXPECT_EQ(l->cursorPosition(), 0) << "the beginning shown";
  }
  EXPECT_TRUE(frei.AllesMarkiert());
  Tippe("Frei", "9");
  EXPECT_EQ(frei.Text(), "9");
  EXPECT_FALSE(frei.AllesMarkiert());
  Tippe("Frei", "8");
  EXPECT_EQ(frei.Text(), "98");
  // A new text from the program is not selected.
  frei.MarkiereAlles();
  frei.SetzeText("7");
  P().Abgleichen();
  EXPECT_FALSE(frei.AllesMarkiert());
  if (IstQt()) {
    EXPECT_FALSE(W<QLineEdit>("Frei")->hasSelectedText());
  }
  // Empties the log so the test leaves nothing behind.
  Protokoll();
}

// Only the first and the last entries are checked. On Qt, the click before the double-click may
// log a Change for row C in between.
TEST_P(Kontrakt, ListSelectionDoubleClickAndDrag) {
  F().Element<ListBox>("Liste").SetzeInhalt("A\rB\rC\r");
  P().Abgleichen();
  Waehle(1);
  EXPECT_EQ(F().Element<ListBox>("Liste").ListIndex(), 1);
  Doppelklick(2);
  auto p = Protokoll();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.front(), "Liste.Change B");
  EXPECT_EQ(p.back(), "Liste.DoubleClick C");
  // Row 0 is dropped on Feld. The field's text becomes "A", and the pointer leaving it logs that
  // text.
  ZieheAufFeld(0);
  EXPECT_EQ(F().Element<EditFeld>("Feld").Text(), "A");
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Feld.MouseExit A"});
  // A row that is not UTF-8 arrives as its bytes, not as what its text shows.
  const std::string latein1 = "Gr\xF6\xDF" "e";
  F().Element<ListBox>("Liste").SetzeInhalt("A\r" + latein1 + "\r");
  P().Abgleichen();
  ZieheAufFeld(1);
  EXPECT_EQ(F().Element<EditFeld>("Feld").Text(), latein1);
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Feld.MouseExit " + latein1});
}

// The log shows each action's event in order. Moving the popup down first passes the key to the
// window. The slider logs 4, then 5 for the clamped 99.
TEST_P(Kontrakt, ButtonsPopupCheckBoxAndSlider) {
  Klicke("Knopf");
  PopupRunter();
  Klicke("Kasten");
  Schiebe(4);
  Schiebe(99);
  EXPECT_EQ(Protokoll(),
            (std::vector<std::string>{"Knopf.Action", "Fenster.KeyDown \x1f", "Popup.Change 1", "Kasten.Action an",
                                      "Regler 4", "Regler 5"}));
  EXPECT_EQ(F().Element<Slider>("Regler").Value(), 5);
}

// What is drawn before Refresh is lost by it. Refresh runs Paint once, and drawing after it is
// added to the picture Paint made.
TEST_P(Kontrakt, CanvasKeepsItsPictureUntilRefresh) {
  auto& c = F().Element<Canvas>("Leinwand");
  c.Graphics().SetzeFarbe(0, 0, 255);
  c.Graphics().Linie(0, 20, 49, 20);
  c.Refresh();
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Paint"});
  c.Graphics().SetzeFarbe(0, 255, 0);
  c.Graphics().Oval(10, 30, 10, 10);
  if (IstQt()) {
    const QImage* bild = Qt().Bild(c);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->pixelColor(20, 5), QColor(255, 0, 0));   // drawn by Paint
    EXPECT_EQ(bild->pixelColor(20, 20), QColor(Qt::white));  // cleared by the refresh
    EXPECT_EQ(bild->pixelColor(10, 35), QColor(0, 255, 0));  // drawn over the picture
  } else {
    // Headless, the primitives since the last clear are checked: Paint's red line and the oval
    // drawn afterwards.
    auto bild = headless::Aufzeichnung(c).SeitLoeschen();
    ASSERT_EQ(bild.size(), 2u);
    EXPECT_EQ(bild[0].art, headless::Primitiv::Art::Linie);
    EXPECT_EQ(bild[0].farbe, (Farbe{255, 0, 0}));
    EXPECT_EQ(bild[1].art, headless::Primitiv::Art::Oval);
  }
}

// The exception from Fehler_Action is shown as a message, and the next click is handled as usual.
TEST_P(Kontrakt, ErrorInAHandlerIsShownAndTheProgramGoesOn) {
  Klicke("Fehler");
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Unerwarteter Fehler: kaputt"});
  Klicke("Knopf");
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Knopf.Action"});
}

// The script answers the questions and file dialogs in the order they are asked. MsgBox and both
// questions leave their texts in Meldungen; the file dialogs leave none.
TEST_P(Kontrakt, DialogsAnswerThroughTheScript) {
  Skript().Antworte(6);
  Skript().Antworte(2);
  Skript().WaehleDatei("/tmp/x.txt");
  Skript().WaehleDatei(std::nullopt);
  P().MsgBox("Hallo");
  EXPECT_EQ(P().Dialogdienst().FrageJaNeinAbbrechen("Frage?"), 6);
  EXPECT_EQ(P().Dialogdienst().FrageOkAbbrechen("Sicher?"), 2);
  EXPECT_EQ(P().Dialogdienst().DateiOeffnen(""), std::optional<std::string>("/tmp/x.txt"));
  EXPECT_EQ(P().Dialogdienst().DateiSpeichern("/tmp", "FiguratDaten", "text"), std::nullopt);
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Hallo", "Frage?", "Sicher?"}));
}

TEST_P(Kontrakt, ReturnGivesAQuestionsDefaultAndEscapeCancels) {
  // OK and Cancel ask before something is lost: only OK itself says OK.
  EXPECT_EQ(Antwort(&Dialoge::FrageOkAbbrechen, Qt::Key_Return), 2);
  EXPECT_EQ(Antwort(&Dialoge::FrageOkAbbrechen, Qt::Key_Escape), 2);
  EXPECT_EQ(Antwort(&Dialoge::FrageJaNeinAbbrechen, Qt::Key_Return), 6);
  EXPECT_EQ(Antwort(&Dialoge::FrageJaNeinAbbrechen, Qt::Key_Escape), 2);
}

TEST_P(Kontrakt, ClipboardKeepsTheProgramsText) {
  // The text goes out and comes back unchanged, with the "\r" at both ends.
  P().SetzeZwischenablage("\rA\rB\r");
  EXPECT_EQ(P().Zwischenablage(), "\rA\rB\r");
}

// BenutzerWaehltMenue returns true when a window answers the item and false for the menu above it.
// Only the answered item logs.
TEST_P(Kontrakt, MenuItemReachesTheWindowThatAnswersIt) {
  EXPECT_TRUE(P().BenutzerWaehltMenue(*Probefenster::Leiste().probepunkt));
  // The menu itself, which no window answers.
  EXPECT_FALSE(P().BenutzerWaehltMenue(*Probefenster::Leiste().Kinder().front()));
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Menü"});
}

// With all of Frei selected, Ctrl+C must reach the Cmd+C menu command. The empty clipboard shows
// that the field's own copy did not run.
TEST_P(Kontrakt, ProgramShortcutWinsOverTheEditField) {
  if (!IstQt()) GTEST_SKIP() << "keyboard shortcuts exist only with real widgets";
  QWidget* fenster = Qt().Widget(F());
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
  auto* feld = W<QLineEdit>("Frei");
  feld->setFocus();
  feld->setText("abc");
  feld->selectAll();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Protokoll(), std::vector<std::string>{"Menü"});
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BeideBackends, Kontrakt,
                         ::testing::Values(PlattformTest::Backend::Headless, PlattformTest::Backend::Qt),
                         [](const auto& info) {
                           // Names the two runs of every TEST_P by their backend.
                           return info.param == PlattformTest::Backend::Qt ? std::string("Qt") : std::string("Headless");
                         });

// The real boxes, as the Qt dialog service builds them before it runs them.
class QtMeldungsbox : public PlattformTest {
 protected:
  QtMeldungsbox() : PlattformTest(Backend::Qt) {}
};

TEST_F(QtMeldungsbox, HasNoTitleForTheWindowManagerToFillIn) {
  for (auto knoepfe : {QMessageBox::StandardButtons(QMessageBox::Ok), QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel}) {
    // Built but not run. A title made only of blank characters is not empty, so Qt does not
    // replace it. The text is plain, so a name with tags stays as written.
    auto box = qt::Meldungsbox("Erste Zeile\rZweite", knoepfe);
    // Qt would put the program's name in place of an empty title.
    EXPECT_FALSE(box->windowTitle().isEmpty());
    EXPECT_TRUE(box->windowTitle().trimmed().isEmpty());
    EXPECT_EQ(box->text(), "Erste Zeile\nZweite");
    // A name in the text may look like markup.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), knoepfe);
  }
}

// A folder of its own for each test, removed afterwards.
class Dateiordner {
 public:
  // The folder is named after the process id. It is removed before being made, so files left by an
  // earlier run with the same id are gone. The destructor removes it again.
  Dateiordner() : pfad_(Testdatei(std::to_string(::getpid()))) {
    std::filesystem::remove_all(pfad_);
    std::filesystem::create_directories(pfad_);
  }
  ~Dateiordner() { std::filesystem::remove_all(pfad_); }
  // Joins a name to the folder's path. ordner / "" gives the folder's own path with a trailing
  // separator.
  std::string operator/(const std::string& name) const { return (pfad_ / name).string(); }
  // Sorted, so the tests can compare against a fixed list whatever order the directory gives.
  std::vector<std::string> Namen() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(pfad_)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

 private:
  std::filesystem::path pfad_;
};

// The real file dialogs, as the Qt dialog service builds them. The tests
// run once more in an English and in no locale (tests/CMakeLists.txt).
class QtDateidialog : public PlattformTest {
 protected:
  QtDateidialog() : PlattformTest(Backend::Qt) {}
};

// The save dialog opens in the given folder with the name filled in and a filter matching every
// file. The open dialog without a folder opens in the working folder and accepts only an existing
// file.
TEST_F(QtDateidialog, OpensInTheGivenFolder) {
  const QString tmp = QDir::tempPath();
  auto speichern = qt::Dateidialog(qt::Dateiwahl::Speichern, tmp.toStdString(), "FiguratDaten", "text");
  EXPECT_EQ(speichern->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(speichern->directory().absolutePath(), QDir(tmp).absolutePath());
  auto* name = speichern->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "FiguratDaten");
  EXPECT_EQ(speichern->nameFilters(), QStringList{"text (*)"});
  // Without a folder, the working folder.
  auto oeffnen = qt::Dateidialog(qt::Dateiwahl::Oeffnen, "");
  EXPECT_EQ(oeffnen->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(oeffnen->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(oeffnen->directory().absolutePath(), QDir::current().absolutePath());
}

TEST_F(QtDateidialog, SpeaksGermanWhateverTheLocale) {
  const Dateiordner ordner;
  // "<1>  " is five bytes, shown as "5 Bytes". 2048 bytes are shown as "2,00 KiB".
  std::ofstream(ordner / "klein.txt") << "<1>  ";
  std::ofstream(ordner / "gross.txt") << std::string(2048, 'x');
  auto dialog = qt::Dateidialog(qt::Dateiwahl::Speichern, ordner / "", "FiguratDaten", "text");
  dialog->show();
  // What the list of details shows.
  auto* ansicht = dialog->findChild<QTreeView*>("treeView");
  auto* dateien = dialog->findChild<QFileSystemModel*>();
  ASSERT_TRUE(ansicht && dateien);
  QAbstractItemModel* liste = ansicht->model();
  // Finds the file's row in the file system model and maps it through the view's proxy model, if
  // there is one, then reads the given column of that row.
  auto zelle = [&](const std::string& name, int spalte) {
    QModelIndex i = dateien->index(QString::fromStdString(ordner / name));
    if (auto* zwischen = qobject_cast<QAbstractProxyModel*>(liste)) i = zwischen->mapFromSource(i);
    return i.sibling(i.row(), spalte).data().toString();
  };
  // The folder is read in the background.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !zelle("gross.txt", 1).isEmpty() && !zelle("klein.txt", 1).isEmpty(); }));
  EXPECT_EQ(zelle("gross.txt", 1), "2,00 KiB");
  EXPECT_EQ(zelle("klein.txt", 1), "5 Bytes");
  // 31.12.24 23:59
  EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d\d \d\d:\d\d$)").match(zelle("klein.txt", 3)).hasMatch())
      << zelle("klein.txt", 3).toStdString();
  EXPECT_EQ(liste->headerData(1, Qt::Horizontal).toString(), "Größe");
  EXPECT_EQ(dialog->windowTitle(), "Speichern unter");
  auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
  ASSERT_TRUE(knoepfe);
  EXPECT_EQ(knoepfe->button(QDialogButtonBox::Save)->text(), "S&peichern");
  EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(dialog->locale().language(), QLocale::German);
  dialog->hide();
}

// The text starts as a marker. Any result other than Gelesen gives "nicht gelesen", so a failed
// read cannot pass for content.
std::string Gelesen(const Dateien& d, const std::string& pfad) {
  std::string text = "unberührt";
  return d.Lese(pfad, text) == Dateien::Lesen::Gelesen ? text : "nicht gelesen";
}

// A write replaces the whole file, even with a shorter or empty text, and leaves no other file in
// the folder.
TEST_P(Kontrakt, WholeFileReadAndWrite) {
  const Dateiordner ordner;
  const std::string pfad = ordner / "liste.txt";
  const std::string inhalt = "<1>    Zeile\r<2>    \xC3\xA4\r";
  ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, inhalt));
  EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), inhalt);
  ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, "kurz"));
  EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), "kurz");
  ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, ""));
  EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), "");
  EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"liste.txt"});

  // A missing file reads as Unlesbar and leaves the text untouched.
  std::filesystem::remove(pfad);
  std::string text = "unberührt";
  EXPECT_EQ(P().Dateidienst().Lese(pfad, text), Dateien::Lesen::Unlesbar);
  EXPECT_EQ(text, "unberührt");
  // No folder to write into; a folder or a device in the target's place.
  for (const std::string& ziel : {ordner / "fehlt/x.txt", ordner / "", std::string("/dev/null")})
    EXPECT_FALSE(P().Dateidienst().Schreibe(ziel, inhalt)) << ziel;
  // None of the failed writes leaves a file behind.
  EXPECT_EQ(ordner.Namen(), std::vector<std::string>{});
}

// Each n below the text's size makes the write fail, and both the old file and the folder must
// then be as before. With n equal to the size the write goes through.
TEST_P(Kontrakt, AWriteThatFailsPartWayLeavesTheOldFile) {
  const Dateiordner ordner;
  const std::string pfad = ordner / "liste.txt";
  const std::string alt = "<1>    A ist der Punkt mit dem Koordinatentripel: (1|2|3) \r\n";
  ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, alt));
  const std::string neu(100000, 'x');
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, neu.size() - 1}) {
    P().SetzeDateien(std::make_unique<VolleDateien>(n));
    EXPECT_FALSE(P().Dateidienst().Schreibe(pfad, neu)) << n;
    EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), alt) << n;
    EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"liste.txt"}) << "the part written is removed";
    // Without an old file there is none afterwards either.
    EXPECT_FALSE(P().Dateidienst().Schreibe(ordner / "neu.txt", neu));
    EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"liste.txt"});
  }
  P().SetzeDateien(std::make_unique<VolleDateien>(neu.size()));
  EXPECT_TRUE(P().Dateidienst().Schreibe(pfad, neu));
  EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), neu);
}

// A write through two links replaces the file at their end. Both links stay links, and the file
// keeps its mode 0640.
TEST_P(Kontrakt, AWriteKeepsTheLinkAndTheModeOfTheFileItReplaces) {
  namespace fs = std::filesystem;
  const Dateiordner ordner;
  const std::string echt = ordner / "echt.txt";
  ASSERT_TRUE(P().Dateidienst().Schreibe(echt, "alt"));
  fs::permissions(echt, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("echt.txt", ordner / "verweis.txt");
  fs::create_symlink("verweis.txt", ordner / "verweis2.txt");
  ASSERT_TRUE(P().Dateidienst().Schreibe(ordner / "verweis2.txt", "neu"));
  EXPECT_TRUE(fs::is_symlink(ordner / "verweis.txt"));
  EXPECT_TRUE(fs::is_symlink(ordner / "verweis2.txt"));
  EXPECT_EQ(Gelesen(P().Dateidienst(), echt), "neu");
  EXPECT_EQ(fs::status(echt).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A link to a file not yet there makes that file, with the mode of any new file.
  fs::create_symlink("spaeter.txt", ordner / "offen.txt");
  // The link's target is made, with the same mode as a file just made by ofstream in the same
  // folder.
  ASSERT_TRUE(P().Dateidienst().Schreibe(ordner / "offen.txt", "neu"));
  EXPECT_TRUE(fs::is_symlink(ordner / "offen.txt"));
  EXPECT_EQ(Gelesen(P().Dateidienst(), ordner / "spaeter.txt"), "neu");
  { std::ofstream(ordner / "gewoehnlich.txt") << "neu"; }
  EXPECT_EQ(fs::status(ordner / "spaeter.txt").permissions(), fs::status(ordner / "gewoehnlich.txt").permissions());

  // A loop of links is no file.
  fs::create_symlink("kreis2", ordner / "kreis1");
  fs::create_symlink("kreis1", ordner / "kreis2");
  // The write fails and leaves the looping link in place.
  EXPECT_FALSE(P().Dateidienst().Schreibe(ordner / "kreis1", "neu"));
  EXPECT_TRUE(fs::is_symlink(ordner / "kreis1"));
}

// A file of exactly the limit is read whole. One byte more, or 2^40 bytes, gives ZuGross with the
// text untouched. Without an argument, the limit is 256 MiB.
TEST_P(Kontrakt, AFileIsReadOnlyUpToTheLimit) {
  const Dateiordner ordner;
  constexpr std::size_t grenze = 1 << 20;
  P().SetzeDateien(std::make_unique<Dateien>(grenze));
  EXPECT_EQ(P().Dateidienst().Hoechstgroesse(), grenze);
  // Sparse files: their size costs no disk.
  for (std::size_t groesse : {grenze, grenze + 1, std::size_t{1} << 40}) {
    const std::string pfad = ordner / ("gross" + std::to_string(groesse));
    { std::ofstream(pfad).put('<'); }
    std::filesystem::resize_file(pfad, groesse);
    std::string text = "unberührt";
    const auto ergebnis = P().Dateidienst().Lese(pfad, text);
    if (groesse == grenze) {
      EXPECT_EQ(ergebnis, Dateien::Lesen::Gelesen);
      EXPECT_EQ(text.size(), grenze);
    } else {
      EXPECT_EQ(ergebnis, Dateien::Lesen::ZuGross) << groesse;
      EXPECT_EQ(text, "unberührt");
    }
  }
  EXPECT_EQ(Dateien().Hoechstgroesse(), std::size_t{256} << 20);
}

TEST_P(Kontrakt, OnlyARegularFileIsReadAndWithoutWaiting) {
  namespace fs = std::filesystem;
  const Dateiordner ordner;
  const std::string rohr = ordner / "rohr";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  fs::create_symlink("rohr", ordner / "verweis");
  fs::create_directory(ordner / "ordner");
  // A FIFO, a link to it, a folder and two devices all read as Unlesbar, with the text untouched.
  // Each read must finish within three seconds.
  for (const std::string& pfad : {rohr, ordner / "verweis", ordner / "ordner", std::string("/dev/zero"),
                                  std::string("/dev/null")}) {
    std::string text = "unberührt";
    Dateien::Lesen ergebnis = Dateien::Lesen::Gelesen;
    const auto dauer = OhneWarten(rohr, [&] { ergebnis = P().Dateidienst().Lese(pfad, text); });
    EXPECT_LT(dauer, std::chrono::seconds(3)) << pfad;
    EXPECT_EQ(ergebnis, Dateien::Lesen::Unlesbar) << pfad;
    EXPECT_EQ(text, "unberührt") << pfad;
  }
}

// A file without write permission is not replaced, whether named directly or through a link. Its
// text, its mode and the folder stay as they were. Once owner_write is added, the write goes
// through.
TEST_P(Kontrakt, AFileNoOneMayWriteIsNotReplaced) {
  namespace fs = std::filesystem;
  const Dateiordner ordner;
  const std::string pfad = ordner / "vorlage.txt";
  ASSERT_TRUE(P().Dateidienst().Schreibe(pfad, "alt"));
  const fs::perms lesbar = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(pfad, lesbar);
  fs::create_symlink("vorlage.txt", ordner / "verweis.txt");
  // Though the folder may be written, and whoever runs the tests.
  for (const std::string& ziel : {pfad, ordner / "verweis.txt"}) {
    EXPECT_FALSE(P().Dateidienst().Schreibe(ziel, "neu")) << ziel;
    EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), "alt");
    EXPECT_EQ(fs::status(pfad).permissions(), lesbar);
    EXPECT_EQ(ordner.Namen(), (std::vector<std::string>{"verweis.txt", "vorlage.txt"}));
  }
  fs::permissions(pfad, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(P().Dateidienst().Schreibe(pfad, "neu"));
  EXPECT_EQ(Gelesen(P().Dateidienst(), pfad), "neu");
}

// The number of a process that has ended.
pid_t BeendeterProzess() {
  // The child exits at once, and the parent reaps it, so the returned number belongs to a process
  // that has ended.
  const pid_t kind = ::fork();
  if (kind == 0) ::_exit(0);
  ::waitpid(kind, nullptr, 0);
  return kind;
}

// A name of 255 bytes is written and read back, with no leftover beside it.
TEST_P(Kontrakt, ALongNameIsWrittenAndWhatAKilledWriteLeftIsRemoved) {
  namespace fs = std::filesystem;
  const Dateiordner ordner;
  const std::string name = std::string(251, 'a') + ".txt";  // as long as a name may be
  ASSERT_TRUE(P().Dateidienst().Schreibe(ordner / name, "alt"));
  EXPECT_EQ(Gelesen(P().Dateidienst(), ordner / name), "alt");
  EXPECT_EQ(ordner.Namen(), std::vector<std::string>{name});

  // What writes of this file left, killed part-way: in a process that is gone,
  // or in one of the same number as this one.
  const pid_t tot = BeendeterProzess();
  // Intermediate files of this name from the ended process, and from this process's own number,
  // are leftovers the next write removes.
  for (const std::string& rest : {Dateien::Zwischenname(name, tot, 0), Dateien::Zwischenname(name, ::getpid(), 5)})
    std::ofstream(ordner / rest) << "<1>    halb";
  // Not such leftovers.
  const std::vector<std::string> fremd = {
      Dateien::Zwischenname(name, ::getppid(), 0),  // a write still running
      Dateien::Zwischenname("b.txt", tot, 0),       // of another file
      Dateien::Zwischenname(name, tot, 0) + "x",
      Dateien::Zwischenname(name, tot, 0).substr(1),
      Dateien::Zwischenname(name, tot, 1),  // a folder
      Dateien::Zwischenname(name, tot, 2),  // a link
      "b.txt"};
  // The first four names are plain files. Then come a folder and a link with a leftover's name,
  // and "b.txt". All of these must stay after the write.
  for (std::size_t i = 0; i < 4; ++i) std::ofstream(ordner / fremd[i]) << "fremd";
  fs::create_directory(ordner / fremd[4]);
  fs::create_symlink("b.txt", ordner / fremd[5]);
  std::ofstream(ordner / "b.txt") << "fremd";

  ASSERT_TRUE(P().Dateidienst().Schreibe(ordner / name, "neu"));
  EXPECT_EQ(Gelesen(P().Dateidienst(), ordner / name), "neu");
  std::vector<std::string> bleiben = fremd;
  bleiben.push_back(name);
  std::sort(bleiben.begin(), bleiben.end());
  EXPECT_EQ(ordner.Namen(), bleiben);
  EXPECT_EQ(Gelesen(P().Dateidienst(), ordner / "b.txt"), "fremd");
}

// Str gives the shortest digits that read back to the same double, written out in full with no
// exponent. −0 gives "0".
TEST(Zahltext, StrWritesPlainShortestDecimals) {
  struct Fall { double x; const char* text; };
  for (Fall f : std::initializer_list<Fall>{{0.0, "0"}, {-0.0, "0"}, {1.0, "1"}, {30.0, "30"}, {-2.5, "-2.5"},
                                            {1.0 / 3.0, "0.3333333333333333"}, {1e-7, "0.0000001"},
                                            {1e21, "1000000000000000000000"}, {0.1 + 0.2, "0.30000000000000004"},
                                            {1e23, "100000000000000000000000"}, {-1.5e-9, "-0.0000000015"},
                                            {123456789.125, "123456789.125"}}) {
    EXPECT_EQ(Str(f.x), f.text) << f.x;
    EXPECT_EQ(Val(Str(f.x)), f.x);
  }
  EXPECT_EQ(Str(499), "499");
  // Every finite Double reads back from a plain decimal: the shortest digits, written out in full.
  std::mt19937_64 zufall(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = zufall();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    const std::string text = Str(x);
    ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    ASSERT_EQ(Val(text), x) << text;
  }
  EXPECT_EQ(Str(2e302), "2" + std::string(302, '0'));
  // The largest Double in all its digits; nothing beyond the range has any.
  EXPECT_EQ(Str(std::numeric_limits<double>::max()).size(), 309u);
  EXPECT_EQ(Val(Str(std::numeric_limits<double>::max())), std::numeric_limits<double>::max());
  for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(Str(x), "nicht definiert");
}

// Val reads the leading number and stops at the first character that cannot continue it. "1e5"
// gives 1, so exponents are not read, and an empty or non-numeric start gives 0.
TEST(Zahltext, ValReadsTheLeadingNumber) {
  struct Fall { const char* text; double wert; };
  for (Fall f : std::initializer_list<Fall>{{"", 0}, {"  2.5", 2.5}, {"-3", -3}, {"7x", 7}, {"1.5.2", 1.5},
                                            {"3-2", 3}, {"-", 0}, {".", 0}, {".5", 0.5}, {"1e5", 1}, {"+4", 4},
                                            {"abc", 0}, {"12345678901234567890", 12345678901234567890.0},
                                            // No spelling of infinity or NaN gets through.
                                            {"inf", 0}, {"-INF", 0}, {"Infinity", 0}, {"nan", 0}, {"NaN(1)", 0}}) {
    EXPECT_EQ(Val(f.text), f.wert) << f.text;
  }
  // 400 nines overflow to infinity. A 1 after 400 zeros underflows to 0.
  EXPECT_EQ(Val(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("0." + std::string(400, '0') + "1"), 0.0);
}

// ZuGanzzahl truncates towards zero. NaN gives 0, and values beyond the int range are clamped to
// its ends.
TEST(Zahltext, ZuGanzzahlTruncatesAndClamps) {
  EXPECT_EQ(ZuGanzzahl(511.5), 511);
  EXPECT_EQ(ZuGanzzahl(-2.7), -2);
  EXPECT_EQ(ZuGanzzahl(std::nan("")), 0);
  EXPECT_EQ(ZuGanzzahl(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(ZuGanzzahl(-1e300), std::numeric_limits<int>::min());
}

}  // namespace
