#include "ClassList.h"

#include "Windows1254.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A class list is a few kilobytes; a bigger file is the wrong file, and is
// not read whole into memory to find that out.
constexpr qint64 MaxListBytes = 1024 * 1024;
// A school class is a few dozen pupils and a name a few words; past these
// the file is not a class list, and a long line is not fed to the patterns.
constexpr int MaxLineChars = 100;
constexpr int MaxPupils = 500;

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

ClassList tooLarge()
{
    return refused(QStringLiteral("Sınıf listesi okunamadı: dosya çok büyük (1 MB'tan fazla).\n"
                                  "Bir sınıf listesi birkaç kilobayttır; doğru dosyayı seçtiğinizden emin olun."),
                   QStringLiteral("the class list is too large: over 1 MiB"));
}

ClassList lineTooLong(int line)
{
    return refused(QStringLiteral("Sınıf listesinin %1. satırı çok uzun: bir satırda en fazla %2 karakter olabilir.\n"
                                  "Her satıra yalnız bir öğrencinin numarasını ve adını yazın.")
                       .arg(line)
                       .arg(MaxLineChars),
                   QStringLiteral("line %1 of the class list is longer than %2 characters").arg(line).arg(MaxLineChars));
}

ClassList tooManyPupils(int line)
{
    return refused(QStringLiteral("Sınıf listesinde %1'den fazla öğrenci var: %2. satırdaki öğrenci %3. öğrenci.\n"
                                  "Listeyi sınıflara bölüp her sınıf için ayrı bir set hazırlayın.")
                       .arg(MaxPupils)
                       .arg(line)
                       .arg(MaxPupils + 1),
                   QStringLiteral("the class list has more than %1 pupils: line %2 holds pupil %3")
                       .arg(MaxPupils)
                       .arg(line)
                       .arg(MaxPupils + 1));
}

ClassList cannotOpen(const QString& path, const QString& turkishWhy, const QString& englishWhy)
{
    return refused(QStringLiteral("\"%1\" sınıf listesi açılamadı: %2").arg(path, turkishWhy),
                   QStringLiteral("cannot read the class list %1: %2").arg(path, englishWhy));
}

// A pipe or a device could block the window for ever on open or read, and a
// socket has no text; only a regular file (or a link to one) is a list.
ClassList notAFile(const QString& path, bool folder)
{
    if (folder)
        return cannotOpen(path, QStringLiteral("bu bir klasör.\nKlasörün içindeki liste dosyasını seçin."),
                          QStringLiteral("it is a folder"));
    return cannotOpen(path,
                      QStringLiteral("bu bir dosya değil (aygıt, boru ya da soket).\nListeyi düz metin ya da CSV "
                                     "dosyası olarak kaydedip o dosyayı seçin."),
                      QStringLiteral("it is not a regular file"));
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

// "No;Adı Soyadı", "Sıra No, Öğrencinin Adı Soyadı", "Numara Ad Soyad"...,
// with the empty columns a spreadsheet leaves after them.
bool isHeader(const QString& line)
{
    static const QString word = QStringLiteral(
        "(?:(?:sıra |okul |öğrenci )?(?:no\\.?|nu\\.?|numara(?:sı)?)|(?:öğrenci(?:nin)? )?(?:ad[ıi]?|isim|ismi)"
        "(?:[ -]soyad[ıi]?)?|soyad[ıi]?|öğrenci|sınıf[ıi]?|name|number)");
    static const QRegularExpression header(
        QRegularExpression::anchoredPattern(QStringLiteral("\"?%1\"?(?:[\\s;,\t]+\"?%1\"?)*[\\s;,\t]*").arg(word)));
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

bool isSeparator(QChar c) { return c == u';' || c == u',' || c == u'\t'; }

// The fields of a line, split at ";", "," and tabs, quoted as in CSV: a
// field that opens with a quote runs to its closing quote, separators and
// all, and "" inside it is one quote. A quote with no closing one, or in the
// middle of a field, is kept as written. Empty fields are dropped.
QStringList fieldsOf(QStringView line)
{
    QStringList fields;
    qsizetype at = 0;
    while (at <= line.size()) {
        while (at < line.size() && line[at] == u' ')
            ++at;
        QString field;
        bool quoted = false;
        if (at < line.size() && line[at] == u'"') {
            qsizetype k = at + 1;
            for (; k < line.size(); ++k) {
                if (line[k] != u'"') {
                    field += line[k];
                } else if (k + 1 < line.size() && line[k + 1] == u'"') {
                    field += u'"';
                    ++k;
                } else {
                    quoted = true;
                    break;
                }
            }
            if (quoted)
                at = k + 1;
            else
                field.clear();
        }
        const qsizetype end = std::find_if(line.begin() + at, line.end(), isSeparator) - line.begin();
        // Text after a closing quote is odd but the teacher's own: kept.
        const QString rest = line.mid(at, end - at).toString();
        field = quoted ? (field + rest).trimmed() : rest.simplified();
        if (!field.isEmpty())
            fields << field;
        at = end + 1;
    }
    return fields;
}

// The number is a first or last field of digits alone, or the digits that
// open the line before a space ("12 Ayşe", "12. Ayşe", "12) Ayşe"); every
// other field is the name, so a separator inside an unquoted name never
// takes the number with it.
std::optional<Pupil> pupilOf(const QString& line)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)[.)]?\\s+(.+)$"));
    Pupil pupil;
    QStringList fields;
    if (const QRegularExpressionMatch m = numbered.match(line); m.hasMatch()) {
        pupil.number = m.captured(1);
        fields = fieldsOf(m.capturedView(2));
    } else {
        fields = fieldsOf(line);
        if (fields.size() > 1 && allDigits(fields.first()))
            pupil.number = fields.takeFirst();
        else if (fields.size() > 1 && allDigits(fields.last()))
            pupil.number = fields.takeLast();
    }
    pupil.name = fields.join(u' ');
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
    if (bytes.size() > MaxListBytes)
        return tooLarge();
    const std::optional<QString> text = decode(bytes);
    if (!text)
        return notText();
    ClassList list;
    bool first = true;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text->split(lineEnd);
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() > MaxLineChars)
            return lineTooLong(number);
        // Only the first line with text may be a header.
        const bool header = first && isHeader(line);
        first = false;
        if (header)
            continue;
        if (const std::optional<Pupil> pupil = pupilOf(line)) {
            if (list.pupils.size() == MaxPupils)
                return tooManyPupils(number);
            list.pupils << *pupil;
        }
    }
    if (list.pupils.isEmpty())
        return refused(QStringLiteral("Sınıf listesinde öğrenci adı bulunamadı.\nListede her satıra bir öğrencinin "
                                      "adını yazın; isterseniz adın önüne numarasını ekleyin (ör. \"12 Ayşe Yılmaz\")."),
                       QStringLiteral("the class list has no pupil's name in it"));
    return list;
}

ClassList readClassList(const QString& path)
{
    // Looked at before it is opened: opening a pipe waits for a writer.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notAFile(path, info.isDir());
    // Opened without waiting all the same, and looked at again through the
    // open file, in case the name was given to a pipe in between.
    const QByteArray name = QFile::encodeName(path);
    errno = 0;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const QString why = qt_error_string(errno);
        return cannotOpen(path, why, why);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotOpen(path, file.errorString(), file.errorString());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return notAFile(path, S_ISDIR(st.st_mode));
    if (st.st_size > MaxListBytes)
        return tooLarge();
    const QByteArray bytes = file.read(MaxListBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(path, file.errorString(), file.errorString());
    return parseClassList(bytes);
}
