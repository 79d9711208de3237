// The writers of rule bodies: sequences and their terminal tests, if/else and case over
// alternatives, options and repetitions, and the errors of leading-terminal searches.
#include "grammar/alternatives.h"

#include <exception>
#include <new>

#include "grammar/generation_state.h"
#include "grammar/output_texts.h"
#include "grammar/symbol_tables.h"

namespace {

bool IsOpening(const TGrammarNode* N) {
  return N->IsMeta && !N->Name.empty() && (N->Name[0] == '[' || N->Name[0] == '{');
}

bool IsClosing(const TGrammarNode* N) {
  return N->IsMeta && !N->Name.empty() && (N->Name[0] == ']' || N->Name[0] == '}');
}

// A bracket node that opens no group: met in a sequence, a closer its group does not take.
bool IsStray(const TGrammarNode* N) { return N->IsMeta && !IsOpening(N); }

// Whether N is the group's closer.
bool Closes(const TGrammarNode* N, char Closer) {
  return N->Name.size() == 1 && N->Name[0] == Closer;
}

// The last of the stray brackets that follow one another from Stray along the Child chain
// without closing the group (Closer). Each of them only sets its error, the last one's
// standing, so a sequence goes on from there at once; the ends found are kept by node.
const TGrammarNode* LastStray(TCodeWriter& W, const TGrammarNode* Stray, char Closer) {
  auto& Ends = W.StrayRunEnd[Closer == ']' ? 0 : Closer == '}' ? 1 : 2];
  std::vector<const TGrammarNode*>& Run = W.StrayRun;
  Run.clear();
  const TGrammarNode* N = Stray;
  for (;;) {
    if (const TGrammarNode* const* Known = Ends.Find(N)) {
      N = *Known;
      break;
    }
    Run.push_back(N);
    const TGrammarNode* Next = N->Child;
    if (Next == nullptr || !IsStray(Next) || Closes(Next, Closer)) break;
    N = Next;
  }
  for (const TGrammarNode* Member : Run) Ends[Member] = N;
  return N;
}

// Makes Group the running group for the lifetime of this object.
class TRunningGroup {
public:
  TRunningGroup(TCodeWriter& AW, TGroup& Group) : W(AW), Outer(AW.Group) { W.Group = &Group; }
  ~TRunningGroup() { W.Group = Outer; }
  TRunningGroup(const TRunningGroup&) = delete;
  TRunningGroup& operator=(const TRunningGroup&) = delete;

private:
  TCodeWriter& W;
  TGroup* Outer;
};

// Text with its apostrophes doubled, valid until the next call; most texts hold none and
// are given as they are.
std::string_view QuotedIn(std::string& Buffer, std::string_view Text) {
  if (!Holds(Text, '\'')) return Text;
  Buffer.clear();
  AppendQuoted(Buffer, Text);
  return Buffer;
}

std::string_view Quoted(TCodeWriter& W, std::string_view Text) { return QuotedIn(W.QuotedText, Text); }
// The same for a second text of the same line.
std::string_view Quoted2(TCodeWriter& W, std::string_view Text) {
  return QuotedIn(W.QuotedText2, Text);
}

// "end {Traite" + name + "}" and its error branch, for each test the sequence opened.
void CloseTests(TCodeWriter& W, int StartDepth, int StartFirstTests) {
  TRuleContext& C = *W.Context;
  while (C.Depth > StartDepth + (C.FirstTests - StartFirstTests)) {
    --C.Depth;
    std::string_view Name = W.TestNames[static_cast<std::size_t>(C.Depth)];
    WriteCommentLine(W, "end ", "Traite", Name);
    WriteCodeLine(W, "else AfficheErreur('", Quoted(W, Name), " attendu');");
  }
}

// An option's first test closes without an error branch.
void CloseFirstTest(TCodeWriter& W, int StartFirstTests) {
  TRuleContext& C = *W.Context;
  while (C.FirstTests > StartFirstTests) {
    --C.Depth;
    std::string_view Name = W.TestNames[static_cast<std::size_t>(C.Depth)];
    WriteCommentLine(W, "end; ", "Traite", Name);
    --C.FirstTests;
  }
}

// Opens a terminal test: "begin" under its "if", then two more columns for the rest.
void OpenTest(TCodeWriter& W, const TGrammarNode* Terminal, int Count) {
  TRuleContext& C = *W.Context;
  WriteCodeLine(W, "begin");
  auto Depth = static_cast<std::size_t>(C.Depth);
  if (W.TestNames.size() <= Depth) W.TestNames.resize(Depth + 1);
  W.TestNames[Depth] = Terminal->Name;
  ++C.Depth;
  if (W.Group->Kind == 1 && Count == 1) ++C.FirstTests;
}

// The leading terminal's identifier part, or false when it cannot be had (the writer
// then stops the statement it began).
bool LeadName(TCodeWriter& W, const TGrammarNode* Alternative, std::string_view& Name) {
  const TGrammarNode* Terminal = FirstTerminal(W, Alternative);
  if (Terminal == nullptr) return false;
  Name = SymbolNameOf(W, Terminal->Name, Terminal);
  return !GenError;
}

// One branch of an if/else: "else" first when Else, then the test of the running group's
// alternative at hand and its sequence, up to the line that ends it. False, with nothing
// written, when its leading terminal cannot be had.
bool EmitIfBranch(TCodeWriter& W, bool Else, std::string_view& Name) {
  const TGrammarNode* First = W.Group->First;
  if (!LeadName(W, First, Name)) return false;
  if (Else) WriteCodeLine(W, "else");
  WriteCodeLine(W, "if TypeSymbole = Symb", Name, " then");
  WriteCodeLine(W, "begin");
  W.Context->IfIndent += 2;
  EmitSequence(W, First, false);
  W.Context->IfIndent -= 2;
  return true;
}

// The group's closing bracket node: the first closing node along the Child chain from
// Open that no nested opening node claims, or the chain's last node when none is left.
// What is found for each opening node is kept, so a group nested in one already written
// is stepped over and a group written again is not searched again.
const TGrammarNode* FindCloser(TCodeWriter& W, const TGrammarNode* Open) {
  if (const TGrammarNode* const* Known = W.CloserOf.Find(Open)) return *Known;
  std::vector<const TGrammarNode*> Nested;
  const TGrammarNode* Last = Open;
  for (const TGrammarNode* N = Open->Child; N != nullptr; N = N->Child) {
    Last = N;
    if (IsOpening(N)) {
      if (const TGrammarNode* const* Inner = W.CloserOf.Find(N)) {
        N = *Inner;
        Last = N;
      } else {
        Nested.push_back(N);
      }
    } else if (IsClosing(N)) {
      if (Nested.empty()) break;
      W.CloserOf[Nested.back()] = N;
      Nested.pop_back();
    }
  }
  W.CloserOf[Open] = Last;
  return Last;
}

// SymbolName sets its error for this text.
bool IsUndefinedPonctuation(const TCodeWriter& W, std::string_view Text) {
  return !Text.empty() && IsPonctChar(Text[0]) && W.Ponctuation.FindSymbol(Text) == nullptr;
}

// Writes a repetition set's names as the walk meets them, with the errors they set: an
// error standing ends the list at the terminal just written, and only names written
// before any error stands are counted. A kept walk replayed in the set is written from its
// text where it was replayed before from the same state without setting an error, and the
// stored set views that text instead of holding a copy.
class TSetWriter final : public TRepeatVisitor {
public:
  TSetWriter(TCodeWriter& AW, TFirstSymbols& ASet) : W(AW), Set(ASet) {
    W.SetText.Clear();
    W.SetTextOf = nullptr;
    W.SetReplays.clear();
  }
  // The names gathered go into the set; not while memory failed on the way (the run ends
  // there, and a failure in a destructor then would end the program).
  ~TSetWriter() override {
    if (std::uncaught_exceptions() == 0) Keep();
  }
  TSetWriter(const TSetWriter&) = delete;
  TSetWriter& operator=(const TSetWriter&) = delete;

