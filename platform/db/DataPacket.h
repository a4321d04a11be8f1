#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/RowSet.h"

// The XML data packet of a client dataset: the column descriptions under
// METADATA/FIELDS and one ROW element per row under ROWDATA, each value an
// attribute named after its column. A null is an absent attribute.
//
// A column name that no XML name can hold has its odd characters written
// _xHHHH_ in the ROW attributes (FIELD's attrname keeps it as it is).
// Control characters in texts are written as character references, which
// this reader reads back; XML has no way at all to hold a zero character.
// Raises EDatabaseError, writing nothing, for a value the reader would not
// read back as it was: an integer past its field's size, a date outside the
// years 1 to 9999, a zero character, a column without a name or two of one.
std::string WriteDataPacket(const std::vector<FieldDescription>& fields, const RowStore& rows);

// Reads a packet written by WriteDataPacket (or by the platform it mirrors).
// Raises EDatabaseError when the text is no data packet or holds a value
// that does not fit its field.
RowSet ReadDataPacket(std::string_view packet);
