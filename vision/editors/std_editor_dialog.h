// StdEditorDialog: the standard answers to the editor dialog hook, in the platform's words:
// the save questions, "Save file as", find and replace, the replace prompt and the errors.
#pragma once

#include <cstdint>

uint16_t StdEditorDialog(int Dialog, void* Info);
