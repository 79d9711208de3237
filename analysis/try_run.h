// The try run: the generated parser's run on the symbols of a sample input, decision by
// decision as the written Pascal takes them (the leading terminals and repetition sets of
// grammar/lead_terminals.h, the same nesting of tests and error branches), with the parse
// tree it makes, its trace and its first error. The Try window, the example sentences and
// veldorc --try run it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/grammar_model.h"
#include "analysis/try_stacks.h"
#include "analysis/try_tokens.h"

class TTryPlan;

// A grammar prepared for runs: its symbols with the token classes in force, and its rule
// bodies turned once into the decisions the generated code makes. Made from a model that
// must outlive it unchanged.
class TTryGrammar {
public:
  ~TTryGrammar();
  TTryGrammar(const TTryGrammar&) = delete;
  TTryGrammar& operator=(const TTryGrammar&) = delete;

  const TGrammarModel& Model() const { return *ModelOf; }
  const TTokenTable& Tokens() const { return Table; }
  // The model generated without error: runs can be made. Otherwise every run ends with
  // the grammar's own error (Model().ErrorMsg at Model().ErrorPos).
  bool Generated() const { return Plan != nullptr; }
  const TTryPlan* PlanOf() const { return Plan.get(); }

private:
  friend std::unique_ptr<TTryGrammar> MakeTryGrammar(const TGrammarModel&,
                                                     const TTokenClassChoices&) noexcept;
  TTryGrammar() = default;
  const TGrammarModel* ModelOf = nullptr;
  TTokenTable Table;
  std::unique_ptr<TTryPlan> Plan;
};

// The prepared grammar, or nullptr when memory failed.
std::unique_ptr<TTryGrammar> MakeTryGrammar(const TGrammarModel& Model,
                                            const TTokenClassChoices& Choices) noexcept;

// How a run ended.
enum class TTryOutcome : uint8_t {
  Accepted,                            // the first rule's body ended at the end of the input
  SyntaxError,                         // a test failed where the code reports it
  LexicalError,                        // LisSymbole met a character that starts no symbol
  EndlessLoop,                         // a repetition's body ran without reading a symbol
  EndlessRecursion,                    // a rule called itself again before reading a symbol
  GrammarError,                        // the grammar does not generate
  TooDeep,                             // more nested rule calls than the run keeps
};

// One node of the parse tree, in preorder: a rule's node, then what it read and called.
struct TParseNode {
  const TGrammarNode* Grammar = nullptr;  // the rule node, or the terminal's node
  int Symbol = -1;                     // terminals: index in the input's symbols; rules: -1
  int Alternative = 0;                 // rules: the alternative of its body taken, from 1;
                                       // 0 when the run stopped before the choice
  int Parent = -1;                     // index of the rule node above; -1 for the root
  int Depth = 0;                       // 0 for the root, the first rule
};

enum class TTraceKind : uint8_t {
  Enter,                               // a rule's procedure (the first rule: the main block)
  Leave,                               // its end
  Read,                                // LisSymbole
};

// One step of the trace, in the order the generated code makes them.
struct TTraceStep {
  TTraceKind Kind = TTraceKind::Read;
  const TGrammarNode* Node = nullptr;  // Enter, Leave: the rule; Read: the terminal read
                                       // past (nullptr for the first LisSymbole)
  int Symbol = -1;                     // Read: index of the symbol now current; the
                                       // input's symbol count at the end of the input
  int Depth = 0;                       // rule procedures active around the step
};

// The first error of a run.
struct TTryError {
  TInputPos Where;                     // in the input: the symbol found, or the end
  int Found = -1;                      // index of the symbol found; the symbol count: the end
  std::string ParserText;              // what the generated code reports: "X attendu", ...
  std::vector<int> Expected;           // table symbols with which the generated code would
                                       // read on there (each tried in the found one's place),
                                       // in the order first tested; when accepted, those
                                       // with which it would have gone on at the end
  bool EndExpected = false;            // the input ending there would have been accepted
  const TGrammarNode* Decision = nullptr;  // the grammar node whose test it is
  std::string Message;                 // the whole message: found, expected, (ParserText)
};

// With TTryOptions::Children: how the run on the input with one expected symbol more
// ends, had from the state where that symbol was tried instead of by a new run.
struct TTryChild {
  TTryOutcome Outcome = TTryOutcome::GrammarError;  // with the current symbol the end
  int Step = 0;                        // TTryResult::EndState of that run: the step it goes
  int Stack = 0;                       // on with, and its returns numbered in the runner's
                                       // Stacks()
};

