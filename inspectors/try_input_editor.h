// TTryInputEditor: the Try window's editor of the sample input. Tab leaves it for the next
// pane instead of typing a tab, every change of the text is told to the window, and F2
// saves the grammar window it belongs to.
#pragma once

#include <functional>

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

  std::function<void()> OnChange;      // called after every change of the text

protected:
  void TextChanged() override;
};
