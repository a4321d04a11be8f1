#pragma once

#include <type_traits>

#include "platform/vcl/Form.h"

// Sets a published member of a form or data module to the component of the
// same name that its resource made; raises EComponentError when there is
// none or it is of another class. For use in Loaded.
#define FIND_PUBLISHED(member) \
    member = FindComponentAs<std::remove_pointer_t<decltype(member)>>(*this, #member)
