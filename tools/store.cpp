// rummy-store: inspects the key-value store of a data folder (keys, values, the saved
// game as JSON, its consistency) without changing it. See StoreCommand::Usage().
#include <iostream>
#include <string>
#include <vector>

#include "services/store_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return StoreCommand::Run(arguments, std::cout, std::cerr);
}
