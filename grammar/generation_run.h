// RunGeneration: one Generate command, from finding the grammar window to the error box.
// The steps are written here once; the workbench and veldorc supply the user interface.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "grammar/grammar_node.h"

class TGrammarSource;
class TOutputSink;

// What a front end shows and does during a run. The workbench implements it with its
// windows and message boxes; veldorc with stderr and exit codes.
class TGenerationUI {
public:
  virtual ~TGenerationUI() = default;
  // The grammar window that answers cmFindGrammar on the current window, or nullptr.
  virtual TGrammarSource* FindGrammar() = 0;
  // Whether the title's extension names a grammar file: exactly ".GRM".
  virtual bool IsGrammarExtension(std::string_view Ext) const { return Ext == ".GRM"; }
  // Builds and inserts the progress window "Generating" (reads OutputStyle itself).
  virtual void OpenProgress(const std::string& FileText, const std::string& DirText) = 0;
  virtual void ShowProgress(const std::string& Text, bool WaitHint) = 0;
  // Takes events and discards them up to a key press or a mouse press, discarded too.
  virtual void WaitForKeyOrClick() = 0;
  // Removes and destroys the progress window.
  virtual void CloseProgress() = 0;
  // An error box (mfError + mfOKButton) with Text; 3 centres a line, 13 breaks one.
  virtual void ShowError(const std::string& Text) = 0;
  // The run's error: GenErrorMsg and where it lies ({0, 0}: nowhere). By default the error
  // box with the message centred.
  virtual void ShowGenError(const std::string& Msg, TSourcePos Where);
  // Why Path may not be written, beyond the grammar itself (the sink refuses that); empty when
  // it may.
  virtual std::string OutputRefusal(const std::string& /*Path*/) { return {}; }
  // The output file Path could not be created or written; Reason says why.
  virtual void ShowOutputFailure(const std::string& Path, const std::string& Reason) = 0;
  // Refreshes the open inspectors of the compiled grammar: punctuation, key words, tree.
  virtual void RefreshInspectors() = 0;
  // Enables Syntax Tree, Ponctuation, Key Words and Make.
  virtual void EnableCommands() = 0;
};

// How a run ended.
enum class TGenerationOutcome {
  Refused,        // no grammar window, or its name does not end in .GRM
  TreeError,      // BuildTree set GenError; no output file made
  OutputFailed,   // the output file could not be created or written
  WriteError,     // GenerateCode set GenError; the file holds what was written
  Done,
};

// Progress and message texts, exactly as shown.
inline constexpr const char* NameRefusalText =
    "\x03" "Cannot perform Generation.\x0D\x03.GRM file required";
inline constexpr const char* BuildingText = "Building Tree ...";
inline constexpr const char* WritingText = "Writing Code ... ";
inline constexpr const char* DoneText = "Done.            ";

// What writes the output file: GenerateCode, or another style's writer with the same
// contract (errors in GenError, the output's own failure left in the sink).
using TCodeGenerator = std::function<void(TGrammarSource& Window, TOutputSink& Output,
                                          std::string_view Name)>;

TGenerationOutcome RunGeneration(TGenerationUI& UI);
// The same run with Generate writing the output file.
TGenerationOutcome RunGeneration(TGenerationUI& UI, const TCodeGenerator& Generate);
