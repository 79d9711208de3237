// THelpViewer: shows one help topic, wrapped to the view's width, with its cross
// references highlighted; Tab/Shift+Tab pick a reference, Enter or a click follows it,
// and Alt+F1 goes back to the topic before.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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
  uint16_t Context = 0;         // the help context of the topic shown

  void ChangeBounds(const TRect& bounds) override;  // lays the topic out again
  void Draw() override;
  const TPalette* GetPalette() const override;      // normal text, reference, chosen reference
  void HandleEvent(TEvent& event) override;
  void SwitchToTopic(uint16_t context);
  // Scrolls the topic so that its first line beginning with Start (after the line's own
  // leading blanks) is the top line; false, and left as it was, when no line does.
  bool ScrollToLineStarting(std::string_view Start);
  // Back to the topic left by the last reference followed (Alt+F1), where it was scrolled
  // to and with its reference chosen; false when there is none.
  bool GoBack();

 private:
  // A topic left by following a reference.
  struct TPlace {
    uint16_t Context;
    TPoint Delta;
    int Selected;
  };
  static constexpr size_t kHistoryLength = 20;  // the oldest place goes beyond this

  std::vector<TPlace> History;  // the places left, the latest last

  void Layout();
  void SelectRef(int index);
  void FollowSelected();
  int RefAt(TPoint local) const;  // the reference under a local point, or -1
};
