#pragma once

#include <string>

#include "platform/db/RowSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Variant.h"

// The field kind of a declared column type (see Schema.h): "CHAR(12)" is
// fixed text of 12, "SMALLINT" a 16-bit integer, "DATETIME" a date-time.
// An empty or unknown declaration gives ftUnknown.
FieldDescription FieldOfDeclaration(const std::string& name, const std::string& declaredType);

// A value brought to the kind of a field or parameter, as the suite's
// engines convert implicitly: texts that read as numbers or dates (in the
// session's short date format, `dates`) become numbers or day numbers. Null
// and Empty stay null. A value that does not convert raises EAppServerError
// naming `what` (the parameter or column).
Variant CoerceToFieldType(const Variant& value, TFieldType type, const std::string& what,
                          const TFormatSettings& dates);
