// FSplit: a file name split into its directory (with the trailing "/"), name and extension.
// Used by the generation run to name the output and show the grammar's directory.
#pragma once

#include <string>
#include <string_view>

// The extension starts at the last dot after the last "/": "a.b.GRM" has the name "a.b".
void FSplit(std::string_view Path, std::string& Dir, std::string& Name, std::string& Ext);
