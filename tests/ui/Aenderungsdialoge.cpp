// The coordinate and equation dialogs: what they write into the command,
// when they execute the list again, and their waiting flags.

#include <filesystem>

#include "core/VektorT.h"
#include "ui/GlFenster.h"
#include "ui/Hauptfenster.h"
#include "ui/KoordFenster.h"

namespace {

using plattform::EditFeld;

class Aenderungsdialoge : public HauptfensterTest {
 protected:
  // S is where g meets the plane x - y = 3. g runs through (1-t | t | 0), so 1 - 2t = 3 gives t =
  // -1 and S = (2|-1|0), which the dialog shows. T is built from S and A.
  void SetUp() override {
    HauptfensterTest::SetUp();
    Zahlpunkt("A", "1", "0", "0");
    Zahlpunkt("B", "0", "1", "0");
    Tue(MenuBar1().GGeradePP(), "g", "A", "B");
    Zahlebene("E", "1", "-1", "0", "3");
    Tue(MenuBar1().GErzeugeSchnitt(), "S", "g", "E");
    Tue(MenuBar1().GErzeugeVerschieben(), "T", "S", "A");
  }
  static void Oeffne(const std::string& name) { Doppelklick(h().FiguratLB(), name + " ", true); }
  static KoordFenster& K() { return KoordFenster::Instanz(); }
  static GlFenster& G() { return GlFenster::Instanz(); }
  // The dialog's number fields from the first, as many as there are texts.
  static void Felder(KoordFenster& d, std::initializer_list<const char*> texte) {
    // Fields are filled in order from the first; at() throws when there are more texts than
    // fields.
    Felder({&d.xF(), &d.yF(), &d.zF()}, texte);
  }
  static void Felder(GlFenster& d, std::initializer_list<const char*> texte) {
    Felder({&d.xF(), &d.yF(), &d.zF(), &d.dF()}, texte);
  }
  static void Felder(const std::vector<EditFeld*>& felder, std::initializer_list<const char*> texte) {
    std::size_t i = 0;
    for (const char* t : texte) felder.at(i++)->BenutzerSetztText(t);
  }
  // A missing command throws, so the test fails instead of reading a record that is not there.
  static const BefehlT& Befehl(const std::string& name) {
    for (const BefehlT* b : Befehle())
      if (b->NeuG == name) return *b;
    throw std::logic_error(name);
  }
  // A point made by hand, outside the command list: only a run of the list takes it away.
  static void Zeuge() { Punkt("Zeuge", 9, 9, 9); }
  // The hand-made point vanishes only when the whole list runs again, so its absence shows that
  // the list was executed.
  static bool NeuAusgefuehrt() { return !h().ExistiertFigurat("Zeuge"); }
};

TEST_F(Aenderungsdialoge, Layouts) {
  EXPECT_EQ(K().Title(), "Ändern von Koordinaten");
  EXPECT_EQ(K().Width(), 357);
  EXPECT_EQ(K().Height(), 145);
  EXPECT_EQ(G().Title(), "Änderung der Ebenengleichung");
  EXPECT_EQ(G().Width(), 533);
  EXPECT_EQ(G().Elemente().size(), 10u);
  for (const plattform::Fenster* d : {static_cast<plattform::Fenster*>(&K()), static_cast<plattform::Fenster*>(&G())}) {
    EXPECT_FALSE(d->Visible());
    EXPECT_FALSE(d->Layout().schliessfeld);
    EXPECT_FALSE(d->Layout().menueleisteSichtbar);
    EXPECT_FALSE(d->Layout().groesseVeraenderbar);
  }
  EXPECT_EQ(G().StaticText3().Text(), "z =");
}

TEST_F(Aenderungsdialoge, EveryOpeningSelectsTheFirstFieldsNumber) {
  struct Fall {
    const char* figur;
    Aenderungsdialog& d;  // that it opens
    EditFeld& x;
    EditFeld& z;
  };
  for (const Fall& f : {Fall{"A", K(), K().xF(), K().zF()}, Fall{"E", G(), G().xF(), G().zF()}}) {
    SCOPED_TRACE(f.figur);
    Oeffne(f.figur);
    EXPECT_TRUE(f.x.HatFokus());
    EXPECT_TRUE(f.x.AllesMarkiert());
    // The focus and the number changed by the user: opened again, the first field has both back.
    f.d.BenutzerFokus(&f.z);
    f.x.BenutzerSetztText("9");
    EXPECT_FALSE(f.x.AllesMarkiert());
    Oeffne(f.figur);
    EXPECT_TRUE(f.x.HatFokus());
    EXPECT_TRUE(f.x.AllesMarkiert());
    EXPECT_EQ(f.x.Text(), "1");
    // Each case closes its dialog before the next one opens.
    f.d.AbbrechB_Action();
  }
}

TEST_F(Aenderungsdialoge, CancelLeavesEverything) {
  const auto saetze = Saetze();
  Oeffne("S");
  // Cancel leaves the main window's flag set, whereas OK clears it.
  h().IgnoreReturn = true;
  Zeuge();
  K().AbbrechB().BenutzerKlickt();
  EXPECT_FALSE(K().Visible());
  EXPECT_FALSE(K().Warten);
  EXPECT_EQ(K().AktuellerBefehl, nullptr);
  EXPECT_EQ(Saetze(), saetze);
  EXPECT_EQ(Befehl("S").Kennung, KennungSchnitt);
  EXPECT_FALSE(NeuAusgefuehrt());
  EXPECT_TRUE(h().IgnoreReturn);
}

TEST_F(Aenderungsdialoge, OkRewritesAConstructedPointAndRunsTheList) {
  Oeffne("S");
  EXPECT_EQ(K().xF().Text(), "2");
  Zeuge();
  h().IgnoreReturn = true;
  K().AktualisierenB().BenutzerKlickt();
  const BefehlT& s = Befehl("S");
  // OK turns the intersection into a plain point command. kp holds 0 first and then the three
  // coordinates.
  EXPECT_EQ(s.Kennung, KennungPunkt);
  EXPECT_EQ(s.AltG1, "(2 | -1 | 0)");
  EXPECT_EQ(s.Vektor->kp, (std::array<double, 4>{0, 2, -1, 0}));
  // S's sentence is the fifth, after A, B, g and E.
  EXPECT_EQ(Saetze()[4], "S ist der Punkt mit dem Koordinatentripel: (2 | -1 | 0) ");
  EXPECT_TRUE(NeuAusgefuehrt());
  EXPECT_FALSE(K().Visible());
  EXPECT_FALSE(K().Warten);
  EXPECT_FALSE(h().IgnoreReturn);
}

TEST_F(Aenderungsdialoge, TypedTextsGoIntoTheTriple) {
  Oeffne("A");
  // Comma decimals, sums and fractions are accepted. The texts are kept as typed, joined by " | ",
  // and converted to 2.5, 7.2 and 1/3.
  Felder(K(), {"2,5", "7+1/5", "1/3"});
  K().AktualisierenB_Action();
  const BefehlT& a = Befehl("A");
  EXPECT_EQ(a.AltG1, "(2,5 | 7+1/5 | 1/3)");
  EXPECT_DOUBLE_EQ(a.Vektor->kp[1], 2.5);
  EXPECT_DOUBLE_EQ(a.Vektor->kp[2], 7.2);
  EXPECT_DOUBLE_EQ(a.Vektor->kp[3], 1.0 / 3.0);
  // Everything built from A follows it.
  EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"A", "B", "E", "O", "S", "T", "g"}));

  Oeffne("B");
  // An empty field stays empty in the text and counts as 0.
  Felder(K(), {"", "2", "3"});
  K().AktualisierenB_Action();
  EXPECT_EQ(Befehl("B").AltG1, "( | 2 | 3)");
  EXPECT_EQ(Befehl("B").Vektor->kp[1], 0);
}

