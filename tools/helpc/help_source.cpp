// CompileHelpSource: a first pass collects the topics' names and numbers, a
// second one builds each topic's paragraphs and resolves its cross references.
#include "tools/helpc/help_source.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

constexpr std::string_view kTopicCommand = ".topic";
constexpr std::size_t kTabWidth = 8;
// A reference's length is stored in a uint8_t, so a longer text could not be recorded.
constexpr std::size_t kMaxRefText = 255;

struct TopicName {
  uint16_t Topic;  // index of the topic it names
  uint16_t Context;
  int Line;
};

struct SourceLine {
  int Number;
  std::string Text;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return TrimEnd(text);
}

bool IsIdentifier(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The command must start the line, in lower case, and end there or at a blank: ".topics" and an
// indented ".topic" are ordinary text.
bool IsTopicLine(const std::string& line) {
  return line.starts_with(kTopicCommand) &&
         (line.size() == kTopicCommand.size() || line[kTopicCommand.size()] == ' ' ||
          line[kTopicCommand.size()] == '\t');
}

// Lines are numbered from 1 for the error messages. A line end closing the text does not give an
// extra empty line, and CR LF endings lose their CR.
std::vector<SourceLine> SplitLines(const std::string& text) {
  std::vector<SourceLine> lines;
  std::size_t start = 0;
  int number = 1;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({number++, std::move(line)});
    start = end + 1;
  }
  return lines;
}

std::string ExpandTabs(std::string_view text) {
  std::string expanded;
  for (char c : text) {
    if (c == '\t') {
      // Fills up to the next multiple of 8: after 3 characters a tab adds 5 spaces, after 8 it
      // adds 8.
      expanded.append(kTabWidth - expanded.size() % kTabWidth, ' ');
    } else {
      expanded += c;
    }
  }
  return expanded;
}

// ---- first pass: topic names -------------------------------------------------

class Compiler {
 public:
  explicit Compiler(const std::string& text) : lines_(SplitLines(text)) {}
  THelpSource Run();

 private:
  void Error(int line, std::string message) { result_.Errors.push_back({line, std::move(message)}); }
  void CollectNames();
  void ReadTopicLine(const SourceLine& line, uint16_t topic);
  int ReadName(std::string_view item, int line, uint16_t topic);

  void BuildTopics();
  void AddLine(const SourceLine& line);
  std::string ResolveRefs(std::string_view text, int line, std::size_t offset);
  void MoveRefsToTopic();
  void EndParagraph();
  void EndTopic(int topicLine);

  std::vector<SourceLine> lines_;
  THelpSource result_;
  // Filled completely by the first pass, so that a reference may name a topic that comes later in
  // the source.
  std::map<std::string, TopicName> names_;      // by lower-case name
  std::map<uint16_t, int> contextLines_;        // context -> line of its name
  // Indexed by topic number. An entry stays 0 when the first name on the topic's line was in
  // error.
  std::vector<uint16_t> firstContext_;          // per topic, what references lead to
  // An int rather than a uint16_t, so that it can reach 65536 and ReadName can tell that the
  // contexts have run out.
  int nextContext_ = 0;

  // the topic being built
  THelpTopic topic_;
  std::string paragraph_;                       // the wrapped paragraph so far
  std::vector<THelpCrossRef> paragraphRefs_;    // its references, offsets within it
  std::size_t topicText_ = 0;                   // bytes in the finished paragraphs
};

// Can be called only once for a Compiler, as it moves the result out. Both passes add errors, so
// they are sorted by line at the end; the stable sort keeps errors of one line in the order they
// were found.
THelpSource Compiler::Run() {
  CollectNames();
  if (!firstContext_.empty()) BuildTopics();
  std::stable_sort(result_.Errors.begin(), result_.Errors.end(),
                   [](const THelpSourceError& a, const THelpSourceError& b) { return a.Line < b.Line; });
  return std::move(result_);
}

void Compiler::CollectNames() {
  bool inTopic = false;
  for (const SourceLine& line : lines_) {
    if (IsTopicLine(line.Text)) {
      // The size before ReadTopicLine adds its entry is the new topic's number, counted from 0.
      ReadTopicLine(line, static_cast<uint16_t>(firstContext_.size()));
      inTopic = true;
    } else if (!inTopic && !Trim(line.Text).empty()) {
      Error(line.Number, "text before the first .topic line");
      // Set although no topic has begun, so that stray text is reported once and not for each of
      // its lines.
      inTopic = true;
    }
  }
  // Stray text without any topic has already been reported, so this is left for a source that is
  // empty or blank.
  if (firstContext_.empty() && result_.Errors.empty()) Error(1, "no .topic line");
}

