// Code page 437: the glyph of every byte, and the reverse map built from it.
#include "vision/platform/code_page_437.h"

#include <array>
#include <unordered_map>

namespace {

// Converts text between code page 437 bytes and Unicode or UTF-8. The table, indexed by byte, is
// the single source for both directions: ReverseMap inverts it on first use and adds the aliases.
// Converting to UTF-8 looks up each byte and encodes the result; converting back decodes a
// sequence, then asks the reverse map. The order of the entries is the mapping itself, so moving
// one changes both directions.
constexpr std::array<char32_t, 256> Glyphs = {
    // 0x00: blank, then the face, card suits and arrows of the control codes
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20: ASCII
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80: accented letters and currency
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0: shades and box drawing
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0: Greek and mathematics
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Characters that other fonts use for the same glyphs.
constexpr std::pair<char32_t, uint8_t> Aliases[] = {
    {U'β', 0xE1}, {U'μ', 0xE6}, {U'Ω', 0xEA}, {U'∑', 0xE4}, {U'∈', 0xEE}, {U'ϕ', 0xED},
};

const std::unordered_map<char32_t, uint8_t>& ReverseMap() {
  // Built once, on the first call, and shared afterwards; the language guarantees that this
  // initialisation is thread-safe.
  static const std::unordered_map<char32_t, uint8_t> map = [] {
    std::unordered_map<char32_t, uint8_t> m;
    for (int b = 255; b >= 1; --b) {  // downwards, so the space keeps 0x20 over byte 0
      m[Glyphs[static_cast<size_t>(b)]] = static_cast<uint8_t>(b);
    }
    for (const auto& [code, byte] : Aliases) {
      // emplace keeps an entry that already exists, so an alias cannot displace a glyph of the
      // table.
      m.emplace(code, byte);
    }
    return m;
  }();
  return map;
}

}  // namespace

// A uint8_t cannot exceed 255 and the table has 256 entries, so no range check is needed.
char32_t Cp437ToUnicode(uint8_t byte) { return Glyphs[byte]; }

// Control codes such as line feed give nullopt, because the table holds pictures at those bytes:
// 0x0A stands for U+25D9.
std::optional<uint8_t> UnicodeToCp437(char32_t code) {
  const auto& map = ReverseMap();
  auto it = map.find(code);
  if (it == map.end()) {
    return std::nullopt;
  }
  return it->second;
}

// The lead byte's high bits announce the length and each further byte carries six bits. U+2502
// takes the three-byte branch and becomes E2 94 82.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  // One byte per character is the least the result can need; box-drawing characters take three
  // each, so the string may still grow.
  out.reserve(cp437.size());
  for (char c : cp437) {
    AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  }
  return out;
}

// Malformed bytes and characters without a glyph are dropped with no replacement, so positions in
// the result need not match the input.
std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      // The mask strips the length bits from the lead, leaving 5, 4 or 3 bits of the code for
      // lengths 2, 3 and 4.
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      ++i;  // a stray continuation byte or an invalid lead
      continue;
    }
    // Checked before the loop reads ahead, so a sequence cut off by the end of the text counts as
    // invalid.
    bool valid = i + static_cast<size_t>(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        // For E2 94 82 the code grows from 0x2 to 0x94 to 0x2502, which the reverse map turns into
        // byte 0xB3.
        code = (code << 6) | (next & 0x3F);
      }
    }
    // Only the lead is skipped, not the announced length: E2 followed by 41 loses the E2 but still
    // yields the letter A.
    if (!valid) {
      ++i;  // resynchronise on the next byte
      continue;
    }
    i += static_cast<size_t>(length);
    if (auto byte = UnicodeToCp437(code)) {
      out += static_cast<char>(*byte);
    }
  }
  return out;
}
