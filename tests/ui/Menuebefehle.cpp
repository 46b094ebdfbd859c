// The menu commands: which input kind each chooses, the drawing commands run
// at once, the two questions, the description mode, help and information.

#include <filesystem>
#include <functional>

#include "ui/HilfeFenster.h"
#include "ui/Hauptfenster.h"
#include "ui/MenuBar1.h"

namespace {

using plattform::MenuItem;

// Fixture on the headless program. Beispiel records three commands: two points and the line g
// through them.
class Menuebefehle : public HauptfensterTest {
 protected:
  void Beispiel() {
    Zahlpunkt("A", "1", "0", "0");
    Zahlpunkt("B", "0", "1", "0");
    Tue(MenuBar1().GGeradePP(), "g", "A", "B");
  }
};

TEST_F(Menuebefehle, EveryCommandAndTheHelpTitleHaveAHandler) {
  int handler = 0;
  // Walks the bar depth first. A leaf that is not a separator is a command and must have a
  // handler, and HilfeM is the only item with children that may have one.
  std::function<void(const MenuItem&)> pruefe = [&](const MenuItem& m) {
    for (const auto& k : m.Kinder()) {
      const bool befehl = k->Count() == 0 && !k->IstSeparator();
      EXPECT_EQ(h().HatMenueHandler(*k), befehl || k.get() == &MenuBar1().HilfeM()) << k->Name;
      handler += h().HatMenueHandler(*k);
      pruefe(*k);
    }
  };
  pruefe(MenuBar1());
  // The total over the whole bar, so adding or dropping a handler anywhere shows here.
  EXPECT_EQ(handler, 44);
  // A default-constructed item belongs to no bar.
  const MenuItem fremd;
  EXPECT_FALSE(h().HatMenueHandler(fremd)) << "an item of no bar of the program";
}

TEST_F(Menuebefehle, ItemsThatChooseAnInputKind) {
  struct Fall {
    MenuItem* punkt;
    int kennung;
  };
  auto& bar = MenuBar1();
  for (Fall f : std::initializer_list<Fall>{{&bar.NumPunkt(), 1},
                                            {&bar.NumEbene(), 2},
                                            {&bar.GGeradePP(), 11},
                                            {&bar.GGeradePR(), 12},
                                            {&bar.GEbenePPP(), 13},
                                            {&bar.GEbenePN(), 14},
                                            {&bar.GEbenePRR(), 15},
                                            {&bar.GErzeugeSchnitt(), 16},
                                            {&bar.GErzeugeLotfusspunktG(), 17},
                                            {&bar.GErzeugeSpiegelbild(), 18},
                                            {&bar.GErzeugeOrthogonale(), 19},
                                            {&bar.GErzeugeVerschieben(), 20},
                                            {&bar.GErzeugeDrehen(), 21},
                                            {&bar.FiguratDreieck(), 22},
                                            {&bar.FiguratTetraeder(), 23},
                                            {&bar.GErzeugeMittelsenkrechte(), 24},
                                            {&bar.FiguratHuelle(), 25},
                                            {&bar.GErzeugeKlonen(), 30},
                                            {&bar.FiguratSammlung(), 31},
                                            {&bar.AusgabeZeige(), 41},
                                            {&bar.BerechneWinkel(), 42},
                                            {&bar.BerechneAbstand(), 43},
                                            {&bar.AusgabeBeschreibe(), 44},
                                            {&bar.FileHInweis(), 45},
                                            {&bar.grafischeDarstellungZeichne(), 48},
                                            {&bar.RadiereItem(), 49}}) {
    // Counts the requests to bring the main window in front. Each choice must add exactly one.
    const int vorn = h().VornAnforderungen();
    Menue(*f.punkt);
    EXPECT_EQ(h().AktuelleKennung, f.kennung) << f.punkt->Name;
    EXPECT_EQ(h().VornAnforderungen(), vorn + 1)
        << f.punkt->Name << ": the main window, where the input goes, comes in front";
  }
  // Choosing records nothing, also for drawing and erasing one figure.
  EXPECT_TRUE(Befehle().empty());
}

TEST_F(Menuebefehle, DrawingItemsRunAtOnce) {
  struct Fall {
    MenuItem* punkt;
    int kennung;
    const char* satz;
  };
  auto& bar = MenuBar1();
  Beispiel();
  // A plane is chosen first, so the bar shows operand lists that the drawing items must then hide.
  Menue(bar.GEbenePPP());
  for (Fall f : std::initializer_list<Fall>{{&bar.AllePunkteZeichnen(), 50, "Zeichne alle Punkte "},
                                            {&bar.AllePunkteRadieren(), 51, "Radiere alle Punkte aus "},
                                            {&bar.AlleFiguratRadieren(), 52, "Radiere alle Figurat aus "},
                                            {&bar.AlleStreckenRadieren(), 53, "Radiere alle Strecken aus "},
                                            {&bar.AllesRadieren(), 54, "Radiere alles aus "},
                                            {&bar.AllesZeichnen(), 55, "Zeichne alles "}}) {
    const int vorn = h().VornAnforderungen();
    Menue(*f.punkt);
    EXPECT_EQ(h().AktuelleKennung, f.kennung) << f.punkt->Name;
    EXPECT_EQ(Saetze().back(), f.satz);
    EXPECT_EQ(h().VornAnforderungen(), vorn) << f.punkt->Name << ": the picture stays in front";
    // The bar shows the command now chosen, with no list of the kind before.
    EXPECT_EQ(h().EingabeText().Text() + " ", f.satz);
    EXPECT_FALSE(h().G1ListB().Visible() || h().G2ListB().Visible() || h().G3ListB().Visible() ||
                 h().GnameF().Visible());
    EXPECT_EQ(h().durch2T().Text() + h().undT().Text(), "");
  }
  // Beispiel's three commands plus the six drawing items. Choosing the plane recorded nothing.
  EXPECT_EQ(Befehle().size(), 9u);
  // "Ausführen" records what the bar shows once more.
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Befehle().size(), 10u);
  EXPECT_EQ(Saetze().back(), "Zeichne alles ");
}

