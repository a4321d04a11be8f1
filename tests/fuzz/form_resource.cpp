// Form resources: any text is a tree of blocks or a located EResourceError.
#include "platform/vcl/ResourceError.h"
#include "platform/vcl/ResourceTree.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ParseResource(FuzzText(data, size), "Fuzz.dfm");
    } catch (const EResourceError&) {
    }
    return 0;
}
