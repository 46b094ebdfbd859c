#pragma once

#include <string>
#include <vector>

#include "core/Kernteil.h"
#include "platform/Fenster.h"
#include "platform/Plattform.h"
#include "support/Speicher.h"

// The context of a lower layer for its own tests: a window deriving from that
// layer's part, registered under the main window's class name so that the
// parts' Instanz find it, and started as the main window starts: six
// decimals, CR as the line end, the origin alone.
template <class Teil>
class Kernkontext : public Teil {
 public:
  void Open() override {
    this->Dezimalen = 6;
    this->CR = "\r";
    this->ErzeugeUrsprung();
    this->ErzeugeNamenListen();
  }

 protected:
  using Teil::Teil;
  plattform::Fensterlayout Layoutschritt() override {
    plattform::Fensterlayout l;
    l.titel = "Test";
    return l;
  }
  const std::vector<plattform::Steuerelementzeile>& Steuerelementtabelle() const override {
    static const std::vector<plattform::Steuerelementzeile> keine;
    return keine;
  }
};

// The core alone. Nothing describes an entered figure; the window counts the
// figures entered, so that a test sees the step taken.
class Kernfenster final : public Kernkontext<Kernteil> {
 public:
  static Kernfenster& Instanz() { return plattform::plattform().Instanz<Kernfenster>(); }
  Kernfenster() : Kernkontext([](FiguratT&) { ++eingelistet; }) {}
  static inline int eingelistet = 0;
  using Kernteil::BefreieNr;
};

// A fresh in-memory platform with the context K made on it first.
template <class K>
class KontextTest : public SpeicherTest {
 protected:
  void SetUp() override {
    SpeicherTest::SetUp();
    K::Instanz();
    plattform_->Abgleichen();
  }
};
