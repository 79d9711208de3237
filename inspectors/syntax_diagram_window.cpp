// TSyntaxDiagramWindow: looks at the front grammar window every tenth of a second, builds a
// model of its text once the text has stopped changing for a moment, and shows the rule of
// its cursor; following rule names keeps a way back.
#include "inspectors/syntax_diagram_window.h"

#include <algorithm>

#include "analysis/grammar_shape.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/line_counter.h"
#include "inspectors/diagram_view.h"
#include "inspectors/grammar_name.h"
#include "inspectors/inspector_commands.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/static_text.h"
#include "vision/editors/edit_window.h"
#include "vision/views/commands.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"

namespace {

constexpr uint32_t LookMs = 100;       // how often the grammar window is looked at
constexpr uint32_t PauseMs = 400;      // a pause in typing this long redraws the diagram
constexpr const char* TitleText = "Syntax diagram";
constexpr const char* NoMemoryText = "Not enough memory for the diagram";

// "Stops parsing at line 3, column 9: = expected"
std::string StopText(const TGrammarModel& Model) {
  return "Stops parsing at line " + std::to_string(Model.ErrorPos.Line) + ", column " +
         std::to_string(Model.ErrorPos.Col) + ": " + ShownText(Model.ErrorMsg);
}

bool NotAfter(TSourcePos A, TSourcePos B) {
  return A.Line < B.Line || (A.Line == B.Line && A.Col <= B.Col);
}

// The last rule that begins at or before Where; the first rule when none does.
const TGrammarNode* RuleAt(const TGrammarModel& Model, TSourcePos Where) {
  const TGrammarNode* Found = Model.FirstRule();
  for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative)
    if (NotAfter(Rule->Where, Where)) Found = Rule;
  return Found;
}

// Rule (a rule of Model) as its name and the count of the rules of that name before it.
TRuleRef RefOf(const TGrammarModel& Model, const TGrammarNode& Rule) {
  TRuleRef Ref{std::string(Rule.Name), 0};
  for (const TGrammarNode* R = Model.FirstRule(); R != nullptr && R != &Rule; R = R->Alternative)
    if (R->Name == Rule.Name) ++Ref.Nth;
  return Ref;
}

// The rule Ref names; the first of its name when there are fewer; nullptr when none is.
const TGrammarNode* FindRef(const TGrammarModel& Model, const TRuleRef& Ref) {
  const TGrammarNode* First = nullptr;
  size_t Seen = 0;
  for (const TGrammarNode* R = Model.FirstRule(); R != nullptr; R = R->Alternative) {
    if (R->Name != Ref.Name) continue;
    if (Seen++ == Ref.Nth) return R;
    if (First == nullptr) First = R;
  }
  return First;
}

}  // namespace

TSyntaxDiagramWindow::TSyntaxDiagramWindow(const TRect& Bounds)
    : TWindow(Bounds, TitleText, wnNoNumber) {
  Options |= ofTileable;
  TScrollBar* HScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* VScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect Inside = GetExtent();
  Inside.Grow(-1, -1);
  TRect Bottom = Inside;
  Bottom.A.Y = std::max(Inside.A.Y, Inside.B.Y - 1);
  Inside.B.Y = Bottom.A.Y;
  View = new TDiagramView(Inside, HScrollBar, VScrollBar);
  View->OnChoose = [this](const TDiagramBox& Box) { Choose(Box); };
  Insert(View);
  InfoLine = new TStaticText(Bottom, DiagramKeysText);
  InfoLine->GrowMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
  Insert(InfoLine);
  Follow();
  LookTimer = Application->SetTimer(LookMs);
}

TSyntaxDiagramWindow::~TSyntaxDiagramWindow() {
  if (Application == nullptr) return;
  Application->KillTimer(LookTimer);
  Application->KillTimer(PauseTimer);
}

TEditWindow* FrontGrammarWindow() {
  if (DeskTop == nullptr) return nullptr;
  return dynamic_cast<TEditWindow*>(DeskTop->FirstThat([](TView* V) {
    return V->GetState(sfVisible) && dynamic_cast<TGrammarSource*>(V) != nullptr &&
           dynamic_cast<TEditWindow*>(V) != nullptr;
  }));
}

// ---- following the grammar window ----------------------------------------------------------

void TSyntaxDiagramWindow::Follow() {
  TEditWindow* Window = FrontGrammarWindow();
  if (Window == nullptr) {
    if (SeenWindow != nullptr || SeenTitle.empty()) {
      Application->KillTimer(PauseTimer);  // the text it waited for has gone with its window
      PauseTimer = 0;
      SeenWindow = nullptr;
      SeenTitle = " ";                 // no window: any grammar window met next is new
      SetGrammarTitle("");
      SetInfo(NoGrammarText);
    }
    return;
  }
  const std::string Path = dynamic_cast<TGrammarSource*>(Window)->GrammarTitle();
  std::string Text = Window->Editor->Text();
  bool Rebuilt = false;
  if (Window != SeenWindow || Path != SeenTitle) {
    SeenWindow = Window;
    SeenTitle = Path;
    SeenText = Text;
    Application->KillTimer(PauseTimer);
    PauseTimer = 0;
    SetGrammarTitle(Path);
    // Another grammar: nothing of the last one stays, even when this one does not parse.
    Model.reset();
    ReadText.reset();
    Back.clear();
    CursorRule = {};
    Shown = {};
    View->Show(nullptr, {});
    Rebuild(Path, std::move(Text));
    Rebuilt = true;
  } else if (Text != SeenText) {
    SeenText = std::move(Text);
    Application->KillTimer(PauseTimer);
    PauseTimer = Application->SetTimer(PauseMs);
  }
  const uint16_t CurPtr = Window->Editor->CurPtr;
  if (!Rebuilt && CurPtr == SeenCursor) return;
  SeenCursor = CurPtr;
  if (!Model) return;
  const TGrammarNode* Rule = RuleAt(*Model, TLineCounter(SeenText).At(CurPtr));
  if (Rule == nullptr) return;
  const TRuleRef At = RefOf(*Model, *Rule);
  if (!Rebuilt && At == CursorRule) return;
  CursorRule = At;
  Back.clear();
  ShowRule(CursorRule);
}

