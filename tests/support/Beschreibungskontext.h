#pragma once

#include "descriptions/Beschreibungsteil.h"
#include "support/Kernkontext.h"

// The controls the main window hands down, made by a test context of its own.
#define TEST_BEDIENUNG(X)              \
  X(EditFeld, InfoF, 0, 0, 100, 100)   \
  X(EditFeld, LastInfoF, 0, 0, 100, 20) \
  X(EditFeld, GnameF, 0, 0, 50, 20)    \
  X(EditFeld, aF, 0, 0, 50, 20)        \
  X(EditFeld, bF, 0, 0, 50, 20)        \
  X(EditFeld, cF, 0, 0, 50, 20)        \
  X(EditFeld, dF, 0, 0, 50, 20)        \
  X(ListBox, G1ListB, 0, 0, 50, 80)    \
  X(ListBox, G2ListB, 0, 0, 50, 80)    \
  X(ListBox, G3ListB, 0, 0, 50, 80)    \
  X(EditFeld, GradF, 0, 0, 50, 20)     \
  X(StatischerText, EingabeText, 0, 0, 100, 20) \
  X(EditFeld, HinweisF, 0, 0, 100, 60) \
  X(ListBox, FiguratLB, 0, 0, 100, 300) \
  X(ListBox, ProtokollBox, 0, 0, 300, 100)

// The context of the descriptions or a layer above them, with the controls
// the main window hands down, in description mode as after a fresh start.
template <class Teil>
class Beschreibungskontext : public Kernkontext<Teil> {
 public:
  // The platform's accessors, spelled for a class template.
  struct Steuerelementzeilen {
    enum : std::size_t { TEST_BEDIENUNG(PLATTFORM_ZEILENNUMMER) };
  };
#define TEST_ZUGRIFF(art, name, ...) \
  plattform::art& name() const { return this->template ElementInZeile<plattform::art>(Steuerelementzeilen::name); }
  TEST_BEDIENUNG(TEST_ZUGRIFF)
#undef TEST_ZUGRIFF

  void Open() override {
    this->Uebergib(Hauptbedienung::Von(*this));
    Kernkontext<Teil>::Open();
    this->ProtokollAn = true;
  }

 protected:
  const std::vector<plattform::Steuerelementzeile>& Steuerelementtabelle() const override {
    static const std::vector<plattform::Steuerelementzeile> tabelle = {TEST_BEDIENUNG(PLATTFORM_ZEILE)};
    return tabelle;
  }
};

// The descriptions and the core below them.
class Beschreibungsfenster final : public Beschreibungskontext<Beschreibungsteil> {
 public:
  static Beschreibungsfenster& Instanz() { return plattform::plattform().Instanz<Beschreibungsfenster>(); }
  using Beschreibungsteil::InsInfofenster;
  using Beschreibungsteil::Zahlausgabe;
};
