// Example inputs: shortest strings of the rules by a fixed point over lengths, shortest
// routes to each rule by Dijkstra's search over the references, each with its bound.
#include "analysis/witness.h"

#include <algorithm>
#include <queue>

namespace {

constexpr size_t Infinite = SIZE_MAX;
constexpr int MaxDepth = 64;            // rules expanded inside one another for an example
constexpr int EndTerminal = 0;
constexpr size_t MaxPasses = 16;        // FindShortest: passes before the work list takes over          // terminal 0 of the shape: the end of the input

// Infinite has to absorb: SIZE_MAX + 1 would wrap to 0 and pass for the shortest length.
size_t Plus(size_t A, size_t B) { return A == Infinite || B == Infinite ? Infinite : A + B; }

}  // namespace

TWitness::TWitness(const TGrammarSets& ASets) : Sets(ASets), Shape(ASets.Shape) {
  FindShortest();
  IndexSequences();
  FindPrefixes();
  for (TRouteMemo* Memo : {&Prefixes, &Suffixes}) {
    Memo->Of.resize(Shape.Rules.size());
    Memo->Known.assign(Shape.Rules.size(), false);
    Memo->Cut.assign(Shape.Rules.size(), false);
  }
  ListPrefixes.resize(Shape.Lists.size());
  ListPrefixKnown.assign(Shape.Lists.size(), false);
  ListPrefixCut.assign(Shape.Lists.size(), false);
  FailedIn.assign(Shape.Rules.size(), 0);
}

size_t TWitness::ElementLength(const TElement& E) const {
  switch (E.Kind) {
    case TElementKind::Terminal:
      return 1;
    case TElementKind::Reference:
      // While FindShortest runs, this is only the best length so far. A negative index names no
      // rule, so nothing finite can be given for it.
      return E.Index < 0 ? Infinite : RuleLength[static_cast<size_t>(E.Index)];
    case TElementKind::Option:
    case TElementKind::Repetition:
      break;
  }
  // Options and repetitions can be left out altogether, so their shortest match is empty.
  return 0;
}

// Covers From up to but not including To; an empty range gives 0, and one Infinite element makes
// the whole Infinite.
size_t TWitness::SequenceLength(const TSequenceShape& S, size_t From, size_t To) const {
  size_t N = 0;
  for (size_t I = From; I < To; ++I) N = Plus(N, ElementLength(S.Elements[I]));
  return N;
}

// The least length of each rule, and the alternative that gives it: passes over the
// rules, last first, while they change; a chain that needs more passes than MaxPasses
// (one more a rule, when it runs against that order) is finished by a work list, which
// measures a rule again only when a rule its alternatives call got shorter.
void TWitness::FindShortest() {
  const size_t Rules = Shape.Rules.size();
  RuleLength.assign(Rules, Infinite);
  RuleWay.assign(Rules, -1);
  // Whether an alternative of rule R is shorter than what R has; the first such, in
  // order, and any shorter after it, become R's way.
  auto Measure = [&](size_t R) {
    const TListShape& Body = Shape.Lists[static_cast<size_t>(Shape.Rules[R].Body)];
    bool Shorter = false;
    for (size_t W = 0; W < Body.Ways.size(); ++W) {
      const TSequenceShape& S = Body.Ways[W];
      const size_t N = SequenceLength(S, 0, S.Elements.size());
      if (N < RuleLength[R]) {
        RuleLength[R] = N;
        RuleWay[R] = static_cast<int>(W);
        Shorter = true;
      }
    }
    return Shorter;
  };
  bool Changed = true;
  for (size_t Pass = 0; Changed && Pass < MaxPasses; ++Pass) {
    Changed = false;
    for (size_t R = Rules; R-- > 0;) Changed = Measure(R) || Changed;
  }
  if (!Changed) return;
  std::vector<std::vector<int>> Users(Rules);  // by rule: the rules whose alternatives call it
  for (size_t R = 0; R < Rules; ++R) {
    for (const TSequenceShape& S : Shape.Lists[static_cast<size_t>(Shape.Rules[R].Body)].Ways) {
      for (const TElement& E : S.Elements) {
        if (E.Kind == TElementKind::Reference && E.Index >= 0) {
          Users[static_cast<size_t>(E.Index)].push_back(static_cast<int>(R));
        }
      }
    }
  }
  std::vector<int> Pending;
  for (size_t R = Rules; R-- > 0;) Pending.push_back(static_cast<int>(R));
  std::vector<bool> Queued(Rules, true);
  while (!Pending.empty()) {
    const auto R = static_cast<size_t>(Pending.back());
    Pending.pop_back();
    Queued[R] = false;
    if (!Measure(R)) continue;
    for (int User : Users[R]) {
      if (!Queued[static_cast<size_t>(User)]) {
        Queued[static_cast<size_t>(User)] = true;
        Pending.push_back(User);
      }
    }
  }
}

