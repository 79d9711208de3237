Program OWNSTRAY;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbW,
                   SymbX,
                   SymbY,
                   SymbZ,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;

  procedure Traitex;
    begin {Traitex}
    if TypeSymbole = SymbX then
    begin
      {LisSymbole apräs X}
      LisSymbole;
    end {TraiteX}
    else AfficheErreur('X attendu');
    end; {Traitex}

  procedure Traitey;
    begin {Traitey}
    if TypeSymbole = SymbY then
    begin
      {LisSymbole apräs Y}
      LisSymbole;
      while TypeSymbole=SymbW do
      begin
        {LisSymbole apräs W}
        LisSymbole;
      end;
    end {TraiteY}
    else AfficheErreur('Y attendu');
    end; {Traitey}

  begin {Traites}
  LisSymbole;
  while TypeSymbole in [SymbX] do
  begin
    Traitex;
    Traitey;
    Traitez;
    Traitex;
    Traitey;
    Traitey;
    Traitex;
    Traitey;
    Traitey;
    Traitez;
    Traitex;
    Traitey;
    Traitey;
    Traitex;
    Traitey;
    Traitey;
  end;
  End.
