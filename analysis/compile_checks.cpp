// The compile checks over TGeneratedCode: the declarations the frame writes (program or
// unit name, the fixed names, TSymbole's enumerators, the procedures), then each use of
// a name in the bodies, each case statement and loop set, and each grammar text written.
#include "analysis/compile_checks.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "analysis/assembler_labels.h"
#include "analysis/finding_bound.h"
#include "analysis/pascal_names.h"
#include "analysis/terminal_set.h"
#include "dos/fsplit.h"
#include "grammar/node_table.h"
#include "grammar/symbol_tables.h"

namespace {

// Free Pascal nests procedures at most this deep; a unit's rules start inside Interprete.
constexpr int MaxProcedureDepth = 31;
// Members of a Pascal set: the ordinals 0 .. 255.
constexpr int MaxSetOrdinal = 255;

constexpr TSourcePos FileStart{1, 1};  // where findings about the file name are put

// A name the generated file declares, and what it stands for in the grammar.
struct TDeclared {
  std::string Name;
  std::string Origin;                  // "the punctuation ':' at 2:7", "the generated frame"
  TSourcePos Where;
};

std::string Quoted(std::string_view Text) { return "\"" + Printable(Text) + "\""; }

class TCompileChecker {
public:
  // The checker keeps references, not copies, so the input, the generated code and the list of
  // findings must outlive it. Style 1 is the unit form. It moves the rules' procedures one level
  // down into Interprete, which changes the depth limit and the names they can meet.
  TCompileChecker(const TCheckInput& AIn, const TGeneratedCode& ACode, std::vector<TDiagnostic>& AOut)
      : In(AIn), Model(AIn.Model), Code(ACode), Out(AOut), Unit(AIn.Model.Style == 1) {}

  void Run() {
    CheckProgramName();
    DeclareFrame();
    DeclareEnumerators();
    CheckProcedures();
    CheckLabels();
    CheckCalls();
    CheckTests();
    CheckDecisions();
    CheckTexts();
  }

private:
  // ---------------------------------------------------------------------------
  // Declarations

  void CheckProgramName() {
    std::string Dir, Ext;
    FSplit(Model.Source->GrammarTitle(), Dir, ProgramName, Ext);
    // A unit's heading must be its file's name; a program's is read as Pascal text, so
    // blanks and comments may stand in it, though no control character goes to the linker.
    const bool Plain = std::none_of(ProgramName.begin(), ProgramName.end(), [](char C) {
      return static_cast<unsigned char>(C) < ' ' || static_cast<unsigned char>(C) > '~' ||
             C == '"' || C == '\\';
    });
    HeadingName = Unit ? (IsHeadingName(ProgramName) ? ProgramName : "")
                       : (Plain ? HeadingNameOf(ProgramName) : "");
    const std::string Heading = (Unit ? "Unit " : "Program ") + ProgramName + ";";
    if (HeadingName.empty()) {
      TDiagnostic& D = Error(TFindingKind::InvalidIdentifier, FileStart,
                             "the grammar's file name " + Quoted(ProgramName) + " makes the "
                             "heading " + Quoted(Heading) + ", which Pascal refuses");
      D.Details.push_back(IsReservedWord(ProgramName)
                              ? ProgramName + " is a reserved word of Pascal"
                              : Unit ? "a unit's name is its file's name, and holds letters, digits "
                                       "and _ and begins with a letter"
                                     : "a Pascal name holds letters, digits and _ and begins with a letter");
      D.Details.push_back("save the grammar under another name, such as CALC.GRM");
      return;
    }
    CheckLoadedUnit(Heading);
  }