void TWitness::IndexSequences() {
  struct TCounts {
    const TSequenceShape* Sequence;
    size_t Solid = 0;
    size_t Endless = 0;
  };
  std::vector<TCounts> Counts;
  std::vector<size_t> Solid, Endless;  // of the alternative at hand
  for (const TListShape& List : Shape.Lists) {
    FirstWay.push_back(Counts.size());
    for (const TSequenceShape& S : List.Ways) {
      size_t N = 0;
      Solid.clear();
      Endless.clear();
      for (size_t I = 0; I < S.Elements.size(); ++I) {
        Indexed.push_back(N);
        const size_t Length = ElementLength(S.Elements[I]);
        if (Length != 0 && Length != Infinite) Solid.push_back(I);
        if (Length == Infinite) Endless.push_back(I);
        N = Plus(N, Length);
      }
      Indexed.push_back(N);
      Indexed.insert(Indexed.end(), Solid.begin(), Solid.end());
      Indexed.insert(Indexed.end(), Endless.begin(), Endless.end());
      Counts.push_back({&S, Solid.size(), Endless.size()});
    }
  }
  // Indexed is whole: the spans into it stay valid.
  Sequences.resize(Counts.size());
  const std::span<const size_t> All(Indexed);
  size_t At = 0;
  for (size_t I = 0; I < Counts.size(); ++I) {
    const TCounts& C = Counts[I];
    TSequenceIndex& Index = Sequences[I];
    Index.Before = All.subspan(At, C.Sequence->Elements.size() + 1);
    At += Index.Before.size();
    Index.Solid = All.subspan(At, C.Solid);
    At += C.Solid;
    Index.Endless = All.subspan(At, C.Endless);
    At += C.Endless;
  }
}

void TWitness::FindPrefixes() {
  ListPlace.assign(Shape.Lists.size(), TPlace{});
  std::vector<std::vector<std::pair<TPlace, int>>> Calls(Shape.Rules.size());  // place, rule called
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    const TListShape& List = Shape.Lists[L];
    for (size_t W = 0; W < List.Ways.size(); ++W) {
      for (size_t I = 0; I < List.Ways[W].Elements.size(); ++I) {
        const TElement& E = List.Ways[W].Elements[I];
        const TPlace Here{static_cast<int>(L), W, I};
        if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
          ListPlace[static_cast<size_t>(E.Index)] = Here;
        } else if (E.Kind == TElementKind::Reference && E.Index >= 0) {
          Calls[static_cast<size_t>(List.Rule)].push_back({Here, E.Index});
        }
      }
    }
  }
  FindOnward();
  ReachLength.assign(Shape.Rules.size(), Infinite);
  ReachVia.assign(Shape.Rules.size(), TPlace{});
  if (Shape.Rules.empty()) return;
  // The length of what comes before a place inside its rule.
  auto Within = [&](TPlace P) {
    size_t N = 0;
    while (P.List >= 0) {
      N = Plus(N, IndexOf(P).Before[P.Index]);
      P = ListPlace[static_cast<size_t>(P.List)];
    }
    return N;
  };
  using TEntry = std::pair<size_t, int>;
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> Queue;
  ReachLength[0] = 0;
  Queue.push({0, 0});
  while (!Queue.empty()) {
    const auto [Length, Rule] = Queue.top();
    Queue.pop();
    if (Length != ReachLength[static_cast<size_t>(Rule)]) continue;
    for (const auto& [Place, Called] : Calls[static_cast<size_t>(Rule)]) {
      const size_t N = Plus(Length, Within(Place));
      if (N < ReachLength[static_cast<size_t>(Called)]) {
        ReachLength[static_cast<size_t>(Called)] = N;
        ReachVia[static_cast<size_t>(Called)] = Place;
        Queue.push({N, Called});
      }
    }
  }
}