// The rules are read from the text alone, with no code written: the picture needs the tree,
// and a text read before is not read again.
void TSyntaxDiagramWindow::Rebuild(const std::string& Path, std::string Text) {
  if (ReadText == Text) return;
  ReadText = Text;
  auto Fresh = std::make_shared<TGrammarModel>();
  if (!ParseModel(Path, std::move(Text), *Fresh)) {
    ReadText.reset();
    SetInfo(NoMemoryText);
    return;
  }
  if (Fresh->Outcome == TModelOutcome::TreeError) {
    Problem = StopText(*Fresh);
    SetInfo(Problem);
    return;
  }
  Problem.clear();
  Model = std::move(Fresh);
  SetInfo(DiagramKeysText);
  ShowModel();
}

// ---- what is shown -------------------------------------------------------------------------

void TSyntaxDiagramWindow::ShowModel() {
  if (!Model) return;
  if (!AllRules) {
    ShowRule(Shown);
    return;
  }
  std::vector<const TGrammarNode*> Rules;
  for (const TGrammarNode* Rule = Model->FirstRule(); Rule != nullptr; Rule = Rule->Alternative)
    Rules.push_back(Rule);
  View->Show(Model, std::move(Rules));
  ShowRule(Shown);
}

void TSyntaxDiagramWindow::ShowRule(const TRuleRef& Ref) {
  if (!Model) return;
  const TGrammarNode* Rule = FindRef(*Model, Ref);
  if (Rule == nullptr) Rule = FindRef(*Model, CursorRule);
  if (Rule == nullptr) Rule = Model->FirstRule();
  if (Rule == nullptr) {
    View->Show(Model, {});
    return;
  }
  const TRuleRef Placed = RefOf(*Model, *Rule);
  const bool Other = Placed != Shown;
  Shown = Placed;
  if (!AllRules) {
    View->Show(Model, {Rule});
    if (Other) View->ScrollTo(0, 0);   // a rule of its own starts at its top
    return;
  }
  size_t Index = 0;
  for (const TGrammarNode* R = Model->FirstRule(); R != nullptr && R != Rule; R = R->Alternative)
    ++Index;
  View->ScrollToRule(Index);
}

void TSyntaxDiagramWindow::Choose(const TDiagramBox& Box) {
  if (!Model || Box.Node == nullptr) return;
  if (Box.Kind == TDiagramBoxKind::Terminal) {
    TSourcePos Where = Box.Node->Where;
    if (TEditWindow* Window = FrontGrammarWindow())
      Message(Window, evBroadcast, cmShowGrammarPlace, &Where);
    return;
  }
  if (Model->FindRule(Box.Node->Name) == nullptr) {
    SetInfo("No rule is named " + std::string(Box.Node->Name));
    return;
  }
  Back.push_back(Shown);
  ShowRule({std::string(Box.Node->Name), 0});       // a name leads to the first rule of that name
}

void TSyntaxDiagramWindow::SetInfo(const std::string& Text) {
  if (InfoLine->Text == Text) return;
  InfoLine->Text = Text;
  InfoLine->DrawView();
}

void TSyntaxDiagramWindow::SetGrammarTitle(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  const std::string Fresh = Name.empty() ? TitleText : std::string(TitleText) + " [" + Name + "]";
  if (Fresh == Title) return;
  Title = Fresh;
  if (Frame != nullptr) Frame->DrawView();
}

// ---- placement ------------------------------------------------------------------------------

void TSyntaxDiagramWindow::CalcBounds(TRect& Bounds, TPoint Delta) {
  if (!Placement.Follow(*this, Bounds, Delta)) TWindow::CalcBounds(Bounds, Delta);
}

void TSyntaxDiagramWindow::ChangeBounds(const TRect& Bounds) {
  TWindow::ChangeBounds(Bounds);
  Placement.Changed(*this);
}

// ---- events --------------------------------------------------------------------------------

void TSyntaxDiagramWindow::HandleEvent(TEvent& Event) {
  TWindow::HandleEvent(Event);
  if (Event.What == evBroadcast) {
    if (Event.Command == cmTimerExpired && TimerOf(Event) == LookTimer) {
      LookTimer = Application->SetTimer(LookMs);
      Follow();
    } else if (Event.Command == cmTimerExpired && TimerOf(Event) == PauseTimer) {
      PauseTimer = 0;
      Rebuild(SeenTitle, SeenText);
      SeenCursor = 0xFFFF;             // the rules moved: the cursor's rule is asked anew
      Follow();
    } else if (Event.Command == cmFindSyntaxDiagram) {
      ClearEvent(Event);
    }
  } else if (Event.What == evKeyDown) {
    if (Event.KeyCode == kbBack) {
      if (!Back.empty()) {
        const TRuleRef Ref = Back.back();
        Back.pop_back();
        ShowRule(Ref);
      }
      ClearEvent(Event);
    } else if (Event.CharCode == 'a' || Event.CharCode == 'A') {
      AllRules = !AllRules;
      ShowModel();
      ClearEvent(Event);
    }
  }
}
