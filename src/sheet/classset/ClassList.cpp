#include "ClassList.h"

#include "Windows1254.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace {

// A class list is a few kilobytes; a bigger file is the wrong file, and is
// not read whole into memory to find that out.
constexpr qint64 MaxListBytes = 1024 * 1024;

ClassList refused(const QString& turkish, const QString& english)
{
    ClassList list;
    list.turkish = turkish;
    list.english = english;
    return list;
}

ClassList notText()
{
    return refused(QStringLiteral("Sınıf listesi okunamadı: dosya bir metin dosyası değil ya da kodlaması tanınmıyor.\n"
                                  "Listeyi UTF-8 ya da Windows-1254 (Türkçe) kodlamasıyla düz metin ya da CSV olarak "
                                  "kaydedip yeniden seçin."),
                   QStringLiteral("the class list is not text in UTF-8 or Windows-1254"));
}

// Control characters other than line ends and tabs do not occur in text.
bool looksBinary(QStringView text)
{
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0x7F)
            return true;
    return false;
}

std::optional<QString> decode(QByteArray bytes)
{
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked)
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        // A file that says it is UTF-8 and is not is broken, not Windows-1254.
        if (marked)
            return std::nullopt;
        text = fromWindows1254(bytes);
        if (text.contains(QChar(0xFFFD)))
            return std::nullopt;
    }
    if (looksBinary(text))
        return std::nullopt;
    return text;
}

QString turkishLower(const QString& text)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toLower(text);
}

// "No;Adı Soyadı", "Sıra No, Öğrencinin Adı Soyadı", "Numara Ad Soyad"...
bool isHeader(const QString& line)
{
    static const QString word = QStringLiteral(
        "(?:(?:sıra |okul |öğrenci )?(?:no\\.?|nu\\.?|numara(?:sı)?)|(?:öğrenci(?:nin)? )?(?:ad[ıi]?|isim|ismi)"
        "(?:[ -]soyad[ıi]?)?|soyad[ıi]?|öğrenci|sınıf[ıi]?|name|number)");
    static const QRegularExpression header(
        QRegularExpression::anchoredPattern(QStringLiteral("\"?%1\"?(?:[\\s;,\t]+\"?%1\"?)*").arg(word)));
    return header.match(turkishLower(line)).hasMatch();
}

bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

QString unquoted(QString field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
    return field;
}

// The fields of a line: CSV-like when it has a separator, else a number
// followed by a space (or "12." / "12)") and the name.
QStringList fieldsOf(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[;,\\t]"));
    QStringList fields;
    if (line.contains(separators)) {
        for (const QString& f : line.split(separators))
            if (const QString u = unquoted(f); !u.isEmpty())
                fields << u;
        return fields;
    }
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)[.)]?\\s+(.+)$"));
    if (const QRegularExpressionMatch m = numbered.match(line); m.hasMatch())
        return {m.captured(1), unquoted(m.captured(2))};
    return {unquoted(line)};
}

std::optional<Pupil> pupilOf(QStringList fields)
{
    Pupil pupil;
    if (fields.size() > 1 && allDigits(fields.first()))
        pupil.number = fields.takeFirst();
    else if (fields.size() > 1 && allDigits(fields.last()))
        pupil.number = fields.takeLast();
    pupil.name = fields.join(u' ').simplified();
    bool letter = false;
    for (const QChar c : pupil.name)
        letter = letter || c.isLetter();
    if (!letter)
        return std::nullopt;
    return pupil;
}

}

ClassList parseClassList(const QByteArray& bytes)
{
    const std::optional<QString> text = decode(bytes);
    if (!text)
        return notText();
    ClassList list;
    bool first = true;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& raw : text->split(lineEnd)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // Only the first line with text may be a header.
        const bool header = first && isHeader(line);
        first = false;
        if (header)
            continue;
        if (const std::optional<Pupil> pupil = pupilOf(fieldsOf(line)))
            list.pupils << *pupil;
    }
    if (list.pupils.isEmpty())
        return refused(QStringLiteral("Sınıf listesinde öğrenci adı bulunamadı.\nListede her satıra bir öğrencinin "
                                      "adını yazın; isterseniz adın önüne numarasını ekleyin (ör. \"12 Ayşe Yılmaz\")."),
                       QStringLiteral("the class list has no pupil's name in it"));
    return list;
}

ClassList readClassList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("\"%1\" sınıf listesi açılamadı: %2").arg(path, file.errorString()),
                       QStringLiteral("cannot read the class list %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(MaxListBytes + 1);
    if (bytes.size() > MaxListBytes)
        return notText();
    return parseClassList(bytes);
}