// A place where a group stands last in an alternative of an option or a rule body adds
// nothing to an end that begins with a given terminal: the walk out passes it. Onward
// holds for each list the first place out from it that is not such, each chain of them
// followed once.
void TWitness::FindOnward() {
  auto Passed = [&](TPlace P) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(P.List)];
    return List.Kind != TListKind::Repetition && P.Index + 1 == List.Ways[P.Way].Elements.size();
  };
  Onward.assign(Shape.Lists.size(), TPlace{});
  std::vector<bool> Known(Shape.Lists.size(), false);
  std::vector<int> Chain;
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    int At = static_cast<int>(L);
    for (; !Known[static_cast<size_t>(At)]; At = ListPlace[static_cast<size_t>(At)].List) {
      const TPlace P = ListPlace[static_cast<size_t>(At)];
      if (P.List < 0 || !Passed(P)) {
        Onward[static_cast<size_t>(At)] = P;
        Known[static_cast<size_t>(At)] = true;
        break;
      }
      Chain.push_back(At);
    }
    for (int C : Chain) {
      Onward[static_cast<size_t>(C)] = Onward[static_cast<size_t>(At)];
      Known[static_cast<size_t>(C)] = true;
    }
    Chain.clear();
  }
}

void TWitness::AddShortest(const TElement& E, std::vector<int>& Out, int Depth) const {
  if (Out.size() > MaxSentence) return;
  if (E.Kind == TElementKind::Terminal) {
    Out.push_back(E.Index);
    return;
  }
  if (E.Kind != TElementKind::Reference) return;  // a group is left out: it may match nothing
  const int Way = E.Index < 0 ? -1 : RuleWay[static_cast<size_t>(E.Index)];
  if (Way < 0 || Depth > MaxDepth) {
    Cut = true;                        // no string, or too deep to write out
    return;
  }
  const TPlace Start{Shape.Rules[static_cast<size_t>(E.Index)].Body, static_cast<size_t>(Way), 0};
  AddSequence(Start, SequenceOf(Start).Elements.size(), Out, Depth + 1);
}

void TWitness::AddSequence(TPlace From, size_t To, std::vector<int>& Out, int Depth) const {
  const TSequenceShape& S = SequenceOf(From);
  const TSequenceIndex& Index = IndexOf(From);
  const auto Endless = std::lower_bound(Index.Endless.begin(), Index.Endless.end(), From.Index);
  if (Endless != Index.Endless.end() && *Endless < To) Cut = true;  // no string to write there
  const std::span<const size_t> Solid = Index.Solid;
  for (auto I = std::lower_bound(Solid.begin(), Solid.end(), From.Index);
       I != Solid.end() && *I < To && Out.size() <= MaxSentence; ++I) {
    AddShortest(S.Elements[*I], Out, Depth);
  }
}

