#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Steuerelement.h"

class BefehlT;
class Beschreibungsteil;
struct Satzlesung;

// The command list: its commands in order, the pool of command records, which
// is the undo stack too, and the numbered text of the list with the rows of
// the box that shows it. Every change of the list goes through here, and each
// keeps the text as cheaply as it can: a command appended is one line more,
// one removed takes its line out, any other change has the next display write
// the text anew. Outside, the commands are read only.
class Befehlsliste {
 public:
  // teil gives a new record its vector and the line end, and the command
  // list box, which shows the lines of the text, among the controls the
  // main window handed down.
  explicit Befehlsliste(Beschreibungsteil& teil);
  ~Befehlsliste();
  Befehlsliste(const Befehlsliste&) = delete;
  Befehlsliste& operator=(const Befehlsliste&) = delete;

  // The first command, none for an empty list.
  const BefehlT* Erster() const { return erster_; }
  // The top of the undo stack: the command deleted last, none when it is empty.
  const BefehlT* Lager() const { return lager_; }
  // "<n>    ", the sentence and CR for each command, as the box shows it.
  const std::string& Text() const { return zeilen_.Text(); }
  // The first command in list order whose NeuG is name, none when no command has it.
  const BefehlT* Finde(std::string_view name) const;
  // Whether the record is one of the list's: not in the pool, not on the undo stack.
  bool Enthaelt(const BefehlT& b) const;
  // The number of records ever made.
  std::size_t Satzzahl() const { return anzahl_; }
  // The sentence of a command with these fields, ending in one blank; one
  // blank alone for a kind outside the table.
  static std::string Satz(int Kennung, std::string_view NeuG, std::string_view AltG1, std::string_view AltG2,
                          std::string_view AltG3);

  // The record for a new command, which the caller fills and appends: the
  // command deleted last is used up first.
  BefehlT& Neu();
  // A record that is in no list onto the undo stack.
  void Einlagern(BefehlT& b);

  // A record that is in no list at the end.
  void Anhaengen(BefehlT& b);
  // A command read from a file line at the end, when the reading fits;
  // otherwise nothing changes, the undo stack included.
  bool Anhaengen(const Satzlesung& gelesen);
  // A record that is in no list right after the n-th command (after the
  // first for n of 1 or less); the list holds at least n commands.
  void Einfuegen(BefehlT& b, int n);
  // The n-th command (from 1) onto the undo stack, and the list shown;
  // nothing for an n beyond the list.
  void Entferne(std::size_t n);
  // The last command onto the undo stack, and the list shown: whether there was one.
  bool EntferneLetzten();
  // The last command right after the n-th (n from 1), unless it stands
  // there or before already: whether it moved.
  bool VerschiebeLetzten(int n);
  // The command deleted last back at the end, its row shown; nothing when
  // the undo stack is empty.
  void Wiederherstellen();
  // A command of the list changed in place by aendere.
  void Aendere(const BefehlT& b, const std::function<void(BefehlT&)>& aendere);
  // The whole list onto the undo stack, its first command on top.
  void Leeren();
  // An empty list, as at a fresh start: the commands are dropped, not stacked.
  void Verwerfen();

  // The text of the list as it stands in the box: written anew only when the
  // list changed since it was last shown.
  void Zeige();
  // The same, with the row of the last command in view: one just appended.
  void ZeigeLetzten();

 private:
  BefehlT* NeuerSatz();
  // Any change but appending: the next display writes the whole text.
  void Geaendert();
  // Whether the text is the list's as it stands.
  bool TextZeigtListe() const { return textStimmt_ && textEnde_ == ende_; }
  // The text made anew from the whole list.
  void Schreibe();
  // The box's rows set again to the text's lines; the box keeps its place.
  void ZeigeZeilen();
  // The command weg at line zeile (from 0), behind davor or at the front,
  // goes onto the undo stack, and the list is shown: a text that showed the
  // list before loses the line, the rest renumbered, instead of being made anew.
  void NimmHeraus(BefehlT* davor, BefehlT& weg, std::size_t zeile);

  Beschreibungsteil& teil_;
  BefehlT* erster_ = nullptr;
  BefehlT* lager_ = nullptr;
  // The list's last command, where known: found by showing the whole list
  // and kept by appending. None after any other change of the list.
  BefehlT* ende_ = nullptr;
  plattform::Zeilentext zeilen_;
  // Whether the text shows the list up to textEnde_, its last line's
  // command, with nothing changed before it; then one appended command adds
  // one line, and with none appended the text is the list's.
  bool textStimmt_ = false;
  const BefehlT* textEnde_ = nullptr;
  // A record that was made for a file line that could not be read: it holds
  // no command, so it must not become an undo entry. Neu hands it out when
  // the undo stack is empty.
  BefehlT* ungenutzt_ = nullptr;
  // Every record ever made, in blocks: the records of a loaded list lie one
  // after the other in memory, as the walks along the list go.
  std::vector<std::unique_ptr<BefehlT[]>> bloecke_;
  std::size_t anzahl_ = 0;
};
