// TParamText: a static text whose text is a printf-style format filled from a
// data record of strings set by SetData (one std::string per %s).
#pragma once

#include <string>
#include <vector>

#include "vision/dialogs/static_text.h"

class TParamText : public TStaticText {
 public:
  TParamText(const TRect& bounds, const std::string& format, int paramCount);

  std::string GetText() const override;
  // The record is paramCount std::string values in a row.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(void* rec) override;

  std::vector<std::string> Params;
};
