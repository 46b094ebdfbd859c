#pragma once

#include <optional>
#include <string>

#include "core/Aufschub.h"
#include "core/Kernteil.h"
#include "descriptions/Beschreibungstext.h"
#include "descriptions/Hauptbedienung.h"
#include "platform/Steuerelement.h"

// The descriptions' part of the main window: the description buffer and the
// one-line descriptions.
class Beschreibungsteil : public Kernteil {
 public:
  static Beschreibungsteil& Instanz() { return static_cast<Beschreibungsteil&>(Kernteil::Instanz()); }

  // Properties the commands and the main window set.
  Beschreibungstext InfoFenster;  // the description text, newest first
  bool ProtokollAn = false;       // description mode
  bool doppelklick = false;       // a double click asks for the description in a box
  // Whether the command list runs; the descriptions and the picture wait for
  // the end of the run with their refreshes.
  Aufschub Befehlslauf;

  // The detailed description of a triangle or tetrahedron into the description buffer.
  void BeschreibeEck(const std::string& name, bool& ok);

  // The description field shows the buffer (Beschreibungspuffer.cpp).
  void InfoAktualisieren();

  // The output commands (Ausgabe.cpp).
  // The one-line description of an existing figure.
  void ZeigeFigurat(const std::string& name);
  // The one-line description of every figure, in list order.
  void AlleFiguratZeigen();
  void HinweisAusgabe(const std::string& text);

  // The main window's controls, as it handed them down.
  const Hauptbedienung& Bedienung() const { return *bedienung_; }

 protected:
  // Entering a figure writes its one-line description.
  Beschreibungsteil();
  // A text in front of the description buffer.
  void InsInfofenster(const std::string& text);
  // One-line descriptions (Einzeiler.cpp), by the figure's own Ausgabe.
  std::string Punktausgabe(const FiguratT& g) const;
  std::string Geradenausgabe(const FiguratT& g) const;
  std::string EbenenAusgabe(const FiguratT& g) const;
  std::string Dreieckausgabe(const FiguratT& g) const;
  std::string Tetraederausgabe(const FiguratT& g) const;
  std::string Zahlausgabe(const FiguratT& g) const;

  // The main window hands its controls down once they exist, before anything reads them.
  void Uebergib(const Hauptbedienung& bedienung) { bedienung_.emplace(bedienung); }

 private:
  std::optional<Hauptbedienung> bedienung_;
  friend class FiguratT;
};
