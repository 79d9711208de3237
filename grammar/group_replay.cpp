// Copies of bracket groups written before: when a group is kept, when a copy stands for it,
// and the writer's state a copy leaves.
#include "grammar/group_replay.h"

#include "grammar/generation_state.h"
#include "grammar/line_bytes.h"
#include "grammar/output_texts.h"
#include "grammar/rule_procedures.h"

// ---------------------------------------------------------------------------
// Keeping and copying groups

namespace {

TGroupStart StartOf(const TCodeWriter& W) {
  const TRuleContext& C = *W.Context;
  return {C.Level, C.Depth, C.IfIndent, C.CaseIndent, W.PendingBlank, GenError};
}

// Whether the stray brackets of the copy would find what they found when it was kept.
bool LooksHold(const TCodeWriter& W, const TGroupCopy& Copy) {
  for (const TStrayLook& Look : Copy.Looks) {
    if (StrayFinding(W, Look.Stray) != Look.Finding) return false;
  }
  return true;
}

// Whether the copy ends within the output's bound, as every line of it then would.
bool CopyFits(const TCodeWriter& W, const TGroupCopy& Copy) {
  return W.Output.Written() - W.OutputStart + (Copy.End - Copy.Begin) <= MaxOutputSize;
}

// Hands the looks of a group written or copied on to the groups around it still kept
// that set no error yet.
void PassLooksOn(TGroupReplays& R, const TStrayLook* First, const TStrayLook* Last) {
  for (auto K = R.Keeping.rbegin(); K != R.Keeping.rend(); ++K) {
    if (K->StartChanges != GenErrorChanges) break;  // it set one, and those around it too
    K->Looks.insert(K->Looks.end(), First, Last);
  }
}

void Replay(TCodeWriter& W, const TGroupCopy& Copy) {
  TGroupReplays& R = W.Replays;
  W.Output.WriteBytes(R.Log.Bytes(Copy.Begin, Copy.End));
  if (!R.Keeping.empty()) R.Log.Repeat(Copy.Begin, Copy.End);
  PassLooksOn(R, Copy.Looks.data(), Copy.Looks.data() + Copy.Looks.size());
  const TGroupEnd& After = Copy.After;
  W.PendingBlank = After.PendingBlank;
  W.Writing = After.Writing;
  if (!After.ErrorChanged) return;
  SetGenError(After.ErrorMsg, After.ErrorPos);
  if (After.StrayError != nullptr) {
    W.StrayErrorAt = After.StrayError;
    W.StrayErrorChange = GenErrorChanges;
  }
}

// Writes the group and keeps its bytes and what it left in Records[Index].
void WriteAndKeep(TCodeWriter& W, uint32_t Index, const TGrammarNode* Open,
                  void (*Write)(TCodeWriter&, const TGrammarNode*)) {
  TGroupReplays& R = W.Replays;
  R.Keeping.push_back({Index, R.Log.Size(), GenErrorChanges, {}});
  Write(W, Open);
  TGroupReplays::TKeeping Kept = std::move(R.Keeping.back());
  R.Keeping.pop_back();
  if (W.WindingUp || R.Log.Failed()) return;  // the copies held stay good
  TGroupRecord& Record = R.Records[Index];
  int Slot = Record.Kept;
  if (Slot < TGroupRecord::MaxCopies) {
    ++Record.Kept;
  } else {
    Slot = Record.Next;
    Record.Next = static_cast<uint8_t>((Slot + 1) % TGroupRecord::MaxCopies);
  }
  if (Slot == Record.Made) {
    Record.Copy[Slot] = static_cast<uint32_t>(R.Copies.size());
    ++Record.Made;
    R.Copies.emplace_back();
  }
  TGroupCopy& Copy = R.Copies[Record.Copy[Slot]];
  Copy.Begin = Kept.Begin;
  Copy.End = R.Log.Size();
  Copy.Looks = std::move(Kept.Looks);
  TGroupEnd& After = Copy.After;
  After.PendingBlank = W.PendingBlank;
  After.Writing = W.Writing;
  After.ErrorChanged = GenErrorChanges != Kept.StartChanges;
  if (After.ErrorChanged) {
    After.ErrorMsg = GenErrorMsg;
    After.ErrorPos = GenErrorPos;
    After.StrayError = W.StrayErrorChange == GenErrorChanges ? W.StrayErrorAt : nullptr;
  }
}

}  // namespace

TStrayFinding StrayFinding(const TCodeWriter& W, const TGrammarNode* Stray) {
  const TGrammarNode* Standing = W.StrayErrorChange == GenErrorChanges ? W.StrayErrorAt : nullptr;
  if (Standing == Stray) return TStrayFinding::Own;
  if (Standing != nullptr && Standing->Name == Stray->Name) return TStrayFinding::SameText;
  return TStrayFinding::Other;
}

// A group is kept the second time it is written from the same state, and copied from then
// on where its stray brackets would find what they found when a copy was kept; where they
// would not, it is written and kept again.
void WriteOrReplayGroup(TCodeWriter& W, const TGrammarNode* Open,
                        void (*Write)(TCodeWriter&, const TGrammarNode*)) {
  TGroupReplays& R = W.Replays;
  uint32_t& Slot = R.RecordOf[Open];
  if (Slot == 0) {
    R.Records.emplace_back();
    Slot = static_cast<uint32_t>(R.Records.size());
  }
  const uint32_t Index = Slot - 1;
  const TGroupStart Start = StartOf(W);
  TGroupRecord& Record = R.Records[Index];
  if (!Record.Seen || Record.Start != Start) {
    Record.Start = Start;
    Record.Seen = true;
    Record.Kept = 0;
    Record.Next = 0;
    Write(W, Open);
    return;
  }
  for (int I = 0; I < Record.Kept; ++I) {
    const TGroupCopy& Copy = R.Copies[Record.Copy[I]];
    if (CopyFits(W, Copy) && LooksHold(W, Copy)) {
      Replay(W, Copy);
      return;
    }
  }
  WriteAndKeep(W, Index, Open, Write);
}

void NoteStrayLook(TCodeWriter& W, const TGrammarNode* Stray, TStrayFinding Finding) {
  const TStrayLook Look{Stray, Finding};
  PassLooksOn(W.Replays, &Look, &Look + 1);
}

void KeepLine(TCodeWriter& W, std::initializer_list<std::string_view> Pieces, std::size_t Indent,
              bool Blank) {
  if (Blank) W.Replays.Log.AddLine({}, 0);
  W.Replays.Log.AddLine(Pieces, Indent);
}