  // Units Free Pascal 3.2 on Linux loads by itself: into every program, and with Crt,
  // which a unit uses. A heading of one of their names meets the unit.
  void CheckLoadedUnit(const std::string& Heading) {
    static constexpr std::string_view ProgramUnits[] = {"fpintres", "si_prc"};
    static constexpr std::string_view CrtUnits[] = {"baseunix", "unix", "termio", "unixtype",
                                                    "unixutil", "syscall"};
    const std::string Key = PascalKey(HeadingName);
    auto Holds = [&](auto& Names) {
      return std::find(std::begin(Names), std::end(Names), Key) != std::end(Names);
    };
    if (!(Unit ? Holds(CrtUnits) : Holds(ProgramUnits))) return;
    TDiagnostic& D = Error(TFindingKind::NameCollision, FileStart,
                           "the grammar's file name makes the heading " + Quoted(Heading) +
                               ", the name of a unit that Free Pascal loads " +
                               (Unit ? "with Crt, which the unit uses" : "into every program"));
    D.Details.push_back("Free Pascal stops, as the " + std::string(Unit ? "unit" : "program") +
                        " would be that unit too");
    D.Details.push_back("save the grammar under another name, such as CALC.GRM");
  }

  void DeclareFrame() {
    const std::string Frame = "the generated frame";
    for (std::string_view Name : {"System", "TString80", "TSymbole", "TypeSymbole",
                                  "LisSymbole", "AfficheErreur"}) {
      Globals.emplace(PascalKey(Name), TDeclared{std::string(Name), Frame, {}});
    }
    if (Unit) {
      Globals.emplace("crt", TDeclared{"Crt", Frame, {}});
      Globals.emplace("interprete", TDeclared{"Interprete", Frame, {}});
    }
    if (HeadingName.empty()) return;
    const size_t Dot = HeadingName.find('.');
    CheckWriteln(HeadingName.substr(0, Dot));
    if (Dot == std::string::npos) {
      const TDeclared Name{HeadingName, "the grammar's file name", FileStart};
      if (!Globals.emplace(PascalKey(HeadingName), Name).second) {
        Collide(Globals.at(PascalKey(HeadingName)), Name, "the file's own name");
      }
      return;
    }
    // A dotted name's first part meets only the procedures of the outermost block.
    DottedHead = TDeclared{HeadingName.substr(0, Dot), "the first part of the grammar's file name",
                           FileStart};
    const std::string Key = PascalKey(DottedHead->Name);
    if (Key == "lissymbole" || Key == "afficheerreur" || (Unit && Key == "interprete")) {
      Collide(Globals.at(Key), *DottedHead, "the file's own name");
    }
  }

  // The else of a case statement calls Writeln, which a heading of that name hides.
  void CheckWriteln(const std::string& Name) {
    if (PascalKey(Name) != "writeln") return;
    for (const TGeneratedDecision& D : Code.Decisions) {
      if (D.Form != TGeneratedForm::Case) continue;
      TDiagnostic& E = Error(TFindingKind::NameCollision, FileStart,
                             "the grammar's file name makes the heading's name " + Name +
                                 ", which hides Free Pascal's Writeln from the case statement at " +
                                 PlaceText(D.At->Where));
      E.Details.push_back("the else of a case statement reports the error with Writeln, which "
                          "then names the program instead");
      E.Details.push_back("save the grammar under another name, such as CALC.GRM");
      return;
    }
  }

  // TSymbole: SymbInconnu, the punctuation names, the key words, SymbFin, in this order.
  void DeclareEnumerators() {
    // The order of these calls gives the ordinals, which CheckLoopSet measures against the set
    // limit. With three punctuations and two key words, all distinct, SymbInconnu is 0, the
    // punctuations are 1 to 3, the key words 4 and 5, and SymbFin is 6.
    Enumerator("SymbInconnu", {"SymbInconnu", "the generated frame", {}});
    Model.Source->PonctuationList->ForEach([&](const TPonctItem& P) {
      Enumerator("Symb" + P.Name, {"Symb" + P.Name,
                                   "the name of the punctuation " + TerminalText(P.Symbol) +
                                       " at " + PlaceText(P.Where),
                                   P.Where});
    });
    Model.Source->KeyWordsList->ForEach([&](const TKeyWordItem& K) {
      // A key word is placed at its first use, looked up by name in the grammar tree. When no node
      // is found, the place stays at its default.
      const TGrammarNode* At = FirstUse(K.Name);
      const TSourcePos Where = At ? At->Where : TSourcePos{};
      Enumerator("Symb" + K.Name, {"Symb" + K.Name,
                                   "the key word " + TerminalText(K.Name) + " at " + PlaceText(Where),
                                   Where});
    });
    Enumerator("SymbFin", {"SymbFin", "the generated frame", {}});
  }

