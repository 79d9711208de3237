// TTrySession: the grammar model and its prepared run, remade when the window's grammar
// text changes; the report's lines, tree and verdict made from one run.
#include "inspectors/try_report.h"

#include <new>

#include "analysis/example_sentences.h"
#include "analysis/grammar_shape.h"

namespace {

// Tree nodes, and trace steps, a report keeps: what a 64 KiB input nests costs a bounded
// memory, however many rules each symbol goes through.
constexpr size_t MaxShown = 150000;
constexpr const char* TraceCutText = "... the trace stops here: the run takes more than 150,000 steps";
constexpr const char* TreeCutText = "... the tree stops here: it has more than 150,000 nodes";

TSourcePos SourcePos(TInputPos Where) { return {Where.Line, Where.Col}; }

std::string PlaceText(TSourcePos Where) {
  return std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
}

// The extra space keeps a gap even after text that fills the width: "3:14" at width 7 becomes 8
// characters, and an 8-character text becomes 9.
std::string Padded(std::string Text, size_t Width) {
  if (Text.size() < Width) Text.resize(Width, ' ');
  return Text + ' ';
}

// A symbol as the grammar writes it: 'x' for punctuation, the key word, and for a class
// key word the text that was read as well.
std::string SymbolText(const TTokenTable& Table, const TInputSymbol& Read) {
  const TGrammarSymbol& Symbol = Table.Symbols()[static_cast<size_t>(Read.Symbol)];
  if (Symbol.IsPonctuation) return "'" + Symbol.Text + "'";
  if (Symbol.Class == TTokenClass::Literal) return Symbol.Text;
  return Symbol.Text + " " + Read.Text;
}

// The rule's Child is the first item of its first alternative, and that item's Alternative link
// leads to the second. A rule with an empty Child counts as having no choice.
bool HasAlternatives(const TGrammarNode* Rule) {
  return Rule->Child != nullptr && Rule->Child->Alternative != nullptr;
}

// An Index outside the symbols, negative or past the last, stands for the end of input, with its
// place and Length 0. Callers can therefore pass a step's or node's index unchecked.
TTryLine SymbolLine(const TTryResult& Run, const TTokenTable& Table, int Index) {
  TTryLine Line;
  if (Index < 0 || static_cast<size_t>(Index) >= Run.Input.Symbols.size()) {
    Line.Text = "end of input";
    Line.Input = SourcePos(Run.Input.End);
    return Line;
  }
  const TInputSymbol& Read = Run.Input.Symbols[static_cast<size_t>(Index)];
  Line.Text = SymbolText(Table, Read);
  Line.Input = SourcePos(Read.Where);
  Line.Length = static_cast<int>(Read.Length);
  return Line;
}

// ---- the report's parts ---------------------------------------------------------------------

void AddSymbols(const TTryResult& Run, const TTokenTable& Table, TTryReport& Report) {
  Report.Symbols.reserve(Run.Input.Symbols.size());
  for (size_t I = 0; I < Run.Input.Symbols.size(); ++I) {
    TTryLine Line = SymbolLine(Run, Table, static_cast<int>(I));
    Line.Text = Padded(PlaceText(Line.Input), 7) + Line.Text + (I < Run.Reads ? "" : "  (not read)");
    Report.Symbols.push_back(std::move(Line));
  }
}

// A rule's procedure as the generated code names it; the first rule is the main block.
std::string ProcedureName(const TGrammarNode* Rule, const TGrammarModel& Model) {
  if (Rule == nullptr) return {};
  return Rule == Model.FirstRule() ? "main block (" + std::string(Rule->Name) + ")" : "Traite" + std::string(Rule->Name);
}

void AddTrace(const TTryResult& Run, const TGrammarModel& Model, const TTokenTable& Table,
              TTryReport& Report) {
  Report.Trace.reserve(Run.Trace.size());
  for (const TTraceStep& Step : Run.Trace) {
    TTryLine Line;
    if (Step.Kind == TTraceKind::Read) {
      TTryLine Read = SymbolLine(Run, Table, Step.Symbol);
      if (Run.Input.Failed && Step.Symbol >= static_cast<int>(Run.Input.Symbols.size())) {
        Read.Text = "error";             // LisSymbole met a character that starts no symbol
        Read.Input = SourcePos(Run.Input.ErrorWhere);
        Read.Length = 1;
      }
      Line = Read;
      Line.Text = "LisSymbole: " + Read.Text;
      if (Read.Input.Line != 0) Line.Text += "  " + PlaceText(Read.Input);
    } else {
      Line.Text = (Step.Kind == TTraceKind::Enter ? "" : "end of ") + ProcedureName(Step.Node, Model);
    }
    if (Step.Node) Line.Grammar = Step.Node->Where;
    Line.Depth = Step.Depth;
    Report.Trace.push_back(std::move(Line));
  }
  if (Run.TraceCut) Report.Trace.push_back({TraceCutText, {}, 0, {}, 0});
}

// The tree from its preorder list: each node under the rule node its Parent names, the
// children of each counted first so that all of them fill one store. A rule is placed in
// the input at the first symbol read below it.
void AddTree(const TTryResult& Run, const TTokenTable& Table, TTryReport& Report) {
  const size_t Count = Run.Tree.size();
  if (Count == 0) return;
  auto ParentOf = [&](size_t I) {
    if (I == Count) return 0;            // the line that says the tree stops, under the root
    const int Parent = Run.Tree[I].Parent;
    return Parent >= 0 && static_cast<size_t>(Parent) < I ? Parent : -1;
  };
  const size_t Made = Count + (Run.TreeCut ? 1 : 0);
  Report.Nodes.resize(Made);
  for (size_t I = 0; I < Made; ++I) {
    if (const int Parent = ParentOf(I); Parent >= 0) ++Report.Nodes[static_cast<size_t>(Parent)].ChildCount;
  }
  uint32_t Next = 0;
  for (TTryNode& Node : Report.Nodes) {
    Node.FirstChild = Next;
    Next += Node.ChildCount;
    Node.ChildCount = 0;
  }
  Report.Children.resize(Next);
  for (size_t I = 0; I < Count; ++I) {
    const TParseNode& Parse = Run.Tree[I];
    TTryNode& Node = Report.Nodes[I];
    if (Parse.Symbol >= 0) {
      Node.Line = SymbolLine(Run, Table, Parse.Symbol);
    } else if (Parse.Grammar != nullptr) {
      Node.Line.Text = Parse.Grammar->Name;
      if (Parse.Alternative > 0 && HasAlternatives(Parse.Grammar))
        Node.Line.Text += ", alternative " + std::to_string(Parse.Alternative);
    }
    if (Parse.Grammar != nullptr) Node.Line.Grammar = Parse.Grammar->Where;
    if (const int Parent = ParentOf(I); Parent >= 0) {
      TTryNode& Above = Report.Nodes[static_cast<size_t>(Parent)];
      Report.Children[Above.FirstChild + Above.ChildCount++] = static_cast<uint32_t>(I);
    }
  }
  if (Run.TreeCut) {
    Report.Nodes[Count].Line.Text = TreeCutText;
    TTryNode& Root = Report.Nodes[0];
    Report.Children[Root.FirstChild + Root.ChildCount++] = static_cast<uint32_t>(Count);
  }
  for (size_t I = Count; I-- > 0;) {
    TTryNode& Node = Report.Nodes[I];
    if (Run.Tree[I].Symbol >= 0) continue;
    for (uint32_t C = 0; C < Node.ChildCount; ++C) {
      const TTryNode& Child = Report.Nodes[Report.Children[Node.FirstChild + C]];
      if (Child.Line.Input.Line != 0) {
        Node.Line.Input = Child.Line.Input;
        Node.Line.Length = Child.Line.Length;
        break;
      }
    }
  }
}

// The rule whose text holds Where: the last rule that begins before it.
const TGrammarNode* RuleAround(const TGrammarModel& Model, TSourcePos Where) {
  const TGrammarNode* Around = nullptr;
  for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative) {
    bool Before = Rule->Where.Line < Where.Line ||
                  (Rule->Where.Line == Where.Line && Rule->Where.Col <= Where.Col);
    if (Before && (Around == nullptr || Rule->Where.Line >= Around->Where.Line)) Around = Rule;
  }
  return Around;
}

