#pragma once

#include <string>

// What a user may do to the rows of the screen's table, read from the
// profile text as the screen reads it: the type letter is the first "C" of
// the text, else its first "D", else its first "A"; flag k follows it at
// position k. Flags 1 (modify), 2 (insert) and 3 (delete) count as yes
// unless they are "N"; flag 4 "N" (no browsing) also takes modifying away.
// Type "D" has every right, type "A" and any other letter none; a type "C"
// profile needs all nine flags.
struct UserRights {
    bool modify = false;
    bool insert = false;
    bool remove = false;

    static UserRights OfProfile(const std::string& profile);
};
