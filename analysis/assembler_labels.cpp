// Free Pascal's names of procedures: the module's prefix (P$NAME in a program, NAME in a
// unit), then for a nested procedure $_$ and the path of the procedures around it joined
// by _ (past 100 characters replaced by a checksum: counted here as the path's first
// part, _, and the 12 characters of $CRC and eight digits), then _$$_ and the
// procedure's own name, in capitals.
#include "analysis/assembler_labels.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr size_t MaxSymbol = 255;  // fpc cuts symbols here
// A rule procedure whose own name is longer than LongName fails to assemble once its label
// passes MaxProcedureLabel (measured with fpc 3.2.2; shorter names only fail by the cut).
constexpr size_t MaxProcedureLabel = 253;
constexpr size_t LongName = 26;    // "TRAITE" and 20 letters
constexpr size_t MaxModule = 248;  // a longer name fails whatever the grammar
constexpr size_t MaxPath = 100;    // a longer path of enclosing procedures is shortened
constexpr size_t Checksum = 12;    // "$CRC" and eight hex digits

std::string Capitals(std::string_view Name) {
  std::string Text(Name);
  for (char& C : Text) {
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  return Text;
}

}  // namespace

TLabelTrouble FindLabelTrouble(const TGeneratedCode& Code, std::string_view Heading, bool Unit) {
  const std::string Module = (Unit ? "" : "P$") + Capitals(Heading);
  // Per procedure: its name, and the path of the procedures around it.
  std::vector<std::string> Names(Code.Procedures.size()), Paths(Code.Procedures.size());
  std::vector<bool> LongPath(Code.Procedures.size(), false);  // Paths holds its first part only
  std::vector<size_t> PathLength(Code.Procedures.size(), 0);
  std::unordered_map<std::string, std::string> Cut;  // first 255 characters -> the label
  TLabelTrouble Trouble;
  if (Heading.size() > MaxModule) return {true, -1, Heading.size()};
  auto Add = [&](const std::string& Label, int Procedure) {
    if (Trouble.Found) return;
    const bool Long = Procedure >= 0 && Names[static_cast<size_t>(Procedure)].size() > LongName &&
                      Label.size() > MaxProcedureLabel;
    auto [It, New] = Cut.emplace(Label.substr(0, MaxSymbol), Label);
    if (Long || (!New && It->second != Label)) {
      Trouble = {true, Procedure, Label.size()};
    }
  };
  Add(Module + "_$$_LISSYMBOLE", -1);
  Add(Module + "_$$_AFFICHEERREUR$SHORTSTRING", -1);
  Add("U_$" + Module + "_$$_TYPESYMBOLE", -1);
  if (Unit) {
    Add(Module + "_$$_INTERPRETE", -1);
    if (!Names.empty()) Names[0] = "INTERPRETE";  // the rules nest in Interprete; none in an empty grammar
  }
  for (size_t P = 1; P < Code.Procedures.size(); ++P) {
    const TGeneratedProcedure& Proc = Code.Procedures[P];
    Names[P] = "TRAITE" + Capitals(Proc.Rule->Name);
    const size_t Parent = static_cast<size_t>(Proc.Parent);
    // The path of the procedures around this one. Past MaxPath only its first part is
    // kept, all that its shortened form takes: deep nests would hold every path whole.
    if (Names[Parent].empty()) {
      Paths[P].clear();
    } else if (LongPath[Parent]) {
      Paths[P] = Paths[Parent];
      LongPath[P] = true;
    } else {
      Paths[P] = Paths[Parent].empty() ? Names[Parent] : Paths[Parent] + "_" + Names[Parent];
      if (Paths[P].size() > MaxPath) {
        Paths[P].resize(std::min(Paths[P].find('_'), Paths[P].size()));
        LongPath[P] = true;
      }
    }
    std::string Path = Paths[P];
    if (LongPath[P]) {
      // A checksum of its own for each path: the index of the procedure it leads to.
      std::string Mark = "$CRC" + std::to_string(Parent);
      Mark.resize(Checksum, '0');
      Path += "_" + Mark;
    }
    Add(Path.empty() ? Module + "_$$_" + Names[P] : Module + "$_$" + Path + "_$$_" + Names[P],
        static_cast<int>(P));
    if (Trouble.Found) break;
  }
  return Trouble;
}
