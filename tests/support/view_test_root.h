// ViewTestRoot: a minimal root group over a MemoryBackend for testing views without an
// application: it owns the screen buffer, flushes before each event, broadcasts
// command-set changes, ends its loop on cmQuit and follows resize events.
#pragma once

#include <deque>

#include "vision/platform/memory_backend.h"
#include "vision/views/group.h"

class ViewTestRoot : public TGroup {
 public:
  // A background view (colour 1 of the palette) fills the root behind the views.
  explicit ViewTestRoot(MemoryBackend& backend, const TPalette* palette = &CAppColor);
  ~ViewTestRoot() override;

  void GetEvent(TEvent& event) override;
  void PutEvent(TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return AppPalette; }

  void Flush();          // draws the caret and presents the screen now
  uint16_t Run();        // the root's own modal loop
  TView* Background;

 private:
  MemoryBackend& Screen;
  TScreenBuffer Buffer;
  const TPalette* AppPalette;
  std::deque<TEvent> Pending;
  TScreenBuffer* SavedScreen;
};
