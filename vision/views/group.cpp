// TGroup: the subview list, focus, event routing in phases, drawing and modal loops.
#include "vision/views/group.h"

#include <cstddef>
#include <vector>

// Keeps subviews in a circular, singly linked list whose tail pointer marks the backmost view, so
// the front is one step further on. Insertion and removal relink that ring, while drawing,
// searching and event routing walk it. One subview is current and receives focus, keys and
// commands, with pre-process and post-process views served around it. Repaints are held back by a
// nesting lock and done once when it is released. Modal execution runs an event loop on a view and
// then puts back the earlier selection, command set and top view.
TGroup::TGroup(const TRect& bounds) : TView(bounds), Clip(GetExtent()) {
  Options |= ofSelectable | ofBuffered;
  EventMask = 0xFFFF;
}

TGroup::~TGroup() {
  // Cleared first so that the group does not point at a dying view while its subviews are taken
  // down.
  Current = nullptr;
  while (Last != nullptr) {
    TView* p = First();
    RemoveView(p);
    // Each view is unlinked and ownerless before its destructor runs, so the ring holds only live
    // views.
    p->Owner = nullptr;
    p->Next = nullptr;
    delete p;
  }
}

// ---- subviews

TView* TGroup::First() const { return Last != nullptr ? Last->Next : nullptr; }

// In an empty group First() is nullptr, which InsertBefore treats as the back, the only place
// there is.
void TGroup::Insert(TView* p) { InsertBefore(p, First()); }

void TGroup::InsertBefore(TView* p, TView* target) {
  // A view that already has an owner, or a target from another group, is ignored silently; Delete
  // the view from its old group first.
  if (p == nullptr || p->Owner != nullptr || (target != nullptr && target->Owner != this)) {
    return;
  }
  if ((p->Options & ofCenterX) != 0) {
    p->Origin.X = (Size.X - p->Size.X) / 2;
  }
  if ((p->Options & ofCenterY) != 0) {
    p->Origin.Y = (Size.Y - p->Size.Y) / 2;
  }
  const uint16_t saveState = p->State;
  // The view is linked while hidden, so Show does its work with the owner and neighbours already
  // in place.
  p->Hide();
  InsertView(p, target);
  if ((saveState & sfVisible) != 0) {
    p->Show();
  }
  if ((State & sfActive) != 0) {
    p->SetState(sfActive, true);
  }
}

void TGroup::Delete(TView* p) {
  if (p == nullptr || p->Owner != this) {
    return;
  }
  const uint16_t saveState = p->State;
  // Hidden while it still has its owner, so the group can react before the links go.
  p->Hide();
  RemoveView(p);
  p->Owner = nullptr;
  p->Next = nullptr;
  if (Current == p) {
    Current = nullptr;
  }
  // With no owner left, this restores the visible state, which a later InsertBefore reads to
  // decide whether to show the view.
  if ((saveState & sfVisible) != 0) {
    p->Show();
  }
}

void TGroup::InsertView(TView* p, TView* target) {
  p->Owner = this;
  if (target != nullptr) {
    TView* before = target->Prev();
    p->Next = target;
    // Last stays as it is: going before the front view links p right after Last, which makes p the
    // new front.
    before->Next = p;
  } else if (Last == nullptr) {
    // A lone view points to itself, which keeps the ring closed.
    p->Next = p;
    Last = p;
  } else {
    p->Next = Last->Next;
    Last->Next = p;
    Last = p;
  }
}

void TGroup::RemoveView(TView* p) {
  if (Last == nullptr) {
    return;
  }
  TView* s = Last;
  while (s->Next != p) {
    s = s->Next;
    if (s == Last) {
      return;  // not ours
    }
  }
  s->Next = p->Next;
  if (p == Last) {
    // When the backmost view goes, its predecessor becomes Last; if the view was its own
    // predecessor, the group is now empty.
    Last = (s == p) ? nullptr : s;
  }
  p->Next = nullptr;
}

void TGroup::ForEach(const std::function<void(TView*)>& action) {
  if (Last == nullptr) {
    return;
  }
  // The next view is taken before the action runs, so the action may delete its view.
  TView* const term = Last;
  TView* p = First();
  while (p != nullptr) {
    // The saved pointer must stay valid, so an action may remove its own view but not the one
    // behind it.
    TView* next = (p == term) ? nullptr : p->Next;
    action(p);
    p = next;
  }
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  if (Last == nullptr) {
    return nullptr;
  }
  // Searching starts at the front, so the frontmost match wins; mouse routing depends on that.
  TView* p = First();
  for (;;) {
    if (test(p)) {
      return p;
    }
    if (p == Last) {
      return nullptr;
    }
    p = p->Next;
  }
}

TView* TGroup::FirstMatch(uint16_t aState, uint16_t aOptions) const {
  return FirstThat([aState, aOptions](TView* p) {
    // All the given bits must be set; a zero mask accepts every view.
    return (p->State & aState) == aState && (p->Options & aOptions) == aOptions;
  });
}

