// ReadUpTo: the whole of an open file, read in blocks, stopping once it passes a limit;
// for the loaders of text files that refuse a file too large to hold.
#pragma once

#include <cstddef>
#include <string>

// Appends what Descriptor holds to Text until its end, or until Text holds more than
// Limit bytes. False, with errno set, on a read error; a signal does not end the read.
bool ReadUpTo(int Descriptor, std::size_t Limit, std::string& Text);
