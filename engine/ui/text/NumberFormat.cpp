/*
 * Turns numbers into display text, through direct helpers or through composite texts with items
 * such as {0,5:F1}. FormatComposite hands each item's format to FormatArg::Format, which reduces a
 * numeric value to a Number; FormatNumber then picks a one-letter standard format or a custom
 * picture. Fixed, grouped, percent and custom output round strings of decimal digits in
 * RoundDigits, while the general format takes its digits from std::to_chars. Unsupported format
 * letters and malformed items still yield text and log a warning once. The set of warnings already
 * given is the only shared state, and a mutex guards it.
 */
#include "engine/ui/text/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <set>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A number rounded to a fixed count of decimals: `integer` without leading zeros (empty
// for zero), `fraction` exactly as many digits as asked for.
struct Decimal {
  bool negative = false;
  std::string integer;
  std::string fraction;

  bool IsZero() const {
    return std::all_of(integer.begin(), integer.end(), [](char c) { return c == '0'; }) &&
           std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
  }
};

// `digits` with the decimal point after `point` digits (any integer), rounded half away
// from zero at `decimals` places (negative: to tens, hundreds...). Exact digits make that
// a look at the next digit alone.
Decimal RoundDigits(bool negative, std::string digits, int point, int decimals) {
  // A point left of the first digit becomes explicit zeros: "5" with point -2 turns into "005"
  // with point 0, which reads 0.005.
  if (point < 0) {
    digits.insert(0, static_cast<size_t>(-point), '0');
    point = 0;
  }
  // keep counts the digits that survive. "2675" with point 1 and two decimals keeps 3, and the '5'
  // after them turns "267" into "268", read as 2.68.
  const size_t keep = static_cast<size_t>(std::max(point + decimals, 0));
  // Padding to keep + 1 digits makes sure digits[keep] exists when the input is shorter than asked
  // for.
  if (digits.size() <= keep) digits.append(keep + 1 - digits.size(), '0');
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    // The carry runs left through nines. "9995" with point 1 and two decimals becomes "000", gets
    // a leading '1' and moves the point, giving 10.00.
    size_t k = keep;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
      ++point;
    } else {
      ++digits[k - 1];
    }
  }
  // Rounding left of the point dropped integer digits, so zeros restore their places: 1234 rounded
  // to hundreds keeps "12" and becomes "1200".
  if (digits.size() < static_cast<size_t>(point)) digits.append(static_cast<size_t>(point) - digits.size(), '0');
  Decimal out;
  out.negative = negative;
  out.integer = digits.substr(0, static_cast<size_t>(point));
  out.fraction = digits.substr(static_cast<size_t>(point));
  const size_t first = out.integer.find_first_not_of('0');
  out.integer.erase(0, first == std::string::npos ? out.integer.size() : first);
  return out;
}

// Every decimal digit of a finite non-negative double, and how many come before the point.
std::pair<std::string, int> ExactDigits(double magnitude) {
  int fractionDigits = 0;
  if (magnitude != 0) {
    // magnitude = mantissa × 2^exponent with an odd mantissa has exactly -exponent
    // decimal places, so printing that many digits involves no rounding at all.
    int exponent = 0;
    // frexp gives m in [0.5, 1), so m × 2^53 is a whole number that fits 64 bits. For 0.375 it is
    // 3 × 2^51; moving the 51 trailing zero bits into the exponent leaves 3 × 2^-3, so three
    // decimals print it exactly.
    const double m = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    exponent -= 53;
    const int zeros = std::countr_zero(mantissa);
    exponent += zeros;
    fractionDigits = exponent < 0 ? -exponent : 0;
  }
  // The largest double has 309 integer digits, so 320 extra characters hold them, the point and
  // the terminator.
  std::string text(static_cast<size_t>(fractionDigits) + 320, '\0');
  const int length = std::snprintf(text.data(), text.size(), "%.*f", fractionDigits, magnitude);
  text.resize(static_cast<size_t>(std::max(length, 0)));
  const size_t dot = text.find('.');
  const int integerDigits = static_cast<int>(dot == std::string::npos ? text.size() : dot);
  if (dot != std::string::npos) text.erase(dot, 1);
  return {std::move(text), integerDigits};
}

