/*
 * Runs the converter on the arguments after the program's name.
 */
#include "devtools/converter/ConverterCommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    return RunConverter({argv + 1, argv + argc}, std::cout, std::cerr);
}