  bool Terminal(const TGrammarNode* N) override {
    const uint64_t Changes = GenErrorChanges;
    const std::string_view Name = SymbolNameOf(W, N->Name, N);
    TByteBuffer& Text = W.SetText;
    if (!(Text.Size() == 0 ? Text.Append("Symb", Name) : Text.Append(",Symb", Name))) {
      throw std::bad_alloc();  // as a string's growth would: the run's edge reports it
    }
    if (GenErrorChanges != Changes) ErrorAt = N;  // an undefined punctuation
    if (GenError) return false;
    ++Set.Count;
    return true;
  }
  void MissingRule(const TGrammarNode* Reference) override {
    SubRuleNotFound(Reference);
    ErrorAt = Reference;
  }
  // Terminal's answer depends on whether an error stands.
  uint32_t State() const override { return GenError ? 2 : 1; }
  bool TakesWalk(uint32_t Walk) override {
    const std::size_t State = GenError ? 1 : 0;
    std::vector<uint32_t>& Known = W.WalkTextOf[State];
    if (Known.size() <= Walk) Known.resize(Walk + 1, 0);
    if (Known[Walk] == SetsError) return false;
    const std::size_t Begin = W.SetText.Size();
    if (Known[Walk] == 0) {
      RecordWalk(Walk, State, Begin);
    } else {
      const TCodeWriter::TWalkText& Kept = W.WalkTexts[Known[Walk] - 1];
      if (!W.SetText.Append(Unled(Kept.Text, Begin))) throw std::bad_alloc();
      Set.Count += Kept.Count;
    }
    if (W.WalkTextOf[State][Walk] == SetsError) return true;
    Replayed.push_back({Begin, W.SetText.Size(), &W.WalkTexts[W.WalkTextOf[State][Walk] - 1].Text});
    return true;
  }
  const TGrammarNode* ErrorAt = nullptr;  // the node of the last error the walk set

private:
  static constexpr uint32_t SetsError = UINT32_MAX;
  // Bytes of the texts of replayed walks under which a stored set copies them.
  static constexpr std::size_t MinViewedText = 256;