TEST_F(Menuebefehle, DeletingEverythingAsksFirst) {
  Beispiel();
  const auto vorher = Saetze();
  // Cancel, and a reflex Return or Escape, keep the lesson.
  Skript().Antworte(2);
  Skript().DrueckeReturn();
  Skript().DrueckeEscape();
  // One pass for each of the three replies set up above: Cancel, Return and Escape.
  for (int i = 0; i < 3; ++i) {
    Menue(MenuBar1().NeuItem());
    ASSERT_FALSE(Skript().Gezeigt().empty());
    EXPECT_EQ(Skript().Gezeigt().back().vorgabe, 2) << "Abbrechen is the default button";
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Nach Drücken von 'ok' wird alles gelöscht!"});
    EXPECT_EQ(Saetze(), vorher);
    EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"O", "A", "B", "g"}));
  }

  // 1 is the confirming answer: this time the lesson is cleared.
  Skript().Antworte(1);
  Menue(MenuBar1().NeuItem());
  Meldungen();
  EXPECT_TRUE(Befehle().empty());
  EXPECT_EQ(Figurennamen(), std::vector<std::string>{"O"});
  EXPECT_EQ(h().InfoF().Text(), "");
  Menue(MenuBar1().UndoItem());
  // After clearing, restoring gives back one command, the first sentence of the old list.
  EXPECT_EQ(Saetze(), std::vector<std::string>{vorher.front()});
}

TEST_F(Menuebefehle, RestoreAndDeleteLastOnNothingDoNothing) {
  Menue(MenuBar1().UndoItem());
  // Both items act on an empty list without effect.
  Menue(MenuBar1().LetztLoeschItem());
  EXPECT_TRUE(Befehle().empty());
  Beispiel();
  Menue(MenuBar1().LetztLoeschItem());
  // g's command is removed, leaving the two points.
  EXPECT_EQ(Befehle().size(), 2u);
  // Nothing is executed: the line stays until the next run.
  EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"O", "A", "B", "g"}));
  Menue(MenuBar1().UndoItem());
  // The removed command comes back as the last one.
  EXPECT_EQ(Saetze().back(), "g wird definiert als Gerade durch die Punkte: A und: B ");
}

class Beenden : public Menuebefehle {
 protected:
  // Each quit test starts with Beispiel's three commands.
  void SetUp() override {
    Menuebefehle::SetUp();
    Beispiel();
  }
  void TearDown() override {
    // Removed before the base teardown, so no file carries over to the next test.
    std::filesystem::remove(Pfad());
    Menuebefehle::TearDown();
  }
  static std::string Pfad() { return Testdatei("beenden.txt"); }
  bool Beendet() { return Headless().Beendet(); }
  // Sets the answer to the save question, chooses Quit, and expects that question as the only
  // message.
  void Frage(int antwort) {
    Skript().Antworte(antwort);
    Menue(MenuBar1().FileQuit());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Vor dem Beenden Speichern?"});
  }
};

TEST_F(Beenden, CancelStays) {
  // Answer 2 is taken here as Cancel: the program stays and the three commands remain.
  Frage(2);
  EXPECT_FALSE(Beendet());
  EXPECT_EQ(Befehle().size(), 3u);
}

TEST_F(Beenden, NoEndsWithoutSaving) {
  // Answer 7, No, ends the program without writing anything.
  Frage(7);
  EXPECT_TRUE(Beendet());
}

