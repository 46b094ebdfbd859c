#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "commands/Befehlsarten.h"
#include "commands/Befehlsliste.h"
#include "graphics/Grafikteil.h"
#include "platform/Steuerelement.h"

class BefehlT;
struct Satzlesung;

// The command list's part of the main window: the list (Befehlsliste), the
// kinds' key phrases and the actions typed or replayed.
class Befehlsteil : public Grafikteil {
 public:
  static Befehlsteil& Instanz() { return static_cast<Befehlsteil&>(Kernteil::Instanz()); }

  ~Befehlsteil() override;

 private:
  Befehlsliste liste_;

 public:
  // The command list, which makes every change of it.
  Befehlsliste& Befehle() { return liste_; }
  const Befehlsliste& Befehle() const { return liste_; }

  // Properties, read only.
  const BefehlT* BListe() const { return liste_.Erster(); }  // first command of the command list
  const std::string& Protokoll() const { return liste_.Text(); }  // the command-list text
  const BefehlT* AktuellerBZeiger() const { return aktuell_; }  // execution cursor
  // The key phrase of each command kind.
  const std::array<std::string, Befehlsart::Kennungen>& BefehlsSchluessel() const { return schluessel_; }
  const BefehlT* BLager() const { return liste_.Lager(); }  // command pool and undo stack
  // Properties the main window sets. The kind the input bars are set up for:
  // chosen by the user in its menu, and 0 again only at a fresh start.
  int AktuelleKennung = 0;
  // The members gathered on its collection field, each after a comma.
  std::string AktuelleSammlung;

  // A record for a new command from the pool.
  void ErschaffeB(BefehlT*& b) { b = &liste_.Neu(); }
  // The number of records ever made (Befehlsteil.cpp).
  std::size_t Arenagroesse() const;
  // The sentence of a command with these fields, ending in one blank.
  static std::string BText(int Kennung, const std::string& NeuG, const std::string& AltG1, const std::string& AltG2,
                           const std::string& AltG3) {
    return Befehlsliste::Satz(Kennung, NeuG, AltG1, AltG2, AltG3);
  }
  // Protokoll made the list's and shown in ProtokollBox.
  void ZeigeBefehlsliste() { liste_.Zeige(); }
  // The first command in list order whose NeuG is name; b is set only when found.
  void HoleBefehl(const std::string& name, const BefehlT*& b, bool& found) const {
    const BefehlT* c = liste_.Finde(name);
    found = c != nullptr;
    if (found) b = c;
  }

  // Reading a sentence (Satzlesen.cpp).
  void ErzeugeBefehlsSchluessel();
  static void Zeile2Vektor(std::string_view text, VektorT& v, bool& ok);
  static void Gleichung2GleichungsFeld(std::string_view text, std::array<double, 5>& G, bool& ok);
  // The kind of a command-list line by its key phrases, 0 when no kind's phrase occurs.
  int Satzart(std::string_view zeile) const;
  // The line read as its kind: the reading by which the kind was found.
  Satzlesung LiesZeile(std::string_view zeile) const;

  // Applying one typed action (Aktion.cpp), the one road by which a command
  // is recorded: Anwenden, then Aufzeichnen when it succeeded.
  void FiguratAktionSingle(std::string NeuG, std::string AltG1, std::string AltG2, std::string AltG3, int K);
  // The kind K applied to the fields f as typed: to a collection as the kind
  // says, else the figure NeuG named, the name tested, and the kind's typed
  // operation called. Whether it succeeded; f is then what is to be recorded.
  bool Anwenden(Felder& f, int K);
  // Records the command of kind K with the fields f at the end of the list
  // and shows the lists anew.
  void Aufzeichnen(int K, const Felder& f);
  // The point connections of the graphics window, through the command list:
  // connecting records the command and executes the list, which makes the
  // connection as every later run will; separating records it and applies it at once.
  void Verbinde(const std::string& A, const std::string& B);
  void Trenne(const std::string& A, const std::string& B);
  // The figure of a name; the empty name never counts as found.
  bool Gefunden(const std::string& name, FiguratT*& g);

  // Actions on collections (Sammlungen.cpp).
  // What the kind does with the collection as its first operand, on both roads.
  void AufSammlung(const Befehlsart& art, const std::string& NeuG, const std::string& sammlung,
                   const std::string& AltG2, const std::string& AltG3);

  // "Ausführen" (TuEs.cpp).
  void TuEs();

  // Points and planes from numbers (Zahleingabe.cpp): the typed operations
  // of their kinds, which read the numeric bar and give f the numbers and
  // their text to be recorded.
  bool DefinierePunkt(Felder& f);
  bool DefiniereEbene(Felder& f);
  // The equation text of a plane command: a "x + " b "y + " c "z = " d, in plain numbers.
  static std::string Gleichungstext(double a, double b, double c, double d);

  // Executing the list again (Wiederholung.cpp).
  // From the origin alone, every command from the first, then the picture redrawn.
  void AnweisungslisteAusfuehren();

  // Restart and clearing everything (Neustart.cpp).
  void Neustart();
  // The whole list onto the undo stack, the figures to the pool, then Neustart.
  void AllesLoeschen();

  // Editing and undo (Bearbeiten.cpp).
  // Whether a text begins with "<", digits and ">", as every row of ProtokollBox does.
  static bool IstBefehlszeile(const std::string& text);
  // Deletes the command whose number the row gives, onto the undo stack.
  void LoescheBefehl(const std::string& zeile);
  void LoescheLetztenBefehl();
  // Appends the most recently deleted command at the end of the list.
  void Restore();

  // The command-list file (Befehlsdatei.cpp).
  // Asks for a file and writes Protokoll into it; False when nothing was written.
  bool SpeichereProtokoll();
  // Resets the figures and loads a file the user chooses.
  void LadeFile();
  // Appends the commands of a command-list text and executes the whole list.
  void Befehlslisteeinlesen(const std::string& text);

 protected:
  // keineEingabe: the main window's step that leaves no input kind chosen
  // and no bar shown, as at the start, so that nothing is left that
  // "Ausführen" or Return would seem to execute. A fresh start takes it.
  explicit Befehlsteil(std::function<void()> keineEingabe);

 private:
  std::function<void()> keineEingabe_;
  const BefehlT* aktuell_ = nullptr;
  std::array<std::string, Befehlsart::Kennungen> schluessel_;
  // The operand bar's action, on a collection as the kind says.
  void FiguratAktion();
  // Every command from the cursor AktuellerBZeiger to the end of the list.
  void BefehlslisteAbarbeiten();
  // One command, by the operations of its kind; nothing recorded.
  void BefehlAusfuehren(const BefehlT& b);
  void LadeProtokoll();
  // The folder of the file last loaded or saved: the file dialogs open there.
  std::string dateiordner_;
  // What the user is told of a typed name that is not allowed or already taken.
  static std::string NameVergeben(const std::string& name) {
    return "Der Figuratname " + name + " ist nicht erlaubt oder bereits für ein anderes Figurat vergeben";
  }
  // A name with "|" is that of a result of an action on a collection.
  static bool Elementname(const std::string& name);
  // Anwenden on single figures, as on each member of a collection.
  bool AufEinzelne(Felder& f, int K);
  // The action K applied to every member of a collection, each result named
  // NeuG|member; the result names, joined by commas.
  std::string AufMitglieder(const std::string& NeuG, const std::string& mitglieder, const std::string& AltG2,
                            const std::string& AltG3, int K);
};
