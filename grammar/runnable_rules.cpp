// The rule procedures of the runnable program, written from the grammar tree with the
// choices of the skeleton's writers: a rule body's one alternative as a sequence, two as
// if/else, more as case; an option's first test without an error branch; a repetition
// as a while loop on its set; each test of a sequence enclosing the rest of it. The
// leading terminals and sets come from TLeadFinder, as the skeleton's do.
#include "grammar/runnable_rules.h"

#include <unordered_map>

#include "grammar/lead_terminals.h"
#include "grammar/output_texts.h"
#include "grammar/runnable_texts.h"
#include "grammar/symbol_tables.h"

namespace {

bool IsOpening(const TGrammarNode* N) {
  return N->IsMeta && !N->Name.empty() && (N->Name[0] == '[' || N->Name[0] == '{');
}

bool IsClosing(const TGrammarNode* N) {
  return N->IsMeta && !N->Name.empty() && (N->Name[0] == ']' || N->Name[0] == '}');
}

// The group's closing bracket node: the first one along the Child chain that no nested
// group claims.
const TGrammarNode* CloserOf(const TGrammarNode* Open) {
  int Nested = 0;
  const TGrammarNode* Last = Open;
  for (const TGrammarNode* N = Open->Child; N != nullptr; N = N->Child) {
    Last = N;
    if (IsOpening(N)) {
      ++Nested;
    } else if (IsClosing(N)) {
      if (Nested == 0) return N;
      --Nested;
    }
  }
  return Last;
}

std::string Comment(std::initializer_list<std::string_view> Text) {
  std::string Out;
  AppendComment(Out, Text);
  return Out;
}

std::string Quoted(std::string_view Text) {
  std::string Out;
  AppendQuoted(Out, Text);
  return Out;
}

// A list of alternatives being written.
struct TRunGroup {
  std::string_view Closer;             // " " rule body, "]" option, "}" repetition
  int Kind;                            // 0 rule body, 1 option, 2 repetition
  bool RuleBody;                       // the rule's own body: its choice goes to the tree
};

// A test opened in a sequence and closed at its end.
struct TOpenTest {
  std::string_view Name;               // the terminal's text
  bool First;                          // an option's first test: no error branch
};

class TRulesWriter {
public:
  TRulesWriter(const TGrammarTree& ATree, const TPonctCollection& APonctuation, TRunnableRules& AOut)
      : Tree(ATree), Ponctuation(APonctuation), Out(AOut), Leads(ATree) {}

  void WriteFirst(const TGrammarNode* First) { Procedure(First, 0, true, Out.Code); }

private:
  // The rule's procedure from its heading, at Indent, its lines two columns further in,
  // appended to Text: the procedures nested in it first, then its variables (which only
  // its body, written last, counts) and its body.
  void Procedure(const TGrammarNode* Rule, int Indent, bool FirstRule, std::string& Text) {
    const int Number = NumberOf(Rule);
    AppendLine(Text, Indent, "procedure Traite" + std::string(Name(Rule->Name, Rule)) + ";");
    const size_t Heading = Text.size();
    NestedProcedures(Rule->Child, Indent + 2, Text);
    if (Text.size() != Heading) AppendLine(Text, 0, "");
    std::string Body;
    int Loops = 0;
    const int Level = Indent + 2;
    AppendLine(Body, Level, "begin " + Comment({"Traite", Rule->Name}));
    AppendLine(Body, Level, "if not Entre(" + std::to_string(Number) + ", Avant) then Exit;");
    // The first rule reads the first symbol; called again by a rule, it goes on from there,
    // as the skeleton's main block would if Pascal let a rule call it.
    if (FirstRule) {
      AppendLine(Body, Level, CalledAgain(Rule) ? "if Profondeur = 1 then LisSymbole;" : "LisSymbole;");
    }
    std::swap(Loops, LoopCount);
    Group(Body, Rule->Child, {" ", 0, true}, Level);
    std::swap(Loops, LoopCount);
    AppendLine(Body, Level, "Sortie(" + std::to_string(Number) + ", Avant);");
    AppendLine(Body, Level, "end; " + Comment({"Traite", Rule->Name}));
    std::string Vars = "var Avant : Longint;";
    for (int I = 1; I <= Loops; ++I) Vars += " Tour" + std::to_string(I) + " : Longint;";
    AppendLine(Text, Indent, Vars + (Loops == 0 ? "  {for Entre and Sortie}"
                                                : "  {for Entre and Sortie; Tour for Tourne}"));
    Text += Body;
  }

