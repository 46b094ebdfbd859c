/*
 * Fills and answers the dialog that turns the command defining a point into a point by
 * coordinates. Oeffne ties the dialog to the command, puts the point's components kp[1] to kp[3]
 * into xF, yF and zF, and shows it. The update button first checks that the command still holds,
 * then calls KEintragen. KEintragen hides the dialog and parses the three fields. Only if
 * HauptF::Endlich accepts the values does it rewrite the command in the main window's list. The
 * list is shown and executed again only after such a rewrite.
 */
#include "ui/KoordFenster.h"

#include "commands/BefehlT.h"
#include "commands/Befehlsarten.h"
#include "core/FiguratT.h"
#include "core/VektorT.h"
#include "platform/Zahltext.h"
#include "ui/HauptF.h"

using plattform::Bind;
using plattform::Str;

plattform::Fensterlayout KoordFenster::Layoutschritt() { return Dialoglayout("Ändern von Koordinaten", 357, 145); }

const std::vector<plattform::Steuerelementzeile>& KoordFenster::Steuerelementtabelle() const {
  static const std::vector<plattform::Steuerelementzeile> tabelle = {FIGURAT_KOORDFENSTER_ELEMENTE(PLATTFORM_ZEILE)};
  return tabelle;
}

void KoordFenster::Oeffne(const BefehlT& befehl, const std::string& name, const FiguratT& punkt) {
  Warte(befehl);
  KoordText().SetzeText("Koordinaten des Punktes " + name);
  // All the digits, not the chosen decimals.
  xF().SetzeText(Str(punkt.v1->kp[1]));
  yF().SetzeText(Str(punkt.v1->kp[2]));
  zF().SetzeText(Str(punkt.v1->kp[3]));
  Zeige();
}

void KoordFenster::KEintragen(bool& ok) {
  Hide();
  HauptF& h = HauptF::Instanz();
  const std::string& x = xF().Text();
  const std::string& y = yF().Text();
  const std::string& z = zF().Text();
  // Each text is read by myval; when ok is false, the command is left untouched.
  ok = HauptF::Endlich({HauptF::myval(x), HauptF::myval(y), HauptF::myval(z)});
  if (ok && AktuellerBefehl) {
    h.Befehle().Aendere(*AktuellerBefehl, [&](BefehlT& b) {
      // A command without a vector gets one here, before its components are written.
      if (!b.Vektor) h.ErschaffeV(b.Vektor);
      b.Vektor->kp[1] = HauptF::myval(x);
      b.Vektor->kp[2] = HauptF::myval(y);
      b.Vektor->kp[3] = HauptF::myval(z);
      // The texts as typed, not the numbers read from them.
      b.AltG1 = "(" + x + " | " + y + " | " + z + ")";
      b.Kennung = KennungPunkt;
    });
  }
  if (!ok) h.HinweisF().SetzeText(std::string(HauptF::ZuGrosseZahl) + ".");
  xF().SetFocus();
  AktuellerBefehl = nullptr;
  h.IgnoreReturn = false;
}

void KoordFenster::AktualisierenB_Action() {
  Warten = false;
  HauptF& h = HauptF::Instanz();
  // An invalid command is dropped before KEintragen, so the fields are still checked and the
  // dialog hidden, but nothing is written.
  const bool gueltig = BefehlGilt();
  if (!gueltig) AktuellerBefehl = nullptr;
  bool ok;
  KEintragen(ok);
  if (!ok || !gueltig) return;
  h.ZeigeBefehlsliste();
  h.AnweisungslisteAusfuehren();
}


