// TFileReplacement: what it refuses, what a committed or an abandoned replacement leaves in the
// directory, the mode kept, links followed to their target, and the temporary name unforeseen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dos/file_replacement.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using TCommit = TFileReplacement::TCommit;

std::string Read(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

std::vector<std::string> Names(const fs::path& Dir) {
  std::vector<std::string> Found;
  for (const auto& Entry : fs::directory_iterator(Dir)) Found.push_back(Entry.path().filename());
  std::sort(Found.begin(), Found.end());
  return Found;
}

TEST(FileReplacement, RefusesWhatIsNoFileAndTheSourceUnderAnyName) {
  TempDir Dir;
  const std::string Source = Dir.Write("G.GRM", "grammar");
  fs::create_symlink("G.GRM", Dir.Path() / "SYM.PAS");
  fs::create_hard_link(Source, Dir.Path() / "HARD.PAS");
  const std::string Fifo = (Dir.Path() / "PIPE.PAS").string();
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
  fs::create_directory(Dir.Path() / "DIR.PAS");
  fs::create_symlink("LOOP2.PAS", Dir.Path() / "LOOP1.PAS");
  fs::create_symlink("LOOP1.PAS", Dir.Path() / "LOOP2.PAS");
  const struct {
    std::string Path;
    bool IsSource;
    int Error;
  } Cases[] = {{Source, true, 0},
               {(Dir.Path() / "SYM.PAS").string(), true, 0},
               {(Dir.Path() / "HARD.PAS").string(), true, 0},
               {(Dir.Path() / "." / "G.GRM").string(), true, 0},
               {Fifo, false, ENXIO},
               {"/dev/null", false, ENXIO},
               {(Dir.Path() / "DIR.PAS").string(), false, EISDIR},
               {(Dir.Path() / "LOOP1.PAS").string(), false, ELOOP},
               {(Dir.Path() / "none" / "X.PAS").string(), false, ENOENT}};
  for (const auto& C : Cases) {
    TFileReplacement File;
    EXPECT_FALSE(File.Begin(C.Path, Source)) << C.Path;
    EXPECT_EQ(File.IsSource(), C.IsSource) << C.Path;
    EXPECT_EQ(File.Error(), C.Error) << C.Path;
    EXPECT_FALSE(File.Commit()) << C.Path;
  }
  TFileReplacement Refused;
  Refused.Begin(Source, Source);
  EXPECT_EQ(Refused.Reason("it is the grammar file"), "it is the grammar file");
  EXPECT_EQ(Read(Source), "grammar");
  EXPECT_EQ(Names(Dir.Path()), (std::vector<std::string>{"DIR.PAS", "G.GRM", "HARD.PAS", "LOOP1.PAS",
                                                         "LOOP2.PAS", "PIPE.PAS", "SYM.PAS"}));
  EXPECT_TRUE(fs::is_symlink(Dir.Path() / "LOOP1.PAS"));
}

// Either way of committing leaves the new content under the name and nothing else; the old
// file's mode stays; an abandoned or destroyed replacement leaves the old file alone.
TEST(FileReplacement, CommittedOrAbandonedLeavesOneFile) {
  for (TCommit How : {TCommit::Durable, TCommit::Regenerable}) {
    TempDir Dir;
    const std::string Path = Dir.Write("OUT.PAS", "old text, longer than the new");
    fs::permissions(Path, fs::perms(0604));
    {
      TFileReplacement Dropped;
      ASSERT_TRUE(Dropped.Begin(Path));
      EXPECT_NE(Dropped.TempName().find("/.OUT.PAS."), std::string::npos) << Dropped.TempName();
      ASSERT_TRUE(Dropped.Write("never put in place"));
    }
    EXPECT_EQ(Read(Path), "old text, longer than the new");
    TFileReplacement File;
    ASSERT_TRUE(File.Begin(Path));
    ASSERT_TRUE(File.Write("new"));
    ASSERT_TRUE(File.Commit(How));
    EXPECT_EQ(Read(Path), "new");
    EXPECT_EQ(fs::status(Path).permissions(), fs::perms(0604));
    EXPECT_EQ(Names(Dir.Path()), std::vector<std::string>{"OUT.PAS"});
    TFileReplacement Fresh;
    ASSERT_TRUE(Fresh.Begin((Dir.Path() / "NEW.PAS").string()));
    ASSERT_TRUE(Fresh.Write("fresh"));
    ASSERT_TRUE(Fresh.Commit(How));
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    EXPECT_EQ(fs::status(Dir.Path() / "NEW.PAS").permissions(), fs::perms(0666 & ~Mask));
    EXPECT_EQ(Names(Dir.Path()), (std::vector<std::string>{"NEW.PAS", "OUT.PAS"}));
  }
}

// Whoever may give a file away keeps its owner and group on the new one.
TEST(FileReplacement, KeepsTheOwnerWhereAllowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  TempDir Dir;
  const std::string Path = Dir.Write("OUT.PAS", "old");
  ASSERT_EQ(::chown(Path.c_str(), 1234, 5678), 0);
  for (TCommit How : {TCommit::Durable, TCommit::Regenerable}) {
    TFileReplacement File;
    ASSERT_TRUE(File.Begin(Path) && File.Write("new") && File.Commit(How));
    struct stat St {};
    ASSERT_EQ(::stat(Path.c_str(), &St), 0);
    EXPECT_EQ(St.st_uid, 1234u);
    EXPECT_EQ(St.st_gid, 5678u);
  }
}

// A link is followed to the file it names, which is replaced beside itself; the link stays.
// Two replacements of one file never meet on a temporary name.
TEST(FileReplacement, FollowsLinksAndTakesAFreshNameEachTime) {
  TempDir Dir;
  fs::create_directory(Dir.Path() / "real");
  Dir.Write("real/OUT.PAS", "old");
  fs::create_symlink("real/OUT.PAS", Dir.Path() / "LINK.PAS");
  TFileReplacement First, Second;
  ASSERT_TRUE(First.Begin((Dir.Path() / "LINK.PAS").string()));
  ASSERT_TRUE(Second.Begin((Dir.Path() / "LINK.PAS").string()));
  EXPECT_NE(First.TempName(), Second.TempName());
  EXPECT_EQ(fs::path(First.TempName()).parent_path(), Dir.Path() / "real");
  ASSERT_TRUE(First.Write("first") && First.Commit(TCommit::Regenerable));
  Second.Abandon();
  EXPECT_TRUE(fs::is_symlink(Dir.Path() / "LINK.PAS"));
  EXPECT_EQ(Read(Dir.Path() / "real/OUT.PAS"), "first");
  EXPECT_EQ(Names(Dir.Path() / "real"), std::vector<std::string>{"OUT.PAS"});
}

}  // namespace