  void Enumerator(const std::string& Name, const TDeclared& What) {
    const int Ordinal = static_cast<int>(Ordinals.size());
    Ordinals.emplace(EnumeratorKey(Name), Ordinal);
    if (SoleIdentifier(Name).empty()) {
      TDiagnostic& D = Error(TFindingKind::InvalidIdentifier, What.Where,
                             "the symbol name " + Quoted(Name) + " made for " + Printable(What.Origin) +
                                 " is no Pascal identifier");
      D.Details.push_back("TSymbole declares it as it stands, and Free Pascal stops there");
      D.Details.push_back(What.Origin.starts_with("the name")
                              ? "name the punctuation with letters, digits and _ only"
                              : "write key words with letters, digits and _ only");
      return;
    }
    auto [It, New] = Globals.emplace(EnumeratorKey(Name), What);
    if (!New) Collide(It->second, What, "TSymbole");
  }

  // An enumerator as Pascal reads it: blanks and comments in a symbol's text drop out.
  static std::string EnumeratorKey(const std::string& Name) {
    const std::string Identifier = SoleIdentifier(Name);
    return PascalKey(Identifier.empty() ? Name : Identifier);
  }

  void Collide(const TDeclared& First, const TDeclared& Again, std::string_view Where) {
    TDiagnostic& D = Error(TFindingKind::NameCollision,
                           Again.Where.Line != 0 ? Again.Where : First.Where,
                           "the generated name " + Again.Name + " (" + Again.Origin +
                               ") is the same identifier as " + First.Name + " (" + First.Origin +
                               ") to Pascal");
    D.Details.push_back("Pascal does not tell capitals from small letters; " + std::string(Where) +
                        " would declare it twice");
    D.Details.push_back("rename one of them");
  }

  // The terminal node named Name that comes first in the text: CollectKeyWords gathers
  // the key words of every definition, a rule's second one and quoted rule names included.
  const TGrammarNode* FirstUse(std::string_view Name) {
    if (TerminalNodes.empty()) {
      for (const TGrammarNode* R = Model.FirstRule(); R != nullptr; R = R->Alternative) {
        if (R->IsTerminal) KeepFirst(R);
        ForEachNode(R->Child, [&](const TGrammarNode* N) {
          if (N->IsTerminal && !N->IsMeta) KeepFirst(N);
        });
      }
    }
    auto It = TerminalNodes.find(Name);
    return It == TerminalNodes.end() ? nullptr : It->second;
  }

  void KeepFirst(const TGrammarNode* Node) {
    auto [It, New] = TerminalNodes.emplace(Node->Name, Node);
    const TSourcePos A = Node->Where, B = It->second->Where;
    if (!New && (A.Line < B.Line || (A.Line == B.Line && A.Col < B.Col))) It->second = Node;
  }

  // Every node of a rule body: along Child and Alternative, as the writers walk it.
  template <class F>
  static void ForEachNode(const TGrammarNode* First, F&& Visit) {
    std::vector<const TGrammarNode*> Pending{First};
    while (!Pending.empty()) {
      const TGrammarNode* N = Pending.back();
      Pending.pop_back();
      if (N == nullptr) continue;
      Visit(N);
      Pending.push_back(N->Alternative);
      Pending.push_back(N->Child);
    }
  }

  // ---------------------------------------------------------------------------
  // Procedures and calls