// |value| × 10^shift, rounded to `decimals` places from the double's exact binary value.
Decimal RoundExact(double value, int shift, int decimals) {
  auto [digits, point] = ExactDigits(std::fabs(value));
  // The shift moves only the decimal point, so a percentage is scaled without a multiplication
  // that could round.
  return RoundDigits(std::signbit(value), std::move(digits), point + shift, decimals);
}

// Custom pictures see a double through its first 15 significant digits (a float through
// 7) before their own rounding, so 2.675 with "0.00" is "2.68" while "F2" gives "2.67".
Decimal RoundSignificantThenExact(double value, int significant, int shift, int decimals) {
  auto [digits, point] = ExactDigits(std::fabs(value));
  const size_t first = digits.find_first_not_of('0');
  if (first != std::string::npos) {
    // Counting starts at the first non-zero digit. 0.1f arrives as 0.10000000149..., and seven
    // digits bring it back to 0.1000000 before the picture rounds it.
    const Decimal s = RoundDigits(false, std::move(digits), point, static_cast<int>(first) + significant - point);
    digits = s.integer + s.fraction;
    // s.integer has lost its leading zeros, so the point is taken afresh from its length.
    point = static_cast<int>(s.integer.size());
  }
  return RoundDigits(std::signbit(value), std::move(digits), point + shift, decimals);
}

// The digits come straight from the integer, with no trip through double, which holds every
// integer only up to 2^53.
Decimal RoundExact(std::uint64_t magnitude, bool negative, int shift, int decimals) {
  std::string digits = std::to_string(magnitude);
  const int point = static_cast<int>(digits.size()) + shift;
  Decimal out = RoundDigits(negative, std::move(digits), point, decimals);
  // Integers have no negative zero.
  if (out.IsZero()) out.negative = false;
  return out;
}

// Expects digits without a sign. A comma goes before a digit when the count from it to the end is
// a multiple of three: "1234567" gets commas at i = 1 and i = 4.
std::string Group(const std::string& integer) {
  std::string out;
  const size_t n = integer.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

// The sign follows d.negative even when all digits are zero, so a double of -0.001 at two decimals
// reads "-0.00"; integers had theirs cleared in RoundExact.
std::string Layout(const Decimal& d, bool grouped, std::string_view suffix = {}) {
  std::string out = d.negative ? "-" : "";
  const std::string integer = d.integer.empty() ? "0" : d.integer;
  out += grouped ? Group(integer) : integer;
  if (!d.fraction.empty()) out += '.' + d.fraction;
  out += suffix;
  return out;
}

std::string NonFinite(double value) {
  // NaN must be tested first, because it compares false with 0 and would come out as "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Lays out significant digits the way the general format does: fixed notation while the
// decimal exponent is within `maxDigits` and above -5, scientific ("1.5E+15") otherwise.
std::string GeneralLayout(bool negative, std::string digits, int scale, int maxDigits) {
  std::string out = negative ? "-" : "";
  if (digits.empty() || digits == "0") return out + "0";
  int position = scale;
  // "1" with scale -3 still prints 0.0001, while scale -4 becomes 1E-05.
  const bool scientific = position > maxDigits || position < -3;
  if (scientific) position = 1;
  size_t next = 0;
  if (position > 0) {
    // Digits that run out are replaced by zeros, so "12" with scale 4 prints 1200.
    for (; position > 0; --position) out += next < digits.size() ? digits[next++] : '0';
  } else {
    out += '0';
  }
  if (next < digits.size() || position < 0) {
    out += '.';
    for (; position < 0; ++position) out += '0';
    out.append(digits, next);
  }
  if (scientific) {
    const int exponent = scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    const std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) out += '0';
    out += e;
  }
  return out;
}

// Splits to_chars' scientific text ("1.25e+02") into significant digits and the scale
// (the exponent of the digit after the decimal point, so 125 has scale 3).
template <class F>
std::string General(F value, int precisionDigits, int significant) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[64];
  const F magnitude = std::fabs(value);
  // Without a precision, to_chars gives the shortest digits that read back as the same F, so float
  // and double must stay separate types here.
  const auto result = significant > 0
                          ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                          significant - 1)
                          : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  const std::string_view exponentText = text.substr(e + 1);
  // from_chars rejects a leading '+', so it is stepped over; a '-' is left for it to read.
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0), exponentText.data() + exponentText.size(),
                  exponent);
  // The shortest form may need more digits than precisionDigits, and the fixed range then grows
  // with it: 1234567890123456 stays fixed with its 16 digits, while 1e15, one digit with scale 16,
  // prints 1E+15.
  const int maxDigits = significant > 0 ? significant : std::max(static_cast<int>(digits.size()), precisionDigits);
  return GeneralLayout(std::signbit(value), digits, exponent + 1, maxDigits);
}

