#pragma once

#include <QString>

#include <string>
#include <string_view>

// The Windows-1252 code page, for all 256 byte values: the engine's strings and every text file
// the program reads or writes use it. The five bytes the code page leaves undefined (81, 8D, 8F,
// 90, 9D) map to the control characters of the same number, so every byte string survives a
// round trip.
class Cp1252
{
public:
    // The character of one byte.
    static QChar ToChar(unsigned char byte);
    // Bytes to text.
    static QString ToUnicode(std::string_view bytes);
    // Text to bytes; a character the code page lacks becomes '?'.
    static std::string FromUnicode(const QString& text);
};
