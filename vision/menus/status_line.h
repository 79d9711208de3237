// TStatusLine: the bottom line of keys, chosen by the focused view's help
// context, and the hint of that context drawn after the keys.
#pragma once

#include <cstdint>
#include <string>

#include "vision/views/view.h"

// One key of the status line; an empty text makes a key that works unseen.
struct TStatusItem {
  TStatusItem(const std::string& text, uint16_t keyCode, uint16_t command, TStatusItem* next);
  ~TStatusItem();
  TStatusItem(const TStatusItem&) = delete;
  TStatusItem& operator=(const TStatusItem&) = delete;

  TStatusItem* Next;  // next key; owned
  std::string Text;   // label with a ~hot~ key name
  uint16_t KeyCode;   // key that issues the command
  uint16_t Command;   // command issued by the key or a click
};

// The keys shown while the help context lies in Min..Max.
struct TStatusDef {
  TStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next);
  ~TStatusDef();
  TStatusDef(const TStatusDef&) = delete;
  TStatusDef& operator=(const TStatusDef&) = delete;

  TStatusDef* Next;     // next definition; owned
  uint16_t Min, Max;    // help-context range, both ends included
  TStatusItem* Items;   // keys; owned
};

TStatusItem* NewStatusKey(const std::string& text, uint16_t keyCode, uint16_t command,
                          TStatusItem* next);
TStatusDef* NewStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next);

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, TStatusDef* defs);
  ~TStatusLine() override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  // The text drawn after the keys for a help context; empty by default.
  virtual std::string Hint(uint16_t helpCtx);
  // Follows the help context of the top view: new keys and hint when it changed.
  void Update();

  TStatusDef* Defs;     // all definitions; owned
  TStatusItem* Items;   // keys of the definition in force

 private:
  void FindItems();
  void DrawSelect(TStatusItem* selected);
  TStatusItem* ItemMouseIsIn(TPoint mouse);
};
