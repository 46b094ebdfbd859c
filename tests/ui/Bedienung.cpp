// The program on the real widgets behaves as users of a desktop program
// expect, with the keyboard, the mouse and Qt's own dialogs.

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include "core/VektorT.h"
#include "graphics/GrafikFenster.h"
#include "ui/GlFenster.h"
#include "ui/HilfeFenster.h"
#include "ui/KoordFenster.h"
#include "ui/Unterricht.h"

namespace {

using plattform::EditFeld;

class Bedienung : public Unterricht {
 protected:
  // The window in front, with the keyboard focus on the widget.
  static void Fokus(QWidget* w) {
    QWidget* fenster = w->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    w->setFocus(Qt::OtherFocusReason);
  }
  // The controls that Tab visits from the first, by name, until it comes back.
  static std::vector<std::string> Tabkette(QWidget* erstes) {
    Fokus(erstes);
    std::vector<std::string> kette;
    for (QWidget* w = erstes; kette.size() < 30;) {
      kette.push_back(w->objectName().toStdString());
      QTest::keyClick(w, Qt::Key_Tab);
      w = QApplication::focusWidget();
      if (!w || w == erstes) break;
    }
    return kette;
  }
  // An edit dialog, as a shift double-click on its figure's row opens it, with its first field.
  struct Dialog {
    const char* zeile;
    Aenderungsdialog& fenster;
    EditFeld& x;
  };
};

TEST_F(Bedienung, TabFollowsTheVisualOrderInEveryWindow) {
  const std::vector<std::string> unten = {"PopupMenu1", "InfoF",        "FiguratLB", "HinweisF",
                                          "LastInfoF",  "ProtokollBox", "LoeschF",   "SammelF"};
  auto mit = [&](std::vector<std::string> oben) {
    oben.insert(oben.end(), unten.begin(), unten.end());
    return oben;
  };
  Menue(MenuBar1().NumPunkt());
  EXPECT_EQ(Tabkette(W(h().GnameF())), mit({"GnameF", "aF", "bF", "cF", "TuEsButton"}));
  Menue(MenuBar1().NumEbene());
  EXPECT_EQ(Tabkette(W(h().GnameF())), mit({"GnameF", "aF", "bF", "cF", "dF", "TuEsButton"}));
  Menue(MenuBar1().GEbenePPP());
  EXPECT_EQ(Tabkette(W(h().GnameF())), mit({"GnameF", "G1ListB", "G2ListB", "G3ListB", "TuEsButton"}));
  Menue(MenuBar1().GErzeugeDrehen());
  EXPECT_EQ(Tabkette(W(h().GnameF())), mit({"GnameF", "G1ListB", "GradF", "G3ListB", "TuEsButton"}));
  // Shift+Tab goes back the same way.
  Fokus(W(h().GradF()));
  QTest::keyClick(W(h().GradF()), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), W(h().G1ListB()));

  GrafikFenster& grafik = GrafikFenster::Instanz();
  EXPECT_EQ(Tabkette(W(grafik.XAuge())),
            (std::vector<std::string>{"XAuge", "yAuge", "zAuge", "x_Wert", "y_Wert", "z_Wert", "PunktpaarLB", "faktr",
                                      "xOffsetS", "yOffsetS", "TextSizeS", "ZeigeAchsen", "DreiDAnzeige"}));
  KoordFenster::Instanz().Show();
  EXPECT_EQ(Tabkette(W(KoordFenster::Instanz().xF())), (std::vector<std::string>{"xF", "yF", "zF"}));
  GlFenster::Instanz().Show();
  EXPECT_EQ(Tabkette(W(GlFenster::Instanz().xF())), (std::vector<std::string>{"xF", "yF", "zF", "dF"}));
  EXPECT_EQ(Tabkette(W(HilfeFenster::Instanz().InfoTxt())), std::vector<std::string>{"InfoTxt"});
  EXPECT_EQ(Tabkette(W(InformFenster::Instanz().InfoF())), std::vector<std::string>{"InfoF"});
}

