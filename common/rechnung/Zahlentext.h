#pragma once
// Number text of the suite: numbers are read from field texts with "." as the decimal
// separator whatever the locale, and written back in fixed layouts w:d.

#include <optional>
#include <string>
#include <string_view>

namespace wind {

// Reads the longest valid leading part of `text`: leading blanks, an optional sign, digits
// with at most one ".", and an exponent ("E"/"e", optional sign, digits) when digits follow
// it. An empty text, a text without a valid leading part and a value out of range read as 0.
// So "1.2.3" reads as 1.2, "12abc" as 12, "" as 0.
double ZahlLesen(std::string_view text);

// Strict variant: the value when the whole text (after leading blanks) is one number,
// otherwise nothing. An empty or blank text is not a number here.
std::optional<double> ZahlLesenStreng(std::string_view text);

// Fixed layout w:d: `d` digits after a "." decimal point, right-aligned and padded with
// leading blanks to at least `w` characters. The exact binary value is rounded half away
// from zero ("0.125" in 4:2 is "0.13"); a value that rounds to zero is written without a
// sign. A non-finite value is written as "0" in the same layout; callers keep NaN away from
// fields, this only guarantees that no "nan" or "inf" text can ever appear.
std::string Format(double wert, int w, int d);

// Fixed layout given as a pattern: "0", "0.0", "0.00", "0.000", "0.00000" – as many digits
// after the point as the pattern has zeros after it, no padding, no thousands separator.
// Rounding and sign as in Format (half away from zero on the exact value, no "-0"). Throws
// std::invalid_argument for any other pattern (a programming error, not an input error).
std::string FormatMuster(double wert, std::string_view muster);

// The value rounded to `nachkomma` decimals, half to even, written in the shortest form:
// no trailing zeros and no point for a whole number ("1.5", "2", "-0.07"), no "-0", and
// no exponent (1e20 is written out). The tie is judged on the shortest decimal text that
// reads back as the value, i.e. on the number as it is written and read, not on its binary
// expansion: 2.675 (stored as 2.67499999…) rounds like the tie it is written as, to "2.68",
// and 0.125 to "0.12". A non-finite value is written as "0".
std::string FormatKurz(double wert, int nachkomma = 2);

// Shortest decimal text of a float that reads back as the same float ("1.2" for 1.2f),
// as a double; used to report Single model values without binary noise.
double SingleAlsDezimal(float wert);

}  // namespace wind

namespace wind {
// A computed value stored as Single: values beyond the range of float become ±infinity
// (a plain conversion would be undefined), so callers can test the result with isfinite.
float Single(double wert);
}  // namespace wind
