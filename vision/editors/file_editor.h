// TFileEditor: an editor on a file: loads it when made (refusing unreadable and oversized
// files), saves with the .BAK rule, asks before losing changes, and takes part in the
// emergency save when the terminal goes away.
#pragma once

#include <string>

#include "vision/editors/editor.h"

class TFileEditor : public TEditor {
public:
  // An empty name makes an untitled editor; any other is expanded to a full name and loaded.
  TFileEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
              TIndicator* aIndicator, const std::string& aFileName);
  ~TFileEditor() override;

  std::string FileName;   // full name; empty while untitled

  void HandleEvent(TEvent& event) override;   // cmSave, cmSaveAs
  void UpdateCommands() override;
  bool NeedsRescue() const noexcept override;   // modified, and not the clipboard
  const std::string& RescueName() const noexcept override { return FileName; }
  // cmValid: whether the file loaded. Any other command: asks to save a modified text
  // (Yes saves, No drops the changes, Cancel refuses); the clipboard never asks.
  bool Valid(uint16_t command) override;

  bool LoadFile();
  bool Save();        // SaveAs while untitled
  bool SaveAs();      // asks for a name ("Save file as")
  bool SaveFile();    // writes FileName; reports a failure and stays modified
};
