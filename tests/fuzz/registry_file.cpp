// The registry file: any text reads as a hive, and the hive written and
// read again writes the same text.
#include "platform/win/RegistryHive.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string written = RegistryHive::Parse(FuzzText(data, size)).Serialise();
    Require(RegistryHive::Parse(written).Serialise() == written, "a written hive reads back as itself");
    return 0;
}
