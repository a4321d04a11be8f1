#pragma once

#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

// Rows of variants as one block of bytes, for packets of thousands of rows.
// Each value is its kind (one byte, VarType's order) and then: nothing for
// Empty and Null, one byte for a Boolean, a zigzag varint for an integer
// kind and a currency's units, eight little-endian bytes for a float or a
// date-time, a varint length and the bytes for a text, and for an array its
// low bound, its count and its items. Objects do not travel.
namespace RowBlock {

std::string Encode(const std::vector<std::vector<Variant>>& rows);
// `count` rows of `width` values each; a block that does not hold exactly
// that (cut short, a kind out of range, arrays nested too deep) raises
// EAppServerError (refused).
std::vector<std::vector<Variant>> Decode(const std::string& block, std::size_t count, std::size_t width);

}  // namespace RowBlock
