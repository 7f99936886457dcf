#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// How the fuzz targets read libFuzzer's bytes. The first byte chooses the entry point: the digit
// "0" the first, "1" the second and so on, any other byte by its distance from "0" modulo the number
// of entry points. The rest is the entry point's input: raw bytes for the file readers, otherwise
// UTF-8 text whose lines are the fields in order, the last field taking whatever follows.
namespace corvane::fuzz {

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_choice(size > 0 ? data[0] : 0)
        , m_rest(size > 0 ? QByteArray(
                         reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1)
                          : QByteArray())
    {
    }

    // Which of `count` entry points the input is for.
    int choice(int count) const { return ((m_choice - '0') % count + count) % count; }

    const QByteArray &bytes() const { return m_rest; }
    QString text() const { return QString::fromUtf8(m_rest); }

    // The bytes cut at the first count - 1 separators; fields the input does not reach are empty.
    QList<QByteArray> byteFields(int count, char separator = '\n') const
    {
        return cut(m_rest, count, separator);
    }

    QStringList fields(int count) const
    {
        QStringList texts;
        for (const QByteArray &field : byteFields(count))
            texts << QString::fromUtf8(field);
        return texts;
    }

    static QList<QByteArray> cut(const QByteArray &bytes, int count, char separator)
    {
        QList<QByteArray> parts;
        qsizetype start = 0;
        while (parts.size() < count - 1) {
            const qsizetype end = bytes.indexOf(separator, start);
            if (end < 0)
                break;
            parts << bytes.mid(start, end - start);
            start = end + 1;
        }
        parts << bytes.mid(start);
        while (parts.size() < count)
            parts << QByteArray();
        return parts;
    }

private:
    int m_choice;
    QByteArray m_rest;
};

using EntryPoint = void (*)(const Input &);

// The body of LLVMFuzzerTestOneInput: runs the entry point the input chooses.
inline int run(
        const std::uint8_t *data, std::size_t size, std::initializer_list<EntryPoint> entryPoints)
{
    const Input input(data, size);
    entryPoints.begin()[input.choice(int(entryPoints.size()))](input);
    return 0;
}

// Stops the run when an invariant does not hold; libFuzzer reports it as a crash and keeps the input.
inline void expect(bool holds, const char *invariant)
{
    if (!holds) {
        std::fprintf(stderr, "Invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Writes a file of the given bytes, for a reader of files, into a folder that the target keeps to
// itself while it runs (under $TMPDIR), and gives its path.
inline QString fileWith(const QString &name, const QByteArray &content)
{
    static const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && file.write(content) == content.size(),
            "the file for the reader is written");
    return path;
}

} // namespace corvane::fuzz
