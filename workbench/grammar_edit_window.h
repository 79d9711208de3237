// TGrammarEditWindow: the editor window of a grammar file. It holds the punctuation and
// key-word tables of its last generation, answers cmFindGrammar, and closes its inspectors.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/grammar_node.h"
#include "grammar/grammar_source.h"
#include "grammar/text_buffer.h"
#include "vision/editors/edit_window.h"
#include "vision/views/window_placement.h"

class TEditor;

// The editor's text as the grammar compiler reads it, in place.
class TEditorText : public TTextBuffer {
public:
  explicit TEditorText(const TEditor* AEditor) : Editor(AEditor) {}
  uint16_t BufLen() const override;
  char BufChar(uint16_t Pos) const override;

private:
  const TEditor* Editor;
};

class TGrammarEditWindow : public TEditWindow, public TGrammarSource {
public:
  // AFileName is cut to 79 characters; an empty name makes an "Untitled" window.
  TGrammarEditWindow(const TRect& Bounds, const std::string& AFileName, int ANumber);
  ~TGrammarEditWindow() override;

  void HandleEvent(TEvent& Event) override;
  // Through changes of the screen's size, placed from the bounds it was last given, so that
  // it comes back as it was after the screen shrinks past its least size and grows again.
  void CalcBounds(TRect& Bounds, TPoint Delta) override;
  void ChangeBounds(const TRect& Bounds) override;

  std::string GrammarTitle() const override;
  // A number of its own, never given to another window of this run: the windows that
  // belong to this grammar (Messages, First/Follow) find it by it, whatever its title.
  uint32_t GetSerial() const { return Serial; }
  const TTextBuffer& GrammarText() const override { return Text; }

  // Puts the cursor on Where (line and column from 1) and shows it.
  void MoveCursorTo(TSourcePos Where);
  // The editor's text as one string, CR LF line ends and all, saved or not.
  std::string CurrentText() const;

private:
  void CloseInspectors();
  bool CloseTryWindow();               // false when it stays open
  void Save(uint16_t Command);         // cmSave or cmSaveAs
  TEditorText Text;
  uint32_t Serial;
  TWindowPlacement Placement;
};

// The desktop's current window when it is a grammar window (it answers cmFindGrammar).
TGrammarEditWindow* ActiveGrammarWindow();
// The grammar window of Serial while it is on the desktop; nullptr for 0 or once it has gone.
TGrammarEditWindow* GrammarWindowOf(uint32_t Serial);
// The frontmost editor window on the file Path (a full name), or nullptr.
TGrammarEditWindow* GrammarWindowOn(const std::string& Path);

// Save all, Close all, Generate, Check grammar and First/Follow make sense once a grammar
// window has been opened.
void EnableGrammarCommands();
// The commands that need a grammar window, greyed once none is left.
void DisableGrammarCommands();