// Warns once per text, since screens format their labels every frame.
void WarnOnce(std::string_view what, std::string_view format) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> warned;
  // The separator keeps the two texts from running together into the same key.
  const std::string key = std::string(what) + '\x1F' + std::string(format);
  {
    std::lock_guard lock(mutex);
    if (!warned.insert(key).second) return;
  }
  LogWarning("{} in format \"{}\"", what, format);
}

// Towards zero into T, clamped to its range (NaN gives 0): a timer read from a wild float
// still shows digits instead of whatever an out-of-range cast would give.
template <class T>
T Truncate(double value) {
  if (!(value == value)) return 0;
  // For int64 the maximum becomes 2^63 as a double, one past the range, so >= is needed to keep
  // that value away from the cast.
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

// A standard format is one letter with an optional precision: "F1", "N0", "P", "D2".
bool IsStandard(std::string_view format, char& letter, int& precision) {
  // Longer texts fall through to custom pictures. A precision of -1 means none was given.
  if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
  precision = -1;
  if (format.size() > 1) {
    int p = 0;
    const auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
    if (ec != std::errc() || end != format.data() + format.size()) return false;
    precision = p;
  }
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  return true;
}

// A number as the custom pictures see it: either an exact integer or a double.
struct Number {
  bool isInteger = false;
  // Kept apart from the sign so that the full uint64 range and the lowest int64 both fit.
  std::uint64_t magnitude = 0;
  bool negative = false;
  double value = 0;
  bool isFloat = false;

  Decimal Round(int shift, int decimals) const {
    if (isInteger) return RoundExact(magnitude, negative, shift, decimals);
    return RoundSignificantThenExact(value, isFloat ? 7 : 15, shift, decimals);
  }
  int Sign() const {
    if (isInteger) return magnitude == 0 ? 0 : (negative ? -1 : 1);
    return value == 0 ? 0 : (value < 0 ? -1 : 1);
  }
};

// Splits at ';' outside quotes and escapes. Quotes and backslashes stay in the pieces because
// FormatCustom reads them again, and even an empty format yields one piece.
std::vector<std::string> SplitSections(std::string_view format) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      sections.back() += c;
    } else if (c == '\\' && i + 1 < format.size()) {
      sections.back() += c;
      sections.back() += format[++i];
    } else if (c == '"' || c == '\'') {
      quote = c;
      sections.back() += c;
    } else if (c == ';') {
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

// A custom picture: '0' a digit that always shows, '#' a digit shown when significant,
// '.' the decimal point, ',' between digits groups thousands and right before the point
// divides by 1000, '%' multiplies by 100; quoted text and \x are literal, as is the rest.
std::string FormatCustom(const Number& number, std::string_view format) {
  std::vector<std::string> sections = SplitSections(format);
  std::string picture = sections[0];
  bool useSign = true;
  // The negative section brings its own marking, so the minus is left out: -5 with "0;(0)" gives
  // "(5)". An empty section falls back to the first one, which keeps the minus.
  if (sections.size() >= 2 && number.Sign() < 0 && !sections[1].empty()) picture = sections[1], useSign = false;
  if (sections.size() >= 3 && number.Sign() == 0 && !sections[2].empty()) picture = sections[2];

  enum class Kind { Digit, Zero, Point, Group, Percent, Literal };
  struct Token {
    Kind kind;
    std::string text;
  };
  std::vector<Token> tokens;
  for (size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c == '"' || c == '\'') {
      const size_t end = picture.find(c, i + 1);
      tokens.push_back({Kind::Literal, picture.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1)});
      i = end == std::string::npos ? picture.size() : end;
    } else if (c == '\\' && i + 1 < picture.size()) {
      tokens.push_back({Kind::Literal, std::string(1, picture[++i])});
    } else if (c == '#') {
      tokens.push_back({Kind::Digit, ""});
    } else if (c == '0') {
      tokens.push_back({Kind::Zero, ""});
    } else if (c == '.') {
      tokens.push_back({Kind::Point, ""});
    } else if (c == ',') {
      tokens.push_back({Kind::Group, ""});
    } else if (c == '%') {
      tokens.push_back({Kind::Percent, ""});
    } else {
      tokens.push_back({Kind::Literal, std::string(1, c)});
    }
  }

  // Only the first point counts; later ones are plain text.
  size_t point = tokens.size();
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Kind::Point) continue;
    if (point == tokens.size()) point = i;
    else tokens[i] = {Kind::Literal, "."};
  }
  const auto isPlaceholder = [&](size_t i) { return tokens[i].kind == Kind::Digit || tokens[i].kind == Kind::Zero; };
  int integerPlaces = 0, minIntegerDigits = 0, decimalPlaces = 0, minDecimals = 0, shift = 0;
  bool grouping = false;
  // tokens.size() stands for none found. The last placeholder must be known before the main loop,
  // which classes a comma by the side of it on which the comma lies.
  size_t lastIntegerPlaceholder = tokens.size();
  for (size_t i = 0; i < point; ++i)
    if (isPlaceholder(i)) lastIntegerPlaceholder = i;
  // For "#0##" one place precedes the first '0', so 4 - 1 = 3 digits always show.
  int placesBeforeFirstZero = -1;
  for (size_t i = 0; i < point; ++i) {
    if (isPlaceholder(i)) {
      if (tokens[i].kind == Kind::Zero && placesBeforeFirstZero < 0) placesBeforeFirstZero = integerPlaces;
      ++integerPlaces;
    } else if (tokens[i].kind == Kind::Group) {
      // In "#,##0" the comma has places on both sides and turns grouping on. In "0," it follows
      // the last place and divides by 1000, so 12345 prints 12.
      if (lastIntegerPlaceholder != tokens.size() && i < lastIntegerPlaceholder && integerPlaces > 0) grouping = true;
      else if (lastIntegerPlaceholder != tokens.size() && i > lastIntegerPlaceholder) shift -= 3;
      tokens[i].kind = Kind::Literal;  // consumed: writes nothing
      tokens[i].text.clear();
    }
  }
  // Every placeholder from the first '0' to the point always shows a digit.
  if (placesBeforeFirstZero >= 0) minIntegerDigits = integerPlaces - placesBeforeFirstZero;
  for (size_t i = point; i < tokens.size(); ++i) {
    if (isPlaceholder(i)) {
      ++decimalPlaces;
      // The last '0' sets the minimum: "0.0#" rounds to two decimals but trims only down to one,
      // so 1 prints 1.0.
      if (tokens[i].kind == Kind::Zero) minDecimals = decimalPlaces;
    } else if (tokens[i].kind == Kind::Group) {
      tokens[i] = {Kind::Literal, ""};
    }
  }
  for (const Token& t : tokens)
    if (t.kind == Kind::Percent) shift += 2;

  Decimal d = number.Round(shift, decimalPlaces);
  while (static_cast<int>(d.fraction.size()) > minDecimals && d.fraction.back() == '0') d.fraction.pop_back();
  std::string integer = d.integer;
  if (static_cast<int>(integer.size()) < minIntegerDigits) integer.insert(0, minIntegerDigits - integer.size(), '0');

  // A value that rounds to zero loses its minus here, so -0.001 with "0.00" prints 0.00.
  std::string out = useSign && d.negative && !d.IsZero() ? "-" : "";
  const auto emitIntegerDigit = [&](size_t fromRight) {
    out += integer[integer.size() - 1 - fromRight];
    if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  int placeholder = 0;
  size_t fractionIndex = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (isPlaceholder(i) && i < point) {
      const int fromRight = integerPlaces - 1 - placeholder;
      // The first placeholder also writes the digits the picture has no place for. "#,##0" has
      // four places, so 1234567 writes "1,23" here and then "4," for the placeholder itself.
      if (placeholder == 0)
        for (int k = static_cast<int>(integer.size()) - 1; k > fromRight; --k) emitIntegerDigit(static_cast<size_t>(k));
      // Places beyond the number's length write nothing; those that must show were filled when
      // integer was padded.
      if (fromRight < static_cast<int>(integer.size())) emitIntegerDigit(static_cast<size_t>(fromRight));
      ++placeholder;
    } else if (isPlaceholder(i)) {
      if (fractionIndex < d.fraction.size()) out += d.fraction[fractionIndex++];
    } else if (t.kind == Kind::Point) {
      if (!d.fraction.empty()) out += '.';
    } else if (t.kind == Kind::Percent) {
      out += '%';
    } else {
      out += t.text;
    }
  }
  return out;
}

