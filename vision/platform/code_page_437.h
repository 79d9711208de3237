// Code page 437 both ways: every byte's glyph (the glyphs of 0-31 and 127 included),
// and the byte of a Unicode character. Used by backends, the clipboard and screen dumps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(uint8_t byte);                 // 0 shows as a blank
std::optional<uint8_t> UnicodeToCp437(char32_t code);  // nullopt when the character has no byte
void AppendUtf8(std::string& out, char32_t code);
std::string Cp437ToUtf8(std::string_view cp437);
// Decodes UTF-8 and maps each character to its byte; unmappable characters and
// malformed sequences are dropped.
std::string Utf8ToCp437(std::string_view utf8);
