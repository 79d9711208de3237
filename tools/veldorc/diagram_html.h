// The syntax diagrams of a whole grammar as one self-contained HTML page: an index of the
// rules, then each rule's diagram as inline SVG, rule names linking to their diagrams.
// No script and no other file; it prints. veldorc --diagrams writes it.
#pragma once

#include <string>

#include "analysis/grammar_model.h"
#include "grammar/output_sink.h"

// Every rule of Model's tree, in the grammar's order, for the grammar named Name.
void WriteDiagramsHtml(const TGrammarModel& Model, const std::string& Name, TOutputSink& Out);
