// Points and planes typed as numbers: the typed operations of their kinds,
// which give the command its numbers and their coordinate or equation text.

#include "commands/Befehlsarten.h"
#include "commands/Befehlsteil.h"
#include "core/Leihgaben.h"
#include "core/VektorT.h"
#include "platform/Plattform.h"
#include "platform/Steuerelement.h"
#include "platform/Zahltext.h"

using plattform::Str;

std::string Befehlsteil::Gleichungstext(double a, double b, double c, double d) {
  // Plain numbers, neither rounded nor set to 0: "+ " stands before a negative coefficient too.
  return Str(a) + "x + " + Str(b) + "y + " + Str(c) + "z = " + Str(d);
}

bool Befehlsteil::DefinierePunkt(Felder& f) {
  const Hauptbedienung& e = Bedienung();
  const double x = myval(e.aF.Text());
  const double y = myval(e.bF.Text());
  const double z = myval(e.cF.Text());
  bool ok = false;
  if (Elementname(f.NeuG))
    plattform::plattform().MsgBox("Der verwendete Figuratname " + f.NeuG + "  ist unerlaubt oder existiert bereits");
  else if (!Endlich({x, y, z}))
    plattform::plattform().MsgBox(ZuGrosseZahl);
  else
    ErzeugePunkt(f.NeuG, x, y, z, ok);
  if (ok) {
    f.x = x;
    f.y = y;
    f.z = z;
    Leihvektor v(*this);
    v->Vektor(x, y, z);
    f.AltG1 = v->Vektor2String();
    f.AltG2.clear();
    f.AltG3.clear();
  }
  destruktiv = false;
  // The point's one-line description does not stay in the field.
  e.LastInfoF.SetzeText("");
  return ok;
}

bool Befehlsteil::DefiniereEbene(Felder& f) {
  const Hauptbedienung& e = Bedienung();
  const double a = myval(e.aF.Text());
  const double b = myval(e.bF.Text());
  const double c = myval(e.cF.Text());
  const double d = myval(e.dF.Text());
  bool ok = false;
  if (Elementname(f.NeuG))
    plattform::plattform().MsgBox("Der verwendete Figuratname " + f.NeuG + "  ist unerlaubt  oder existiert bereits");
  else if (!Endlich({a, b, c, d}))
    plattform::plattform().MsgBox(ZuGrosseZahl);
  else
    ErzeugeEbeneG(f.NeuG, a, b, c, d, ok);
  if (ok) {
    f.Gleichung = {0, a, b, c, d};
    f.AltG1 = Gleichungstext(a, b, c, d);
    f.AltG2.clear();
    f.AltG3.clear();
  }
  destruktiv = false;
  e.LastInfoF.SetzeText("");
  return ok;
}
