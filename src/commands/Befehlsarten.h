#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BefehlT;
class Befehlsteil;

// Command kinds (BefehlT::Kennung).
constexpr int KennungPunkt = 9;
constexpr int KennungEbene = 10;
constexpr int KennungGeradePP = 11;
constexpr int KennungGeradePR = 12;
constexpr int KennungEbenePPP = 13;
constexpr int KennungEbenePN = 14;
constexpr int KennungEbenePRR = 15;
constexpr int KennungSchnitt = 16;
constexpr int KennungLotfusspunkt = 17;
constexpr int KennungSpiegelbild = 18;
constexpr int KennungOrthogonale = 19;
constexpr int KennungVerschieben = 20;
constexpr int KennungDrehen = 21;
constexpr int KennungDreieck = 22;
constexpr int KennungTetraeder = 23;
constexpr int KennungMittelsenkrechte = 24;
constexpr int KennungHuelle = 25;
constexpr int KennungKlonen = 30;
constexpr int KennungSammlung = 31;
constexpr int KennungLoesche = 40;
constexpr int KennungZeige = 41;
constexpr int KennungWinkel = 42;
constexpr int KennungAbstand = 43;
constexpr int KennungBeschreibe = 44;
constexpr int KennungHinweis = 45;
constexpr int KennungVerbinde = 46;
constexpr int KennungTrenne = 47;
constexpr int KennungZeichne = 48;
constexpr int KennungRadiere = 49;
constexpr int KennungZeichneAllePunkte = 50;
constexpr int KennungRadiereAllePunkte = 51;
constexpr int KennungRadiereAlleFigurat = 52;
constexpr int KennungRadiereAlleStrecken = 53;
constexpr int KennungRadiereAlles = 54;
constexpr int KennungZeichneAlles = 55;

// The input kinds of Befehlsteil::AktuelleKennung that record the kinds 9 and 10.
constexpr int EingabeFesterPunkt = 1;
constexpr int EingabeFesteEbene = 2;

// How the reader takes the part of a sentence behind its first colon apart.
enum class Lesart {
  Namen,        // one blank-ended name per field, the fields after the first behind a colon each
  Koordinaten,  // the rest of the line is the coordinate text
  Gleichung,    // the rest of the line is the equation text
  Hinweis,      // the rest of the line is the hint
};

// One field of the sentence and the fixed piece that follows it.
struct Satzteil {
  int feld = 0;  // 1 to 3: AltG1 to AltG3; 0: no further field
  std::string_view danach = "";
};

// What a kind does when the first operand of a command is a collection.
enum class Sammlungsfall {
  Keiner,      // its first operand is no figure: it acts as on a single one
  Nichts,      // nothing is done; a typed command is recorded all the same
  Mitglieder,  // member by member: a collection of the results NeuG|member
  Klonen,      // a collection NeuG of the same members, which are shared
  Loeschen,    // the collection is deleted
  Zeigen,      // the collection's one-line description
};

// The operand types of a command: FiguratT::Typ of the figures AltG1 to AltG3
// name, 0 for a text that names none.
struct Typen {
  int t1, t2, t3;
};

// The fields of a command as an operation receives them.
struct Operanden {
  const std::string& NeuG;
  const std::string& AltG1;
  const std::string& AltG2;
  const std::string& AltG3;
};

// A typed command as it is to be recorded, which its operation may set: the
// collection takes its members, the hint its text, a point or a plane typed
// in numbers its numbers and their text.
struct Felder {
  Felder(std::string NeuG, std::string AltG1, std::string AltG2, std::string AltG3)
      : NeuG(std::move(NeuG)), AltG1(std::move(AltG1)), AltG2(std::move(AltG2)), AltG3(std::move(AltG3)) {}

  std::string NeuG;
  std::string AltG1;
  std::string AltG2;
  std::string AltG3;
  double x = 0, y = 0, z = 0;  // a point's coordinates
  std::array<double, 5> Gleichung{};  // a plane's a, b, c, d in 1 to 4
};

