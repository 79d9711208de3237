// The First/Follow window's lines, in three columns for the decisions: the way, the
// symbols it begins with, and the terminals that predict it.
#include "inspectors/first_follow_lines.h"

#include <algorithm>
#include <cctype>

#include "analysis/grammar_shape.h"
#include "vision/dialogs/text_layout.h"

namespace {

// The set rows are indented by this, and Way takes its two-column mark out of it, so it has to
// stay at 2 or more.
constexpr int SetIndent = 4;           // "    FIRST   ": the sets under their rule
constexpr int LabelWidth = 8;          // "FIRST   ", "FOLLOW  "
constexpr int WayLabelWidth = 9;       // "again 2  ", "take     "
// Mark and indent (4), label (9) and way (26) put the terminals of a way at column 39.
constexpr int WayWidth = 26;           // the symbols of a way, cut
// As wide as ConflictMark, so that marked and unmarked rows keep the same columns.
constexpr const char* NoMark = "  ";

// Text that already fills Width comes back unchanged, with no blank after it; callers keep their
// texts shorter than the column.
std::string Padded(std::string Text, size_t Width) {
  if (Text.size() < Width) Text.resize(Width, ' ');
  return Text;
}

std::string PlaceText(TSourcePos Where) {
  return std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
}

// The IsMeta test keeps a terminal spelled "[" or "{" from being read as the start of a group.
bool IsOpening(const TGrammarNode* Node) {
  return Node->IsMeta && (Node->Name == "[" || Node->Name == "{");
}

bool IsClosing(const TGrammarNode* Node) {
  return Node->IsMeta && (Node->Name == "]" || Node->Name == "}");
}

// A symbol as the grammar writes it: punctuation in quotes, names plainly.
std::string SymbolText(const TGrammarNode* Node) {
  // A terminal whose first character is not a letter gets quotes: + becomes '+', while a terminal
  // beginning with a letter and the grammar's own brackets stay plain. The cast is needed because
  // isalpha is undefined for negative char values.
  const bool Punctuation = Node->IsTerminal && !Node->IsMeta && !Node->Name.empty() &&
                           !std::isalpha(static_cast<unsigned char>(Node->Name[0]));
  const std::string Name(Node->Name);
  return Punctuation ? "'" + Name + "'" : Name;
}

void Append(std::string& Text, std::string_view Symbol) {
  if (!Text.empty()) Text += ' ';
  Text += Symbol;
}

// Appends the symbols from Node to the end of its alternative, each group whole with its
// alternatives; returns the closing bracket that ends the alternative, nullptr at the end of
// the rule or once Text is longer than Limit.
const TGrammarNode* AppendSequence(const TGrammarNode* Node, std::string& Text, size_t Limit) {
  // Child leads to the next symbol. The length is tested before each symbol, so Text can end up
  // longer than Limit; WayText takes that as the sign to cut.
  for (; Node != nullptr && Text.size() <= Limit; Node = Node->Child) {
    if (IsClosing(Node)) return Node;
    Append(Text, SymbolText(Node));
    if (!IsOpening(Node)) continue;
    // The tree links the group's closing bracket after one of its alternatives only.
    const TGrammarNode* Close = nullptr;
    // Each alternative of the group is walked by a recursive call that stops at the group's
    // closing bracket. For a [ b | c ] d the text grows to "a [ b | c", then the bracket is added
    // and the outer loop goes on with d.
    for (const TGrammarNode* Way = Node->Child; Way != nullptr && Text.size() <= Limit;
         Way = Way->Alternative) {
      if (Way != Node->Child) Append(Text, "|");
      const TGrammarNode* End = AppendSequence(Way, Text, Limit);
      if (Close == nullptr) Close = End;
      // This alternative is the closing bracket itself, so it has no symbols and the walk over the
      // alternatives ends with it.
      if (End == Way) break;
    }
    // No alternative reached a closing bracket: the rule ended or Limit was passed, and there is
    // no node from which to go on.
    if (Close == nullptr) return nullptr;
    Append(Text, Close->Name);
    // The loop's step then moves to the bracket's Child, the first symbol after the group.
    Node = Close;
  }
  return nullptr;
}

// Collects the lines in the order of the calls. It holds a reference to the sets, which must
// outlive it.
class TLineMaker {
public:
  TLineMaker(const TFirstFollow& ASets, int AWidth) : Sets(ASets), Width(std::max(AWidth, 20)) {}

  void Plain(std::string Text, TSourcePos Where = {}, bool Conflict = false) {
    Lines.push_back({std::move(Text), Where, Conflict});
  }
  // A text longer than the width, on as many lines as it takes.
  void Paragraph(const std::string& Text, TSourcePos Where, bool Conflict) {
    // Each row carries the same place and mark, so Enter works on a continuation row too.
    for (TextLine& Row : WrapText(Text, Width)) Plain(std::move(Row.Text), Where, Conflict);
  }
  // Head, then Set wrapped at blanks with its continuation rows under the set's first column.
  void Wrapped(const std::string& Head, const TTerminalSet& Set, TSourcePos Where, bool Conflict) {
    const int Indent = static_cast<int>(Head.size());
    // The set gets at least 10 columns even if Head leaves fewer. With a Width of 40 and a head of
    // 39 the rows reach column 49, past the width.
    std::vector<TextLine> Rows = WrapText(Sets.SetText(Set), std::max(Width - Indent, 10));
    for (size_t I = 0; I < Rows.size(); ++I)
      Plain((I == 0 ? Head : std::string(static_cast<size_t>(Indent), ' ')) + Rows[I].Text, Where,
            Conflict);
  }
  void Rules();
  void Decision(const TDecision& D);

