#pragma once

#include <cups/cups.h>

// The print service's calls, from its library opened on the first print
// rather than at start-up: it brings some twenty libraries of its own (TLS,
// Kerberos, service discovery) that a teacher who only looks at a sheet
// never needs.
#define VELNOR_CUPS_CALLS(X) \
    X(cupsEncryption) \
    X(cupsServer) \
    X(cupsUser) \
    X(httpAssembleURIf) \
    X(httpClearFields) \
    X(httpClose) \
    X(httpConnect2) \
    X(httpFlushWrite) \
    X(httpPost) \
    X(httpSetField) \
    X(httpSetLength) \
    X(httpSetTimeout) \
    X(httpStatus) \
    X(httpUpdate) \
    X(httpWrite2) \
    X(ippAddBoolean) \
    X(ippDelete) \
    X(ippAddInteger) \
    X(ippAddString) \
    X(ippAddStrings) \
    X(ippErrorString) \
    X(ippFindAttribute) \
    X(ippGetBoolean) \
    X(ippGetInteger) \
    X(ippGetStatusCode) \
    X(ippGetString) \
    X(ippLength) \
    X(ippNew) \
    X(ippNewRequest) \
    X(ippPort) \
    X(ippRead) \
    X(ippWrite) \

struct CupsCalls {
#define VELNOR_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    VELNOR_CUPS_CALLS(VELNOR_CUPS_POINTER)
#undef VELNOR_CUPS_POINTER
};

// Opens the library once (from any thread); false when it or one of its
// calls cannot be found.
bool cupsAvailable();
// The calls; only after cupsAvailable() said true.
const CupsCalls& cups();
