// The command list, the pool that is the undo stack, deleting and restoring.

#include <functional>
#include <utility>

#include "Befehlstest.h"
#include "core/VektorT.h"
#include "platform/Steuerelement.h"

namespace {

using V = std::vector<std::string>;

// Fixture over BefehlTest with two shortcuts used below: three point commands A, B and C appended
// in that order, and a named record that is linked into no list.
class Befehlsliste : public BefehlTest {
 protected:
  void DreiBefehle() {
    Befehl(KennungPunkt, "A");
    Befehl(KennungPunkt, "B");
    Befehl(KennungPunkt, "C");
  }
  // Takes a record from ErschaffeB, which hands back the newest pooled record when there is one
  // (see the pool test), and sets only its name. Every other field keeps what the record held, and
  // it joins the list only through Einfuegen or Anhaengen.
  static BefehlT& Frei(const std::string& NeuG) {
    BefehlT* b;
    h().ErschaffeB(b);
    b->NeuG = NeuG;
    return *b;
  }
};

TEST_F(Befehlsliste, AppendingAndInserting) {
  EXPECT_EQ(h().BListe(), nullptr);
  BefehlT& a = Befehl(KennungPunkt, "A");
  EXPECT_EQ(h().BListe(), &a);
  EXPECT_EQ(a.Zeiger(), nullptr);
  BefehlT& b = Befehl(KennungPunkt, "B");
  EXPECT_EQ(a.Zeiger(), &b);
  EXPECT_EQ(b.Zeiger(), nullptr);
  Befehl(KennungPunkt, "C");

  // After the n-th; n of 1 or less puts it after the first.
  h().Befehle().Einfuegen(Frei("X"), 1);
  EXPECT_EQ(Namen(), (V{"A", "X", "B", "C"}));
  // Position 0 is treated like 1: Y lands right after A, in front of the X inserted before it.
  h().Befehle().Einfuegen(Frei("Y"), 0);
  EXPECT_EQ(Namen(), (V{"A", "Y", "X", "B", "C"}));
  // With five commands A, Y, X, B and C, position 5 puts Z after the fifth, at the very end, so
  // Z's Zeiger must close the chain.
  h().Befehle().Einfuegen(Frei("Z"), 5);
  EXPECT_EQ(Namen(), (V{"A", "Y", "X", "B", "C", "Z"}));
  EXPECT_EQ(Befehle().back()->Zeiger(), nullptr);
  // Appended behind the one inserted last, which is no longer C.
  Befehl(KennungPunkt, "W");
  EXPECT_EQ(Namen(), (V{"A", "Y", "X", "B", "C", "Z", "W"}));
}

// Einlagern pushes the record onto BLager and cuts its link. ErschaffeB then returns that same
// record untouched, so every field set here survives the trip through the pool.
TEST_F(Befehlsliste, PoolKeepsEveryFieldAndHandsOutTheNewestFirst) {
  BefehlT& b = Frei("P");
  b.Kennung = KennungEbene;
  b.AltG1 = "1x + 2y + 3z = 4";
  b.AltG2 = "zwei";
  b.AltG3 = "drei";
  b.Gleichung = {0, 1, 2, 3, 4};
  // Vektor(7, 8, 9) stores its coordinates from kp[1] on, which is why the third one is read back
  // as kp[3].
  b.Vektor->Vektor(7, 8, 9);
  h().Befehle().Einlagern(b);
  EXPECT_EQ(h().BLager(), &b);
  EXPECT_EQ(b.Zeiger(), nullptr);
  BefehlT& c = Frei("Q");
  EXPECT_EQ(&c, &b);  // taken back
  EXPECT_EQ(c.AltG1, "1x + 2y + 3z = 4");
  EXPECT_EQ(c.Gleichung[4], 4);
  EXPECT_EQ(c.Vektor->kp[3], 9);
  // The pool is empty again once c was taken, so d is a new record. Pushing c and then d leaves d
  // on top with c behind it, newest first.
  BefehlT& d = Frei("R");
  h().Befehle().Einlagern(c);
  h().Befehle().Einlagern(d);
  EXPECT_EQ(d.Zeiger(), &c);
  EXPECT_EQ(Lager(), (std::vector<const BefehlT*>{&d, &c}));
}

TEST_F(Befehlsliste, HoleBefehlFindsTheFirstCommandOfTheName) {
  const BefehlT* b = nullptr;
  bool found = true;
  // With an empty list nothing matches and found turns false; results come back only through the
  // out parameters.
  h().HoleBefehl("P", b, found);
  EXPECT_FALSE(found);

  BefehlT& erster = Befehl(KennungPunkt, "P");
  Befehl(KennungSchnitt, "S", "g", "E");
  // A later P does not shadow the first one: the search returns the earliest match in the list.
  Befehl(KennungGeradePP, "P", "A", "B");  // defines P again
  h().HoleBefehl("P", b, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(b, &erster);
  h().HoleBefehl("S", b, found);
  EXPECT_EQ(b->Kennung, KennungSchnitt);

  // On a miss b is left as it was, so a caller must check found before using b.
  const BefehlT* vorher = b;
  h().HoleBefehl("p", b, found);  // names tell case apart
  EXPECT_FALSE(found);
  EXPECT_EQ(b, vorher);
}

TEST_F(Befehlsliste, DeletingARowPushesItsCommandAndRenumbers) {
  for (const char* n : {"A", "B", "C", "D", "E"}) Befehl(KennungPunkt, n);
  const BefehlT* dritter = Befehle()[2];
  // ZeigeBefehlsliste fills the box with 0-based rows, so Zeile(2) is the third row, the one for
  // C.
  h().ZeigeBefehlsliste();
  h().LoescheBefehl(h().ProtokollBox().Zeile(2));
  EXPECT_EQ(Namen(), (V{"A", "B", "D", "E"}));
  EXPECT_EQ(h().BLager(), dritter);
  // D moved up from <4> to <3>. A row is the number in angle brackets, four spaces, then the
  // sentence.
  EXPECT_EQ(h().ProtokollBox().Zeile(2).substr(0, 8), "<3>    D");

  // A bare "<1>" is enough. A now goes on top of the pool, so C becomes its second entry.
  h().LoescheBefehl("<1>");
  EXPECT_EQ(Namen(), (V{"B", "D", "E"}));
  EXPECT_EQ(Lager()[1], dritter);
}

TEST_F(Befehlsliste, EveryChangeKeepsTheTextAsARebuildMakesIt) {
  // Rows whose numbers lose a digit, at the front, the middle and the end; a
  // list appended to without being shown, one moved and one edited in place
  // are written anew at the next display.
  auto neuaufgebaut = [] {
    // Each row is the 1-based number, four spaces and the command's sentence, ended by a carriage
    // return, so an empty list gives an empty text.
    std::string text;
    int n = 0;
    for (const BefehlT* b : Befehle()) text += "<" + std::to_string(++n) + ">    " + Satz(*b) + "\r";
    return text;
  };
  // 120 commands give one-, two- and three-digit row numbers, and the alternating kinds give
  // sentences of different lengths.
  for (int i = 1; i <= 120; ++i) Befehl(i % 2 ? KennungPunkt : KennungZeichneAlles, "P" + std::to_string(i));
  h().ZeigeBefehlsliste();
  // Each step is named, so a failed comparison tells which change left the text or the box behind.
  const std::vector<std::pair<const char*, std::function<void()>>> schritte = {
      {"<100>", [] { h().LoescheBefehl("<100>"); }},
      {"<10>", [] { h().LoescheBefehl("<10>"); }},
      {"<1>", [] { h().LoescheBefehl("<1>"); }},
      {"<117>, the last", [] { h().LoescheBefehl("<117>"); }},
      {"the last", [] { h().LoescheLetztenBefehl(); }},
      {"restored", [] { h().Restore(); }},
      {"appended unshown", [] { Befehl(KennungPunkt, "Q"); }},
      {"<50> after that", [] { h().LoescheBefehl("<50>"); }},
      {"<116>", [] { h().LoescheBefehl("<116>"); }},
      {"moved behind <3>",
       [] {
         // VerschiebeLetzten returns whether it moved; with 115 commands position 3 exists, so it
         // must succeed.
         EXPECT_TRUE(h().Befehle().VerschiebeLetzten(3));
         h().ZeigeBefehlsliste();
       }},
      {"<5> after that", [] { h().LoescheBefehl("<5>"); }},
      {"edited in place",
       [] {
         // Index 1 is P3, because deleting <1> removed P1 and left P2 at the head of the list.
         h().Befehle().Aendere(*Befehle()[1], [](BefehlT& b) { b.AltG1 = "(9|9|9)"; });
         h().ZeigeBefehlsliste();
       }},
      {"the last after that", [] { h().LoescheLetztenBefehl(); }},
  };
  for (const auto& [name, schritt] : schritte) {
    schritt();
    // Q was appended without a display, so text and box are not compared here; the next deletion
    // must write Q's row as well.
    if (std::string(name) == "appended unshown") continue;
    EXPECT_EQ(h().Protokoll(), neuaufgebaut()) << name;
    V zeilen;
    // Splits at each carriage return. The last row also ends with one, so no empty trailing row
    // appears, and the box must match row for row.
    for (std::size_t a = 0, e; (e = h().Protokoll().find('\r', a)) != std::string::npos; a = e + 1)
      zeilen.push_back(h().Protokoll().substr(a, e - a));
    EXPECT_EQ(h().ProtokollBox().Zeilen(), zeilen) << name;
  }
  // Count: 120 minus five deletions leaves 115, the restore and Q make 117, three more deletions
  // leave 114, and the final one leaves 113.
  EXPECT_EQ(Befehle().size(), 113u);
  EXPECT_EQ(Satz(*Befehle()[1]), "P3 ist der Punkt mit dem Koordinatentripel: (9|9|9) ");
}

TEST_F(Befehlsliste, RowsThatDeleteNothing) {
  DreiBefehle();
  // Each of these rows either has no plain positive number within range or has something around
  // the brackets, including a number too long for an int. None of them may delete a command or
  // push anything onto the pool.
  for (const char* zeile : {"", "<>", "<0>", "<4>", "<-1>", "< 2>", "<2", "2>", "x<2>", "<2x>", "<99999999999999999999>"})
    h().LoescheBefehl(zeile);
  EXPECT_EQ(Namen(), (V{"A", "B", "C"}));
  EXPECT_EQ(h().BLager(), nullptr);
  // IstBefehlszeile accepts a row that starts with <n> and goes on with text, and rejects a row
  // with anything before the bracket.
  EXPECT_TRUE(HauptF::IstBefehlszeile("<12>    Zeichne alles "));
  EXPECT_FALSE(HauptF::IstBefehlszeile("a<2>"));
}

TEST_F(Befehlsliste, DeletingTheLastAndRestoringInOrder) {
  h().LoescheLetztenBefehl();  // empty list: nothing at all
  h().Restore();               // empty pool: nothing
  EXPECT_EQ(h().BListe(), nullptr);

  DreiBefehle();
  // LoescheLetztenBefehl also empties the LastInfoF field.
  h().LastInfoF().SetzeText("C ist der Punkt");
  h().LoescheLetztenBefehl();
  EXPECT_EQ(h().LastInfoF().Text(), "");
  h().LoescheLetztenBefehl();
  EXPECT_EQ(Namen(), (V{"A"}));
  // Restore takes the newest pooled record first: B, then C. So the list returns to A, B, C and C
  // is numbered <3> again.
  h().Restore();
  h().Restore();
  EXPECT_EQ(Namen(), (V{"A", "B", "C"}));
  EXPECT_EQ(h().Protokoll().substr(h().Protokoll().find("<3>"), 8), "<3>    C");

  // One command alone, then the list is empty.
  h().LoescheLetztenBefehl();
  h().LoescheLetztenBefehl();
  // The third deletion removes the only command left: BListe becomes null and the text loses every
  // row, with no carriage return remaining.
  h().LoescheLetztenBefehl();
  EXPECT_EQ(h().BListe(), nullptr);
  EXPECT_EQ(h().Protokoll(), "");
}

TEST_F(Befehlsliste, ARestoredCommandGoesToTheEnd) {
  for (const char* n : {"A", "B", "C", "D", "E"}) Befehl(KennungPunkt, n);
  h().LoescheBefehl("<2>");
  h().Restore();
  // Restore appends at the end and does not put B back in its old place.
  EXPECT_EQ(Namen(), (V{"A", "C", "D", "E", "B"}));
}

TEST_F(Befehlsliste, ANewCommandUsesUpTheMostRecentlyDeleted) {
  DreiBefehle();
  h().LoescheBefehl("<1>");  // A
  h().LoescheBefehl("<1>");  // B
  // N reuses B's record, the most recently deleted one, so only A remains in the pool. The kind
  // set by Befehl overwrites what B held.
  BefehlT& neu = Befehl(KennungPunkt, "N");
  EXPECT_EQ(neu.Kennung, KennungPunkt);
  h().Restore();
  EXPECT_EQ(Namen(), (V{"C", "N", "A"}));
  // The pool is empty now, so this Restore changes nothing.
  h().Restore();
  EXPECT_EQ(Namen(), (V{"C", "N", "A"}));
}

TEST_F(Befehlsliste, TheBoxShowsTheLinesOfTheTextAfterEveryChange) {
  // Ten commands, so that deleting the first moves every later row's start.
  std::string datei = "<1>    A ist der Punkt mit dem Koordinatentripel: (1|2|3) \r";
  // Nine draw rows follow one point, each ended by a carriage return like the rows of a loaded
  // file.
  for (int n = 2; n <= 10; ++n) datei += "<" + std::to_string(n) + ">    Zeichne alles \r";
  const std::vector<std::pair<const char*, std::function<void()>>> schritte = {
      {"geladen", [&] { h().Befehlslisteeinlesen(datei); }},
      {"erste geloescht", [] { h().LoescheBefehl("<1>"); }},
      {"wiederhergestellt", [] { h().Restore(); }},
      {"letzte geloescht", [] { h().LoescheLetztenBefehl(); }},
      {"aufgezeichnet", [] { h().Aufzeichnen(KennungZeige, Felder("", "A", "", "")); }},
      {"alles geloescht", [] { h().AllesLoeschen(); }},
  };
  for (const auto& [name, schritt] : schritte) {
    schritt();
    V zeilen;
    const std::string& text = h().Protokoll();
    // Unlike the split in the rebuild test, a final row without a carriage return is still
    // counted, and an empty text yields no rows, which matches the empty list after AllesLoeschen.
    for (std::size_t a = 0; a < text.size();) {
      const std::size_t cr = std::min(text.find('\r', a), text.size());
      zeilen.push_back(text.substr(a, cr - a));
      a = cr + 1;
    }
    // One row per command ties the length of the text to the list.
    EXPECT_EQ(zeilen.size(), Befehle().size()) << name;
    EXPECT_EQ(h().ProtokollBox().Zeilen(), zeilen) << name;
  }
}

TEST_F(Befehlsliste, CommandRecordsKeepEverythingButTheirLink) {
  ASSERT_EQ(h().BLager(), nullptr);
  BefehlT* b;
  BefehlT* c;
  h().ErschaffeB(b);
  h().ErschaffeB(c);
  // Each fresh record owns a separate vector and starts unlinked with a zero equation.
  ASSERT_NE(b->Vektor, nullptr);
  EXPECT_NE(b->Vektor, c->Vektor);
  EXPECT_EQ(b->Zeiger(), nullptr);
  for (double g : b->Gleichung) EXPECT_EQ(g, 0);

  b->NeuG = "P";
  b->AltG1 = "(1|2|3)";
  b->AltG2 = "x";
  b->AltG3 = "y";
  b->Kennung = 9;
  b->Gleichung = {0, 1, 2, 3, 4};
  b->Vektor->Vektor(1, 2, 3);
  VektorT* v = b->Vektor;
  h().Befehle().Anhaengen(*b);
  h().Befehle().Anhaengen(*c);
  h().LoescheBefehl("<1>");
  EXPECT_EQ(b->Zeiger(), nullptr);  // onto an empty pool, though c followed it in the list
  h().LoescheLetztenBefehl();
  // c, deleted as the last command, lies on top of the pool and points at b.
  EXPECT_EQ(c->Zeiger(), b);
  EXPECT_EQ(h().BLager(), c);

  BefehlT* x;
  h().ErschaffeB(x);
  // ErschaffeB pops newest first, c and then b. Afterwards the pool is empty, and b comes back
  // with every field and its own vector.
  EXPECT_EQ(x, c);
  h().ErschaffeB(x);
  EXPECT_EQ(x, b);
  EXPECT_EQ(x->Zeiger(), nullptr);
  EXPECT_EQ(h().BLager(), nullptr);
  EXPECT_EQ(x->NeuG, "P");
  EXPECT_EQ(x->AltG1, "(1|2|3)");
  EXPECT_EQ(x->AltG2, "x");
  EXPECT_EQ(x->AltG3, "y");
  EXPECT_EQ(x->Kennung, 9);
  EXPECT_EQ(x->Gleichung, (std::array<double, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(x->Vektor, v);
  EXPECT_EQ(x->Vektor->Vektor2String(), "(1|2|3)");

  // A record that lost its vector gets one from the vector pool.
  VektorT* frei;
  // The vector is pooled before the record loses its own, so frei is the newest pooled vector when
  // ErschaffeB has to supply one.
  h().ErschaffeV(frei);
  frei->Einlagern();
  x->Vektor = nullptr;
  h().Befehle().Einlagern(*x);
  h().ErschaffeB(x);
  EXPECT_EQ(x->Vektor, frei);
}

}  // namespace
