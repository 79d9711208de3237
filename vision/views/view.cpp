// TView: state, events, focus and z-order, modal execution, the shared command set;
// Message and Destroy. Drawing lives in view_drawing.cpp, geometry in view_geometry.cpp.
#include "vision/views/view.h"

#include "vision/views/group.h"

// Gives views their state bits, event helpers, focus, z-order and command set. Much of it climbs
// the Owner chain: events are fetched from and put back through the owners, Focus asks each owner
// first, and coordinates are converted by summing origins. SetState turns a changed bit into
// drawing, caret updates or focus broadcasts. Siblings form a circular list through Next, with
// Owner->Last marking the back. The command set and TheTopView are static, so a change made
// through one view holds for all.
TCommandSet TView::StandardCommands() {
  TCommandSet set;
  set.EnableAll();
  set.Disable(TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev});
  return set;
}

TCommandSet TView::CurCommandSet = StandardCommands();
bool TView::CommandSetChanged = false;
TScreenBuffer* TView::ScreenBuffer = nullptr;
TView* TView::TheTopView = nullptr;
uint8_t TView::ShadowAttr = 0x08;
uint8_t TView::ErrorAttr = 0xCF;

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
  if (Owner != nullptr) {
    Owner->Delete(this);
  }
  // TopView returns this pointer without checking it, so it must not outlive the view.
  if (TheTopView == this) {
    TheTopView = nullptr;
  }
}

// ---- events

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && (State & (sfSelected | sfDisabled)) == 0 &&
      (Options & ofSelectable) != 0) {
    Select();
    // The click that selects a view is used up by selecting. It goes on to the derived handler
    // only if the selection took hold and ofFirstClick is set.
    if ((State & sfSelected) == 0 || (Options & ofFirstClick) == 0) {
      ClearEvent(event);
    }
  }
}

void TView::GetEvent(TEvent& event) {
  if (Owner != nullptr) {
    Owner->GetEvent(event);
  } else {
    event = TEvent{};
  }
}

void TView::PutEvent(TEvent& event) {
  if (Owner != nullptr) {
    Owner->PutEvent(event);
  }
}

bool TView::EventAvail() {
  TEvent event;
  GetEvent(event);
  // GetEvent takes the event out of the queue, so a real one is put back for the next reader.
  if (event.What != evNothing) {
    PutEvent(event);
  }
  return event.What != evNothing;
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Message relies on this to tell its caller which view answered.
  event.InfoPtr = this;
}

bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  // A key or command ends the wait as a release would (terminals can lose the
  // release); it is put back for the loop that follows.
  for (;;) {
    GetEvent(event);
    // A release passes this test whatever the mask, but yields false. Events that match neither
    // this test nor the next are dropped.
    if ((event.What & (mask | evMouseUp)) != 0) {
      return event.What != evMouseUp;
    }
    if ((event.What & (evKeyboard | evCommand)) != 0) {
      PutEvent(event);
      return false;
    }
  }
}

bool TView::MouseInView(TPoint mouse) const { return GetExtent().Contains(MakeLocal(mouse)); }

TPoint TView::MakeLocal(TPoint global) const {
  // Origins are relative to the owner, so each level is subtracted in turn: a view at (2, 1) in a
  // window at (10, 5) turns (15, 8) into (3, 2).
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    global -= v->Origin;
  }
  return global;
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    local += v->Origin;
  }
  return local;
}

// ---- state

void TView::SetState(uint16_t aState, bool enable) {
  if (enable) {
    State |= aState;
  } else {
    State &= static_cast<uint16_t>(~aState);
  }
  if (Owner == nullptr) {
    return;
  }
  // Compares the whole argument, so these effects run only when a single flag is passed; a
  // combination just changes State.
  switch (aState) {
    case sfVisible:
      // A view is exposed only under an exposed owner. The nested call settles the bit before any
      // drawing below.
      if ((Owner->State & sfExposed) != 0) {
        SetState(sfExposed, enable);
      }
      if (enable) {
        DrawShow(nullptr);
      } else {
        DrawHide(nullptr);
      }
      if ((Options & ofSelectable) != 0) {
        Owner->ResetCurrent();
      }
      break;
    case sfCursorVis:
    case sfCursorIns:
      DrawCursor();
      break;
    case sfShadow:
      DrawUnderView(true, nullptr);
      break;
    case sfFocused:
      ResetCursor();
      Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      break;
    default:
      break;
  }
}

bool TView::Valid(uint16_t /*command*/) { return true; }

uint16_t TView::GetHelpCtx() { return (State & sfDragging) != 0 ? hcDragging : HelpCtx; }

void TView::GetData(void* /*rec*/) {}

void TView::SetData(void* /*rec*/) {}

std::size_t TView::DataSize() { return 0; }

// ---- focus and z-order