// What comes before Place inside its rule: the elements before it in each enclosing
// alternative, outermost first.
void TWitness::AddWithin(TPlace Place, std::vector<int>& Out) const {
  std::vector<TPlace> Inside;
  for (TPlace P = Place; P.List >= 0; P = ListPlace[static_cast<size_t>(P.List)]) Inside.push_back(P);
  for (size_t I = Inside.size(); I-- > 0 && Out.size() <= MaxSentence;) {
    AddSequence({Inside[I].List, Inside[I].Way, 0}, Inside[I].Index, Out, 0);
  }
}

// The piece of example that Extend makes for each rule on the route from the first rule
// to Rule, kept once found: from the nearest rule known on, each from its caller's piece
// and the place of the call. A rule no input reaches makes its piece cut.
template <class F>
const std::vector<int>& TWitness::AlongRoute(int Rule, TRouteMemo& Memo, F&& Extend) const {
  std::vector<int> Route;
  for (int R = Rule; !Memo.Known[static_cast<size_t>(R)]; ) {
    Route.push_back(R);
    if (R == 0 || ReachLength[static_cast<size_t>(R)] == Infinite) break;
    R = Shape.Lists[static_cast<size_t>(ReachVia[static_cast<size_t>(R)].List)].Rule;
  }
  const bool Before = Cut;
  for (size_t I = Route.size(); I-- > 0;) {
    const auto R = static_cast<size_t>(Route[I]);
    Cut = Route[I] != 0 && ReachLength[R] == Infinite;  // no input reaches it
    if (Route[I] != 0 && ReachLength[R] != Infinite) {
      const TPlace Via = ReachVia[R];
      const auto Caller = static_cast<size_t>(Shape.Lists[static_cast<size_t>(Via.List)].Rule);
      Extend(Via, Memo.Of[Caller], Memo.Of[R]);
      Cut = Cut || Memo.Cut[Caller];
    }
    Memo.Cut[R] = Cut;
    Memo.Known[R] = true;
  }
  Cut = Before || Memo.Cut[static_cast<size_t>(Rule)];
  return Memo.Of[static_cast<size_t>(Rule)];
}

// The shortest input that reaches Rule: its caller's, then what comes before the call.
const std::vector<int>& TWitness::RulePrefix(int Rule) const {
  return AlongRoute(Rule, Prefixes, [this](TPlace Via, const std::vector<int>& Caller, std::vector<int>& Out) {
    Out = Caller;
    AddWithin(Via, Out);
  });
}

// What comes after Place inside its rule: the elements after it in each enclosing
// alternative, innermost first.
void TWitness::AddAfter(TPlace Place, std::vector<int>& Out) const {
  for (TPlace P = Place; P.List >= 0 && Out.size() <= MaxSentence; P = ListPlace[static_cast<size_t>(P.List)]) {
    AddSequence({P.List, P.Way, P.Index + 1}, SequenceOf(P).Elements.size(), Out, 0);
  }
}

// The shortest end of a sentence after a call of Rule on the route that reaches it: what
// follows the call in its rule, then what follows that rule's own call.
const std::vector<int>& TWitness::RuleSuffix(int Rule) const {
  return AlongRoute(Rule, Suffixes, [this](TPlace Via, const std::vector<int>& Caller, std::vector<int>& Out) {
    AddAfter(Via, Out);
    if (Out.size() <= MaxSentence) Out.insert(Out.end(), Caller.begin(), Caller.end());
  });
}

std::vector<int> TWitness::SuffixAfter(int List) const {
  std::vector<int> Out;
  const TPlace Place = ListPlace[static_cast<size_t>(List)];
  if (Place.List >= 0) AddAfter(Place, Out);
  const std::vector<int>& Rest = RuleSuffix(Shape.Lists[static_cast<size_t>(List)].Rule);
  if (Out.size() <= MaxSentence) Out.insert(Out.end(), Rest.begin(), Rest.end());
  return Out;
}

bool TWitness::Whole() const {
  const bool Was = !Cut;
  Cut = false;
  return Was;
}