// One command kind: its sentence, its key phrase and how its sentence is read;
// what the kind is; and its operations on the two roads, the typed one (the
// input bars, the menu, the graphics window's buttons, the delete field) and
// the replay of the command list. Kinds outside the table do nothing.
struct Befehlsart {
  // What a kind is, the flags of its row.
  enum Merkmal : unsigned {
    // It defines the figure NeuG: its sentence begins with the name, and
    // typed, a name that is not allowed or already taken is refused.
    Definition = 1u << 0,
    // AltG2 is a typed number, the angle: read from the angle field, and
    // refused where it is typed or read when it is no usable number.
    Winkel = 1u << 1,
    // It has no operands: the menu runs it at once, and it stays the chosen
    // kind, its sentence in the bar, so that "Ausführen" runs it again.
    Sofort = 1u << 2,
    // It is typed in numbers: its typed operation reads them from the numeric
    // bar and checks the name as the constructions of points and planes do,
    // in place of the name test of a definition.
    Zahleingabe = 1u << 3,
    // Typed, it takes no automatic number: its command keeps the empty name
    // the delete field gives it.
    OhneNummer = 1u << 4,
  };

  // The operations of both roads, which every row gives. Typed: whether it
  // succeeded and its command is to be recorded as f then stands. Replayed:
  // nothing is ever recorded. The rows whose roads are the same make both
  // from a guard over the operand types and one operation (Befehlsarten.cpp).
  struct Wege {
    using Getippte = bool (*)(Befehlsteil& h, Felder& f, const Typen& t);
    using Wiederholte = void (*)(Befehlsteil& h, const BefehlT& b, const Typen& t);
    constexpr Wege(Getippte getippt, Wiederholte wiederholt) : Getippt(getippt), Wiederholt(wiederholt) {}
    Getippte Getippt;
    Wiederholte Wiederholt;
  };

  // The kinds are numbered 0 to Kennungen - 1; those outside the table do nothing.
  static constexpr int Kennungen = 61;

  int Kennung;
  const char* Name;
  const char* Schluessel;
  Lesart lesart;
  std::string_view vorn;          // the piece before the first field
  std::array<Satzteil, 3> teile;  // the fields in sentence order
  unsigned merkmale;
  Sammlungsfall AufSammlung;
  Wege wege;

  constexpr bool Hat(Merkmal m) const { return (merkmale & m) != 0; }
  // Typed, whether a name that is not allowed or already taken is refused
  // before the operation runs: a definition's, unless typed in numbers.
  constexpr bool PrueftNamen() const { return Hat(Definition) && !Hat(Zahleingabe); }
  constexpr int Felderzahl() const {
    int n = 0;
    while (n < 3 && teile[n].feld != 0) ++n;
    return n;
  }
  // The sentence of a command of this kind, piece by piece: stueck gets the
  // name (of a definition), the fixed pieces and the fields feld[1] to
  // feld[3] in sentence order, and the closing blank.
  template <class Stueck>
  void Satzstuecke(std::string_view NeuG, const std::array<std::string_view, 4>& feld, Stueck&& stueck) const {
    if (Hat(Definition)) stueck(NeuG);
    stueck(vorn);
    for (int i = 0, n = Felderzahl(); i < n; ++i) {
      stueck(feld[teile[i].feld]);
      stueck(teile[i].danach);
    }
    stueck(std::string_view(" "));
  }
  // The row of kind K, nothing for a kind outside the table. Inline: the
  // text of a long list looks up one row for each of its lines.
  static const Befehlsart* Zu(int K) { return K >= 0 && K < Kennungen ? nachKennung[K] : nullptr; }
  // The rows whose sentences begin like satz: its head is the text up to its
  // first colon, or all of it but the closing blank when it has none. The
  // head of a definition's sentence is taken behind the name.
  static const std::vector<const Befehlsart*>& MitKopf(std::string_view satz);
  // The row of the command that the input kind k records: the numeric bars
  // record points and planes, every other input kind its own kind.
  static const Befehlsart* ZurEingabe(int k);
  // Every row, in ascending kind.
  static std::span<const Befehlsart> Alle();

 private:
  // The rows by kind, made with the table.
  static const std::array<const Befehlsart*, Kennungen> nachKennung;
};
