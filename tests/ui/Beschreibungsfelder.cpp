// The descriptions reach the real widgets of the main window.

#include <QPlainTextEdit>

#include "support/Figurat.h"

namespace {

// Built on the Qt backend, so each description is read back from a real widget rather than from
// the model field.
class Beschreibungsfelder : public FiguratTest {
 protected:
  Beschreibungsfelder() : FiguratTest(Backend::Qt) {}
  // Calls P().Abgleichen() before reading; if the widget is not a QPlainTextEdit, "kein Feld" is
  // returned, so the comparison fails with a readable text instead of dereferencing null.
  QString Widgettext(plattform::EditFeld& feld) {
    P().Abgleichen();
    auto* w = qobject_cast<QPlainTextEdit*>(Qt().Widget(feld));
    return w ? w->toPlainText() : QString("kein Feld");
  }
};

// LastInfoF holds only the description of the figure listed last (the plane). InfoF holds every
// description, newest first, in the form "\n" + plane + "\n\n" + point + "\n".
TEST_F(Beschreibungsfelder, OneLinersReachLastInfoFAndInfoF) {
  Punkt("P\xC3\x9C", 1, 2, 3);
  FiguratT& e = Neu("E", TypEbene);
  e.v1->Vektor(0, 0, 2);
  e.v2->Vektor(0, 0, 1);
  e.Einlisten();
  // The point (0|0|2) with normal (0|0|1) gives 0x + 0y + 1z = 0*0 + 0*0 + 1*2 = 2.
  const QString ebene = QString::fromUtf8(
      "E ist die Ebene durch den Punkt mit den Koordinaten (0 | 0 | 2) und mit dem Normalenvektor (0 | 0 | 1)\n"
      "E hat die Gleichung 0x + 0y + 1z = 2");
  EXPECT_EQ(Widgettext(h().LastInfoF()), ebene);
  EXPECT_EQ(Widgettext(h().InfoF()),
            "\n" + ebene + "\n\n" + QString::fromUtf8("PÜ ist der Punkt mit dem Koordinatentripel (1 | 2 | 3)") + "\n");
}

// A triangle's description, with its angle signs and line breaks.
TEST_F(Beschreibungsfelder, TriangleTextInTheDescriptionsField) {
  Punkt("A", 0, 0, 0);
  Punkt("B", 3, 0, 0);
  Punkt("C", 0, 4, 0);
  FiguratT& r = Neu("R", TypDreieck);
  r.Ecken = {"", "A", "B", "C", ""};
  r.Einlisten();
  // Clearing InfoFenster leaves only R's description in InfoF.
  h().InfoFenster.clear();
  bool ok = false;
  h().BeschreibeEck("R", ok);
  ASSERT_TRUE(ok);
  const QString text = Widgettext(h().InfoF());
  // The widget must show the model text with every '\r' replaced by '\n'.
  EXPECT_EQ(text, QString::fromStdString(h().InfoF().Text()).replace('\r', '\n'));
  EXPECT_TRUE(text.startsWith("\nDas Dreieck R mit den Ecken A, B und C")) << text.toStdString();
  // With A(0,0,0), B(3,0,0) and C(0,4,0): |AB| = 3, |CA| = 4, and |BC| = sqrt(9+16) = 5.
  EXPECT_TRUE(text.contains("\nL(A|B) = 3,   L(B|C) = 5,   L(C|A) = 4\n"));
  EXPECT_TRUE(text.contains(QChar(0x00BA)));
}

}  // namespace
