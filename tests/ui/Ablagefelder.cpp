// The delete and collection fields, the clipboard buttons, the decimals and
// the about message.

#include "ui/Hauptfenster.h"

namespace {

class Ablagefelder : public HauptfensterTest {
 protected:
  // Rows of the figure list begin with the name and then spaces, so "g " matches g and not a
  // longer name beginning with g. With no match the test fails, and the empty string that comes
  // back is dropped like an unknown name.
  static std::string Zeile(const plattform::ListBox& liste, const std::string& anfang) {
    for (const std::string& z : liste.Zeilen())
      if (z.rfind(anfang, 0) == 0) return z;
    ADD_FAILURE() << liste.Name() << " hat keine Zeile " << anfang;
    return {};
  }
  // Five commands, numbered <1> to <5> in the protocol: three points, the line g through A and B,
  // and the plane E through A, B and C.
  void Fuenf() {
    Zahlpunkt("A", "1", "0", "0");
    Zahlpunkt("B", "0", "1", "0");
    Zahlpunkt("C", "0", "0", "1");
    Tue(MenuBar1().GGeradePP(), "g", "A", "B");
    Tue(MenuBar1().GEbenePPP(), "E", "A", "B", "C");
  }
};

TEST_F(Ablagefelder, ACommandRowIsDeletedAndTheListRunsAgain) {
  Fuenf();
  // Dropping the row of command <3>, the point C, deletes that command and runs the list again.
  // Four sentences remain, and g moves up to <3>.
  Ablegen(h().LoeschF(), Zeile(h().ProtokollBox(), "<3>"));
  EXPECT_EQ(Saetze().size(), 4u);
  EXPECT_EQ(h().ProtokollBox().Zeilen()[2].rfind("<3>    g wird", 0), 0u);
  EXPECT_EQ(h().LoeschF().Text(), "");
  // The plane needs the point C that is gone.
  EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"A", "B", "O", "g"}));
  // Undo brings the deleted command for C back, and its sentence comes back at the end.
  Menue(MenuBar1().UndoItem());
  EXPECT_EQ(Saetze().back(), "C ist der Punkt mit dem Koordinatentripel: (0|0|1) ");
}

TEST_F(Ablagefelder, AFigureRowDeletesTheFigureAndRecordsIt) {
  Fuenf();
  // Zeuge stays because deleting a figure does not run the list again.
  Punkt("Zeuge", 9, 9, 9);  // outside the list
  Ablegen(h().LoeschF(), Zeile(h().FiguratLB(), "g "));
  EXPECT_EQ(Figurennamen(), (std::vector<std::string>{"O", "A", "B", "C", "E", "Zeuge"}));
  EXPECT_EQ(Saetze().back(), "Loesche das Figurat: g ");
  EXPECT_EQ(Befehle().back()->NeuG, "");
  EXPECT_TRUE(h().ExistiertFigurat("Zeuge")) << "not executed again";
}

TEST_F(Ablagefelder, TheOriginLivesForEver) {
  Ablegen(h().LoeschF(), Zeile(h().FiguratLB(), "O "));
  // Deleting O shows only the message and records no command.
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Der Ursprung O - er lebet ewiglich..."});
  EXPECT_EQ(Figurennamen(), std::vector<std::string>{"O"});
  EXPECT_TRUE(Befehle().empty());
}

TEST_F(Ablagefelder, ATypedNameActsLikeADroppedRow) {
  Fuenf();
  // Of the typed text only C stays in the field, and nothing is deleted until the mouse leaves it.
  Tippe(h().LoeschF(), "xyC");
  EXPECT_EQ(h().LoeschF().Text(), "C");
  h().LoeschF().BenutzerMausVerlaesst();
  EXPECT_EQ(Saetze().back(), "Loesche das Figurat: C ");
  EXPECT_EQ(h().LoeschF().Text(), "");
}

