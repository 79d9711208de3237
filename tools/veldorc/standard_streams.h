// How veldorc treats its own output: a write past a file-size limit or into a closed pipe
// fails as an error instead of killing the program, and a failed write to stdout or
// stderr turns the exit status into a failure.
#pragma once

// SIGXFSZ and SIGPIPE ignored: the write returns EFBIG or EPIPE and is reported.
void IgnoreWriteSignals() noexcept;

// Flushes stdout; false when that or any earlier write to stdout or stderr failed, which is
// then said on stderr, with the reason where the flush gave one.
bool StandardStreamsWritten() noexcept;
