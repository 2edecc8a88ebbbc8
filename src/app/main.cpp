// cookie-cascade: the game in a window, or headless for tests, tools and people chasing a bug.

#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return cc::app::runApp(args, std::cout, std::cerr);
}
