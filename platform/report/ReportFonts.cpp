/*
 * Turns a font face name into an ordered list of families to try, using a fixed table; nothing
 * here checks which of them the machine has.
 */
#include "platform/report/ReportFonts.h"

#include <array>

#include "platform/rtl/SysUtils.h"

namespace {

struct FaceMapping {
    const char* resourceFace;
    const char* installed;
    const char* fallback;
};

constexpr std::array kMappings{
    FaceMapping{"Arial", "Liberation Sans", "DejaVu Sans"},
    FaceMapping{"Helvetica", "Liberation Sans", "DejaVu Sans"},
    FaceMapping{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    FaceMapping{"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"},
    FaceMapping{"Tahoma", "Liberation Sans", "DejaVu Sans"},
    FaceMapping{"Verdana", "DejaVu Sans", "Liberation Sans"},
    FaceMapping{"Arial Narrow", "Liberation Sans Narrow", "Liberation Sans"},
    FaceMapping{"Times New Roman", "Liberation Serif", "DejaVu Serif"},
    FaceMapping{"MS Serif", "Liberation Serif", "DejaVu Serif"},
    FaceMapping{"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
    FaceMapping{"Courier", "Liberation Mono", "DejaVu Sans Mono"},
};

}  // namespace

std::vector<std::string> InstalledFontFamilies(const std::string& resourceFace) {
    // SameText ignores case but compares whole names, so "ARIAL" finds the Arial row while "Arial
    // Narrow" passes it and reaches its own.
    for (const FaceMapping& mapping : kMappings)
        if (SameText(mapping.resourceFace, resourceFace)) return {mapping.installed, mapping.fallback};
    // An unlisted face such as "Georgia" yields three names instead of two, so callers cannot
    // count on a fixed length.
    return {resourceFace, "Liberation Sans", "DejaVu Sans"};
}
