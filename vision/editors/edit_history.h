// TEditHistory: the editor's undo steps, each a list of replacements with the cursor and
// selection from before it; typing at one spot merges into one step, as the platform's undo does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TEditChange {
  size_t Start;          // where the change begins
  std::string Removed;   // text that was there before
  std::string Inserted;  // text that is there now
};

struct TEditStep {
  std::vector<TEditChange> Changes;  // in the order made; undone in reverse
  uint16_t CurPtr, SelStart, SelEnd; // cursor and selection before the step
};

class TEditHistory {
public:
  static constexpr size_t MaxBytes = 16 << 20;   // oldest steps go beyond this

  // Records one replacement. Mergeable typing joins the open step when it touches its last change.
  void Record(size_t Start, std::string Removed, std::string Inserted, bool Mergeable,
              uint16_t CurPtr, uint16_t SelStart, uint16_t SelEnd);
  void Close() { Open = false; }            // the next change starts a new step
  void BeginGroup(uint16_t CurPtr, uint16_t SelStart, uint16_t SelEnd);
  void EndGroup();

  bool Empty() const { return Steps.empty(); }
  TEditStep Pop();
  void Clear();

  void MarkClean() { Clean = Steps.size(); Open = false; }
  bool AtClean() const { return Clean == Steps.size(); }

private:
  bool Merge(size_t Start, const std::string& Removed, const std::string& Inserted);
  void Trim();

  std::vector<TEditStep> Steps;
  bool Open = false;          // the last step may take more typing
  bool Grouping = false;      // every change goes into the last step
  size_t Bytes = 0;           // text held by all steps
  size_t Clean = 0;           // step count at which the text equals the saved or loaded one
  static constexpr size_t NoClean = SIZE_MAX;
};
