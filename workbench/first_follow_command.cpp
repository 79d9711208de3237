// First/Follow: the editor's text read into a model of its own on a worker thread, its sets
// shown in the window beside the grammar, which then follows the grammar's text; the last
// generation's state and its inspectors are left as they were.
#include "workbench/first_follow_command.h"

#include <memory>

#include "grammar/generation_state.h"
#include "inspectors/edit_watch.h"
#include "inspectors/first_follow_window.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/tile_beside.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/grammar_window_place.h"
#include "workbench/help_contexts.h"

TBackgroundRun& FirstFollowRun() {
  static TBackgroundRun Run;
  return Run;
}

namespace {

// The text of the grammar window whose sets are being computed, looked at for edits.
TEditWatch& FirstFollowWatch() {
  static TEditWatch Watch(FirstFollowRun());
  return Watch;
}

void StartFirstFollow(TGrammarEditWindow* Window, bool Again);

// While the sets of Text are being computed, an edit of the grammar stops the run; it is
// made again on the new text once the typing pauses.
void WatchSets(TGrammarWindowPlace Place, std::string Text) {
  FirstFollowWatch().Watch(Place.GetSerial(), std::move(Text), [Place] {
    if (TGrammarEditWindow* Window = Place.Find()) StartFirstFollow(Window, true);
  });
}

// The answer of the run, on the user interface's thread; one that comes Late, after the
// keys went on, leaves them with the window they go to. Sets of a text edited since are
// dropped, and computed again once the typing pauses.
void ShowSets(TGrammarWindowPlace Place, std::shared_ptr<const TFirstFollowSets> Sets, bool Late) {
  TGrammarEditWindow* Window = Place.Find();
  if (Window == nullptr) return;
  if (Sets && Sets->Text != Window->CurrentText()) {
    WatchSets(Place, Sets->Text);
    FirstFollowWatch().Look();
    return;
  }
  if (!Sets) {
    MessageBox(FirstFollowNoMemoryText, mfError | mfOKButton);
    return;
  }
  TView* Typing = DeskTop->Current;
  TView* Open = Message(DeskTop, evBroadcast, cmFindFirstFollow, nullptr);
  const TRect Bounds = Open != nullptr ? Open->GetBounds() : MakeRoomBeside(Window);
  TFirstFollowWindow* Shown = ShowFirstFollow(std::move(Sets), Window->GrammarTitle(), [Place](TSourcePos Where) {
    if (TGrammarEditWindow* Target = Place.Find()) ShowGrammarPlace(Target, Where, cmFindFirstFollow);
  }, hcFirstFollowWindow, Bounds);
  if (Shown == nullptr) return;
  Shown->Follow(Window->GetSerial());
  if (Late && Typing != nullptr && Typing != Shown) Typing->Select();
}

// The sets of Window's text on the worker thread; Again: asked for again after an edit, the
// window already saying it is computing them and the keys going on.
void StartFirstFollow(TGrammarEditWindow* Window, bool Again) {
  const std::string Title = Window->GrammarTitle();
  const TGrammarWindowPlace Place(Window);
  std::string Text = Window->CurrentText();
  TView* Typing = DeskTop->Current;    // where the keys go while the sets are computed
  auto Late = std::make_shared<bool>(Again);  // set once Start has come back without the answer
  FirstFollowWatch().Forget();
  FirstFollowRun().Start([Title, Text, Style = OutputStyle, Place, Late](TStopToken Stop) {
    return TRunAnswer([Place, Late, Sets = ComputeSets(Title, Text, Style, Stop)] { ShowSets(Place, Sets, *Late); });
  });
  if (!FirstFollowRun().Busy()) return;
  *Late = true;
  WatchSets(Place, std::move(Text));
  if (Again) return;
  // Sets that take longer: the window says so until they come.
  auto* Open = static_cast<TFirstFollowWindow*>(Message(DeskTop, evBroadcast, cmFindFirstFollow, nullptr));
  if (Open == nullptr)
    Open = static_cast<TFirstFollowWindow*>(Application->InsertWindow(new TFirstFollowWindow(MakeRoomBeside(Window))));
  if (Open == nullptr) return;
  Open->HelpCtx = hcFirstFollowWindow;
  Open->ShowPending(Title, Window->GetSerial());
  if (Typing != nullptr) Typing->Select();
}

}  // namespace

void ShowFirstFollowSets() {
  TGrammarEditWindow* Window = GrammarInView();
  if (Window == nullptr) {
    MessageBox(FirstFollowNoGrammarText, mfError | mfOKButton);
    return;
  }
  StartFirstFollow(Window, false);
}

bool HandleFirstFollowEvent(const TEvent& Event) {
  return FirstFollowRun().HandleEvent(Event) || FirstFollowWatch().HandleEvent(Event);
}

void CancelFirstFollow() {
  FirstFollowRun().Cancel();
  FirstFollowWatch().Forget();
}
