// Where the help page on generation errors explains a message: the heading of its entry,
// for F1 in the generation error box to open the page there.
#pragma once

#include <string>
#include <string_view>

// The heading of the entry on the "Generation errors" page that explains Msg, a message
// of the generator ("Left recursion in x" is explained under "Left recursion in expr");
// empty for a message the page has no entry for.
std::string GenerationErrorHeading(std::string_view Msg);