  // A kept walk's text as written at Begin of the set: the first names no comma.
  static std::string_view Unled(std::string_view Text, std::size_t Begin) {
    return Begin == 0 && !Text.empty() ? Text.substr(1) : Text;
  }

  // The first replay of a walk from a state: its calls one by one, as the finder would
  // make them, and its text kept when it set no error.
  void RecordWalk(uint32_t Walk, std::size_t State, std::size_t Begin) {
    const int Before = Set.Count;
    const uint64_t Changes = GenErrorChanges;
    ReplaySteps(Walk);
    if (GenErrorChanges != Changes) {
      W.WalkTextOf[State][Walk] = SetsError;
      return;
    }
    const std::string_view Written = W.SetText.Bytes(Begin, W.SetText.Size());
    W.WalkTexts.push_back({(Begin == 0 && !Written.empty() ? "," : "") + std::string(Written),
                           Set.Count - Before});
    W.WalkTextOf[State][Walk] = static_cast<uint32_t>(W.WalkTexts.size());
    // The walks replayed within it are in its text.
    while (!Replayed.empty() && Replayed.back().Begin >= Begin) Replayed.pop_back();
  }

  void ReplaySteps(uint32_t Walk) {
    for (const TLeadFinder::TWalkEvent& Step : W.Leads.KeptSteps(Walk)) {
      if (Step.Node == nullptr) {
        if (!TakesWalk(Step.Walk)) ReplaySteps(Step.Walk);
      } else if (Step.Missing) {
        MissingRule(Step.Node);
      } else {
        Terminal(Step.Node);  // answers as when kept: its list's end is in the log
      }
    }
  }

