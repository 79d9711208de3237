// TCluster: a column-wise group of items with hot keys (the base of radio
// buttons and check boxes). Its data is one 16-bit word.
#pragma once

#include <string>
#include <vector>

#include "vision/views/view.h"

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);

  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(void* rec) override;

  // Whether item is marked, and what pressing it does (subclasses decide).
  virtual bool Mark(int item) const = 0;
  virtual void Press(int item) = 0;
  // The cursor moved onto item; radio buttons press it.
  virtual void MovedTo(int item);

  int ItemCount() const { return static_cast<int>(Strings.size()); }

  uint16_t Value;  // the data word: a bit per check box, the chosen radio button
  int Sel;         // the item with the cursor
  std::vector<std::string> Strings;  // item texts with ~hot~ marks

 protected:
  // Draws every item as the icon, its marker when marked, then its text.
  void DrawBox(const std::string& icon, char marker);

 private:
  const std::string& Item(int item) const { return Strings[static_cast<std::size_t>(item)]; }
  int ItemWidth(int item) const;
  int Column(int item) const;
  int Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }
  int FindSel(TPoint where) const;
  int FindHotKey(const TEvent& event) const;
  int ArrowTarget(uint16_t keyCode) const;
  void MoveSel(int item);
  void HandleKey(TEvent& event);
  void HandleMouse(TEvent& event);
};
