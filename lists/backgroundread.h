#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <memory>

// One database read once, on a worker thread, the first time anybody asks for it. The result is
// never changed afterwards, so any thread may read it.
namespace corvane::lists {

template <typename Data>
class BackgroundRead
{
public:
    using Reader = std::function<Data()>;

    explicit BackgroundRead(Reader reader)
        : m_reader(std::move(reader))
    {
    }

    // The data when it has been read; otherwise null, and the read starts on the pool unless it is
    // under way. `finished` runs on the worker thread once the data can be had.
    std::shared_ptr<const Data> startOrGet(QThreadPool &pool, const std::function<void()> &finished)
    {
        QMutexLocker lock(&m_mutex);
        if (m_data || m_started)
            return m_data;
        m_started = true;
        pool.start([this, finished] {
            auto data = std::make_shared<const Data>(m_reader());
            {
                QMutexLocker lock(&m_mutex);
                m_data = std::move(data);
                m_read.wakeAll();
            }
            finished();
        });
        return nullptr;
    }

    // The data, waiting for the read (started here if need be).
    std::shared_ptr<const Data> wait(QThreadPool &pool, const std::function<void()> &finished)
    {
        startOrGet(pool, finished);
        QMutexLocker lock(&m_mutex);
        while (!m_data)
            m_read.wait(&m_mutex);
        return m_data;
    }

    std::shared_ptr<const Data> ifRead() const
    {
        QMutexLocker lock(&m_mutex);
        return m_data;
    }

private:
    const Reader m_reader;
    mutable QMutex m_mutex;
    QWaitCondition m_read;
    bool m_started = false;
    std::shared_ptr<const Data> m_data;
};

} // namespace corvane::lists
