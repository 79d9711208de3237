// ResolveLinks: the file a name finally stands for once its symbolic links are followed, for
// the writers that replace a file by renaming a new one over it.
#pragma once

#include <string>

// Path with each symbolic link at its end followed to its target (relative targets against
// the link's directory), up to 40 deep; the last name reached, which need not exist.
std::string ResolveLinks(std::string Path);
