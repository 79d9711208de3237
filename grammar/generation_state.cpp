// The shared state of a generation and the helpers that record an error and its place.
#include "grammar/generation_state.h"

#include <algorithm>

thread_local constinit uint8_t OutputStyle = 0;
thread_local constinit bool GenError = false;
thread_local std::string GenErrorMsg;
thread_local constinit TSourcePos GenErrorPos;
thread_local constinit TGrammarNode* RuleList = nullptr;
thread_local constinit TGrammarSource* CompiledWindow = nullptr;
thread_local constinit uint64_t GenErrorChanges = 0;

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

// The place of an error found at Node: Node's, or without a node the end of the text.
static TSourcePos PlaceOf(const TGrammarNode* Node) {
  if (Node) return Node->Where;
  return CurrentTree ? CurrentTree->End : TSourcePos{};
}

void SetGenError(std::string_view Msg, const TGrammarNode* Node) {
  SetGenError(Msg, PlaceOf(Node));
}

void MoveGenError(const TGrammarNode* Node) {
  ++GenErrorChanges;
  GenErrorPos = PlaceOf(Node);
}

// The writers may set the same kind of error a great many times: the pieces go into the
// message's own buffer, with no string made for them.
void SetGenError(std::initializer_list<std::string_view> Msg, const TGrammarNode* Node) {
  ++GenErrorChanges;
  GenError = true;
  std::size_t Size = 0;
  for (std::string_view Piece : Msg) Size += Piece.size();
  GenErrorMsg.resize(Size);
  char* Out = GenErrorMsg.data();
  for (std::string_view Piece : Msg) Out = std::copy(Piece.begin(), Piece.end(), Out);
  GenErrorPos = PlaceOf(Node);
}
