// BuildModel: one generation of a text into memory, with the shared state of the last run
// put back afterwards.
#include "analysis/grammar_model.h"

#include <new>

#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"

namespace {

// The shared state of a generation, kept while a model is built and put back after.
class TSavedGenerationState {
public:
  // The copied shared_ptr keeps the last run's tree alive while the build puts its own in
  // CurrentTree.
  TSavedGenerationState()
      : Error(GenError), Msg(GenErrorMsg), Pos(GenErrorPos), Rules(RuleList),
        Window(CompiledWindow), Tree(CurrentTree), Style(OutputStyle) {}
  // Runs on each way out of BuildModel's try block, a failed allocation included.
  ~TSavedGenerationState() {
    GenError = Error;
    GenErrorMsg = std::move(Msg);
    GenErrorPos = Pos;
    RuleList = Rules;
    CompiledWindow = Window;
    CurrentTree = std::move(Tree);
    OutputStyle = Style;
  }
  TSavedGenerationState(const TSavedGenerationState&) = delete;
  TSavedGenerationState& operator=(const TSavedGenerationState&) = delete;

private:
  bool Error;
  std::string Msg;
  TSourcePos Pos;
  TGrammarNode* Rules;
  TGrammarSource* Window;
  std::shared_ptr<TGrammarTree> Tree;
  uint8_t Style;
};

// Reads Text into Model's tree, and, with Generate, writes its code: into memory when
// KeepCode, else only counted, as the checks read the tree and the run's outcome alone.
bool MakeModel(const std::string& Title, std::string Text, uint8_t Style, bool Generate,
               bool KeepCode, TGrammarModel& Model) noexcept {
  try {
    TSavedGenerationState Saved;
    Model = TGrammarModel{};
    Model.Source = std::make_unique<TModelSource>(Title, std::move(Text));
    Model.Style = Style;
    OutputStyle = Style;
    BuildTree(*Model.Source);
    Model.Tree = CurrentTree;
    if (GenError) {
      Model.Outcome = TModelOutcome::TreeError;
    } else if (Generate) {
      std::string Dir, Name, Ext;
      FSplit(Title, Dir, Name, Ext);
      if (KeepCode) {
        TMemorySink Output;
        GenerateCode(*Model.Source, Output, Name);
        Model.Code.assign(Output.Text());
      } else {
        TCountingSink Output;
        GenerateCode(*Model.Source, Output, Name);
      }
      if (GenError) Model.Outcome = TModelOutcome::WriteError;
    }
    Model.ErrorMsg = GenErrorMsg;
    Model.ErrorPos = GenErrorPos;
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

bool BuildModel(const std::string& Title, std::string Text, uint8_t Style, bool KeepCode,
                TGrammarModel& Model) noexcept {
  return MakeModel(Title, std::move(Text), Style, true, KeepCode, Model);
}

bool ParseModel(const std::string& Title, std::string Text, TGrammarModel& Model) noexcept {
  return MakeModel(Title, std::move(Text), OutputStyle, false, false, Model);
}
