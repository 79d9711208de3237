// Generate runnable: the generation run of the active grammar writing the runnable
// program (the skeleton with a scanner, an error report, a parse tree and a main program)
// with the token classes saved in its NAME.TRY, through the same progress window and
// messages as Generate, so that Make then compiles it.
#pragma once

void GenerateRunnableGrammar();
