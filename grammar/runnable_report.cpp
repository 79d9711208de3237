// The error report's Pascal: the state of the first error, the tests that remember the
// symbols they did not find, AfficheErreur, and the message on standard error.
#include "grammar/runnable_report.h"

#include "grammar/runnable_texts.h"

namespace {

constexpr std::string_view ReportText = R"(
{ ---------------------------------------------------------------------------
  The error report: the first error stops the run where it is (the parser then runs
  out without reading any more), and the main program writes it on standard error as
  INPUT:LINE:COL: error: found ..., expected ... (the parser's own text). The symbols
  expected are those with which the code would read on at the error: the parser is run
  again over the input up to the last LisSymbole before it, which then gives in turn a
  symbol no test takes (noting the symbols the tests on its way look for, in the order
  first tested; the end of the input, which no test takes either, is expected when that
  way ends the main block), then each noted symbol. }
const ProblemeAucun = 0;                  { why the scanner found no symbol }
      ProblemeMot = 1;                    { a word that is no key word }
      ProblemeChaine = 2;                 { a string not closed }
      ErreurAucune = 0;                   { how a run stopped }
      ErreurSyntaxe = 1;                  { AfficheErreur }
      ErreurLecture = 2;                  { LisSymbole }
      ErreurBoucle = 3;                   { a repetition went round without reading }
      ErreurRecursion = 4;                { a rule called again before a symbol was read }
      ErreurProfondeur = 5;               { too many nested rule calls }
      MaxAppels = 100000;
      NbSymboles = Ord(SymbFin);
var Lectures : Longint;                   { LisSymbole calls made in this run }
    Arret : Boolean;                      { the run has stopped at its first error, or
                                            the trial run has its answer }
    Essai : Boolean;                      { a trial run: nothing is reported }
    SymboleEssaye : TSymbole;             { what its LisSymbole number LectureEssayee gives }
    LectureEssayee : Longint;
    EssaiLit : Boolean;                   { the trial read on: a LisSymbole followed, or
                                            the end of input ended the main block }
    EssaiFini : Boolean;                  { the trial came to the main block's end }
    ErreurLectures : Longint;             { Lectures at the error }
    TrouveTexte : string;                 { the symbol found there }
    Attendus : array[1..NbSymboles] of TSymbole;  { the symbols expected there }
    NbAttendus : Integer;
    Erreur : Integer;                     { how: ErreurAucune while it runs }
    ErreurLigne, ErreurColonne : Longint; { where }
    ErreurTexte : string;                 { the parser's text, the scanner's message, the
                                            repetition's place or the rule's name }
    TrouveFin : Boolean;                  { the end of input was found there, not Texte }
    ErreurMot : Boolean;                  { the word at MotBloc, MotPos is no key word }
    MotBloc : PBloc;
    MotPos : Integer;
    FinAttendue : Boolean;                { the end of input would have been taken there }
    Ecartes : array[1..NbSymboles] of TSymbole;  { tested since the last LisSymbole }
    NbEcartes : Integer;
    EcartesA : Longint;                   { the Lectures they were tested at }
    EcarteA : array[TSymbole] of Longint; { by symbol: the Lectures it was last tested at }

procedure Arrete(Sorte : Integer; const T : string);  { the run stops at the current symbol }
begin
  Arret := True;
  if Essai then
  begin
    TypeSymbole := SymbInconnu;
    Exit;
  end;
  Erreur := Sorte;
  ErreurLectures := Lectures;
  TrouveTexte := Texte;
  ErreurTexte := T;
  TrouveFin := TypeSymbole = SymbFin;
  ErreurLigne := LigneSymbole;
  ErreurColonne := ColonneSymbole;
  TypeSymbole := SymbInconnu;
  FinDeLArbre;
end;

procedure ErreurDeLecture(L, C : Longint; const Message : string);  { LisSymbole stops at L:C }
begin
  Arret := True;
  TypeSymbole := SymbInconnu;
  if Essai then Exit;
  Erreur := ErreurLecture;
  ErreurTexte := Message;
  ErreurLigne := L;
  ErreurColonne := C;
  FinDeLArbre;
end;

procedure ErreurDeSymbole(Probleme : Integer);  { no symbol starts at the next character }
var C : Char;
    Chiffres : string;
begin
  C := Bloc^.Car[Pos];
  if Probleme = ProblemeMot then
  begin
    ErreurDeLecture(Ligne, Colonne, '');
    ErreurMot := True;
    MotBloc := Bloc;
    MotPos := Pos;
  end
  else if Probleme = ProblemeChaine then ErreurDeLecture(Ligne, Colonne, 'string not closed')
  else if (C >= ' ') and (C <= '~') then
    ErreurDeLecture(Ligne, Colonne, '"' + C + '" starts no symbol')
  else
  begin
    Str(Ord(C), Chiffres);
    ErreurDeLecture(Ligne, Colonne, 'character code ' + Chiffres + ' starts no symbol');
  end;
end;

procedure Ecarte(S : TSymbole);           { S was tested and not found }
begin
  if Arret then Exit;
  if EcartesA <> Lectures then
  begin
    NbEcartes := 0;
    EcartesA := Lectures;
  end;
  if EcarteA[S] = Lectures then Exit;
  EcarteA[S] := Lectures;
  Inc(NbEcartes);
  Ecartes[NbEcartes] := S;
end;

function TypeSymboleEst(S : TSymbole) : Boolean;  { the test of the current symbol }
begin
  if TypeSymbole = S then TypeSymboleEst := True
  else
  begin
    Ecarte(S);
    TypeSymboleEst := False;
  end;
end;

procedure AfficheErreur(PErreur : string);  { a symbol the parser needs is missing }
begin
  if not Arret then Arrete(ErreurSyntaxe, PErreur);
end;

procedure EcritTrouve;                    { what the run met at its error }
begin
  if TrouveFin then Write(Erreurs, 'found end of input')
  else Write(Erreurs, 'found "', TrouveTexte, '"');
end;

procedure EcritMot;                       { the word at MotBloc, MotPos }
var B : PBloc;
    P : Integer;
    C : Char;
begin
  B := MotBloc;
  P := MotPos;
  while B <> nil do
  begin
    C := B^.Car[P];
    if not (((C >= 'A') and (C <= 'Z')) or ((C >= 'a') and (C <= 'z')) or
            ((C >= '0') and (C <= '9')) or (C = '_')) then Exit;
    Write(Erreurs, C);
    if P < B^.Taille then Inc(P)
    else
    begin
      B := B^.Suivant;
      P := 1;
    end;
  end;
end;

procedure EcritAttendus;                  { ", expected A, B or C", when any }
var N, I : Integer;
begin
  N := NbAttendus;
  if FinAttendue then Inc(N);
  if N = 0 then Exit;
  Write(Erreurs, ', expected ');
  for I := 1 to N do
  begin
    if I > 1 then
      if I = N then Write(Erreurs, ' or ') else Write(Erreurs, ', ');
    if FinAttendue and (I = N) then Write(Erreurs, 'end of input')
    else Write(Erreurs, TexteAttendu(Attendus[I]));
  end;
end;

procedure EcritErreur;                    { the run's error, one line on standard error }
begin
  Write(Erreurs, NomEntree, ':', ErreurLigne, ':', ErreurColonne, ': error: ');
  case Erreur of
  ErreurSyntaxe:
    begin
      EcritTrouve;
      EcritAttendus;
      Write(Erreurs, ' (', ErreurTexte, ')');
    end;
  ErreurLecture:
    if ErreurMot then
    begin
      Write(Erreurs, '"');
      EcritMot;
      Write(Erreurs, '" is no key word');
    end
    else Write(Erreurs, ErreurTexte);
  ErreurBoucle:
    begin
      EcritTrouve;
      Write(Erreurs, ': the repetition at grammar ', ErreurTexte,
            ' goes round without reading a symbol (the generated parser loops forever)');
    end;
  ErreurRecursion:
    begin
      EcritTrouve;
      Write(Erreurs, ': rule ', ErreurTexte, ' is called again before a symbol is read',
            ' (the generated parser recurses until its stack overflows)');
    end;
  ErreurProfondeur:
    begin
      EcritTrouve;
      Write(Erreurs, ': more than ', MaxAppels, ' nested rule calls');
    end;
  end;
  Writeln(Erreurs);
end;
)";

}  // namespace

void AppendRunnableReport(std::string& Out) { AppendLines(Out, ReportText); }
