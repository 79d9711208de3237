// veldorc --diagrams: the syntax diagrams of one grammar file as one HTML page.
#pragma once

#include <string>

// Writes the page of the grammar at Path to Output. ExitDone; ExitGenError when the grammar
// does not generate (its error the last line on stderr, PATH:LINE:COL: message), with no
// page written; ExitTrouble for a refused name, an unreadable grammar or an unwritable page.
int DiagramsMode(const std::string& Output, const std::string& Path);
