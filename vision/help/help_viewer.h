// THelpViewer: shows one help topic, wrapped to the view's width, with its cross
// references highlighted; Tab/Shift+Tab pick a reference, Enter or a click follows it.
#pragma once

#include <cstdint>

#include "vision/help/help_file.h"
#include "vision/views/scroller.h"

class THelpViewer : public TScroller {
 public:
  // Shows the topic of context; the viewer takes the help file over.
  THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, THelpFile* aHelpFile,
              uint16_t context);
  ~THelpViewer() override;  // disposes of the topic and the help file

  THelpFile* HFile;
  THelpTopic* Topic = nullptr;  // nullptr only when memory ran out
  int Selected = -1;            // the chosen cross reference, -1 when the topic has none

  void ChangeBounds(const TRect& bounds) override;  // lays the topic out again
  void Draw() override;
  const TPalette* GetPalette() const override;      // normal text, reference, chosen reference
  void HandleEvent(TEvent& event) override;
  void SwitchToTopic(uint16_t context);

 private:
  void Layout();
  void SelectRef(int index);
  void FollowSelected();
  int RefAt(TPoint local) const;  // the reference under a local point, or -1
};
