// GetDir and ChDir: the process's current directory.
// Used by the file dialogs, the file editor and the generation run.
#pragma once

#include <string>

// The current directory as a full path without a trailing "/" (except for
// the root "/"); "" when it cannot be read (removed meanwhile).
std::string GetDir() noexcept;

// Makes Dir the current directory; false when it does not exist or may not
// be entered, leaving the current directory as it was.
bool ChDir(const std::string& Dir) noexcept;
