/*
 * Runs the platform in memory, with no widgets. Window peers give a canvas control a surface that
 * records each draw call, and every other control a peer that ignores changes. Aufzeichnung
 * reaches that surface through a canvas's Graphics. SkriptDialoge logs every box it is asked to
 * show and answers from queues, front first; when a queue is empty it sets the no-answer flag and
 * answers 2 or nothing.
 */
#include "platform/headless/HeadlessPlattform.h"

#include <algorithm>

namespace plattform::headless {

namespace {

class CanvasPeer : public ElementPeer {
 public:
  void Geaendert() override {}
  Zeichenflaeche* Grafik() override { return &flaeche; }
  AufzeichnendeZeichenflaeche flaeche;
};

class StillerPeer : public ElementPeer {
 public:
  void Geaendert() override {}
};

class FensterPeerOhneWidget : public FensterPeer {
 public:
  void Geaendert() override {}
  std::unique_ptr<ElementPeer> ErzeugeElement(Steuerelement& element) override {
    // Only canvas controls get a drawing surface; every other kind gets a peer that does nothing.
    if (element.Typ() == Art::Canvas) return std::make_unique<CanvasPeer>();
    return std::make_unique<StillerPeer>();
  }
};

}  // namespace

void AufzeichnendeZeichenflaeche::Neu(Primitiv::Art art, int a, int b, int c, int d, std::string text) {
  // Each entry copies the pen state at the time of the call, so a later colour change leaves
  // earlier entries as they were.
  aufzeichnung_.push_back({art, farbe_, stiftbreite_, textgroesse_, a, b, c, d, std::move(text)});
}

void AufzeichnendeZeichenflaeche::Linie(int x1, int y1, int x2, int y2) { Neu(Primitiv::Art::Linie, x1, y1, x2, y2); }

void AufzeichnendeZeichenflaeche::Oval(int links, int oben, int breite, int hoehe) {
  Neu(Primitiv::Art::Oval, links, oben, breite, hoehe);
}

// Text keeps x and y in a and b; c and d stay zero.
void AufzeichnendeZeichenflaeche::Text(const std::string& text, int x, int y) { Neu(Primitiv::Art::Text, x, y, 0, 0, text); }

void AufzeichnendeZeichenflaeche::Loeschen() { Neu(Primitiv::Art::Loeschen, 0, 0, 0, 0); }

std::vector<Primitiv> AufzeichnendeZeichenflaeche::SeitLoeschen() const {
  // Searches backwards for the last clear. base() points one past the match, so the result starts
  // after it; with no clear, base() is begin and the whole recording is returned. Example: Line,
  // Clear, Oval gives Oval.
  auto letztes = std::find_if(aufzeichnung_.rbegin(), aufzeichnung_.rend(),
                              [](const Primitiv& p) { return p.art == Primitiv::Art::Loeschen; });
  return {letztes.base(), aufzeichnung_.end()};
}

void SkriptDialoge::MsgBox(const std::string& text) { gezeigt_.push_back({Box::Art::Ok, text}); }

int SkriptDialoge::Frage(Box::Art art, const std::string& text, int vorgabe) {
  gezeigt_.push_back({art, text, vorgabe});
  if (antworten_.empty()) {
    ohneAntwort_ = true;
    return 2;
  }
  const int a = antworten_.front();
  antworten_.pop_front();
  // A scripted Return is replaced by the question's default, so Return on a yes/no/cancel question
  // gives 6.
  return a == mitReturn ? vorgabe : a;
}

int SkriptDialoge::FrageJaNeinAbbrechen(const std::string& text) { return Frage(Box::Art::JaNeinAbbrechen, text, 6); }

int SkriptDialoge::FrageOkAbbrechen(const std::string& text) { return Frage(Box::Art::OkAbbrechen, text, 2); }

std::optional<std::string> SkriptDialoge::NaechsteDatei() {
  if (dateien_.empty()) {
    ohneAntwort_ = true;
    return std::nullopt;
  }
  auto pfad = dateien_.front();
  dateien_.pop_front();
  return pfad;
}

std::optional<std::string> SkriptDialoge::DateiOeffnen(const std::string& ordner) {
  gezeigt_.push_back({Box::Art::Oeffnen, "", 0, ordner});
  return NaechsteDatei();
}

std::optional<std::string> SkriptDialoge::DateiSpeichern(const std::string& ordner, const std::string& vorschlag,
                                                         const std::string&) {
  gezeigt_.push_back({Box::Art::Speichern, vorschlag, 0, ordner});
  return NaechsteDatei();
}

std::vector<std::string> SkriptDialoge::NimmMeldungen() {
  std::vector<std::string> texte;
  for (const Box& b : gezeigt_)
    if (b.art != Box::Art::Oeffnen && b.art != Box::Art::Speichern) texte.push_back(b.text);
  gezeigt_.clear();
  return texte;
}

HeadlessPlattform::HeadlessPlattform() { SetzeDialoge(std::make_unique<SkriptDialoge>()); }

HeadlessPlattform::~HeadlessPlattform() { AllesAbbauen(); }

std::unique_ptr<FensterPeer> HeadlessPlattform::ErzeugeFensterPeer(Fenster&) {
  return std::make_unique<FensterPeerOhneWidget>();
}

AufzeichnendeZeichenflaeche& Aufzeichnung(Canvas& canvas) {
  // The cast holds only when the canvas's peer was made by this backend, whose surface records.
  return static_cast<AufzeichnendeZeichenflaeche&>(canvas.Graphics());
}

}  // namespace plattform::headless
