// The editor's dialog hook: every question and message of the editors goes through
// EditorDialog, which an application points at StdEditorDialog. Also the shared find state.
#pragma once

#include <cstdint>
#include <string>

#include "vision/editors/edit_core.h"

// Which dialog EditorDialog is asked for, the platform's numbers.
constexpr int edOutOfMemory = 0;    // Info: nullptr
constexpr int edReadError = 1;      // Info: const std::string* full file name
constexpr int edWriteError = 2;     // Info: const TFileError*
constexpr int edCreateError = 3;    // Info: const TFileError*
constexpr int edSaveModify = 4;     // Info: const std::string* full file name
constexpr int edSaveUntitled = 5;   // Info: nullptr
constexpr int edSaveAs = 6;         // Info: std::string* name, in and out
constexpr int edFind = 7;           // Info: TFindDialogRec*
constexpr int edSearchFailed = 8;   // Info: nullptr
constexpr int edReplace = 9;        // Info: TReplaceDialogRec*
constexpr int edReplacePrompt = 10; // Info: const TPoint* cursor in screen coordinates
constexpr int edFileTooLarge = 11;  // Info: const std::string* full file name

// A file that could not be written, and the system's reason.
struct TFileError {
  std::string FileName;   // full name
  std::string Reason;     // strerror's text; empty when none is known
};

struct TFindDialogRec {
  std::string Find;    // text to find, at most 80 characters
  uint16_t Options;    // efCaseSensitive, efWholeWordsOnly
};

struct TReplaceDialogRec {
  std::string Find;
  std::string Replace;
  uint16_t Options;    // and efPromptOnReplace, efReplaceAll
};

using TEditorDialog = uint16_t (*)(int Dialog, void* Info);

uint16_t DefEditorDialog(int Dialog, void* Info);   // cmCancel to everything, shows nothing

extern TEditorDialog EditorDialog;   // DefEditorDialog until the application sets it
extern uint16_t EditorFlags;         // efBackupFiles | efPromptOnReplace, and the last find options
extern std::string FindStr;          // the last text searched for
extern std::string ReplaceStr;       // the last replacement
