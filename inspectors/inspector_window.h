// TInspectorWindow: what the three inspector windows share. Each is a 30 by 20 window in
// the middle of the desktop, titled "Label [NAME]", that answers its find broadcast.
#pragma once

#include <cstdint>
#include <string>

#include "vision/views/window.h"

class TInspectorWindow : public TWindow {
public:
  // Clears AFindCommand's broadcast while CompiledWindow's grammar name is GrammarName.
  void HandleEvent(TEvent& Event) override;
  // "Label [NAME]"; too long for the frame, the name is shortened from its left, or the
  // whole title when that would leave too little of the name: the "]" always stays.
  std::string GetTitle(int MaxSize) override;
  const std::string& GetGrammarName() const { return GrammarName; }

  std::string GrammarName;             // grammar name when made; never changes

protected:
  TInspectorWindow(const std::string& Label, uint16_t AFindCommand, const std::string& AName);
  TRect Interior() const;              // inside the frame: where the list or outline goes

private:
  std::string TitleLabel;              // "Syntax Tree", "Key Words" or "Ponctuation"
  uint16_t FindCommand;                // cmFindSyntaxTree, cmFindKeyWords or cmFindPonctuation
};
