// TEditCore: the editor's text without a screen: the gap buffer of code-page-437 bytes with
// CR LF line ends, cursor, selection, line arithmetic, undo, search. TEditor draws it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vision/editors/edit_history.h"
#include "vision/editors/gap_buffer.h"

// Find options, the platform's values.
constexpr uint16_t efCaseSensitive = 0x0001, efWholeWordsOnly = 0x0002, efPromptOnReplace = 0x0004,
                   efReplaceAll = 0x0008, efDoReplace = 0x0010, efBackupFiles = 0x0100;

bool IsWordChar(char C);   // letters, digits and the underscore
// The display column after C shown at Column: a tab runs on to the next multiple of 8.
inline int ColumnAfter(char C, int Column) { return C == '\t' ? (Column | 7) + 1 : Column + 1; }

class TEditCore {
public:
  static constexpr uint16_t MaxBufLength = TGapBuffer::MaxLength;
  static constexpr uint16_t NotFound = UINT16_MAX;

  TEditCore() = default;
  virtual ~TEditCore() = default;

  uint16_t BufLen() const { return static_cast<uint16_t>(Buffer.Length()); }
  char BufChar(uint16_t Pos) const { return Pos < Buffer.Length() ? Buffer.At(Pos) : '\0'; }
  std::string GetText(uint16_t From, uint16_t To) const { return Buffer.Slice(From, To); }
  std::string Text() const { return Buffer.Slice(0, Buffer.Length()); }
  const TGapBuffer& Storage() const { return Buffer; }

  uint16_t CurPtr = 0;         // cursor position, 0 .. BufLen
  uint16_t SelStart = 0;       // selection [SelStart, SelEnd); the cursor sits at one end
  uint16_t SelEnd = 0;
  bool Modified = false;       // changed since loaded or saved
  bool CanUndo = true;         // keeps undo steps (the clipboard's editor does not)
  bool AutoIndent = false;     // Enter copies the leading blanks of the line
  bool Overwrite = false;      // typing replaces the character under the cursor (Ins)
  bool IsValid = true;         // false when the text could not be loaded

  bool HasSelection() const { return SelStart != SelEnd; }

  // Line arithmetic: a line ends at CR (CR LF counts as one character).
  uint16_t LineStart(uint16_t P) const;
  uint16_t LineEnd(uint16_t P) const;
  uint16_t NextLine(uint16_t P) const { return NextChar(LineEnd(P)); }
  uint16_t PrevLine(uint16_t P) const { return LineStart(PrevChar(LineStart(P))); }
  uint16_t NextChar(uint16_t P) const;
  uint16_t PrevChar(uint16_t P) const;
  uint16_t NextWord(uint16_t P) const;
  uint16_t PrevWord(uint16_t P) const;
  int CharPos(uint16_t LinePtr, uint16_t P) const;          // display column, tabs to 8
  uint16_t CharPtr(uint16_t LinePtr, int Column) const;     // position at a display column
  uint16_t LineMove(uint16_t P, int Count) const;           // Count lines down (up if negative)
  int LineCount() const { return Lines + 1; }
  int CurLine() const { return CursorLine; }                // 0-based line of CurPtr
  int CurColumn() const { return CharPos(LineStart(CurPtr), CurPtr); }
  int LinesBetween(uint16_t From, uint16_t To) const;       // line ends in [From, To)

  // Cursor and selection.
  void SetSelect(uint16_t NewStart, uint16_t NewEnd, bool CurStart);
  void SetCurPtr(uint16_t P, bool Extend);
  void MoveVertical(int Count, bool Extend);   // keeps the column across short lines

  // Editing; false when the text would not fit (OutOfMemory has been called).
  bool InsertText(std::string_view Text, bool SelectText, bool Typed = false);
  void DeleteSelect();
  void DeleteRange(uint16_t StartPtr, uint16_t EndPtr, bool DelSelect);
  bool InsertChar(char C);
  bool NewLine();
  bool Undo();
  bool CanUndoNow() const { return CanUndo && !History.Empty(); }
  void BeginGroup() { if (CanUndo) History.BeginGroup(CurPtr, SelStart, SelEnd); }
  void EndGroup() { History.EndGroup(); }
  void CloseUndoStep() { History.Close(); }

  // Searching from a position; the match's start or NotFound.
  uint16_t FindText(std::string_view What, uint16_t From, uint16_t Options) const;

  // Replaces the whole text (a fresh load): no undo steps, not modified, cursor at the start.
  bool SetText(std::string_view Text);
  void MarkSaved();

protected:
  virtual void OutOfMemory() {}
  virtual void TextChanged() {}   // after every change of the text

private:
  bool ReplaceRange(uint16_t From, uint16_t To, std::string_view Text, bool Typed);
  void PlaceCursor(uint16_t P);

  TGapBuffer Buffer;
  TEditHistory History;
  int Lines = 0;            // line ends in the whole text
  int CursorLine = 0;       // line ends before CurPtr
  int GoalColumn = -1;      // column kept by consecutive up and down moves
};
