#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The lines of a text file; a file that cannot be opened fails the test and reads as no lines.
inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}
