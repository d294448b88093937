// A console on strings, to read what a routine writes.
#pragma once

#include <sstream>
#include <string>

#include "console.h"

struct ConsoleCapture {
  std::istringstream in;
  std::ostringstream out;
  Console console;
  explicit ConsoleCapture(RealForm form = RealForm::Standard) : console(in, out, form) {}
  std::string text() {
    console.flush();
    return out.str();
  }
};
