// veldorc --try: the try run of one grammar on one input file, printed as an outline of
// the parse tree or as the trace; --examples: the grammar's shortest sentences. The token
// classes come from NAME.TRY beside the grammar, as the Try window keeps them.
#include "tools/veldorc/try_mode.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <unordered_map>

#include "analysis/example_sentences.h"
#include "analysis/try_file.h"
#include "analysis/try_indent.h"
#include "analysis/try_run.h"
#include "dos/fsplit.h"
#include "dos/open_regular.h"
#include "dos/read_up_to.h"
#include "tools/veldorc/grammar_file.h"

namespace {

// 16 MiB, 16,777,216 bytes; an input of just this size is still accepted.
constexpr size_t MaxInputSize = size_t{16} << 20;

std::string PlaceText(TInputPos Where) {
  return std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
}

// The whole of a regular file, or of standard input for "-"; false with errno set.
bool ReadInput(const std::string& Name, std::string& Text) {
  const int Descriptor = Name == "-" ? STDIN_FILENO : OpenRegularFile(Name, O_RDONLY);
  if (Descriptor < 0) return false;
  // The size tests below rely on Text being longer than the limit when the input is.
  bool Read = ReadUpTo(Descriptor, MaxInputSize, Text);
  // Saved here because close may change errno. An input that is too long was read without an
  // error, so EFBIG is put in to give the caller a reason.
  const int ReadErrno = Read && Text.size() > MaxInputSize ? EFBIG : errno;
  Read = Read && Text.size() <= MaxInputSize;
  // Standard input was not opened here, so it is left open.
  if (Descriptor != STDIN_FILENO) close(Descriptor);
  errno = ReadErrno;
  return Read;
}

// The grammar at Path loaded and prepared with the classes of its NAME.TRY; ExitDone, or
// the exit status to end with (the trouble or the grammar's error already printed).
int Prepare(const std::string& Path, uint8_t Style, TGrammarModel& Model,
            std::unique_ptr<TTryGrammar>& Grammar) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  if (!IsGrammarExtension(Ext)) return Refused(Path);
  TGrammarFile File(Path);
  if (!File.Load()) return File.Trouble();
  TTryFile Saved;
  std::string Problem;
  if (!LoadTryFile(TryFileName(Path), Saved, Problem)) return Trouble(Problem);
  if (!BuildModel(Path, File.GrammarText().Contents(), Style, false, Model) ||
      !(Grammar = MakeTryGrammar(Model, Saved.Classes))) {
    return FileTrouble(Path, "not enough memory to read the grammar");
  }
  if (!Grammar->Generated()) return GrammarError(Path, Model.ErrorPos, Model.ErrorMsg);
  return ExitDone;
}

// The symbols LisSymbole gave the parser, then those after the error it never read.
void PrintSymbols(const TTryGrammar& Grammar, const TTryResult& Result) {
  const TTokenized& Input = Result.Input;
  for (size_t I = 0; I < Input.Symbols.size(); ++I) {
    const TInputSymbol& S = Input.Symbols[I];
    const TGrammarSymbol& G = Grammar.Tokens().Symbols()[static_cast<size_t>(S.Symbol)];
    std::cout << PlaceText(S.Where) << ' ' << G.Enumerator << " \"" << S.Text << '"'
              << (I < Result.Reads ? "\n" : " (not read)\n");
  }
  std::cout << '\n';
}

// A terminal's leaf: the input's text, after the grammar's name when that differs.
std::string LeafText(const TTryResult& Result, const TParseNode& Node) {
  // A negative Symbol means that no input symbol belongs to the node, so there is no text or place
  // to show.
  if (Node.Symbol < 0) return std::string(Node.Grammar->Name);
  const TInputSymbol& S = Result.Input.Symbols[static_cast<size_t>(Node.Symbol)];
  std::string Text = "\"" + S.Text + "\" " + PlaceText(S.Where);
  // A "+" that the grammar also calls + prints as "+" 1:3; a 42 read for a terminal named number
  // prints as number "42" 1:3.
  return S.Text == Node.Grammar->Name ? Text : std::string(Node.Grammar->Name) + " " + Text;
}

