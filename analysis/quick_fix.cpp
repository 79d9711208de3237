// Which rewrite mends which finding, and the check of each rewrite before it is offered:
// the text is read back and checked again, and its language compared with the old one.
#include "analysis/quick_fix.h"

#include <algorithm>
#include <new>

#include "analysis/finding.h"
#include "analysis/grammar_checks.h"
#include "analysis/grammar_rewriter.h"
#include "analysis/language_proof.h"
#include "analysis/punctuation_names.h"
#include "analysis/rule_rewrites.h"
#include "grammar/symbol_tables.h"

namespace {

constexpr size_t MaxWays = 32;         // alternatives a written-out list may reach
constexpr size_t MaxRounds = 4;        // levels of calls written out
constexpr std::string_view UndefinedPonctuation = "Undefined ponctuation: ";
constexpr std::string_view InvalidMetasymbol = "Invalid metasymbol. [ or { expected";

bool Refuse(TQuickFix& Fix, std::string Why) {
  Fix.Refusal = std::move(Why);
  Fix.Edits.clear();
  return false;
}

// Whether the model stopped where a definition's "." was left out: the "=" of the next
// definition read where an element should stand.
bool StopLeftOut(const TGrammarModel& Model, const TGrammarText& Text) {
  if (Model.Outcome != TModelOutcome::TreeError || Model.ErrorMsg != InvalidMetasymbol) return false;
  const size_t At = Text.OffsetOf(Model.ErrorPos);
  return At != std::string::npos && Text.Text()[At] == '=';
}

class TFixMaker {
public:
  // With WriteOut, alternatives that begin alike are written out through their calls and
  // groups before they are factored, even where they already begin with the same symbol.
  TFixMaker(const TGrammarModel& AModel, const TDiagnostic& AFinding, TQuickFix& AFix, bool AWriteOut)
      : Model(AModel), Finding(AFinding), Fix(AFix), Rewriter(AModel), WriteOut(AWriteOut) {}

  // False, with the refusal, when no fix can be made.
  bool Make() {
    Fix = TQuickFix{};
    Fix.Where = Finding.Where;
    switch (static_cast<TFindingKind>(Finding.HelpContext)) {
      case TFindingKind::LeftRecursion:
        return LeftRecursion();
      case TFindingKind::AlternativesConflict:
        return CommonBeginning();
      case TFindingKind::DecisionMismatch:
        return LeadingCalls();
      case TFindingKind::FirstRuleCalled:
        return NewFirstRule();
      case TFindingKind::UnreachableRule:
      case TFindingKind::RuleDefinedTwice:
        return RemoveDefinition();
      case TFindingKind::GenerationError:
      case TFindingKind::SlipHint:
        return Slip();
      default:
        return Refuse(Fix, "no rewrite is known for this finding");
    }
  }

private:
  // ---- left recursion ------------------------------------------------------------------

  bool LeftRecursion() {
    Fix.Reason.clear();
    const int R = Rewriter.RuleAt(Finding.Where);
    if (R < 0) return Refuse(Fix, "the call is not in a rule's first definition");
    TSyntaxRule Rule = Rewriter.Rule(R);
    const auto Direct = [&](const TSyntaxWay& W) {
      return !W.empty() && W[0].Kind == TItemKind::Symbol && W[0].IsCall && W[0].Name == Rule.Name;
    };
    const bool IsDirect = std::any_of(Rule.Ways.begin(), Rule.Ways.end(), Direct);
    Fix.Kind = IsDirect ? TFixKind::DirectLeftRecursion : TFixKind::IndirectLeftRecursion;
    Fix.Title = "remove the left recursion of " + Named(Rule.Name);
    if (!IsDirect) {
      std::string Why;
      const auto LeadsBack = [&](const TSyntaxItem& Call) {
        return Call.Name != Rule.Name && Reaches(Call.Name, Rule.Name);
      };
      if (!ExpandLeadingCalls(Rule.Ways, Bodies(), LeadsBack, false, MaxRounds, MaxWays, Why)) {
        return Refuse(Fix, "the cycle cannot be written out: " + Why);
      }
      if (!std::any_of(Rule.Ways.begin(), Rule.Ways.end(), Direct)) {
        return Refuse(Fix, "the cycle passes a part that can match nothing, or a bracket, before "
                           "the call: write that part out by hand first");
      }
      Fix.Reason = "the calls that lead back to " + Named(Rule.Name) + " are replaced by the "
                   "alternatives of the rules they call, which says the same; then ";
    }
    Fix.Reason += Rule.Name + " = " + Rule.Name + " A | B . derives B followed by any number of "
                  "A, as " + Rule.Name + " = B { A } . does";
    std::vector<TSyntaxRule> Added;
    std::string Why;
    if (!RemoveDirectLeftRecursion(Rule, Rewriter.Names(), Added, Why)) return Refuse(Fix, Why);
    // The alternatives gathered in the rules it adds may begin alike: factored at once.
    for (size_t A = 0, Made = Added.size(); A < Made; ++A) {
      std::vector<TSyntaxRule> More;
      FactorBeginnings(Added[A].Ways, Added[A].Name, Rewriter.Names(), More);
      Added.insert(Added.end(), More.begin(), More.end());
    }
    return Rewrite(R, Rule, Added);
  }