// A negative minDigits changes nothing, so an absent precision of -1 may be passed. Callers add
// the sign afterwards, so it takes no digit's place: -5 with D3 is -005.
std::string Pad(std::string digits, int minDigits) {
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return digits;
}

std::string FormatNumber(const Number& n, std::string_view format) {
  char letter = 0;
  int precision = -1;
  // Caught before the format is read, because the digit code below works on finite values only.
  if (!n.isInteger && !std::isfinite(n.value)) return NonFinite(n.value);
  if (format.empty()) letter = 'G';
  else if (!IsStandard(format, letter, precision)) return FormatCustom(n, format);
  // A significant of 0 asks for the shortest digits. An integer then prints whole, and only a
  // requested precision sends it through double.
  const auto general = [&](int significant) {
    if (n.isInteger) {
      if (significant > 0) return General(static_cast<double>(n.magnitude) * (n.negative ? -1 : 1), 15, significant);
      return (n.negative ? "-" : "") + std::to_string(n.magnitude);
    }
    // Casting back to float loses nothing, as the value came from one, and lets 0.1f print 0.1
    // rather than the longer digits of the double.
    return n.isFloat ? General(static_cast<float>(n.value), 7, significant) : General(n.value, 15, significant);
  };
  const auto fixed = [&](int decimals, int shift) {
    return n.isInteger ? RoundExact(n.magnitude, n.negative, shift, decimals) : RoundExact(n.value, shift, decimals);
  };
  switch (letter) {
    case 'F': return Layout(fixed(precision < 0 ? 2 : precision, 0), false);
    case 'N': return Layout(fixed(precision < 0 ? 2 : precision, 0), true);
    case 'P': return Layout(fixed(precision < 0 ? 2 : precision, 2), true, "%");
    case 'D':
      if (n.isInteger) return (n.negative ? "-" : "") + Pad(std::to_string(n.magnitude), precision);
      break;
    case 'X':
      if (n.isInteger) {
        // Negatives print as 64-bit two's complement, so -1 gives sixteen F digits. Case comes
        // from format[0], since IsStandard upper-cased letter.
        const std::uint64_t bits = n.negative ? ~n.magnitude + 1 : n.magnitude;
        std::string hex = format[0] == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
        return Pad(std::move(hex), precision);
      }
      break;
    case 'G': return general(std::max(precision, 0));
    case 'R': return general(0);
    default: break;
  }
  // Reached by unknown letters and by D or X on a non-integer; the value still prints in general
  // form.
  WarnOnce("unsupported number format", format);
  return general(0);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Layout(RoundExact(value, 0, std::max(decimals, 0)), false);
}

