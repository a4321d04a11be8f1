#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/RowSet.h"

// The XML data packet of a client dataset: the column descriptions under
// METADATA/FIELDS and one ROW element per row under ROWDATA, each value an
// attribute named after its column. A null is an absent attribute. Texts
// are written as UTF-8 with &amp; &lt; &gt; &quot; and line breaks escaped.
std::string WriteDataPacket(const std::vector<FieldDescription>& fields, const std::vector<std::vector<Variant>>& rows);

// Reads a packet written by WriteDataPacket (or by the platform it mirrors).
// Raises EDatabaseError when the text is no data packet.
RowSet ReadDataPacket(std::string_view packet);