void SetVerdict(const TTryResult& Run, const TGrammarModel& Model, TTryReport& Report) {
  if (Run.Outcome == TTryOutcome::Accepted) {
    Report.Verdict = TTryVerdict::Accepted;
    Report.Summary = "Accepted";
    Report.Detail = std::to_string(Run.Input.Symbols.size()) + " symbols read: the input is a "
                    "sentence of the grammar.";
    Report.Place = "Enter on a line shows it in the input, F4 in the grammar.";
    return;
  }
  const TTryError& Error = Run.Error;
  Report.Verdict = TTryVerdict::InputError;
  Report.ErrorInput = SourcePos(Error.Where);
  // Found is an index into the symbols. When it names none of them, as at the end of input,
  // ErrorLength stays 0.
  if (Error.Found >= 0 && static_cast<size_t>(Error.Found) < Run.Input.Symbols.size())
    Report.ErrorLength = static_cast<int>(Run.Input.Symbols[static_cast<size_t>(Error.Found)].Length);
  Report.Summary = "Error at " + PlaceText(Report.ErrorInput);
  Report.Detail = Error.Message;
  if (Run.Outcome == TTryOutcome::LexicalError)
    Report.Place = "LisSymbole reads the grammar's punctuation, key words and the classes below.";
  if (Error.Decision == nullptr) return;
  Report.ErrorGrammar = Error.Decision->Where;
  const TGrammarNode* Rule = RuleAround(Model, Error.Decision->Where);
  Report.Place = "Decided in " + (Rule ? std::string(Rule->Name) + " " : std::string()) + "at " +
                 PlaceText(Error.Decision->Where) + " of the grammar: F4 shows it there.";
}