std::string FormatThousands(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Layout(RoundExact(value, 0, std::max(decimals, 0)), true);
}

// Takes a ratio: with no decimals 0.5 reads 50% and 12.5 reads 1,250%. Negative decimals count as
// 0.
std::string FormatPercent(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Layout(RoundExact(value, 2, std::max(decimals, 0)), true, "%");
}

std::string FormatGeneral(double value) { return General(value, 15, 0); }
std::string FormatGeneral(float value) { return General(value, 7, 0); }

std::string FormatInteger(std::int64_t value, int minDigits) {
  // Negating in unsigned arithmetic gives the right magnitude even for the lowest int64, whose
  // positive counterpart doesn't fit the signed type.
  const std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  return (value < 0 ? "-" : "") + Pad(std::to_string(magnitude), minDigits);
}

std::string FormatArg::Format(std::string_view format) const {
  Number n;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) {
    n.isInteger = true;
    n.negative = *i < 0;
    n.magnitude = n.negative ? ~static_cast<std::uint64_t>(*i) + 1 : static_cast<std::uint64_t>(*i);
  } else if (const auto* u = std::get_if<std::uint64_t>(&value_)) {
    n.isInteger = true;
    n.magnitude = *u;
  } else if (const auto* f = std::get_if<float>(&value_)) {
    n.value = *f;
    n.isFloat = true;
  } else if (const auto* d = std::get_if<double>(&value_)) {
    n.value = *d;
  } else {
    // Strings ignore the format; FormatComposite applies any alignment afterwards.
    return std::get<std::string>(value_);
  }
  return FormatNumber(n, format);
}

