#pragma once

/* The library's exported functions, with C linkage, as the host calls them;
 * a C host includes this header too. Window handles are 32-bit values; texts
 * cross as UTF-16. No exception leaves an export: a failure is shown through
 * the module's error display and the export returns (the load returns 0). */

#include <stdint.h>
#include <uchar.h>

#include "platform/rtl/WideStrings.h"

#ifdef __cplusplus
extern "C" {
#endif

// Load: host window, then texts 2 to 9 (connection kind, login parameter,
// server, user code, credential, profile, start-up filter, about texts
// "first;second"). Returns the screen's window handle.
uint32_t VOpLoadDll(uint32_t window, BSTR connection, BSTR loginParam, BSTR server, BSTR user,
                    BSTR credential, BSTR profile, BSTR filter, BSTR about);
// The same with zero-terminated texts; a null pointer is the empty text.
uint32_t VOpLoadDllW(uint32_t window, const char16_t* connection, const char16_t* loginParam,
                     const char16_t* server, const char16_t* user, const char16_t* credential,
                     const char16_t* profile, const char16_t* filter, const char16_t* about);
void VOpUnLoadDll();

// Identity of the local server object. The plain forms free what the
// caller's variable held and store a new copy that the caller owns; the W
// forms store the address of the library's constant text.
void getServerGuidNet(BSTR* text);
void getServerNameNet(BSTR* text);
void getServerPublicT(BSTR* text);
void getServerGuidNetW(const char16_t** text);
void getServerNameNetW(const char16_t** text);
void getServerPublicTW(const char16_t** text);

// Resize limits of the screen: maximum height Alto - 18, width Ancho - 2.
void CambiarAltura(int32_t alto);
void CambiarTamano(int32_t alto, int32_t ancho);
// The same with the host runtime's reference-counted decimal texts.
void CambiarTamanoW(const char16_t* alto, const char16_t* ancho);

#ifdef __cplusplus
}
#endif