TEST_F(Bedienung, AReturnThatTheDecimalsPopupTakesExecutesNothing) {
  Menue(MenuBar1().NumPunkt());
  Tippe(h().GnameF(), "PopT");
  Tippe(h().aF(), "7");
  Tippe(h().bF(), "7");
  Tippe(h().cF(), "7");
  auto* popup = W<QComboBox>(h().PopupMenu1());
  Fokus(popup);
  // Opened, moved along and chosen with the keyboard.
  QTest::keyClick(popup, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(popup->view()->isVisible());
  QTest::keyClick(popup->view(), Qt::Key_Down);
  QTest::keyClick(popup->view(), Qt::Key_Down);
  QTest::keyClick(popup->view(), Qt::Key_Return);
  EXPECT_FALSE(popup->view()->isVisible());
  EXPECT_EQ(h().Dezimalen, 2);
  EXPECT_EQ(L(h().ProtokollBox())->Anzahl(), 0);
  // The input waits for its own Return.
  QTest::keyClick(W(h().cF()), Qt::Key_Return);
  EXPECT_EQ(Zeilen(h().ProtokollBox()),
            std::vector<std::string>{"<1>    PopT ist der Punkt mit dem Koordinatentripel: (7|7|7) "});
}

TEST_F(Bedienung, ASliderStepWithAnEmptyFigureShowsOneBox) {
  Zahlebene("E", "0", "0", "1", "0");
  Zahlebene("F", "0", "0", "1", "1");
  Kuerzel(W(h().GnameF()), Qt::Key_C);
  Tippe(h().GnameF(), "L");
  Waehle(h().G1ListB(), "E");
  Waehle(h().G2ListB(), "F");
  Klicke(h().TuEsButton());
  ASSERT_EQ(Figurat("L").Typ, TypLeer);
  const std::string meldung = "Bisher werden nur Tetraeder, Dreiecke, Geraden und Punkte abgebildet";
  Menue(MenuBar1().AllesZeichnen());
  EXPECT_EQ(Meldungen(), std::vector<std::string>{meldung});

  // A click on the groove beside the handle: one page step. The box took the
  // release; the slider must not go on stepping while the user reads it.
  GrafikFenster& grafik = GrafikFenster::Instanz();
  auto* z = W<QSlider>(grafik.z_Wert());
  Fokus(z);
  QTest::mousePress(z, Qt::LeftButton, {}, QPoint(z->width() - 5, z->height() / 2));
  QTest::qWait(1000);
  EXPECT_EQ(z->value(), 35);
  EXPECT_EQ(h().Augenpunkt->kp[3], 35);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{meldung});
  // The next click is the next step.
  QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() - 5, z->height() / 2));
  QTest::qWait(700);
  EXPECT_EQ(z->value(), 45);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{meldung});
}

