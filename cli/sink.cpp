#include "cli/sink.h"

#include <cerrno>
#include <unistd.h>

namespace corvane::cli {

namespace {

constexpr qsizetype blockSize = 1 << 16;

} // namespace

Sink::Sink(int fd)
    : m_fd(fd)
{
    m_block.reserve(blockSize + 4096);
}

void Sink::write(QByteArrayView bytes)
{
    m_block.append(bytes);
    written();
}

void Sink::written()
{
    if (m_block.size() >= blockSize)
        writeOut();
}

void Sink::flush()
{
    writeOut();
}

bool WriteFailed::closedPipe() const
{
    return error == EPIPE;
}

bool Sink::isTerminal() const
{
    return ::isatty(m_fd) == 1;
}

void Sink::writeOut()
{
    const char *data = m_block.constData();
    qsizetype left = m_block.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            m_block.resize(0);
            throw WriteFailed{error};
        }
        data += n;
        left -= n;
    }
    m_block.resize(0);
}

} // namespace corvane::cli