void TView::Select() {
  if ((Options & ofSelectable) == 0) {
    return;
  }
  if ((Options & ofTopSelect) != 0) {
    MakeFirst();
  } else if (Owner != nullptr) {
    Owner->SetCurrent(this, TGroup::normalSelect);
  }
}

bool TView::Focus() {
  bool result = true;
  if ((State & (sfSelected | sfModal)) == 0) {
    if (Owner != nullptr) {
      // Owners take the focus first, up to one already selected or modal. A refusal anywhere, such
      // as a current view with ofValidate whose Valid says no, stops the whole chain and returns
      // false.
      result = Owner->Focus();
      if (result) {
        TView* current = Owner->Current;
        if (current == nullptr || (current->Options & ofValidate) == 0 ||
            current->Valid(cmReleasedFocus)) {
          Select();
        } else {
          result = false;
        }
      }
    }
  }
  return result;
}

void TView::MakeFirst() {
  if (Owner != nullptr) {
    PutInFrontOf(Owner->First());
  }
}

void TView::PutInFrontOf(TView* target) {
  // Nothing to do when the view already stands just in front of target; for nullptr that means it
  // is already at the back. A target from another owner is refused, since it is not in this list.
  if (Owner == nullptr || target == this || target == NextView() ||
      (target != nullptr && target->Owner != Owner)) {
    return;
  }
  const TRect area = ShadowedBounds();
  Owner->RemoveView(this);
  Owner->InsertView(this, target);
  if ((State & sfVisible) != 0) {
    DrawUnderRect(area, nullptr);
  }
  if ((Options & ofSelectable) != 0) {
    Owner->ResetCurrent();
    Owner->ResetCursor();
  }
}

void TView::Show() {
  if ((State & sfVisible) == 0) {
    SetState(sfVisible, true);
  }
}

void TView::Hide() {
  if ((State & sfVisible) != 0) {
    SetState(sfVisible, false);
  }
}

TView* TView::TopView() {
  if (TheTopView != nullptr) {
    return TheTopView;
  }
  // Without a running TheTopView, climbs to the nearest modal view, starting with this one;
  // nullptr when there is none.
  TView* p = this;
  while (p != nullptr && (p->State & sfModal) == 0) {
    p = p->Owner;
  }
  return p;
}

TView* TView::Prev() {
  TView* p = this;
  // The list is linked one way only, so finding the view in front means walking round the circle.
  // A view alone in its list returns itself.
  while (p->Next != nullptr && p->Next != this) {
    p = p->Next;
  }
  return p;
}

TView* TView::NextView() {
  if (Owner == nullptr || this == Owner->Last) {
    return nullptr;
  }
  return Next;
}

TView* TView::PrevView() {
  if (Owner == nullptr || this == Owner->First()) {
    return nullptr;
  }
  return Prev();
}

// ---- modal execution

uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(uint16_t command) {
  TView* top = TopView();
  // Passes the command to the top view, whose override has to do the ending. The test against this
  // keeps the base version from calling itself forever.
  if (top != nullptr && top != this) {
    top->EndModal(command);
  }
}

// ---- command set

bool TView::CommandEnabled(uint16_t command) { return CurCommandSet.Has(command); }

void TView::EnableCommands(const TCommandSet& commands) {
  // Flags a change only if at least one of the commands was off, which spares needless redraws of
  // menus.
  if ((CurCommandSet & commands) != commands) {
    CommandSetChanged = true;
  }
  CurCommandSet += commands;
}

void TView::DisableCommands(const TCommandSet& commands) {
  if (!(CurCommandSet & commands).IsEmpty()) {
    CommandSetChanged = true;
  }
  CurCommandSet -= commands;
}

void TView::EnableCommand(uint16_t command) { EnableCommands(TCommandSet{command}); }

void TView::DisableCommand(uint16_t command) { DisableCommands(TCommandSet{command}); }

void TView::GetCommands(TCommandSet& commands) { commands = CurCommandSet; }

void TView::SetCommands(const TCommandSet& commands) {
  if (CurCommandSet != commands) {
    CommandSetChanged = true;
  }
  CurCommandSet = commands;
}

// ---- free functions

TView* Message(TView* receiver, uint16_t what, uint16_t command, void* info) {
  if (receiver == nullptr) {
    return nullptr;
  }
  TEvent event;
  event.What = what;
  event.Command = command;
  event.InfoPtr = info;
  receiver->HandleEvent(event);
  // InfoPtr names the answering view only when ClearEvent was used. A handler that sets What alone
  // would make the caller's own info come back as a view.
  return event.What == evNothing ? static_cast<TView*>(event.InfoPtr) : nullptr;
}

void Destroy(TView* view) {
  if (view == nullptr) {
    return;
  }
  if (view->Owner != nullptr) {
    view->Owner->Delete(view);
  }
  delete view;
}
