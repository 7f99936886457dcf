#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace corvane::cli {

// Thrown by a sink whose file can take no more: the output ends there, whatever is still to come.
struct WriteFailed
{
    int error = 0; // errno of the failed write
    bool closedPipe() const;
};

// Standard output (or another file descriptor), written in large blocks: a listing of millions of
// lines goes out as it is made, a block at a time, and is never held whole. The first write that
// fails throws WriteFailed, so that nothing more is made for a reader that has gone or a disk that
// is full.
class Sink
{
public:
    explicit Sink(int fd);
    // What is left in the block is dropped: flush() writes it out.
    ~Sink() = default;
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    void write(QByteArrayView bytes);
    // The block being filled, for writers that append to it directly; call written() after.
    QByteArray &block() { return m_block; }
    void written();

    // Writes out what is left.
    void flush();

    // Whether the file is a terminal.
    bool isTerminal() const;

private:
    void writeOut();

    int m_fd;
    QByteArray m_block;
};

} // namespace corvane::cli
