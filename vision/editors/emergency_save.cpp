// Emergency copies: the places tried for each text, the names that never replace an earlier
// copy, and a write that never leaves a partial copy. All but PrepareEmergencyPlaces and
// SaveEmergencyCopies is async-signal-safe, so the crash handler writes copies the same way.
#include "vision/editors/emergency_save.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <numeric>

#include "vision/editors/edit_core.h"
#include "vision/platform/fixed_text.h"
#include "vision/platform/write_all.h"

namespace {

constexpr int MaxCopies = 100;          // NAME.SAV, NAME.SV1 … NAME.SV9, NAME.S10 … NAME.S99
constexpr std::string_view UntitledStem = "UNTITLED";
constexpr std::string_view UntitledTitle = "Untitled";

// The fallback places, taken before any emergency; the private directory is made on first use.
TFixedText Home;          // $HOME with a final '/', empty when unset
TFixedText TempRoot;      // $TMPDIR, else /tmp
TFixedText PrivateDir;    // TempRoot/veldor-PID-N/ (or under SystemTemp) once made
constexpr std::string_view SystemTemp = "/tmp/";   // when no directory can be made in TempRoot

void SetPlace(TFixedText& Place, const char* Dir) {
  Place.Clear();
  if (Dir == nullptr || *Dir == '\0') return;
  Place << Dir;
  if (Place.View().back() != '/') Place << "/";
}

// The copy's extension: SAV for the first, then SV1 … SV9 and S10 … S99, three letters as on DOS.
void AppendExtension(TFixedText& Name, int N) {
  if (N == 0) Name << ".SAV";
  else if (N < 10) Name << ".SV" << static_cast<unsigned long>(N);
  else Name << ".S" << static_cast<unsigned long>(N);
}

// A new temporary file beside the copies (NAME.SAV.PID-NUMBER, the number taken from the
// clock's nanoseconds, so that no one can put a file of that name there beforehand), made
// exclusively and never through a link; -1 when none.
int CreateTemp(const TFixedText& Stem, TFixedText& Temp) {
  struct timespec Now {};
  ::clock_gettime(CLOCK_REALTIME, &Now);
  const unsigned long Start = static_cast<unsigned long>(Now.tv_nsec) ^ (static_cast<unsigned long>(Now.tv_sec) << 20);
  for (unsigned long N = 0; N < 1000; ++N) {
    Temp.Clear();
    Temp << Stem.View() << ".SAV." << static_cast<unsigned long>(::getpid()) << "-" << (Start + N * 7919);
    if (!Temp.Whole()) return -1;
    const int Fd = ::open(Temp.CStr(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (Fd >= 0 || errno != EEXIST) return Fd;
  }
  return -1;
}

// Gives the written temporary file the first free copy name. A hard link fails rather than
// replace a file; where the file system has none, a rename onto a name not taken.
bool PlaceCopy(const TFixedText& Temp, const TFixedText& Stem, TFixedText& Copy) {
  for (int N = 0; N < MaxCopies; ++N) {
    Copy.Clear();
    Copy << Stem.View();
    AppendExtension(Copy, N);
    if (!Copy.Whole()) return false;
    if (::link(Temp.CStr(), Copy.CStr()) == 0) {
      ::unlink(Temp.CStr());
      return true;
    }
    if (errno == EEXIST) continue;
    struct stat St;
    if (::lstat(Copy.CStr(), &St) == 0) continue;
    if (errno != ENOENT) return false;
    return ::rename(Temp.CStr(), Copy.CStr()) == 0;
  }
  return false;
}

// A soft file-size limit below the hard one would refuse a copy that the hard one allows: the
// copies are worth more than the limit, so it is raised as far as it goes.
void LiftFileSizeLimit() {
  struct rlimit Limit {};
  if (::getrlimit(RLIMIT_FSIZE, &Limit) != 0 || Limit.rlim_cur == Limit.rlim_max) return;
  Limit.rlim_cur = Limit.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &Limit);
}

// The whole text as a new copy named after Stem (a directory and a name without extension).
bool CopyInto(const TFixedText& Stem, std::string_view Front, std::string_view Back, TFixedText& Copy) {
  TFixedText Temp;
  const int Fd = CreateTemp(Stem, Temp);
  if (Fd < 0) return false;
  bool Ok = WriteAll(Fd, Front) && WriteAll(Fd, Back) && ::fsync(Fd) == 0;
  Ok = ::close(Fd) == 0 && Ok;
  Ok = Ok && PlaceCopy(Temp, Stem, Copy);
  if (!Ok) {
    ::unlink(Temp.CStr());
    Copy.Clear();
  }
  return Ok;
}

// A new directory veldor-PID-N under Root (which ends in '/'), mode 0700, as PrivateDir.
bool MakePrivateDir(std::string_view Root) {
  struct timespec Now {};
  ::clock_gettime(CLOCK_REALTIME, &Now);
  for (unsigned long N = 0; !Root.empty() && N < 100; ++N) {
    PrivateDir.Clear();
    PrivateDir << Root << "veldor-" << static_cast<unsigned long>(::getpid()) << "-"
               << (static_cast<unsigned long>(Now.tv_nsec) + N);
    if (PrivateDir.Whole() && ::mkdir(PrivateDir.CStr(), 0700) == 0) {
      PrivateDir << "/";
      return true;
    }
    if (errno != EEXIST) break;
  }
  PrivateDir.Clear();
  return false;
}

// A directory of our own under TempRoot, else under /tmp, mode 0700: no one else's file can
// stand in the way.
const TFixedText& OwnTempDir() {
  if (!PrivateDir.Empty()) {
    struct stat St;
    if (::lstat(PrivateDir.CStr(), &St) == 0 && S_ISDIR(St.st_mode) && St.st_uid == ::geteuid())
      return PrivateDir;
    PrivateDir.Clear();
  }
  if (!MakePrivateDir(TempRoot.View()) && TempRoot.View() != SystemTemp)
    MakePrivateDir(SystemTemp);
  return PrivateDir;
}

// The private directory again, when no copy went into it: nothing of ours is left behind.
void DropEmptyTempDir() {
  if (!PrivateDir.Empty() && ::rmdir(PrivateDir.CStr()) == 0) PrivateDir.Clear();
}

// The text's own directory (the current one, in full, for an untitled text) and its name
// without the extension, as one stem.
void OwnStem(const char* FileName, TFixedText& Dir, std::string_view& Name) {
  Dir.Clear();
  const std::string_view Path = FileName;
  if (Path.empty()) {
    char Cwd[TFixedText::Capacity];
    if (::getcwd(Cwd, sizeof Cwd) != nullptr) SetPlace(Dir, Cwd);
    else Dir << "./";
    Name = UntitledStem;
    return;
  }
  const size_t Slash = Path.rfind('/');
  const size_t Start = Slash == std::string_view::npos ? 0 : Slash + 1;
  Dir << Path.substr(0, Start);
  Name = Path.substr(Start);
  if (const size_t Dot = Name.rfind('.'); Dot != std::string_view::npos) Name = Name.substr(0, Dot);
  if (Name.empty()) Name = UntitledStem;
}

}  // namespace

void PrepareEmergencyPlaces() noexcept {
  SetPlace(Home, std::getenv("HOME"));
  const char* Tmp = std::getenv("TMPDIR");
  SetPlace(TempRoot, Tmp != nullptr && Tmp[0] == '/' ? Tmp : "/tmp");
}

bool WriteEmergencyCopy(const char* FileName, std::string_view Front, std::string_view Back,
                        TFixedText& Copy) noexcept {
  TFixedText Dir;
  std::string_view Name;
  LiftFileSizeLimit();
  OwnStem(FileName, Dir, Name);
  for (int Place = 0; Place < 3; ++Place) {
    const TFixedText& Where = Place == 0 ? Dir : Place == 1 ? Home : OwnTempDir();
    if (Where.Empty()) continue;
    TFixedText Stem;
    Stem << Where.View() << Name;
    if (Stem.Whole() && CopyInto(Stem, Front, Back, Copy)) return true;
  }
  DropEmptyTempDir();
  Copy.Clear();
  return false;
}

void EmergencyReport(const char* FileName, const TFixedText& Copy, TFixedText& Line) noexcept {
  Line.Clear();
  Line << "Unsaved text of " << (*FileName != '\0' ? std::string_view(FileName) : UntitledTitle);
  if (Copy.Empty()) Line << " could not be kept";
  else Line << " kept in " << Copy.View();
}

std::vector<std::string> SaveEmergencyCopies(const std::vector<TEmergencyText>& Texts) noexcept {
  PrepareEmergencyPlaces();
  std::vector<std::string> Written;
  try {
    Written.resize(Texts.size());
    std::vector<size_t> Order(Texts.size());
    std::iota(Order.begin(), Order.end(), size_t{0});
    std::stable_sort(Order.begin(), Order.end(), [&Texts](size_t A, size_t B) {
      return Texts[A].Text->Storage().Length() < Texts[B].Text->Storage().Length();
    });
    TFixedText Copy;
    for (size_t I : Order) {
      const TGapBuffer& Text = Texts[I].Text->Storage();
      if (WriteEmergencyCopy(Texts[I].FileName.c_str(), Text.Front(), Text.Back(), Copy))
        Written[I] = Copy.CStr();
    }
  } catch (const std::bad_alloc&) {
    // Memory ran out mid-way: the copies written so far stand.
  }
  return Written;
}
