Program NESTCASE;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbA,
                   SymbB,
                   SymbC,
                   SymbD,
                   SymbE,
                   SymbF,
                   SymbG,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;
  begin {Traites}
  LisSymbole;
  case TypeSymbole of
  SymbA: 
  begin
    {LisSymbole apräs A}
    LisSymbole;
    case TypeSymbole of
    SymbB: 
    begin
    {LisSymbole apräs B}
    LisSymbole;
  end; {B}
  SymbC: 
  begin
    {LisSymbole apräs C}
    LisSymbole;
  end; {C}
  SymbD: 
  begin
    {LisSymbole apräs D}
    LisSymbole;
  end; {D}
  end; {Case}
  if TypeSymbole = SymbE then
  begin
    {LisSymbole apräs E}
    LisSymbole;
  end {TraiteE}
  else AfficheErreur('E attendu');
  end; {A}
  SymbF: 
  begin
    {LisSymbole apräs F}
    LisSymbole;
  end; {F}
  SymbG: 
  begin
    {LisSymbole apräs G}
    LisSymbole;
  end; {G}
  else Writeln('A ou F ou G attendu');
  end; {Case}
  End.