int TGroup::IndexOf(const TView* p) const {
  if (Last == nullptr || p == nullptr) {
    return 0;
  }
  int index = 1;
  for (TView* v = First(); v != p; v = v->Next, ++index) {
    if (v == Last) {
      return 0;
    }
  }
  return index;
}

TView* TGroup::At(int index) const {
  if (Last == nullptr || index < 1) {
    return nullptr;
  }
  TView* v = Last;
  // One step from Last is the front, so At(1) equals First(). The ring wraps: with three views
  // At(4) is At(1) again, so callers must keep index within the count.
  for (int i = 0; i < index; ++i) {
    v = v->Next;
  }
  return v;
}

// ---- focus

void TGroup::FocusView(TView* p, bool enable) {
  // Focus is passed on only if the group has it; otherwise the current view gets it later through
  // SetState.
  if ((State & sfFocused) != 0 && p != nullptr) {
    p->SetState(sfFocused, enable);
  }
}

void TGroup::SelectView(TView* p, bool enable) {
  if (p != nullptr) {
    p->SetState(sfSelected, enable);
  }
}

void TGroup::SetCurrent(TView* p, SelectMode mode) {
  if (Current == p) {
    return;
  }
  Lock();
  FocusView(Current, false);
  // enterSelect leaves the old view marked as selected, and leaveSelect relies on that when it
  // returns to the view without marking it again. ExecView uses them as a pair.
  if (mode != enterSelect) {
    SelectView(Current, false);
  }
  if (mode != leaveSelect) {
    SelectView(p, true);
  }
  FocusView(p, true);
  Current = p;
  Unlock();
}

void TGroup::ResetCurrent() { SetCurrent(FirstMatch(sfVisible, ofSelectable), normalSelect); }

TView* TGroup::FindNext(bool forwards) const {
  if (Current == nullptr) {
    return nullptr;
  }
  TView* p = Current;
  do {
    // Ends at the first visible, enabled, selectable view or back at Current, which means there is
    // no other candidate.
    p = forwards ? p->Next : p->Prev();
  } while (!((p->State & (sfVisible | sfDisabled)) == sfVisible &&
             (p->Options & ofSelectable) != 0) &&
           p != Current);
  return p != Current ? p : nullptr;
}

void TGroup::SelectNext(bool forwards) {
  if (TView* p = FindNext(forwards)) {
    p->Select();
  }
}

bool TGroup::FocusNext(bool forwards) {
  TView* p = FindNext(forwards);
  // Having nowhere to go counts as success; false means that the next view refused the focus.
  return p == nullptr || p->Focus();
}

// ---- drawing

void TGroup::Draw() { Redraw(); }

void TGroup::Redraw() { DrawSubViews(First(), nullptr); }

void TGroup::DrawSubViews(TView* p, TView* bottom) {
  // Back to front; covering makes the order harmless, and it keeps repaints natural.
  std::vector<TView*> order;
  // Collected first because the links run from front to back while drawing goes the other way.
  for (TView* v = p; v != nullptr && v != bottom; v = v->NextView()) {
    order.push_back(v);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    (*it)->DrawView();
  }
}

void TGroup::Lock() { ++LockFlag; }

void TGroup::Unlock() {
  // Calls nest, and only the outermost Unlock repaints; a surplus Unlock is ignored.
  if (LockFlag > 0 && --LockFlag == 0) {
    DrawView();
  }
}

TRect TGroup::ClipRect() const {
  TRect r = GetExtent();
  if (ClipActive) {
    r.Intersect(Clip);
  }
  return r;
}

void TGroup::ResetCursor() {
  if (Current != nullptr) {
    Current->ResetCursor();
  } else {
    TView::ResetCursor();
  }
}

// ---- modal execution

uint16_t TGroup::ExecView(TView* p) {
  if (p == nullptr) {
    return cmCancel;
  }
  const uint16_t saveOptions = p->Options;
  TGroup* const saveOwner = p->Owner;
  TView* const saveTopView = TheTopView;
  TView* const saveCurrent = Current;
  TCommandSet saveCommands;
  // Commands enabled or disabled during the modal run are undone at the end.
  GetCommands(saveCommands);
  TheTopView = p;
  // Not selectable while modal, so inserting it leaves the group's current view alone.
  p->Options &= static_cast<uint16_t>(~ofSelectable);
  p->SetState(sfModal, true);
  SetCurrent(p, enterSelect);
  if (saveOwner == nullptr) {
    Insert(p);
  }
  const uint16_t result = p->Execute();
  // Only a view inserted above is taken out again; one that already had an owner stays where it
  // was.
  if (saveOwner == nullptr) {
    Delete(p);
  }
  SetCurrent(saveCurrent, leaveSelect);
  p->SetState(sfModal, false);
  p->Options = saveOptions;
  TheTopView = saveTopView;
  SetCommands(saveCommands);
  return result;
}

uint16_t TGroup::Execute() {
  do {
    // Reset on every round, since a command refused by Valid would otherwise end the inner loop at
    // once. Zero means keep running, so it cannot serve as an ending command.
    EndState = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
      // A handler that takes an event clears it, so whatever remains was wanted by nobody.
      if (event.What != evNothing) {
        EventError(event);
      }
    } while (EndState == 0);
  } while (!Valid(EndState));
  return EndState;
}

