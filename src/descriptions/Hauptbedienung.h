#pragma once

#include "platform/Steuerelement.h"

// The main window's controls that the parts below it read and fill. The main
// window hands them down once they exist (Beschreibungsteil::Uebergib); each
// part reads the members it needs, and nothing below the main window knows
// its other controls.
struct Hauptbedienung {
  // The descriptions: the description buffer's field and the last one-line description.
  plattform::EditFeld& InfoF;
  plattform::EditFeld& LastInfoF;
  // The commands: the name, the numeric bar, the operand lists and the angle.
  plattform::EditFeld& GnameF;
  plattform::EditFeld& aF;
  plattform::EditFeld& bF;
  plattform::EditFeld& cF;
  plattform::EditFeld& dF;
  plattform::ListBox& G1ListB;
  plattform::ListBox& G2ListB;
  plattform::ListBox& G3ListB;
  plattform::EditFeld& GradF;
  plattform::StatischerText& EingabeText;
  plattform::EditFeld& HinweisF;
  // The lists the commands show: the figures and the command list.
  plattform::ListBox& FiguratLB;
  plattform::ListBox& ProtokollBox;

  // The controls of a window that has an accessor for each of them.
  template <class Fenster>
  static Hauptbedienung Von(const Fenster& f) {
    return {.InfoF = f.InfoF(),
            .LastInfoF = f.LastInfoF(),
            .GnameF = f.GnameF(),
            .aF = f.aF(),
            .bF = f.bF(),
            .cF = f.cF(),
            .dF = f.dF(),
            .G1ListB = f.G1ListB(),
            .G2ListB = f.G2ListB(),
            .G3ListB = f.G3ListB(),
            .GradF = f.GradF(),
            .EingabeText = f.EingabeText(),
            .HinweisF = f.HinweisF(),
            .FiguratLB = f.FiguratLB(),
            .ProtokollBox = f.ProtokollBox()};
  }
};
