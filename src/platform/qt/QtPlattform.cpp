#include "platform/qt/QtPlattform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "platform/qt/QtPeers.h"

namespace plattform::qt {

std::unique_ptr<QMessageBox> Meldungsbox(const std::string& text, QMessageBox::StandardButtons knoepfe) {
  // An empty title would be filled with the program's name; a blank shows nothing.
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral(" "), ZuQt(text), knoepfe);
  // A name in the text may look like markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

namespace {

// Qt's list of files writes sizes and dates in the language of the system;
// the program speaks German whatever that is.
class DeutscheDateiliste : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && dateien && index.isValid()) {
      const QModelIndex quelle = mapToSource(index);
      if (index.column() == Groesse && !dateien->isDir(quelle)) return QLocale().formattedDataSize(dateien->size(quelle));
      if (index.column() == Geaendert) return QLocale().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

 private:
  static constexpr int Groesse = 1, Geaendert = 3;  // the columns of QFileSystemModel
};

}  // namespace

std::unique_ptr<QFileDialog> Dateidialog(Dateiwahl wahl, const std::string& ordner, const std::string& vorschlag,
                                         const std::string& dateityp) {
  auto dialog = std::make_unique<QFileDialog>();
  dialog->setProxyModel(new DeutscheDateiliste(dialog.get()));
  if (wahl == Dateiwahl::Speichern) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QString::fromStdString(dateityp) + " (*)");
  } else {
    dialog->setFileMode(QFileDialog::ExistingFile);
  }
  // Qt would open where its last dialog was left.
  dialog->setDirectory(ordner.empty() ? QDir::currentPath() : QString::fromStdString(ordner));
  if (!vorschlag.empty()) dialog->selectFile(QString::fromStdString(vorschlag));
  return dialog;
}

namespace {

// Runs a question box; Return presses the default button, which also has the
// focus, and Escape, like closing the box, is Cancel.
int Frage(const std::string& text, QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton vorgabe) {
  auto box = Meldungsbox(text, knoepfe);
  box->setDefaultButton(vorgabe);
  box->setEscapeButton(QMessageBox::Cancel);
  return box->exec();
}

class QtDialoge : public Dialoge {
 public:
  void MsgBox(const std::string& text) override { Meldungsbox(text, QMessageBox::Ok)->exec(); }
  int FrageJaNeinAbbrechen(const std::string& text) override {
    switch (Frage(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
      case QMessageBox::Yes: return 6;
      case QMessageBox::No: return 7;
      default: return 2;
    }
  }
  int FrageOkAbbrechen(const std::string& text) override {
    return Frage(text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok ? 1 : 2;
  }
  std::optional<std::string> DateiOeffnen(const std::string& ordner) override {
    return Gewaehlt(*Dateidialog(Dateiwahl::Oeffnen, ordner));
  }
  std::optional<std::string> DateiSpeichern(const std::string& ordner, const std::string& vorschlag,
                                            const std::string& dateityp) override {
    return Gewaehlt(*Dateidialog(Dateiwahl::Speichern, ordner, vorschlag, dateityp));
  }

 private:
  static std::optional<std::string> Gewaehlt(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
  }
};

int argc0 = 1;
char name0[] = "figurat3d";
char* argv0[] = {name0, nullptr};

// The key text the model gets: what the key types, or the control code of a
// key that types nothing (arrows, delete); none for a lone modifier.
std::string Tastentext(const QKeyEvent& k) {
  switch (k.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Left: return "\x1c";
    case Qt::Key_Right: return "\x1d";
    case Qt::Key_Up: return "\x1e";
    case Qt::Key_Down: return "\x1f";
    case Qt::Key_Backspace: return "\x08";
    case Qt::Key_Delete: return "\x7f";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    case Qt::Key_PageUp: return "\x0b";
    case Qt::Key_PageDown: return "\x0c";
    default: break;
  }
  return k.text().toStdString();
}

}  // namespace

std::unique_ptr<Dialoge> QtDialogdienst() { return std::make_unique<QtDialoge>(); }

QtPlattform::QtPlattform(int& argc, char** argv) { Einrichten(argc, argv); }

QtPlattform::QtPlattform() { Einrichten(argc0, argv0); }

void QtPlattform::Einrichten(int& argc, char** argv) {
  if (!QApplication::instance()) eigeneApp_ = std::make_unique<QtAnwendung>(argc, argv);
  app_ = dynamic_cast<QtAnwendung*>(QApplication::instance());
  if (!app_) throw std::logic_error("the Qt backend needs its own QtAnwendung");
  app_->backend = this;
  QApplication::setQuitOnLastWindowClosed(false);
  SetzeDialoge(QtDialogdienst());
}

QtAnwendung::QtAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
  // The program is German whatever the system's language: Qt's own texts,
  // and the numbers and dates that its widgets write.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  if (uebersetzung_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&uebersetzung_);
}

bool QtAnwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  // An error must not unwind through Qt's event loop.
  try {
    if (backend && backend->Zustellen(empfaenger, ereignis)) return true;
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& e) {
    if (backend) backend->MsgBox(std::string("Unerwarteter Fehler: ") + e.what());
  } catch (...) {
    if (backend) backend->MsgBox("Unerwarteter Fehler: unbekannt");
  }
  return false;
}

