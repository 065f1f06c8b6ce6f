#pragma once

// Windows code page 1252: the encoding of every table in memory and of every file we write.

#include <QByteArray>
#include <QString>

#include <span>

namespace dbase {

QString decode(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray encode(QStringView text);

bool canEncode(QStringView text);

enum class DosPage { Cp437, Cp850 };

/// Turns the bytes of a DOS code page into code page 1252, in place.
void convertFromDos(std::span<char> bytes, DosPage page);

} // namespace dbase
