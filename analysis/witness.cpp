// Example inputs: shortest strings of the rules by a fixed point over lengths, shortest
// routes to each rule by Dijkstra's search over the references, each with its bound.
#include "analysis/witness.h"

#include <algorithm>
#include <queue>

namespace {

constexpr size_t Infinite = SIZE_MAX;
constexpr int MaxDepth = 64;            // rules expanded inside one another for an example
constexpr int EndTerminal = 0;          // terminal 0 of the shape: the end of the input

size_t Plus(size_t A, size_t B) { return A == Infinite || B == Infinite ? Infinite : A + B; }

}  // namespace

TWitness::TWitness(const TGrammarSets& ASets) : Sets(ASets), Shape(ASets.Shape) {
  FindShortest();
  IndexSequences();
  FindPrefixes();
  Prefixes.resize(Shape.Rules.size());
  PrefixKnown.assign(Shape.Rules.size(), false);
  PrefixCut.assign(Shape.Rules.size(), false);
  Suffixes.resize(Shape.Rules.size());
  SuffixKnown.assign(Shape.Rules.size(), false);
  SuffixCut.assign(Shape.Rules.size(), false);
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
      return E.Index < 0 ? Infinite : RuleLength[static_cast<size_t>(E.Index)];
    case TElementKind::Option:
    case TElementKind::Repetition:
      break;
  }
  return 0;
}

size_t TWitness::SequenceLength(const TSequenceShape& S, size_t From, size_t To) const {
  size_t N = 0;
  for (size_t I = From; I < To; ++I) N = Plus(N, ElementLength(S.Elements[I]));
  return N;
}

void TWitness::FindShortest() {
  RuleLength.assign(Shape.Rules.size(), Infinite);
  RuleWay.assign(Shape.Rules.size(), -1);
  for (bool Changed = true; Changed;) {
    Changed = false;
    for (size_t R = Shape.Rules.size(); R-- > 0;) {
      const TListShape& Body = Shape.Lists[static_cast<size_t>(Shape.Rules[R].Body)];
      for (size_t W = 0; W < Body.Ways.size(); ++W) {
        const TSequenceShape& S = Body.Ways[W];
        const size_t N = SequenceLength(S, 0, S.Elements.size());
        if (N < RuleLength[R]) {
          RuleLength[R] = N;
          RuleWay[R] = static_cast<int>(W);
          Changed = true;
        }
      }
    }
  }
}

