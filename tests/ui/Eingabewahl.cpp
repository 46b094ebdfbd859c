// What "Ausführen" and Return execute is what the input bar shows: the
// graphics window's buttons, a run of the list, saving and loading leave the
// kind the user chose and its bar as they are; a fresh start leaves no kind
// and nothing of its bar.

#include <filesystem>

#include "graphics/GrafikFenster.h"
#include "ui/Hauptfenster.h"
#include "ui/KoordFenster.h"

namespace {

using plattform::BevelButton;
using V = std::vector<std::string>;

// Each test here starts with points A and B recorded and the picture drawn, so the graphics window
// offers the pair A:B and the protocol already holds lines.
class Eingabewahl : public HauptfensterTest {
 public:
  // The lesson so far: two points, and the picture drawn.
  void SetUp() override {
    HauptfensterTest::SetUp();
    Zahlpunkt("A", "1", "0", "0");
    Zahlpunkt("B", "0", "2", "0");
    Menue(MenuBar1().AllesZeichnen());
  }
  // Removes the file that Speichern writes before the base fixture tears down.
  void TearDown() override {
    std::filesystem::remove(Testdatei("liste.txt"));
    HauptfensterTest::TearDown();
  }

  // What the user does elsewhere while a bar waits for Return.
  static void Grafikknopf(BevelButton& knopf) {
    // Selects the row "A:B" if it exists; if no row matches, the button is clicked with no pair
    // selected.
    auto& paare = GrafikFenster::Instanz().PunktpaarLB();
    for (int i = 0; i < paare.ListCount(); ++i)
      if (paare.Zeile(i) == "A:B") paare.BenutzerWaehlt(i);
    knopf.BenutzerKlickt();
  }
  void Test() { Grafikknopf(GrafikFenster::Instanz().BevelButton1()); }
  void Plus() { Grafikknopf(GrafikFenster::Instanz().verbundenB()); }
  void Minus() { Grafikknopf(GrafikFenster::Instanz().getrenntB()); }
  void AllesAktualisieren() { Menue(MenuBar1().FileAktualisieren()); }
  void Speichern() {
    Skript().WaehleDatei(Testdatei("liste.txt"));
    Menue(MenuBar1().FileSpeichern());
  }
  // Loads a list of one protocol line, ended by '\r', that defines the point C.
  void Laden() { Lade("<1>    C ist der Punkt mit dem Koordinatentripel: (0|0|3) \r"); }
  void Koordinatendialog() {
    // A double-click with the flag set opens B's coordinate dialog. The assert makes sure the
    // dialog waits before AktualisierenB is clicked.
    Doppelklick(h().FiguratLB(), "B ", true);
    ASSERT_TRUE(KoordFenster::Instanz().Warten);
    KoordFenster::Instanz().AktualisierenB().BenutzerKlickt();
  }
  // Drops the third protocol line onto the delete field; at() throws if the protocol has fewer
  // lines.
  void Loeschfeld() { Ablegen(h().LoeschF(), h().ProtokollBox().Zeilen().at(2)); }
  void Befehlszeile() {
    h().ProtokollBox().BenutzerWaehlt(0);
    h().ProtokollBox().BenutzerDoppelklick(0);
  }
};

struct Handlung {
  const char* name;
  void (Eingabewahl::*tun)();
};
void PrintTo(const Handlung& h, std::ostream* os) { *os << h.name; }

class NachHandlung : public Eingabewahl, public ::testing::WithParamInterface<Handlung> {
 protected:
  // Runs the parameter's action on this fixture through the member pointer, then checks that the
  // action recorded at most one command.
  void Handle() {
    const std::size_t vorher = Befehle().size();
    (this->*GetParam().tun)();
    // Only "+" and "-" record a command.
    EXPECT_LE(Befehle().size(), vorher + 1);
  }
};

// After any of the nine actions, the kind, its prompt, both lists and the typed name stay, and
// Return in the name field executes the bar as shown.
TEST_P(NachHandlung, TheOperandBarStaysAndExecutes) {
  Menue(MenuBar1().GGeradePP());
  h().GnameF().BenutzerSetztText("g");
  Waehle(h().G1ListB(), "O");
  Waehle(h().G2ListB(), "A");
  Handle();
  EXPECT_EQ(h().AktuelleKennung, KennungGeradePP);
  EXPECT_EQ(h().EingabeText().Text(), "wird definiert \xEF\xBB\xBF" "als Gerade durch");
  EXPECT_TRUE(h().G1ListB().Visible() && h().G2ListB().Visible());
  EXPECT_EQ(h().GnameF().Text(), "g");
  Return(h().GnameF());
  EXPECT_EQ(Saetze().back(), "g wird definiert als Gerade durch die Punkte: O und: A ");
}

// After any of the nine actions, the numeric bar keeps its label, its fields and the typed
// numbers, and the button records exactly those numbers.
TEST_P(NachHandlung, TheNumericBarStaysAndExecutes) {
  Menue(MenuBar1().NumPunkt());
  h().GnameF().BenutzerSetztText("P");
  h().aF().BenutzerSetztText("3");
  h().bF().BenutzerSetztText("4");
  h().cF().BenutzerSetztText("5");
  Handle();
  EXPECT_EQ(h().aT().Text(), "ist fester Punkt mit den Koordinaten  x =");
  EXPECT_TRUE(h().aF().Visible() && h().cF().Visible());
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Saetze().back(), "P ist der Punkt mit dem Koordinatentripel: (3|4|5) ");
}

