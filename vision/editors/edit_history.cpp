// TEditHistory: recording, merging typing into one step, and undo steps back to the clean text.
#include "vision/editors/edit_history.h"

#include <algorithm>

// The last change covers [Start, Start + Inserted) now. A new change that touches that range
// widens it: what was there before the union, and what is there after it.
bool TEditHistory::Merge(size_t Start, const std::string& Removed, const std::string& Inserted) {
  TEditChange& Last = Steps.back().Changes.back();
  size_t LastEnd = Last.Start + Last.Inserted.size();
  size_t End = Start + Removed.size();
  if (Start > LastEnd || End < Last.Start) return false;
  if (Start == LastEnd && Removed.empty()) {            // typing on: append
    Last.Inserted += Inserted;
    Bytes += Inserted.size();
    return true;
  }
  if (End == LastEnd && Start >= Last.Start && Inserted.empty()) {   // backspace over it
    Last.Inserted.erase(Start - Last.Start);
    Bytes -= Removed.size();
    return true;
  }
  // Split the new change's removed text into the parts outside and inside the last change.
  size_t Head = Last.Start > Start ? Last.Start - Start : 0;
  size_t Tail = End > LastEnd ? End - LastEnd : 0;
  std::string Before = Removed.substr(0, Head) + Last.Removed + Removed.substr(Removed.size() - Tail);
  size_t CutFrom = Start > Last.Start ? Start - Last.Start : 0;
  size_t CutTo = std::min(End, LastEnd) - Last.Start;
  std::string After = Last.Inserted.substr(0, CutFrom) + Inserted + Last.Inserted.substr(CutTo);
  Bytes += Before.size() + After.size();
  Bytes -= Last.Removed.size() + Last.Inserted.size();
  Last.Start = std::min(Start, Last.Start);
  Last.Removed = std::move(Before);
  Last.Inserted = std::move(After);
  return true;
}

void TEditHistory::Record(size_t Start, std::string Removed, std::string Inserted, bool Mergeable,
                          uint16_t CurPtr, uint16_t SelStart, uint16_t SelEnd) {
  if (Grouping && !Steps.empty()) {
    Bytes += Removed.size() + Inserted.size();
    Steps.back().Changes.push_back({Start, std::move(Removed), std::move(Inserted)});
    return;
  }
  if (Open && Mergeable && !Steps.empty() && Merge(Start, Removed, Inserted)) return;
  if (Clean != NoClean && Clean > Steps.size()) Clean = NoClean;
  Bytes += Removed.size() + Inserted.size();
  Steps.push_back({{{Start, std::move(Removed), std::move(Inserted)}}, CurPtr, SelStart, SelEnd});
  Open = Mergeable;
  Trim();
}

void TEditHistory::BeginGroup(uint16_t CurPtr, uint16_t SelStart, uint16_t SelEnd) {
  if (Clean != NoClean && Clean > Steps.size()) Clean = NoClean;
  Steps.push_back({{}, CurPtr, SelStart, SelEnd});
  Grouping = true;
  Open = false;
}

// A group that changed nothing leaves no step behind.
void TEditHistory::EndGroup() {
  if (Grouping && Steps.back().Changes.empty()) Steps.pop_back();
  Grouping = false;
  Open = false;
}

TEditStep TEditHistory::Pop() {
  TEditStep Step = std::move(Steps.back());
  Steps.pop_back();
  for (const TEditChange& C : Step.Changes) Bytes -= C.Removed.size() + C.Inserted.size();
  Open = false;
  return Step;
}

void TEditHistory::Clear() {
  Steps.clear();
  Bytes = 0;
  Clean = 0;
  Open = Grouping = false;
}

void TEditHistory::Trim() {
  size_t Drop = 0;
  while (Bytes > MaxBytes && Drop + 1 < Steps.size()) {
    for (const TEditChange& C : Steps[Drop].Changes) Bytes -= C.Removed.size() + C.Inserted.size();
    ++Drop;
  }
  if (Drop == 0) return;
  Steps.erase(Steps.begin(), Steps.begin() + static_cast<std::ptrdiff_t>(Drop));
  Clean = Clean != NoClean && Clean >= Drop ? Clean - Drop : NoClean;
}
