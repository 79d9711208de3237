// Wildcard matching with backtracking over the last "*".
#include "vision/stddlg/wildcard.h"

#include <cctype>

namespace {

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool IsWild(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// As on the platform, "NAME.*" also takes a name with no extension, so "*.*" lists every file.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (Matches(pattern, name)) return true;
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         Matches(pattern.substr(0, pattern.size() - 2), name);
}
