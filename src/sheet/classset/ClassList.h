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

// One pupil a line: "Ayşe Yılmaz", "12 Ayşe Yılmaz", "12;Ayşe Yılmaz" or
// "12,Ayşe Yılmaz"; blank lines and a header line are passed over. UTF-8
// (with or without its mark) or Windows-1254, told apart by the bytes;
// anything else is refused rather than read as garbled names.
ClassList parseClassList(const QByteArray& bytes);
ClassList readClassList(const QString& path);