// Copies plain text through, folds doubled braces into one and replaces items. A bad item is
// copied to the output as written.
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
      } else {
        WarnOnce("stray '}'", format);
        out += '}';
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // {index[,alignment][:format]}
    const size_t close = format.find('}', i + 1);
    // An item ends at the first '}', so its format can't contain one. Without a closing brace,
    // item is empty and ok starts false.
    const std::string_view item = format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
    size_t k = 0;
    size_t index = 0;
    int alignment = 0;
    bool ok = close != std::string_view::npos;
    const auto readInt = [&](auto& value) {
      while (k < item.size() && item[k] == ' ') ++k;
      const auto [end, ec] = std::from_chars(item.data() + k, item.data() + item.size(), value);
      if (ec != std::errc()) return false;
      k = static_cast<size_t>(end - item.data());
      while (k < item.size() && item[k] == ' ') ++k;
      return true;
    };
    ok = ok && readInt(index);
    if (ok && k < item.size() && item[k] == ',') {
      ++k;
      ok = readInt(alignment);
    }
    std::string_view itemFormat;
    // Whatever remains must start with ':'; in "{0 x}" the x makes the item malformed.
    if (ok && k < item.size()) {
      if (item[k] == ':') itemFormat = item.substr(k + 1);
      else ok = false;
    }
    if (!ok || index >= args.size()) {
      // ok still being true means the item parsed but its index lies past args.
      WarnOnce(ok ? "missing argument" : "malformed item", format);
      const size_t end = close == std::string_view::npos ? format.size() : close + 1;
      out.append(format.substr(i, end - i));
      i = end;
      continue;
    }
    std::string text = args.begin()[index].Format(itemFormat);
    const size_t width = static_cast<size_t>(std::abs(alignment));
    // Positive alignment pads on the left, negative on the right: 2.5 with {0,5:F1} gives two
    // spaces and then 2.5. Longer text is not cut.
    if (text.size() < width) {
      if (alignment > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
    i = close + 1;
  }
  return out;
}

std::string FormatTime(double totalSeconds) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Cut toward zero before splitting, so 59.9 seconds reads 0m:59s and doesn't round up.
  const auto ticks = Truncate<std::int64_t>(totalSeconds * kTicksPerSecond);
  const std::int64_t days = ticks / (kTicksPerSecond * 86400);
  const std::int64_t hours = ticks / (kTicksPerSecond * 3600) % 24;
  const std::int64_t minutes = ticks / (kTicksPerSecond * 60) % 60;
  const std::int64_t seconds = ticks / kTicksPerSecond % 60;
  // Two units show at a time: 93784 seconds is 1d 2h 3m 4s and prints 1d:2h.
  if (days > 0) return fmt::format("{}d:{}h", days, hours);
  if (hours <= 0) return fmt::format("{}m:{}s", minutes, seconds);
  return fmt::format("{}h:{}m", hours, minutes);
}

// Offers {0} minutes, {1} seconds and {2} milliseconds to the format, so 75.5 gives 1, 15 and 500.
// Minutes don't roll over into hours: 3600 seconds gives 60.
std::string AsTime(float seconds, std::string_view format) {
  const int whole = Truncate<int>(seconds);
  const int minutes = whole / 60;
  const int rest = whole % 60;
  const int milliseconds =
      Truncate<int>((seconds - static_cast<float>(minutes) * 60.0f - static_cast<float>(rest)) * 1000.0f);
  return FormatComposite(format, minutes, rest, milliseconds);
}

}  // namespace engine
