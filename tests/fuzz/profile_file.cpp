// Initialisation files: any text is kept byte for byte, and a value set in
// it reads back from the rewritten text.
#include "platform/win/IniDocument.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    IniDocument document(text);
    Require(document.Text() == text, "the text is kept as it was");
    for (const std::string& section : document.sectionNames()) {
        for (const IniEntry& entry : document.entries(section)) document.value(section, entry.key);
    }
    document.setValue("Fuzz", "Clave", "valor");
    Require(IniDocument(document.Text()).value("Fuzz", "Clave") == "valor", "a value set reads back");
    return 0;
}
