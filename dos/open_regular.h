// OpenRegularFile: open(2) for the files the programs read or write by name, which never waits
// on a FIFO or a device and refuses anything but a regular file.
#pragma once

#include <sys/types.h>

#include <string>

// Opens Path with Flags (O_RDONLY, or O_WRONLY | O_CREAT | O_TRUNC) without blocking in open;
// the descriptor is then blocking again and close-on-exec. -1 with errno set on failure: EISDIR
// for a directory, ENXIO for a FIFO, device or socket.
int OpenRegularFile(const std::string& Path, int Flags, mode_t Mode = 0666) noexcept;

// The reason of a failed OpenRegularFile: strerror's text, "Not a regular file" for ENXIO.
const char* OpenFailureText(int Error) noexcept;
