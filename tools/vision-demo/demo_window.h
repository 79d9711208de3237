// TDemoWindow: a window showing a few fixed lines of text, tileable and numbered.
#pragma once

#include <string>
#include <vector>

#include "vision/views/window.h"

class TDemoWindow : public TWindow {
 public:
  TDemoWindow(const TRect& bounds, const std::string& title, int16_t number,
              std::vector<std::string> lines);
};
