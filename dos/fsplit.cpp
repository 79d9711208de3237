// FSplit: directory, name and extension of a file name.
#include "dos/fsplit.h"

// Cuts Path at two offsets, so Dir, Name and Ext joined in that order give Path again.
void FSplit(std::string_view Path, std::string& Dir, std::string& Name, std::string& Ext) {
  const size_t Slash = Path.rfind('/');
  const size_t NameStart = Slash == std::string_view::npos ? 0 : Slash + 1;
  const size_t Dot = Path.rfind('.');
  // A dot before NameStart belongs to a directory: "a.b/c" has Dot 1 and NameStart 4, so Ext is
  // empty.
  const size_t ExtStart = Dot == std::string_view::npos || Dot < NameStart ? Path.size() : Dot;
  Dir.assign(Path.substr(0, NameStart));
  Name.assign(Path.substr(NameStart, ExtStart - NameStart));
  Ext.assign(Path.substr(ExtStart));
}