  void CheckProcedures() {
    // Pascal refuses equal names only within one block, so the parent's index is part of the key:
    // TraiteX under procedure 2 and TraiteX under procedure 5 do not collide.
    std::unordered_map<std::string, int> InScope;  // "parent/key" -> procedure
    bool TooDeepSaid = false;
    // Interprete takes one level of a unit, which leaves 30 for the rules. A rule at depth 31
    // passes in a program; in a unit it is reported, and the message adds the level of Interprete
    // and says 32.
    const int Limit = Unit ? MaxProcedureDepth - 1 : MaxProcedureDepth;
    // Entry 0 is the first rule, whose code is the main program or the body of Interprete. It has
    // no Traite procedure, so there is no name or depth to check.
    for (size_t P = 1; P < Code.Procedures.size(); ++P) {
      const TGeneratedProcedure& Proc = Code.Procedures[P];
      const std::string Name = "Traite" + std::string(Proc.Rule->Name);
      const TSourcePos Where = Proc.Reference->Where;
      // The rule is entered before its name is judged, so that CheckCalls can still resolve calls
      // of a rule whose procedure name is invalid or collides.
      ProcedureOf.emplace(Proc.Rule, static_cast<int>(P));
      if (!IsPascalIdentifier(Name)) {
        TDiagnostic& D = Error(TFindingKind::InvalidIdentifier, Proc.Rule->Where,
                               "the procedure name " + Name + " made for rule " +
                                   Named(Proc.Rule->Name) + " is no Pascal identifier");
        D.Details.push_back("letters such as \x82 are letters to the grammar but not to Pascal");
        D.Details.push_back("name the rule with the letters a to z, digits and _ only");
        continue;
      }
      const std::string Key = std::to_string(Proc.Parent) + "/" + PascalKey(Name);
      auto [It, New] = InScope.emplace(Key, static_cast<int>(P));
      if (!New) {
        const TGrammarNode* Other = Code.Procedures[static_cast<size_t>(It->second)].Rule;
        TDiagnostic& D = Error(TFindingKind::NameCollision, Proc.Rule->Where,
                               "rules " + Named(Other->Name) + " and " + Named(Proc.Rule->Name) +
                                   " give procedures of one name to Pascal, side by side");
        D.Details.push_back("Pascal does not tell capitals from small letters, and both are "
                            "nested in the same procedure");
        D.Details.push_back("rename one of the rules");
      } else if (Proc.Depth == 1 && !Unit) {
        // Depth 1 of a program is the outermost block, where the procedure stands beside TSymbole,
        // its enumerators and the frame's procedures. In a unit the same procedure lies inside
        // Interprete and may hide those names, so it is not compared. A sibling collision found
        // above skips this step and gives one finding.
        const TDeclared What{Name, "the procedure of rule " + Named(Proc.Rule->Name), Proc.Rule->Where};
        auto [G, Fresh] = Globals.emplace(PascalKey(Name), What);
        if (!Fresh) Collide(G->second, What, "the program");
        if (DottedHead && PascalKey(DottedHead->Name) == PascalKey(Name)) {
          Collide(*DottedHead, What, "the program");
        }
      }
      // One finding is enough: the procedures nested below the first one past the limit belong to
      // the same chain of first calls, and shortening that chain helps them too.
      if (Proc.Depth > Limit && !TooDeepSaid) {
        TooDeepSaid = true;
        TDiagnostic& D = Error(TFindingKind::TooDeep, Where,
                               "the procedure of rule " + Named(Proc.Rule->Name) + " is nested " +
                                   std::to_string(Proc.Depth + (Unit ? 1 : 0)) +
                                   " deep; Free Pascal takes 31 at most");
        D.Details.push_back("each rule's procedure is nested in the procedure of the rule that "
                            "calls it first, and this chain of first calls is too long");
        D.Details.push_back("call some of the chain's rules first from a rule nearer the first "
                            "rule, so their procedures nest less deep");
      }
    }
  }

  // A long file name, with long rule names nested deep, makes labels the assembler refuses.
  void CheckLabels() {
    if (HeadingName.empty()) return;
    const TLabelTrouble T = FindLabelTrouble(Code, HeadingName, Unit);
    if (!T.Found) return;
    const TGrammarNode* Rule = T.Procedure > 0 ? Code.Procedures[static_cast<size_t>(T.Procedure)].Rule : nullptr;
    TDiagnostic& D = Error(TFindingKind::TooDeep, Rule ? Rule->Where : FileStart,
                           "the grammar's file name of " + std::to_string(ProgramName.size()) +
                               " characters makes Free Pascal's label of " +
                               (Rule ? "the procedure of rule " + Named(Rule->Name)
                                     : std::string("a procedure of the frame")) +
                               " " + std::to_string(T.Length) + " characters long, past what "
                               "its assembler takes");
    D.Details.push_back("each procedure's label holds the file's name and the names of the "
                        "procedures around it");
    D.Details.push_back("save the grammar under a shorter name, or give the rules shorter names");
  }