void Compiler::ReadTopicLine(const SourceLine& line, uint16_t topic) {
  // Added before any name is read, even if all of them fail: BuildTopics makes one topic for each
  // .topic line, and the two numberings must agree.
  firstContext_.push_back(0);
  std::string_view rest = std::string_view(line.Text).substr(kTopicCommand.size());
  if (Trim(rest).empty()) Error(line.Number, ".topic without a name");
  bool first = true;
  while (!Trim(rest).empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = Trim(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const int context = ReadName(item, line.Number, topic);
    // Only the first name on the line decides where references to the topic lead; the later ones
    // are further names for the same topic.
    if (first && context >= 0) firstContext_.back() = static_cast<uint16_t>(context);
    first = false;
  }
}

// The context of the name, or -1 after an error.
int Compiler::ReadName(std::string_view item, int line, uint16_t topic) {
  const std::size_t equals = item.find('=');
  const std::string_view name = Trim(item.substr(0, equals));
  if (!IsIdentifier(name)) {
    Error(line, "bad topic name '" + std::string(item) + "'");
    return -1;
  }
  // Without "=" a name takes the context after the last accepted one: "A=5, B" gives A 5 and B 6.
  int context = nextContext_;
  if (equals != std::string_view::npos) {
    const std::string_view number = Trim(item.substr(equals + 1));
    // At most five digits keeps std::stoi within an int; 99999 still converts and is then refused
    // by the range test.
    const bool digits = !number.empty() && number.size() <= 5 &&
                        std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    context = digits ? std::stoi(std::string(number)) : -1;
    if (!digits || context > 0xFFFF) {
      Error(line, "bad help context '" + std::string(number) + "' for " + std::string(name) + " (0 to 65535)");
      return -1;
    }
  }
  // Reached when a name without a number follows one that took 65535.
  if (context > 0xFFFF) {
    Error(line, "no help context left for " + std::string(name));
    return -1;
  }
  // Both duplicate tests come before anything is stored, so a refused name leaves the maps, the
  // index and nextContext_ as they were.
  const auto known = names_.find(Lower(name));
  if (known != names_.end()) {
    Error(line, "duplicate topic name '" + std::string(name) + "' (first at line " + std::to_string(known->second.Line) + ")");
    return -1;
  }
  const auto used = contextLines_.find(static_cast<uint16_t>(context));
  if (used != contextLines_.end()) {
    Error(line, "duplicate help context " + std::to_string(context) + " for " + std::string(name) +
                    " (first at line " + std::to_string(used->second) + ")");
    return -1;
  }
  names_[Lower(name)] = {topic, static_cast<uint16_t>(context), line};
  contextLines_[static_cast<uint16_t>(context)] = line;
  // Each accepted name gets an entry of its own, so several contexts can lead to one topic.
  result_.Index.push_back({static_cast<uint16_t>(context), topic});
  nextContext_ = context + 1;
  return context;
}

// ---- second pass: paragraphs and cross references ----------------------------

void Compiler::BuildTopics() {
  // 0 means no topic yet, as lines count from 1; text before the first .topic line is skipped
  // here. Each .topic line closes the topic before it, and the call after the loop closes the
  // last, which relies on Run having found at least one.
  int topicLine = 0;
  for (const SourceLine& line : lines_) {
    if (IsTopicLine(line.Text)) {
      if (topicLine > 0) EndTopic(topicLine);
      topicLine = line.Number;
    } else if (topicLine > 0) {
      AddLine(line);
    }
  }
  EndTopic(topicLine);
}

void Compiler::AddLine(const SourceLine& line) {
  const std::string_view text = TrimEnd(line.Text);
  if (text.empty()) {
    EndParagraph();
    const auto& paragraphs = topic_.Paragraphs();
    // A run of blank lines becomes a single empty unwrapped paragraph, and blank lines at the
    // start of a topic add none.
    if (!paragraphs.empty() && !(paragraphs.back().Text.empty() && !paragraphs.back().Wrap)) {
      topic_.AddParagraph(false, "");
    }
    return;
  }
  if (text.front() == ' ' || text.front() == '\t') {
    // The open paragraph must end before ResolveRefs runs, because both use paragraphRefs_;
    // otherwise its references would be moved together with this line's. Tabs are expanded first
    // so that offsets count the spaces shown.
    EndParagraph();
    const std::string resolved = ResolveRefs(ExpandTabs(text), line.Number, 0);
    MoveRefsToTopic();
    topic_.AddParagraph(false, resolved);
    topicText_ += resolved.size();
    return;
  }
  // The joining space goes in before the size is taken as the offset: after "See", a reference
  // that starts the next line gets offset 4.
  if (!paragraph_.empty()) paragraph_ += ' ';
  paragraph_ += ResolveRefs(text, line.Number, paragraph_.size());
}

// A cross reference "{text:Name}" found at Open: the position of its "}",
// or npos when the brace is plain text (no "}" on the line, or no ":" followed
// by a name), as braces of the grammar notation are.
std::size_t CrossRefEnd(std::string_view text, std::size_t open) {
  const std::size_t close = text.find('}', open);
  if (close == std::string_view::npos) return close;
  const std::string_view inside = text.substr(open + 1, close - open - 1);
  // The last colon divides text from name, so the text may hold colons: "{Note: more:Keys}" shows
  // "Note: more".
  const std::size_t colon = inside.rfind(':');
  if (colon == std::string_view::npos || !IsIdentifier(Trim(inside.substr(colon + 1)))) return std::string_view::npos;
  return close;
}

// The line's text with each {text:Name} replaced by its text; the references
// go to paragraphRefs_ with offsets counted from Offset.
std::string Compiler::ResolveRefs(std::string_view text, int line, std::size_t offset) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    // "{{" stands for one plain brace and is tested first, so that it cannot open a reference.
    if (text.compare(at, 2, "{{") == 0) {
      shown += '{';
      at += 2;
      continue;
    }
    const std::size_t close = text[at] == '{' ? CrossRefEnd(text, at) : std::string_view::npos;
    if (close == std::string_view::npos) {
      shown += text[at++];
      continue;
    }
    const std::string_view inside = text.substr(at + 1, close - at - 1);
    const std::size_t colon = inside.rfind(':');
    const std::string_view refText = inside.substr(0, colon);
    const std::string_view name = Trim(inside.substr(colon + 1));
    const auto target = names_.find(Lower(name));
    // Each of these errors drops the reference but still shows its text, so the pass goes on and
    // can report further errors.
    if (refText.empty()) {
      Error(line, "cross reference to " + std::string(name) + " without a text");
    } else if (target == names_.end()) {
      Error(line, "unknown topic '" + std::string(name) + "'");
    } else if (refText.size() > kMaxRefText) {
      Error(line, "cross reference text longer than 255 characters");
    } else {
      // The offset is taken before the text is appended and counts shown characters, not source
      // ones: in "a {{ {Keys:K}" it is 4 beyond the given offset. The reference stores the first
      // context of the target's topic, even when it names another of its names.
      paragraphRefs_.push_back({firstContext_[target->second.Topic], static_cast<uint16_t>(offset + shown.size()),
                                static_cast<uint8_t>(refText.size())});
    }
    shown += refText;
    at = close + 1;
  }
  return shown;
}

