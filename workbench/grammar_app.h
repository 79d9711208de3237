// TGrammarApp: the workbench's application object. It builds the menus and the status line,
// dispatches the workbench's commands, serves F1 from its event source, and owns the
// clipboard window.
#pragma once

#include <memory>

#include "vision/app/application.h"
#include "vision/platform/backend.h"

class TEditWindow;

class TGrammarApp : public TApplication {
public:
  explicit TGrammarApp(std::unique_ptr<Backend> ABackend);
  // The analyses still running are cancelled: their answers are for this application.
  ~TGrammarApp() override;

  // F1 (cmHelp) opens the help window; a press of any button but the left alone is dropped.
  void GetEvent(TEvent& Event) override;
  // The colour application palette followed by the help window's colours: 135 entries.
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& Event) override;
  TMenuBar* InitMenuBar(const TRect& Bounds) override;
  TStatusLine* InitStatusLine(const TRect& Bounds) override;
  void WriteShellMsg() override;

  TEditWindow* ClipboardWindow = nullptr;  // hidden editor window of the Clipboard; may be nil

private:
  void MakeClipboardWindow();
};

inline constexpr const char* ExitMessage = "Thank You for using VELDOR - release 2.0";