TEST_F(Bedienung, QtsOwnDialogsSpeakGerman) {
  // The boxes as the Qt dialog service builds them (its file dialogs: QtDateidialog).
  QMessageBox frage(QMessageBox::NoIcon, QString(), "Vor dem Beenden Speichern?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(frage.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(frage.button(QMessageBox::No)->text(), "&Nein");
  EXPECT_EQ(frage.button(QMessageBox::Cancel)->text(), "Abbrechen");
  QMessageBox meldung(QMessageBox::NoIcon, QString(), "Die Datei konnte nicht gespeichert werden", QMessageBox::Ok);
  EXPECT_EQ(meldung.button(QMessageBox::Ok)->text(), "OK");
}

TEST_F(Bedienung, ReturnEscapeAndCloseInBothEditDialogs) {
  Zahlpunkt("A", "1", "0", "0");
  Zahlebene("E", "1", "1", "0", "3");
  KoordFenster& k = KoordFenster::Instanz();
  GlFenster& g = GlFenster::Instanz();
  const Dialog punkt{"A ", k, k.xF()}, ebene{"E ", g, g.xF()};
  struct Fall {
    const Dialog& dialog;
    EditFeld& feld;  // that the key goes to
    Qt::Key taste;  // Key_unknown: the close button
    bool ok;
  };
  for (const Fall& fall : {Fall{punkt, k.zF(), Qt::Key_Return, true}, Fall{ebene, g.yF(), Qt::Key_Enter, true},
                           Fall{punkt, k.yF(), Qt::Key_Escape, false}, Fall{ebene, g.dF(), Qt::Key_Escape, false},
                           Fall{punkt, k.xF(), Qt::Key_unknown, false}, Fall{ebene, g.xF(), Qt::Key_unknown, false}}) {
    SCOPED_TRACE(std::string(fall.dialog.zeile) + fall.feld.Name());
    const std::vector<std::string> vorher = Zeilen(h().ProtokollBox());
    Bewege();
    Doppelklick(h().FiguratLB(), fall.dialog.zeile, Qt::ShiftModifier);
    Aenderungsdialog& d = fall.dialog.fenster;
    ASSERT_TRUE(d.Warten);
    QWidget* fenster = Qt().Widget(d);
    auto* x = W<QLineEdit>(fall.dialog.x);
    Fokus(x);
    QTest::keyClicks(x, "5");
    if (fall.taste == Qt::Key_unknown)
      fenster->close();
    else
      QTest::keyClick(W(fall.feld), fall.taste);
    EXPECT_FALSE(d.Warten);
    EXPECT_FALSE(fenster->isVisible());
    // Only OK writes the command.
    EXPECT_EQ(Zeilen(h().ProtokollBox()) != vorher, fall.ok);
  }
  EXPECT_EQ(Zeilen(h().ProtokollBox()),
            (std::vector<std::string>{"<1>    A ist der Punkt mit dem Koordinatentripel: (5 | 0 | 0) ",
                                      "<2>    E ist die Ebene mit der Gleichung: 5x + 1y + 0z = 3 "}));
  // The main window executes again.
  Menue(MenuBar1().NumPunkt());
  Klicke(h().TuEsButton());
  EXPECT_EQ(L(h().ProtokollBox())->Anzahl(), 3);
}

TEST_F(Bedienung, AnEditDialogOpensWithItsFirstNumberSelected) {
  Zahlpunkt("A", "1", "0", "0");
  Zahlebene("E", "1", "1", "0", "3");
  KoordFenster& k = KoordFenster::Instanz();
  GlFenster& g = GlFenster::Instanz();
  for (const Dialog& dialog : {Dialog{"A ", k, k.xF()}, Dialog{"E ", g, g.xF()}}) {
    SCOPED_TRACE(dialog.zeile);
    Bewege();
    Doppelklick(h().FiguratLB(), dialog.zeile, Qt::ShiftModifier);
    Aenderungsdialog& d = dialog.fenster;
    // In front, as the window manager puts it.
    QWidget* fenster = Qt().Widget(d);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    auto* x = W<QLineEdit>(dialog.x);
    ASSERT_EQ(QApplication::focusWidget(), x);
    EXPECT_EQ(x->selectedText(), "1");
    EXPECT_EQ(x->cursorPosition(), 0);
    // The number typed replaces the one shown.
    QTest::keyClicks(x, "9");
    EXPECT_EQ(x->text(), "9");
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_FALSE(d.Warten);
  }
  EXPECT_EQ(Zeilen(h().ProtokollBox()),
            (std::vector<std::string>{"<1>    A ist der Punkt mit dem Koordinatentripel: (9 | 0 | 0) ",
                                      "<2>    E ist die Ebene mit der Gleichung: 9x + 1y + 0z = 3 "}));
}

TEST_F(Bedienung, ANameWithAnAngleBracketOnTheDeleteField) {
  Zahlpunkt("a<2>", "1", "0", "0");
  Zahlpunkt("B", "0", "1", "0");
  Ziehe(h().FiguratLB(), "a<2> ", h().LoeschF());
  EXPECT_EQ(Zeile(h().FiguratLB(), "B "), 1);
  EXPECT_EQ(L(h().FiguratLB())->Anzahl(), 2);
  EXPECT_EQ(Zeilen(h().ProtokollBox()).back(), "<3>    Loesche das Figurat: a<2> ");
  // Recorded, not executed again: the point bar is still there.
  EXPECT_TRUE(W(h().aF())->isVisible());
}

}  // namespace
