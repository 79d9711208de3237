// The rule procedure writer: one Traite procedure per rule reached from the first rule,
// nested in the procedure that first references it, written through the indenting
// WriteCodeLine. TCodeWriter holds the state of one GenerateCode call.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"
#include "grammar/group_replay.h"
#include "grammar/lead_terminals.h"
#include "grammar/node_table.h"
#include "grammar/output_sink.h"
#include "grammar/output_texts.h"
#include "grammar/stored_sets.h"
#include "grammar/symbol_tables.h"


// The rule procedure being written; one per EmitRule call.
struct TRuleContext {
  int Level = 0;                       // base indentation; +2 inside a repetition
  int Depth = 0;                       // terminal tests open; 2 columns each
  int IfIndent = 0;                    // extra indentation of if/else bodies
  int CaseIndent = 0;                  // extra indentation of case bodies: set, not added
  int FirstTests = 0;                  // open tests that are an option's first, no error branch
};

// A list of alternatives being written (EmitGroup's arguments).
struct TGroup {
  const TGrammarNode* First;           // first node of the alternative at hand
  char Closer;                         // ends a sequence: ' ' rule body, ']' option, '}' repetition
  int Kind;                            // 0 rule body, 1 option, 2 repetition
};

// The state of one GenerateCode call, shared by the rule-procedure and alternative writers.
struct TCodeWriter {
  TCodeWriter(TOutputSink& AOutput, const TPonctCollection& APonctuation,
              const TGrammarTree& ATree);

  TOutputSink& Output;
  std::size_t OutputStart;             // bytes the sink held before this call
  const TPonctCollection& Ponctuation; // the window's PonctuationList, for SymbolName
  bool PendingBlank = false;           // an empty line is due before the next code line
  TRuleContext* Context = nullptr;     // the innermost running EmitRule's
  TGroup* Group = nullptr;             // the innermost running EmitGroup's
  const TGrammarTree& Tree;            // the tree being written: its rules by name

  // The tree does not change while it is written, so these hold for the whole call.
  TLeadFinder Leads;                   // leading terminals and repetition sets
  TNodeTable<const TGrammarNode*> CloserOf;  // by opening bracket
  TStoredSets StoredSets;              // the sets CollectFirstSymbols walked, by list
  TByteBuffer SetText;                 // the names of the set being walked or written
  const TFirstSymbols* SetTextOf = nullptr;  // the set whose whole text SetText holds
  // The names of a kept walk replayed from a state (no error standing, one standing) in
  // which it set no error, as ",Symb" pieces, and how many it counted: copied wherever it
  // is replayed from that state again.
  struct TWalkText {
    std::string Text;
    int Count;
  };
  std::deque<TWalkText> WalkTexts;     // a deque: the sets' pieces view its texts
  std::vector<uint32_t> WalkTextOf[2]; // by state, by kept walk: 1 + index in WalkTexts;
                                       // 0 not replayed yet; UINT32_MAX it sets an error
  // The walks of the set being walked that were written from their texts, in order: where
  // in SetText, and that text.
  struct TReplayedText {
    std::size_t Begin, End;
    const std::string* Text;
  };
  std::vector<TReplayedText> SetReplays;
  // The last stray bracket of each run of them (EmitSequence), by its first node, for
  // groups closed by "]", by "}" and rule bodies.
  TNodeTable<const TGrammarNode*> StrayRunEnd[3];
  std::vector<const TGrammarNode*> StrayRun;        // the run being followed
  const TGrammarNode* StrayErrorAt = nullptr;       // the stray bracket whose error was set last,
  uint64_t StrayErrorChange = 0;                    // as GenErrorChanges then stood
  TNodeTable<const TStoredSet*> SetAt[2];  // the stored sets by list node, without and
                                           // with an error standing
  const TGrammarNode* Writing = nullptr;  // the symbol being written, for a too large output
  bool OutputFull = false;             // MaxOutputSize reached
  bool WindingUp = false;              // the output is full or its sink failed: nothing more
                                       // is written, and the writers return at once
  const TGrammarNode* FullAt = nullptr;   // the symbol being written when it was reached
  std::string CommentText;             // the comment of the line being written, when it holds "}"
  std::string QuotedText;              // the string literal text of the line being written
  std::string QuotedText2;             // a second one of the same line
  std::string CaseExpected;            // the names of the cases being written, each case's
                                       // after those of the cases around it (EmitCase)
  std::vector<const TGrammarNode*> SubRuleWalk;  // EmitSubRules: nodes still to visit
  TGroupReplays Replays;               // bracket groups kept to be copied when written again
  // Names of the open tests of the running rule, by Depth when opened: one for all rules,
  // as the procedures nested in a rule's are written before its body opens a test.
  std::vector<std::string_view> TestNames;
};

// The symbol's identifier part (SymbolName over the writer's punctuation table).
inline std::string_view SymbolNameOf(TCodeWriter& W, std::string_view Text,
                                     const TGrammarNode* Where) {
  return SymbolName(W.Ponctuation, Text, Where);
}

// Whether the writing winds up: at the first line past MaxOutputSize that sets the error
// "Generated code too large" at the symbol being written, and OutputFull; once the sink
// failed, nothing more is written and the sink's failure is the outcome.
bool OutputReachesBound(TCodeWriter& W);

// One line of a rule procedure, indented by the current context, after the empty line
// that PendingBlank asks for: the pieces one after the other, each a std::string_view or
// what one is made from.
// Inline, so that the pieces' copies unfold at each writer.
template <class... TPieces>
[[gnu::always_inline]] inline void WriteCodeLine(TCodeWriter& W, const TPieces&... Pieces) {
  if (W.Output.Written() - W.OutputStart > MaxOutputSize || W.WindingUp || W.Output.Failed()) {
    if (OutputReachesBound(W)) return;
  }
  if (W.PendingBlank) W.Output.WriteLine("");
  const TRuleContext& C = *W.Context;
  auto Indent = static_cast<std::size_t>(C.Level + 2 * C.Depth + C.IfIndent + C.CaseIndent);
  W.Output.WritePieces(Indent, Pieces...);
  if (!W.Replays.Keeping.empty()) KeepLine(W, {std::string_view(Pieces)...}, Indent, W.PendingBlank);
  W.PendingBlank = false;
}
// The same with Text in a comment of the other kind, for a text that holds "}".
void WriteParenCommentLine(TCodeWriter& W, std::string_view Prefix, std::string_view Word,
                           std::string_view Text);
// A code line of Prefix and then Word and Text as one Pascal comment (AppendComment's
// rules). Word is the generator's own text and holds no "}"; Text comes from the grammar.
// Inline: Prefix and Word are constants at each writer, whose lengths are then known.
[[gnu::always_inline]] inline void WriteCommentLine(TCodeWriter& W, std::string_view Prefix,
                                                   std::string_view Word, std::string_view Text) {
  if (Holds(Text, '}')) {
    WriteParenCommentLine(W, Prefix, Word, Text);
    return;
  }
  WriteCodeLine(W, Prefix, "{", Word, Text, "}");
}

// One rule's block, after the procedures of the rules it references first.
void EmitRule(TCodeWriter& W, TGrammarNode* Rule, int Level);
// Writes the procedures of the rules referenced under Node that are not written yet.
void EmitSubRules(TCodeWriter& W, const TGrammarNode* Node);
// The procedure of the rule that Reference names, unless it is written or being written.
void EmitSubRuleProc(TCodeWriter& W, const TGrammarNode* Reference);
// Sets the error "SubRule NAME not found" at Reference, which names no rule.
void SubRuleNotFound(const TGrammarNode* Reference);
