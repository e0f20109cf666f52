#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One pupil of a class list, as the teacher typed them.
struct Pupil {
    QString number;
    QString name;

    bool operator==(const Pupil&) const = default;
};

// A class list read from a file: the pupils in file order, or why none.
struct ClassList {
    QList<Pupil> pupils;
    // Empty when the list can be used; otherwise a whole Turkish sentence
    // for the teacher and one English line for velnor-batch.
    QString turkish;
    QString english;

    bool usable() const { return turkish.isEmpty(); }
};

// One pupil a line: "Ayşe Yılmaz", "12 Ayşe Yılmaz", "12;Ayşe Yılmaz",
// "12,Ayşe Yılmaz" or "\"2\",\"Çağrı, İnce\"" (quoted as in CSV); blank lines
// and a header line are passed over. UTF-8 (with or without its mark) or
// Windows-1254, told apart by the bytes; anything else is refused rather
// than read as garbled names, and so is a list over 1 MiB, a line over 100
// characters or more than 500 pupils.
ClassList parseClassList(const QByteArray& bytes);
// Only a regular file is read; a pipe, device or socket is refused without
// waiting on it.
ClassList readClassList(const QString& path);
