// The file commands the workbench carries out itself: New, Open, Save all, Change dir,
// Close all and Show Clipboard, with the placement rule of new grammar windows.
#pragma once

#include <string>

class TEditWindow;
class TGrammarEditWindow;
struct TRect;

inline constexpr const char* SaveAllText = "\x03" "Save All feature\x0D\x03not implemented yet";

// The bounds of a new grammar window: the current window's, less one column and one line at
// the top left (never below the smallest window), or the whole desktop.
TRect NewWindowBounds();

// Makes a grammar window on FileName ("" for an untitled one) and puts it on the desktop;
// the inserted window, or nullptr when the file could not be loaded.
TGrammarEditWindow* OpenGrammarWindow(const TRect& Bounds, const std::string& FileName);

void NewGrammarWindow();
void OpenGrammarFile();
void SaveAll();
void ChangeDir();
// Closes every window, asking about each modified editor; false when the user cancelled,
// which leaves the remaining windows open. The clipboard window is hidden, not closed.
bool CloseAll(TEditWindow* ClipboardWindow);
void ShowClipboard(TEditWindow* ClipboardWindow);
