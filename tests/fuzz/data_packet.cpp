// Data packets come from files and the server: any text is a packet or an
// EDatabaseError, and a packet read, written and read again gives the same
// fields and values.
#include <cmath>

#include "platform/db/DataPacket.h"
#include "platform/rtl/Exceptions.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

bool SameField(const FieldDescription& a, const FieldDescription& b) {
    return a.name == b.name && a.type == b.type && a.size == b.size && a.required == b.required;
}

bool SameValue(const Variant& a, const Variant& b) {
    const bool bothNaN = a.IsNumeric() && b.IsNumeric() && std::isnan(a.AsDouble()) && std::isnan(b.AsDouble());
    return bothNaN || a == b;
}

bool SameRows(const RowSet& a, const RowSet& b) {
    if (a.fields.size() != b.fields.size() || a.rows.size() != b.rows.size()) return false;
    for (std::size_t i = 0; i < a.fields.size(); ++i)
        if (!SameField(a.fields[i], b.fields[i])) return false;
    for (std::size_t r = 0; r < a.rows.size(); ++r)
        for (std::size_t i = 0; i < a.fields.size(); ++i)
            if (!SameValue(a.rows[r][i], b.rows[r][i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RowSet read;
    try {
        read = ReadDataPacket(FuzzText(data, size));
    } catch (const EDatabaseError&) {
        return 0;
    }
    Require(SameRows(ReadDataPacket(WriteDataPacket(read.fields, read.rows)), read), "a packet written reads back");
    return 0;
}
