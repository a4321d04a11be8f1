#pragma once

#include <exception>
#include <string>
#include <utility>

// The platform's exception classes. Every error the module raises or
// classifies is one of these; the text in `Message` is what people see.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// Declares an exception kind that only differs from its base by its type.
#define VORLIX_EXCEPTION(Name, Base)            \
    class Name : public Base {                  \
    public:                                     \
        using Base::Base;                       \
    }

VORLIX_EXCEPTION(EConvertError, Exception);     // text that is not a number, date, colour...
VORLIX_EXCEPTION(EVariantError, Exception);     // a variant that does not convert
VORLIX_EXCEPTION(EDatabaseError, Exception);    // datasets, fields and the server's refusals
VORLIX_EXCEPTION(EOutOfMemory, Exception);
VORLIX_EXCEPTION(EOutOfResources, EOutOfMemory);
VORLIX_EXCEPTION(EInvalidCast, Exception);
VORLIX_EXCEPTION(EInvalidOperation, Exception); // e.g. focusing a control that cannot take focus
VORLIX_EXCEPTION(EListError, Exception);        // index out of range in a list
VORLIX_EXCEPTION(EAbort, Exception);            // the silent exception: unwinds without a message
