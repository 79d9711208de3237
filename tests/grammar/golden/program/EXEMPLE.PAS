Program EXEMPLE;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbPointVirgule,
                   SymbA,
                   SymbB,
                   SymbLIRE,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;

  procedure Traitenom;
    begin {Traitenom}
    if TypeSymbole = SymbA then
    begin
      {LisSymbole apräs A}
      LisSymbole;
    end {A}
    else
    if TypeSymbole = SymbB then
    begin
      {LisSymbole apräs B}
      LisSymbole;
    end {B}
    else AfficheErreur('A ou B attendu');
    end; {Traitenom}

  begin {Traitephrase}
  LisSymbole;
  if TypeSymbole = SymbLIRE then
  begin
    {LisSymbole apräs LIRE}
    LisSymbole;
    Traitenom;
    if TypeSymbole = SymbPointVirgule then
    begin
      {LisSymbole apräs ;}
      LisSymbole;
    end {Traite;}
    else AfficheErreur('; attendu');
  end {TraiteLIRE}
  else AfficheErreur('LIRE attendu');
  End.
