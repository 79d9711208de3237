// WriteAll: the whole of a byte string to a file descriptor. Safe in a signal handler, so
// the terminal backend's crash reset uses it as well as the editors' saves.
#pragma once

#include <string_view>

// Goes on after a signal interrupts a write; false on any failed write.
bool WriteAll(int fd, std::string_view data) noexcept;
