// GetEnv: the value of one environment variable.
#pragma once

#include <string>

// The value of the variable Name, or "" when it is not set. Unlike DOS, the
// name is matched exactly, case included, as POSIX environments are.
std::string GetEnv(const std::string& Name) noexcept;