void TGroup::EndModal(uint16_t command) {
  if ((State & sfModal) != 0) {
    // Only recorded here; Execute sees it once the current HandleEvent has returned.
    EndState = command;
  } else {
    TView::EndModal(command);
  }
}

void TGroup::EventError(TEvent& event) {
  if (Owner != nullptr) {
    Owner->EventError(event);
  }
}

// ---- events

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto deliver = [this, &event](TView* p) {
    if (p == nullptr ||
        ((p->State & sfDisabled) != 0 && (event.What & (evMouse | evKeyboard | evCommand)) != 0)) {
      return;
    }
    if (Phase == phPreProcess && (p->Options & ofPreProcess) == 0) {
      return;
    }
    if (Phase == phPostProcess && (p->Options & ofPostProcess) == 0) {
      return;
    }
    // What is read afresh for each view, so once one of them clears the event the remaining views
    // are skipped.
    if ((event.What & p->EventMask) != 0) {
      p->HandleEvent(event);
    }
  };
  if ((event.What & (evKeyboard | evCommand)) != 0) {
    Phase = phPreProcess;
    ForEach(deliver);
    Phase = phFocused;
    // A current view with ofPreProcess or ofPostProcess can meet the same event again in another
    // phase unless it clears it.
    deliver(Current);
    Phase = phPostProcess;
    ForEach(deliver);
    Phase = phFocused;
  } else {
    Phase = phFocused;
    if ((event.What & evMouse) != 0) {
      const TPoint where = event.Where;
      // Only the frontmost view under the pointer is tried; if it is disabled, the event does not
      // fall through to the one behind.
      deliver(FirstThat([where](TView* p) {
        return (p->State & sfVisible) != 0 && p->MouseInView(where);
      }));
    } else {
      ForEach(deliver);
    }
  }
}

void TGroup::SetState(uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if ((aState & (sfActive | sfDragging)) != 0) {
    Lock();
    // Activity and dragging concern every subview, whereas focus below goes to the current one and
    // exposure to the visible ones.
    ForEach([aState, enable](TView* p) { p->SetState(aState, enable); });
    Unlock();
  }
  if ((aState & sfFocused) != 0 && Current != nullptr) {
    Current->SetState(sfFocused, enable);
  }
  if ((aState & sfExposed) != 0) {
    ForEach([enable](TView* p) {
      if ((p->State & sfVisible) != 0) {
        p->SetState(sfExposed, enable);
      }
    });
  }
}

bool TGroup::Valid(uint16_t command) {
  // Giving up focus asks only the current view, and only if it has ofValidate; other commands can
  // be vetoed by any subview.
  if (command == cmReleasedFocus) {
    if (Current != nullptr && (Current->Options & ofValidate) != 0) {
      return Current->Valid(command);
    }
    return true;
  }
  return FirstThat([command](TView* p) { return !p->Valid(command); }) == nullptr;
}

uint16_t TGroup::GetHelpCtx() {
  uint16_t h = Current != nullptr ? Current->GetHelpCtx() : hcNoContext;
  if (h == hcNoContext) {
    h = TView::GetHelpCtx();
  }
  return h;
}

void TGroup::ChangeBounds(const TRect& bounds) {
  const TPoint delta = (bounds.B - bounds.A) - Size;
  // For a pure move the subviews stay put, since their positions are relative to the group.
  if (delta == TPoint{0, 0}) {
    SetBounds(bounds);
    DrawView();
    return;
  }
  SetBounds(bounds);
  Clip = GetExtent();
  Lock();
  ForEach([delta](TView* p) {
    TRect r;
    // Growing from 80 by 25 to 100 by 30 gives a delta of 20 and 5, from which each view works out
    // its own new bounds.
    p->CalcBounds(r, delta);
    p->ChangeBounds(r);
  });
  Unlock();
}

// ---- data records: the subviews' in insertion order (from the back)

namespace {

// Walks the subviews from the back, handing each the place of its record in rec.
template <typename Visit>
void ForEachRecord(TView* last, void* rec, Visit visit) {
  if (last == nullptr) {
    return;
  }
  auto* bytes = static_cast<std::byte*>(rec);
  TView* v = last;
  do {
    visit(v, bytes);
    // Records lie back to back without padding: sizes 4 and 2 start at offsets 0 and 4. The
    // caller's buffer must hold DataSize() bytes.
    bytes += v->DataSize();
    v = v->Prev();
  } while (v != last);
}

}  // namespace

void TGroup::GetData(void* rec) {
  ForEachRecord(Last, rec, [](TView* v, std::byte* at) { v->GetData(at); });
}

void TGroup::SetData(void* rec) {
  ForEachRecord(Last, rec, [](TView* v, std::byte* at) { v->SetData(at); });
}

std::size_t TGroup::DataSize() {
  std::size_t size = 0;
  ForEach([&size](TView* p) { size += p->DataSize(); });
  return size;
}