void TWitness::IndexSequences() {
  for (const TListShape& List : Shape.Lists) {
    for (const TSequenceShape& S : List.Ways) {
      TSequenceIndex& Index = Sequences[&S];
      size_t N = 0;
      for (size_t I = 0; I < S.Elements.size(); ++I) {
        Index.Before.push_back(N);
        const size_t Length = ElementLength(S.Elements[I]);
        if (Length != 0 && Length != Infinite) Index.Solid.push_back(I);
        if (Length == Infinite) Index.Endless.push_back(I);
        N = Plus(N, Length);
      }
      Index.Before.push_back(N);
    }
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
  ReachLength.assign(Shape.Rules.size(), Infinite);
  ReachVia.assign(Shape.Rules.size(), TPlace{});
  if (Shape.Rules.empty()) return;
  // The length of what comes before a place inside its rule.
  auto Within = [&](TPlace P) {
    size_t N = 0;
    while (P.List >= 0) {
      const TListShape& List = Shape.Lists[static_cast<size_t>(P.List)];
      N = Plus(N, Sequences.at(&List.Ways[P.Way]).Before[P.Index]);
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
  const TSequenceShape& S =
      Shape.Lists[static_cast<size_t>(Shape.Rules[static_cast<size_t>(E.Index)].Body)]
          .Ways[static_cast<size_t>(Way)];
  AddSequence(S, 0, S.Elements.size(), Out, Depth + 1);
}

void TWitness::AddSequence(const TSequenceShape& S, size_t From, size_t To, std::vector<int>& Out,
                           int Depth) const {
  const TSequenceIndex& Index = Sequences.at(&S);
  const auto Endless = std::lower_bound(Index.Endless.begin(), Index.Endless.end(), From);
  if (Endless != Index.Endless.end() && *Endless < To) Cut = true;  // no string to write there
  const std::vector<size_t>& Solid = Index.Solid;
  for (auto I = std::lower_bound(Solid.begin(), Solid.end(), From);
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
    const TSequenceShape& S = Shape.Lists[static_cast<size_t>(Inside[I].List)].Ways[Inside[I].Way];
    AddSequence(S, 0, Inside[I].Index, Out, 0);
  }
}

// The shortest input that reaches Rule, kept once found: the route's rules from the
// nearest one known, each prefix its caller's and what comes before the call.
const std::vector<int>& TWitness::RulePrefix(int Rule) const {
  std::vector<int> Route;
  for (int R = Rule; !PrefixKnown[static_cast<size_t>(R)]; ) {
    Route.push_back(R);
    if (R == 0 || ReachLength[static_cast<size_t>(R)] == Infinite) break;
    R = Shape.Lists[static_cast<size_t>(ReachVia[static_cast<size_t>(R)].List)].Rule;
  }
  const bool Before = Cut;
  for (size_t I = Route.size(); I-- > 0;) {
    const auto R = static_cast<size_t>(Route[I]);
    std::vector<int>& Prefix = Prefixes[R];
    Cut = Route[I] != 0 && ReachLength[R] == Infinite;  // no input reaches it
    if (Route[I] != 0 && ReachLength[R] != Infinite) {
      const TPlace Via = ReachVia[R];
      const auto Caller = static_cast<size_t>(Shape.Lists[static_cast<size_t>(Via.List)].Rule);
      Prefix = Prefixes[Caller];
      AddWithin(Via, Prefix);
      Cut = Cut || PrefixCut[Caller];
    }
    PrefixCut[R] = Cut;
    PrefixKnown[R] = true;
  }
  Cut = Before || PrefixCut[static_cast<size_t>(Rule)];
  return Prefixes[static_cast<size_t>(Rule)];
}

// What comes after Place inside its rule: the elements after it in each enclosing
// alternative, innermost first.
void TWitness::AddAfter(TPlace Place, std::vector<int>& Out) const {
  for (TPlace P = Place; P.List >= 0 && Out.size() <= MaxSentence; P = ListPlace[static_cast<size_t>(P.List)]) {
    const TSequenceShape& S = Shape.Lists[static_cast<size_t>(P.List)].Ways[P.Way];
    AddSequence(S, P.Index + 1, S.Elements.size(), Out, 0);
  }
}

// The shortest end of a sentence after a call of Rule on the route that reaches it: what
// follows the call in its rule, then what follows that rule's own call, up to the first
// rule; kept once found.
const std::vector<int>& TWitness::RuleSuffix(int Rule) const {
  std::vector<int> Route;
  for (int R = Rule; !SuffixKnown[static_cast<size_t>(R)]; ) {
    Route.push_back(R);
    if (R == 0 || ReachLength[static_cast<size_t>(R)] == Infinite) break;
    R = Shape.Lists[static_cast<size_t>(ReachVia[static_cast<size_t>(R)].List)].Rule;
  }
  const bool Before = Cut;
  for (size_t I = Route.size(); I-- > 0;) {
    const auto R = static_cast<size_t>(Route[I]);
    std::vector<int>& Suffix = Suffixes[R];
    Cut = Route[I] != 0 && ReachLength[R] == Infinite;
    if (Route[I] != 0 && ReachLength[R] != Infinite) {
      const TPlace Via = ReachVia[R];
      const auto Caller = static_cast<size_t>(Shape.Lists[static_cast<size_t>(Via.List)].Rule);
      AddAfter(Via, Suffix);
      if (Suffix.size() <= MaxSentence) Suffix.insert(Suffix.end(), Suffixes[Caller].begin(), Suffixes[Caller].end());
      Cut = Cut || SuffixCut[Caller];
    }
    SuffixCut[R] = Cut;
    SuffixKnown[R] = true;
  }
  Cut = Before || SuffixCut[static_cast<size_t>(Rule)];
  return Suffixes[static_cast<size_t>(Rule)];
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
        AddSequence(Shape.Lists[static_cast<size_t>(Place.List)].Ways[Place.Way], 0, Place.Index,
                    ListPrefixes[L], 0);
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
    Found = AddBeginning(L.Ways[W], 0, Terminal, Out, Open, Depth + 1);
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
bool TWitness::AddBeginning(const TSequenceShape& S, size_t From, int Terminal,
                            std::vector<int>& Out, std::vector<bool>& Open, int Depth) const {
  for (size_t I = From; I < S.Elements.size(); ++I) {
    const TElement& E = S.Elements[I];
    if (Sets.ElementBegins(E, Terminal)) {
      if (!AddElementBeginning(E, Terminal, Out, Open, Depth)) return false;
      AddSequence(S, I + 1, S.Elements.size(), Out, Depth);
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
  const TSequenceShape& S = Shape.Lists[static_cast<size_t>(List)].Ways[Way];
  if (AddBeginning(S, 0, Terminal, Out, Open, 0)) return true;
  Out.resize(Mark);
  return false;
}

bool TWitness::AddEndBeginning(int List, int Terminal, std::vector<int>& Out) const {
  std::vector<bool> Open(Shape.Rules.size(), false);
  Steps = 0;
  ++Search;
  int Rule = Shape.Lists[static_cast<size_t>(List)].Rule;
  TPlace P = ListPlace[static_cast<size_t>(List)];
  while (true) {
    if (P.List < 0) {                  // out of a rule body: on at its call on the route
      if (Rule == 0 || ReachLength[static_cast<size_t>(Rule)] == Infinite) return Terminal == EndTerminal;
      P = ReachVia[static_cast<size_t>(Rule)];
      Rule = Shape.Lists[static_cast<size_t>(P.List)].Rule;
    }
    const TSequenceShape& S = Shape.Lists[static_cast<size_t>(P.List)].Ways[P.Way];
    const size_t Mark = Out.size();
    if (Terminal != EndTerminal && AddBeginning(S, P.Index + 1, Terminal, Out, Open, 0)) {
      const std::vector<int> End = SuffixAfter(P.List);
      if (Out.size() <= MaxSentence) Out.insert(Out.end(), End.begin(), End.end());
      return true;
    }
    Out.resize(Mark);
    TTerminalSet Rest;
    if (!Sets.AddSequenceFirst(S, P.Index + 1, Rest)) return false;  // the rest must read
    if (Terminal != EndTerminal && AddNextRound(P.List, Terminal, Out, Open)) return true;
    P = ListPlace[static_cast<size_t>(P.List)];
  }
}

// After a round of repetition List: another round that begins with Terminal, then the
// shortest end after the repetition.
bool TWitness::AddNextRound(int List, int Terminal, std::vector<int>& Out, std::vector<bool>& Open) const {
  const TListShape& L = Shape.Lists[static_cast<size_t>(List)];
  if (L.Kind != TListKind::Repetition) return false;
  for (size_t W = 0; W < L.Ways.size(); ++W) {
    if (!Sets.Lists[static_cast<size_t>(List)].WayFirst[W].Has(Terminal)) continue;
    const size_t Mark = Out.size();
    if (AddBeginning(L.Ways[W], 0, Terminal, Out, Open, 0)) {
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
