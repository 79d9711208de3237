Program UNDEFINED;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbPointVirgule,
                   SymbA,
                   SymbRA,
                   SymbRB,
                   SymbRC,
                   SymbRD,
                   SymbRE,
                   SymbRF,
                   SymbRG,
                   SymbRH,
                   SymbRI,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;

  procedure Traitera;
    begin {Traitera}
    if TypeSymbole = SymbRA then
    begin
      {LisSymbole apräs RA}
      LisSymbole;
    end {TraiteRA}
    else AfficheErreur('RA attendu');
    end; {Traitera}

  procedure Traiterb;
    begin {Traiterb}
    if TypeSymbole = SymbRB then
    begin
      {LisSymbole apräs RB}
      LisSymbole;
    end {TraiteRB}
    else AfficheErreur('RB attendu');
    end; {Traiterb}

  procedure Traiterc;
    begin {Traiterc}
    if TypeSymbole = SymbRC then
    begin
      {LisSymbole apräs RC}
      LisSymbole;
    end {TraiteRC}
    else AfficheErreur('RC attendu');
    end; {Traiterc}

  procedure Traiterd;
    begin {Traiterd}
    if TypeSymbole = SymbRD then
    begin
      {LisSymbole apräs RD}
      LisSymbole;
    end {TraiteRD}
    else AfficheErreur('RD attendu');
    end; {Traiterd}

  procedure Traitere;
    begin {Traitere}
    if TypeSymbole = SymbRE then
    begin
      {LisSymbole apräs RE}
      LisSymbole;
    end {TraiteRE}
    else AfficheErreur('RE attendu');
    end; {Traitere}

  procedure Traiterf;
    begin {Traiterf}
    if TypeSymbole = SymbRF then
    begin
      {LisSymbole apräs RF}
      LisSymbole;
    end {TraiteRF}
    else AfficheErreur('RF attendu');
    end; {Traiterf}

  procedure Traiterg;
    begin {Traiterg}
    if TypeSymbole = SymbRG then
    begin
      {LisSymbole apräs RG}
      LisSymbole;
    end {TraiteRG}
    else AfficheErreur('RG attendu');
    end; {Traiterg}

  begin {Traites}
  LisSymbole;
  if TypeSymbole = SymbA then
  begin
    {LisSymbole apräs A}
    LisSymbole;
    Traitera;
    if TypeSymbole = Symb# then
    Traiterb;
    if TypeSymbole = Symb# then
    Traiterc;
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterc;
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterb;
    if TypeSymbole = Symb# then
    Traiterc;
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterc;
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterd;
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traitere;
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterf;
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    Traiterg;
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
    if TypeSymbole = Symb# then
    if TypeSymbole = SymbPointVirgule then
  end {TraiteA}
  else AfficheErreur('A attendu');
  End.
