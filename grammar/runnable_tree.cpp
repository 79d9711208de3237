// The parse tree's Pascal: the rules' names and alternative counts written from the
// grammar, and the fixed procedures that print the tree and guard the rule calls.
#include "grammar/runnable_tree.h"

#include "grammar/runnable_texts.h"

namespace {

constexpr std::string_view TreeLinesText = R"(
{ ---------------------------------------------------------------------------
  The parse tree, printed as the parse goes when -t is given: a rule's line once its
  alternative is chosen (or the run stopped before), each symbol read below it, two
  columns further in per rule procedure running, up to 30, then the depth in brackets. }
var Arbre : Boolean;                      { print the tree in this run }
    Profondeur : Longint;                 { rule procedures running }
    EnAttente : Integer;                  { the rule whose line waits for its alternative }
    ProfondeurAttente : Longint;          { its depth }
    Actif : array[1..NbRegles] of Longint;  { by rule: Lectures when its innermost call
                                              began; -1 when none runs }

procedure Retrait(N : Longint);           { the indentation of depth N: two blanks a
                                            level up to 30, deeper the depth as a number }
begin
  if N <= 30 then Write('' : 2 * N)
  else Write('' : 60, '[', N, '] ');
end;

procedure EcritRegle(N, Alternative : Integer; P : Longint);  { rule N's line at depth P }
begin
  Retrait(P);
  Write(NomRegle(N));
  if Alternative = 0 then Write(' (no alternative taken)')
  else if AlternativesDe(N) > 1 then
    Write(' (alternative ', Alternative, ' of ', AlternativesDe(N), ')');
  Writeln;
end;

procedure FinDeLArbre;                    { the run stopped: a waiting rule took none }
begin
  if EnAttente <> 0 then EcritRegle(EnAttente, 0, ProfondeurAttente);
  EnAttente := 0;
end;
)";

constexpr std::string_view TreeCallsText = R"(
{ ---------------------------------------------------------------------------
  What the rule procedures call around their bodies, for the tree and to stop a run
  that would never end: a rule called again before a symbol was read (the procedure
  would recurse until the stack overflows), a repetition that goes round without
  reading one. }
function Entre(N : Integer; var Avant : Longint) : Boolean;  { rule N's procedure begins }
begin
  Entre := False;
  if Arret then Exit;
  if Actif[N] = Lectures then
  begin
    Arrete(ErreurRecursion, NomRegle(N));
    Exit;
  end;
  if Profondeur >= MaxAppels then
  begin
    Arrete(ErreurProfondeur, '');
    Exit;
  end;
  if Arbre then
    if AlternativesDe(N) = 0 then EcritRegle(N, 0, Profondeur)
    else
    begin
      EnAttente := N;
      ProfondeurAttente := Profondeur;
    end;
  Avant := Actif[N];
  Actif[N] := Lectures;
  Inc(Profondeur);
  Entre := True;
end;

procedure Sortie(N : Integer; Avant : Longint);  { rule N's procedure ends }
begin
  Actif[N] := Avant;
  Dec(Profondeur);
end;

procedure Choisit(Alternative : Integer);  { the rule's body takes this alternative }
begin
  if EnAttente = 0 then Exit;
  EcritRegle(EnAttente, Alternative, ProfondeurAttente);
  EnAttente := 0;
end;

procedure Feuille(const Nom : string);    { the symbol of the grammar's Nom is read }
begin
  if Arret or not Arbre then Exit;
  Retrait(Profondeur);
  if TypeSymbole = SymbFin then Writeln(Nom)
  else
  begin
    if Texte <> Nom then Write(Nom, ' ');
    Writeln('"', Texte, '" ', LigneSymbole, ':', ColonneSymbole);
  end;
end;

procedure Tourne(var Dernier : Longint; const Ou : string);  { a repetition's turn }
begin
  if Arret then Exit;
  if Dernier = Lectures then Arrete(ErreurBoucle, Ou) else Dernier := Lectures;
end;
)";

int AlternativeCount(const TGrammarNode* Rule) {
  int Count = 0;
  for (const TGrammarNode* A = Rule->Child; A != nullptr; A = A->Alternative) ++Count;
  return Count;
}

}  // namespace

void AppendRunnableTreeLines(std::string& Out, const std::vector<const TGrammarNode*>& Rules) {
  AppendLine(Out, 0, "");
  AppendLine(Out, 0, "const NbRegles = " + std::to_string(Rules.size()) + ";");
  AppendLines(Out, R"(
function NomRegle(N : Integer) : string;  { rule N's name }
begin
  case N of)");
  for (size_t I = 0; I < Rules.size(); ++I) {
    AppendLine(Out, 2, std::to_string(I + 1) + ": NomRegle := " +
                           PascalLiteral(Rules[I]->Name) + ";");
  }
  AppendLines(Out, R"(  else NomRegle := '';
  end;
end;

function AlternativesDe(N : Integer) : Integer;  { how many alternatives its body has }
begin
  case N of)");
  for (size_t I = 0; I < Rules.size(); ++I) {
    AppendLine(Out, 2, std::to_string(I + 1) + ": AlternativesDe := " +
                           std::to_string(AlternativeCount(Rules[I])) + ";");
  }
  AppendLines(Out, R"(  else AlternativesDe := 0;
  end;
end;)");
  AppendLines(Out, TreeLinesText);
}

void AppendRunnableTreeCalls(std::string& Out) { AppendLines(Out, TreeCallsText); }