TEST_F(Aenderungsdialoge, AReopenedDialogWritesOnlyTheSecondPoint) {
  Oeffne("A");
  // Opening B while A's dialog is open moves the dialog to B, so A's command stays as it was.
  Oeffne("B");
  EXPECT_EQ(K().KoordText().Text(), "Koordinaten des Punktes B");
  Felder(K(), {"5", "5", "5"});
  K().AktualisierenB_Action();
  EXPECT_EQ(Befehl("A").AltG1, "(1|0|0)");
  EXPECT_EQ(Befehl("B").AltG1, "(5 | 5 | 5)");
}

TEST_F(Aenderungsdialoge, PlaneEquationFromTheConvertedNumbers) {
  Oeffne("E");
  // The equation text is built from the converted numbers, so 1/2 appears as 0.5.
  Felder(G(), {"1/2", "-1", "0", "2"});
  G().AktualisierenB_Action();
  const BefehlT& e = Befehl("E");
  EXPECT_EQ(e.Kennung, KennungEbene);
  EXPECT_EQ(e.Gleichung[1], 0.5);
  EXPECT_EQ(e.AltG1, "0.5x + -1y + 0z = 2");
  EXPECT_TRUE(NeuAusgefuehrt());
  EXPECT_FALSE(G().Warten);
}

