// Deleting commands onto the undo stack and restoring them. None of these
// executes the list again; the figures stay as they are until it is.

#include <cctype>

#include "commands/Befehlsteil.h"
#include "platform/Steuerelement.h"

namespace {

// n of a text that begins with "<", digits and ">"; False for every other
// text. A number too long to be a command's yields one beyond any list.
bool Befehlsnummer(const std::string& text, long& n) {
  if (text.empty() || text[0] != '<') return false;
  std::size_t i = 1;
  n = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    if (n < 1000000000) n = n * 10 + (text[i] - '0');
    ++i;
  }
  return i > 1 && i < text.size() && text[i] == '>';
}

}  // namespace

bool Befehlsteil::IstBefehlszeile(const std::string& text) {
  long n;
  return Befehlsnummer(text, n);
}

void Befehlsteil::LoescheBefehl(const std::string& zeile) {
  long n;
  if (Befehlsnummer(zeile, n) && n >= 1) liste_.Entferne(static_cast<std::size_t>(n));
}

void Befehlsteil::LoescheLetztenBefehl() {
  if (liste_.EntferneLetzten()) Bedienung().LastInfoF.SetzeText("");
}

void Befehlsteil::Restore() { liste_.Wiederherstellen(); }