// The prefix of the group's outer list and what comes before the group in its
// alternative; kept once found, so that groups nested deep cost one step each.
std::vector<int> TWitness::PrefixTo(int List) const {
  std::vector<int> Route;
  for (int L = List; L >= 0 && !ListPrefixKnown[static_cast<size_t>(L)];
       L = ListPlace[static_cast<size_t>(L)].List) {
    Route.push_back(L);
  }
  const bool Before = Cut;
  for (size_t I = Route.size(); I-- > 0;) {
    const auto L = static_cast<size_t>(Route[I]);
    const TPlace Place = ListPlace[L];
    Cut = false;
    if (Place.List < 0) {
      ListPrefixes[L] = RulePrefix(Shape.Lists[L].Rule);
    } else {
      ListPrefixes[L] = ListPrefixes[static_cast<size_t>(Place.List)];
      Cut = ListPrefixCut[static_cast<size_t>(Place.List)];
      if (ListPrefixes[L].size() <= MaxSentence) {
        AddSequence({Place.List, Place.Way, 0}, Place.Index, ListPrefixes[L], 0);
      }
    }
    ListPrefixCut[L] = Cut;
    ListPrefixKnown[L] = true;
  }
  Cut = Before || ListPrefixCut[static_cast<size_t>(List)];
  return ListPrefixes[static_cast<size_t>(List)];
}

bool TWitness::AddElementBeginning(const TElement& E, int Terminal, std::vector<int>& Out,
                                   std::vector<bool>& Open, int Depth) const {
  if (E.Kind == TElementKind::Terminal) {
    if (E.Index != Terminal) return false;
    Out.push_back(Terminal);
    return true;
  }
  if (Depth > MaxDepth || Out.size() > MaxSentence || ++Steps > MaxWitnessSteps) return false;
  int List = E.Index;
  if (E.Kind == TElementKind::Reference) {
    if (E.Index < 0 || Open[static_cast<size_t>(E.Index)] ||
        FailedIn[static_cast<size_t>(E.Index)] == Search) {
      return false;
    }
    List = Shape.Rules[static_cast<size_t>(E.Index)].Body;
  }
  const TListShape& L = Shape.Lists[static_cast<size_t>(List)];
  if (E.Kind == TElementKind::Reference) Open[static_cast<size_t>(E.Index)] = true;
  bool Found = false;
  for (size_t W = 0; W < L.Ways.size() && !Found; ++W) {
    if (!Sets.Lists[static_cast<size_t>(List)].WayFirst[W].Has(Terminal)) continue;
    const size_t Mark = Out.size();
    Found = AddBeginning({List, W, 0}, Terminal, Out, Open, Depth + 1);
    if (!Found) Out.resize(Mark);
  }
  if (E.Kind == TElementKind::Reference) {
    Open[static_cast<size_t>(E.Index)] = false;
    if (!Found) FailedIn[static_cast<size_t>(E.Index)] = Search;
  }
  return Found;
}

// The elements that can match nothing before the first that begins with Terminal, that
// one's beginning, then the shortest strings of the rest.
bool TWitness::AddBeginning(TPlace From, int Terminal, std::vector<int>& Out,
                            std::vector<bool>& Open, int Depth) const {
  const TSequenceShape& S = SequenceOf(From);
  for (size_t I = From.Index; I < S.Elements.size(); ++I) {
    const TElement& E = S.Elements[I];
    if (Sets.ElementBegins(E, Terminal)) {
      if (!AddElementBeginning(E, Terminal, Out, Open, Depth)) return false;
      AddSequence({From.List, From.Way, I + 1}, S.Elements.size(), Out, Depth);
      return true;
    }
    if (!Sets.ElementDeletable(E)) return false;
  }
  return false;
}

bool TWitness::AddWayBeginning(int List, size_t Way, int Terminal, std::vector<int>& Out) const {
  std::vector<bool> Open(Shape.Rules.size(), false);
  Steps = 0;
  ++Search;
  const size_t Mark = Out.size();
  if (AddBeginning({List, Way, 0}, Terminal, Out, Open, 0)) return true;
  Out.resize(Mark);
  return false;
}

