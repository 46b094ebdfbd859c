#include "platform/qt/QtPeers.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

#include "platform/Menue.h"

namespace plattform::qt {

std::size_t Zeichengrenze(std::string_view text, std::size_t laenge) {
  if (laenge >= text.size()) return text.size();
  while (laenge > 0 && (static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80) --laenge;
  return laenge;
}

QString ZuQt(std::string_view text) {
  QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  t.replace('\r', '\n');
  return t;
}

QString Anzeigetext(std::string_view text) {
  // The next CR and LF from where a line starts; each is searched for again
  // only once it lies behind, so that a pass over the text stays linear.
  std::size_t cr = text.find('\r'), lf = text.find('\n');
  auto zeilenende = [text, &cr, &lf](std::size_t anfang) {
    if (cr < anfang) cr = text.find('\r', anfang);
    if (lf < anfang) lf = text.find('\n', anfang);
    return std::min({cr, lf, text.size()});
  };
  bool lang = false;
  for (std::size_t anfang = 0; !lang && anfang <= text.size();) {
    const std::size_t ende = zeilenende(anfang);
    lang = ende - anfang > LaengsteZeile;
    anfang = ende + 1;
  }
  // Most texts go over in one piece.
  if (!lang) return ZuQt(text);
  QString t;
  cr = text.find('\r');
  lf = text.find('\n');
  for (std::size_t anfang = 0;;) {
    const std::size_t ende = zeilenende(anfang);
    const std::string_view zeile = text.substr(anfang, ende - anfang);
    if (zeile.size() > LaengsteZeile) {
      t += ZuQt(zeile.substr(0, Zeichengrenze(zeile, LaengsteZeile)));
      t += QChar(0x2026);
    } else {
      t += ZuQt(zeile);
    }
    if (ende == text.size()) return t;
    t += QChar('\n');
    anfang = ende + 1;
  }
}

QString Lesetext(std::string_view text, qsizetype& umbrueche) {
  QString t = Anzeigetext(text);
  // The last line break of the whole text ends a paragraph.
  QChar* zeichen = t.data();
  for (qsizetype i = t.size(); i-- > 0;)
    if (zeichen[i] == u'\n' && umbrueche++ % AbsatzZeilen != 0) zeichen[i] = QChar::LineSeparator;
  return t;
}

std::string VonQt(const QString& text) {
  QString t = text;
  t.replace('\n', '\r');
  return t.toStdString();
}

namespace {

constexpr char Zeilenformat[] = "application/x-figurat3d-zeile";

}  // namespace

std::unique_ptr<QMimeData> Zugdaten(std::string_view zeile) {
  auto daten = std::make_unique<QMimeData>();
  daten->setText(ZuQt(zeile));
  daten->setData(Zeilenformat, QByteArray(zeile.data(), static_cast<qsizetype>(zeile.size())));
  return daten;
}

std::string Abgelegt(const QMimeData& daten) {
  if (daten.hasFormat(Zeilenformat)) return daten.data(Zeilenformat).toStdString();
  return VonQt(daten.text());
}

// The main window of one model window; its content widget has the model's
// size, inside a scroll area for a screen that is too small for it.
class FensterWidget : public QMainWindow {
 public:
  FensterWidget(QtPlattform& p, QtFensterPeer& peer) : plattform_(p), peer_(&peer) {}
  // The peer is gone; the widget waits to be deleted, and events that
  // reach it till then, a change of the desktop's font among them, are Qt's alone.
  void Loesen() { peer_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (!peer_) return QMainWindow::closeEvent(e);
    Fenster& f = peer_->Modell();
    if (f.Layout().schliessfeld) {
      e->accept();
      plattform_.BenutzerSchliesst(f);
      return;
    }
    // A window without a close box stays, whatever the window manager sends;
    // the window may take the request as its own.
    e->ignore();
    plattform_.BenutzerSchliesst(f);
    plattform_.Abgleichen();
  }
  void moveEvent(QMoveEvent* e) override {
    QMainWindow::moveEvent(e);
    if (peer_) peer_->RahmenPruefen();
  }
  void resizeEvent(QResizeEvent* e) override {
    QMainWindow::resizeEvent(e);
    if (peer_) peer_->RahmenPruefen();
  }

 private:
  QtPlattform& plattform_;
  QtFensterPeer* peer_;
};

QtFensterPeer::QtFensterPeer(QtPlattform& p, Fenster& f) : plattform_(p), fenster_(f) {
  widget_ = new FensterWidget(p, *this);
  widget_->setAttribute(Qt::WA_DeleteOnClose, false);
  widget_->setObjectName(QString::fromStdString(f.Klassenname()));
  rollbereich_ = new QScrollArea(widget_);
  rollbereich_->setFrameShape(QFrame::NoFrame);
  rollbereich_->setFocusPolicy(Qt::NoFocus);
  rollbereich_->viewport()->setMouseTracking(true);
  inhalt_ = new QWidget;
  inhalt_->setMouseTracking(true);
  rollbereich_->setWidget(inhalt_);
  widget_->setCentralWidget(rollbereich_);
  widget_->setMouseTracking(true);
  for (QScrollBar* balken : {rollbereich_->horizontalScrollBar(), rollbereich_->verticalScrollBar()})
    QObject::connect(balken, &QScrollBar::rangeChanged, &kontext_, [this] { KernZeigen(); });
  plattform_.Melde(widget_, this);
  plattform_.Melde(inhalt_, this);
}

QtFensterPeer::~QtFensterPeer() {
  plattform_.Vergessen(this);
  if (widget_) {
    widget_->Loesen();
    plattform_.Abmelden(inhalt_);
    plattform_.Abmelden(widget_);
    widget_->hide();
    // This may run inside the widget's own close event.
    widget_->deleteLater();
  }
}

QMainWindow* QtFensterPeer::Widget() const { return widget_.data(); }

std::unique_ptr<ElementPeer> QtFensterPeer::ErzeugeElement(Steuerelement& element) {
  return Elementpeer(plattform_, *this, element);
}

namespace {

Qt::WindowFlags Fensterflags(const Fensterlayout& l) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (l.minimierfeld) flags |= Qt::WindowMinimizeButtonHint;
  if (l.maximierfeld) flags |= Qt::WindowMaximizeButtonHint;
  if (l.schliessfeld) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

// The colour in the roles of the widget's palette; the widgets inside take it too.
void Einfaerben(QWidget& w, const Farbe& farbe, std::initializer_list<QPalette::ColorRole> rollen) {
  QPalette pal = w.palette();
  for (QPalette::ColorRole rolle : rollen) pal.setColor(rolle, QColor(farbe.rot, farbe.gruen, farbe.blau));
  w.setPalette(pal);
}

// The start, nearest to anfang, of a stretch as long as laenge inside von to
// bis (bis excluded); von where it is longer.
int Innerhalb(int anfang, int laenge, int von, int bis) { return std::clamp(anfang, von, std::max(von, bis - laenge)); }

}  // namespace

void QtFensterPeer::Abgleichen() {
  if (!widget_) return;
  // Each property only when the model changed it: Qt adds flags of its own, and
  // setting the flags again would unmap a shown window and take its focus away.
  const Fensterlayout& l = fenster_.Layout();
  const Fensterlayout* vorher = angewandt_ ? &*angewandt_ : nullptr;
  if (!vorher || Fensterflags(l) != Fensterflags(*vorher)) widget_->setWindowFlags(Fensterflags(l));
  if (!vorher || l.titel != vorher->titel) widget_->setWindowTitle(ZuQt(l.titel));
  if (!vorher || l.breite != vorher->breite || l.hoehe != vorher->hoehe) inhalt_->setFixedSize(Inhaltsgroesse());
  const bool farben = std::exchange(farbenErneuern_, false);
  if (farben) {
    // What a theme handed each widget goes: the window's widgets, the parts
    // of its controls among them, take the application's palette again,
    // and the controls their colours.
    for (QWidget* w : widget_->findChildren<QWidget*>()) w->setPalette(QPalette());
    widget_->setPalette(QPalette());
    ElementeVormerken();
  }
  if (l.hintergrund && (!vorher || l.hintergrund != vorher->hintergrund || farben)) {
    // The window's background alone: its controls keep their own colours.
    Einfaerben(*inhalt_, *l.hintergrund, {QPalette::Window});
    inhalt_->setAutoFillBackground(true);
  }
  angewandt_ = l;
  if (!menueEingerichtet_ && l.menueleisteSichtbar) {
    if (MenuBar* leiste = plattform_.MenueleisteVon(fenster_)) {
      auto* bar = new QMenuBar(widget_);
      bar->setNativeMenuBar(false);
      for (const auto& menue : leiste->Kinder()) bar->addMenu(plattform_.Menue(*menue));
      widget_->setMenuBar(bar);
      menueEingerichtet_ = true;
    }
  }
  if (fenster_.Visible() != widget_->isVisible()) {
    if (fenster_.Visible() && !platziert_) {
      // Placed at the size its font gives it, which its controls tell.
      plattform_.ElementeAbgleichen(fenster_);
      if (messen_) Skalieren();
      Platzieren();
    } else if (fenster_.Visible() && nachpassen_) {
      Nachpassen();
    }
    widget_->setVisible(fenster_.Visible());
  }
  if (vornAngewandt_ != fenster_.VornAnforderungen()) {
    vornAngewandt_ = fenster_.VornAnforderungen();
    plattform_.NachVorn(this);
  }
  // Only a focus the program asked for since the last time: the user's own
  // clicks move the focus in between.
  if (Steuerelement* fokus = fenster_.Fokus(); fokus && fokusAngewandt_ != fenster_.FokusAnforderungen()) {
    fokusAngewandt_ = fenster_.FokusAnforderungen();
    if (auto* peer = dynamic_cast<QtElementPeer*>(fokus->Peer()); peer && peer->Widget()) {
      peer->Widget()->setFocus(Qt::OtherFocusReason);
    }
  }
}

QMargins QtFensterPeer::Rahmen() const {
  // Known once the window manager has framed the window; before that, the
  // frame of another window of ours that is framed already.
  if (widget_->isVisible() && widget_->windowHandle()) return widget_->windowHandle()->frameMargins();
  for (Fenster* f : plattform_.AlleFenster())
    if (auto* peer = dynamic_cast<QtFensterPeer*>(f->Peer()); peer && peer != this && peer->Widget() &&
                                                               peer->Widget()->isVisible() && peer->Widget()->windowHandle())
      return peer->Widget()->windowHandle()->frameMargins();
  return {};
}

int QtFensterPeer::Leiste() const { return widget_->menuWidget() ? widget_->menuWidget()->sizeHint().height() : 0; }

int QtFensterPeer::Balken() const {
  return rollbereich_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rollbereich_);
}

QSize QtFensterPeer::Inhaltsgroesse() const { return masstab_.Groesse(fenster_.Width(), fenster_.Height()); }

QRect QtFensterPeer::Kern() const {
  const Ausschnitt& k = *fenster_.Layout().kern;
  return masstab_.Platz(k.links, k.oben, k.breite, k.hoehe);
}

QSize QtFensterPeer::Innen(QSize platz) const {
  // The content keeps the window's size; a window that with its frame would
  // not fit into platz shows it with scroll bars, and has room for them
  // where platz allows.
  const QSize grenze = platz.shrunkBy(rahmen_);
  QSize innen = Inhaltsgroesse() + QSize(0, Leiste());
  bool quer = innen.width() > grenze.width();
  const bool hoch = innen.height() + (quer ? Balken() : 0) > grenze.height();
  quer = quer || (hoch && innen.width() + Balken() > grenze.width());
  innen += QSize(hoch ? Balken() : 0, quer ? Balken() : 0);
  return innen.boundedTo(grenze);
}

int QtFensterPeer::KernBreite(int hoehe) const {
  // With its frame, and with the scroll bar that a window too low for its
  // content shows at its side.
  const QSize inhalt = Inhaltsgroesse();
  const int breite = Kern().width();
  const bool quer = breite < inhalt.width();
  const bool hoch = inhalt.height() + Leiste() + (quer ? Balken() : 0) > hoehe - rahmen_.top() - rahmen_.bottom();
  return breite + (hoch ? Balken() : 0) + rahmen_.left() + rahmen_.right();
}

void QtFensterPeer::Einpassen(QSize platz) {
  rahmen_ = Rahmen();
  widget_->setFixedSize(Innen(platz));
}

void QtFensterPeer::Platzieren() {
  platziert_ = true;
  platzNummer_ = plattform_.NaechsterPlatz();
  if (fenster_.Layout().kern) {
    Beiseite();
    return;
  }
  // Inside the free area of the screen, where the window covers the least of
  // the windows shown already: beside them where there is room, at the top
  // left where several places are equally good.
  const QRect frei = widget_->screen()->availableGeometry();
  Einpassen(frei.size());
  const QSize aussen = widget_->size().grownBy(rahmen_);
  std::vector<QRect> andere;
  for (QtFensterPeer* peer : Gezeigte()) andere.push_back(peer->Widget()->frameGeometry());
  std::vector<int> xs = {frei.left(), frei.right() + 1 - aussen.width()};
  std::vector<int> ys = {frei.top(), frei.bottom() + 1 - aussen.height()};
  for (const QRect& r : andere) {
    xs.insert(xs.end(), {r.right() + 1, r.left() - aussen.width()});
    ys.insert(ys.end(), {r.bottom() + 1, r.top() - aussen.height()});
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  QPoint bester = frei.topLeft();
  long long wenigste = std::numeric_limits<long long>::max();
  for (int y : ys)
    for (int x : xs) {
      const QRect platz(QPoint(x, y), aussen);
      if (!frei.contains(platz)) continue;
      long long bedeckt = 0;
      for (const QRect& r : andere) {
        const QRect schnitt = platz & r;
        bedeckt += static_cast<long long>(schnitt.width()) * schnitt.height();
      }
      if (bedeckt < wenigste) {
        wenigste = bedeckt;
        bester = platz.topLeft();
      }
    }
  widget_->move(bester);
}

std::vector<QtFensterPeer*> QtFensterPeer::Gezeigte() const {
  std::vector<QtFensterPeer*> gezeigt;
  for (Fenster* f : plattform_.AlleFenster())
    if (auto* peer = dynamic_cast<QtFensterPeer*>(f->Peer());
        peer && peer != this && peer->Widget() && peer->Widget()->isVisible())
      gezeigt.push_back(peer);
  return gezeigt;
}

void QtFensterPeer::Beiseite() {
  // At the top, right of the windows shown, as wide as there is room but
  // never narrower than the kern. Where that is too narrow: at the top right
  // of the screen, as narrow as the kern allows, over the others, which move
  // below its title bar. So each title bar stays in view, this one whole, the
  // others at their left end.
  if (Ungerahmt()) return;  // placed again once framed
  const QRect frei = widget_->screen()->availableGeometry();
  rahmen_ = Rahmen();
  const int breit = std::min(frei.width(), KernBreite(frei.height()));
  std::vector<QtFensterPeer*> andere = Gezeigte();
  std::erase_if(andere, [this](const QtFensterPeer* peer) { return peer->platzNummer_ > platzNummer_; });
  int rechts = frei.left();
  for (QtFensterPeer* peer : andere) rechts = std::max(rechts, peer->Widget()->frameGeometry().right() + 1);
  const bool daneben = frei.right() + 1 - rechts >= breit;
  const QRect platz = daneben ? QRect(rechts, frei.top(), frei.right() + 1 - rechts, frei.height())
                              : QRect(frei.right() + 1 - breit, frei.top(), breit, frei.height());
  Einpassen(platz.size());
  widget_->move(platz.topLeft());
  if (daneben) return;
  const QRect aussen(platz.topLeft(), widget_->size().grownBy(rahmen_));
  const int unterDerLeiste = platz.top() + rahmen_.top();
  for (QtFensterPeer* peer : andere) {
    const QRect r = peer->Widget()->frameGeometry();
    if (r.intersects(aussen) && r.top() < unterDerLeiste && !peer->Ungerahmt()) peer->Darunter(unterDerLeiste);
  }
}

void QtFensterPeer::KernZeigen() {
  // The kern in view, and where the view is wider, what lies before it; a
  // kern larger than the view shows its beginning.
  if (!fenster_.Layout().kern || !rollbereich_) return;
  const QRect kern = Kern();
  const QSize sicht = rollbereich_->viewport()->size();
  auto zeige = [](QScrollBar* balken, int anfang, int laenge, int sicht) {
    balken->setValue(std::min(std::max(balken->value(), anfang + laenge - sicht), anfang));
  };
  zeige(rollbereich_->horizontalScrollBar(), kern.left(), kern.width(), sicht.width());
  zeige(rollbereich_->verticalScrollBar(), kern.top(), kern.height(), sicht.height());
}

bool QtFensterPeer::Ungerahmt() const {
  return widget_->isVisible() && widget_->windowHandle() && widget_->windowHandle()->frameMargins().isNull();
}

void QtFensterPeer::Darunter(int oben) {
  const QRect frei = widget_->screen()->availableGeometry();
  Einpassen(QSize(frei.width(), frei.bottom() + 1 - oben));
  const QRect aussen = widget_->frameGeometry();
  widget_->move(Innerhalb(aussen.left(), aussen.width(), frei.left(), frei.right() + 1), oben);
}

void QtFensterPeer::RahmenPruefen() {
  if (!platziert_ || !widget_ || !widget_->isVisible() || Rahmen() == rahmen_) return;
  Nachpassen();
}

void QtFensterPeer::Nachpassen() {
  nachpassen_ = false;
  if (fenster_.Layout().kern) {
    Beiseite();
    return;
  }
  // Fitted again with the frame the window manager gave, and kept inside the free area.
  const QRect frei = widget_->screen()->availableGeometry();
  Einpassen(frei.size());
  const QRect aussen = widget_->frameGeometry();
  const QPoint ort(Innerhalb(aussen.left(), aussen.width(), frei.left(), frei.right() + 1),
                   Innerhalb(aussen.top(), aussen.height(), frei.top(), frei.bottom() + 1));
  if (ort != aussen.topLeft()) widget_->move(ort);
  // The windows that gave way to it give way again, to its new frame.
  for (QtFensterPeer* peer : Gezeigte())
    if (peer->platzNummer_ > platzNummer_ && peer->fenster_.Layout().kern) peer->Beiseite();
}

void QtFensterPeer::FarbenErneuern() {
  farbenErneuern_ = true;
  plattform_.Vormerken(this);
}

void QtFensterPeer::NeuMessen() {
  messen_ = true;
  plattform_.Umordnen(this);
  plattform_.Vormerken(this);
}

void QtFensterPeer::SchriftGeaendert() {
  // The controls are shown anew in it, the window is measured again, and
  // fitted again around its menu bar, whose height follows the font.
  ElementeVormerken();
  nachpassen_ = platziert_;
  NeuMessen();
}

void QtFensterPeer::ElementeVormerken() {
  for (const auto& s : fenster_.Elemente())
    if (auto* peer = dynamic_cast<QtElementPeer*>(s->Peer())) plattform_.Vormerken(peer);
}

namespace {

// Beyond four times the design, a window is larger than any screen anyway.
constexpr double GroessterFaktor = 4;
// Finer than a pixel of the widest window.
constexpr double Feinheit = 1.0 / 2048;

}  // namespace

void QtFensterPeer::Skalieren() {
  messen_ = false;
  // Where the texts fit as designed, nothing moves; else the least factor
  // at which they do, found by halving between one that fits and one that
  // does not.
  Masstab neu;
  if (!Passt(neu)) {
    double zuKlein = 1, genug = 2;
    while (genug < GroessterFaktor && !Passt(Masstab(genug))) {
      zuKlein = genug;
      genug = std::min(2 * genug, GroessterFaktor);
    }
    while (genug - zuKlein > Feinheit) {
      const double mitte = (zuKlein + genug) / 2;
      (Passt(Masstab(mitte)) ? genug : zuKlein) = mitte;
    }
    neu = Masstab(genug);
  }
  if (neu != masstab_) {
    masstab_ = neu;
    inhalt_->setFixedSize(Inhaltsgroesse());
    for (const auto& s : fenster_.Elemente())
      if (auto* peer = dynamic_cast<QtElementPeer*>(s->Peer())) peer->Abgleichen();
    nachpassen_ = platziert_;
  }
  // A hidden window is fitted when it is shown again.
  if (nachpassen_ && widget_->isVisible()) Nachpassen();
}

bool QtFensterPeer::Passt(const Masstab& m) const {
  for (const auto& s : fenster_.Elemente()) {
    auto* peer = dynamic_cast<QtElementPeer*>(s->Peer());
    if (!peer || !peer->Widget()) continue;
    for (const Beschriftung& b : peer->Beschriftungen(m.Platz(*s), Abstaende(*s, m))) {
      const QRect tinte = Tinte(peer->Widget()->font(), b.platz.translated(0, b.versatz), b.flags, b.text,
                                peer->Widget()->devicePixelRatioF());
      if (!tinte.isEmpty() && !Spielraum(b).contains(tinte)) return false;
    }
  }
  return true;
}

void QtFensterPeer::Ordnen() {
  if (messen_) Skalieren();
  struct Platz {
    QWidget* widget;
    int links, oben, hoehe;
  };
  std::vector<Platz> fokus;
  for (const auto& s : fenster_.Elemente()) {
    auto* peer = dynamic_cast<QtElementPeer*>(s->Peer());
    QWidget* w = peer ? peer->Widget() : nullptr;
    if (!w) continue;
    // Back to front in table order.
    w->raise();
    if (w->focusPolicy() & Qt::TabFocus) fokus.push_back({w, s->Left(), s->Top(), s->Height()});
  }
  // Tab goes top to bottom, and left to right within a row: the topmost
  // control and every control that begins above its middle.
  std::stable_sort(fokus.begin(), fokus.end(),
                   [](const Platz& a, const Platz& b) { return std::pair(a.oben, a.links) < std::pair(b.oben, b.links); });
  for (auto anfang = fokus.begin(); anfang != fokus.end();) {
    const int mitte = anfang->oben + anfang->hoehe / 2;
    auto ende = std::find_if(anfang + 1, fokus.end(), [mitte](const Platz& p) { return p.oben >= mitte; });
    std::stable_sort(anfang, ende,
                     [](const Platz& a, const Platz& b) { return std::pair(a.links, a.oben) < std::pair(b.links, b.oben); });
    anfang = ende;
  }
  for (std::size_t i = 1; i < fokus.size(); ++i) QWidget::setTabOrder(fokus[i - 1].widget, fokus[i].widget);
  Abruecken();
}

QMargins QtFensterPeer::Abstaende(const Steuerelement& s, const Masstab& m) const {
  // A static text whose place begins where another control ends (or just
  // under its end) begins its text a few pixels later; likewise at its end.
  // Which controls meet is the design's; how far the text keeps off is in
  // the widgets' pixels.
  constexpr int Abstand = 3;
  if (s.Typ() != Art::StatischerText) return {};
  const int links = s.Left(), rechts = s.Left() + s.Width();
  int vorn = 0, hinten = 0;
  for (const auto& n : fenster_.Elemente()) {
    if (n.get() == &s || n->Typ() == Art::StatischerText || n->Top() >= s.Top() + s.Height() ||
        n->Top() + n->Height() <= s.Top())
      continue;
    const int nLinks = n->Left(), nRechts = n->Left() + n->Width();
    if (nLinks < links && nRechts > links - Abstand && nRechts <= links + Abstand)
      vorn = std::max(vorn, m(nRechts) + Abstand - m(links));
    if (nRechts > rechts && nLinks < rechts + Abstand && nLinks >= rechts - Abstand)
      hinten = std::max(hinten, m(rechts) + Abstand - m(nLinks));
  }
  const int breite = m(rechts) - m(links);
  return QMargins(std::min(vorn, breite / 2), 0, std::min(hinten, breite / 2), 0);
}

void QtFensterPeer::Abruecken() {
  for (const auto& s : fenster_.Elemente()) {
    auto* peer = dynamic_cast<QtElementPeer*>(s->Peer());
    if (auto* l = peer ? qobject_cast<QLabel*>(peer->Widget()) : nullptr) l->setContentsMargins(Abstaende(*s, masstab_));
  }
}

namespace {

// Whether every character that a name or a type word may hold advances as far
// as the blank that pads them: only then do the rows stand in columns. What a
// face declares of its spacing does not tell: some faces of equal advances
// declare none.
bool GleichVorschiebend(const QFont& schrift) {
  static const QString zeichen = [] {
    QString z;
    for (char16_t c = 0x21; c < 0x7F; ++c) z += QChar(c);
    return z + QStringLiteral("ÄÖÜäöüß");
  }();
  const QFontMetricsF masse(schrift);
  const qreal schritt = masse.horizontalAdvance(QLatin1Char(' '));
  return std::all_of(zeichen.begin(), zeichen.end(), [&](QChar c) { return masse.horizontalAdvance(c) == schritt; });
}

// The families for a fixed-pitch font: the platform's face, or, where its
// characters do not all advance alike, the first family whose do, those that
// declare a fixed pitch tried first.
QStringList FestbreiteFamilien(QFont schrift) {
  const QStringList platt = schrift.families();
  if (GleichVorschiebend(schrift)) return platt;
  QStringList familien = QFontDatabase::families();
  std::stable_partition(familien.begin(), familien.end(),
                        [](const QString& f) { return QFontDatabase::isFixedPitch(f); });
  for (const QString& familie : familien) {
    schrift.setFamilies({familie});
    if (GleichVorschiebend(schrift)) return {familie};
  }
  return platt;  // none serves better
}

// The font of a fixed-pitch control at the size and weight asked for.
QFont Festbreit(QFont schrift) {
  schrift.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
  schrift.setStyleHint(QFont::TypeWriter);
  schrift.setFixedPitch(true);
  // Chosen once for each request: the faces installed do not change while
  // the program runs, a measurement takes some microseconds, and the
  // controls are brought up to date again and again.
  static QHash<QString, QStringList> gewaehlt;
  const QString schluessel = schrift.key();
  if (!gewaehlt.contains(schluessel)) gewaehlt.insert(schluessel, FestbreiteFamilien(schrift));
  schrift.setFamilies(gewaehlt.value(schluessel));
  return schrift;
}

}  // namespace

QtElementPeer::QtElementPeer(QtPlattform& p, QtFensterPeer& f, Steuerelement& s)
    : plattform_(p), fensterPeer_(f), element_(s) {}

QtElementPeer::~QtElementPeer() {
  plattform_.Vergessen(this);
  if (!widget_) return;
  widget_->disconnect(&kontext_);
  plattform_.Abmelden(widget_);
  // Hiding the focused widget would hand the focus on to a sibling, and a
  // list taking it reports a chosen row to a window being taken down.
  if (widget_->hasFocus()) widget_->clearFocus();
  widget_->hide();
  widget_->deleteLater();
}

void QtElementPeer::Anlegen() {
  QWidget* w = WidgetAnlegen(fensterPeer_.Inhalt());
  w->setObjectName(QString::fromStdString(element_.Name()));
  w->setMouseTracking(true);
  widget_ = w;
  plattform_.Melde(w, this);
  plattform_.Umordnen(&fensterPeer_);
}

void QtElementPeer::Gemeinsames() {
  QWidget* w = widget_;
  const QRect platz = fensterPeer_.Platz(element_);
  if (w->geometry() != platz) {
    w->setGeometry(platz);
    plattform_.Umordnen(&fensterPeer_);
  }
  w->setEnabled(element_.Enabled());
  QFont schrift = w->font();
  if (element_.Schriftgroesse() > 0) schrift.setPixelSize(element_.Schriftgroesse());
  schrift.setBold(element_.Fett());
  if (element_.Festbreit()) schrift = Festbreit(schrift);
  if (schrift != w->font()) {
    w->setFont(schrift);
    // The window leaves its texts room at the font they are shown in.
    fensterPeer_.NeuMessen();
  }
  if (const auto& h = element_.Hintergrund()) {
    // Whichever role the kind fills its background with.
    Einfaerben(*w, *h, {QPalette::Base, QPalette::Window, QPalette::Button});
  }
  if (w->isVisibleTo(w->parentWidget()) != element_.Visible()) w->setVisible(element_.Visible());
}

void QtElementPeer::Abgleichen() {
  if (!fensterPeer_.Inhalt()) return;
  if (widget_ && Veraltet()) {
    plattform_.Abmelden(widget_);
    delete widget_.data();
  }
  if (!widget_) Anlegen();
  Gemeinsames();
  Eigenes();
}

}  // namespace plattform::qt