TEST_F(Ablagefelder, NothingForAnEmptyFieldOrAnUnknownName) {
  Fuenf();
  h().LoeschF().BenutzerMausVerlaesst();
  // A dropped row of an unknown figure deletes nothing, and the field is emptied anyway.
  Ablegen(h().LoeschF(), "Q              Punkt");
  EXPECT_EQ(Saetze().size(), 5u);
  EXPECT_EQ(h().LoeschF().Text(), "");
}

TEST_F(Ablagefelder, ACollectionTakesEachFigureOnce) {
  Fuenf();
  Zahlpunkt("D", "1", "1", "1");
  Tue(MenuBar1().FiguratDreieck(), "T", "A", "B", "C");
  // The collection menu opens the input bar that a drop into the collection field needs.
  Menue(MenuBar1().FiguratSammlung());
  // The second g is ignored and the triangle T is not taken, so the collection ends as ",A,g,E,O":
  // each name follows a comma.
  for (const char* name : {"A ", "g ", "g ", "E ", "T ", "O "}) {
    Ablegen(h().SammelF(), Zeile(h().FiguratLB(), name));
    EXPECT_EQ(h().SammelF().Text(), "");
  }
  EXPECT_EQ(h().AktuelleSammlung, ",A,g,E,O");
  EXPECT_EQ(h().LastInfoF().Text(), "Sammelobjekte:\rA,g,E,O");
  h().GnameF().BenutzerSetztText("Z");
  // Running the command with the name Z writes the collection and empties it.
  h().TuEsButton().BenutzerKlickt();
  EXPECT_EQ(Saetze().back(), "Z ist die Sammlung der Figurat: A,g,E,O ");
  EXPECT_EQ(h().AktuelleSammlung, "");
}

TEST_F(Ablagefelder, ACollectionNeedsItsInputBar) {
  Fuenf();
  // With the line's input bar open instead, a dropped row is ignored.
  Menue(MenuBar1().GGeradePP());
  Ablegen(h().SammelF(), Zeile(h().FiguratLB(), "A "));
  EXPECT_EQ(h().SammelF().Text(), "");
  EXPECT_EQ(h().AktuelleSammlung, "");
}

TEST_F(Ablagefelder, ClipboardButtons) {
  Fuenf();
  h().BefListe2ClipbB1().BenutzerKlickt();
  const std::string liste = P().Zwischenablage();
  EXPECT_EQ(liste, "\r" + h().Protokoll());
  EXPECT_EQ(liste.rfind("\r<1>    A ist", 0), 0u);
  EXPECT_EQ(liste.back(), '\r');
  h().Beschr2ClipbB().BenutzerKlickt();
  EXPECT_EQ(P().Zwischenablage(), "\r" + h().InfoF().Text());
}

TEST_F(Ablagefelder, DecimalsApplyToTextsWrittenAfterwards) {
  Zahlpunkt("A", "1/3", "0", "0");
  const std::string vorher = Saetze().front();
  // Choice 3 sets three decimals. Only sentences written afterwards use them, so 2/3 reads 0.667
  // while A's earlier sentence is unchanged.
  h().PopupMenu1().BenutzerWaehlt(3);
  EXPECT_EQ(h().Dezimalen, 3);
  Zahlpunkt("B", "2/3", "0", "0");
  EXPECT_EQ(h().LastInfoF().Text(), "");
  EXPECT_EQ(Saetze().front(), vorher);
  EXPECT_EQ(Saetze().back(), "B ist der Punkt mit dem Koordinatentripel: (0.667|0|0) ");
  // Choice 0 leaves the decimals at 3.
  h().PopupMenu1().BenutzerWaehlt(0);
  EXPECT_EQ(h().Dezimalen, 3);
}

TEST_F(Ablagefelder, AboutMessage) {
  h().SprachInfoB().BenutzerKlickt();
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Figurat3D - EntwicklungsVersion 0.1\r\rFehlermeldungen und "
                                                  "Anregungen bitte schicken an\rdas Entwicklerteam von Figurat3D."});
}

}  // namespace
