// DOS services on POSIX, as the rest of the program calls them.
// Each service is declared in the header named after it; this one gathers them.
#pragma once

#include "dos/current_dir.h"
#include "dos/dos_memory.h"
#include "dos/dos_version.h"
#include "dos/exec.h"
#include "dos/fexpand.h"
#include "dos/fsearch.h"
#include "dos/fsplit.h"
#include "dos/get_env.h"
#include "dos/print_str.h"
#include "dos/program_path.h"