  // The set's own names into Own; with walks replayed from their texts, the pieces of
  // the text in order, unless those texts are short enough to copy. Own is reserved whole
  // first, so that the pieces' views stay put.
  void Keep() {
    const std::string_view All = W.SetText.Bytes(0, W.SetText.Size());
    W.SetTextOf = &Set;
    std::size_t OwnSize = All.size();
    for (const TCodeWriter::TReplayedText& R : Replayed) OwnSize -= R.End - R.Begin;
    if (All.size() - OwnSize < MinViewedText) {
      Set.Own.assign(All);
      return;
    }
    Set.Own.reserve(OwnSize);
    Set.Pieces.reserve(2 * Replayed.size() + 1);
    std::size_t At = 0;
    auto OwnRun = [&](std::size_t End) {
      if (End == At) return;
      Set.Pieces.push_back(std::string_view(Set.Own.data() + Set.Own.size(), End - At));
      Set.Own.append(All.substr(At, End - At));
    };
    for (const TCodeWriter::TReplayedText& R : Replayed) {
      OwnRun(R.Begin);
      Set.Pieces.push_back(Unled(*R.Text, R.Begin));
      At = R.End;
    }
    OwnRun(All.size());
  }

  TCodeWriter& W;
  TFirstSymbols& Set;
  std::vector<TCodeWriter::TReplayedText>& Replayed = W.SetReplays;
};

// A set's text, its pieces put together in the writer's set buffer unless it holds them.
std::string_view TextOf(TCodeWriter& W, const TFirstSymbols& Set) {
  if (Set.Pieces.empty()) return Set.Own;
  if (W.SetTextOf != &Set) {
    W.SetText.Clear();
    for (std::string_view Piece : Set.Pieces) {
      if (!W.SetText.Append(Piece)) throw std::bad_alloc();
    }
    W.SetTextOf = &Set;
  }
  return W.SetText.Bytes(0, W.SetText.Size());
}

// Index of Item among the list's alternatives, or -1 when it lies inside a rule.
int ItemIndex(const TGrammarNode* Node, const TGrammarNode* Item) {
  int Index = 0;
  for (const TGrammarNode* N = Node; N != nullptr; N = N->Alternative, ++Index) {
    if (N == Item) return Index;
  }
  return -1;
}

const TGrammarNode* ListItem(const TGrammarNode* Node, int Index) {
  while (Index-- > 0) Node = Node->Alternative;
  return Node;
}

// Fills Stored, the set of the list at Node, by a walk, with its errors set as the walk
// meets them.
void WalkFirstSymbols(TCodeWriter& W, const TGrammarNode* Node, TStoredSet& Stored) {
  TSetWriter Writer(W, Stored.Set);
  W.Leads.WalkRepeatSet(Node, Writer);
  Stored.ErrorAt = Writer.ErrorAt;
  if (Writer.ErrorAt != nullptr) {
    Stored.ErrorMsg = GenErrorMsg;
    Stored.ErrorItem = ItemIndex(Node, Writer.ErrorAt);
  }
}

// A bracket that opens no group sets its error; one of the same text standing since has
// its place moved, and its own standing since is left as it is.
void EmitStray(TCodeWriter& W, const TGrammarNode* Stray) {
  TStrayFinding Finding = StrayFinding(W, Stray);
  if (!W.Replays.Keeping.empty()) NoteStrayLook(W, Stray, Finding);
  if (Finding == TStrayFinding::Own) return;
  if (Finding == TStrayFinding::SameText) {
    MoveGenError(Stray);  // the same message: only its place changes
  } else {
    SetGenError({"Fatal Error. [ or { expected instead of ", Stray->Name}, Stray);
  }
  W.StrayErrorAt = Stray;
  W.StrayErrorChange = GenErrorChanges;
}

// Whether N, met by a repetition set's walk, sets no error there: a group, a terminal that
// is no undefined punctuation.
bool MeetsDefined(const TCodeWriter& W, const TGrammarNode* N) {
  return N->IsMeta || (N->IsTerminal && !IsUndefinedPonctuation(W, N->Name));
}

// Whether the walk of the set of the list at List can set no error: each first node is
// defined, or names a rule whose alternatives all begin with one. Deeper rules are not
// followed: for them the walk itself tells.
bool WalkSetsNoError(TCodeWriter& W, const TGrammarNode* List) {
  for (const TGrammarNode* N = List; N != nullptr; N = N->Alternative) {
    if (MeetsDefined(W, N)) continue;
    if (N->IsTerminal) return false;
    const TGrammarNode* Rule = W.Tree.FindRule(N->Name);
    if (Rule == nullptr) return false;
    for (const TGrammarNode* M = Rule->Child; M != nullptr; M = M->Alternative) {
      if (!MeetsDefined(W, M)) return false;
    }
  }
  return true;
}

// The option or repetition that Open opens: its while line for a repetition, its group.
void EmitBracketGroup(TCodeWriter& W, const TGrammarNode* Open) {
  const TGrammarNode* G = Open->Child;
  if (Open->Name[0] == '{') {
    const TFirstSymbols& Set = CollectFirstSymbols(W, G);
    bool One = Set.Count == 1;
    WriteCodeLine(W, "while TypeSymbole", One ? "=" : " in [", TextOf(W, Set), One ? "" : "]", " do");
    WriteCodeLine(W, "begin");
    W.Context->Level += 2;
    EmitGroup(W, G, '}', 2);
    W.Context->Level -= 2;
    WriteCodeLine(W, "end;");
  } else {
    // An option's set is not written: only the errors its walk sets count.
    if (!WalkSetsNoError(W, G)) CollectFirstSymbols(W, G);
    EmitGroup(W, G, ']', 1);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Lists of alternatives and sequences

// Once the output is full, or its sink failed, nothing more is written and the outcome is
// that one, so the writers return at once instead of walking on.

void EmitGroup(TCodeWriter& W, const TGrammarNode* First, char Closer, int Kind) {
  if (First == nullptr || W.WindingUp) return;
  TGroup Group{First, Closer, Kind};
  TRunningGroup Running(W, Group);
  if (First->Alternative == nullptr) {
    EmitSequence(W, First, true);
  } else if (First->Alternative->Alternative == nullptr) {
    EmitIfElse(W);  // two alternatives read better as if/else
  } else {
    EmitCase(W);
  }
}

void EmitSequence(TCodeWriter& W, const TGrammarNode* First, bool Single) {
  if (First == nullptr) return;
  bool Guard = Single && W.Group->Kind <= 1;
  char Closer = W.Group->Closer;
  int StartDepth = W.Context->Depth;
  int StartFirstTests = W.Context->FirstTests;
  const TGrammarNode* Current = First;
  int Count = 0;
  do {
    ++Count;
    if (IsStray(Current)) Current = LastStray(W, Current, Closer);
    EmitElement(W, Current, Guard, Count);
    Guard = true;
    Current = Current->Child;
  } while (Current != nullptr && !Closes(Current, Closer) && !W.WindingUp);
  CloseTests(W, StartDepth, StartFirstTests);
  CloseFirstTest(W, StartFirstTests);
}

void EmitElement(TCodeWriter& W, const TGrammarNode*& Current, bool Guard, int Count) {
  if (W.WindingUp) return;
  const TGrammarNode* P = Current;
  W.Writing = P;
  if (P->IsMeta) {
    EmitOptionOrRepeat(W, P, Current);
    return;
  }
  if (!P->IsTerminal) {
    WriteCodeLine(W, "Traite", SymbolNameOf(W, P->Name, P), ";");
    return;
  }
  if (Guard) {
    WriteCodeLine(W, "if TypeSymbole = Symb", SymbolNameOf(W, P->Name, P), " then");
    if (GenError) return;
    if (W.Context->Depth >= MaxNesting) {
      SetGenError(NestedTooDeeplyText, P);
      return;
    }
    OpenTest(W, P, Count);
  }
  WriteCommentLine(W, "", ReadAfterText, P->Name);
  WriteCodeLine(W, "LisSymbole;");
}

// ---------------------------------------------------------------------------
// If/else and case

void EmitIfElse(TCodeWriter& W) {
  TGroup& Group = *W.Group;
  std::string_view S1;
  if (!EmitIfBranch(W, false, S1)) return;
  WriteCommentLine(W, "end ", "", S1);

  Group.First = Group.First->Alternative;
  std::string_view S2;
  if (!EmitIfBranch(W, true, S2)) return;
  if (Group.Kind != 0) {
    WriteCommentLine(W, "end; ", "", S2);
    return;
  }
  WriteCommentLine(W, "end ", "", S2);
  WriteCodeLine(W, "else AfficheErreur('", Quoted(W, S1), " ou ", Quoted2(W, S2), " attendu');");
}

void EmitCase(TCodeWriter& W) {
  TGroup& Group = *W.Group;
  TRuleContext& C = *W.Context;
  WriteCodeLine(W, "case TypeSymbole of");
  std::string& Expected = W.CaseExpected;  // this case's names, quoted, from Base on
  const std::size_t Base = Expected.size();
  for (; Group.First != nullptr && !W.WindingUp; Group.First = Group.First->Alternative) {
    std::string_view S;
    if (!LeadName(W, Group.First, S)) {
      Expected.resize(Base);
      return;
    }
    WriteCodeLine(W, "Symb", S, ": ");
    AppendQuoted(Expected, S);
    WriteCodeLine(W, "begin");
    C.CaseIndent = 2;  // set, not added: a nested case leaves it at 0
    EmitSequence(W, Group.First, false);
    C.CaseIndent = 0;
    WriteCommentLine(W, "end; ", "", S);
    if (Group.First->Alternative != nullptr) Expected.append(" ou ");
  }
  if (Group.Kind == 0) {
    WriteCodeLine(W, "else Writeln('", std::string_view(Expected).substr(Base), " attendu');");
  }
  WriteCodeLine(W, "end; {Case}");
  Expected.resize(Base);
}

// ---------------------------------------------------------------------------
// Options and repetitions

void EmitOptionOrRepeat(TCodeWriter& W, const TGrammarNode* Open, const TGrammarNode*& Current) {
  if (W.WindingUp) return;
  if (!IsOpening(Open)) {  // a stray bracket; a sequence written again meets it again
    EmitStray(W, Open);
    return;
  }
  WriteOrReplayGroup(W, Open, EmitBracketGroup);
  Current = FindCloser(W, Open);
}

// ---------------------------------------------------------------------------
// Leading terminals and first symbols

const TGrammarNode* FirstTerminal(TCodeWriter& W, const TGrammarNode* Node) {
  TLead Lead = W.Leads.Lead(Node);
  if (Lead.ErrorAt == nullptr) return Lead.Terminal;
  if (Lead.LeftRecursion) {
    SetGenError({"Left recursion in ", Lead.ErrorAt->Name}, Lead.ErrorAt);
  } else {
    SetGenError({"Terminal ", Lead.ErrorAt->Name, " not found"}, Lead.ErrorAt);
  }
  return nullptr;
}

const TFirstSymbols& CollectFirstSymbols(TCodeWriter& W, const TGrammarNode* Node) {
  TNodeTable<const TStoredSet*>& Sets = W.SetAt[GenError ? 1 : 0];
  const TStoredSet* const* At = Sets.Find(Node);
  const TStoredSet* Stored = At != nullptr ? *At : nullptr;
  if (Stored == nullptr) {
    bool Fresh = false;
    TStoredSet& Found = W.StoredSets.FindOrAdd(Node, GenError, Fresh);
    Sets[Node] = &Found;
    if (Fresh) {  // its walk sets its errors as it meets them
      WalkFirstSymbols(W, Node, Found);
      return Found.Set;
    }
    Stored = &Found;
  }
  if (!Stored->ErrorMsg.empty()) {
    SetGenError(Stored->ErrorMsg,
                Stored->ErrorItem < 0 ? Stored->ErrorAt : ListItem(Node, Stored->ErrorItem));
  }
  return Stored->Set;
}