  // Whether the procedure Callee can be called from the body of Caller.
  bool Visible(int Callee, int Caller) const {
    const int Scope = Code.Procedures[static_cast<size_t>(Callee)].Parent;
    // The walk climbs from the caller through its parents to the block that declares the callee,
    // with Child one step behind as the procedure last left. If the walk ends without meeting that
    // block, the callee is nested somewhere the caller does not lie in, and is hidden.
    for (int P = Caller, Child = -1; P >= 0; Child = P, P = Code.Procedures[static_cast<size_t>(P)].Parent) {
      if (P != Scope) continue;
      // Declared in a block around the caller: before the caller's line of descent there.
      return Child < 0 || Code.Procedures[static_cast<size_t>(Child)].Order >=
                              Code.Procedures[static_cast<size_t>(Callee)].Order;
    }
    return false;
  }

  void CheckCalls() {
    for (const TGeneratedCall& Call : Code.Calls) {
      const TGrammarNode* Rule = Model.FindRule(Call.At->Name);
      // A name without a rule has no procedure to look for, so there is nothing to check here.
      if (Rule == nullptr) continue;
      const TGrammarNode* Caller = Code.Procedures[static_cast<size_t>(Call.Caller)].Rule;
      // This case comes before the lookup because ProcedureOf has no entry for the first rule: the
      // loop that fills it begins at 1. Without this test such a call would be skipped below in
      // silence.
      if (Rule == Code.Procedures[0].Rule) {
        TDiagnostic& D = Error(TFindingKind::FirstRuleCalled, Call.At->Where,
                               "rule " + Named(Caller->Name) + " calls the first rule " +
                                   Named(Rule->Name) + ", which has no procedure to call");
        D.Details.push_back(std::string("the first rule's code is the ") +
                            (Unit ? "body of Interprete" : "main program") +
                            ", so Free Pascal finds no Traite" + std::string(Rule->Name));
        D.Details.push_back("put a new first rule before it, such as start = " + std::string(Rule->Name) +
                            " .");
        continue;
      }
      auto It = ProcedureOf.find(Rule);
      // A rule without an entry was given no procedure, so its visibility cannot be judged.
      if (It == ProcedureOf.end() || Visible(It->second, Call.Caller)) continue;
      const TGeneratedProcedure& Callee = Code.Procedures[static_cast<size_t>(It->second)];
      const TGrammarNode* Host = Code.Procedures[static_cast<size_t>(std::max(Callee.Parent, 0))].Rule;
      TDiagnostic& D = Error(TFindingKind::HiddenProcedure, Call.At->Where,
                             "rule " + Named(Caller->Name) + " calls " + Named(Rule->Name) +
                                 ", whose procedure the nesting hides from it");
      D.Details.push_back("the procedure of " + Named(Rule->Name) + " is nested in that of " +
                          Named(Host->Name) + ", which calls it first at " +
                          PlaceText(Callee.Reference->Where));
      // Visible fails for two reasons, told apart here. If the callee's parent encloses the
      // caller, the two share a block and the callee is written too late; otherwise the callee is
      // shut inside a procedure that does not hold the caller.
      D.Details.push_back(Callee.Parent >= 0 && IsAncestorOrSelf(Callee.Parent, Call.Caller)
                              ? "and it is written after the procedure that holds this call"
                              : "and the procedure of " + Named(Caller->Name) + " lies outside it");
      D.Details.push_back("call " + Named(Rule->Name) + " first from a rule whose procedure "
                          "encloses both, for example from the first rule");
    }
  }

  bool IsAncestorOrSelf(int Ancestor, int P) const {
    for (; P >= 0; P = Code.Procedures[static_cast<size_t>(P)].Parent) {
      if (P == Ancestor) return true;
    }
    return false;
  }

  // ---------------------------------------------------------------------------
  // Uses in the bodies