struct TTryResult {
  TTryOutcome Outcome = TTryOutcome::GrammarError;
  TTokenized Input;                    // the symbols of the input
  std::vector<TParseNode> Tree;        // preorder; empty for a grammar error
  std::vector<TTraceStep> Trace;       // filled when asked for
  bool TreeCut = false;                // the tree, or the trace, stops at MaxRecorded
  bool TraceCut = false;
  TTryError Error;                     // all but Accepted
  uint32_t Reads = 0;                  // LisSymbole calls made, up to the error included
  size_t Steps = 0;                    // steps of the plan taken, the expected symbols' tries included
  // With TTryOptions::EndState: the parser's state right after the LisSymbole that met the
  // end of the input (the step it goes on with, then the step each open call returns to);
  // the run from there depends on nothing else. Empty when the run stopped before.
  std::vector<int> EndState;
  std::vector<TTryChild> Children;     // with TTryOptions::Children: one for each of
                                       // Error.Expected, in its order
};

struct TTryOptions {
  bool Trace = false;                  // record the trace
  bool Tree = true;                    // record the parse tree
  bool Expected = true;                // find TTryError::Expected and EndExpected
  bool EndState = false;               // record TTryResult::EndState
  bool Children = false;               // with Expected: record TTryResult::Children
  size_t MaxRecorded = SIZE_MAX;       // tree nodes, and trace steps, recorded at most
  bool Message = true;                 // write TTryError::Message
};

// Nested rule calls a run keeps; one more ends it (TooDeep).
inline constexpr size_t MaxTryCalls = 100000;

// The calls that return without reading, learnt by the runs of one prepared grammar and
// kept from run to run by a caller that makes many (the checks' proofs). The way a rule's
// procedure goes from its start depends only on the symbol current there until it reads
// one, so a call of that rule with that symbol that once came back without reading comes
// back so again and is passed over. Only runs that record nothing use it (no tree,
// trace, expected symbols or end state).
class TTryCallMemo {
public:
  bool Returns(int Rule, int Symbol) const { return Known.contains(Key(Rule, Symbol)); }
  void Keep(int Rule, int Symbol) { Known.insert(Key(Rule, Symbol)); }

private:
  static uint64_t Key(int Rule, int Symbol) {
    return static_cast<uint64_t>(static_cast<uint32_t>(Rule)) << 32 | static_cast<uint32_t>(Symbol);
  }
  std::unordered_set<uint64_t> Known;  // by rule and current symbol
};

struct TTryRunMemory;

// Runs of one prepared grammar made one after another, as the example search makes them:
// the tables of a run are made once, and what the walks past the end of an input learn
// (the verdict from a step and its open calls, the way of a rule called there) is kept for
// the runs after, so that a child costs a few steps however much of the grammar lies
// between it and its verdict.
class TTryRunner {
public:
  explicit TTryRunner(const TTryGrammar& AGrammar) noexcept;
  ~TTryRunner();
  TTryRunner(const TTryRunner&) = delete;
  TTryRunner& operator=(const TTryRunner&) = delete;

  // As TryRunSymbols; the children's returns are numbered in Stacks().
  bool Run(TTokenized Input, const TTryOptions& Options, TTryResult& Result,
           TTryCallMemo* Calls = nullptr) noexcept;
  TTryStacks& Stacks() { return StackChains; }

private:
  const TTryGrammar& Grammar;
  TTryStacks StackChains;
  std::unique_ptr<TTryRunMemory> Memory;  // made by the first run; dropped when memory failed
};

// Reads Input into symbols and runs the grammar's parser on them. False only when memory
// failed.
bool TryRun(const TTryGrammar& Grammar, std::string_view Input, const TTryOptions& Options,
            TTryResult& Result) noexcept;
// The same on symbols already read; with Calls, the calls known to come back without
// reading are passed over, and those that do are learnt. Children are made by a runner.
bool TryRunSymbols(const TTryGrammar& Grammar, TTokenized Input, const TTryOptions& Options,
                   TTryResult& Result, TTryCallMemo* Calls = nullptr) noexcept;

// What the run met at its end: the symbol's text quoted, or "end of input".
std::string FoundText(const TTryResult& Result);
// The message of the run's outcome (TTryError::Message): for a syntax error the symbol
// found, the symbols expected and, in parentheses, the generated parser's own text; empty
// when accepted.
std::string TryErrorMessage(const TTryGrammar& Grammar, const TTryResult& Result);
