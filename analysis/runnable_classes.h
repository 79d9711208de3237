// The token classes of a grammar's try input, as the runnable program's scanner takes
// them: veldorc --runnable and Generate runnable build the classes of NAME.TRY into it.
#pragma once

#include "analysis/try_tokens.h"
#include "grammar/runnable_program.h"

// Each key word's class: the one chosen in Choices, else its default class.
TWordClassOf RunnableClassOf(TTokenClassChoices Choices);
