#include "number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orbitale {

namespace {

constexpr double largestReal = 0x1p127;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

std::size_t skipSign(std::string_view text, std::size_t i) {
  return (i < text.size() && (text[i] == '+' || text[i] == '-')) ? i + 1 : i;
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
  std::size_t i = skipSign(text, 0);
  std::size_t intEnd = skipDigits(text, i);
  std::size_t digits = intEnd - i;
  i = intEnd;
  if (i < text.size() && text[i] == '.') {
    std::size_t fracEnd = skipDigits(text, i + 1);
    digits += fracEnd - (i + 1);
    i = fracEnd;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t expStart = skipSign(text, i + 1);
    std::size_t expEnd = skipDigits(text, expStart);
    if (expEnd == expStart) return std::nullopt;
    i = expEnd;
  }
  if (i != text.size()) return std::nullopt;
  std::string copy(text);
  errno = 0;
  double value = std::strtod(copy.c_str(), nullptr);
  // The suite's reals are 48-bit values, the largest just under 2^127
  // (1.7e38): a number beyond that cannot be held, so it cannot be read.
  if (!(std::fabs(value) < largestReal)) return std::nullopt;
  return value;
}

std::optional<long long> parseInteger(std::string_view text, long long minimum, long long maximum) {
  std::size_t start = skipSign(text, 0);
  std::size_t end = skipDigits(text, start);
  if (end == start || end != text.size()) return std::nullopt;
  // More than 18 digits cannot be within any range we are asked for.
  std::size_t first = start;
  while (first + 1 < end && text[first] == '0') ++first;
  if (end - first > 18) return std::nullopt;
  long long value = std::stoll(std::string(text.substr(first, end - first)));
  if (text[0] == '-') value = -value;
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

}  // namespace orbitale
