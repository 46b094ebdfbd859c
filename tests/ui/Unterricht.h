#pragma once

// The started program on the real widgets under Qt's offscreen platform,
// driven as a user drives it: menus, shortcuts, typing, clicks,
// double-clicks, drags and drops.

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

#include "core/FiguratT.h"
#include "platform/qt/Listenansicht.h"
#include "support/Umgebung.h"
#include "ui/HauptF.h"
#include "ui/MenuBar1.h"

class Unterricht : public ProgrammTest {
 protected:
  Unterricht() : ProgrammTest(Backend::Qt) {}
  void SetUp() override {
    ProgrammTest::SetUp();
    fenster_ = qobject_cast<QMainWindow*>(Qt().Widget(h()));
    fenster_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_));
  }
  void TearDown() override {
    std::filesystem::remove(Datei());
    ProgrammTest::TearDown();
  }
  static HauptF& h() { return HauptF::Instanz(); }
  static std::string Datei() { return Testdatei("unterricht.txt"); }

  // The widget that shows the control.
  template <class T = QWidget>
  T* W(const plattform::Steuerelement& element) {
    return qobject_cast<T*>(Qt().Widget(element));
  }
  // A menu item chosen with the mouse.
  void Menue(plattform::MenuItem& punkt) {
    QAction* a = Qt().Aktion(punkt);
    ASSERT_TRUE(a) << punkt.Name;
    a->trigger();
  }
  void Kuerzel(QWidget* w, Qt::Key taste) { QTest::keyClick(w, taste, Qt::ControlModifier); }
  void Tippe(const plattform::EditFeld& feld, const char* text) {
    auto* f = W<QLineEdit>(feld);
    QTest::mouseClick(f, Qt::LeftButton);
    QTest::keyClicks(f, text);
  }
  void Klicke(const plattform::BevelButton& knopf) { QTest::mouseClick(W(knopf), Qt::LeftButton); }
  // The pointer moves over the window, away from every field.
  void Bewege() { QTest::mouseMove(fenster_, QPoint(600, 100)); }
  plattform::qt::Listenansicht* L(const plattform::ListBox& liste) {
    auto* l = dynamic_cast<plattform::qt::Listenansicht*>(W(liste));
    if (!l) throw std::logic_error(liste.Name());
    return l;
  }
  static std::string Text(plattform::qt::Listenansicht* l, plattform::Zeilennr zeile) {
    return l->Zeilentext(zeile).toStdString();
  }
  // Wholly within the rows the widget shows.
  bool ImBlick(const plattform::ListBox& liste, plattform::Zeilennr zeile) {
    auto* l = L(liste);
    return zeile >= l->ErsteZeile() && zeile < l->ErsteZeile() + l->ZeilenImBlick();
  }
  int Zeile(const plattform::ListBox& liste, const std::string& anfang) {
    auto* l = L(liste);
    for (int i = 0; i < l->Anzahl(); ++i)
      if (Text(l, i).rfind(anfang, 0) == 0) return i;
    ADD_FAILURE() << liste.Name() << " hat keine Zeile " << anfang;
    return -1;
  }
  // The user scrolls the row into view and clicks it.
  void Waehle(const plattform::ListBox& liste, const std::string& anfang) {
    auto* l = L(liste);
    int zeile = Zeile(liste, anfang);
    l->ZeigeZeile(zeile);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->Zeilenrechteck(zeile).center());
  }
  void Doppelklick(const plattform::ListBox& liste, const std::string& anfang, Qt::KeyboardModifiers mod = {}) {
    auto* l = L(liste);
    int zeile = Zeile(liste, anfang);
    l->ZeigeZeile(zeile);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, mod, l->Zeilenrechteck(zeile).center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, mod, l->Zeilenrechteck(zeile).center());
  }
  // A row dragged onto a drop field, with what the list's drag carries, then
  // the pointer leaving the field.
  void Ziehe(const plattform::ListBox& liste, const std::string& anfang, const plattform::EditFeld& feld) {
    auto daten = L(liste)->BeginneZug(Zeile(liste, anfang));
    ASSERT_TRUE(daten);
    auto* ziel = W<QLineEdit>(feld);
    // The pointer is over the field when it lets go.
    QTest::mouseMove(ziel);
    const QPoint mitte = ziel->rect().center();
    QDragEnterEvent enter(mitte, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(mitte), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &drop);
    Bewege();
  }
  // What the widgets show.
  std::vector<std::string> Zeilen(const plattform::ListBox& liste) {
    std::vector<std::string> zeilen;
    auto* l = L(liste);
    for (int i = 0; i < l->Anzahl(); ++i) zeilen.push_back(Text(l, i));
    return zeilen;
  }
  std::string Info() { return W<QPlainTextEdit>(h().InfoF())->toPlainText().toStdString(); }
  bool Beschreibung(const std::string& zeile) { return ("\n" + Info() + "\n").find("\n" + zeile + "\n") != std::string::npos; }
  static FiguratT& Figurat(const std::string& name) {
    FiguratT* g;
    bool found;
    h().HoleFigurat(name, g, found);
    if (!found) throw std::logic_error(name);
    return *g;
  }

  // The operand bar of the kind just chosen: the name typed (none for an
  // empty one), the operands clicked in the lists in turn, then the button.
  void Definiere(const char* name, std::initializer_list<const char*> operanden) {
    if (*name) Tippe(h().GnameF(), name);
    const plattform::ListBox* listen[] = {&h().G1ListB(), &h().G2ListB(), &h().G3ListB()};
    std::size_t i = 0;
    for (const char* o : operanden) Waehle(*listen[i++], o);
    Klicke(h().TuEsButton());
  }

  // A point typed into the numeric bar and executed with the button.
  void Zahlpunkt(const char* name, const char* x, const char* y, const char* z) {
    Menue(MenuBar1().NumPunkt());
    Tippe(h().GnameF(), name);
    Tippe(h().aF(), x);
    Tippe(h().bF(), y);
    Tippe(h().cF(), z);
    Klicke(h().TuEsButton());
  }

  // A plane likewise.
  void Zahlebene(const char* name, const char* a, const char* b, const char* c, const char* d) {
    Menue(MenuBar1().NumEbene());
    Tippe(h().GnameF(), name);
    Tippe(h().aF(), a);
    Tippe(h().bF(), b);
    Tippe(h().cF(), c);
    Tippe(h().dF(), d);
    Klicke(h().TuEsButton());
  }

  QMainWindow* fenster_ = nullptr;
};