bool TWitness::AddEndBeginning(int List, int Terminal, std::vector<int>& Out) const {
  std::vector<bool> Open(Shape.Rules.size(), false);
  Steps = 0;
  ++Search;
  int Rule = Shape.Lists[static_cast<size_t>(List)].Rule;
  TPlace P = Onward[static_cast<size_t>(List)];
  while (true) {
    if (P.List < 0) {                  // out of a rule body: on at its call on the route
      if (Rule == 0 || ReachLength[static_cast<size_t>(Rule)] == Infinite) return Terminal == EndTerminal;
      P = ReachVia[static_cast<size_t>(Rule)];
      Rule = Shape.Lists[static_cast<size_t>(P.List)].Rule;
    }
    const TSequenceShape& S = SequenceOf(P);
    const size_t Mark = Out.size();
    if (Terminal != EndTerminal && AddBeginning({P.List, P.Way, P.Index + 1}, Terminal, Out, Open, 0)) {
      const std::vector<int> End = SuffixAfter(P.List);
      if (Out.size() <= MaxSentence) Out.insert(Out.end(), End.begin(), End.end());
      return true;
    }
    Out.resize(Mark);
    if (!Deletable(S, P.Index + 1)) return false;  // the rest must read
    if (Terminal != EndTerminal && AddNextRound(P.List, Terminal, Out, Open)) return true;
    P = Onward[static_cast<size_t>(P.List)];
  }
}

bool TWitness::Deletable(const TSequenceShape& S, size_t From) const {
  for (size_t I = From; I < S.Elements.size(); ++I) {
    if (!Sets.ElementDeletable(S.Elements[I])) return false;
  }
  return true;
}

// After a round of repetition List: another round that begins with Terminal, then the
// shortest end after the repetition.
bool TWitness::AddNextRound(int List, int Terminal, std::vector<int>& Out, std::vector<bool>& Open) const {
  const TListShape& L = Shape.Lists[static_cast<size_t>(List)];
  if (L.Kind != TListKind::Repetition) return false;
  for (size_t W = 0; W < L.Ways.size(); ++W) {
    if (!Sets.Lists[static_cast<size_t>(List)].WayFirst[W].Has(Terminal)) continue;
    const size_t Mark = Out.size();
    if (AddBeginning({List, W, 0}, Terminal, Out, Open, 0)) {
      const std::vector<int> End = SuffixAfter(List);
      if (Out.size() <= MaxSentence) Out.insert(Out.end(), End.begin(), End.end());
      return true;
    }
    Out.resize(Mark);
  }
  return false;
}

const TGrammarNode* TWitness::Follower(int List, int Terminal) const {
  const TPlace P = ListPlace[static_cast<size_t>(List)];
  if (P.List < 0) return nullptr;
  const TSequenceShape& S = Shape.Lists[static_cast<size_t>(P.List)].Ways[P.Way];
  for (size_t I = P.Index + 1; I < S.Elements.size(); ++I) {
    if (Sets.ElementBegins(S.Elements[I], Terminal)) return S.Elements[I].Node;
    if (!Sets.ElementDeletable(S.Elements[I])) return nullptr;
  }
  return nullptr;
}

std::string TWitness::SentenceText(const std::vector<int>& Input) const {
  std::string Line;
  for (int T : Input) {
    if (!Line.empty()) Line += ' ';
    Line += TerminalText(Shape, T);
  }
  return Line.empty() ? "the empty input" : Line;
}

std::string TWitness::Text(const std::vector<int>& Input) const {
  if (Input.empty()) return "the empty input";
  std::string Line;
  for (size_t I = 0; I < Input.size() && I < MaxWitness; ++I) {
    if (!Line.empty()) Line += ' ';
    Line += TerminalText(Shape, Input[I]);
  }
  if (Input.size() > MaxWitness) Line += " ...";
  return Line;
}
