/*
 * Gives every test a fresh platform, in memory by default, with scripted dialogs installed, and at
 * TearDown checks that no message, unanswered dialog or unused answer is left before destroying
 * the platform. Testdatei gives each test its own temporary paths. OhneWarten times a step while a
 * watcher thread frees it if it blocks on a pipe. VolleDateien limits the bytes written so that a
 * write meets a full disk.
 */
#include "support/Speicher.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

std::string Testdatei(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = std::string(info->test_suite_name()) + "_" + info->name();
  // Parameterized suites and tests carry '/' in their names, which would make a subfolder: suite
  // P/Fall and test X/0 give figurat_P_Fall_X_0_ followed by the name.
  std::replace(test.begin(), test.end(), '/', '_');
  return (std::filesystem::temp_directory_path() / ("figurat_" + test + "_" + name)).string();
}

std::chrono::steady_clock::duration OhneWarten(const std::string& fifo, const std::function<void()>& schritt) {
  using Uhr = std::chrono::steady_clock;
  std::atomic<bool> fertig = false;
  const Uhr::time_point start = Uhr::now();
  std::thread waechter([&] {
    while (!fertig) {
      // The watcher checks every 10 ms and acts only after five seconds, then keeps trying until
      // the step returns.
      if (Uhr::now() - start > std::chrono::seconds(5)) {
        // Opens only while a reader waits; closing at once ends its read.
        const int d = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // Without a waiting reader the nonblocking write open fails, and the next round tries
        // again.
        if (d >= 0) ::close(d);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  schritt();
  // The duration is taken before the watcher is stopped, so the join is not counted.
  const Uhr::duration dauer = Uhr::now() - start;
  fertig = true;
  waechter.join();
  return dauer;
}

std::unique_ptr<plattform::Plattform> SpeicherTest::NeuePlattform() {
  return std::make_unique<plattform::headless::HeadlessPlattform>();
}

void SpeicherTest::SetUp() {
  plattform_ = NeuePlattform();
  auto skript = std::make_unique<plattform::headless::SkriptDialoge>();
  skript_ = skript.get();
  plattform_->SetzeDialoge(std::move(skript));
}

void SpeicherTest::TearDown() {
  EXPECT_EQ(skript_->NimmMeldungen(), std::vector<std::string>{}) << "unerwartete Meldung";
  EXPECT_FALSE(skript_->OhneAntwort()) << "ein Dialog fand keine Antwort";
  EXPECT_TRUE(skript_->AllesBeantwortet()) << "nicht alle vorbereiteten Antworten wurden gebraucht";
  plattform_.reset();
}

long VolleDateien::SchreibeTeil(int datei, const char* daten, std::size_t anzahl) {
  // The allowance works like a full disk: with frei_ 10 and 25 bytes asked, 10 are written and the
  // next call fails with ENOSPC.
  if (frei_ == 0) {
    errno = ENOSPC;
    return -1;
  }
  const long n = Dateien::SchreibeTeil(datei, daten, std::min(anzahl, frei_));
  // A failed write returns -1 and leaves the allowance as it was.
  if (n > 0) frei_ -= static_cast<std::size_t>(n);
  return n;
}
