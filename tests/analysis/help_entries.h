// The help source read back as entries for the tests that hold the help pages to the
// program: a topic's lines, and its entries with the grammars of their examples and fixes.
#pragma once

#include <fstream>
#include <string>
#include <vector>

struct THelpEntry {
  std::string Heading;                 // the message, as the page shows it
  std::string Example;                 // a grammar giving it (CR LF lines), or empty
  std::string Fix;                     // the same grammar mended, or empty
};

// The lines of the page's source topic, up to the next topic.
inline std::vector<std::string> TopicLines(const std::string& Topic) {
  std::ifstream In(VELDOR_SOURCE_DIR "/help/VELDRHLP.TXT", std::ios::binary);
  std::vector<std::string> Lines;
  bool Inside = false;
  for (std::string Line; std::getline(In, Line);) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    if (Line.starts_with(".topic ")) Inside = Line.starts_with(".topic " + Topic + "=");
    else if (Inside) Lines.push_back(Line);
  }
  return Lines;
}

// An entry starts at a line indented by one blank; "Example:" and "Fix:" lines, and the
// lines indented to their text below them, hold grammars.
inline std::vector<THelpEntry> Entries(const std::vector<std::string>& Lines) {
  const std::string ExampleMark = "   Example: ", FixMark = "   Fix:     ", Continued(12, ' ');
  std::vector<THelpEntry> Found;
  std::string* Grammar = nullptr;
  for (const std::string& Line : Lines) {
    const bool Underline = Line.find_first_not_of(" =") == std::string::npos;
    if (Line.size() > 1 && Line[0] == ' ' && Line[1] != ' ' && !Underline) {
      Found.push_back({Line.substr(1), "", ""});
      Grammar = nullptr;
    } else if (!Found.empty() && Line.starts_with(ExampleMark)) {
      Grammar = &Found.back().Example;
      *Grammar = Line.substr(ExampleMark.size()) + "\r\n";
    } else if (!Found.empty() && Line.starts_with(FixMark)) {
      Grammar = &Found.back().Fix;
      *Grammar = Line.substr(FixMark.size()) + "\r\n";
    } else if (Grammar != nullptr && Line.starts_with(Continued)) {
      *Grammar += Line.substr(Continued.size()) + "\r\n";
    } else {
      Grammar = nullptr;
    }
  }
  return Found;
}
