// Texts shortened from the left.
#include "vision/views/shortened_text.h"

// Cuts by bytes, never exceeding a positive Width: "abcdefghij" at 8 leaves room for 5 after the
// mark, giving "...fghij".
std::string ShortenedFromLeft(std::string_view Text, int Width) {
  if (Width <= 0) return {};
  const size_t Room = static_cast<size_t>(Width);
  if (Text.size() <= Room) return std::string(Text);
  if (Room <= ShortenedMark.size()) return std::string(Text.substr(Text.size() - Room));
  const size_t Kept = Room - ShortenedMark.size();
  return std::string(ShortenedMark).append(Text.substr(Text.size() - Kept));
}
