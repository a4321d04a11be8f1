// Comma text, both ways: the items of any text, joined and split again, are
// the same items; and any list of items (here separated by zero bytes)
// survives joining and splitting.
#include <string>
#include <vector>

#include "platform/rtl/CommaText.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

std::vector<std::string> ZeroSeparated(std::string_view text) {
    std::vector<std::string> items(1);
    for (char c : text) {
        if (c == '\0') items.emplace_back();
        else items.back() += c;
    }
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    const std::vector<std::string> split = SplitCommaText(text);
    Require(SplitCommaText(JoinCommaText(split)) == split, "split items survive joining");
    const std::vector<std::string> items = ZeroSeparated(text);
    Require(SplitCommaText(JoinCommaText(items)) == items, "any items survive joining");
    return 0;
}
