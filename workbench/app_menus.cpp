// The workbench's menu bar and status line.
#include "vision/menus/menu_bar.h"
#include "vision/menus/std_menu_items.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/grammar_app.h"
#include "workbench/grammar_status_line.h"
#include "workbench/help_contexts.h"

namespace {

// Builds the menu bar and the status line as linked lists, each item or menu taking the one after
// it as its last argument, with nullptr ending a list. The helpers each make one top menu and link
// it to Next, so the nesting in InitMenuBar reads from left to right along the bar. Menu entries
// pair a command with a help context, and the status line picks its keys by ranges of such
// contexts.
TMenuItem* SystemMenu(TMenuItem* Next) {
  return NewSubMenu("~\xF0~", hcAbout,
                    NewMenu(NewItem("~A~bout", "", kbNoKey, cmAbout, hcAbout, nullptr)), Next);
}

// The separator and the clipboard entry are handed to StdEditMenuItems as the tail of its list, so
// they follow the standard items.
TMenuItem* EditMenu(TMenuItem* Next) {
  return NewSubMenu(
      "~E~dit", hcEditMenu,
      NewMenu(StdEditMenuItems(NewLine(
          NewItem("~S~how Clipboard", "", kbNoKey, cmShowClipboard, hcShowClipboard, nullptr)))),
      Next);
}

TMenuItem* GenerateMenu(TMenuItem* Next) {
  return NewSubMenu(
      "~G~enerate", hcGenerate,
      NewMenu(NewItem("~G~enerate", "F9", kbF9, cmGenerate, hcGenerate,
              NewItem("Generate ~r~unnable", "Shift+F9", kbShiftF9, cmGenerateRunnable,
                      hcGenerateRunnable,
              NewItem("~C~heck grammar", "Alt+F9", kbAltF9, cmCheckGrammar, hcCheckGrammar,
              NewItem("~O~ptions", "", kbNoKey, cmOutputStyle, hcOutputStyle,
              NewLine(
              NewItem("~M~ake", "", kbNoKey, cmMake, hcMake, nullptr))))))),
      Next);
}

// Syntax diagram marks its y because S already belongs to Syntax Tree in this menu.
TMenuItem* DebugMenu(TMenuItem* Next) {
  return NewSubMenu(
      "~D~ebug", hcDebugMenu,
      NewMenu(NewItem("~S~yntax Tree", "", kbNoKey, cmSyntaxTree, hcSyntaxTree,
              NewItem("~K~ey Words", "", kbNoKey, cmKeyWords, hcKeyWords,
              NewItem("~P~onctuation", "", kbNoKey, cmPonctuation, hcPonctuation,
              NewItem("~F~irst/Follow", "", kbNoKey, cmFirstFollow, hcFirstFollow,
              NewItem("~T~ry input", "Ctrl+F9", kbCtrlF9, cmTryInput, hcTryInput,
              NewItem("S~y~ntax diagram", "", kbNoKey, cmSyntaxDiagram, hcSyntaxDiagram,
                      nullptr))))))),
      Next);
}

TMenuItem* OptionsMenu(TMenuItem* Next) {
  return NewSubMenu(
      "~O~ptions", hcOptionsMenu,
      NewMenu(NewItem("~V~ideo", "", kbNoKey, cmVideoMode, hcVideoMode,
              NewItem("~S~ave desktop", "", kbNoKey, cmSaveDesktop, hcSaveDesktop,
              NewItem("~L~oad desktop", "", kbNoKey, cmLoadDesktop, hcLoadDesktop, nullptr)))),
      Next);
}

}  // namespace

TMenuBar* TGrammarApp::InitMenuBar(const TRect& Bounds) {
  TRect Line = Bounds;
  // Keeps only the top row of Bounds; B is exclusive, so A.Y = 0 gives B.Y = 1.
  Line.B.Y = Line.A.Y + 1;
  return new TMenuBar(
      Line, NewMenu(
          SystemMenu(
          NewSubMenu("~F~ile", hcFileMenu, NewMenu(StdFileMenuItems(nullptr)),
          EditMenu(
          GenerateMenu(
          DebugMenu(
          OptionsMenu(
          NewSubMenu("~W~indow", hcWindowMenu, NewMenu(StdWindowMenuItems(nullptr)),
                     nullptr)))))))));
}

TStatusLine* TGrammarApp::InitStatusLine(const TRect& Bounds) {
  TRect Line = Bounds;
  Line.A.Y = Line.B.Y - 1;
  return new TGrammarStatusLine(
      Line,
      NewStatusDef(0, 999,
                   NewStatusKey("~F1~ Help", kbF1, cmHelp,
                   NewStatusKey("~F2~ Save", kbF2, cmSave,
                   NewStatusKey("~F3~ Open", kbF3, cmOpen,
                   NewStatusKey("~F9~ Generate", kbF9, cmGenerate, nullptr)))),
      // The Try window's keys, chosen before the menus' range that holds its context.
      NewStatusDef(hcTryWindow, hcTryWindow,
                   NewStatusKey("~F1~ Help", kbF1, cmHelp,
                   NewStatusKey("~F2~ Save", kbF2, cmSave,
                   NewStatusKey("~F9~ Run", kbF9, cmTryRun,
                   NewStatusKey("~F4~ In grammar", kbF4, cmTryGrammarPlace,
                   NewStatusKey("~Alt+M~ Examples", kbAltM, cmTryExamples,
                   NewStatusKey("~Alt+C~ Classes", kbAltC, cmTryClasses, nullptr)))))),
      // The help window's keys, which it reads itself: the line only names them.
      NewStatusDef(hcHelpWindow, hcHelpWindow,
                   NewStatusKey("~Esc~ Close", kbEsc, cmClose,
                   NewStatusKey("~Tab~ Next link", kbTab, 0,
                   NewStatusKey("~Enter~ Follow link", kbEnter, 0,
                   NewStatusKey("~Alt+F1~ Previous topic", kbAltF1, 0, nullptr)))),
      NewStatusDef(1000, 0xFFFF, NewStatusKey("~F1~ Help", kbF1, cmHelp, nullptr), nullptr)))));
}
