// The menu's session handover: the host leaves a text here before it loads a
// program; the program reads it and clears it. One text per process.
#include <string>

#include "platform/rtl/WideStrings.h"

namespace {

std::u16string& HandoverText() {
    static std::u16string text;
    return text;
}

}  // namespace

extern "C" {

// Frees what `*text` held and stores a new copy of the handover text.
void GetParams(BSTR* text) {
    if (!text) return;
    SysFreeString(*text);
    const std::u16string& handover = HandoverText();
    *text = SysAllocStringLen(handover.data(), static_cast<uint32_t>(handover.size()));
}

void SetParams(BSTR text) {
    HandoverText().assign(text ? text : u"", SysStringLen(text));
}

}
