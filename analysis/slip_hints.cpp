// The generation error, and the slips behind the common ones: a "." left out, a quote or
// comment never closed, a group never closed or closed twice, digits or parentheses that
// the notation does not know, an undefined punctuation.
#include "analysis/slip_hints.h"

#include "grammar/line_counter.h"

namespace {

// "SubRule NAME not found" and "Terminal NAME not found" name a rule that is not defined,
// which the rule-name check reports at every use.
bool NamesUndefinedRule(const TCheckInput& In, std::string_view Msg) {
  for (std::string_view Prefix : {std::string_view("SubRule "), std::string_view("Terminal ")}) {
    constexpr std::string_view Suffix = " not found";
    if (Msg.size() > Prefix.size() + Suffix.size() && Msg.starts_with(Prefix) &&
        Msg.ends_with(Suffix)) {
      const std::string_view Name =
          Msg.substr(Prefix.size(), Msg.size() - Prefix.size() - Suffix.size());
      if (!In.Sets.Shape.RuleNumber.contains(Name)) return true;
    }
  }
  return false;
}

// The offset of a place in the text, counting lines as TLineCounter does: CR LF, a lone
// CR and a lone LF each end a line; npos when the place lies past the text.
size_t OffsetOf(const std::string& Text, TSourcePos Where) {
  uint32_t Line = 1;
  size_t Start = 0;
  for (size_t I = 0; I < Text.size() && Line < Where.Line; ++I) {
    if (Text[I] == '\r' || Text[I] == '\n') {
      if (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
      ++Line;
      Start = I + 1;
    }
  }
  const size_t At = Start + Where.Col - 1;
  return Line == Where.Line && Where.Col > 0 && At < Text.size() ? At : std::string::npos;
}

// An "@" whose comment is never closed: its offset, or npos. Quoted texts are passed over
// as the scanner reads them: the character after the opening quote always belongs to them.
size_t UnclosedComment(const std::string& Text) {
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\'') {
      const size_t Close = Text.find('\'', I + 2);
      if (Close == std::string::npos) return std::string::npos;
      I = Close;
    } else if (Text[I] == '@') {
      const size_t Close = Text.find('@', I + 1);
      if (Close == std::string::npos) return I;
      I = Close;
    }
  }
  return std::string::npos;
}

// Every node of the rule, in the order of the text.
std::vector<const TGrammarNode*> NodesOf(const TGrammarNode* Rule) {
  std::vector<const TGrammarNode*> Nodes, Pending{Rule->Child};
  while (!Pending.empty()) {
    const TGrammarNode* N = Pending.back();
    Pending.pop_back();
    if (N == nullptr) continue;
    Nodes.push_back(N);
    Pending.push_back(N->Alternative);
    Pending.push_back(N->Child);
  }
  return Nodes;
}

bool Before(TSourcePos A, TSourcePos B) { return A.Line != B.Line ? A.Line < B.Line : A.Col < B.Col; }

class TSlipFinder {
public:
  TSlipFinder(const TCheckInput& AIn, std::vector<TDiagnostic>& AOut)
      : M(AIn.Model), Out(AOut), Text(AIn.Model.Source->GrammarText().Contents()) {
    const size_t At = OffsetOf(Text, M.ErrorPos);
    ErrorChar = At == std::string::npos ? '\0' : Text[At];
    Previous = At == std::string::npos || At == 0 ? '\0' : Text[At - 1];
    for (const TGrammarNode* R = M.FirstRule(); R != nullptr; R = R->Alternative) LastRule = R;
  }

