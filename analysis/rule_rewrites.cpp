// Rewrites of alternatives that keep their language.
#include "analysis/rule_rewrites.h"

#include <algorithm>

namespace {

bool BeginsWithCallOf(const TSyntaxWay& Way, const std::string& Name) {
  return !Way.empty() && Way[0].Kind == TItemKind::Symbol && Way[0].IsCall && Way[0].Name == Name;
}

TSyntaxItem Group(TItemKind Kind, std::vector<TSyntaxWay> Ways) {
  TSyntaxItem Item;
  Item.Kind = Kind;
  Item.Spelling = Kind == TItemKind::Option ? "[" : "{";
  Item.Closer = Kind == TItemKind::Option ? "]" : "}";
  Item.Ways = std::move(Ways);
  return Item;
}

// The ways as one part of an alternative: written in place when there is one, else a
// call of a new rule that holds them.
TSyntaxWay AsPart(std::vector<TSyntaxWay> Ways, const std::string& Name, std::vector<TSyntaxRule>& Added) {
  if (Ways.size() == 1) return std::move(Ways[0]);
  Added.push_back({Name, std::move(Ways)});
  return {CallOf(Name)};
}

void RemoveRepeats(std::vector<TSyntaxWay>& Ways) {
  std::vector<TSyntaxWay> Kept;
  for (TSyntaxWay& Way : Ways) {
    if (std::find(Kept.begin(), Kept.end(), Way) == Kept.end()) Kept.push_back(std::move(Way));
  }
  Ways = std::move(Kept);
}

}  // namespace

bool RemoveDirectLeftRecursion(TSyntaxRule& Rule, TFreshNames& Names, std::vector<TSyntaxRule>& Added,
                               std::string& Why) {
  std::vector<TSyntaxWay> Tails, Firsts;
  for (TSyntaxWay& Way : Rule.Ways) {
    if (!BeginsWithCallOf(Way, Rule.Name)) {
      Firsts.push_back(std::move(Way));
    } else if (Way.size() > 1) {
      Tails.emplace_back(std::make_move_iterator(Way.begin() + 1), std::make_move_iterator(Way.end()));
    }  // x = x | ... : the alternative adds nothing to the language
  }
  if (Firsts.empty()) {
    Why = "every alternative of " + Rule.Name + " begins with its call: it derives no sentence";
    return false;
  }
  RemoveRepeats(Firsts);
  RemoveRepeats(Tails);
  // Tails may need a name before Firsts do, but the first part is named first, as read.
  const std::string FirstName = Firsts.size() > 1 ? Names.Make(Rule.Name, "first") : "";
  const std::string TailName = Tails.size() > 1 ? Names.Make(Rule.Name, "tail") : "";
  TSyntaxWay Body = AsPart(std::move(Firsts), FirstName, Added);
  if (!Tails.empty()) Body.push_back(Group(TItemKind::Repetition, {AsPart(std::move(Tails), TailName, Added)}));
  Rule.Ways = {std::move(Body)};
  return true;
}

bool ExpandLeadingCalls(std::vector<TSyntaxWay>& Ways, const TRuleBodies& Bodies,
                        const std::function<bool(const TSyntaxItem&)>& Expand, bool Groups,
                        size_t Rounds, size_t MaxWays, std::string& Why) {
  for (size_t Round = 0; Round < Rounds; ++Round) {
    std::vector<TSyntaxWay> Next;
    bool Changed = false;
    for (TSyntaxWay& Way : Ways) {
      const std::vector<TSyntaxWay>* Body =
          !Way.empty() && Way[0].Kind == TItemKind::Symbol && Way[0].IsCall && Expand(Way[0])
              ? Bodies(Way[0].Name) : nullptr;
      // A group alone is the whole alternative: opened, it would leave one that reads nothing.
      const bool Open = Groups && Way.size() > 1 && Way[0].Kind != TItemKind::Symbol;
      if (Body == nullptr && !Open) {
        Next.push_back(std::move(Way));
        continue;
      }
      Changed = true;
      if (Open) {
        const TSyntaxItem Group = Way[0];
        Next.emplace_back(Way.begin() + 1, Way.end());
        for (const TSyntaxWay& Inner : Group.Ways) {
          TSyntaxWay Joined = Inner;
          if (Group.Kind == TItemKind::Repetition) Joined.push_back(Group);
          Joined.insert(Joined.end(), Way.begin() + 1, Way.end());
          Next.push_back(std::move(Joined));
        }
      }
      for (const TSyntaxWay& Start : Body != nullptr ? *Body : std::vector<TSyntaxWay>{}) {
        TSyntaxWay Joined = Start;
        Joined.insert(Joined.end(), Way.begin() + 1, Way.end());
        Next.push_back(std::move(Joined));
      }
      if (Next.size() > MaxWays) {
        Why = "writing out the calls would give more than " + std::to_string(MaxWays) + " alternatives";
        return false;
      }
    }
    Ways = std::move(Next);
    if (!Changed) return true;
  }
  const bool Left = std::any_of(Ways.begin(), Ways.end(), [&](const TSyntaxWay& Way) {
    return !Way.empty() && Way[0].Kind == TItemKind::Symbol && Way[0].IsCall && Expand(Way[0]) &&
           Bodies(Way[0].Name) != nullptr;
  });
  if (Left) {
    Why = "the alternatives still begin with calls after writing them out " + std::to_string(Rounds) +
          " levels deep";
    return false;
  }
  return true;
}

