// The shared state of a generation and the helpers that record an error and its place.
#include "grammar/generation_state.h"

uint8_t OutputStyle = 0;
bool GenError = false;
std::string GenErrorMsg;
TSourcePos GenErrorPos;
TGrammarNode* RuleList = nullptr;
TGrammarSource* CompiledWindow = nullptr;
uint64_t GenErrorChanges = 0;

void ClearGenError() {
  ++GenErrorChanges;
  GenError = false;
  GenErrorMsg.clear();
  GenErrorPos = {};
}

void SetGenError(std::string_view Msg, TSourcePos Where) {
  ++GenErrorChanges;
  GenError = true;
  GenErrorMsg.assign(Msg);
  GenErrorPos = Where;
}

void SetGenError(std::string_view Msg, const TGrammarNode* Node) {
  if (Node) {
    SetGenError(Msg, Node->Where);
  } else {
    SetGenError(Msg, CurrentTree ? CurrentTree->End : TSourcePos{});
  }
}

void SetGenError(std::initializer_list<std::string_view> Msg, const TGrammarNode* Node) {
  SetGenError(std::string_view(), Node);
  for (std::string_view Piece : Msg) GenErrorMsg.append(Piece);
}
