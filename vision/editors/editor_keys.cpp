// The editor's three key tables: first keys, Ctrl+K block keys, Ctrl+Q quick keys.
#include "vision/editors/editor_keys.h"

#include <utility>

#include "vision/views/commands.h"
#include "vision/views/keys.h"

namespace {

// Translates one keystroke, together with the prefix left pending by the key before it, into an
// editor command and the next prefix state. ScanEditorKey picks the table by that state and keeps
// nothing between calls, so the caller must store NextState and pass it back with the next key.
constexpr uint16_t cmBlockPrefix = 0xFF01, cmQuickPrefix = 0xFF02;

constexpr std::pair<uint16_t, uint16_t> FirstKeys[] = {
    {kbCtrlA, cmWordLeft},     {kbCtrlC, cmPageDown},     {kbCtrlD, cmCharRight},
    {kbCtrlE, cmLineUp},       {kbCtrlF, cmWordRight},    {kbCtrlG, cmDelChar},
    {kbCtrlH, cmBackSpace},    {kbCtrlK, cmBlockPrefix},  {kbCtrlL, cmSearchAgain},
    {kbCtrlM, cmNewLine},      {kbCtrlO, cmIndentMode},   {kbCtrlQ, cmQuickPrefix},
    {kbCtrlR, cmPageUp},       {kbCtrlS, cmCharLeft},     {kbCtrlT, cmDelWord},
    {kbCtrlU, cmUndo},         {kbCtrlV, cmInsMode},      {kbCtrlX, cmLineDown},
    {kbCtrlY, cmDelLine},      {kbLeft, cmCharLeft},      {kbRight, cmCharRight},
    {kbCtrlLeft, cmWordLeft},  {kbCtrlRight, cmWordRight}, {kbHome, cmLineStart},
    {kbEnd, cmLineEnd},        {kbUp, cmLineUp},          {kbDown, cmLineDown},
    {kbPgUp, cmPageUp},        {kbPgDn, cmPageDown},      {kbCtrlPgUp, cmTextStart},
    {kbCtrlPgDn, cmTextEnd},   {kbCtrlHome, cmTextStart}, {kbCtrlEnd, cmTextEnd},
    {kbIns, cmInsMode},        {kbDel, cmDelChar},        {kbShiftIns, cmPaste},
    {kbShiftDel, cmCut},       {kbCtrlIns, cmCopy},       {kbCtrlDel, cmClear},
    {kbBack, cmBackSpace},     {kbEnter, cmNewLine},      {kbAltBack, cmUndo},
};

// Second keys by letter, typed with or without Ctrl.
constexpr std::pair<char, uint16_t> BlockKeys[] = {
    {'B', cmStartSelect}, {'C', cmPaste}, {'H', cmHideSelect}, {'K', cmCopy}, {'Y', cmCut},
};

constexpr std::pair<char, uint16_t> QuickKeys[] = {
    {'A', cmReplace},   {'C', cmTextEnd},   {'D', cmLineEnd},   {'F', cmFind},
    {'H', cmDelStart},  {'R', cmTextStart}, {'S', cmLineStart}, {'Y', cmDelEnd},
};

// Brings the forms of a second key to one capital: Ctrl+B has character code 2 and gives 'A' + 2 -
// 1 = 'B', and a typed 'b' gives 'B' too. Other characters pass unchanged.
char LetterOf(uint16_t keyCode) {
  char c = static_cast<char>(keyCode & 0xFF);
  if (c >= 1 && c <= 26) return static_cast<char>('A' + c - 1);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c;
}

// The first match wins; 0 means no match, so 0 cannot serve as a command in a table.
template <typename Table, typename Key> uint16_t Lookup(const Table& table, Key key) {
  for (const auto& [k, command] : table)
    if (k == key) return command;
  return 0;
}

}  // namespace

TEditorKey ScanEditorKey(int keyState, uint16_t keyCode, uint8_t keyShift) {
  // A second key ends the prefix even when it means nothing: Ctrl+K then Z gives command 0 and
  // ksNone.
  if (keyState == ksBlock) return {Lookup(BlockKeys, LetterOf(keyCode)), ksNone};
  if (keyState == ksQuick) return {Lookup(QuickKeys, LetterOf(keyCode)), ksNone};
  // Tested before the table, where plain Ins and Del have other meanings. Shift comes before Ctrl,
  // so Ins with both held pastes.
  if (keyCode == kbIns && (keyShift & kbShift)) return {cmPaste, ksNone};
  if (keyCode == kbDel && (keyShift & kbShift)) return {cmCut, ksNone};
  if (keyCode == kbIns && (keyShift & kbCtrlShift)) return {cmCopy, ksNone};
  if (keyCode == kbDel && (keyShift & kbCtrlShift)) return {cmClear, ksNone};
  uint16_t command = Lookup(FirstKeys, keyCode);
  // The prefix markers are turned into states here, so callers do not receive them as commands.
  if (command == cmBlockPrefix) return {0, ksBlock};
  if (command == cmQuickPrefix) return {0, ksQuick};
  return {command, ksNone};
}
