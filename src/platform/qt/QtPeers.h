#pragma once

// The peers of the Qt backend: each keeps one widget in step with its model.

#include <QImage>
#include <QMainWindow>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fenster.h"
#include "platform/qt/Masstab.h"
#include "platform/qt/QtPlattform.h"

class QMimeData;
class QScrollArea;

namespace plattform::qt {

QString ZuQt(std::string_view text);      // CR becomes the widget's line break
std::string VonQt(const QString& text);   // and back

// What a dragged row carries: its text for every program, and the model's
// bytes for our own fields, so that a name that is not UTF-8 arrives as the
// name itself and not as the replacement characters its text shows.
std::unique_ptr<QMimeData> Zugdaten(std::string_view zeile);
// What a drop brings into a field: the bytes of one of our rows, else the text.
std::string Abgelegt(const QMimeData& daten);

// The longest line, in bytes of UTF-8, that a list row, a read-only field or
// a label on the canvas shows: the text layout of one long line costs the
// square of its length, and a name may be megabytes long.
constexpr std::size_t LaengsteZeile = 2000;
// The length of a piece of at most `laenge` bytes that ends at a whole character.
std::size_t Zeichengrenze(std::string_view text, std::size_t laenge);
// The text as a widget shows it: every line longer than LaengsteZeile cut at
// a character and marked with "…". The model keeps the whole text.
QString Anzeigetext(std::string_view text);
// The text as a read-only field shows it: Anzeigetext, its line breaks within
// paragraphs of AbsatzZeilen lines. A document pays for each paragraph, and a
// field may hold a million lines. The paragraphs are counted from the end, so
// that a text put in front of one shown leaves the paragraphs behind it as
// they are: umbrueche is the number of line breaks behind the text, and
// becomes the number from the text's first on.
constexpr qsizetype AbsatzZeilen = 32;
QString Lesetext(std::string_view text, qsizetype& umbrueche);

class FensterWidget;

class QtFensterPeer : public FensterPeer, public Abgleichbar {
 public:
  QtFensterPeer(QtPlattform& p, Fenster& f);
  ~QtFensterPeer() override;
  void Geaendert() override { plattform_.Vormerken(this); }
  std::unique_ptr<ElementPeer> ErzeugeElement(Steuerelement& element) override;
  void Abgleichen() override;

  Fenster& Modell() { return fenster_; }
  QMainWindow* Widget() const;
  QWidget* Inhalt() const { return inhalt_; }

  // Where a control's widget stands, at the window's scale.
  QRect Platz(const Steuerelement& s) const { return masstab_.Platz(s); }
  // A point of the content widget in the model's pixels.
  QPoint Modellpunkt(QPoint p) const { return masstab_.Modellpunkt(p); }
  // The texts the window leaves room for, or the font of a control,
  // changed: its scale is measured again.
  void NeuMessen();
  // The desktop's font changed.
  void SchriftGeaendert();
  // Something else set the widgets' colours: the model's are set again.
  void FarbenErneuern();

  // Scales the window to its font where that is still to be done, stacks
  // the controls as the table lists them, lets Tab follow the visual order
  // and keeps static texts clear of their neighbours; once every widget of
  // the window exists.
  void Ordnen();
  // The window manager framed the window or changed its frame.
  void RahmenPruefen();
  // Moves the window below the line oben of the screen, fitted into the free area there.
  void Darunter(int oben);
  // Shown, and not framed yet by the window manager: a move now may cross
  // the framing and put the frame elsewhere than asked. Each window is placed
  // again once its frame is known.
  bool Ungerahmt() const;

 private:
  // Every control is brought up to date again.
  void ElementeVormerken();
  // How far the text of the static text s keeps from its edges at the scale m.
  QMargins Abstaende(const Steuerelement& s, const Masstab& m) const;
  // Whether every text the window shows fits its control at the scale m.
  bool Passt(const Masstab& m) const;
  // The window's scale at the font its controls show: the least at which
  // every text fits.
  void Skalieren();
  // The content's size and the kern, at the window's scale.
  QSize Inhaltsgroesse() const;
  QRect Kern() const;
  // The size of the window, scroll bars included, within platz, the outer
  // size it may take with its frame.
  QSize Innen(QSize platz) const;
  void Einpassen(QSize platz);
  void Platzieren();
  // A placed window whose frame or size changed: fitted again and kept in view.
  void Nachpassen();
  // A window with a kern gives way to the windows placed before it.
  void Beiseite();
  // The outer width that shows the kern whole across, at an outer height.
  int KernBreite(int hoehe) const;
  void KernZeigen();
  int Leiste() const;  // the menu bar's height
  int Balken() const;  // a scroll bar's breadth
  // The program's other windows that are shown.
  std::vector<QtFensterPeer*> Gezeigte() const;
  void Abruecken();
  QMargins Rahmen() const;

  QtPlattform& plattform_;
  Fenster& fenster_;
  QPointer<FensterWidget> widget_;
  QScrollArea* rollbereich_ = nullptr;
  QWidget* inhalt_ = nullptr;
  std::optional<Fensterlayout> angewandt_;  // what the widget last got from the model
  Masstab masstab_;
  bool messen_ = true;  // the scale is still to be measured
  bool nachpassen_ = false;  // placed, and to be fitted again to a new size
  bool farbenErneuern_ = false;
  bool menueEingerichtet_ = false;
  int fokusAngewandt_ = 0;
  bool platziert_ = false;
  int platzNummer_ = 0;  // the order in which the windows were placed
  QMargins rahmen_;  // the frame the window was last fitted with
  int vornAngewandt_ = 0;
  QObject kontext_;  // connections live as long as this peer
};

// What the peers of all kinds share: the widget made when the window's
// content exists, the properties every control has, and the widget taken down
// with the peer. Each kind brings its widget and its own properties.
class QtElementPeer : public ElementPeer, public Abgleichbar {
 public:
  ~QtElementPeer() override;
  void Geaendert() override { plattform_.Vormerken(this); }
  void Abgleichen() final;

  Steuerelement& Modell() { return element_; }
  QWidget* Widget() const { return widget_; }
  // The picture of a canvas.
  virtual const QImage* Bild() const { return nullptr; }
  // The texts the control shows, and how, were its widget at platz, with
  // the margins a static text keeps: what the window leaves room for.
  virtual std::vector<Beschriftung> Beschriftungen(const QRect& /*platz*/, const QMargins& /*abstand*/) const {
    return {};
  }
  // The mouse left an edit field; the platform's filter brings it.
  virtual void MausVerlaesst() {}
  // Whether the control waits for its widget to be shown before it takes
  // something of the model; the platform's filter brings it up to date then.
  virtual bool WartetAufSicht() const { return false; }

 protected:
  QtElementPeer(QtPlattform& p, QtFensterPeer& f, Steuerelement& s);
  // The kind's widget inside `eltern`, its signals connected to the model.
  virtual QWidget* WidgetAnlegen(QWidget* eltern) = 0;
  // True: the widget no longer fits the model and is made anew.
  virtual bool Veraltet() const { return false; }
  // The kind's own properties, after those that every control has.
  virtual void Eigenes() = 0;

  QtPlattform& plattform_;
  QtFensterPeer& fensterPeer_;
  // Connections live as long as this peer.
  QObject kontext_;

 private:
  void Anlegen();
  void Gemeinsames();

  Steuerelement& element_;
  QPointer<QWidget> widget_;
};

// The peer of the control's kind: the one place that makes them.
std::unique_ptr<QtElementPeer> Elementpeer(QtPlattform& p, QtFensterPeer& f, Steuerelement& s);

}  // namespace plattform::qt