  // Whether a leading call of From reaches Target (From itself counts) through the
  // first items of the alternatives.
  bool Reaches(const std::string& From, const std::string& Target) {
    std::vector<std::string> Work{From}, Seen{From};
    while (!Work.empty()) {
      const std::string Name = Work.back();
      Work.pop_back();
      if (Name == Target) return true;
      const std::vector<TSyntaxWay>* Body = Rewriter.Body(Name);
      if (Body == nullptr) continue;
      for (const TSyntaxWay& Way : *Body) {
        if (Way.empty() || Way[0].Kind != TItemKind::Symbol || !Way[0].IsCall) continue;
        if (std::find(Seen.begin(), Seen.end(), Way[0].Name) != Seen.end()) continue;
        Seen.push_back(Way[0].Name);
        Work.push_back(Way[0].Name);
      }
    }
    return false;
  }

  TRuleBodies Bodies() {
    return [this](const std::string& Name) { return Rewriter.Body(Name); };
  }

  // ---- common beginnings and leading calls ---------------------------------------------

  bool CommonBeginning() {
    Fix.Kind = TFixKind::CommonBeginning;
    int L = -1;
    size_t W = 0;
    if (!Rewriter.WayAt(Finding.Where, L, W)) return Refuse(Fix, "the alternative was not found");
    return Factor(L, "the alternatives that begin alike are joined: A B | A C says what A ( B | C ) "
                     "would, and the notation groups alternatives in a rule of their own");
  }

  bool LeadingCalls() {
    Fix.Kind = TFixKind::LeadingCalls;
    int L = Rewriter.GroupAt(Finding.Where);
    size_t W = 0;
    if (L < 0 && !Rewriter.WayAt(Finding.Where, L, W)) {
      return Refuse(Fix, "the terminal has the text of the group's end; only another text for it "
                         "mends this, and that changes the language");
    }
    return Factor(L, "each leading call is replaced by the alternatives of the rule it calls, "
                     "until terminals lead, so the generated code tests them; that says the same");
  }

