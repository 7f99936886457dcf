#pragma once

#include "lists/backgroundread.h"
#include "lists/ieeeregistry.h"
#include "lists/servicesdatabase.h"

#include <QObject>
#include <QThreadPool>

#include <functional>

// The look-ups a window offers from the system's databases: services by port or name, MAC vendors
// by address or prefix. Each database is read once, on first use, on a worker thread, so that
// nobody waits for the 40,000 lines of the IEEE registries before they are needed; a window asks,
// and is answered at once when the database is there, or as soon as it has been read.
//
//   lookup->lookUpVendor(text, this, [this](const VendorAnswer &answer) { show(answer); });
//
// Call it from the thread the object lives in (the GUI thread).
namespace corvane::lists {

struct LookupPaths
{
    QString services = QString::fromUtf16(ServicesPath);
    QString ieeeFolder = QString::fromUtf16(IeeeDataFolder);
};

class ReferenceLookup : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReferenceLookup)

public:
    explicit ReferenceLookup(LookupPaths paths = {}, QObject *parent = nullptr);
    ~ReferenceLookup() override; // waits for a read under way

    // The program's one look-up, for every window: made on first use, owned by the application.
    static ReferenceLookup *shared();

    // Starts reading both databases now, for a window that knows a look-up is coming.
    void prepare();
    bool hasServices() const;
    bool hasRegistries() const;

    // Calls `answer` on `context`'s thread with the answer: before returning when the query cannot
    // be read or the database has been read, otherwise once it has. Not at all when `context` is
    // destroyed first.
    void lookUpService(const QString &query, QObject *context,
            std::function<void(const ServiceAnswer &)> answer);
    void lookUpVendor(const QString &query, QObject *context,
            std::function<void(const VendorAnswer &)> answer);

    // The answers, waiting for the database to be read: for the command line, where nobody else waits.
    ServiceAnswer serviceAnswer(const QString &query);
    VendorAnswer vendorAnswer(const QString &query);

signals:
    void servicesRead();
    void registriesRead();

private:
    // What a worker runs when its read is done: the signal, emitted on this object's thread.
    std::function<void()> announce(void (ReferenceLookup::*signal)());

    const LookupPaths m_paths;
    BackgroundRead<ServicesDatabase> m_services;
    BackgroundRead<IeeeRegistries> m_registries;
    QThreadPool m_pool; // last, so that it is stopped first
};

} // namespace corvane::lists