  // Whether a rule body of the tree calls the rule First.
  bool CalledAgain(const TGrammarNode* First) const {
    for (const TGrammarNode* Rule = Tree.First; Rule != nullptr; Rule = Rule->Alternative) {
      std::vector<const TGrammarNode*> Pending{Rule->Child};
      while (!Pending.empty()) {
        const TGrammarNode* N = Pending.back();
        Pending.pop_back();
        if (N == nullptr) continue;
        if (!N->IsTerminal && !N->IsMeta && Tree.FindRule(N->Name) == First) return true;
        Pending.push_back(N->Alternative);
        Pending.push_back(N->Child);
      }
    }
    return false;
  }

  int NumberOf(const TGrammarNode* Rule) {
    auto [Found, New] = Numbers.emplace(Rule, static_cast<int>(Out.Rules.size()) + 1);
    if (New) Out.Rules.push_back(Rule);
    return Found->second;
  }

  // The procedures of the rules referenced under Node and not written yet, in the order of
  // the skeleton's walk: a node, then its Child chain, then its Alternative.
  void NestedProcedures(const TGrammarNode* Node, int Indent, std::string& Text) {
    std::vector<const TGrammarNode*> Pending{Node};
    while (!Pending.empty()) {
      const TGrammarNode* N = Pending.back();
      Pending.pop_back();
      if (N == nullptr) continue;
      if (!N->IsTerminal && !N->IsMeta) {
        const TGrammarNode* Rule = Tree.FindRule(N->Name);
        if (Rule != nullptr && Numbers.find(Rule) == Numbers.end()) {
          AppendLine(Text, 0, "");
          Procedure(Rule, Indent, false, Text);
        }
      }
      Pending.push_back(N->Alternative);
      Pending.push_back(N->Child);
    }
  }

  std::string_view Name(std::string_view Text, const TGrammarNode* Where) {
    return SymbolName(Ponctuation, Text, Where);
  }

  std::string LeadName(const TGrammarNode* Alternative) {
    const TGrammarNode* Terminal = Leads.Lead(Alternative).Terminal;
    return Terminal == nullptr ? std::string() : std::string(Name(Terminal->Name, Terminal));
  }

  void Group(std::string& Body, const TGrammarNode* First, const TRunGroup& G, int Indent) {
    if (First == nullptr) return;
    if (First->Alternative == nullptr) {
      if (G.RuleBody) AppendLine(Body, Indent, "Choisit(1);");
      Sequence(Body, First, true, G, Indent);
    } else if (First->Alternative->Alternative == nullptr) {
      IfElse(Body, First, G, Indent);
    } else {
      Case(Body, First, G, Indent);
    }
  }

  void Sequence(std::string& Body, const TGrammarNode* First, bool Single, const TRunGroup& G,
                int Indent) {
    bool Guard = Single && G.Kind <= 1;
    std::vector<TOpenTest> Tests;
    const TGrammarNode* Current = First;
    int Count = 0;
    int At = Indent;
    do {
      ++Count;
      Element(Body, Current, Guard, Count, G, At, Tests);
      Guard = true;
      Current = Current->Child;
    } while (Current != nullptr && Current->Name != G.Closer);
    for (auto T = Tests.rbegin(); T != Tests.rend(); ++T) {
      At -= 2;
      if (T->First) {
        AppendLine(Body, At, "end; " + Comment({"Traite", T->Name}));
      } else {
        AppendLine(Body, At, "end " + Comment({"Traite", T->Name}));
        AppendLine(Body, At, "else AfficheErreur('" + Quoted(T->Name) + " attendu');");
      }
    }
  }

  void Element(std::string& Body, const TGrammarNode*& Current, bool Guard, int Count,
               const TRunGroup& G, int& At, std::vector<TOpenTest>& Tests) {
    const TGrammarNode* P = Current;
    if (P->IsMeta) {
      OptionOrRepeat(Body, P, At);
      Current = CloserOf(P);
      return;
    }
    if (!P->IsTerminal) {
      AppendLine(Body, At, "Traite" + std::string(Name(P->Name, P)) + ";");
      return;
    }
    if (Guard) {
      AppendLine(Body, At, "if TypeSymboleEst(Symb" + std::string(Name(P->Name, P)) + ") then");
      AppendLine(Body, At, "begin");
      Tests.push_back({P->Name, G.Kind == 1 && Count == 1});
      At += 2;
    }
    Read(Body, P, At);
  }

  void Read(std::string& Body, const TGrammarNode* Terminal, int At) {
    AppendLine(Body, At, "Feuille(" + PascalLiteral(Terminal->Name) + ");");
    AppendLine(Body, At, Comment({ReadAfterText, Terminal->Name}));
    AppendLine(Body, At, "LisSymbole;");
  }

