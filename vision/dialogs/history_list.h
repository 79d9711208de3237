// History lists by id: the strings typed into input lines that carry a THistory,
// newest first, shared by every dialog of the program for the same id.
#pragma once

#include <cstdint>
#include <string>

// Adds the string to the list of that id as its newest; an empty string is
// ignored, and an equal string already in the list moves up instead of repeating.
void HistoryAdd(uint8_t id, const std::string& str) noexcept;

// The number of strings in the list of that id.
int HistoryCount(uint8_t id);

// The index-th string of the list (0 the newest); empty when out of range.
std::string HistoryStr(uint8_t id, int index);

// Empties every list (test set-up and program restart).
void ClearHistory();
