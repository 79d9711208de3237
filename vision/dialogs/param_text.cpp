// TParamText: fills the %s (and %%) of its format from string parameters.
#include "vision/dialogs/param_text.h"

#include <algorithm>

TParamText::TParamText(const TRect& bounds, const std::string& format, int paramCount)
    : TStaticText(bounds, format), Params(static_cast<std::size_t>(std::max(paramCount, 0))) {}

std::string TParamText::GetText() const {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] != '%' || i + 1 >= Text.size()) {
      out += Text[i];
    } else if (Text[++i] == 's') {
      if (next < Params.size()) out += Params[next++];
    } else {
      out += Text[i];  // "%%" and unknown specifiers show their character
    }
  }
  return out;
}

std::size_t TParamText::DataSize() {
  return static_cast<uint16_t>(Params.size() * sizeof(std::string));
}

void TParamText::GetData(void* rec) {
  auto* strings = static_cast<std::string*>(rec);
  for (std::size_t i = 0; i < Params.size(); ++i) strings[i] = Params[i];
}

void TParamText::SetData(void* rec) {
  const auto* strings = static_cast<const std::string*>(rec);
  for (std::size_t i = 0; i < Params.size(); ++i) Params[i] = strings[i];
  DrawView();
}
