/*
 * Resolves cursor identifiers through a fixed table, and gives small numeric handles to cursor
 * resources, remembered in a process-wide map so that a handle can be turned back into its
 * resource's name.
 */
#include "platform/vcl/Cursors.h"

#include <array>
#include <map>
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Resources.h"

namespace {

constexpr std::array<std::pair<const char*, TCursor>, 22> kCursorNames{{
    {"crDefault", crDefault}, {"crNone", crNone}, {"crArrow", crArrow}, {"crCross", crCross},
    {"crIBeam", crIBeam}, {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS}, {"crSizeNWSE", crSizeNWSE},
    {"crSizeWE", crSizeWE}, {"crUpArrow", crUpArrow}, {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop}, {"crHSplit", crHSplit}, {"crVSplit", crVSplit}, {"crMultiDrag", crMultiDrag},
    {"crSQLWait", crSQLWait}, {"crNo", crNo}, {"crAppStart", crAppStart}, {"crHelp", crHelp},
    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
}};

// Loaded cursors by upper-case resource name; handles count from 1.
std::map<std::string, HCURSOR>& loadedCursors() {
    static std::map<std::string, HCURSOR> cursors;
    return cursors;
}

}  // namespace

bool IdentToCursor(std::string_view name, TCursor& cursor) {
    for (const auto& [ident, value] : kCursorNames) {
        if (SameText(ident, name)) {
            cursor = value;
            return true;
        }
    }
    return false;
}

HCURSOR LoadCursor(const std::string& name) {
    for (const char* extension : {".cur", ".ani"}) {
        const EmbeddedResource* resource = FindResource(name + extension);
        if (!resource) continue;
        auto& cursors = loadedCursors();
        // The key comes from the name of the resource found, not from the caller's text, so
        // requests that reach the same resource share one handle.
        auto [slot, added] = cursors.try_emplace(UpperCase(resource->name), 0);
        // The map already counts the new entry here, so the first cursor gets 1 and the second 2.
        // Entries are never erased; erasing one would let a later load reuse a live handle.
        if (added) slot->second = static_cast<HCURSOR>(cursors.size());
        return slot->second;
    }
    return 0;
}

std::string CursorResourceName(HCURSOR cursor) {
    for (const auto& [name, handle] : loadedCursors())
        if (handle == cursor) return FindResource(name)->name;
    return {};
}
