#pragma once

#include <initializer_list>
#include <string>

// A string of raw octets written as numbers, for values that are not text.
inline std::string Octets(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}