TEST_F(Aenderungsdialoge, ANormalThatIsZeroIsRefused) {
  const auto saetze = Saetze();
  // A normal of (a|0|0) counts as zero for a = 0 and a = 1/10000, but not for 1/1000: the
  // tolerance lies between 0.0001 and 0.001. A refused input writes nothing, does not run the list
  // and closes the dialog.
  for (const char* a : {"0", "1/10000"}) {
    Oeffne("E");
    Felder(G(), {a, "0", "0", "5"});
    Zeuge();
    G().AktualisierenB_Action();
    EXPECT_EQ(h().HinweisF().Text(), "Die Koeffizienten von x, y, z dürfen nicht alle den Wert null haben.");
    EXPECT_EQ(Saetze(), saetze) << a;
    EXPECT_FALSE(NeuAusgefuehrt());
    EXPECT_FALSE(G().Warten);
    EXPECT_FALSE(G().Visible());
  }
  // Just above the tolerance a plane is written.
  Oeffne("E");
  Felder(G(), {"1/1000", "0", "0", "5"});
  G().AktualisierenB_Action();
  EXPECT_EQ(Befehl("E").AltG1, "0.001x + 0y + 0z = 5");
}

TEST_F(Aenderungsdialoge, ANumberBeyondTheDoubleRangeIsRefused) {
  const auto saetze = Saetze();
  // Four hundred nines lie beyond the double range. Even where two such terms would cancel, as in
  // the plane's d field, the input is refused and nothing changes.
  const std::string neunen(400, '9');
  Oeffne("A");
  Felder(K(), {"1", neunen.c_str(), "0"});
  Zeuge();
  K().AktualisierenB_Action();
  EXPECT_EQ(h().HinweisF().Text(), "Die eingegebene Zahl ist zu groß.");
  EXPECT_EQ(Befehl("A").Kennung, KennungPunkt);
  EXPECT_EQ(Befehl("A").AltG1, "(1|0|0)");
  EXPECT_EQ(Befehl("A").Vektor->kp[2], 0);
  Oeffne("E");
  Felder(G(), {"1", "-1", "0", (neunen + "+-" + neunen).c_str()});
  G().AktualisierenB_Action();
  EXPECT_EQ(h().HinweisF().Text(), "Die eingegebene Zahl ist zu groß.");
  EXPECT_EQ(Saetze(), saetze);
  EXPECT_FALSE(NeuAusgefuehrt());
  EXPECT_FALSE(K().Warten || G().Warten || K().Visible() || G().Visible());
}

TEST_F(Aenderungsdialoge, ACommandThatLeftTheListIsNotWritten) {
  Oeffne("T");
  const BefehlT* t = K().AktuellerBefehl;
  // Deleting the last command and then dropping B lets B's delete command take T's record from the
  // pool. The pointer check shows the dialog's command now is that delete command.
  Menue(MenuBar1().LetztLoeschItem());
  // The delete command of a dropped figure takes the deleted record from the pool.
  Ablegen(h().LoeschF(), "B");
  ASSERT_EQ(Befehle().back(), t);
  Zeuge();
  K().AktualisierenB_Action();
  EXPECT_EQ(t->Kennung, KennungLoesche);
  EXPECT_EQ(t->AltG1, "B");
  EXPECT_FALSE(NeuAusgefuehrt());
  EXPECT_FALSE(K().Warten);
  EXPECT_FALSE(K().Visible());
}

TEST_F(Aenderungsdialoge, ARecycledRecordIsNotWrittenEvenUnderTheSameName) {
  Oeffne("T");
  const BefehlT* t = K().AktuellerBefehl;
  Menue(MenuBar1().LetztLoeschItem());
  // A loaded line takes the deleted record, and it defines a T again.
  Lade("<1>    T ist der Punkt mit dem Koordinatentripel: (7|7|7) \r");
  ASSERT_EQ(&Befehl("T"), t);
  Zeuge();
  K().AktualisierenB_Action();
  EXPECT_EQ(t->AltG1, "(7|7|7)");
  EXPECT_FALSE(NeuAusgefuehrt());
  EXPECT_FALSE(K().Warten);
  EXPECT_FALSE(K().Visible());
}