QtPlattform::~QtPlattform() {
  app_->backend = nullptr;
  AllesAbbauen();
  vorgemerkt_.clear();
  for (auto& [eintrag, menue] : menues_) delete menue;
  menues_.clear();
  // The windows' widgets were handed to deleteLater.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtPlattform& QtPlattformVon(Plattform& p) { return dynamic_cast<QtPlattform&>(p); }

std::unique_ptr<FensterPeer> QtPlattform::ErzeugeFensterPeer(Fenster& f) {
  return std::make_unique<QtFensterPeer>(*this, f);
}

void QtPlattform::Vormerken(Abgleichbar* peer) {
  vorgemerkt_.insert(peer);
  if (!abgleichGeplant_) {
    abgleichGeplant_ = true;
    // Changes made outside any event of ours still reach the widgets once
    // control returns to the event loop.
    QTimer::singleShot(0, this, [this] { Abgleichen(); });
  }
}

void QtPlattform::ElementeAbgleichen(const Fenster& f) {
  for (const auto& s : f.Elemente())
    if (auto* peer = dynamic_cast<QtElementPeer*>(s->Peer()); peer && vorgemerkt_.erase(peer)) peer->Abgleichen();
}

void QtPlattform::Vergessen(Abgleichbar* peer) { vorgemerkt_.erase(peer); }

void QtPlattform::Vergessen(QtFensterPeer* peer) {
  Vergessen(static_cast<Abgleichbar*>(peer));
  zuOrdnen_.erase(peer);
  std::erase(nachVorn_, peer);
}

void QtPlattform::Abgleichen() {
  abgleichGeplant_ = false;
  // What the widgets take now is the model's: their changes of font and
  // palette on the way are the backend's own.
  const bool vorher = std::exchange(abgleichend_, true);
  // Bringing one widget up to date can mark another (a window made on the way).
  while (!vorgemerkt_.empty()) {
    // Windows first, since their content widget holds the controls, and in
    // the order they were made, since the first takes the first place on the screen.
    Abgleichbar* naechster = nullptr;
    for (Fenster* f : AlleFenster())
      if (auto* peer = dynamic_cast<QtFensterPeer*>(f->Peer()); peer && vorgemerkt_.count(peer)) {
        naechster = peer;
        break;
      }
    for (auto it = vorgemerkt_.begin(); !naechster && it != vorgemerkt_.end(); ++it)
      if (dynamic_cast<QtFensterPeer*>(*it)) naechster = *it;
    if (!naechster) naechster = *vorgemerkt_.begin();
    vorgemerkt_.erase(naechster);
    naechster->Abgleichen();
  }
  while (!zuOrdnen_.empty()) {
    QtFensterPeer* f = *zuOrdnen_.begin();
    zuOrdnen_.erase(zuOrdnen_.begin());
    f->Ordnen();
  }
  // After the windows shown in this pass, which the window system puts in front.
  for (QtFensterPeer* f : std::exchange(nachVorn_, {}))
    if (QWidget* w = f->Widget(); w && w->isVisible()) {
      w->raise();
      w->activateWindow();
    }
  abgleichend_ = vorher;
}

void QtPlattform::Melde(QWidget* w, QtElementPeer* peer) { elemente_[w] = peer; }
void QtPlattform::Melde(QWidget* w, QtFensterPeer* peer) { fenster_[w] = peer; }
void QtPlattform::Abmelden(QWidget* w) {
  elemente_.erase(w);
  fenster_.erase(w);
  if (feldNachDrop_ && feldNachDrop_->Widget() == w) feldNachDrop_ = nullptr;
}

QtElementPeer* QtPlattform::ElementZu(QObject* o) const {
  for (; o; o = o->parent()) {
    auto it = elemente_.find(o);
    if (it != elemente_.end()) return it->second;
    if (fenster_.count(o)) return nullptr;
  }
  return nullptr;
}

QtFensterPeer* QtPlattform::FensterZu(QObject* o) const {
  for (; o; o = o->parent()) {
    auto it = fenster_.find(o);
    if (it != fenster_.end()) return it->second;
  }
  return nullptr;
}

QWidget* QtPlattform::Widget(const Fenster& f) {
  Abgleichen();
  auto* peer = dynamic_cast<QtFensterPeer*>(f.Peer());
  return peer ? peer->Widget() : nullptr;
}

QWidget* QtPlattform::Widget(const Steuerelement& s) {
  Abgleichen();
  auto* peer = dynamic_cast<QtElementPeer*>(s.Peer());
  return peer ? peer->Widget() : nullptr;
}

QWidget* QtPlattform::Inhalt(const Fenster& f) {
  Abgleichen();
  auto* peer = dynamic_cast<QtFensterPeer*>(f.Peer());
  return peer ? peer->Inhalt() : nullptr;
}

const QImage* QtPlattform::Bild(Canvas& c) const {
  auto* peer = dynamic_cast<QtElementPeer*>(c.Peer());
  return peer ? peer->Bild() : nullptr;
}

QAction* QtPlattform::Aktion(const MenuItem& punkt) const {
  const auto it = aktionen_.find(&punkt);
  return it == aktionen_.end() ? nullptr : it->second;
}

bool QtPlattform::IstProgrammkuerzel(int taste, Qt::KeyboardModifiers mod) const {
  if ((mod & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  for (const auto& [eintrag, menue] : menues_)
    for (QAction* a : menue->actions())
      if (!a->shortcut().isEmpty() && a->shortcut()[0].key() == taste) return true;
  return false;
}

QMenu* QtPlattform::Menue(MenuItem& eintrag) {
  if (auto it = menues_.find(&eintrag); it != menues_.end()) return it->second;
  auto* menue = new QMenu(ZuQt(eintrag.Text));
  menue->setObjectName(QString::fromStdString(eintrag.Name));
  menue->menuAction()->setObjectName(QString::fromStdString(eintrag.Name));
  menue->setSeparatorsCollapsible(false);
  menues_[&eintrag] = menue;
  aktionen_[&eintrag] = menue->menuAction();
  connect(menue, &QMenu::aboutToShow, this, [this, &eintrag] {
    VorMenue();
    // A menu title that has a handler of its own is answered when it opens.
    BenutzerWaehltMenue(eintrag);
    Abgleichen();
  });
  for (const auto& kind : eintrag.Kinder()) {
    if (kind->Count() > 0) {
      menue->addMenu(Menue(*kind));
    } else if (kind->IstSeparator()) {
      menue->addSeparator()->setObjectName(QString::fromStdString(kind->Name));
    } else {
      QAction* a = menue->addAction(ZuQt(kind->Text));
      aktionen_[kind.get()] = a;
      a->setObjectName(QString::fromStdString(kind->Name));
      a->setMenuRole(kind->IstAppleMenuItem() ? QAction::AboutRole : QAction::NoRole);
      if (kind->KeyboardShortcut.rfind("Cmd+", 0) == 0)
        a->setShortcut(QKeySequence(QString("Ctrl+") + ZuQt(kind->KeyboardShortcut.substr(4))));
      a->setEnabled(kind->Enabled);
      connect(a, &QAction::triggered, this, [this, &punkt = *kind] {
        BenutzerWaehltMenue(punkt);
        Abgleichen();
      });
    }
  }
  return menue;
}

bool QtPlattform::Zustellen(QObject* empfaenger, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::ShortcutOverride: {
      // The program's shortcuts win over the edit fields' own bindings
      // (Ctrl+C runs an intersection, not a copy).
      auto* k = static_cast<QKeyEvent*>(ereignis);
      if (FensterZu(empfaenger) && IstProgrammkuerzel(k->key(), k->modifiers())) return true;
      break;
    }
    case QEvent::KeyPress: {
      QtFensterPeer* f = FensterZu(empfaenger);
      auto* w = qobject_cast<QWidget*>(empfaenger);
      // A key in a popup of a control (the open list of a popup menu) is the popup's.
      if (!f || !w || w->window() != f->Widget()) break;
      auto* k = static_cast<QKeyEvent*>(ereignis);
      const std::string taste = Tastentext(*k);
      if (taste.empty()) break;
      QtElementPeer* e = ElementZu(empfaenger);
      f->Modell().BenutzerFokus(e ? &e->Modell() : nullptr);
      if (taste != "\r" || (e && e->Modell().HatHandler("KeyDown"))) {
        // The control's handler, or the window, sees the key before the
        // control enters it.
        const bool behalten = f->Modell().BenutzerTaste(taste);
        // The handler may have emptied the field the key is about to enter.
        Abgleichen();
        return behalten;
      }
      // Return, the key that windows act on, reaches the window only when
      // its control leaves it: a field of several lines takes it.
      QPointer<QObject> noch(empfaenger);
      app_->QApplication::notify(empfaenger, ereignis);
      if (!noch || k->isAccepted()) return true;
      if (QtFensterPeer* fenster = FensterZu(empfaenger)) {
        fenster->Modell().BenutzerTaste(taste);
        Abgleichen();
      }
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(ereignis);
      if (feldNachDrop_) {
        QWidget* w = feldNachDrop_->Widget();
        if (w && !w->rect().contains(w->mapFromGlobal(m->globalPosition().toPoint()))) {
          QtElementPeer* feld = feldNachDrop_;
          feldNachDrop_ = nullptr;
          feld->MausVerlaesst();
          Abgleichen();
        }
      }
      QtFensterPeer* f = FensterZu(empfaenger);
      if (!f || !f->Inhalt()) break;
      const QPoint p = f->Modellpunkt(f->Inhalt()->mapFromGlobal(m->globalPosition().toPoint()));
      f->Modell().BenutzerBewegtMaus(p.x(), p.y());
      Abgleichen();
      break;
    }
    case QEvent::FontChange:
    case QEvent::PaletteChange: {
      // The desktop's theme changed a font or a palette of a window's
      // widgets: the whole font, a control's, or the colours, which a theme
      // may hand every widget.
      QtFensterPeer* f = abgleichend_ ? nullptr : FensterZu(empfaenger);
      if (!f) break;
      if (ereignis->type() == QEvent::PaletteChange)
        f->FarbenErneuern();
      else if (empfaenger == f->Widget())
        f->SchriftGeaendert();
      else if (elemente_.count(empfaenger))
        f->NeuMessen();
      break;
    }
    case QEvent::Show: {
      auto it = elemente_.find(empfaenger);
      if (it != elemente_.end() && it->second->WartetAufSicht()) Vormerken(it->second);
      break;
    }
    case QEvent::Leave: {
      auto it = elemente_.find(empfaenger);
      if (it != elemente_.end() && it->second->Modell().Typ() == Art::EditFeld) {
        if (feldNachDrop_ == it->second) feldNachDrop_ = nullptr;
        it->second->MausVerlaesst();
        Abgleichen();
      }
      break;
    }
    default: break;
  }
  return false;
}

void QtPlattform::SetzeZwischenablage(const std::string& text) {
  // The text as the lists and fields show it, a byte that is not UTF-8 as
  // U+FFFD, with the line feeds other programs on this system expect.
  QGuiApplication::clipboard()->setText(ZuQt(text));
}

std::string QtPlattform::Zwischenablage() const {
  QString t = QGuiApplication::clipboard()->text();
  t.replace('\n', '\r');
  return t.toStdString();
}

void QtPlattform::Beep() { QApplication::beep(); }

void QtPlattform::Beenden() {
  beendet_ = true;
  QCoreApplication::exit(0);
}

bool QtPlattform::ShiftGedrueckt() const {
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

int QtPlattform::Run() {
  Abgleichen();
  if (beendet_) return 0;
  return QApplication::exec();
}

}  // namespace plattform::qt
