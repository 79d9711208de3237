// Strongly connected parts and shortest cycles of a graph of rules.
#include "analysis/rule_graph.h"

#include <algorithm>

// Tarjan's algorithm, with a stack of its own instead of recursion.
std::vector<int> StrongParts(const TRuleGraph& Graph) {
  const size_t N = Graph.size();
  // Index is the order of first visit, -1 before it; Low is the smallest index known to be
  // reachable within the open part.
  std::vector<int> Index(N, -1), Low(N, 0), Part(N, -1);
  std::vector<bool> OnStack(N, false);
  std::vector<int> Stack;
  std::vector<std::pair<int, size_t>> Walk;  // rule, next edge to follow
  int Counter = 0, Parts = 0;
  for (size_t Start = 0; Start < N; ++Start) {
    if (Index[Start] >= 0) continue;
    Walk.push_back({static_cast<int>(Start), 0});
    while (!Walk.empty()) {
      // Both names refer into Walk, so a push may leave them dangling. The edge is therefore
      // advanced before the push, and the loop then starts afresh.
      auto& [V, Edge] = Walk.back();
      const auto Vi = static_cast<size_t>(V);
      if (Edge == 0 && Index[Vi] < 0) {
        Index[Vi] = Low[Vi] = Counter++;
        Stack.push_back(V);
        OnStack[Vi] = true;
      }
      if (Edge < Graph[Vi].size()) {
        const auto W = static_cast<size_t>(Graph[Vi][Edge++].Rule);
        if (Index[W] < 0) {
          Walk.push_back({static_cast<int>(W), 0});
        } else if (OnStack[W]) {
          // A rule off the stack belongs to a finished part; its index must not lower this one.
          Low[Vi] = std::min(Low[Vi], Index[W]);
        }
        continue;
      }
      // Nothing earlier was reached, so V and all above it on the stack form one part.
      if (Low[Vi] == Index[Vi]) {
        int W;
        do {
          W = Stack.back();
          Stack.pop_back();
          OnStack[static_cast<size_t>(W)] = false;
          Part[static_cast<size_t>(W)] = Parts;
        } while (W != V);
        ++Parts;
      }
      // V refers to the entry about to be popped, so its value is copied first.
      const int Done = V;
      Walk.pop_back();
      if (!Walk.empty()) {
        const auto Parent = static_cast<size_t>(Walk.back().first);
        Low[Parent] = std::min(Low[Parent], Low[static_cast<size_t>(Done)]);
      }
    }
  }
  return Part;
}

TCycleFinder::TCycleFinder(const TRuleGraph& AGraph, const std::vector<int>& APart)
    : Graph(AGraph), Part(APart), From(AGraph.size(), -1), Via(AGraph.size(), nullptr) {
  for (size_t V = 0; V < Graph.size(); ++V) {
    for (const TRuleStep& Call : Graph[V]) {
      if (Part[static_cast<size_t>(Call.Rule)] == Part[V]) FirstStep.emplace(EdgeKey(static_cast<int>(V), Call.Rule), Call.At);
    }
  }
}

// A breadth-first search inside Start's part.
std::vector<TRuleStep> TCycleFinder::Shortest(int Start) {
  std::vector<TRuleStep> Cycle;
  Queue.assign(1, Start);
  for (size_t Head = 0; Head < Queue.size() && Cycle.empty(); ++Head) {
    const int V = Queue[Head];
    // A step back to Start ends the search at V, whatever V's other steps reach.
    if (auto Back = FirstStep.find(EdgeKey(V, Start)); Back != FirstStep.end()) {
      Cycle.push_back({Start, Back->second});
      for (int At = V; At != Start; At = From[static_cast<size_t>(At)]) {
        Cycle.push_back({At, Via[static_cast<size_t>(At)]});
      }
      std::reverse(Cycle.begin(), Cycle.end());
      break;
    }
    for (const TRuleStep& Call : Graph[static_cast<size_t>(V)]) {
      if (Part[static_cast<size_t>(Call.Rule)] != Part[static_cast<size_t>(Start)]) continue;
      if (From[static_cast<size_t>(Call.Rule)] >= 0) continue;
      From[static_cast<size_t>(Call.Rule)] = V;
      Via[static_cast<size_t>(Call.Rule)] = Call.At;
      Queue.push_back(Call.Rule);
    }
  }
  for (int R : Queue) From[static_cast<size_t>(R)] = -1;
  return Cycle;
}
