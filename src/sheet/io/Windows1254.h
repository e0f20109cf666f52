#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The Turkish Windows code page: one byte per character, so the classic file
// opens correctly in the editors teachers use with it.

// Nothing when a character has no byte in the code page.
std::optional<QByteArray> toWindows1254(QStringView text);

// Bytes the code page leaves undefined read as U+FFFD.
QString fromWindows1254(const QByteArray& bytes);