TEST_F(Aenderungsdialoge, ARestoredCommandIsStillTheOne) {
  Oeffne("T");
  Menue(MenuBar1().LetztLoeschItem());
  // Undo gives back the very command the dialog opened on, so OK writes it and runs the list.
  Menue(MenuBar1().UndoItem());
  K().AktualisierenB_Action();
  EXPECT_EQ(Befehl("T").Kennung, KennungPunkt);
  EXPECT_TRUE(NeuAusgefuehrt());

  // A file line that does not fit its kind takes the deleted record and
  // gives it back unused: restored, it is still the command the dialog opened on.
  Oeffne("T");
  Menue(MenuBar1().LetztLoeschItem());
  // The broken triple makes the line fail to fit its kind, so the record goes back to the pool
  // unused.
  Lade("<1>    Q ist der Punkt mit dem Koordinatentripel: (1|2 \r");
  Menue(MenuBar1().UndoItem());
  Felder(K(), {"4", "5", "6"});
  Zeuge();
  K().AktualisierenB_Action();
  EXPECT_EQ(Befehl("T").AltG1, "(4 | 5 | 6)");
  EXPECT_TRUE(NeuAusgefuehrt());
}

TEST_F(Aenderungsdialoge, AfterDeletingEverythingOkChangesNothing) {
  Oeffne("E");
  // Answering 1 confirms the deletion of everything. The message is taken so that TearDown does
  // not fail on it.
  Skript().Antworte(1);
  Menue(MenuBar1().NeuItem());
  Meldungen();
  Zeuge();
  G().AktualisierenB_Action();
  EXPECT_TRUE(Befehle().empty());
  EXPECT_FALSE(NeuAusgefuehrt());
  EXPECT_FALSE(G().Warten);
}

TEST_F(Aenderungsdialoge, WhileEitherWaitsTheMainWindowExecutesNothing) {
  Oeffne("A");
  Oeffne("E");
  const std::size_t n = Befehle().size();
  // Tu es does nothing while either dialog waits: after K is cancelled G still waits, and only
  // once both are closed is one command added.
  Menue(MenuBar1().NumPunkt());
  h().TuEsButton().BenutzerKlickt();
  K().AbbrechB_Action();
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Befehle().size(), n);
  EXPECT_TRUE(G().Warten);
  G().AbbrechB_Action();
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Befehle().size(), n + 1);
}

TEST_F(Aenderungsdialoge, ReturnIsOkEscapeAndACloseRequestAreCancel) {
  // From any field; the main window's latch plays no part.
  struct Fall {
    const char* figur;
    EditFeld& feld;
    const char* taste;  // empty: the window is asked to close
    bool ok;
  };
  for (const Fall& fall :
       {Fall{"A", K().zF(), "\r", true}, Fall{"E", G().dF(), "\r", true}, Fall{"A", K().yF(), "\x1b", false},
        Fall{"E", G().xF(), "\x1b", false}, Fall{"A", K().xF(), "", false}, Fall{"E", G().zF(), "", false}}) {
    SCOPED_TRACE(std::string(fall.figur) + " " + fall.feld.Name() + " " + fall.taste);
    Oeffne(fall.figur);
    Aenderungsdialog& d = fall.figur == std::string("A") ? static_cast<Aenderungsdialog&>(K()) : G();
    Zeuge();
    if (*fall.taste) {
      d.BenutzerFokus(&fall.feld);
      d.BenutzerTaste(fall.taste);
    } else {
      P().BenutzerSchliesst(d);
      EXPECT_EQ(P().FindeFenster(d.Klassenname()), &d);
    }
    EXPECT_FALSE(d.Warten);
    EXPECT_FALSE(d.Visible());
    // Only OK writes and executes the list again.
    EXPECT_EQ(NeuAusgefuehrt(), fall.ok);
  }
  // Only the first case, Return in A's z field, wrote A, and it used the spaced separators of a
  // written triple.
  EXPECT_EQ(Befehl("A").AltG1, "(1 | 0 | 0)");
  // Other keys do nothing.
  Oeffne("A");
  K().BenutzerFokus(&K().xF());
  // A digit key neither confirms nor cancels, so the dialog keeps waiting.
  K().BenutzerTaste("7");
  EXPECT_TRUE(K().Warten);
}

}  // namespace