  void CheckTests() {
    std::unordered_set<std::string> Said;
    for (const TGeneratedTest& T : Code.Tests) {
      if (Ordinals.contains(EnumeratorKey(T.Enumerator)) || !Said.insert(T.Enumerator).second) continue;
      TDiagnostic& D = Error(TFindingKind::UndeclaredSymbol, T.At->Where,
                             "the terminal " + TerminalText(T.Terminal->Name) + " is tested as " +
                                 T.Enumerator + ", which TSymbole does not declare");
      D.Details.push_back("only terminals with a capital initial become key words of TSymbole, "
                          "and a punctuation is named by its definition");
      D.Details.push_back("give it a capital initial, so that it becomes a key word");
    }
  }

  void CheckDecisions() {
    for (const TGeneratedDecision& D : Code.Decisions) {
      if (In.Stop.Stopped()) return;
      std::unordered_map<std::string, size_t> Labels;
      for (size_t I = 0; I < D.Labels.size(); ++I) {
        auto [It, New] = Labels.emplace(EnumeratorKey(D.Labels[I].Enumerator), I);
        if (New || !TwiceBound.Admit(Out, D.Labels[I].At->Where)) continue;
        TDiagnostic& E = Error(TFindingKind::DuplicateCaseLabel, D.Labels[I].At->Where,
                               "alternatives " + std::to_string(It->second + 1) + " and " +
                                   std::to_string(I + 1) + " are both chosen by " +
                                   D.Labels[I].Enumerator + ": the case statement has that "
                                   "label twice");
        E.Details.push_back("the generated code tests the leading terminal of each "
                            "alternative, and both lead with " +
                            TerminalText(D.Labels[I].Terminal->Name));
        E.Details.push_back("factor the common beginning out: x = A B | A C | D . becomes "
                            "x = A y | D . with y = B | C .");
      }
      if (D.LoopSet.size() >= 2) CheckLoopSet(D);
    }
  }

  // What is wrong with a loop set, in the order of its members: a symbol past the first
  // 256 (Ordinal >= 0), or a symbol named twice (Ordinal -1).
  struct TSetFault {
    const TGrammarNode* Terminal;
    std::string Name;
    int Ordinal;
  };

  struct TPartFaults {
    std::vector<TSetFault> Faults;
    TTerminalSet Keys;                 // the numbers of the keys its members name
  };

  // A set member's enumerator as Pascal sees it, found once by name.
  struct TMember {
    std::string Name;                  // the enumerator
    int Key = 0;                       // the number of its PascalKey
    int Ordinal = -1;                  // its place in TSymbole, or -1
  };

  // Found by node once asked for: the sets of a large grammar name the same nodes millions
  // of times, and a name's hash costs more than a node's.
  const TMember& MemberOf(const TGrammarNode* Terminal) {
    if (const TMember* const* Known = MemberOfNode.Find(Terminal)) return **Known;
    auto [It, New] = Members.try_emplace(Terminal->Name);
    MemberOfNode[Terminal] = &It->second;
    if (!New) return It->second;
    TMember& M = It->second;
    M.Name = EnumeratorOf(Terminal);
    const std::string Key = EnumeratorKey(M.Name);
    M.Key = KeyNumbers.emplace(Key, static_cast<int>(KeyNumbers.size())).first->second;
    if (auto Ordinal = Ordinals.find(Key); Ordinal != Ordinals.end()) M.Ordinal = Ordinal->second;
    return M;
  }

  // The faults of a set, found once for all the loops that share it.
  const std::vector<TSetFault>& SetFaults(const TLoopSet& Set) {
    const TLoopParts& Parts = *Set.AllParts();
    while (FaultsOfPart.size() <= Set.Part()) {
      FaultsOfPart.push_back(PartFaults(Parts, static_cast<uint32_t>(FaultsOfPart.size())));
    }
    return FaultsOfPart[Set.Part()].Faults;
  }