// A hint being typed stays writable through the action, and text typed afterwards is appended
// before the button records the hint.
TEST_P(NachHandlung, AHintBeingTypedStaysOpenAndExecutes) {
  Menue(MenuBar1().FileHInweis());
  Tippe(h().HinweisF(), "Merke");
  Handle();
  EXPECT_FALSE(h().HinweisF().ReadOnly());
  Tippe(h().HinweisF(), "!");
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Saetze().back(), "Hinweis: Merke! ");
}

INSTANTIATE_TEST_SUITE_P(Eingabewahl, NachHandlung,
                         ::testing::Values(Handlung{"Test", &Eingabewahl::Test}, Handlung{"Plus", &Eingabewahl::Plus},
                                           Handlung{"Minus", &Eingabewahl::Minus},
                                           Handlung{"AllesAktualisieren", &Eingabewahl::AllesAktualisieren},
                                           Handlung{"Speichern", &Eingabewahl::Speichern},
                                           Handlung{"Laden", &Eingabewahl::Laden},
                                           Handlung{"Koordinatendialog", &Eingabewahl::Koordinatendialog},
                                           Handlung{"Loeschfeld", &Eingabewahl::Loeschfeld},
                                           Handlung{"Befehlszeile", &Eingabewahl::Befehlszeile}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs once from rotation input and once from hint input. Antworte(1) answers the confirmation
// that NeuItem shows; the fresh start resets the kind to 0, hides the lists, GradF and aF, empties
// the labels and the name field, and clears AufHinweisWarten.
TEST_F(Eingabewahl, AFreshStartLeavesNoKindAndNothingOfTheBarBefore) {
  for (plattform::MenuItem* menue : {&MenuBar1().GErzeugeDrehen(), &MenuBar1().FileHInweis()}) {
    SCOPED_TRACE(menue->Name);
    Menue(*menue);
    h().GnameF().BenutzerSetztText("R");
    h().GradF().BenutzerSetztText("90");
    Skript().Antworte(1);
    Menue(MenuBar1().NeuItem());
    EXPECT_EQ(Meldungen(), V{"Nach Drücken von 'ok' wird alles gelöscht!"});
    EXPECT_EQ(h().AktuelleKennung, 0);
    for (const plattform::Steuerelement* weg :
         Steuerelemente{&h().G1ListB(), &h().G2ListB(), &h().G3ListB(), &h().GradF(), &h().aF()})
      EXPECT_FALSE(weg->Visible()) << weg->Name();
    EXPECT_EQ(h().EingabeText().Text() + h().durch2T().Text() + h().undT().Text(), "");
    EXPECT_TRUE(h().GnameF().Visible());
    EXPECT_EQ(h().GnameF().Text(), "");
    EXPECT_FALSE(h().AufHinweisWarten);
    // Return does what it does at the start: it asks for a name, and nothing is recorded.
    Return(h().GnameF());
    // The empty name leaves two spaces in the message, and no command is recorded, not even the
    // commands from SetUp.
    EXPECT_EQ(Meldungen(), V{"Der Figuratname  ist nicht erlaubt oder bereits für ein anderes Figurat vergeben"});
    EXPECT_TRUE(Befehle().empty());
  }
}

}  // namespace