  // Writes out the leading calls of list L (all of them for a decision mismatch, those of
  // the alternatives whose beginnings differ for a conflict), then factors.
  bool Factor(int L, std::string Reason) {
    const TListShape& List = Rewriter.Shape().Lists[static_cast<size_t>(L)];
    TSyntaxRule Rule = Rewriter.Rule(List.Rule);
    std::vector<TSyntaxWay>* Ways = Rewriter.ListWays(Rule, L);
    if (Ways == nullptr) return Refuse(Fix, "the group was not found");
    Fix.Title = Fix.Kind == TFixKind::CommonBeginning
                    ? "factor the common beginning out of " + ListText(Rewriter.Shape(), L)
                    : "write out the leading calls of " + ListText(Rewriter.Shape(), L);
    Fix.Reason = std::move(Reason);
    // Alternatives of a left-recursive rule begin alike through the recursion: removing
    // it mends them.
    if (LeftRecursive(Rule.Name)) return LeftRecursion();
    std::vector<TSyntaxRule> Added;
    if (JoinLoneOptions(*Ways)) {
      Fix.Title = "join the options that make up alternatives of " + ListText(Rewriter.Shape(), L) + " into one";
      Fix.Reason = "alternatives that can each match nothing say it once as one option: [ A ] | [ B ] "
                   "is [ A | B ]";
      return Rewrite(List.Rule, Rule, Added);
    }
    if (Fix.Kind == TFixKind::CommonBeginning && !WriteOut &&
        FactorBeginnings(*Ways, Rule.Name, Rewriter.Names(), Added)) {
      return Rewrite(List.Rule, Rule, Added);
    }
    // The beginnings are reached through calls or past a group: written out first, a
    // call that leads back to its own rule excepted.
    std::string Why;
    const auto NotRecursive = [&](const TSyntaxItem& Call) { return !LeftRecursive(Call.Name); };
    if (!ExpandLeadingCalls(*Ways, Bodies(), NotRecursive, true, MaxRounds, MaxWays, Why)) return Refuse(Fix, Why);
    const auto ThroughRecursion = std::find_if(Ways->begin(), Ways->end(), [&](const TSyntaxWay& W) {
      return !W.empty() && W[0].Kind == TItemKind::Symbol && W[0].IsCall && LeftRecursive(W[0].Name);
    });
    if (ThroughRecursion != Ways->end()) {
      return Refuse(Fix, "the alternatives begin alike through " + Named((*ThroughRecursion)[0].Name) +
                         ", which is left-recursive: remove its left recursion first");
    }
    FactorBeginnings(*Ways, Rule.Name, Rewriter.Names(), Added);
    // Written out, the rules the factoring adds are written out and factored in turn, so
    // that what follows a common beginning cannot begin alike through a call either.
    for (size_t R = 0; WriteOut && R < Added.size() && R < MaxRounds * 2; ++R) {
      if (!ExpandLeadingCalls(Added[R].Ways, Bodies(), NotRecursive, true, MaxRounds, MaxWays, Why)) {
        return Refuse(Fix, Why);
      }
      std::vector<TSyntaxRule> More;
      FactorBeginnings(Added[R].Ways, Added[R].Name, Rewriter.Names(), More);
      Added.insert(Added.end(), More.begin(), More.end());
    }
    return Rewrite(List.Rule, Rule, Added);
  }

  // Whether the rule calls itself first, through its leading calls.
  bool LeftRecursive(const std::string& Name) {
    const std::vector<TSyntaxWay>* Body = Rewriter.Body(Name);
    if (Body == nullptr) return false;
    for (const TSyntaxWay& Way : *Body) {
      if (!Way.empty() && Way[0].Kind == TItemKind::Symbol && Way[0].IsCall && Reaches(Way[0].Name, Name)) return true;
    }
    return false;
  }

  // ---- the first rule, removals ---------------------------------------------------------

  bool NewFirstRule() {
    Fix.Kind = TFixKind::NewFirstRule;
    const TGrammarShape& Shape = Rewriter.Shape();
    if (Shape.Rules.empty()) return Refuse(Fix, "the grammar has no rule");
    const std::string Old(Shape.Rules[0].Node->Name);
    const std::string Name = Rewriter.Names().Make(Old, "start");
    Fix.Title = "add a first rule " + Named(Name) + " that calls " + Named(Old);
    Fix.Reason = Name + " = " + Old + " . derives what " + Old + " derives; " + Named(Old) +
                 " becomes an ordinary procedure that any rule can call";
    TSyntaxRule Start{Name, {{CallOf(Old)}}};
    const std::string Line = RuleText(Start, Rewriter.Text().LineBreak());
    Rewriter.InsertBeforeFirstRule(Line, Fix.Edits);
    Fix.After.push_back(Line);
    return true;
  }

  bool RemoveDefinition() {
    Fix.Kind = TFixKind::RemoveRule;
    const TGrammarShape& Shape = Rewriter.Shape();
    const TGrammarNode* Node = nullptr;
    for (const TRuleShape& Rule : Shape.Rules) {
      if (Rule.Node->Where == Finding.Where) Node = Rule.Node;
    }
    for (const TGrammarNode* Again : Shape.Repeated) {
      if (Again->Where == Finding.Where) Node = Again;
    }
    if (Node == nullptr) return Refuse(Fix, "the definition was not found");
    const bool Second = static_cast<TFindingKind>(Finding.HelpContext) == TFindingKind::RuleDefinedTwice;
    Fix.Title = (Second ? "remove the unused second definition of " : "remove the unreachable rule ") +
                Named(Node->Name);
    Fix.Reason = Second ? "the generator reads only the first definition of a name"
                        : "no sentence of the first rule passes through it";
    Fix.Before.push_back(Rewriter.DefinitionText(Node));
    Rewriter.Remove(Node, Fix.Edits);
    // An unreachable name goes with every definition of it: the next would take its place.
    for (const TGrammarNode* Again : Shape.Repeated) {
      if (Second || Again == Node || Again->Name != Node->Name) continue;
      Fix.Before.push_back(Rewriter.DefinitionText(Again));
      Rewriter.Remove(Again, Fix.Edits);
    }
    return true;
  }

