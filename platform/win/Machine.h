#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Facts of the machine and the process, and starting other programs.

// The login name of the session's user.
std::string UserName();
// The local computer's host name.
std::string HostName();
// The IPv4 addresses the name resolves to, dotted decimal, in the order of
// the lookup, each once; empty when the name does not resolve.
std::vector<std::string> HostAddresses(std::string_view hostName);

// The socket layer needs no start or stop here; both report success (0).
inline int WSAStartup(std::uint16_t /*requestedVersion*/) { return 0; }
inline int WSACleanup() { return 0; }

// The process's command-line arguments: ParamStr(0) is the program's full
// path, 1..ParamCount() the arguments; any other index gives "".
int ParamCount();
std::string ParamStr(int index);

// Starts a program detached, without waiting for it. The command line is
// split into arguments as Windows does (see CommandLine.h) and run without
// a shell. The program is looked for as written (a Windows path is mapped
// under the root folder), then without ".exe", then in lower case, on the
// search path. Returns 33 when it started; 2 when it was not found, 11 when
// it could not be started. Windows' own calculator ("Calc.exe") is also
// looked for as the desktop's calculators. The show command (SW_...,
// WindowTable.h) is accepted and not used.
unsigned WinExec(std::string_view commandLine, int show);
