// GenerateRunnable: the runnable program's frame around its pieces (the input and the
// scanner, the error report, the parse tree, the rule procedures, the main program).
#include "grammar/runnable_program.h"

#include <algorithm>
#include <new>

#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "grammar/output_texts.h"
#include "grammar/runnable_report.h"
#include "grammar/runnable_rules.h"
#include "grammar/runnable_scanner.h"
#include "grammar/runnable_symbols.h"
#include "grammar/runnable_texts.h"
#include "grammar/runnable_tree.h"

namespace {

constexpr std::string_view EnumIndent = "                   ";  // 19 blanks, as the skeleton's

bool IsWordChar(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

bool SameIgnoringCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    if ((A[I] | 0x20) != (B[I] | 0x20) || IsWordChar(A[I]) != IsWordChar(B[I])) return false;
  }
  return true;
}

// Whether Code, outside its comments and strings, uses Word as an identifier (as Pascal
// compares them, ignoring case).
bool UsesWord(std::string_view Code, std::string_view Word) {
  for (size_t I = 0; I < Code.size();) {
    const char C = Code[I];
    if (C == '{') {
      I = std::min(Code.find('}', I), Code.size()) + 1;
    } else if (C == '(' && I + 1 < Code.size() && Code[I + 1] == '*') {
      I = std::min(Code.find("*)", I + 2), Code.size()) + 2;
    } else if (C == '\'') {
      I = std::min(Code.find('\'', I + 1), Code.size()) + 1;
    } else if (IsWordChar(C)) {
      size_t End = I;
      while (End < Code.size() && IsWordChar(Code[End])) ++End;
      if (SameIgnoringCase(Code.substr(I, End - I), Word)) return true;
      I = End;
    } else {
      ++I;
    }
  }
  return false;
}

// The heading names the program after the grammar, unless the program uses that name for
// something of its own (Texte, Arret, ...): Pascal would take it for a duplicate, so the
// heading, which a program may leave out, is then only a comment.
void AppendHeading(std::string& Out, std::string_view Name, std::string_view Code) {
  if (UsesWord(Code, Name)) {
    AppendLine(Out, 0, "{Program " + std::string(Name) + "; the program uses the name itself}");
  } else {
    AppendLine(Out, 0, "Program " + std::string(Name) + ";");
  }
  AppendLines(Out, R"({ The parser of the grammar as a program that runs, written by VELDOR: the
  skeleton's TSymbole and Traite procedures, with what makes them run added
  around them, each part marked by a comment: the input, the scanner (in
  LisSymbole), the error report (in AfficheErreur), the parse tree and the
  main program. Run it as
    )" + std::string(Name) + R"( [-t] [-s] [FILE]
  It reads FILE, or standard input without one, and exits 0 when the input is
  accepted; otherwise it writes the first error on standard error as
  FILE:LINE:COL: error: found ..., expected ... (the parser's own text) and
  exits 1. -t prints the parse tree, -s the symbols first. A compiler of your
  own grows from here: your code goes into the Traite procedures, beside the
  symbols they read. })");
}

void AppendSymbolTypes(std::string& Out, const TRunnableSymbols& Symbols) {
  AppendLine(Out, 0, "type TString80 = String[80];");
  AppendLine(Out, 0, "     TSymbole  = (SymbInconnu,");
  for (const TRunnableSymbol& S : Symbols.All) AppendLine(Out, 0, Cat({EnumIndent, S.Enumerator, ","}));
  AppendLine(Out, 0, Cat({EnumIndent, "SymbFin);"}));
  AppendLine(Out, 0, "var TypeSymbole : TSymbole;");
}

constexpr std::string_view MainText = R"(
{ ---------------------------------------------------------------------------
  The main program: the options, the input, a run of the parser, and its first
  error. With -s a first run without the tree counts the symbols read, so that their
  list comes before the tree. }
var ArbreDemande : Boolean;               { -t }
    SymbolesDemandes : Boolean;           { -s }
    N : Longint;                          { the symbols the parser read }
    TamponSortie : array[1..16384] of Char;

procedure LitParametres;
var I : Integer;
    P : string;
begin
  ArbreDemande := False;
  SymbolesDemandes := False;
  NomEntree := '';
  for I := 1 to ParamCount do
  begin
    P := ParamStr(I);
    if (NomEntree = '') and (P = '-t') then ArbreDemande := True
    else if (NomEntree = '') and (P = '-s') then SymbolesDemandes := True
    else if (NomEntree = '') and (P <> '') and ((P[1] <> '-') or (P = '-')) then NomEntree := P
    else Abandonne('usage: ' + ParamStr(0) + ' [-t] [-s] [FILE]');
  end;
  if (NomEntree = '') or (NomEntree = '-') then NomEntree := '<stdin>';
end;

procedure Depart;                         { a new run from the first character }
var S : TSymbole;
    N : Integer;
begin
  AuDebut;
  Lectures := 0;
  Arret := False;
  TypeSymbole := SymbInconnu;
  Texte := '';
  LigneFin := 1;
  ColonneFin := 1;
  NbEcartes := 0;
  EcartesA := -1;
  for S := SymbInconnu to SymbFin do EcarteA[S] := -1;
  Profondeur := 0;
  EnAttente := 0;
  for N := 1 to NbRegles do Actif[N] := -1;
end;

