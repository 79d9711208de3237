// The frame of the generated source: heading, type declarations, stubs, footer; and
// GenerateCode, which writes the rule procedures inside it.
#include "grammar/output_frame.h"

#include <memory>
#include <new>
#include <string>

#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/output_sink.h"
#include "grammar/output_texts.h"
#include "grammar/rule_procedures.h"
#include "grammar/symbol_tables.h"

namespace {

constexpr std::string_view EnumIndent = "                   ";  // 19 blanks: column 20

// TString80 and TSymbole: SymbInconnu, the punctuation names in definition order, the key
// words in byte order, SymbFin.
void WriteSymbolTypes(TGrammarSource& Window, TOutputSink& Output) {
  Output.WriteLine("type TString80 = String[80];");
  Output.WriteLine("     TSymbole  = (SymbInconnu,");
  auto Enumerator = [&Output](const auto& Item) {
    Output.WritePieces(0, EnumIndent, "Symb", Item.Name, ",");
  };
  Window.PonctuationList->ForEach(Enumerator);
  CollectKeyWords(RuleList, *Window.KeyWordsList);
  Window.KeyWordsList->ForEach(Enumerator);
  Output.WriteLine({EnumIndent, "SymbFin);"});
}

void WriteHeader(TGrammarSource& Window, TOutputSink& Output, std::string_view Name) {
  bool Unit = OutputStyle == 1;
  if (Unit) {
    Output.WriteLine({"Unit ", Name, ";"});
    Output.WriteLine("");
    Output.WriteLine("Interface");
    Output.WriteLine("uses {TP } Crt;");
    Output.WriteLine("     {OWN}");
    Output.WriteLine("");
    Output.WriteLine("procedure Interprete;");
    Output.WriteLine("");
    Output.WriteLine("Implementation");
    Output.WriteLine("");
  } else {
    Output.WriteLine({"Program ", Name, ";"});
  }
  WriteSymbolTypes(Window, Output);
  Output.WriteLine("var TypeSymbole : TSymbole;");
  Output.WriteLine("");
  Output.WriteLine("procedure LisSymbole;");
  Output.WriteLine("begin");
  Output.WriteLine("end;");
  Output.WriteLine("");
  Output.WriteLine("procedure AfficheErreur(PErreur : string);");
  Output.WriteLine("begin");
  Output.WriteLine("end;");
  if (Unit) {
    Output.WriteLine("");
    Output.WriteLine("procedure Interprete;");
  }
}

// A program ends with its first rule's "End."; a unit gets an empty initialisation part.
void WriteFooter(TOutputSink& Output) {
  if (OutputStyle != 1) return;
  Output.WriteLine("");
  Output.WriteLine("Begin");
  Output.WriteLine("End.");
}

// The tree RuleList belongs to: the newest one, or, for a rule list made without a tree,
// an index of its rules kept in Index.
const TGrammarTree& TreeOfRuleList(TGrammarTree& Index) {
  if (CurrentTree && CurrentTree->First == RuleList) return *CurrentTree;
  Index.First = RuleList;
  for (TGrammarNode* Rule = RuleList; Rule; Rule = Rule->Alternative) Index.AddRule(Rule);
  return Index;
}

}  // namespace

void GenerateCode(TGrammarSource& Window, TOutputSink& Output, std::string_view Name) noexcept {
  try {
    if (!Window.PonctuationList) Window.PonctuationList = std::make_unique<TPonctCollection>();
    if (!Window.KeyWordsList) Window.KeyWordsList = std::make_unique<TKeyWordsCollection>();
    WriteHeader(Window, Output, Name);
    if (RuleList == nullptr) {
      SetGenError(NoRuleText, nullptr);
      return;
    }
    TGrammarTree Index;
    TCodeWriter Writer(Output, *Window.PonctuationList, TreeOfRuleList(Index));
    EmitRule(Writer, RuleList, 2);
    // Later errors replace the message; the one that stopped the output is the one to see.
    if (Writer.OutputFull) SetGenError(TooLargeText, Writer.FullAt);
    if (!GenError) WriteFooter(Output);
  } catch (const std::bad_alloc&) {
    SetGenError(OutOfMemoryText, nullptr);
  }
}
