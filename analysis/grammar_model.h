// TGrammarModel: a grammar read from a text on its own, with the outcome a generation of
// it would have, made without touching the shared state of the last generation run
// (RuleList, CurrentTree, CompiledWindow, the error state), so the workbench can check,
// try or draw the text of any window while the inspectors keep showing the last run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grammar/grammar_node.h"
#include "grammar/grammar_source.h"

// The text as a grammar source of its own; its tables are the model's.
class TModelSource final : public TGrammarSource {
public:
  TModelSource(std::string ATitle, std::string AText)
      : Title(std::move(ATitle)), Text(std::move(AText)) {}
  std::string GrammarTitle() const override { return Title; }
  const TTextBuffer& GrammarText() const override { return Text; }

private:
  std::string Title;
  TStringBuffer Text;
};

// How a generation of the text ends.
enum class TModelOutcome : uint8_t {
  Generated,                           // tree built and code written without error
  TreeError,                           // the scanner or parser stopped (BuildTree's error)
  WriteError,                          // the code writers set an error
};

struct TGrammarModel {
  std::unique_ptr<TModelSource> Source; // the text, its PonctuationList and KeyWordsList
  std::shared_ptr<TGrammarTree> Tree;  // the nodes; Tree->First is the first rule
  TModelOutcome Outcome = TModelOutcome::Generated;
  std::string ErrorMsg;                // GenErrorMsg of the run, empty when generated
  TSourcePos ErrorPos;                 // GenErrorPos of the run
  std::string Code;                    // the generated source (CR LF lines), when asked for
  uint8_t Style = 0;                   // OutputStyle the code was written with

  const TGrammarNode* FirstRule() const { return Tree ? Tree->First : nullptr; }
  // The first rule named Name in this model's tree, or nullptr.
  const TGrammarNode* FindRule(std::string_view Name) const {
    return Tree ? Tree->FindRule(Name) : nullptr;
  }
};

// Reads Text (CR LF line ends, as the editor holds it) and writes its code in Style (0
// program, 1 unit) into memory; KeepCode keeps that text in the model. The shared
// generation state is as it was before the call. Name is the grammar's file name without
// directory and extension, used in the code's heading. False only when memory failed.
bool BuildModel(const std::string& Title, std::string Text, uint8_t Style, bool KeepCode,
                TGrammarModel& Model) noexcept;
// The same up to the tree: the text is read, no code is written, so Outcome is Generated
// or TreeError and a WriteError is never found. What a picture of the rules needs, at the
// cost of the scan alone.
bool ParseModel(const std::string& Title, std::string Text, TGrammarModel& Model) noexcept;
