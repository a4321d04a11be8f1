#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/Exceptions.h"

// Every text that the data layer shows to people, in one place. A "%s" is
// replaced by the name it mentions (a field's label, a field or parameter
// name, a text that did not convert).
namespace DbMessages {
inline constexpr std::string_view NotEditing = "Dataset not in edit or insert mode";
inline constexpr std::string_view NotOpen = "Cannot perform this operation on a closed dataset";
inline constexpr std::string_view NotClosed = "Cannot perform this operation on an open dataset";
inline constexpr std::string_view EmptyDataSet = "Cannot perform this operation on an empty dataset";
inline constexpr std::string_view ReadOnlyDataSet = "Cannot modify a read-only dataset";
inline constexpr std::string_view ReadOnlyField = "Field '%s' cannot be modified";
inline constexpr std::string_view FieldRequired = "Field '%s' must have a value";
inline constexpr std::string_view FieldNotFound = "Field '%s' not found";
inline constexpr std::string_view ParamNotFound = "Parameter '%s' not found";
inline constexpr std::string_view InvalidBoolean = "'%s' is not a valid boolean value";
inline constexpr std::string_view OutOfRange = "%s is not a valid value for field '%s'";
inline constexpr std::string_view RowWidth = "A row of %s values does not fit %s columns";
inline constexpr std::string_view KeyCount = "%s key values given for %s key fields";
inline constexpr std::string_view InvalidBookmark = "Bookmark not found for dataset";
inline constexpr std::string_view InvalidPacket = "Invalid data packet: %s";
inline constexpr std::string_view ListIndex = "List index out of bounds (%s)";
inline constexpr std::string_view CannotReadFile = "Cannot open file %s";
inline constexpr std::string_view CannotWriteFile = "Cannot create file %s";
inline constexpr std::string_view NoDesktopEngine = "Table %s cannot be opened: no desktop database engine";

// The message with each "%s" replaced, in order, by the given texts.
std::string Text(std::string_view message, std::initializer_list<std::string_view> names = {});
}  // namespace DbMessages

// Raises EDatabaseError with a message of the table.
[[noreturn]] void DatabaseError(std::string_view message, std::initializer_list<std::string_view> names = {});
// Raises EListError for an index outside a list of fields or parameters.
[[noreturn]] void ListIndexError(int index);