procedure PasDErreur;                     { before the run whose error is reported }
begin
  Erreur := ErreurAucune;
  ErreurMot := False;
  FinAttendue := False;
  NbAttendus := 0;
  Essai := False;
end;

{ -s: the symbols, one a line, those after the first Lus marked as not read, then an
  empty line. }
procedure ListeSymboles(Lus : Longint);
var N : Longint;
begin
  Depart;
  LisSymbole;
  N := 1;
  while not Arret and (TypeSymbole <> SymbFin) do
  begin
    Write(LigneSymbole, ':', ColonneSymbole, ' ', NomSymbole(TypeSymbole), ' "', Texte, '"');
    if N > Lus then Write(' (not read)');
    Writeln;
    LisSymbole;
    Inc(N);
  end;
  Writeln;
end;

procedure Analyse;                        { one run of the parser over the whole input }
begin
  Depart;
  Traite)";

constexpr std::string_view MainEndText = R"(;
  if Arret then Exit;
  EssaiFini := Essai;
  if Essai then EssaiLit := TypeSymbole = SymbFin
  else if TypeSymbole <> SymbFin then AfficheErreur('end of input expected');
end;

function LitLaSuite(S : TSymbole) : Boolean;  { the code reads on with S at the error }
begin
  Essai := True;
  SymboleEssaye := S;
  LectureEssayee := ErreurLectures;
  EssaiLit := False;
  EssaiFini := False;
  Analyse;
  Essai := False;
  LitLaSuite := EssaiLit;
end;

procedure TrouveAttendus;                 { the symbols expected at a syntax error }
var Notes : array[1..NbSymboles] of TSymbole;
    NbNotes, I : Integer;
begin
  Arbre := False;
  NbNotes := 0;
  if LitLaSuite(SymbInconnu) then;        { no test takes it: the tests note what they want }
  FinAttendue := not TrouveFin and EssaiFini;  { nor the end: it goes that way too }
  if EcartesA = ErreurLectures then
    for I := 1 to NbEcartes do
    begin
      Inc(NbNotes);
      Notes[NbNotes] := Ecartes[I];
    end;
  for I := 1 to NbNotes do
    if LitLaSuite(Notes[I]) then
    begin
      Inc(NbAttendus);
      Attendus[NbAttendus] := Notes[I];
    end;
end;

begin
  OuvreErreurs;
  SetTextBuf(Output, TamponSortie);
  LitParametres;
  LitEntree;
  PasDErreur;
  Arbre := ArbreDemande and not SymbolesDemandes;
  Analyse;
  if SymbolesDemandes then
  begin
    N := Lectures;
    ListeSymboles(N);
    PasDErreur;
    Arbre := ArbreDemande;
    Analyse;
  end;
  if Erreur = ErreurSyntaxe then TrouveAttendus;
  if Erreur <> ErreurAucune then
  begin
    Flush(Output);  { the tree so far goes first where both outputs go to one file }
    EcritErreur;
    Close(Erreurs);
    Halt(1);
  end;
end.
)";

void WriteProgram(TGrammarSource& Window, TOutputSink& Output, std::string_view Name,
                  const TWordClassOf& ClassOf) {
  const TRunnableSymbols Symbols = RunnableSymbols(Window, ClassOf);
  TRunnableRules Rules = WriteRunnableRules(*CurrentTree, RuleList, *Window.PonctuationList);
  std::string Out;
  AppendSymbolTypes(Out, Symbols);
  AppendRunnableInput(Out);
  AppendRunnableSymbolState(Out);
  AppendRunnableSymbolNames(Out, Symbols);
  AppendRunnableTreeLines(Out, Rules.Rules);
  AppendRunnableReport(Out);
  AppendRunnableScanner(Out, Symbols);
  AppendRunnableTreeCalls(Out);
  AppendLines(Out, R"(
{ ---------------------------------------------------------------------------
  The rule procedures: one for each rule the first rule reaches, nested in the
  procedure of the rule that first calls it, as in the skeleton. TypeSymboleEst
  tests the current symbol as "TypeSymbole = ..." would, and remembers it for the
  error's list of expected symbols. }
)");
  if (Rules.EmptySet) {
    AppendLine(Out, 0, "const EnsembleVide : set of TSymbole = [];  { a repetition no symbol begins }");
    AppendLine(Out, 0, "");
  }
  Out += Rules.Code;
  AppendLines(Out, MainText);
  Out.pop_back();
  Out.pop_back();  // the call of the first rule's procedure goes on this line
  Out += SymbolName(*Window.PonctuationList, RuleList->Name, RuleList);
  AppendLines(Out, MainEndText);
  std::string Heading;
  AppendHeading(Heading, Name, Out);
  Output.WriteBytes(Heading);
  Output.WriteBytes(Out);
}

}  // namespace

void GenerateRunnable(TGrammarSource& Window, TOutputSink& Output, std::string_view Name,
                      const TWordClassOf& ClassOf) noexcept {
  try {
    TMemorySink Skeleton;
    GenerateCode(Window, Skeleton, Name);
    if (GenError || Skeleton.Failed()) {
      Output.WriteBytes(Skeleton.Text());
      return;
    }
    WriteProgram(Window, Output, Name, ClassOf);
  } catch (const std::bad_alloc&) {
    SetGenError(OutOfMemoryText, nullptr);
  }
}
