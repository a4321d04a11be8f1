// Makes a demo database file with a given number of distribution rows, for
// the whole-process benchmarks: make-demo-database FILE ROWS [EMPLOYEES].
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/server/DemoData.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: " << argv[0] << " FILE ROWS [EMPLOYEES]\n";
        return 2;
    }
    DemoDataSize size;
    size.distributionRows = std::atoi(argv[2]);
    if (argc == 4) size.employees = std::atoi(argv[3]);
    if (size.distributionRows <= 0 || size.employees <= 0) {
        std::cerr << "ROWS and EMPLOYEES are positive numbers\n";
        return 2;
    }
    CreateDemoDatabaseFile(argv[1], size);
    return 0;
}
