// OpenRegularFile: regular files open, blocking as usual; FIFOs, devices and directories are
// refused at once, whichever way they are opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "dos/open_regular.h"
#include "temp_dir.h"

namespace {

TEST(OpenRegularFile, RefusesWhatIsNoFileWithoutWaiting) {
  TempDir dir;
  const std::string file = dir.Write("CALC.GRM", "s = 'A' .");
  const std::string fifo = (dir.Path() / "PIPE.GRM").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string Path;
    int Flags;
    int Error;   // 0: opens
  } cases[] = {
      {file, O_RDONLY, 0},
      {file, O_WRONLY | O_CREAT | O_TRUNC, 0},
      {(dir.Path() / "NEW.PAS").string(), O_WRONLY | O_CREAT | O_TRUNC, 0},
      {fifo, O_RDONLY, ENXIO},                       // would wait for a writer
      {fifo, O_WRONLY | O_CREAT | O_TRUNC, ENXIO},   // would wait for a reader
      {"/dev/null", O_RDONLY, ENXIO},
      {"/dev/full", O_WRONLY | O_CREAT | O_TRUNC, ENXIO},
      {dir.Path().string(), O_RDONLY, EISDIR},
      {(dir.Path() / "MISSING.GRM").string(), O_RDONLY, ENOENT},
  };
  alarm(10);  // a blocking open ends the test instead of hanging it
  for (const auto& c : cases) {
    errno = 0;
    const int fd = OpenRegularFile(c.Path, c.Flags);
    if (c.Error == 0) {
      ASSERT_GE(fd, 0) << c.Path << ": " << OpenFailureText(errno);
      EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.Path;
      EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << c.Path;
      close(fd);
    } else {
      EXPECT_EQ(fd, -1) << c.Path;
      EXPECT_EQ(errno, c.Error) << c.Path;
    }
  }
  alarm(0);
  EXPECT_STREQ(OpenFailureText(ENXIO), "Not a regular file");
  EXPECT_STREQ(OpenFailureText(ENOENT), "No such file or directory");
}

}  // namespace
