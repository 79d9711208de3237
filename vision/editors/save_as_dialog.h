// SaveAsDialog: asks for the name to save a text under ("Save file as").
#pragma once

#include <cstdint>
#include <string>

// name: the current name in, the chosen full name out. cmCancel when the user gives up.
uint16_t SaveAsDialog(std::string& name);
