// The dialog tests' application on a memory screen.
#include "dialog_fixture.h"

#include "vision/app/desktop.h"
#include "vision/dialogs/history_list.h"
#include "vision/platform/code_page_437.h"
#include "vision/views/view.h"
#include "tests/support/screen_dump.h"

namespace {

// Draws with attributes that name the application palette entry asked for.
class IndexedApp : public TApplication {
 public:
  using TApplication::TApplication;
  const TPalette* GetPalette() const override { return &IdentityAppPalette(); }
};

}  // namespace

void DialogFixture::SetUp() {
  auto backend = std::make_unique<MemoryBackend>(80, 25);
  // Taken before the move: the application owns the backend from the next line on, and this
  // pointer only borrows it.
  screen_ = backend.get();
  app_ = std::make_unique<IndexedApp>(std::move(backend));
  app_->InitViews();
  ClearHistory();
}

// Destroys the backend along with the application, so screen_ must not be used afterwards. Dialogs
// held by locals of the test body are already gone by now.
void DialogFixture::TearDown() { app_.reset(); }

uint16_t DialogFixture::Run(TView* view) { return DeskTop->ExecView(view); }

std::string DialogFixture::Row(int y) const { return Cp437ToUtf8(screen_->RowText(y)); }

std::string DialogFixture::Area(int x, int y, int w, int h) const {
  std::string out;
  for (int row = y; row < y + h; ++row) {
    if (row > y) out += '\n';
    // Cut before converting: in code page 437 a cell is one byte, so x and w count cells, while in
    // UTF-8 a mark such as • takes three bytes. An x beyond the row's end makes substr throw.
    out += Cp437ToUtf8(screen_->RowText(row).substr(static_cast<std::size_t>(x),
                                                    static_cast<std::size_t>(w)));
  }
  return out;
}

TPoint DialogFixture::At(const TView* view, int x, int y) { return view->MakeGlobal({x, y}); }

std::string FocusedName(const std::vector<std::pair<std::string, TView*>>& names) {
  for (const auto& [name, view] : names) {
    if (view->State & sfFocused) return name;
  }
  return "none";
}
