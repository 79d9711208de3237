// GetEnv over the process environment.
#include "dos/get_env.h"

#include <cstdlib>
#include <new>

// Copies the value out of the environment; an unset variable and a failed allocation both give "".
std::string GetEnv(const std::string& Name) noexcept {
  try {
    const char* value = std::getenv(Name.c_str());
    return value != nullptr ? value : "";
  } catch (const std::bad_alloc&) {
    return "";
  }
}
