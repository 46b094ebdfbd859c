#pragma once

#include <string>
#include <vector>

#include "commands/Befehlsteil.h"
#include "platform/Fenster.h"
#include "platform/Plattform.h"
#include "ui/HauptFElemente.h"
#include "ui/MenuBar1.h"

// The main window and the program-wide context at once. The context is made
// of one part per subsystem, each declared in its subsystem's folder and
// derived from the one below it; this last part is the shell's.
class HauptF final : public Befehlsteil {
 public:
  // The one place that makes the main window.
  static HauptF& Instanz() { return plattform::plattform().Instanz<HauptF>(); }

  HauptF();
  ~HauptF() override;

  // Properties the other windows set: the hint waits for Return, and the
  // Return latch.
  bool AufHinweisWarten = false;
  bool IgnoreReturn = false;

  // Window events.
  void Open() override;
  bool KeyDown(const std::string& taste) override;
  void MouseMove(int x, int y) override;
  void EnableMenuItems() override;
  bool HatMenueHandler(const plattform::MenuItem& punkt) const override;

  // The input bars (Eingabeleisten.cpp).
  // Clears the numeric bar for n = 1 and the operand bar for n = 2.
  void MenuleisteLeeren(int n);
  // Makes k the input kind and arranges the bars for it: the prompt, the
  // labels, the operand lists filled from the name lists.
  void SetzeKennungAuf(int k);

  // The name in a row of the figure list: its text before the first blank.
  static std::string Figuratname(const std::string& zeile);

  // One accessor per control, named like the control. The parts below read
  // those they need from the controls handed down when the window opens.
  PLATTFORM_ELEMENTZUGRIFFE(FIGURAT_HAUPTF_ELEMENTE)

 protected:
  plattform::Fensterlayout Layoutschritt() override;
  const std::vector<plattform::Steuerelementzeile>& Steuerelementtabelle() const override;
  void MenueHandler(plattform::MenuItem& punkt) override;

 private:
  // What the window runs itself: its steps, and the handlers that the
  // control table binds and the menu's handler table calls.
  // The input bars (Eingabeleisten.cpp).
  void KeineEingabe();
  void PunktEingabeSchablone();
  void EbenenEingabeSchablone();
  // Tells the bars' labels every text they will show, for the room the
  // window leaves them.
  void LeistentexteVorsehen();

  // Executing and the Return key (Ausfuehren.cpp).
  void TuEsButton_Action();
  bool GnameF_KeyDown(const std::string& taste);

  // Menu commands (Menuebefehle.cpp).
  // The question with OK (1) and Cancel (2).
  int YesNoAbfrage(const std::string& frage);
  // What ProtoInfoT says of the descriptions field, on or off.
  static const char* Protokollanzeige(bool an);
  // The handlers of the items that do more than choose a kind, _<item>_Action.
#define FIGURAT_HANDLER_Eigen(punkt) bool _##punkt##_Action();
#define FIGURAT_HANDLER_Wahl(punkt)
#define FIGURAT_HANDLER_Keine(punkt)
#define X(name, art, text, kuerzel, eltern, aktion, ...) FIGURAT_HANDLER_##aktion(name)
  FIGURAT_MENUEPUNKTE(X)
#undef X
#undef FIGURAT_HANDLER_Eigen
#undef FIGURAT_HANDLER_Wahl
#undef FIGURAT_HANDLER_Keine

  // Figure list and command list (Listen.cpp).
  void FiguratLB_DoubleClick();
  bool FiguratLB_DragRow(plattform::DragItem& item, plattform::Zeilennr zeile);
  void ProtokollBox_DoubleClick();
  bool ProtokollBox_DragRow(plattform::DragItem& item, plattform::Zeilennr zeile);
  void KillLastOrder3_Action();
  void BevelButton1_Action();
  void G2ListB_Change();

  // Drop fields, clipboard buttons, decimals and about (Ablagefelder.cpp).
  void LoeschF_MouseExit();
  bool LoeschF_KeyDown(const std::string& taste);
  void SammelF_MouseExit();
  bool SammelF_KeyDown(const std::string& taste);
  void Beschr2ClipbB_Action();
  void BefListe2ClipbB1_Action();
  void PopupMenu1_Change();
  void SprachInfoB_Action();

  // While the Return latch is set or an edit dialog waits, nothing executes.
  bool AusfuehrenBlockiert();
  // What the main window does with an item, made from the menu table: its own
  // handler, or choosing the input kind; none for a menu or a separator.
  using Menuehandler = void (*)(HauptF&);
  static Menuehandler HandlerVon(const plattform::MenuItem& punkt);
  // What a menu item that chooses the input kind k does: the bars are
  // arranged for it, and a kind without operands runs at once.
  void Menuewahl(int k);
};
