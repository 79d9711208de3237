Program CHOICES;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbPointVirgule,
                   SymbA,
                   SymbB,
                   SymbC,
                   SymbD,
                   SymbE,
                   SymbF,
                   SymbG,
                   SymbH,
                   SymbI,
                   SymbJ,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;

  procedure Traitet;

    procedure Traiteu;
      begin {Traiteu}
      case TypeSymbole of
      SymbH: 
      begin
        {LisSymbole apräs H}
        LisSymbole;
      end; {H}
      SymbI: 
      begin
        {LisSymbole apräs I}
        LisSymbole;
      end; {I}
      SymbJ: 
      begin
        {LisSymbole apräs J}
        LisSymbole;
      end; {J}
      else Writeln('H ou I ou J attendu');
      end; {Case}
      end; {Traiteu}

    begin {Traitet}
    if TypeSymbole = SymbC then
    begin
      {LisSymbole apräs C}
      LisSymbole;
    end {C}
    else
    if TypeSymbole = SymbD then
    begin
      {LisSymbole apräs D}
      LisSymbole;
    end; {D}
    while TypeSymbole in [SymbE,SymbH,SymbI,SymbJ] do
    begin
      if TypeSymbole = SymbE then
      begin
        {LisSymbole apräs E}
        LisSymbole;
      end {E}
      else
      if TypeSymbole = SymbH then
      begin
        Traiteu;
      end; {H}
    end;
    if TypeSymbole = SymbF then
    begin
      {LisSymbole apräs F}
      LisSymbole;
    end; {TraiteF}
    while TypeSymbole=SymbPointVirgule do
    begin
      {LisSymbole apräs ;}
      LisSymbole;
      if TypeSymbole = SymbG then
      begin
        {LisSymbole apräs G}
        LisSymbole;
      end {TraiteG}
      else AfficheErreur('G attendu');
    end;
    end; {Traitet}

  begin {Traites}
  LisSymbole;
  if TypeSymbole = SymbA then
  begin
    {LisSymbole apräs A}
    LisSymbole;
    Traitet;
  end {A}
  else
  if TypeSymbole = SymbB then
  begin
    {LisSymbole apräs B}
    LisSymbole;
  end {B}
  else AfficheErreur('A ou B attendu');
  End.
