#include "lists/referencelookup.h"

#include <QCoreApplication>
#include <QPointer>

namespace corvane::lists {

ReferenceLookup::ReferenceLookup(LookupPaths paths, QObject *parent)
    : QObject(parent)
    , m_paths(std::move(paths))
    , m_services([path = m_paths.services] { return ServicesDatabase::read(path); })
    , m_registries([folder = m_paths.ieeeFolder] { return IeeeRegistries::read(folder); })
{
    m_pool.setMaxThreadCount(2);
}

ReferenceLookup::~ReferenceLookup()
{
    m_pool.waitForDone();
}

ReferenceLookup *ReferenceLookup::shared()
{
    static QPointer<ReferenceLookup> instance;
    if (!instance)
        instance = new ReferenceLookup(LookupPaths{}, QCoreApplication::instance());
    return instance;
}

std::function<void()> ReferenceLookup::announce(void (ReferenceLookup::*signal)())
{
    // Queued to this object: if it is destroyed before the event is handled, the event goes with it.
    return [this, signal] { QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection); };
}

void ReferenceLookup::prepare()
{
    m_services.startOrGet(m_pool, announce(&ReferenceLookup::servicesRead));
    m_registries.startOrGet(m_pool, announce(&ReferenceLookup::registriesRead));
}

bool ReferenceLookup::hasServices() const
{
    return m_services.ifRead() != nullptr;
}

bool ReferenceLookup::hasRegistries() const
{
    return m_registries.ifRead() != nullptr;
}

void ReferenceLookup::lookUpService(
        const QString &query, QObject *context, std::function<void(const ServiceAnswer &)> answer)
{
    const ServiceQuery read = readServiceQuery(query);
    if (!read.refusal.isEmpty()) {
        answer(corvane::lists::lookUpService(ServicesDatabase(), read));
        return;
    }
    if (const auto database =
                    m_services.startOrGet(m_pool, announce(&ReferenceLookup::servicesRead))) {
        answer(corvane::lists::lookUpService(*database, read));
        return;
    }
    connect(
            this, &ReferenceLookup::servicesRead, context,
            [this, read, answer] {
                answer(corvane::lists::lookUpService(*m_services.ifRead(), read));
            },
            Qt::SingleShotConnection);
}

void ReferenceLookup::lookUpVendor(
        const QString &query, QObject *context, std::function<void(const VendorAnswer &)> answer)
{
    const common::MacReading read = common::readMacAddress(query);
    if (!read.ok()) {
        answer(corvane::lists::lookUpVendor(IeeeRegistries(), query));
        return;
    }
    if (const auto registries =
                    m_registries.startOrGet(m_pool, announce(&ReferenceLookup::registriesRead))) {
        answer(corvane::lists::lookUpVendor(*registries, read.text));
        return;
    }
    connect(
            this, &ReferenceLookup::registriesRead, context,
            [this, asked = read.text, answer] {
                answer(corvane::lists::lookUpVendor(*m_registries.ifRead(), asked));
            },
            Qt::SingleShotConnection);
}

ServiceAnswer ReferenceLookup::serviceAnswer(const QString &query)
{
    const ServiceQuery read = readServiceQuery(query);
    if (!read.refusal.isEmpty())
        return corvane::lists::lookUpService(ServicesDatabase(), read);
    return corvane::lists::lookUpService(
            *m_services.wait(m_pool, announce(&ReferenceLookup::servicesRead)), read);
}

VendorAnswer ReferenceLookup::vendorAnswer(const QString &query)
{
    const common::MacReading read = common::readMacAddress(query);
    if (!read.ok())
        return corvane::lists::lookUpVendor(IeeeRegistries(), query);
    return corvane::lists::lookUpVendor(
            *m_registries.wait(m_pool, announce(&ReferenceLookup::registriesRead)), read.text);
}

} // namespace corvane::lists