  void Run() {
    const std::string& Msg = M.ErrorMsg;
    if (Msg.starts_with("Undefined ponctuation: ")) {
      const std::string Symbol = Msg.substr(23);
      return Hint(M.ErrorPos, "define the punctuation before the rules use it, for example '" +
                                  Symbol + "' = Name .");
    }
    if (M.Outcome != TModelOutcome::TreeError) return;
    if (Msg == "Invalid metasymbol. [ or { expected" && ErrorChar == '=') return MissingStop();
    if (Msg == "'=' expected after ponctuation") {
      if (!SwallowedStop()) EarlyStop();
      return;
    }
    if (ErrorChar == '\'' || Msg == "String Symbol too long") return UnclosedQuote();
    if (Msg.starts_with("] or } expected instead of ")) return UnclosedGroup();
    if (Msg == "] expected" || Msg == "} expected") {
      return Hint(M.ErrorPos, "this " + Msg.substr(0, 1) + " closes no group: delete it, or "
                              "open the group with " + (Msg[0] == ']' ? "[" : "{"));
    }
    if (Msg.size() == 23 && Msg.ends_with("< is not a metasymbol") && Msg[0] == '>') {
      return NotMeta(Msg[1]);
    }
    if (Msg == "Unexpected end of text" && LastRule != nullptr) {
      return Hint(M.ErrorPos, "the last rule, " + Named(LastRule->Name) + ", most likely lacks "
                              "the \".\" that ends it");
    }
    if (Msg == "= expected") {
      return Hint(M.ErrorPos, "a rule is written name = alternatives . with a name of one word; "
                              "a punctuation definition begins with a quoted symbol");
    }
  }

private:
  // The parser read a rule's name as an element of the rule before: its "." is missing.
  void MissingStop() {
    const TGrammarNode* Name = LastNodeBefore(M.ErrorPos);
    if (Name == nullptr) return;
    Hint(Name->Where, "a \".\" is most likely missing before " + Named(Name->Name) +
                          ", which begins a new definition here");
  }

  // A punctuation definition took the next definition's first symbol for its "."; the
  // "=" after that began a definition of "=". The note goes on the symbol taken.
  bool SwallowedStop() {
    size_t At = OffsetOf(Text, M.ErrorPos);
    if (At == std::string::npos) return false;
    while (At > 0 && Blank(At - 1)) --At;
    if (At == 0 || Text[At - 1] != '=') return false;
    --At;
    while (At > 0 && Blank(At - 1)) --At;
    size_t Start = At;
    while (Start > 0 && !Blank(Start - 1)) --Start;
    if (Start == At) return false;
    Hint(TLineCounter(Text).At(static_cast<uint32_t>(Start)),
         "a \".\" is most likely missing before this: the definition before it took it for its "
         "end, and the \"=\" after it began a new one");
    return true;
  }

  // A "." written before the rule's last "|", "]" or "}": the rule ended there, and the
  // bracket or bar began a punctuation definition. The note goes on the "." too early.
  void EarlyStop() {
    size_t At = OffsetOf(Text, M.ErrorPos);
    if (At == std::string::npos) return;
    while (At > 0 && Blank(At - 1)) --At;
    if (At == 0 || (Text[At - 1] != '|' && Text[At - 1] != ']' && Text[At - 1] != '}')) return;
    const char Meta = Text[At - 1];
    --At;
    while (At > 0 && Blank(At - 1)) --At;
    if (At == 0 || Text[At - 1] != '.' || LastRule == nullptr) return;
    Hint(TLineCounter(Text).At(static_cast<uint32_t>(At - 1)),
         "this \".\" ends rule " + Named(LastRule->Name) + " before the " + std::string(1, Meta) +
             " after it, which then begins a definition; delete it, and end the rule after its "
             "last alternative");
  }

  bool Blank(size_t P) const {
    return Text[P] == ' ' || Text[P] == '\t' || Text[P] == '\r' || Text[P] == '\n';
  }

  // The first quoted text that runs over a line end: most likely its quote was never
  // closed, and the quotes after it pair the wrong way. The next line end is looked for
  // again only once the scan has passed it, so a long line is read once, not once a quote.
  void UnclosedQuote() {
    size_t LineEnd = 0;                // the first line end after the quote at hand, or npos
    for (size_t I = 0; I < Text.size(); ++I) {
      if (Text[I] == '@') {
        const size_t Close = Text.find('@', I + 1);
        if (Close == std::string::npos) return;
        I = Close;
      } else if (Text[I] == '\'') {
        const size_t Close = Text.find('\'', I + 2);
        if (LineEnd != std::string::npos && LineEnd <= I) LineEnd = Text.find_first_of("\r\n", I + 1);
        if (LineEnd != std::string::npos && (Close == std::string::npos || LineEnd < Close)) {
          return Hint(TLineCounter(Text).At(static_cast<uint32_t>(I)),
                      "this quote is most likely never closed: the quoted text runs on past the "
                      "end of its line; close it with another '");
        }
        if (Close == std::string::npos) return;
        I = Close;
      }
    }
  }