  std::vector<TFirstFollowLine> Lines;

private:
  void Way(const std::string& Label, const std::string& Symbols, const TTerminalSet& Predict,
           TSourcePos Where, bool Conflict);
  const TFirstFollow& Sets;
  int Width;
};

void TLineMaker::Rules() {
  Plain("Rules: FIRST, what a rule can begin with; FOLLOW, what can come after it");
  const std::string Indent(SetIndent, ' ');
  for (const TRuleSets& R : Sets.Rules) {
    const TSourcePos Where = R.Rule->Where;
    Plain(std::string(R.Rule->Name) + "  " + PlaceText(Where) + (R.Deletable ? "  deletable: can match nothing" : ""),
          Where);
    Wrapped(Indent + Padded("FIRST", LabelWidth), R.First, Where, false);
    Wrapped(Indent + Padded("FOLLOW", LabelWidth), R.Follow, Where, false);
  }
}

// The head is 2 + 2 + 9 + 26 = 39 columns wide, and Wrapped indents the continuation rows by as
// much.
void TLineMaker::Way(const std::string& Label, const std::string& Symbols, const TTerminalSet& Predict,
                     TSourcePos Where, bool Conflict) {
  const std::string Head = (Conflict ? ConflictMark : NoMark) + std::string(SetIndent - 2, ' ') +
                           Padded(Label, WayLabelWidth) + Padded(Symbols, WayWidth);
  Wrapped(Head, Predict, Where, Conflict);
}

void TLineMaker::Decision(const TDecision& D) {
  const bool CanLeave = D.Kind != TDecisionKind::Alternatives;
  // A rule's alternatives are placed where the first of them begins, not at the rule's name.
  const TSourcePos At = !CanLeave && !D.Ways.empty() && D.Ways[0] != nullptr ? D.Ways[0]->Where : D.At->Where;
  const char* Kind = D.Kind == TDecisionKind::Option       ? "option [ ]: take it or skip it"
                     : D.Kind == TDecisionKind::Repetition ? "repetition { }: go round again or leave"
                                                           : "alternatives";
  Plain((D.Conflict ? ConflictMark : NoMark) + std::string(" ") + std::string(D.Rule->Name) + "  " +
            PlaceText(At) + "  " + Kind,
        At, D.Conflict);
  const size_t Count = D.Ways.size();
  TTerminalSet Clash;
  for (size_t I = 0; I < Count; ++I) {
    bool Meets = CanLeave && D.Predict[I].Intersects(D.Follow);
    if (Meets) Clash.AddAll(D.Predict[I].Intersection(D.Follow));
    for (size_t J = 0; J < Count; ++J)
      if (J != I && D.Predict[I].Intersects(D.Predict[J])) {
        Meets = true;
        Clash.AddAll(D.Predict[I].Intersection(D.Predict[J]));
      }
    std::string Number = Count > 1 ? std::to_string(I + 1) : std::string();
    std::string Label = D.Kind == TDecisionKind::Option       ? "take " + Number
                        : D.Kind == TDecisionKind::Repetition ? "again " + Number
                                                              : Number;
    const TSourcePos Where = D.Ways[I] != nullptr ? D.Ways[I]->Where : At;
    Way(Label, WayText(D.Ways[I], WayWidth - 1), D.Predict[I], Where, Meets);
  }
  if (CanLeave) {
    const bool Meets = std::any_of(D.Predict.begin(), D.Predict.end(),
                                   [&](const TTerminalSet& P) { return P.Intersects(D.Follow); });
    Way(D.Kind == TDecisionKind::Option ? "skip" : "leave", "", D.Follow, At, Meets);
  }
  if (D.Conflict)
    Wrapped(std::string(ConflictMark) + "  ways chosen by the same terminals: ", Clash, At, true);
}

}  // namespace

std::string WayText(const TGrammarNode* First, int Width) {
  if (First == nullptr) return "(nothing)";
  // At least 2, because the cut below subtracts the two dots from this unsigned value.
  const size_t Limit = static_cast<size_t>(std::max(Width, 2));
  std::string Text;
  // The closing bracket that ends the alternative is only returned, not added, so a way inside a
  // group shows without it.
  AppendSequence(First, Text, Limit);
  if (Text.size() > Limit) {
    // With a Limit of 25, 23 characters are kept, blanks at the cut are dropped, and ".." brings
    // the text to 25 at most.
    Text.resize(Limit - 2);
    while (!Text.empty() && Text.back() == ' ') Text.pop_back();
    Text += "..";
  }
  return Text;
}

std::vector<TFirstFollowLine> FirstFollowLines(const TGrammarModel& Model, const TFirstFollow& Sets,
                                               const std::string& Name, int Width) {
  TLineMaker Make(Sets, Width);
  if (Model.Outcome == TModelOutcome::TreeError) {
    Make.Paragraph(std::string(ConflictMark) + " " + Name + " does not read as a grammar, at " +
                       PlaceText(Model.ErrorPos) + ": " + ShownText(Model.ErrorMsg) +
                       "; the sets are those of the rules before it",
                   Model.ErrorPos, true);
    Make.Plain("");
  }
  if (Sets.Rules.empty()) {
    Make.Plain("No rules in " + Name);
    return std::move(Make.Lines);
  }
  Make.Rules();
  Make.Plain("");
  Make.Plain(Sets.Decisions.empty() ? "Decisions: none, every rule reads straight through"
                                    : "Decisions: each way, and the terminals that choose it");
  for (const TDecision& D : Sets.Decisions) Make.Decision(D);
  return std::move(Make.Lines);
}
