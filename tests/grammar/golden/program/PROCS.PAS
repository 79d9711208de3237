Program PROCS;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbV,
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

  procedure Traiteb;

    procedure Traitec;
      begin {Traitec}
      if TypeSymbole = SymbV then
      begin
        {LisSymbole apräs V}
        LisSymbole;
      end {TraiteV}
      else AfficheErreur('V attendu');
      end; {Traitec}

    begin {Traiteb}
    Traitec;
    if TypeSymbole = SymbW then
    begin
      {LisSymbole apräs W}
      LisSymbole;
    end {TraiteW}
    else AfficheErreur('W attendu');
    end; {Traiteb}

  begin {Traitea}
  LisSymbole;
  if TypeSymbole = SymbX then
  begin
    {LisSymbole apräs X}
    LisSymbole;
    Traiteb;
    if TypeSymbole = SymbY then
    begin
      {LisSymbole apräs Y}
      LisSymbole;
      if TypeSymbole = SymbZ then
      begin
        {LisSymbole apräs Z}
        LisSymbole;
      end {TraiteZ}
      else AfficheErreur('Z attendu');
    end {TraiteY}
    else AfficheErreur('Y attendu');
  end {TraiteX}
  else AfficheErreur('X attendu');
  End.