  // The innermost group of the last rule whose closing bracket never came.
  void UnclosedGroup() {
    if (LastRule == nullptr) return;
    const TGrammarNode* Open = nullptr;
    for (const TGrammarNode* N : NodesOf(LastRule)) {
      if (!IsOpeningNode(N) || HasCloser(N)) continue;
      if (Open == nullptr || Before(Open->Where, N->Where)) Open = N;
    }
    if (Open == nullptr) return;
    Hint(Open->Where, "this " + std::string(Open->Name) + " is never closed: close it with " +
                          (Open->Name == "[" ? "]" : "}") + " before the end of the rule");
  }

  static bool HasCloser(const TGrammarNode* Open) {
    int Nested = 0;
    for (const TGrammarNode* N = Open->Child; N != nullptr; N = N->Child) {
      if (IsOpeningNode(N)) {
        ++Nested;
      } else if (N->IsMeta && (N->Name == "]" || N->Name == "}")) {
        if (Nested-- == 0) return true;
      }
    }
    return false;
  }

  void NotMeta(char C) {
    if (C >= '0' && C <= '9' &&
        ((Previous >= 'A' && Previous <= 'Z') || (Previous >= 'a' && Previous <= 'z'))) {
      return Hint(M.ErrorPos, "names hold no digits: the name before it ends there; write the "
                              "digits as letters, or quote a terminal, such as 'A1'");
    }
    if (C == '(' || C == ')') {
      return Hint(M.ErrorPos, "parentheses do not group in this notation: use [ ] for an "
                              "option, { } for a repetition or a rule of its own; a quoted "
                              "'" + std::string(1, C) + "' with a definition is a terminal");
    }
    if (C == '_') {
      return Hint(M.ErrorPos, "a name cannot begin with _: begin it with a letter");
    }
    if (C == '"') {
      return Hint(M.ErrorPos, "terminals are quoted with ' (an apostrophe), not with \"");
    }
  }

  // The last node of the last rule that lies before Where.
  const TGrammarNode* LastNodeBefore(TSourcePos Where) const {
    if (LastRule == nullptr) return nullptr;
    const TGrammarNode* Found = nullptr;
    for (const TGrammarNode* N : NodesOf(LastRule)) {
      if (Before(N->Where, Where) && (Found == nullptr || Before(Found->Where, N->Where))) Found = N;
    }
    return Found;
  }

  void Hint(TSourcePos Where, std::string Message) {
    AddFinding(Out, TFindingKind::SlipHint, TSeverity::Note, Where, std::move(Message));
  }

  const TGrammarModel& M;
  std::vector<TDiagnostic>& Out;
  const std::string Text;              // the grammar as the editor holds it
  char ErrorChar;                      // the character at the error's place, or NUL
  char Previous;                       // the one before it, or NUL
  const TGrammarNode* LastRule = nullptr;  // the rule being read when the parser stopped
};

}  // namespace

void CheckGenerationError(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarModel& M = In.Model;
  const std::string Text = M.Source->GrammarText().Contents();
  if (const size_t At = UnclosedComment(Text); At != std::string::npos) {
    AddFinding(Out, TFindingKind::SlipHint, TSeverity::Note,
               TLineCounter(Text).At(static_cast<uint32_t>(At)),
               "this comment is never closed: everything after this @ is skipped; close it "
               "with another @");
  }
  if (M.Outcome == TModelOutcome::Generated) return;
  if (M.Outcome == TModelOutcome::WriteError && NamesUndefinedRule(In, M.ErrorMsg)) return;
  TDiagnostic& D = AddFinding(Out, TFindingKind::GenerationError, TSeverity::Error, M.ErrorPos,
                              M.ErrorMsg);
  D.Details.push_back(M.Outcome == TModelOutcome::TreeError
                          ? "the generator stops reading the grammar here"
                          : "the generator stops writing the code here");
  TSlipFinder(In, Out).Run();
}
