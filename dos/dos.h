// DOS services on POSIX, as the rest of the program calls them.
// Each service is declared in the header named after it; this one gathers them.
#pragma once