  // A loop part's faults as if it stood alone, from those of the parts within it where
  // these name no key named before them; else their members are judged one by one.
  TPartFaults PartFaults(const TLoopParts& Parts, uint32_t Part) {
    TPartFaults Own;
    bool Large = false;
    auto Judge = [&](const TGrammarNode* T) {
      const TMember& M = MemberOf(T);
      if (M.Ordinal > MaxSetOrdinal && !Large) {
        Large = true;
        Own.Faults.push_back({T, M.Name, M.Ordinal});
      }
      if (Own.Keys.Has(M.Key)) {
        Own.Faults.push_back({T, M.Name, -1});
      } else {
        Own.Keys.Add(M.Key);
      }
    };
    for (const TLoopItem& Item : Parts[Part].Items) {
      if (Item.Terminal != nullptr) {
        Judge(Item.Terminal);
        continue;
      }
      const TPartFaults& Inner = FaultsOfPart[Item.Part];
      if (Inner.Keys.Intersects(Own.Keys)) {
        Parts.EveryTerminal(Item.Part, [](uint32_t) { return true; }, Judge);
        continue;
      }
      for (const TSetFault& F : Inner.Faults) {
        if (F.Ordinal >= 0 && std::exchange(Large, true)) continue;  // only the first past 255
        Own.Faults.push_back(F);
      }
      Own.Keys.AddAll(Inner.Keys);
    }
    return Own;
  }

  void CheckLoopSet(const TGeneratedDecision& D) {
    for (const TSetFault& F : SetFaults(D.LoopSet)) {
      if (F.Ordinal >= 0) {
        TDiagnostic& E = Error(TFindingKind::SetTooLarge, D.At->Where,
                               "the loop's set holds " + F.Name + ", symbol number " +
                                   std::to_string(F.Ordinal) + " of TSymbole; a Pascal "
                                   "set holds the first 256 only");
        E.Details.push_back("the while line tests TypeSymbole in [...] with every symbol "
                            "that can begin the loop");
        E.Details.push_back("use fewer terminals, or let the loop begin with fewer of them");
      } else {
        TDiagnostic& E = Error(TFindingKind::DuplicateSetElement, D.At->Where,
                               "the loop's set names " + F.Name + " twice, which Pascal refuses");
        E.Details.push_back(TerminalText(F.Terminal->Name) + " stands for a symbol that another "
                            "terminal of the set stands for too");
        E.Details.push_back("give each punctuation a name of its own");
      }
    }
  }

  // The enumerator a terminal is tested as; it follows from the terminal's name.
  std::string EnumeratorOf(const TGrammarNode* Terminal) {
    if (EnumeratorOfTerminal.empty()) {
      for (const TGeneratedTest& T : Code.Tests) EnumeratorOfTerminal.emplace(T.Terminal->Name, T.Enumerator);
    }
    auto It = EnumeratorOfTerminal.find(Terminal->Name);
    return It == EnumeratorOfTerminal.end() ? "Symb" + std::string(Terminal->Name) : It->second;
  }

  // Grammar texts in comments and strings: no line end in a string, no ^Z anywhere.
  void CheckTexts() {
    std::unordered_set<const TGrammarNode*> Said;
    for (const TGeneratedText& T : Code.Texts) {
      // ^Z matters in comments as well as strings, since it ends the source for the compiler
      // wherever it stands. A line end matters in a string literal alone, because a Pascal comment
      // may run over several lines. When a text has both, the message names ^Z.
      const bool EndOfFile = T.Text.find('\x1A') != std::string::npos;
      const bool LineEnd = T.Literal && T.Text.find_first_of("\r\n") != std::string::npos;
      // A node's text may be written several times, as a comment and as a string. Said holds the
      // nodes with a bad text, so each gives one finding.
      if ((!EndOfFile && !LineEnd) || !Said.insert(T.At).second) continue;
      TDiagnostic& D = Error(TFindingKind::InvalidLiteral, T.At->Where,
                             EndOfFile ? "the text " + TerminalText(T.Text) + " holds the "
                                         "character ^Z, which ends a Pascal file where it stands"
                                       : "the text " + TerminalText(T.Text) + " runs over "
                                         "a line end, and goes into a Pascal string that cannot");
      D.Details.push_back("keep terminals on one line and free of control characters");
    }
  }

