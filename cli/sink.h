#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace corvane::cli {

// Standard output (or another file descriptor), written in large blocks: a listing of millions of
// lines goes out as it is made, a block at a time, and is never held whole.
class Sink
{
public:
    explicit Sink(int fd);
    ~Sink();
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    void write(QByteArrayView bytes);
    // The block being filled, for writers that append to it directly; call written() after.
    QByteArray &block() { return m_block; }
    void written();

    // Writes out what is left; false when anything could not be written.
    bool flush();
    bool failed() const { return !m_error.isEmpty(); }
    // Why the output could not be written.
    const QString &error() const { return m_error; }

    // Whether the file is a terminal.
    bool isTerminal() const;

private:
    void writeOut();

    int m_fd;
    QByteArray m_block;
    QString m_error;
};

} // namespace corvane::cli
