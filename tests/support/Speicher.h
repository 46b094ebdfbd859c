#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dateien.h"
#include "platform/headless/HeadlessPlattform.h"

// A fresh platform for every test, in memory unless a fixture makes another,
// with scripted dialogs. A message box that the test did not take with
// Meldungen() fails the test.
class SpeicherTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The platform the test runs on.
  virtual std::unique_ptr<plattform::Plattform> NeuePlattform();

  plattform::Plattform& P() { return *plattform_; }
  plattform::headless::SkriptDialoge& Skript() { return *skript_; }
  // The texts of the boxes shown since the last call.
  std::vector<std::string> Meldungen() { return skript_->NimmMeldungen(); }
  plattform::headless::HeadlessPlattform& Headless() {
    return dynamic_cast<plattform::headless::HeadlessPlattform&>(*plattform_);
  }

  std::unique_ptr<plattform::Plattform> plattform_;
  plattform::headless::SkriptDialoge* skript_ = nullptr;
};

// A file service whose disk is full after the first n bytes written.
class VolleDateien : public plattform::Dateien {
 public:
  explicit VolleDateien(std::size_t n) : frei_(n) {}

 protected:
  long SchreibeTeil(int datei, const char* daten, std::size_t anzahl) override;

 private:
  std::size_t frei_;
};

// Runs schritt, which must not wait for a writer of the pipe fifo. Should it
// wait after all, a writer opens and closes the pipe after a few seconds, so
// that the test fails instead of hanging. The time schritt took.
std::chrono::steady_clock::duration OhneWarten(const std::string& fifo, const std::function<void()>& schritt);

// A path in the temporary folder that no other test uses: ctest runs them side by side.
std::string Testdatei(const std::string& name);
