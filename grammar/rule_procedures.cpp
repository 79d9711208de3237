// The rule procedures: WriteCodeLine, EmitRule and the walk that nests the procedures
// of referenced rules inside the procedure of the rule that references them first.
#include "grammar/rule_procedures.h"

#include "grammar/alternatives.h"
#include "grammar/generation_state.h"
#include "grammar/output_sink.h"
#include "grammar/output_texts.h"
#include "grammar/symbol_tables.h"

TCodeWriter::TCodeWriter(TOutputSink& AOutput, const TPonctCollection& APonctuation,
                         const TGrammarTree& ATree)
    : Output(AOutput), OutputStart(AOutput.Written()), Ponctuation(APonctuation), Tree(ATree),
      Leads(ATree) {}

bool OutputReachesBound(TCodeWriter& W) {
  if (W.WindingUp) return true;
  if (W.Output.Failed()) {  // what is left could never be written
    W.WindingUp = true;
    return true;
  }
  if (W.Output.Written() - W.OutputStart <= MaxOutputSize) return false;
  W.WindingUp = W.OutputFull = true;
  W.FullAt = W.Writing;
  SetGenError(TooLargeText, W.FullAt);
  return true;
}

void WriteParenCommentLine(TCodeWriter& W, std::string_view Prefix, std::string_view Word,
                           std::string_view Text) {
  W.CommentText.clear();
  AppendComment(W.CommentText, {Word, Text});
  WriteCodeLine(W, Prefix, W.CommentText);
}

void EmitRule(TCodeWriter& W, TGrammarNode* Rule, int Level) {
  TRuleContext Context;
  Context.Level = Level;
  TRuleContext* Outer = W.Context;
  W.Context = &Context;

  Rule->Emitted = true;
  EmitSubRules(W, Rule->Child);
  W.Writing = Rule;
  WriteCommentLine(W, "begin ", "Traite", Rule->Name);
  if (Level == 2) WriteCodeLine(W, "LisSymbole;");  // the first rule reads the first symbol
  EmitGroup(W, Rule->Child, ' ', 0);
  if (Level == 2 && OutputStyle == 0) {
    WriteCodeLine(W, "End.");
  } else {
    WriteCommentLine(W, "end; ", "Traite", Rule->Name);
  }
  W.PendingBlank = true;

  W.Context = Outer;
}

// Depth first, a node before its Child chain and that before its Alternative. A visit
// that leaves GenError set ends there: neither its Child nor its Alternative is walked.
void EmitSubRules(TCodeWriter& W, const TGrammarNode* Node) {
  if (Node == nullptr) return;
  // One stack for the nested walks: each works above the entries of the walks around it.
  std::vector<const TGrammarNode*>& Pending = W.SubRuleWalk;
  const std::size_t Base = Pending.size();
  Pending.push_back(Node);
  while (Pending.size() > Base && !W.WindingUp) {
    const TGrammarNode* N = Pending.back();
    Pending.pop_back();
    if (!N->IsTerminal) {
      EmitSubRuleProc(W, N);
      if (GenError) continue;
    }
    if (N->Alternative != nullptr) Pending.push_back(N->Alternative);
    if (N->Child != nullptr) Pending.push_back(N->Child);
  }
  Pending.resize(Base);
}

void EmitSubRuleProc(TCodeWriter& W, const TGrammarNode* Reference) {
  TGrammarNode* Rule = W.Tree.FindRule(Reference->Name);
  if (Rule == nullptr) {
    SubRuleNotFound(Reference);
    return;
  }
  if (Rule->Emitted) return;
  W.PendingBlank = true;
  WriteCodeLine(W, "procedure Traite", SymbolNameOf(W, Reference->Name, Reference), ";");
  if (GenError) return;
  int Level = W.Context->Level + 2;
  if (Level / 2 - 1 > MaxNesting) {  // the first rule's block stands at level 2
    SetGenError(NestedTooDeeplyText, Reference);
    return;
  }
  EmitRule(W, Rule, Level);
}

void SubRuleNotFound(const TGrammarNode* Reference) {
  SetGenError({"SubRule ", Reference->Name, " not found"}, Reference);
}
