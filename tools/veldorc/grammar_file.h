// TGrammarFile: a grammar file loaded as the editor loads it, for each mode of veldorc;
// and the exit statuses and refusals that the modes share.
#pragma once

#include <string>
#include <string_view>

#include "grammar/grammar_node.h"
#include "grammar/grammar_source.h"

inline constexpr int ExitDone = 0;
inline constexpr int ExitGenError = 1;
inline constexpr int ExitTrouble = 2;       // usage, the grammar file, the output file

class TGrammarFile : public TGrammarSource {
public:
  explicit TGrammarFile(std::string APath) : Path(std::move(APath)) {}
  std::string GrammarTitle() const override { return Path; }
  const TTextBuffer& GrammarText() const override { return Text; }

  // False, with Problem set, when the file cannot be read or is too large. A lone LF
  // becomes CR LF.
  bool Load();
  // Problem on stderr as FileTrouble; ExitTrouble.
  int Trouble() const;

  std::string Problem;                 // what went wrong, without the file's name
  bool HadLoneLf = false;              // Load: some line ended in an LF alone (made CR LF)

private:
  bool ReadAll(std::string& Raw) const;

  std::string Path;
  TStringBuffer Text{""};
};

// A case-sensitive file system keeps names as they are; DOS names were capitals.
bool IsGrammarExtension(std::string_view Ext);
// "veldorc: " and Message on stderr; ExitTrouble.
int Trouble(const std::string& Message);
// A problem with the file at Path, in the form editors read: "PATH: error: Message" on
// stderr, a control character of the name shown as ^ and a letter; ExitTrouble.
int FileTrouble(const std::string& Path, const std::string& Message);
// "PATH:LINE:COL: Msg" on stderr, the control bytes of the name and the message shown as
// ^@, ^A, … so that no byte of the grammar reaches the terminal raw and the line stays
// one line; ExitGenError.
int GrammarError(const std::string& Path, TSourcePos Where, const std::string& Msg);
// The workbench's refusal of Path, a name that does not end in .GRM, as FileTrouble.
int Refused(const std::string& Path);
// The name judged as the workbench judges it, then the file loaded: ExitDone, or the
// refusal or the reading problem on stderr and ExitTrouble. For the modes after generation.
int LoadGrammarFile(TGrammarFile& Grammar);