TEST_F(Beenden, YesEndsOnceTheFileIsWritten) {
  Skript().WaehleDatei(Pfad());
  // Answer 6, Yes, writes the chosen file first. Its first row is Beispiel's first command.
  Frage(6);
  EXPECT_TRUE(Beendet());
  std::string text;
  ASSERT_TRUE(P().Dateidienst().Lese(Pfad(), text) == plattform::Dateien::Lesen::Gelesen);
  EXPECT_EQ(text.rfind("<1>    A ist der Punkt", 0), 0u);
}

TEST_F(Beenden, YesStaysWhenTheSaveIsCancelledOrFails) {
  // No file chosen counts as a cancelled save, so the program stays open.
  Skript().WaehleDatei(std::nullopt);
  Frage(6);
  EXPECT_FALSE(Beendet());
  Skript().Antworte(6);
  // A path that cannot be written adds a second message, and the program stays open.
  Skript().WaehleDatei("/nonexistent-dir/figurat.txt");
  Menue(MenuBar1().FileQuit());
  EXPECT_EQ(Meldungen(),
            (std::vector<std::string>{"Vor dem Beenden Speichern?", "Die Datei konnte nicht gespeichert werden"}));
  EXPECT_FALSE(Beendet());
  EXPECT_EQ(Befehle().size(), 3u);
}

TEST_F(Menuebefehle, SwitchingTheDescriptionMode) {
  // The mode starts on, so the first choice turns it off.
  Menue(MenuBar1().AusgabeProtokoll());
  EXPECT_FALSE(h().ProtokollAn);
  EXPECT_EQ(h().ProtoInfoT().Text(), "Beschreibungsenfenster inaktiv");
  Zahlpunkt("A", "1", "2", "3");
  // With the mode off, making a point writes no description.
  EXPECT_EQ(h().InfoF().Text(), "");
  Menue(MenuBar1().AusgabeProtokoll());
  EXPECT_TRUE(h().ProtokollAn);
  EXPECT_EQ(h().ProtoInfoT().Text(), "Beschreibungsfenster aktiv");
  // The field is not renewed at the switch, and nothing is recorded.
  EXPECT_EQ(h().InfoF().Text(), "");
  EXPECT_EQ(Befehle().size(), 1u);
}

TEST_F(Menuebefehle, ShowAllDescribesEveryFigureWithoutRecording) {
  Beispiel();
  h().BevelButton1().BenutzerKlickt();
  Menue(MenuBar1().AusgabeAllesZeigen());
  EXPECT_EQ(Befehle().size(), 3u);
  // In list order, so that the last figure's text ends up on top.
  const std::string info = h().InfoF().Text();
  EXPECT_EQ(info.rfind("\rg ist die Gerade", 0), 0u) << info;
  EXPECT_LT(info.find("B ist der Punkt"), info.find("A ist der Punkt"));
  EXPECT_LT(info.find("A ist der Punkt"), info.find("O ist der Punkt"));
}

TEST_F(Menuebefehle, HelpAndInformationWindows) {
  Menue(MenuBar1().InfoHilfe());
  HilfeFenster& hilfe = HilfeFenster::Instanz();
  Menue(MenuBar1().InfoHilfe());
  // Choosing help again shows the same window rather than a second one.
  EXPECT_EQ(&HilfeFenster::Instanz(), &hilfe);
  EXPECT_TRUE(hilfe.Visible());
  hilfe.HilfeB().BenutzerKlickt();
  EXPECT_FALSE(hilfe.Visible());
  // The help menu title itself has a handler, as the first test requires, and shows the window
  // again.
  Menue(MenuBar1().HilfeM());
  EXPECT_TRUE(hilfe.Visible());
  Menue(MenuBar1().InfoFigurat());
  EXPECT_TRUE(InformFenster::Instanz().Visible());
}

TEST_F(Menuebefehle, EnablingLeavesEveryItemUsable) {
  std::function<void(MenuItem&)> alle = [&](MenuItem& m) {
    for (const auto& k : m.Kinder()) {
      // Every item, at every depth, is disabled first, so only VorMenue can turn any of them back
      // on.
      k->Enabled = false;
      alle(*k);
    }
  };
  alle(MenuBar1());
  P().VorMenue();
  auto& bar = MenuBar1();
  EXPECT_TRUE(bar.FileQuit().Enabled);
  EXPECT_TRUE(bar.InfoFigurat().Enabled);
  EXPECT_TRUE(bar.AllesZeichnen().Enabled);
  EXPECT_TRUE(bar.FiguratErzeuge().Enabled);
  // The erase items are left to their auto-enable flag.
  EXPECT_FALSE(bar.AllesRadieren().Enabled);
  EXPECT_TRUE(bar.AllesRadieren().AutoEnable);
}

}  // namespace
