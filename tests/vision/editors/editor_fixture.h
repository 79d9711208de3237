// Test fixtures of the editor views: an edit window on a memory screen under a root group,
// key and text helpers, and a scripted editor dialog hook that records what was asked.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "vision/editors/edit_window.h"
#include "vision/editors/editor_dialog.h"
#include "vision/platform/screen_buffer.h"
#include "vision/views/group.h"

struct TAsked {
  int Dialog;         // ed...
  std::string Text;   // the file name passed, or the find text
  std::string Reason; // the system's reason given with a write or create error
};

// Answers editor dialogs from a script (cmCancel once it runs dry) and records each question.
struct TScriptedDialogs {
  std::deque<uint16_t> Answers;
  std::string SaveAsName;       // given to edSaveAs
  TFindDialogRec Find{"", 0};   // what the find dialog returns
  TReplaceDialogRec Replace{"", "", 0};
  std::vector<TAsked> Asked;
};

extern TScriptedDialogs* Scripted;
uint16_t ScriptedEditorDialog(int dialog, void* info);

class TEditorScreen {
public:
  explicit TEditorScreen(const std::string& fileName = "", int width = 40, int height = 12);
  ~TEditorScreen();

  TFileEditor& Editor() { return *Window->Editor; }
  void Key(uint16_t keyCode, uint8_t keyShift = 0);
  void Type(const std::string& text);
  void Command(uint16_t command);
  std::string Row(int y) const;    // a screen row, code page 437 shown as UTF-8

  TScreenBuffer Screen;
  TGroup* Root;
  TEditWindow* Window;
  TScriptedDialogs Dialogs;
};

// A clipboard window beside the edit window, as an application makes one.
class TClipboardScreen : public TEditorScreen {
public:
  TClipboardScreen();
  ~TClipboardScreen();
  TEditWindow* ClipWindow;
};
