#pragma once

#include <string>

// Case of the engine's single-byte letters: only A-Z and a-z change case.

inline char Majuscule(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

inline bool EstMajuscule(char c)
{
    return c >= 'A' && c <= 'Z';
}

inline bool EstLettre(char c)
{
    return EstMajuscule(c) || (c >= 'a' && c <= 'z');
}

inline char Minuscule(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

inline void EnMinuscules(std::string& s)
{
    for (char& c : s)
        c = Minuscule(c);
}

inline void EnMajuscules(std::string& s)
{
    for (char& c : s)
        c = Majuscule(c);
}
