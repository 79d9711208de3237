// Loading and saving text files: CR LF normalisation, the size limit, the .BAK rule, kept
// permissions and links, and saves that fail while the file, its .BAK and the text survive.
#include "vision/editors/text_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

// Runs LoadTextFile, SaveTextFile and BackupFileName on real files in a temporary directory made
// afresh for each test. The fixture lays down an old file and its .BAK, saves over them, and after
// a refused save compares both contents and the number of directory entries. Refusals are provoked
// through the system itself: a full tmpfs, a file size limit, permission bits and the immutable
// flag. Where the setup would cripple the test process, the save runs in a forked child that hands
// its result back as the exit status. Tests that need root or filesystem support skip themselves
// without it.
constexpr size_t Limit = 65520;

class TextFile : public ::testing::Test {
protected:
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the tmpfs is off Dir by the
    // time Temp goes.
    if (Mounted) ::umount(Dir.c_str());
  }
  TSaveResult Save(const std::string& Text, bool Backup = true) {
    return SaveTextFile(File.string(), Text, {}, Backup);
  }
  // The file and its .BAK as before the failed save, and no temporary file left.
  void ExpectUntouched() {
    EXPECT_EQ(FileText(File), "old\r\n");
    EXPECT_EQ(FileText(Bak), "older\r\n");
    // The iterator leaves out "." and "..", so a leftover temporary file would make this 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 2);
  }
  void MakeOldVersions() {
    WriteFileText(File, "old\r\n");
    WriteFileText(Bak, "older\r\n");
  }
  // Runs a save in a child process (for limits and identities the test itself must keep).
  template <typename F> TSaveResult SaveInChild(F Prepare, const std::string& Text) {
    pid_t Pid = ::fork();
    if (Pid == 0) {
      // Prepare runs only here because a lowered hard limit or a dropped user id cannot be taken
      // back without privilege; both end with the child. Leaving through _exit keeps the child
      // from running the fixture's destructors on the parent's directory.
      Prepare();
      ::_exit(static_cast<int>(Save(Text)));
    }
    int Status = 0;
    ::waitpid(Pid, &Status, 0);
    return static_cast<TSaveResult>(WEXITSTATUS(Status));
  }

  TempDir Temp{"textfile"};
  // Members are initialised in the order declared: Temp must stand before Dir, and Dir before the
  // two paths built from it.
  fs::path Dir = Temp.Path(), File = Dir / "CALC.GRM", Bak = Dir / "CALC.BAK";
  bool Mounted = false;   // a tmpfs sits on Dir
};

TEST_F(TextFile, LoadingNormalisesBareLineFeeds) {
  // Each bare LF gains a CR, the existing CR LF is not doubled, and the lone CR at the end stays
  // as it is.
  WriteFileText(File, "a\nb\r\nc\n\n\r");
  std::string Text;
  ASSERT_EQ(LoadTextFile(File, Limit, Text), TLoadResult::Ok);
  EXPECT_EQ(Text, "a\r\nb\r\nc\r\n\r\n\r");
}

TEST_F(TextFile, LoadingRefusesWhatCannotBeReadOrDoesNotFit) {
  std::string Text;
  EXPECT_EQ(LoadTextFile((Dir / "MISSING.GRM").string(), Limit, Text), TLoadResult::ReadError);
  // Linux lets a directory be opened for reading and fails only the read, so this takes another
  // path than the missing file.
  EXPECT_EQ(LoadTextFile(Dir.string(), Limit, Text), TLoadResult::ReadError);
  WriteFileText(File, std::string(Limit, 'x'));
  EXPECT_EQ(LoadTextFile(File, Limit, Text), TLoadResult::Ok);
  WriteFileText(File, std::string(Limit + 1, 'x'));
  EXPECT_EQ(LoadTextFile(File, Limit, Text), TLoadResult::TooLarge);
  // 65519 characters and an LF are 65520 bytes on disk, just within Limit, but 65521 once the CR
  // is added: the limit holds for the normalised text.
  WriteFileText(File, std::string(Limit - 1, 'x') + "\n");     // fits only without its CR
  EXPECT_EQ(LoadTextFile(File, Limit, Text), TLoadResult::TooLarge);
}

TEST_F(TextFile, BackupNameReplacesTheExtension) {
  EXPECT_EQ(BackupFileName("/d/CALC.GRM"), "/d/CALC.BAK");
  // The dot in "d.x" belongs to the directory, so README counts as having no extension and .BAK is
  // appended.
  EXPECT_EQ(BackupFileName("/d.x/README"), "/d.x/README.BAK");
  EXPECT_EQ(BackupFileName("/d/a.b.GRM"), "/d/a.b.BAK");
}

TEST_F(TextFile, SavingKeepsThePreviousVersionAsBak) {
  MakeOldVersions();
  ASSERT_EQ(Save("new\r\n"), TSaveResult::Ok);
  EXPECT_EQ(FileText(File), "new\r\n");
  EXPECT_EQ(FileText(Bak), "old\r\n");
  // Without Backup the .BAK is left alone, so it still holds "old" and not the "new" that was just
  // replaced.
  ASSERT_EQ(Save("newer\r\n", false), TSaveResult::Ok);
  EXPECT_EQ(FileText(Bak), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 2);
}

TEST_F(TextFile, SavingABakFileKeepsItsNewText) {
  WriteFileText(Bak, "old");
  // The backup name of CALC.BAK is CALC.BAK itself; keeping the old version there would overwrite
  // the text being saved.
  ASSERT_EQ(SaveTextFile(Bak.string(), "new", {}, true), TSaveResult::Ok);
  EXPECT_EQ(FileText(Bak), "new");
}

