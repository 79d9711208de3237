// AppDriver: the memory screen handed to an application, read back as UTF-8 text.
#include "tests/support/app_driver.h"

#include "tests/support/screen_dump.h"
#include "vision/platform/code_page_437.h"

AppDriver::AppDriver(int width, int height)
    : owned_(std::make_unique<MemoryBackend>(width, height)) {
  screen_ = owned_.get();
}

std::unique_ptr<Backend> AppDriver::TakeBackend() { return std::move(owned_); }

void AppDriver::Run(TProgram& app) { app.Run(); }

std::string AppDriver::Row(int y) const { return Cp437ToUtf8(screen_->RowText(y)); }

std::string AppDriver::Text() const { return ScreenText(*screen_); }

TPoint AppDriver::Find(std::string_view utf8) const {
  for (int y = 0; y < screen_->Size().Y; ++y) {
    const std::string row = Row(y);
    const size_t at = row.find(utf8);
    if (at == std::string::npos) continue;
    // Columns count characters, not UTF-8 bytes.
    int x = 0;
    for (size_t i = 0; i < at; ++i) {
      if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++x;
    }
    return {x, y};
  }
  return {-1, -1};
}
