// Numbers, the tolerance and the rules for names.

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/Zahltext.h"
#include "core/Kern.h"

namespace {

// This fixture has no members of its own; everything comes from FiguratTest.
class Zahlen : public FiguratTest {
 protected:
};

TEST_F(Zahlen, IstNullIsStrictBelowTheTolerance) {
  struct Fall { double x; bool null; };
  // 1e-7 itself is not null, because the test is strict. NaN is never null, since every comparison
  // with it is false.
  for (Fall f : {Fall{0, true}, {9.99e-8, true}, {-9.99e-8, true}, {1e-7, false}, {-1e-7, false}, {1, false},
                 {std::numeric_limits<double>::quiet_NaN(), false}})
    EXPECT_EQ(Kernteil::IstNull(f.x), f.null) << f.x;
}

TEST_F(Zahlen, GgTOfAbsoluteValues) {
  struct Fall { int a, b, ggt; };
  // min() + 1 is the most negative int whose absolute value still fits in an int. ggT(0, 0) is 0,
  // and a zero on one side yields the other value.
  for (Fall f : {Fall{12, 18, 6}, {-12, 18, 6}, {18, 12, 6}, {7, 0, 7}, {0, 7, 7}, {0, 0, 0}, {-4, -6, 2}, {13, 7, 1},
                 {std::numeric_limits<int>::min() + 1, 3, 1}})
    EXPECT_EQ(Kernteil::ggT(f.a, f.b), f.ggt) << f.a << ", " << f.b;
}

TEST_F(Zahlen, Z2sRoundsToTheChosenDecimals) {
  struct Fall { int dezimalen; double x; const char* text; };
  // Values that round to zero are written "0" without a minus sign, as −0.001 with two decimals
  // shows. Trailing zeros are dropped ("2", "−2.5"). Large values never use an exponent.
  for (Fall f : {Fall{6, 5e-8, "0"}, {6, -5e-8, "0"}, {2, 1.0 / 3, "0.33"}, {2, 2, "2"}, {6, 1.0 / 3, "0.333333"},
                 {6, 3e-7, "0"}, {6, -3e-7, "0"}, {2, -0.001, "0"}, {1, 2.25, "2.3"}, {3, -2.5, "-2.5"},
                 {6, 1e20, "100000000000000000000"}, {6, 123456.7890123, "123456.789012"}, {4, -7, "-7"}}) {
    h().Dezimalen = f.dezimalen;
    EXPECT_EQ(h().z2s(f.x), f.text) << f.x << " mit " << f.dezimalen;
  }
}

TEST_F(Zahlen, Z2sWritesEveryFiniteValueAsAPlainDecimalThatReadsBack) {
  std::vector<double> werte = {2e302, -2e302, 1.8e302, std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(), 1e20 + 0.5, 4503599627.370497, 9007199254.740993,
                               123456789012.34567, 0.1 + 0.2, -5.55555550001};
  // The fixed seed makes the 2000 random values the same on every run.
  std::mt19937 zufall(11);
  std::uniform_real_distribution<double> mantisse(1, 10);
  std::uniform_int_distribution<int> exponent(-6, 308);
  for (int i = 0; i < 2000; ++i) werte.push_back((i % 2 ? -1 : 1) * mantisse(zufall) * std::pow(10.0, exponent(zufall)));
  for (int d = 1; d <= 6; ++d) {
    h().Dezimalen = d;
    const double k = std::pow(10.0, d);
    for (double x : werte) {
      if (!std::isfinite(x)) continue;  // 9.99 · 10^308
      const std::string text = h().z2s(x);
      // The text may hold only digits, a minus sign and a point, so there is no exponent and no
      // "inf".
      ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
      const double y = plattform::Val(text);
      // Within the last decimal, exactly the value where the Doubles are
      // coarser than the decimals; written again, the same text.
      EXPECT_LE(std::fabs(y - x), 1 / k) << x << " mit " << d;
      // 9007199254740992 is 2^53. From there on x·10^d is already a whole number, so rounding has
      // nothing to drop and the text must read back as exactly x.
      if (std::fabs(x) * k >= 9007199254740992.0) {
        EXPECT_EQ(y, x) << x << " mit " << d;
      }
      EXPECT_EQ(h().z2s(y), text) << x << " mit " << d;
    }
  }
  h().Dezimalen = 6;
  EXPECT_EQ(h().z2s(2e302), plattform::Str(2e302));
  // 2e302 written as a plain decimal has 303 digits.
  EXPECT_EQ(h().z2s(2e302).size(), 303u);
}

TEST_F(Zahlen, Z2sWritesTheShortestDigitsOfTheRoundedValue) {
  // Below 10^15 the digits come from the rounded whole number n = x · 10^d,
  // above it from the Double n / 10^d: both give what Str gives for it.
  std::mt19937_64 zufall(5);
  std::uniform_real_distribution<double> mantisse(1, 10);
  std::uniform_int_distribution<int> exponent(-8, 16);
  for (int d = 1; d <= 6; ++d) {
    h().Dezimalen = d;
    const double k = std::pow(10.0, d);
    // These are the edge values: the 1e15 boundary, its neighbour just below it, and halves of the
    // last decimal.
    std::vector<double> werte = {1e15 / k, -1e15 / k, std::nextafter(1e15 / k, 0.0), 0.5 / k, -0.5 / k, 1.5 / k};
    for (int i = 0; i < 20000; ++i)
      werte.push_back((i % 2 ? -1 : 1) * mantisse(zufall) * std::pow(10.0, exponent(zufall)));
    for (double x : werte) {
      // Nulls and values beyond 2^53 are skipped; the previous test covers the latter.
      if (Kernteil::IstNull(x) || std::fabs(x) * k >= 9007199254740992.0) continue;
      ASSERT_EQ(h().z2s(x), plattform::Str(std::round(x * k) / k)) << x << " mit " << d;
    }
  }
  h().Dezimalen = 6;
}

TEST_F(Zahlen, MyvalReadsTypedNumbers) {
  struct Fall { const char* text; double wert; };
  // Comma and point both mark decimals. "/0" keeps the numerator. Spaces and letters are dropped
  // before reading, so "1e5" reads as 15 and "3 1/2" as 31/2 = 15.5. A trailing or doubled plus
  // adds nothing.
  for (Fall f : {Fall{"2,5", 2.5}, {"2.5", 2.5}, {"5/7", 5.0 / 7}, {"7+1/5", 7.2}, {"-3/4", -0.75}, {"1,5/2", 0.75},
                 {"1/0", 1}, {"4/0", 4}, {"12 345", 12345}, {"x = 3", 3}, {"1e5", 15}, {"+5", 5}, {"5+", 5},
                 {"1+2+3", 6}, {"-7+1/5", -6.8}, {"3 1/2", 15.5}, {"abc", 0}, {"", 0}, {"+", 0}, {"+1/2", 0.5},
                 {"1++2", 3}}) {
    EXPECT_DOUBLE_EQ(Kernteil::myval(f.text), f.wert) << '"' << f.text << '"';
  }
  // The parts are added from the right, exactly as the nested sums give them.
  EXPECT_EQ(Kernteil::myval("0.1+0.2+0.3"), 0.1 + (0.2 + 0.3));
}

TEST_F(Zahlen, MyvalLetsNoInfinityThrough) {
  // Words are letters, dropped like every other letter.
  for (const char* text : {"inf", "-inf", "INF", "Infinity", "nan", "-NaN", "NaN(0)"}) {
    EXPECT_EQ(Kernteil::myval(text), 0) << text;
    // Endlich takes a list of values, and the dropped letters leave 0, which is finite.
    EXPECT_TRUE(Kernteil::Endlich({Kernteil::myval(text)})) << text;
  }
  // Only a value beyond the Double range is not finite: too many digits, or a
  // sum, a quotient or a difference of huge values.
  const std::string neunen(400, '9');
  // gross is 10^308. Two of them sum to 2e308, and 10^308 / 0.1 = 10^309, both beyond the largest
  // double of about 1.8e308.
  const std::string gross = "1" + std::string(308, '0');
  for (const std::string& text : {neunen, "-" + neunen, gross + "+" + gross, gross + "/0,1", neunen + "+-" + neunen})
    EXPECT_FALSE(Kernteil::Endlich({Kernteil::myval(text)})) << text.substr(0, 20);
  // 10^308 alone still fits, and 1 over 400 nines underflows to a finite value.
  EXPECT_TRUE(Kernteil::Endlich({Kernteil::myval(gross), Kernteil::myval("1/" + neunen), 0}));
}

TEST_F(Zahlen, MyvalNeverFailsOnOddTexts) {
  for (const char* text : {"-", ".", "/", "3-2", "1.5.2", "--3", "1/-", "//", ",,", "9999999999999999999999999999"})
    EXPECT_FALSE(std::isnan(Kernteil::myval(text))) << text;
  // A run of 200000 signs before the number must still give 1.
  EXPECT_EQ(Kernteil::myval(std::string(200000, '+') + "1"), 1);
}

TEST_F(Zahlen, NameRules) {
  struct Fall { const char* name; bool erlaubt; };
  // Empty names, spaces and colons are refused. "|", ",", "_" and non-ASCII letters are allowed.
  for (Fall f : {Fall{"", false}, {"A B", false}, {"A:B", false}, {" ", false}, {"G7|A", true}, {"a,b", true},
                 {"G_1", true}, {"Ä", true}})
    EXPECT_EQ(Kernteil::ErlaubterName(f.name), f.erlaubt) << '"' << f.name << '"';
  EXPECT_LT(Kernteil::VergleicheNamen("A", "B"), 0);
  EXPECT_EQ(Kernteil::VergleicheNamen("O", "O"), 0);
  // Name comparison is case-sensitive.
  EXPECT_NE(Kernteil::VergleicheNamen("a", "A"), 0);
}

TEST_F(Zahlen, TextOperations) {
  // Commas and spaces are both removed.
  EXPECT_EQ(Kernteil::Kommafrei(" A, B "), "AB");

  std::string first, rest = "alt";
  Kernteil::TeileBeimKomma("A,B,C", first, rest);
  EXPECT_EQ(first, "A");
  EXPECT_EQ(rest, "B,C");
  // Input and output may be the same string, which lets a caller walk a comma list one member at a
  // time.
  Kernteil::TeileBeimKomma(rest, first, rest);  // walking a member list
  EXPECT_EQ(first, "B");
  EXPECT_EQ(rest, "C");
  Kernteil::TeileBeimKomma(rest, first, rest);
  EXPECT_EQ(first, "C");
  EXPECT_EQ(rest, "C");  // no comma: rest keeps its value
  Kernteil::TeileBeimKomma(",B", first, rest);
  EXPECT_EQ(first, "");
  EXPECT_EQ(rest, "B");

  std::string hinweis = "Zeile 1\r\nZeile\t2 \xC3\xBC";
  Kernteil::Filtern(hinweis);
  // CR, LF and tab each become one space, and the UTF-8 bytes of ü stay as they are.
  EXPECT_EQ(hinweis, "Zeile 1  Zeile 2 \xC3\xBC");

  struct Fall { int a, b; const char* text; };
  // Positions count from 1 and include both ends. A start of 0 acts like 1, an end past the text
  // is clipped, and a start after the end gives "".
  for (Fall f : {Fall{2, 4, "bcd"}, {1, 1, "a"}, {4, 9, "de"}, {0, 2, "ab"}, {3, 2, ""}, {7, 9, ""}})
    EXPECT_EQ(Kernteil::Ausschnitt("abcde", f.a, f.b), f.text) << f.a << ".." << f.b;
}

TEST_F(Zahlen, AutomaticNumbersOnlyFromTheirOwnNames) {
  struct Fall { const char* name; int n; };
  // A number counts only after a capital "G_", as plain digits without a leading zero or a suffix,
  // and within int range. Every other name, and G_0, gives 0.
  for (Fall f : {Fall{"G_1", 1}, {"G_27", 27}, {"G_499", 499}, {"G_500", 500}, {"G_700", 700}, {"G_0", 0},
                 {"G_x", 0}, {"G_7x", 0}, {"G_07", 0}, {"G_-3", 0}, {"G_", 0}, {"g_7", 0}, {"A_7", 0},
                 {"G_99999999999999", 0}, {"G_7|P", 0}})
    EXPECT_EQ(Kernteil::AutomatischeNummer(f.name), f.n) << f.name;
}

}  // namespace
