// The generator's messages by their shapes, each with the heading of its help entry: the
// entries head with an example of the message, its names made up.
#include "workbench/generation_error_help.h"

#include <regex>

#include "grammar/generation_state.h"
#include "grammar/output_texts.h"

namespace {

struct TEntry {
  std::regex Shape;     // the messages the entry explains
  const char* Heading;  // the entry's first line on the page
};

const std::vector<TEntry>& Entries() {
  static const std::vector<TEntry> Table = [] {
    auto Literal = [](std::string_view Text) {
      return std::regex_replace(std::string(Text), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    };
    std::vector<TEntry> T;
    auto Add = [&](const std::string& Shape, const char* Heading) {
      T.push_back({std::regex(Shape), Heading});
    };
    Add("= expected", "= expected");
    Add("'=' expected after ponctuation", "'=' expected after ponctuation");
    Add(">.< is not a metasymbol", ">;< is not a metasymbol");
    Add(R"(Invalid metasymbol\. \[ or \{ expected)", "Invalid metasymbol. [ or { expected");
    Add(R"([\]}|] expected)", "] expected");
    Add(R"(\] or \} expected instead of .*)", "] or } expected instead of %");
    Add("Unexpected end of text", "Unexpected end of text");
    Add("Symbol too long", "Symbol too long");
    Add("String Symbol too long", "String Symbol too long");
    Add(Literal(NestedTooDeeplyText), "Grammar nested too deeply");
    Add("SubRule .+ not found", "SubRule item not found");
    Add("Terminal .+ not found", "Terminal item not found");
    Add("Left recursion in .+", "Left recursion in expr");
    Add(R"(Fatal Error\. \[ or \{ expected instead of [\]}])",
        "Fatal Error. [ or { expected instead of }");
    Add("Undefined ponctuation: .+", "Undefined ponctuation: +");
    Add(Literal(NoRuleText), "No rule to generate");
    Add(Literal(TooLargeText), "Generated code too large");
    Add(Literal(OutOfMemoryText), "Not Enough Memory to Perform Task");
    return T;
  }();
  return Table;
}

}  // namespace

std::string GenerationErrorHeading(std::string_view Msg) {
  const std::string Text(Msg);
  for (const TEntry& E : Entries()) {
    if (std::regex_match(Text, E.Shape)) return E.Heading;
  }
  return {};
}
