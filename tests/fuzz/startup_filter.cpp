// The host's start-up filter: any text reduces to one of its own tokens or
// to nothing.
#include <string>

#include "entry/ExtraerCondicion.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string filtro(FuzzText(data, size));
    ExtraerCondicion(filtro);
    Require(filtro.size() <= size, "the condition is no longer than the filter");
    return 0;
}
