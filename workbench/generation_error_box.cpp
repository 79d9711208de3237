// The generation error box, placed so that the line it talks about stays in sight.
#include "workbench/generation_error_box.h"

#include <algorithm>

#include "analysis/finding.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/dialogs/text_layout.h"
#include "vision/editors/file_editor.h"
#include "workbench/context_help.h"
#include "workbench/generation_error_help.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/help_contexts.h"

namespace {

constexpr int BoxWidth = 40;           // as every message box
constexpr int BoxHeight = 9;           // the least height: four rows of text
constexpr int FrameRows = 5;           // frame, blank row, buttons and the row under them
constexpr int TextWidth = BoxWidth - 5;

// The desktop row of the window's cursor, or -1 when it is not in sight.
int CursorRow(const TGrammarEditWindow& Window) {
  const TEditor& Editor = *Window.Editor;
  const int Row = Editor.CurLine() - Editor.Delta.Y;
  if (Row < 0 || Row >= Editor.Size.Y) return -1;
  const TPoint OnScreen = Editor.MakeGlobal({0, Row});
  return DeskTop->MakeLocal(OnScreen).Y;
}

// Centred across; down the desktop centred too, unless that covers Row: then below Row
// when there is room, else above it, else centred after all. A centred box stays centred
// when the screen changes size, also one opened on a screen smaller than itself.
TRect BoxBounds(int Height, int Row) {
  const int Left = (DeskTop->Size.X - BoxWidth) / 2;
  int Top = (DeskTop->Size.Y - Height) / 2;
  const bool Covers = Row >= Top && Row < Top + Height;
  if (Covers && Row + 1 + Height <= DeskTop->Size.Y) {
    Top = Row + 1;
  } else if (Covers && Row - Height >= 0) {
    Top = Row - Height;
  }
  return TRect(Left, Top, Left + BoxWidth, Top + Height);
}

}  // namespace

std::string PlaceLineText(TSourcePos Where) {
  return "Line " + std::to_string(Where.Line) + ", column " + std::to_string(Where.Col) + ".";
}

void ShowGenerationError(TGrammarEditWindow* Window, const std::string& Msg, TSourcePos Where) {
  std::string Text = "\x03" + Printable(Msg);   // no control byte of the grammar drawn raw
  const bool Placed = Where.Line != 0;
  if (Placed) Text += "\x0D\x03" + PlaceLineText(Where);
  int Row = -1;
  if (Window != nullptr && Placed) {
    Window->MoveCursorTo(Where);
    Row = CursorRow(*Window);
  }
  const int Rows = static_cast<int>(WrapText(Text, TextWidth).size());
  const int Height = std::max(BoxHeight, std::min<int>(DeskTop->Size.Y, Rows + FrameRows));
  SetHelpPlace(GenerationErrorHeading(Msg));  // F1 opens the help page at this message
  MessageBoxRect(BoxBounds(Height, Row), Text, mfError | mfOKButton, hcGenerationErrors);
  SetHelpPlace("");
}