// The references of the paragraph about to be added go to the topic, their offsets
// counted from the topic's start.
void Compiler::MoveRefsToTopic() {
  for (const THelpCrossRef& ref : paragraphRefs_) {
    // topicText_ must not yet include the paragraph these references belong to, which is why
    // callers add its size only after this call.
    topic_.AddCrossRef({ref.Ref, static_cast<uint16_t>(ref.Offset + topicText_), ref.Length});
  }
  paragraphRefs_.clear();
}

void Compiler::EndParagraph() {
  if (paragraph_.empty()) return;
  MoveRefsToTopic();
  topicText_ += paragraph_.size();
  topic_.AddParagraph(true, std::move(paragraph_));
  // A moved-from string has no specified content, and AddLine relies on an empty one to start a
  // new paragraph.
  paragraph_.clear();
}

void Compiler::EndTopic(int topicLine) {
  EndParagraph();
  THelpTopic finished;
  std::vector<THelpParagraph> paragraphs = topic_.Paragraphs();
  while (!paragraphs.empty() && paragraphs.back().Text.empty()) paragraphs.pop_back();
  for (THelpParagraph& paragraph : paragraphs) finished.AddParagraph(paragraph.Wrap, std::move(paragraph.Text));
  for (const THelpCrossRef& ref : topic_.CrossRefs()) finished.AddCrossRef(ref);
  if (topicText_ > kHelpMaxTopicText) Error(topicLine, "topic text longer than 65535 characters");
  // Added even when the topic is too long, so that later topics keep the numbers stored in the
  // index.
  result_.Topics.push_back(std::move(finished));
  topic_ = THelpTopic();
  topicText_ = 0;
}

}  // namespace

THelpSource CompileHelpSource(const std::string& Text) { return Compiler(Text).Run(); }