TEST_F(TextFile, SavingKeepsModeAndFollowsLinks) {
  WriteFileText(File, "old");
  fs::permissions(File, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::path Link = Dir / "LINK.GRM";
  fs::create_symlink("CALC.GRM", Link);
  ASSERT_EQ(SaveTextFile(Link.string(), "new", "er", true), TSaveResult::Ok);
  // A rename onto the link's own name would have turned it into a plain file. The .BAK, too, is
  // named after the target CALC.GRM and not after LINK.GRM.
  EXPECT_TRUE(fs::is_symlink(Link));
  EXPECT_EQ(FileText(File), "newer");
  EXPECT_EQ(FileText(Bak), "old");
  EXPECT_EQ(fs::status(File).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The owner and the whole mode, also the set-user-id and set-group-id bits that a change of
// owner made after the mode would clear.
TEST_F(TextFile, SavingKeepsTheOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  for (const mode_t Mode : {0640, 06750}) {
    WriteFileText(File, "old");
    ASSERT_EQ(::chown(File.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(File.c_str(), Mode), 0);
    ASSERT_EQ(Save("new"), TSaveResult::Ok);
    struct stat St;
    ASSERT_EQ(::stat(File.c_str(), &St), 0);
    EXPECT_EQ(St.st_uid, 65534u);
    EXPECT_EQ(St.st_gid, 65534u);
    EXPECT_EQ(St.st_mode & 07777, Mode);
  }
}

TEST_F(TextFile, ANewFileGetsTheUmaskMode) {
  // A fixed umask makes the expected mode independent of the caller's: 0666 without 022 is 0644.
  mode_t Old = ::umask(022);
  EXPECT_EQ(Save("x"), TSaveResult::Ok);
  ::umask(Old);
  EXPECT_EQ(fs::status(File).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(fs::exists(Bak));
}

// NAME.BAK a directory: the previous version cannot take that name, so the save is undone
// whole, and the result says that the backup failed.
TEST_F(TextFile, ABakThatCannotBeReplacedUndoesTheSave) {
  WriteFileText(File, "old");
  fs::create_directory(Bak);
  int Error = 0;
  EXPECT_EQ(SaveTextFile(File.string(), "new", "", true, &Error), TSaveResult::BackupError);
  EXPECT_EQ(Error, EISDIR);
  EXPECT_EQ(FileText(File), "old");
  EXPECT_TRUE(fs::is_directory(Bak));
}

TEST_F(TextFile, AFullDiskLeavesFileAndBakAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a 1 MiB tmpfs needs root";
  if (::mount("tmpfs", Dir.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  // Set before anything else can fail, so that TearDown unmounts in every case from here on.
  Mounted = true;
  // Made after the mount, which hides whatever Dir held before.
  MakeOldVersions();
  {
    std::ofstream Filler(Dir / "FILLER", std::ios::binary);
    std::string Block(4096, 'f');
    while (Filler.write(Block.data(), Block.size())) {}
  }
  // 60000 bytes take 15 blocks of 4096, while cutting 16384 off the filler frees 4.
  std::string Text(60000, 'n');
  // Leave a few blocks, fewer than the new text needs.
  fs::resize_file(Dir / "FILLER", fs::file_size(Dir / "FILLER") - 16384);
  EXPECT_EQ(Save(Text), TSaveResult::WriteError);
  // The filler has to go first, since ExpectUntouched allows just two entries.
  fs::remove(Dir / "FILLER");
  ExpectUntouched();
}

TEST_F(TextFile, TheFileSizeLimitLeavesFileAndBakAlone) {
  MakeOldVersions();
  // SIGXFSZ would kill the child by default; ignored, it lets the write past 1000 bytes fail with
  // an error that the save can report.
  auto Limited = [] {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit L = {1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &L);
  };
  EXPECT_EQ(SaveInChild(Limited, std::string(5000, 'n')), TSaveResult::WriteError);
  ExpectUntouched();
}

TEST_F(TextFile, ADirectoryThatCannotBeWrittenLeavesFileAndBakAlone) {
  MakeOldVersions();
  // The file itself is open to everyone, so the refusal can come only from the directory.
  fs::permissions(File, fs::perms::all);
  fs::permissions(Dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(Dir, fs::perms::owner_write, fs::perm_options::remove);
  // Root ignores modes: the save runs as an unprivileged user.
  auto Unprivileged = [] {
    if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) ::_exit(99);
  };
  EXPECT_EQ(SaveInChild(Unprivileged, "new"), TSaveResult::CreateError);
  // Given back because an owner other than root could not delete the directory's entries without
  // it.
  fs::permissions(Dir, fs::perms::owner_write, fs::perm_options::add);
  ExpectUntouched();
}

TEST_F(TextFile, AReadOnlyFileIsNotReplaced) {
  MakeOldVersions();
  fs::permissions(File, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto Unprivileged = [] {
    if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) ::_exit(99);
  };
  // With the directory writable, a rename over the file would succeed whatever its mode; the
  // refusal must come from the file's own permissions.
  fs::permissions(Dir, fs::perms::all);
  EXPECT_EQ(SaveInChild(Unprivileged, "new"), TSaveResult::CreateError);
  ExpectUntouched();
}

TEST_F(TextFile, AnImmutableFileLeavesFileAndBakAlone) {
  MakeOldVersions();
  std::string Chattr = "chattr +i '" + File.string() + "' 2>/dev/null";
  if (std::system(Chattr.c_str()) != 0) GTEST_SKIP() << "chattr +i is not supported here";
  // The flag is cleared before anything is checked, as an immutable file cannot be deleted even by
  // root.
  TSaveResult Result = Save("new");
  std::system(("chattr -i '" + File.string() + "'").c_str());
  EXPECT_NE(Result, TSaveResult::Ok);
  ExpectUntouched();
}

}  // namespace
