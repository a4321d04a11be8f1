#pragma once

#include <string>
#include <vector>

// The installed faces that draw a font named by a resource. The resources
// name the old desktop's faces ("Arial", "MS Sans Serif", "Tahoma"); free
// faces of the same metrics stand for them (Liberation, then DejaVu), so
// texts take the room the layouts were made for. A face not in the table
// is asked for by its own name first.
std::vector<std::string> InstalledFontFamilies(const std::string& resourceFace);