  void Branch(std::string& Body, const TGrammarNode* Alternative, int Index, const TRunGroup& G,
              int Indent) {
    AppendLine(Body, Indent, "begin");
    if (G.RuleBody) AppendLine(Body, Indent + 2, "Choisit(" + std::to_string(Index) + ");");
    Sequence(Body, Alternative, false, G, Indent + 2);
  }

  void IfElse(std::string& Body, const TGrammarNode* First, const TRunGroup& G, int Indent) {
    const std::string S1 = LeadName(First);
    const std::string S2 = LeadName(First->Alternative);
    AppendLine(Body, Indent, "if TypeSymboleEst(Symb" + S1 + ") then");
    Branch(Body, First, 1, G, Indent);
    AppendLine(Body, Indent, "end " + Comment({S1}));
    AppendLine(Body, Indent, "else");
    AppendLine(Body, Indent, "if TypeSymboleEst(Symb" + S2 + ") then");
    Branch(Body, First->Alternative, 2, G, Indent);
    if (G.Kind != 0) {
      AppendLine(Body, Indent, "end; " + Comment({S2}));
      return;
    }
    AppendLine(Body, Indent, "end " + Comment({S2}));
    AppendLine(Body, Indent, "else AfficheErreur('" + Quoted(S1) + " ou " + Quoted(S2) + " attendu');");
  }

  void Case(std::string& Body, const TGrammarNode* First, const TRunGroup& G, int Indent) {
    AppendLine(Body, Indent, "case TypeSymbole of");
    std::vector<std::string> Labels;
    int Index = 0;
    for (const TGrammarNode* A = First; A != nullptr; A = A->Alternative) {
      Labels.push_back(LeadName(A));
      AppendLine(Body, Indent, "Symb" + Labels.back() + ": ");
      Branch(Body, A, ++Index, G, Indent);
      AppendLine(Body, Indent, "end; " + Comment({Labels.back()}));
    }
    AppendLine(Body, Indent, "else");
    AppendLine(Body, Indent, "begin");
    std::string Expected;
    for (const std::string& Label : Labels) {
      AppendLine(Body, Indent + 2, "Ecarte(Symb" + Label + ");");
      if (!Expected.empty()) Expected += " ou ";
      Expected += Quoted(Label);
    }
    if (G.Kind == 0) AppendLine(Body, Indent + 2, "AfficheErreur('" + Expected + " attendu');");
    AppendLine(Body, Indent, "end;");
    AppendLine(Body, Indent, "end; {Case}");
  }

  void OptionOrRepeat(std::string& Body, const TGrammarNode* Open, int Indent) {
    const TGrammarNode* G = Open->Child;
    if (Open->Name[0] != '{') {
      Group(Body, G, {"]", 1, false}, Indent);
      return;
    }
    std::vector<std::string> Set;
    for (const TGrammarNode* T : Leads.RepeatSet(G).Terminals) {
      Set.push_back("Symb" + std::string(Name(T->Name, T)));
    }
    std::string Text;
    for (const std::string& S : Set) Text += (Text.empty() ? "" : ",") + S;
    const std::string Turn = "Tour" + std::to_string(++LoopCount);
    AppendLine(Body, Indent, Turn + " := -1;");
    // An empty set is a typed constant: fpc would call the loop of "in []" unreachable.
    const std::string Test = Set.empty()       ? " in EnsembleVide"
                             : Set.size() == 1 ? "=" + Text
                                               : " in [" + Text + "]";
    Out.EmptySet = Out.EmptySet || Set.empty();
    AppendLine(Body, Indent, "while TypeSymbole" + Test + " do");
    AppendLine(Body, Indent, "begin");
    AppendLine(Body, Indent + 2, "Tourne(" + Turn + ", '" + std::to_string(Open->Where.Line) + ":" +
                                     std::to_string(Open->Where.Col) + "');");
    Group(Body, G, {"}", 2, false}, Indent + 2);
    AppendLine(Body, Indent, "end;");
    for (const std::string& S : Set) AppendLine(Body, Indent, "Ecarte(" + S + ");");
  }

  const TGrammarTree& Tree;
  const TPonctCollection& Ponctuation;
  TRunnableRules& Out;
  TLeadFinder Leads;
  std::unordered_map<const TGrammarNode*, int> Numbers;  // rule node -> its number
  int LoopCount = 0;                   // repetitions of the procedure being written
};

}  // namespace

TRunnableRules WriteRunnableRules(const TGrammarTree& Tree, const TGrammarNode* First,
                                  const TPonctCollection& Ponctuation) {
  TRunnableRules Rules;
  TRulesWriter(Tree, Ponctuation, Rules).WriteFirst(First);
  return Rules;
}
