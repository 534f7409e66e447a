// playtest: the whole game driven from standard input, one command a line, one line of JSON answered for each.
#include <malloc.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "Driver.h"

int main(int argc, char** argv) {
    // glibc now holds on to as much as 256 MiB of free heap top, and blocks under 32 MiB come from
    // the heap, so freeing and asking again costs fewer system calls.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    playtest::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--data-dir")
            options.DataFolder = value;
        else if (flag == "--assets")
            options.AssetsFolder = value;
        else if (flag == "--seed")
            options.Seed = std::stoull(value);
        else if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &options.Size.x, &options.Size.y) == 2)
            continue;
        else {
            std::fprintf(stderr, "usage: playtest --data-dir DIR [--seed N] [--size 540x960] [--assets DIR]\n");
            return 2;
        }
    }
    if (options.DataFolder.empty()) {
        std::fprintf(stderr, "playtest: --data-dir is required\n");
        return 2;
    }
    try {
        playtest::Driver driver(options);
        std::string line;
        // Finished is asked before the read, so the loop does not wait for another line once the
        // game has quit.
        while (!driver.Finished() && std::getline(std::cin, line)) {
            if (line.empty()) continue;
            // endl flushes, so a program at the other end of a pipe gets this answer before it
            // sends its next command.
            std::cout << driver.Execute(line) << std::endl;
        }
        // Input that ends without a quit still goes through the same command; its answer is not
        // printed.
        if (!driver.Finished()) driver.Execute("quit");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return 1;
    }
    return 0;
}
