Program LITERALS;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbAccolade,
                   SymbEtoile,
                   SymbApostrophe,
                   SymbA,
                   SymbB,
                   SymbC,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;

  procedure Traitet;
    begin {Traitet}
    if TypeSymbole = SymbC then
    begin
      {LisSymbole apräs C}
      LisSymbole;
      if TypeSymbole = SymbApostrophe then
      begin
        {LisSymbole apräs '}
        LisSymbole;
      end {Traite'}
      else AfficheErreur(''' attendu');
    end {C}
    else
    if TypeSymbole = SymbAccolade then
    begin
      (*LisSymbole apräs }*)
      LisSymbole;
    end {Accolade}
    else AfficheErreur('C ou Accolade attendu');
    end; {Traitet}

  begin {Traites}
  LisSymbole;
  case TypeSymbole of
  SymbA: 
  begin
    {LisSymbole apräs A}
    LisSymbole;
    if TypeSymbole = SymbAccolade then
    begin
      (*LisSymbole apräs }*)
      LisSymbole;
      if TypeSymbole = SymbEtoile then
      begin
        (*LisSymbole apräs * )}*)
        LisSymbole;
      end (*Traite* )}*)
      else AfficheErreur('*)} attendu');
    end (*Traite}*)
    else AfficheErreur('} attendu');
  end; {A}
  SymbApostrophe: 
  begin
    {LisSymbole apräs '}
    LisSymbole;
    Traitet;
  end; {Apostrophe}
  SymbB: 
  begin
    {LisSymbole apräs B}
    LisSymbole;
  end; {B}
  else Writeln('A ou Apostrophe ou B attendu');
  end; {Case}
  End.