// How many lines of Input are each a sentence by themselves, when there are two or more
// and no other line holds a symbol; 0 otherwise. Only a few lines are looked at.
int SentenceLines(const TTryGrammar& Grammar, const std::string& Input) {
  constexpr int MaxLines = 50;
  int Lines = 0;
  for (size_t From = 0; From < Input.size();) {
    size_t End = Input.find('\n', From);
    if (End == std::string::npos) End = Input.size();
    const std::string_view Line(Input.data() + From, End - From);
    From = End + 1;
    if (Line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    TTryResult One;
    if (++Lines > MaxLines || !TryRun(Grammar, Line, {false, false, false}, One) ||
        One.Outcome != TTryOutcome::Accepted) {
      return 0;
    }
  }
  return Lines >= 2 ? Lines : 0;
}

void SetGrammarError(const TGrammarModel& Model, TTryReport& Report) {
  Report.Verdict = TTryVerdict::GrammarError;
  Report.Summary = "Grammar error";
  Report.Detail = PlaceText(Model.ErrorPos) + ": " + ShownText(Model.ErrorMsg);
  Report.ErrorGrammar = Model.ErrorPos;
  Report.Place = "The grammar has to generate before it can be tried; F4 shows the place.";
}

// Nothing typed yet: how to begin.
void SetEmptyInput(TTryReport& Report) {
  // Verdict is left alone: Run has just reset the report, so it stays NotRun.
  Report.Summary = "Empty input";
  Report.Detail = "Type a sentence of the grammar above: it runs after a pause, or at once with F9.";
  Report.Place = "Alt+M shows the shortest sentences; Enter puts one, or all, in the input.";
}

}  // namespace

// ---- session --------------------------------------------------------------------------------

bool TTrySession::SetGrammar(const std::string& ATitle, const std::string& GrammarText,
                             const TTokenClassChoices& Classes) noexcept {
  if (Holds(ATitle, GrammarText, Classes)) return true;
  // Grammar was made from Model, so it goes before Model is rebuilt. It also makes Holds false
  // after a failure, so the next call with the same text tries again.
  Grammar.reset();
  try {
    Text = GrammarText;
    Title = ATitle;
    Choices = Classes;
  } catch (const std::bad_alloc&) {
    return false;
  }
  // A grammar error is not a failure here: Model keeps its message and position, and Run reports
  // them when Generated() is false.
  if (!BuildModel(Title, Text, 0, false, Model)) return false;
  Grammar = MakeTryGrammar(Model, Choices);
  return Grammar != nullptr;
}

bool TTrySession::Run(const std::string& Input, TTryReport& Report) const noexcept {
  try {
    Report = TTryReport{};
    if (Grammar == nullptr) return false;
    if (!Grammar->Generated()) {
      SetGrammarError(Model, Report);
      return true;
    }
    if (Input.find_first_not_of(" \t\r\n") == std::string::npos) {
      SetEmptyInput(Report);
      return true;
    }
    TTryResult Result;
    TTryOptions Options;
    Options.Trace = true;
    Options.MaxRecorded = MaxShown;
    if (!TryRun(*Grammar, Input, Options, Result)) return false;
    const TTokenTable& Table = Grammar->Tokens();
    AddSymbols(Result, Table, Report);
    AddTrace(Result, Model, Table, Report);
    Result.Trace = {};                   // made into lines: no need to hold both
    AddTree(Result, Table, Report);
    SetVerdict(Result, Model, Report);
    if (Result.Error.EndExpected) {
      if (const int Lines = SentenceLines(*Grammar, Input)) {
        Report.Place = "Each of the " + std::to_string(Lines) +
                       " lines is a sentence by itself; together they are not one.";
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::vector<TTryLine> TTrySession::Examples(int Count, std::string& Why,
                                            TSourcePos& NoneAt) const noexcept {
  std::vector<TTryLine> Lines;
  Why.clear();
  NoneAt = {};
  if (!Generated()) return Lines;
  try {
    TExampleSearch Found;
    if (!SearchExamples(*Grammar, Count, Found)) return Lines;
    for (std::string& Sentence : Found.Sentences)
      Lines.push_back(TTryLine{std::move(Sentence), {}, 0, {}});
    Why = Lines.empty() ? NoExampleText(*Grammar, Found) : BoundedSearchText(Found, Count);
    if (Found.RejectedAt != nullptr) NoneAt = Found.RejectedAt->Where;
  } catch (const std::bad_alloc&) {
    Lines.clear();
  }
  return Lines;
}

// Punctuation is left out, as it has no class to choose. Unlike Run and Examples, this lets a
// memory failure reach the caller.
std::vector<std::pair<std::string, TTokenClass>> TTrySession::KeyWordClasses() const {
  std::vector<std::pair<std::string, TTokenClass>> Classes;
  if (Grammar == nullptr) return Classes;
  for (const TGrammarSymbol& Symbol : Grammar->Tokens().Symbols())
    if (!Symbol.IsPonctuation) Classes.emplace_back(Symbol.Text, Symbol.Class);
  return Classes;
}
