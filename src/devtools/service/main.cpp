/*
 * Hands the arguments after the program's name to the service console.
 */
#include "devtools/service/ServiceConsole.h"

#include <iostream>

int main(int argc, char** argv)
{
    return RunServiceConsole({argv + 1, argv + argc}, std::cout, std::cerr);
}
