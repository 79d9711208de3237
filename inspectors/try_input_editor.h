// TTryInputEditor: the Try window's editor of the sample input. Tab leaves it for the next
// pane instead of typing a tab, every change of the text is told to the window, and F2
// saves the grammar window it belongs to.
#pragma once

#include <functional>
#include <string>

#include "grammar/grammar_node.h"
#include "vision/editors/editor.h"

class TTryInputEditor : public TEditor {
public:
  TTryInputEditor(const TRect& Bounds, TScrollBar* AVScrollBar, TIndicator* AIndicator);

  void HandleEvent(TEvent& Event) override;
  void UpdateCommands() override;      // Save stays on: it saves the grammar and the input

  // Selects the Length characters at Where (line and column from 1) and shows them.
  void ShowPlace(TSourcePos Where, int Length);
  // Replaces the whole text as one step that Undo takes back.
  void ReplaceText(const std::string& Text);

  // Typed text not yet in NAME.TRY is copied when the program must end, named after it.
  bool NeedsRescue() const noexcept override { return Modified; }
  const std::string& RescueName() const noexcept override { return FileName; }

  std::function<void()> OnChange;      // called after every change of the text
  std::string FileName;                // NAME.TRY of its grammar; empty while untitled

protected:
  void TextChanged() override;
};