bool FactorBeginnings(std::vector<TSyntaxWay>& Ways, const std::string& Base, TFreshNames& Names,
                      std::vector<TSyntaxRule>& Added) {
  bool Changed = false;
  for (size_t I = 0; I < Ways.size(); ++I) {
    std::vector<size_t> Alike{I};
    for (size_t J = I + 1; J < Ways.size(); ++J) {
      if (!Ways[J].empty() && !Ways[I].empty() && Ways[J][0] == Ways[I][0]) Alike.push_back(J);
    }
    if (Alike.size() < 2) continue;
    size_t Common = Ways[I].size();
    for (size_t K : Alike) {
      size_t N = 0;
      while (N < Common && N < Ways[K].size() && Ways[K][N] == Ways[I][N]) ++N;
      Common = N;
    }
    TSyntaxWay Joined(Ways[I].begin(), Ways[I].begin() + static_cast<long>(Common));
    std::vector<TSyntaxWay> Rests;
    bool EmptyRest = false;
    for (size_t K : Alike) {
      if (Ways[K].size() == Common) {
        EmptyRest = true;
      } else {
        Rests.emplace_back(Ways[K].begin() + static_cast<long>(Common), Ways[K].end());
      }
    }
    RemoveRepeats(Rests);
    if (!Rests.empty()) {
      std::vector<TSyntaxRule> Inner;
      TSyntaxWay Rest;
      if (Rests.size() == 1) {
        Rest = std::move(Rests[0]);
      } else {
        const std::string Name = Names.Make(Base, "rest");
        FactorBeginnings(Rests, Name, Names, Inner);
        Inner.insert(Inner.begin(), TSyntaxRule{Name, std::move(Rests)});
        Rest = {CallOf(Name)};
      }
      if (EmptyRest) {
        Joined.push_back(Group(TItemKind::Option, {std::move(Rest)}));
      } else {
        Joined.insert(Joined.end(), Rest.begin(), Rest.end());
      }
      Added.insert(Added.end(), Inner.begin(), Inner.end());
    }
    for (auto K = Alike.rbegin(); K != Alike.rend() - 1; ++K) Ways.erase(Ways.begin() + static_cast<long>(*K));
    Ways[I] = std::move(Joined);
    Changed = true;
  }
  return Changed;
}

bool JoinLoneOptions(std::vector<TSyntaxWay>& Ways) {
  const auto Lone = [](const TSyntaxWay& Way) { return Way.size() == 1 && Way[0].Kind == TItemKind::Option; };
  const auto First = std::find_if(Ways.begin(), Ways.end(), Lone);
  if (First == Ways.end() || std::count_if(Ways.begin(), Ways.end(), Lone) < 2) return false;
  const size_t At = static_cast<size_t>(First - Ways.begin());
  std::vector<TSyntaxWay> Kept;
  TSyntaxItem Joined = Ways[At][0];
  Joined.Ways.clear();
  for (size_t W = 0; W < Ways.size(); ++W) {
    if (!Lone(Ways[W])) {
      Kept.push_back(std::move(Ways[W]));
      continue;
    }
    for (TSyntaxWay& Inner : Ways[W][0].Ways) Joined.Ways.push_back(std::move(Inner));
    if (W == At) Kept.emplace_back();  // its place, filled below
  }
  RemoveRepeats(Joined.Ways);
  for (TSyntaxWay& Way : Kept) {
    if (Way.empty()) Way.push_back(Joined);
  }
  Ways = std::move(Kept);
  return true;
}