void PrintTree(const TTryResult& Result) {
  std::unordered_map<const TGrammarNode*, int> Alternatives;  // by rule
  for (const TParseNode& Node : Result.Tree) {
    std::cout << TryIndent(Node.Depth);
    if (Node.Symbol >= 0 || !Node.Grammar->IsRule) {
      std::cout << LeafText(Result, Node) << '\n';
      continue;
    }
    std::cout << Node.Grammar->Name;
    auto [Counted, New] = Alternatives.try_emplace(Node.Grammar, 0);
    if (New) {  // counted once per rule: a rule may have thousands
      for (const TGrammarNode* A = Node.Grammar->Child; A != nullptr; A = A->Alternative) ++Counted->second;
    }
    if (Node.Alternative == 0) {
      std::cout << " (no alternative taken)";
    } else if (Counted->second > 1) {
      std::cout << " (alternative " << Node.Alternative << " of " << Counted->second << ')';
    }
    std::cout << '\n';
  }
}

void PrintTrace(const TTryResult& Result) {
  for (const TTraceStep& Step : Result.Trace) {
    std::cout << TryIndent(Step.Depth);
    switch (Step.Kind) {
      case TTraceKind::Enter:
        std::cout << "enter " << Step.Node->Name << '\n';
        break;
      case TTraceKind::Leave:
        std::cout << "leave " << Step.Node->Name << '\n';
        break;
      case TTraceKind::Read: {
        std::cout << "LisSymbole";
        if (Step.Node != nullptr) std::cout << " after \"" << Step.Node->Name << "\"";
        std::cout << ": ";
        if (Step.Symbol < static_cast<int>(Result.Input.Symbols.size())) {
          const TInputSymbol& S = Result.Input.Symbols[static_cast<size_t>(Step.Symbol)];
          std::cout << '"' << S.Text << "\" " << PlaceText(S.Where) << '\n';
        } else {
          std::cout << (Result.Input.Failed ? "error" : "end of input") << '\n';
        }
        break;
      }
    }
  }
}

}  // namespace

int TryMode(const std::string& Path, const TTryModeOptions& Options) {
  TGrammarModel Model;
  std::unique_ptr<TTryGrammar> Grammar;
  if (const int Status = Prepare(Path, Options.Style, Model, Grammar); Status != ExitDone) {
    return Status;
  }
  std::string Input;
  if (!ReadInput(Options.Input, Input)) {
    return FileTrouble(Options.Input, std::string("cannot read: ") + OpenFailureText(errno));
  }
  TTryResult Result;
  if (!TryRun(*Grammar, Input, {Options.Trace, !Options.Trace}, Result)) {
    return FileTrouble(Options.Input, "not enough memory to run the grammar on it");
  }
  if (Options.Tokens) PrintSymbols(*Grammar, Result);
  if (Options.Trace) {
    PrintTrace(Result);
  } else {
    PrintTree(Result);
  }
  std::cout.flush();
  if (Result.Outcome == TTryOutcome::Accepted) return ExitDone;
  if (const TGrammarNode* Decision = Result.Error.Decision) {
    std::cerr << Path << ':' << Decision->Where.Line << ':' << Decision->Where.Col
              << ": note: the generated parser decides here\n";
  }
  const std::string InputName = Options.Input == "-" ? "<stdin>" : Options.Input;
  std::cerr << InputName << ':' << PlaceText(Result.Error.Where) << ": error: "
            << Result.Error.Message << '\n';
  return ExitGenError;
}

int ExamplesMode(const std::string& Path, int Count, uint8_t Style) {
  TGrammarModel Model;
  std::unique_ptr<TTryGrammar> Grammar;
  if (const int Status = Prepare(Path, Style, Model, Grammar); Status != ExitDone) return Status;
  TExampleSearch Found;
  if (!SearchExamples(*Grammar, Count, Found)) {
    return FileTrouble(Path, "not enough memory to search for sentences");
  }
  for (const std::string& Sentence : Found.Sentences) std::cout << Sentence << '\n';
  std::cout.flush();
  if (const std::string Bounded = BoundedSearchText(Found, Count); !Bounded.empty()) {
    std::cerr << Path << ": note: " << Bounded << '\n';
  }
  if (Count <= 0 || !Found.Sentences.empty()) return ExitDone;
  const TGrammarNode* At = Found.RejectedAt != nullptr ? Found.RejectedAt : Model.FirstRule();
  std::cerr << Path << ':' << At->Where.Line << ':' << At->Where.Col
            << ": error: " << NoExampleText(*Grammar, Found) << '\n';
  return ExitGenError;
}
