// The hint texts, one per menu title and menu entry, as the status line shows them.
#include "workbench/hint_table.h"

#include <algorithm>
#include <iterator>

#include "vision/views/help_contexts.h"
#include "workbench/help_contexts.h"

namespace {

// A marked line has a quick fix, which F4 previews.
constexpr const char* MessagesHint = "Enter Shows the Place, F4 Previews a Marked Line's Fix, F1 Explains";

struct THint {
  uint16_t HelpCtx;
  const char* Text;
};

constexpr THint Hints[] = {
    {hcAbout, "Copyright & Version Information"},
    {hcFileMenu, "Files Operations"},
    {hcNew, "Open New File"},
    {hcOpen, "Open (Grammar) File"},
    {hcSave, "Save Current File to Disk"},
    {hcSaveAs, "Save Current File and Specify Name, Path and Disk"},
    {hcSaveAll, "Save All Opened Windows"},
    {hcChangeDir, "Change Active Directory"},
    {hcDosShell, "Temporary Exit to Dos"},
    {hcExit, "Exit to Dos"},
    {hcEditMenu, "Edit Operations"},
    {hcUndo, "Undo Last Edit Operation"},
    {hcCut, "Cut Selected Text to Clipboard"},
    {hcCopy, "Copy Selected Text to Clipboard"},
    {hcPaste, "Paste Clipboard Content at Cursor Position"},
    {hcClear, "Clear Selected Text"},
    {hcShowClipboard, "Show Clipboard Content"},
    {hcGenerate, "Generate Code from Grammar File"},
    {hcGenerateRunnable, "Generate a Program that Runs: Scanner, Error Report, Parse Tree"},
    {hcOutputStyle, "Set Output Style"},
    {hcMake, "Make EXE/TPU file from PAS Output"},
    {hcDebugMenu, "Debug Options"},
    {hcSyntaxTree, "Show Last Generated Syntax Tree"},
    {hcKeyWords, "Show Last Generated KeyWords List"},
    {hcPonctuation, "Show Last Generated Ponctuation List"},
    {hcTryInput, "Run the Active Grammar on Sample Input"},
    {hcSyntaxDiagram, "Railroad Diagram of the Rule at the Cursor, Redrawn as You Type"},
    {hcOptionsMenu, "Screen & Desktop Options"},
    {hcVideoMode, "Toggle 25/43 lines Modes"},
    {hcSaveDesktop, "Save Desktop Configuration to Disk"},
    {hcLoadDesktop, "Load Desktop Configuration from Disk"},
    {hcWindowMenu, "Windows Operations"},
    {hcTile, "Tile Opened File Windows"},
    {hcCascade, "Cascade Opened File Windows"},
    {hcCloseAll, "Close All Opened Windows"},
    {hcResize, "Resize Active Window"},
    {hcZoom, "Enlarge Active Window to Screen Size"},
    {hcNext, "Select Next Window"},
    {hcPrev, "Select Previous Window"},
    {hcClose, "Close Active Window"},
    {hcCheckGrammar, "Check Active Grammar, List Problems in Messages Window"},
    {hcFirstFollow, "Show First and Follow Sets of Active Grammar"},
    {hcMessages, MessagesHint},
    {hcMakeMessages, "Enter Opens the File at the Message's Place, F1 Explains Make"},
    {hcFirstFollowWindow, "Enter Shows the Place in the Grammar, Tab the Next Conflict"},
};

// The pages of the kinds of finding, which the Messages window's lines carry, and of the
// quick fixes (3050 on), which their previews carry.
constexpr uint16_t FirstFindingPage = 3010;
// The bound is inclusive and stops just short of hcGenerationErrors, which is 3100. Raising it
// would give that error box the hint of the Messages window.
constexpr uint16_t LastFindingPage = 3099;

}  // namespace

std::string HintText(uint16_t AHelpCtx) {
  // The finding pages have no rows of their own, so the range is tested before the table: 3042
  // gives MessagesHint without a search.
  if (AHelpCtx >= FirstFindingPage && AHelpCtx <= LastFindingPage) return MessagesHint;
  auto Found = std::find_if(std::begin(Hints), std::end(Hints),
                            [AHelpCtx](const THint& Hint) { return Hint.HelpCtx == AHelpCtx; });
  // A context without a row, such as hcTryWindow, leaves Found at the end of the table, which must
  // not be dereferenced; it yields the empty string.
  return Found == std::end(Hints) ? std::string() : std::string(Found->Text);
}