  // ---- the generation's own slips --------------------------------------------------------

  bool Slip() {
    if (Model.ErrorMsg.starts_with(UndefinedPonctuation)) return DefinePunctuation();
    if (StopLeftOut(Model, Rewriter.Text())) return AddStop();
    return Refuse(Fix, "no rewrite is known for this finding");
  }

  bool DefinePunctuation() {
    Fix.Kind = TFixKind::DefinePunctuation;
    Fix.Title = "define the punctuation the rules use";
    Fix.Reason = "a definition names a punctuation symbol for the generated code; the language "
                 "stays as it is";
    const TPonctCollection& Defined = *Model.Source->PonctuationList;
    for (std::string_view Symbol : Rewriter.Shape().TerminalNames) {
      if (Symbol.empty() || !IsPonctChar(Symbol[0]) || Defined.FindSymbol(Symbol) != nullptr) continue;
      if (Symbol.find_first_of("\r\n") != std::string_view::npos || Symbol.find('\'', 1) != std::string_view::npos) {
        continue;  // no quoted text can hold it
      }
      const std::string Line = "'" + std::string(Symbol) + "' = " +
                               Rewriter.Names().Make(PunctuationWord(Symbol), "") + " .";
      Rewriter.InsertBeforeFirstRule(Line, Fix.Edits);
      Fix.After.push_back(Line);
    }
    if (Fix.Edits.empty()) return Refuse(Fix, "the symbol cannot be written as a quoted text");
    return true;
  }

  bool AddStop() {
    Fix.Kind = TFixKind::AddStop;
    Fix.Title = "end the definition before the next one with \".\"";
    Fix.Reason = "the rule before ran on into the next definition, whose name it took for an element";
    const std::string& Text = Rewriter.Text().Text();
    size_t At = Rewriter.Text().OffsetOf(Model.ErrorPos);  // on the "=" after the next name
    while (At > 0 && std::string_view(" \t\r\n").find(Text[At - 1]) != std::string_view::npos) --At;
    while (At > 0 && Rewriter.Text().SymbolEnd(At - 1) == At && Text[At - 1] != '\'' &&
           std::string_view(" \t\r\n@").find(Text[At - 1]) == std::string_view::npos) {
      --At;  // back to the name's first character
    }
    while (At > 0 && std::string_view(" \t\r\n").find(Text[At - 1]) != std::string_view::npos) --At;
    Fix.Edits.push_back({At, 0, " ."});
    const size_t Begin = Rewriter.Text().LineBegin(At), End = Rewriter.Text().LineEndAt(At);
    Fix.Before.push_back(Text.substr(Begin, End - Begin));
    Fix.After.push_back(Text.substr(Begin, At - Begin) + " ." + Text.substr(At, End - At));
    return true;
  }

  // ---- the edits of a rewritten rule ------------------------------------------------------

  bool Rewrite(int R, const TSyntaxRule& Rule, const std::vector<TSyntaxRule>& Added) {
    const std::string Break(Rewriter.Text().LineBreak());
    Fix.Before.push_back(Rewriter.DefinitionText(Rewriter.Shape().Rules[static_cast<size_t>(R)].Node));
    Fix.After.push_back(RuleText(Rule, Break));
    for (const TSyntaxRule& New : Added) Fix.After.push_back(RuleText(New, Break));
    Rewriter.Replace(R, Rule, Added, Fix.Edits);
    return true;
  }

