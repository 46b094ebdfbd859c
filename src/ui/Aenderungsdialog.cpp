/*
 * Keeps the state the two edit dialogs share. Warte records the command and its record's
 * generation, and Zeige shows the dialog with its focus field selected. Before an edit is applied,
 * BefehlGilt checks both against the command list. Cancel, Escape and a close request drop the
 * command and clear Warten.
 */
#include "ui/Aenderungsdialog.h"

#include "commands/BefehlT.h"
#include "platform/Steuerelement.h"
#include "ui/HauptF.h"

namespace {
// The text of the Escape key.
constexpr const char* Escape = "\x1b";
}  // namespace

plattform::Fensterlayout Aenderungsdialog::Dialoglayout(std::string titel, int breite, int hoehe) {
  return {.titel = std::move(titel), .breite = breite, .hoehe = hoehe, .menueleisteSichtbar = false, .sichtbar = false};
}

void Aenderungsdialog::Warte(const BefehlT& befehl) {
  AktuellerBefehl = &befehl;
  // Compared again in BefehlGilt, so a record that has since taken another command no longer
  // counts as the one being edited.
  generation_ = befehl.Generation();
}

void Aenderungsdialog::Zeige() {
  Warten = true;
  Show();
  Fokusfeld().SetFocus();
  Fokusfeld().MarkiereAlles();
}

bool Aenderungsdialog::BefehlGilt() const {
  return AktuellerBefehl && AktuellerBefehl->Generation() == generation_ &&
         HauptF::Instanz().Befehle().Enthaelt(*AktuellerBefehl);
}

void Aenderungsdialog::AbbrechB_Action() {
  Fokusfeld().SetFocus();
  // Dropped before hiding, so a later OK finds no command to write into.
  AktuellerBefehl = nullptr;
  Hide();
  Warten = false;
}

bool Aenderungsdialog::KeyDown(const std::string& taste) {
  // From whichever field has the focus.
  if (taste == HauptF::Instanz().CR)
    AktualisierenB_Action();
  else if (taste == Escape)
    AbbrechB_Action();
  return false;
}
