// TFileInfoPane: the two lines under the file list.
#include "vision/stddlg/file_info_pane.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "vision/stddlg/stddlg_commands.h"

namespace {

constexpr TPalette CInfoPane{"\x1E"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "Dec 22, 2026  12:45pm"
std::string DateAndTime(std::time_t time) {
  std::tm local {};
  localtime_r(&time, &local);
  // Hour 0 becomes 12 with "am", 12 stays 12 with "pm", and 13 becomes 1 with "pm".
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%s %2d, %4d  %2d:%02d%s", kMonths[local.tm_mon % 12], local.tm_mday,
                local.tm_year + 1900, hour, local.tm_min, local.tm_hour < 12 ? "am" : "pm");
  return text;
}

}  // namespace

// The pane needs broadcasts in its event mask to receive cmFileFocused from the file list.
TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

const TPalette* TFileInfoPane::GetPalette() const { return &CInfoPane; }

std::string TFileInfoPane::EntryLine(const TSearchRec& rec, int width) {
  std::string right = rec.Directory ? "Directory" : std::to_string(rec.Size);
  // The ".." entry is made with a time of 0, so no date is shown for it.
  if (rec.Name != "..") right += "  " + DateAndTime(rec.Time);
  std::string name = rec.Name;
  // One column is kept free between name and details. With width 45, "CALC.GRM" and size 1234,
  // right takes 4 + 2 + 21 = 27 columns, room is 17, and the gap is 45 - 35 = 10.
  const int room = width - static_cast<int>(right.size()) - 1;
  if (static_cast<int>(name.size()) > room) name.resize(static_cast<std::size_t>(std::max(room, 0)));
  // The gap is at least one space, so if width is too small even for the details, the line comes
  // out longer than width.
  return name + std::string(static_cast<std::size_t>(std::max(width - static_cast<int>(name.size() + right.size()), 1)), ' ') + right;
}

void TFileInfoPane::Draw() {
  const uint8_t color = mapColor(1);
  TDrawBuffer row;
  row.moveChar(0, ' ', color, Size.X);
  // Text starts in column 1, so a long path loses its beginning and keeps its end: with Size.X 47,
  // a path of 60 characters shows its last 46.
  const std::string path = static_cast<int>(Path.size()) + 1 > Size.X && Size.X > 1
                               ? Path.substr(Path.size() - static_cast<std::size_t>(Size.X - 1))
                               : Path;
  row.moveStr(1, path, color);
  WriteLine(0, 0, Size.X, 1, row);
  row.moveChar(0, ' ', color, Size.X);
  if (Current != nullptr) row.moveStr(1, EntryLine(*Current, Size.X - 2), color);
  WriteLine(0, 1, Size.X, 1, row);
  row.moveChar(0, ' ', color, Size.X);
  if (Size.Y > 2) WriteLine(0, 2, Size.X, Size.Y - 2, row);
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Command == cmFileFocused) {
    // Keeps the pointer, not a copy, so it must be reset before the list's entries go away; the
    // dialog's ReadDirectory does that. A null pointer leaves the second line blank.
    Current = static_cast<const TSearchRec*>(event.InfoPtr);
    DrawView();
  }
}
