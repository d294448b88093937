// Files of the tests: one read whole (empty when it cannot be read).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace essai {

inline std::string LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace essai
