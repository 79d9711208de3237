// Emergency copies: the places tried for each text, and a write that never leaves a partial copy.
#include "vision/editors/emergency_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <set>

#include "dos/fsplit.h"
#include "vision/editors/edit_core.h"
#include "vision/platform/write_all.h"

namespace {

bool WriteCopy(const std::string& Path, const TGapBuffer& Text) {
  std::string Temp = Path + ".XXXXXX";
  int Fd = ::mkstemp(Temp.data());
  if (Fd < 0) return false;
  bool Ok = WriteAll(Fd, Text.Front()) && WriteAll(Fd, Text.Back()) && ::fsync(Fd) == 0;
  Ok = ::close(Fd) == 0 && Ok;
  Ok = Ok && ::rename(Temp.c_str(), Path.c_str()) == 0;
  if (!Ok) ::unlink(Temp.c_str());
  return Ok;
}

// The directories to try: the file's own (the current one for an untitled text), $HOME, /tmp.
std::vector<std::string> Places(const std::string& Dir) {
  std::vector<std::string> Result{Dir.empty() ? std::string("./") : Dir};
  if (const char* Home = std::getenv("HOME"); Home && *Home) Result.push_back(std::string(Home) + "/");
  Result.push_back("/tmp/");
  return Result;
}

// NAME.SAV; a second text of the same name and directory in one emergency gets NAME2.SAV.
std::string CopyName(const std::string& Dir, const std::string& Stem, std::set<std::string>& Used) {
  std::string Name = Stem + ".SAV";
  for (int N = 2; Used.count(Dir + Name); ++N) Name = Stem + std::to_string(N) + ".SAV";
  Used.insert(Dir + Name);
  return Name;
}

}  // namespace

std::vector<std::string> SaveEmergencyCopies(const std::vector<TEmergencyText>& Texts) noexcept {
  std::vector<std::string> Written;
  try {
    std::set<std::string> Used;
    for (const TEmergencyText& T : Texts) {
      std::string Dir, Name = "UNTITLED", Ext;
      if (!T.FileName.empty()) FSplit(T.FileName, Dir, Name, Ext);
      std::string Copy = CopyName(Dir, Name, Used), Done;
      for (const std::string& Place : Places(Dir)) {
        if (WriteCopy(Place + Copy, T.Text->Storage())) {
          Done = Place + Copy;
          break;
        }
      }
      Written.push_back(Done);
    }
  } catch (const std::bad_alloc&) {
    // Memory ran out mid-way: the copies written so far stand.
  }
  return Written;
}
