// The scanner's Pascal: fixed text for the input and the reader, and the tables written
// from the grammar's symbols: the longest match of its punctuation, its literal key words
// ignoring case, the first key word of each token class, the enumerators' names.
#include "grammar/runnable_scanner.h"

#include <algorithm>
#include <map>
#include <set>

#include "grammar/runnable_texts.h"

namespace {

constexpr std::string_view InputText = R"(
{ ---------------------------------------------------------------------------
  The input: the whole text, read into memory in blocks before the parser runs, so
  that a run can start again from the first character and the scanner can look
  ahead of the next one. }
const TailleBloc = 16384;
type PBloc = ^TBloc;
     TBloc = record
       Suivant : PBloc;                   { the next block, or nil }
       Taille : Integer;                  { characters held: 1 to TailleBloc }
       Car : array[1..TailleBloc] of Char;
     end;
var NomEntree : string;                   { the file read, or <stdin> }
    Erreurs : Text;                       { standard error }
    PremierBloc : PBloc;                  { nil for an empty input }
    Bloc : PBloc;                         { the block of the next character }
    Pos : Integer;                        { its place in Bloc }
    FinEntree : Boolean;                  { no character is left }
    Ligne, Colonne : Longint;             { where the next character stands; a tab goes
                                            on to the column after the next multiple of 8 }

procedure Abandonne(const Message : string);  { a message on stderr and exit 2 }
begin
  Flush(Output);  { what is written goes first where both outputs go to one file }
  Writeln(Erreurs, Message);
  Close(Erreurs);
  Halt(2);
end;

procedure OuvreErreurs;
begin
  Assign(Erreurs, '/dev/stderr');
  {$I-} Append(Erreurs); {$I+}
  if IOResult <> 0 then
  begin
    Assign(Erreurs, '');
    Rewrite(Erreurs);
  end;
end;

procedure AjouteBloc(var Dernier : PBloc);  { an empty block after Dernier }
var B : PBloc;
begin
  New(B);
  B^.Suivant := nil;
  B^.Taille := 0;
  if Dernier = nil then PremierBloc := B else Dernier^.Suivant := B;
  Dernier := B;
end;

procedure LitEntree;                      { the whole input into the blocks }
var F : file;
    Dernier : PBloc;
    Lus : Word;
    C : Char;
begin
  PremierBloc := nil;
  Dernier := nil;
  if NomEntree = '<stdin>' then
  begin
    while not Eof(Input) do
    begin
      Read(Input, C);
      if (Dernier = nil) or (Dernier^.Taille = TailleBloc) then AjouteBloc(Dernier);
      Inc(Dernier^.Taille);
      Dernier^.Car[Dernier^.Taille] := C;
    end;
    Exit;
  end;
  Assign(F, NomEntree);
  FileMode := 0;
  {$I-} Reset(F, 1); {$I+}
  if IOResult <> 0 then Abandonne('cannot read ' + NomEntree);
  repeat
    AjouteBloc(Dernier);
    {$I-} BlockRead(F, Dernier^.Car, TailleBloc, Lus); {$I+}
    if IOResult <> 0 then Abandonne('cannot read ' + NomEntree);
    Dernier^.Taille := Lus;
  until Lus < TailleBloc;
  Close(F);
  if Dernier^.Taille = 0 then  { the last block is empty: drop it }
  begin
    if PremierBloc = Dernier then PremierBloc := nil
    else
    begin
      Dernier := PremierBloc;
      while Dernier^.Suivant^.Suivant <> nil do Dernier := Dernier^.Suivant;
      Dispose(Dernier^.Suivant);
      Dernier^.Suivant := nil;
    end;
  end;
end;

procedure AuDebut;                        { the reader back at the first character }
begin
  Bloc := PremierBloc;
  Pos := 1;
  FinEntree := Bloc = nil;
  Ligne := 1;
  Colonne := 1;
end;

{ The block and the place in it of the character K places after the next; nil past the end. }
procedure Place(K : Longint; var B : PBloc; var P : Longint);
begin
  B := Bloc;
  P := Pos + K;
  while (B <> nil) and (P > B^.Taille) do
  begin
    P := P - B^.Taille;
    B := B^.Suivant;
  end;
end;

function Existe(K : Longint) : Boolean;   { a character stands K places after the next }
var B : PBloc;
    P : Longint;
begin
  Place(K, B, P);
  Existe := B <> nil;
end;

function Car(K : Longint) : Char;         { the character K places after the next; #0 past the end }
var B : PBloc;
    P : Longint;
begin
  Place(K, B, P);
  if B = nil then Car := #0 else Car := B^.Car[P];
end;

function Suit(const T : string) : Boolean;  { the next characters are T }
var I : Integer;
begin
  Suit := False;
  for I := 2 to Length(T) do
    if Car(I - 1) <> T[I] then Exit;
  Suit := Existe(Length(T) - 1);
end;

procedure Avance;                         { past the next character }
var C : Char;
begin
  C := Bloc^.Car[Pos];
  if Pos < Bloc^.Taille then Inc(Pos)
  else
  begin
    Bloc := Bloc^.Suivant;
    Pos := 1;
    FinEntree := Bloc = nil;
  end;
  if (C = #10) or ((C = #13) and (FinEntree or (Bloc^.Car[Pos] <> #10))) then
  begin
    Inc(Ligne);
    Colonne := 1;
  end
  else if C = #9 then Colonne := ((Colonne - 1) or 7) + 2
  else if C <> #13 then Inc(Colonne);
end;
)";

constexpr std::string_view SymbolStateText = R"(
{ ---------------------------------------------------------------------------
  The current symbol, as LisSymbole leaves it. }
var Texte : string;                       { as written in the input }
    LigneSymbole, ColonneSymbole : Longint;  { where it begins }
    LigneFin, ColonneFin : Longint;       { right after the last symbol (1:1 before the
                                            first): where the end of input stands }
)";

constexpr std::string_view ScannerText = R"(

function PasseEntreSymboles : Boolean;    { blanks, tabs, line ends and comments; false
                                            after a comment not closed, the error }
var L, C : Longint;
begin
  PasseEntreSymboles := True;
  while not FinEntree do
  begin
    L := Ligne;
    C := Colonne;
    case Bloc^.Car[Pos] of
    ' ', #9, #13, #10: Avance;
    '{':
      begin
        if not CommentairesAccolades then Exit;
        Avance;
        while not FinEntree and (Bloc^.Car[Pos] <> '}') do Avance;
        if FinEntree then
        begin
          ErreurDeLecture(L, C, 'comment not closed');
          PasseEntreSymboles := False;
          Exit;
        end;
        Avance;
      end;
    '(':
      begin
        if not CommentairesParentheses or (Car(1) <> '*') then Exit;
        Avance;
        Avance;
        while not FinEntree and not ((Bloc^.Car[Pos] = '*') and (Car(1) = ')')) do Avance;
        if FinEntree then
        begin
          ErreurDeLecture(L, C, 'comment not closed');
          PasseEntreSymboles := False;
          Exit;
        end;
        Avance;
        Avance;
      end;
    else Exit;
    end;
  end;
end;

function EstLettre(C : Char) : Boolean;
begin
  EstLettre := ((C >= 'A') and (C <= 'Z')) or ((C >= 'a') and (C <= 'z'));
end;

function EstChiffre(C : Char) : Boolean;
begin
  EstChiffre := (C >= '0') and (C <= '9');
end;

{ The length of the word, number or string at the next character, and its symbol;
  0 when there is none, with Probleme saying why where it is not "starts no symbol". }
function Classe(var Symbole : TSymbole; var Probleme : Integer) : Longint;
var N : Longint;
    C : Char;
    Mot : string;
begin
  Classe := 0;
  Symbole := SymbInconnu;
  C := Bloc^.Car[Pos];
  N := 1;
  if EstLettre(C) then
  begin
    while Existe(N) and (EstLettre(Car(N)) or EstChiffre(Car(N)) or (Car(N) = '_')) do Inc(N);
    if N <= 80 then
    begin
      Mot[0] := Chr(N);
      for N := 1 to Ord(Mot[0]) do Mot[N] := UpCase(Car(N - 1));
      N := Ord(Mot[0]);
      Symbole := MotCle(Mot);
    end;
    if Symbole = SymbInconnu then Symbole := SymboleIdent;
    if Symbole = SymbInconnu then Probleme := ProblemeMot else Classe := N;
  end
  else if EstChiffre(C) then
  begin
    while Existe(N) and EstChiffre(Car(N)) do Inc(N);
    Symbole := SymboleNombre;
    if Symbole <> SymbInconnu then Classe := N;
  end
  else if (C = '''') and (SymboleChaine <> SymbInconnu) then
  begin
    while True do
    begin
      if not Existe(N) or (Car(N) = #13) or (Car(N) = #10) then
      begin
        Probleme := ProblemeChaine;
        Exit;
      end;
      if Car(N) = '''' then
      begin
        if not Existe(N + 1) or (Car(N + 1) <> '''') then
        begin
          Symbole := SymboleChaine;
          Classe := N + 1;
          Exit;
        end;
        Inc(N);
      end;
      Inc(N);
    end;
  end;
end;

{ LisSymbole: the next symbol of the input into TypeSymbole, Texte, LigneSymbole and
  ColonneSymbole; SymbFin at the end. The longer of the class match (word, number,
  string) and the punctuation match wins, the class match when they are as long. A
  character that starts no symbol, a word that is no key word, a string or comment not
  closed and a symbol longer than 255 characters stop the run at their place. }
procedure LisSymbole;
var Symbole, Ponct : TSymbole;
    Longueur, LPonct, N : Longint;
    Probleme : Integer;
begin
  if Arret then Exit;
  Inc(Lectures);
  if Essai and (Lectures >= LectureEssayee) then  { a trial run: the symbol tried, or its answer }
  begin
    if Lectures = LectureEssayee then TypeSymbole := SymboleEssaye
    else
    begin
      EssaiLit := True;
      Arret := True;
      TypeSymbole := SymbInconnu;
    end;
    Exit;
  end;
  if not PasseEntreSymboles then Exit;
  if FinEntree then
  begin
    TypeSymbole := SymbFin;
    Texte := '';
    LigneSymbole := LigneFin;
    ColonneSymbole := ColonneFin;
    Exit;
  end;
  Probleme := ProblemeAucun;
  Longueur := Classe(Symbole, Probleme);
  Ponctuation(Ponct, LPonct);
  if (Ponct <> SymbInconnu) and (LPonct > Longueur) then
  begin
    Symbole := Ponct;
    Longueur := LPonct;
  end;
  if Symbole = SymbInconnu then
  begin
    ErreurDeSymbole(Probleme);
    Exit;
  end;
  if Longueur > 255 then
  begin
    ErreurDeLecture(Ligne, Colonne, 'symbol longer than 255 characters');
    Exit;
  end;
  TypeSymbole := Symbole;
  LigneSymbole := Ligne;
  ColonneSymbole := Colonne;
  Texte[0] := Chr(Longueur);
  for N := 1 to Longueur do
  begin
    Texte[N] := Bloc^.Car[Pos];
    Avance;
  end;
  LigneFin := Ligne;
  ColonneFin := Colonne;
end;
)";

std::string CharLabel(char C) { return "#" + std::to_string(static_cast<unsigned char>(C)); }

std::string Upper(std::string_view Text) {
  std::string Out(Text);
  for (char& C : Out) {
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  return Out;
}

// The class's first key word, or SymbInconnu.
std::string ClassSymbol(const TRunnableSymbols& S, TWordClass Class) {
  const int First = S.FirstOfClass[static_cast<int>(Class)];
  return First < 0 ? "SymbInconnu" : S.All[static_cast<size_t>(First)].Enumerator;
}

void AppendClassConstants(std::string& Out, const TRunnableSymbols& S) {
  AppendLines(Out, R"(
{ ---------------------------------------------------------------------------
  The scanner: the grammar's symbols as LisSymbole finds them in the input. }
const SymboleIdent : TSymbole = )" + ClassSymbol(S, TWordClass::Identifier) +
                       R"(;   { the identifiers' key word }
      SymboleNombre : TSymbole = )" + ClassSymbol(S, TWordClass::Number) +
                       R"(;  { the numbers' }
      SymboleChaine : TSymbole = )" + ClassSymbol(S, TWordClass::String) +
                       R"(;  { the strings' }
      CommentairesAccolades : Boolean = )" + (S.BraceComments ? "True" : "False") +
                       R"(;  { no punctuation begins with a brace }
      CommentairesParentheses : Boolean = )" + (S.ParenComments ? "True" : "False") +
                       R"(;  { nor with "(*" }
)");
}

// The literal key words by length, each text (in capitals) once, the first one kept.
void AppendKeyWords(std::string& Out, const TRunnableSymbols& S) {
  std::map<size_t, std::vector<std::pair<std::string, std::string>>> ByLength;
  std::set<std::string> Seen;
  for (const TRunnableSymbol& Symbol : S.All) {
    if (Symbol.IsPonctuation || Symbol.Class != TWordClass::Literal) continue;
    std::string Key = Upper(Symbol.Text);
    if (!Seen.insert(Key).second) continue;
    ByLength[Key.size()].emplace_back(std::move(Key), Symbol.Enumerator);
  }
  AppendLines(Out, R"(
function MotCle(const Mot : string) : TSymbole;  { the literal key word Mot (in capitals) }
begin
  MotCle := SymbInconnu;)");
  if (!ByLength.empty()) {
    AppendLine(Out, 2, "case Length(Mot) of");
    for (const auto& [Length, Words] : ByLength) {
      AppendLine(Out, 2, std::to_string(Length) + ":");
      for (size_t I = 0; I < Words.size(); ++I) {
        AppendLine(Out, 4, std::string(I == 0 ? "" : "else ") + "if Mot = " +
                               PascalLiteral(Words[I].first) + " then MotCle := " +
                               Words[I].second + (I + 1 == Words.size() ? ";" : ""));
      }
    }
    AppendLine(Out, 2, "end;");
  }
  AppendLines(Out, "end;");
}

// The longest punctuation text at the next character, by its first character; each text
// once, the first definition kept.
void AppendPonctuation(std::string& Out, const TRunnableSymbols& S) {
  std::map<char, std::vector<std::pair<std::string, std::string>>> ByFirst;
  std::set<std::string> Seen;
  for (const TRunnableSymbol& Symbol : S.All) {
    if (!Symbol.IsPonctuation || Symbol.Text.empty() || !Seen.insert(Symbol.Text).second) continue;
    ByFirst[Symbol.Text[0]].emplace_back(Symbol.Text, Symbol.Enumerator);
  }
  AppendLines(Out, R"(
{ The longest punctuation at the next character: its symbol and length, or SymbInconnu. }
procedure Ponctuation(var Symbole : TSymbole; var Longueur : Longint);
begin
  Symbole := SymbInconnu;
  Longueur := 0;)");
  if (!ByFirst.empty()) {
    AppendLine(Out, 2, "case Bloc^.Car[Pos] of");
    for (auto& [First, Texts] : ByFirst) {
      std::stable_sort(Texts.begin(), Texts.end(), [](const auto& A, const auto& B) {
        return A.first.size() > B.first.size();
      });
      AppendLine(Out, 2, CharLabel(First) + ":");
      for (size_t I = 0; I < Texts.size(); ++I) {
        const std::string& Text = Texts[I].first;
        const std::string Take = "begin Symbole := " + Texts[I].second + "; Longueur := " +
                                 std::to_string(Text.size()) + " end";
        const std::string Else = I == 0 ? "" : "else ";
        const bool Last = I + 1 == Texts.size();
        if (Text.size() == 1) {
          AppendLine(Out, 4, Else + Take + ";");
          break;  // a text of one character always matches here
        }
        AppendLine(Out, 4, Else + "if Suit(" + PascalLiteral(Text) + ") then " + Take +
                               (Last ? ";" : ""));
      }
    }
    AppendLine(Out, 2, "end;");
  }
  AppendLines(Out, "end;");
}

void AppendNames(std::string& Out, const TRunnableSymbols& S) {
  AppendLines(Out, R"(
function NomSymbole(S : TSymbole) : string;  { the enumerator's name }
begin
  case S of
  SymbInconnu: NomSymbole := 'SymbInconnu';)");
  for (const TRunnableSymbol& Symbol : S.All) {
    AppendLine(Out, 2, Symbol.Enumerator + ": NomSymbole := " + PascalLiteral(Symbol.Enumerator) + ";");
  }
  AppendLines(Out, R"(  SymbFin: NomSymbole := 'SymbFin';
  end;
end;

function TexteAttendu(S : TSymbole) : string;  { how the symbol reads in a message }
begin
  case S of
  SymbInconnu: TexteAttendu := '?';)");
  for (const TRunnableSymbol& Symbol : S.All) {
    const bool Quoted = Symbol.IsPonctuation || Symbol.Class == TWordClass::Literal;
    AppendLine(Out, 2, Symbol.Enumerator + ": TexteAttendu := " +
                           PascalLiteral(Quoted ? "\"" + Symbol.Text + "\"" : Symbol.Text) + ";");
  }
  AppendLines(Out, R"(  SymbFin: TexteAttendu := 'end of input';
  end;
end;)");
}

}  // namespace

void AppendRunnableInput(std::string& Out) { AppendLines(Out, InputText); }

void AppendRunnableSymbolState(std::string& Out) { AppendLines(Out, SymbolStateText); }

void AppendRunnableScanner(std::string& Out, const TRunnableSymbols& Symbols) {
  AppendClassConstants(Out, Symbols);
  AppendKeyWords(Out, Symbols);
  AppendPonctuation(Out, Symbols);
  AppendLines(Out, ScannerText);
}

void AppendRunnableSymbolNames(std::string& Out, const TRunnableSymbols& Symbols) {
  AppendNames(Out, Symbols);
}
