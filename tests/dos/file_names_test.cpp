// FSplit and FExpand over the names the workbench meets: grammar titles,
// bare names, dotted directories and names with blanks.
#include <gtest/gtest.h>

#include "dos/current_dir.h"
#include "dos/fexpand.h"
#include "dos/fsplit.h"
#include "tests/dos/temp_dir.h"

namespace {

// In each row dir, name and ext joined give the path back unchanged, so no character may be lost:
// the lone dot of "/w/NAME." comes back as its extension.
TEST(FSplit, TableOfCases) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/work/CALC.GRM", "/work/", "CALC", ".GRM"},
      {"CALC.GRM", "", "CALC", ".GRM"},
      {"CALC", "", "CALC", ""},
      {"/a.b/CALC", "/a.b/", "CALC", ""},            // a dot in the directory is no extension
      {"/w/a.b.GRM", "/w/", "a.b", ".GRM"},          // the last dot starts it
      {"/w/.profile", "/w/", "", ".profile"},
      {"/w/NAME.", "/w/", "NAME", "."},
      {"/my dir/x y.GRM", "/my dir/", "x y", ".GRM"},
      {"/", "/", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    // The "?" marks show an output left untouched: FSplit("") has to overwrite all three with
    // empty strings.
    std::string dir = "?", name = "?", ext = "?";
    FSplit(c.path, dir, name, ext);
    EXPECT_EQ(dir, c.dir) << "FSplit(\"" << c.path << "\")";
    EXPECT_EQ(name, c.name) << "FSplit(\"" << c.path << "\")";
    EXPECT_EQ(ext, c.ext) << "FSplit(\"" << c.path << "\")";
  }
}

// The names need not exist: "sub" is never created, yet "./sub/../CALC.GRM" must still expand.
TEST(FExpand, TableOfCases) {
  TempDir fixture;
  std::filesystem::create_directories(fixture.Path() / "cwd");
  // Declared after the fixture, so it is destroyed first and the old directory is current again
  // before the tree is removed.
  CurrentDirScope inCwd(fixture.Path() / "cwd");
  // Read after the move, so the expected names start with the directory as the system spells it,
  // even where the temporary folder is reached through a link.
  const std::string cwd = GetDir();
  const std::string parent = cwd.substr(0, cwd.rfind('/'));
  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {
      {"CALC.GRM", cwd + "/CALC.GRM"},
      {"./sub/../CALC.GRM", cwd + "/CALC.GRM"},
      {"../CALC.GRM", parent + "/CALC.GRM"},
      {"/abs//x/./y.GRM", "/abs/x/y.GRM"},
      {"/../../x", "/x"},
      {"sub/", cwd + "/sub/"},
      {"", cwd + "/"},
      {"with blank.GRM", cwd + "/with blank.GRM"},
      {"Mixed.Grm", cwd + "/Mixed.Grm"},
  };
  for (const Case& c : cases) EXPECT_EQ(FExpand(c.path), c.expected) << "FExpand(\"" << c.path << "\")";
}

}  // namespace
