// Test helpers for the code writers: one whole generation (BuildTree + GenerateCode into
// memory) with its outcome, and the output's lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "tests/grammar/grammar_fixture.h"

struct TGenerated {
  bool TreeError = false;              // BuildTree failed; nothing was written
  bool Error = false;                  // GenError after the whole run
  std::string Message;                 // GenErrorMsg
  TSourcePos Where;                    // GenErrorPos
  std::string Text;                    // the output, CR LF line ends
  std::vector<std::string> Lines;      // the output split at CR LF
};

// Line ends "\n" of Grammar become CR LF, as the editor holds them.
inline std::string WithCrLf(std::string_view Grammar) {
  std::string Text;
  for (char C : Grammar) {
    if (C == '\n') Text.push_back('\r');
    Text.push_back(C);
  }
  return Text;
}

inline std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  for (std::size_t End; (End = Text.find("\r\n", Start)) != std::string::npos; Start = End + 2) {
    Lines.push_back(Text.substr(Start, End - Start));
  }
  if (Start < Text.size()) Lines.push_back(Text.substr(Start) + "<no line end>");
  return Lines;
}

// Generates from Grammar (exact bytes) with the given output style; Lines is filled
// unless the output is only looked at as a whole.
inline TGenerated GenerateFrom(const std::string& Grammar, int Style = 0,
                               std::string_view Name = "T", bool SplitIntoLines = true) {
  TGenerated Result;
  TGrammarFixture Window(Grammar);
  OutputStyle = static_cast<uint8_t>(Style);
  BuildTree(Window);
  if (GenError) {
    Result.TreeError = true;
  } else {
    TMemorySink Sink;
    GenerateCode(Window, Sink, Name);
    Result.Text = Sink.Text();
  }
  Result.Error = GenError;
  Result.Message = GenErrorMsg;
  Result.Where = GenErrorPos;
  if (SplitIntoLines) Result.Lines = SplitLines(Result.Text);
  OutputStyle = 0;
  return Result;
}

// The lines of a program after the "end;" of AfficheErreur: the rule procedures.
inline std::vector<std::string> ProcedureLines(const TGenerated& Generated) {
  const auto& L = Generated.Lines;
  for (std::size_t I = 0; I + 2 < L.size(); ++I) {
    if (L[I] == "procedure AfficheErreur(PErreur : string);") {
      return {L.begin() + static_cast<std::ptrdiff_t>(I + 3), L.end()};
    }
  }
  return {};
}

// The lines, each followed by "\n".
inline std::string Joined(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + "\n";
  return Text;
}

// The rule procedures written for a grammar (a program; "\n" becomes CR LF), lines joined
// by "\n".
inline std::string Procedures(const std::string& Grammar) {
  return Joined(ProcedureLines(GenerateFrom(WithCrLf(Grammar))));
}
