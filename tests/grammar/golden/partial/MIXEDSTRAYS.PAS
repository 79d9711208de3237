Program MIXEDSTRAYS;
type TString80 = String[80];
     TSymbole  = (SymbInconnu,
                   SymbA,
                   SymbBB,
                   SymbBEGIN,
                   SymbC,
                   SymbDD,
                   SymbE,
                   SymbEND,
                   SymbFF,
                   SymbG,
                   SymbHH,
                   SymbQ,
                   SymbR,
                   SymbS,
                   SymbT,
                   SymbU,
                   SymbFin);
var TypeSymbole : TSymbole;

procedure LisSymbole;
begin
end;

procedure AfficheErreur(PErreur : string);
begin
end;

  procedure Traiteta;

    procedure Traitett;
      begin {Traitett}
      case TypeSymbole of
      SymbS: 
      begin
        {LisSymbole apräs S}
        LisSymbole;
      end; {S}
      SymbT: 
      begin
        {LisSymbole apräs T}
        LisSymbole;
      end; {T}
      SymbU: 
      begin
        {LisSymbole apräs U}
        LisSymbole;
      end; {U}
      else Writeln('S ou T ou U attendu');
      end; {Case}
      end; {Traitett}

    begin {Traiteta}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traiteta}

  procedure Traitetb;
    begin {Traitetb}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traitetb}

  procedure Traitetc;
    begin {Traitetc}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traitetc}

  procedure Traitetd;
    begin {Traitetd}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traitetd}

  procedure Traitete;
    begin {Traitete}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traitete}

  procedure Traitetf;
    begin {Traitetf}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traitetf}

  procedure Traitetg;
    begin {Traitetg}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traitetg}

  procedure Traiteth;
    begin {Traiteth}
    if TypeSymbole = SymbQ then
    begin
      {LisSymbole apräs Q}
      LisSymbole;
      Traitett;
    end {Q}
    else
    if TypeSymbole = SymbR then
    begin
      {LisSymbole apräs R}
      LisSymbole;
    end {R}
    else AfficheErreur('Q ou R attendu');
    end; {Traiteth}

  begin {Traites}
  LisSymbole;
  if TypeSymbole = SymbBEGIN then
  begin
    {LisSymbole apräs BEGIN}
    LisSymbole;
    while TypeSymbole=SymbA do
    begin
      {LisSymbole apräs A}
      LisSymbole;
      Traiteta;
      if TypeSymbole = SymbBB then
      Traitetb;
      while TypeSymbole in [SymbC] do
      begin
        {LisSymbole apräs C}
        LisSymbole;
        Traitetc;
        if TypeSymbole = SymbDD then
        Traitetd;
        while TypeSymbole in [SymbE] do
        begin
          {LisSymbole apräs E}
          LisSymbole;
          Traitete;
          if TypeSymbole = SymbFF then
          Traitetf;
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbE] do
        begin
          {LisSymbole apräs E}
          LisSymbole;
          Traitete;
          if TypeSymbole = SymbFF then
          Traitetf;
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbDD then
      Traitetd;
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbC] do
      begin
        {LisSymbole apräs C}
        LisSymbole;
        Traitetc;
        if TypeSymbole = SymbDD then
        Traitetd;
        while TypeSymbole in [SymbE] do
        begin
          {LisSymbole apräs E}
          LisSymbole;
          Traitete;
          if TypeSymbole = SymbFF then
          Traitetf;
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbE] do
        begin
          {LisSymbole apräs E}
          LisSymbole;
          Traitete;
          if TypeSymbole = SymbFF then
          Traitetf;
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
          while TypeSymbole in [SymbG] do
          begin
            {LisSymbole apräs G}
            LisSymbole;
            Traitetg;
            if TypeSymbole = SymbHH then
            Traiteth;
            if TypeSymbole = SymbEND then
            if TypeSymbole = SymbEND then
          end;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbDD then
      Traitetd;
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbBB then
    Traitetb;
    while TypeSymbole in [SymbC] do
    begin
      {LisSymbole apräs C}
      LisSymbole;
      Traitetc;
      if TypeSymbole = SymbDD then
      Traitetd;
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbDD then
    Traitetd;
    while TypeSymbole in [SymbE] do
    begin
      {LisSymbole apräs E}
      LisSymbole;
      Traitete;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbFF then
    Traitetf;
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbE] do
    begin
      {LisSymbole apräs E}
      LisSymbole;
      Traitete;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbFF then
    Traitetf;
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbC] do
    begin
      {LisSymbole apräs C}
      LisSymbole;
      Traitetc;
      if TypeSymbole = SymbDD then
      Traitetd;
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbE] do
      begin
        {LisSymbole apräs E}
        LisSymbole;
        Traitete;
        if TypeSymbole = SymbFF then
        Traitetf;
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
        while TypeSymbole in [SymbG] do
        begin
          {LisSymbole apräs G}
          LisSymbole;
          Traitetg;
          if TypeSymbole = SymbHH then
          Traiteth;
          if TypeSymbole = SymbEND then
          if TypeSymbole = SymbEND then
        end;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbDD then
    Traitetd;
    while TypeSymbole in [SymbE] do
    begin
      {LisSymbole apräs E}
      LisSymbole;
      Traitete;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbFF then
    Traitetf;
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbE] do
    begin
      {LisSymbole apräs E}
      LisSymbole;
      Traitete;
      if TypeSymbole = SymbFF then
      Traitetf;
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
      while TypeSymbole in [SymbG] do
      begin
        {LisSymbole apräs G}
        LisSymbole;
        Traitetg;
        if TypeSymbole = SymbHH then
        Traiteth;
        if TypeSymbole = SymbEND then
        if TypeSymbole = SymbEND then
      end;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbFF then
    Traitetf;
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
    while TypeSymbole in [SymbG] do
    begin
      {LisSymbole apräs G}
      LisSymbole;
      Traitetg;
      if TypeSymbole = SymbHH then
      Traiteth;
      if TypeSymbole = SymbEND then
      if TypeSymbole = SymbEND then
    end;
    if TypeSymbole = SymbHH then
    Traiteth;
    if TypeSymbole = SymbEND then
    if TypeSymbole = SymbEND then
  end {TraiteBEGIN}
  else AfficheErreur('BEGIN attendu');
  End.