  const TGrammarModel& Model;
  const TDiagnostic& Finding;
  TQuickFix& Fix;
  TGrammarRewriter Rewriter;
  const bool WriteOut;
};

// ---- the check of a fix ------------------------------------------------------------------

size_t Count(const std::vector<TDiagnostic>& Findings, uint16_t Kind) {
  return static_cast<size_t>(std::count_if(Findings.begin(), Findings.end(), [&](const TDiagnostic& D) {
    return D.HelpContext == Kind && D.Severity != TSeverity::Note;
  }));
}

size_t Errors(const std::vector<TDiagnostic>& Findings) {
  return static_cast<size_t>(std::count_if(Findings.begin(), Findings.end(),
                                           [](const TDiagnostic& D) { return D.Severity == TSeverity::Error; }));
}

bool Later(TSourcePos A, TSourcePos B) { return A.Line > B.Line || (A.Line == B.Line && A.Col > B.Col); }

// Reads the fixed text back; refuses the fix when it does not do what it says.
bool Verify(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
            const TDiagnostic& Finding, TQuickFix& Fix) {
  TGrammarModel After;
  std::vector<TDiagnostic> Now;
  const std::string Text = ApplyEdits(Model.Source->GrammarText().Contents(), Fix.Edits);
  if (!BuildModel(Model.Source->GrammarTitle(), Text, Model.Style, false, After) || !CheckGrammar(After, Now)) {
    throw std::bad_alloc();
  }
  if (Fix.Kind == TFixKind::AddStop || Fix.Kind == TFixKind::DefinePunctuation) {
    const bool Moved = After.Outcome == TModelOutcome::Generated || After.ErrorMsg != Model.ErrorMsg ||
                       Later(After.ErrorPos, Model.ErrorPos);
    return Moved || Refuse(Fix, "the rewritten grammar still stops at the same error");
  }
  if (After.Outcome == TModelOutcome::TreeError) return Refuse(Fix, "the rewritten grammar does not read: " + After.ErrorMsg);
  if (Count(Now, Finding.HelpContext) >= Count(Findings, Finding.HelpContext)) {
    return Refuse(Fix, "the rewrite would not remove the finding");
  }
  if (Errors(Now) > Errors(Findings)) {
    const auto Added = std::find_if(Now.begin(), Now.end(), [&](const TDiagnostic& D) {
      return D.Severity == TSeverity::Error &&
             std::none_of(Findings.begin(), Findings.end(), [&](const TDiagnostic& Was) {
               return Was.Severity == TSeverity::Error && Was.HelpContext == D.HelpContext;
             });
    });
    return Refuse(Fix, "the rewrite would add an error" + (Added == Now.end() ? std::string() : ": " + Added->Message));
  }
  TLanguageBounds Quick;
  Quick.Length = 6;
  Quick.Cap = 4000;
  Quick.Samples = 100;
  Quick.SampleMax = 20;
  const TLanguageComparison Same = CompareLanguages(Model, After, Quick);
  if (!Same.Same) return Refuse(Fix, "the rewrite would change the language: " + Same.Difference);
  return true;
}

}  // namespace

bool IsFixable(const TGrammarModel& Model, const TDiagnostic& Finding) {
  switch (static_cast<TFindingKind>(Finding.HelpContext)) {
    case TFindingKind::LeftRecursion:
    case TFindingKind::AlternativesConflict:
    case TFindingKind::DecisionMismatch:
    case TFindingKind::UnreachableRule:
    case TFindingKind::RuleDefinedTwice:
      return Finding.Severity != TSeverity::Note;
    case TFindingKind::FirstRuleCalled:
      return true;
    case TFindingKind::GenerationError:
    case TFindingKind::SlipHint:
      return Model.Source && (Model.ErrorMsg.starts_with(UndefinedPonctuation) ||
                              StopLeftOut(Model, TGrammarText(Model.Source->GrammarText().Contents())));
    default:
      return false;
  }
}

bool FixOfFinding(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
                  const TDiagnostic& Finding, TQuickFix& Fix) noexcept {
  if (!Model.Source || !Model.Source->PonctuationList || !IsFixable(Model, Finding)) return false;
  try {
    // A common beginning factored where it stands may only move the conflict into the
    // rule it adds, when what follows begins alike through calls: then written out first.
    if (TFixMaker(Model, Finding, Fix, false).Make() && !Verify(Model, Findings, Finding, Fix) &&
        Fix.Kind == TFixKind::CommonBeginning) {
      TQuickFix Again;
      if (TFixMaker(Model, Finding, Again, true).Make() && Verify(Model, Findings, Finding, Again)) Fix = std::move(Again);
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