  // The caller adds its Details through the returned reference. It must finish before the next
  // finding is added, because Out is a vector and may move its elements when it grows.
  TDiagnostic& Error(TFindingKind Kind, TSourcePos Where, std::string Message) {
    return AddFinding(Out, Kind, TSeverity::Error, Where, std::move(Message));
  }

  const TCheckInput& In;
  const TGrammarModel& Model;
  const TGeneratedCode& Code;
  std::vector<TDiagnostic>& Out;
  const bool Unit;                     // the file is a unit
  std::string ProgramName;             // the grammar's name, as the file's heading writes it
  std::string HeadingName;             // that heading's name to Pascal; empty when refused
  std::optional<TDeclared> DottedHead; // the first part of a dotted ProgramName
  std::unordered_map<std::string, TDeclared> Globals;  // by PascalKey: names of the outer block
  std::unordered_map<std::string, int> Ordinals;       // by PascalKey: TSymbole's, first first
  std::unordered_map<const TGrammarNode*, int> ProcedureOf;  // by rule node
  std::unordered_map<std::string_view, const TGrammarNode*> TerminalNodes;  // first of each
  std::unordered_map<std::string_view, std::string> EnumeratorOfTerminal;  // by name, as tested
  std::vector<TPartFaults> FaultsOfPart;  // by loop part, found in the order made
  std::unordered_map<std::string_view, TMember> Members;  // by terminal name
  TNodeTable<const TMember*> MemberOfNode;                 // MemberOf, by node
  TFindingBound TwiceBound{TFindingKind::DuplicateCaseLabel, "case labels named twice"};
  std::unordered_map<std::string, int> KeyNumbers;  // PascalKey -> its number
};

// Per list: the list whose alternatives hold it, -1 for a rule body.
std::vector<int> OuterLists(const TGrammarShape& Shape) {
  std::vector<int> Outer(Shape.Lists.size(), -1);
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    for (const TSequenceShape& Way : Shape.Lists[L].Ways) {
      for (const TElement& E : Way.Elements) {
        if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
          Outer[static_cast<size_t>(E.Index)] = static_cast<int>(L);
        }
      }
    }
  }
  return Outer;
}

// After an error of the writers the code of the rest is judged as it would be written;
// the lists the generator reaches but writes no code for are said to be unchecked, each
// where its outer list has code.
void SayUnchecked(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = In.Sets.Shape;
  const std::vector<int> Outer = OuterLists(Shape);
  const std::vector<bool> Reached = ReachedRules(Shape);
  // A rule body of one alternative decides nothing: its code is its sequence.
  auto Written = [&](int L) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(L)];
    return In.Choices.Of(L) != nullptr || (List.Kind == TListKind::RuleBody && List.Ways.size() < 2);
  };
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    const int List = static_cast<int>(L);
    if (!Reached[static_cast<size_t>(Shape.Lists[L].Rule)] || Written(List)) continue;
    if (Outer[L] >= 0 && !Written(Outer[L])) continue;
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::GenerationError, TSeverity::Note, Shape.Lists[L].At->Where,
        "what would stop Free Pascal in the code of " + ListText(Shape, List) +
            " is not checked: the generator writes none for it, as it stops at " +
            PlaceText(In.Model.ErrorPos) + " (" + Printable(In.Model.ErrorMsg) + ")");
    D.Details.push_back("the rest of the grammar is checked as its code would be written");
  }
}

}  // namespace

void CheckCompile(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  if (In.Model.Outcome == TModelOutcome::TreeError) return;
  const size_t Before = Out.size();
  TCompileChecker(In, In.Code, Out).Run();
  if (In.Model.Outcome != TModelOutcome::WriteError) return;
  // At the generator's own error its message says it already (an undefined punctuation is
  // also a symbol that TSymbole lacks).
  Out.erase(std::remove_if(Out.begin() + static_cast<std::ptrdiff_t>(Before), Out.end(),
                           [&](const TDiagnostic& D) { return D.Where == In.Model.ErrorPos; }),
            Out.end());
  // An undefined name's finding says already that generation fails at its call.
  if (!In.Model.ErrorMsg.ends_with(" not found")) SayUnchecked(In, Out);
}
