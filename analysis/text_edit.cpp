// Applying edits, and the unified diff of two texts by Myers' shortest edit script.
#include "analysis/text_edit.h"

#include <algorithm>

std::string ApplyEdits(std::string_view Text, std::vector<TTextEdit> Edits) {
  std::stable_sort(Edits.begin(), Edits.end(),
                   [](const TTextEdit& A, const TTextEdit& B) { return A.Offset < B.Offset; });
  std::string Out;
  size_t From = 0;
  for (const TTextEdit& E : Edits) {
    const size_t At = std::max(E.Offset, From);
    Out.append(Text.substr(From, At - From)).append(E.Text);
    From = std::min(Text.size(), std::max(From, E.Offset + E.Length));
  }
  return Out.append(Text.substr(std::min(From, Text.size())));
}

namespace {

// The lines of a text, each with its line end; a last line without one ends as it is.
std::vector<std::string_view> LinesOf(std::string_view Text) {
  std::vector<std::string_view> Lines;
  size_t From = 0;
  while (From < Text.size()) {
    const size_t Lf = Text.find('\n', From);
    const size_t End = Lf == std::string_view::npos ? Text.size() : Lf + 1;
    Lines.push_back(Text.substr(From, End - From));
    From = End;
  }
  return Lines;
}

enum class TOp : char { Same = ' ', Gone = '-', Added = '+' };
struct TStep {
  TOp Op;
  size_t Old;                          // line index in the old text (Same, Gone)
  size_t New;                          // line index in the new text (Same, Added)
};

// Myers' greedy shortest edit script, with every round's furthest points kept to walk back.
std::vector<TStep> EditScript(const std::vector<std::string_view>& A, const std::vector<std::string_view>& B) {
  const long N = static_cast<long>(A.size()), M = static_cast<long>(B.size()), Max = N + M;
  std::vector<long> V(static_cast<size_t>(2 * Max + 2), 0);
  std::vector<std::vector<long>> Trace;
  auto At = [&](long K) -> long& { return V[static_cast<size_t>(K + Max + 1)]; };
  for (long D = 0; D <= Max; ++D) {
    Trace.push_back(V);
    bool Done = false;
    for (long K = -D; K <= D; K += 2) {
      long X = (K == -D || (K != D && At(K - 1) < At(K + 1))) ? At(K + 1) : At(K - 1) + 1;
      long Y = X - K;
      while (X < N && Y < M && A[static_cast<size_t>(X)] == B[static_cast<size_t>(Y)]) ++X, ++Y;
      At(K) = X;
      if (X >= N && Y >= M) {
        Done = true;
        break;
      }
    }
    if (Done) break;
  }
  std::vector<TStep> Steps;
  long X = N, Y = M;
  for (long D = static_cast<long>(Trace.size()) - 1; D >= 0; --D) {
    const std::vector<long>& Before = Trace[static_cast<size_t>(D)];
    auto Was = [&](long K) { return Before[static_cast<size_t>(K + Max + 1)]; };
    const long K = X - Y;
    const long PrevK = (K == -D || (K != D && Was(K - 1) < Was(K + 1))) ? K + 1 : K - 1;
    const long PrevX = D == 0 ? 0 : Was(PrevK), PrevY = PrevX - PrevK;
    while (X > PrevX && Y > PrevY) Steps.push_back({TOp::Same, static_cast<size_t>(--X), static_cast<size_t>(--Y)});
    if (D == 0) break;
    if (X == PrevX) {
      Steps.push_back({TOp::Added, 0, static_cast<size_t>(--Y)});
    } else {
      Steps.push_back({TOp::Gone, static_cast<size_t>(--X), 0});
    }
  }
  while (X > 0 && Y > 0) Steps.push_back({TOp::Same, static_cast<size_t>(--X), static_cast<size_t>(--Y)});
  std::reverse(Steps.begin(), Steps.end());
  return Steps;
}

// "start,count" of a hunk's side, as unified diffs write it (start 0 for no lines, after the line before).
std::string Range(size_t First, size_t Count) {
  return std::to_string(Count == 0 ? First : First + 1) + (Count == 1 ? "" : "," + std::to_string(Count));
}

}  // namespace

std::string UnifiedDiff(std::string_view Name, std::string_view Old, std::string_view New) {
  if (Old == New) return {};
  const std::vector<std::string_view> A = LinesOf(Old), B = LinesOf(New);
  const std::vector<TStep> Steps = EditScript(A, B);
  // Per step: the old and new lines passed before it.
  std::vector<size_t> OldPos(Steps.size() + 1, 0), NewPos(Steps.size() + 1, 0);
  std::vector<size_t> Changes;
  for (size_t J = 0; J < Steps.size(); ++J) {
    OldPos[J + 1] = OldPos[J] + (Steps[J].Op != TOp::Added ? 1 : 0);
    NewPos[J + 1] = NewPos[J] + (Steps[J].Op != TOp::Gone ? 1 : 0);
    if (Steps[J].Op != TOp::Same) Changes.push_back(J);
  }
  constexpr size_t Context = 3;
  std::string Out = "--- " + std::string(Name) + "\n+++ " + std::string(Name) + "\n";
  for (size_t C = 0; C < Changes.size();) {
    // One hunk: changes whose gaps are at most twice the context, with the context around.
    size_t Last = C;
    while (Last + 1 < Changes.size() && Changes[Last + 1] - Changes[Last] <= 2 * Context + 1) ++Last;
    const size_t Begin = Changes[C] >= Context ? Changes[C] - Context : 0;
    const size_t End = std::min(Steps.size(), Changes[Last] + Context + 1);
    std::string Body;
    for (size_t J = Begin; J < End; ++J) {
      const std::string_view Line = Steps[J].Op == TOp::Added ? B[Steps[J].New] : A[Steps[J].Old];
      Body += static_cast<char>(Steps[J].Op);
      Body.append(Line);
      if (Line.empty() || Line.back() != '\n') Body += "\n\\ No newline at end of file\n";
    }
    Out += "@@ -" + Range(OldPos[Begin], OldPos[End] - OldPos[Begin]) + " +" +
           Range(NewPos[Begin], NewPos[End] - NewPos[Begin]) + " @@\n" + Body;
    C = Last + 1;
  }
  return Out;
}
