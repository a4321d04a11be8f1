#pragma once

#include <type_traits>

#include "platform/vcl/Form.h"

// Sets a published member of a form or data module to the component of the
// same name that its resource made, in its Loaded; the one way module forms
// bind their members. A resource without that component, or with one of
// another class, fails the reading with EComponentError naming it, so a
// declared member never stays null.
#define FIND_PUBLISHED(member) \
    member = FindComponentAs<std::remove_pointer_t<decltype(member)>>(*this, #member)
