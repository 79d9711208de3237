// AppDriver: the memory screen handed to an application, read back as UTF-8 text,
// and snapshot files compared with what was drawn.
#include "tests/support/app_driver.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "vision/platform/code_page_437.h"

AppDriver::AppDriver(int width, int height)
    : owned_(std::make_unique<MemoryBackend>(width, height)) {
  screen_ = owned_.get();
}

std::unique_ptr<Backend> AppDriver::TakeBackend() { return std::move(owned_); }

void AppDriver::Run(TProgram& app) { app.Run(); }

std::string AppDriver::Row(int y) const { return Cp437ToUtf8(screen_->RowText(y)); }

std::string AppDriver::Text() const {
  std::string text;
  for (int y = 0; y < screen_->Size().Y; ++y) text += Row(y) + "\n";
  return text;
}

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

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

std::string CompareSnapshot(const std::string& dir, const std::string& name,
                            const std::string& text) {
  const std::string base = std::string(VELDOR_SOURCE_DIR) + "/tests/" + dir + "/snapshots/" + name;
  if (std::getenv("VELDOR_UPDATE_SNAPSHOTS") != nullptr) {
    WriteFile(base + ".screen", text);
    return "";
  }
  const std::string expected = ReadFile(base + ".screen");
  if (expected == text) return "";
  WriteFile(base + ".actual", text);
  return "screen differs from " + base + ".screen; see " + base + ".actual";
}
