// FSearch: the current directory first, then the list in order, either separator.
#include "dos/fsearch.h"

#include <gtest/gtest.h>

#include "tests/dos/temp_dir.h"

namespace {

struct SearchCase {
  const char* name;
  const char* dirList;  // "@" stands for the fixture directory
  const char* expected; // "@" likewise; "" for not found
};

std::string WithFixture(std::string text, const std::string& root) {
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + root.size())) {
    text.replace(at, 1, root);
  }
  return text;
}

TEST(FSearch, TableOfCases) {
  TempDir fixture;
  fixture.Write("cwd/HERE.TXT", "");
  fixture.Write("cwd/BOTH.TXT", "");
  fixture.Write("a/BOTH.TXT", "");
  fixture.Write("a/ONLYA.TXT", "");
  fixture.Write("b/ONLYB.TXT", "");
  fixture.Write("b/ONLYA.TXT", "");
  fixture.Write("with space/SPACE.TXT", "");
  std::filesystem::create_directories(fixture.Path() / "b/ADIR");
  CurrentDirScope inCwd(fixture.Path() / "cwd");

  const SearchCase cases[] = {
      {"HERE.TXT", "@/a;@/b", "HERE.TXT"},           // the current directory comes first
      {"BOTH.TXT", "@/a", "BOTH.TXT"},               // ... also over a list entry
      {"ONLYA.TXT", "@/a;@/b", "@/a/ONLYA.TXT"},     // the list in its order
      {"ONLYA.TXT", "@/b;@/a", "@/b/ONLYA.TXT"},
      {"ONLYB.TXT", "@/a:@/b", "@/b/ONLYB.TXT"},     // POSIX separator
      {"ONLYB.TXT", "@/a;;@/b/", "@/b/ONLYB.TXT"},   // empty entry, trailing slash
      {"SPACE.TXT", "@/with space", "@/with space/SPACE.TXT"},
      {"MISSING.TXT", "@/a;@/b", ""},
      {"ADIR", "@/b", ""},                           // a directory is not a file
      {"here.txt", "@/a", ""},                       // names keep their case
      {"", "@/a", ""},
      {"../a/ONLYA.TXT", "@/b", "../a/ONLYA.TXT"},   // a path is taken as it stands
      {"../b/ONLYB.TXT", "@/a", "../b/ONLYB.TXT"},
      {"x/ONLYB.TXT", "@", ""},                      // ... and never looked up in the list
  };
  const std::string root = fixture.Path().string();
  for (const SearchCase& c : cases) {
    EXPECT_EQ(FSearch(c.name, WithFixture(c.dirList, root)), WithFixture(c.expected, root))
        << "FSearch(\"" << c.name << "\", \"" << c.dirList << "\")";
  }
}

}  // namespace
