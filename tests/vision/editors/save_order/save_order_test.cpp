// The order of the system calls that make a save safe, seen through fsync, rename and link of
// this test program standing in for the C library's: the new text reaches the disk before it
// takes the file's name, in the ordinary save and in the emergency copy alike.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_files.h"
#include "vision/editors/edit_core.h"
#include "vision/editors/emergency_save.h"
#include "vision/editors/text_file.h"

namespace {

std::vector<std::string> Calls;   // "fsync PATH", "rename FROM TO", "link FROM TO"

std::string PathOf(int Fd) {
  char Link[64], Path[PATH_MAX];
  std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", Fd);
  const ssize_t N = ::readlink(Link, Path, sizeof Path - 1);
  return N > 0 ? std::string(Path, static_cast<size_t>(N)) : "?";
}

template <typename F>
F Real(const char* Name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, Name));
}

}  // namespace

extern "C" int fsync(int Fd) {
  Calls.push_back("fsync " + PathOf(Fd));
  return Real<int (*)(int)>("fsync")(Fd);
}

extern "C" int rename(const char* From, const char* To) noexcept {
  Calls.push_back(std::string("rename ") + From + " " + To);
  return Real<int (*)(const char*, const char*)>("rename")(From, To);
}

extern "C" int link(const char* From, const char* To) noexcept {
  Calls.push_back(std::string("link ") + From + " " + To);
  return Real<int (*)(const char*, const char*)>("link")(From, To);
}

namespace {

// The call that gives Target its new content, and whether its source was synced before it.
void ExpectSyncedBeforeNamed(const std::string& Target) {
  for (size_t I = 0; I < Calls.size(); ++I) {
    const bool Names = (Calls[I].starts_with("rename ") || Calls[I].starts_with("link ")) &&
                       Calls[I].ends_with(" " + Target);
    if (!Names) continue;
    const std::string Source = Calls[I].substr(Calls[I].find(' ') + 1, Calls[I].rfind(' ') - Calls[I].find(' ') - 1);
    bool Synced = false;
    for (size_t J = 0; J < I; ++J) Synced = Synced || Calls[J] == "fsync " + Source;
    EXPECT_TRUE(Synced) << Source << " takes the name " << Target << " unsynced";
    return;
  }
  ADD_FAILURE() << "nothing was named " << Target;
}

TEST(SaveOrder, TheNewTextIsOnTheDiskBeforeItTakesTheName) {
  TempDir Temp("saveorder");
  const std::string File = (Temp.Path() / "CALC.GRM").string();
  WriteFileText(File, "old");
  Calls.clear();
  ASSERT_EQ(SaveTextFile(File, "new ", "text", true), TSaveResult::Ok);
  ExpectSyncedBeforeNamed(File);
  EXPECT_EQ(FileText(File), "new text");

  TEditCore Text;
  Text.SetText("unsaved");
  Calls.clear();
  const auto Written = SaveEmergencyCopies({{&Text, File}});
  ASSERT_EQ(Written.size(), 1u);
  ExpectSyncedBeforeNamed(Written[0]);
}

}  // namespace
