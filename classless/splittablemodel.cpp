#include "classless/splittablemodel.h"
#include <QCoreApplication>

namespace corvane::classless {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::SplitTableModel)
};
} // namespace

SplitTableModel::SplitTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SplitTableModel::setSplit(const SubnetSplit &split)
{
    beginResetModel();
    m_split = split;
    m_page = 0;
    endResetModel();
}

void SplitTableModel::clear()
{
    beginResetModel();
    m_split.reset();
    m_page = 0;
    endResetModel();
}

void SplitTableModel::setPageSize(int rows)
{
    beginResetModel();
    m_pageSize = qMax(1, rows);
    m_page = 0;
    endResetModel();
}

ExactCount SplitTableModel::pageCount() const
{
    if (!m_split)
        return ExactCount();
    const ExactCount count = m_split->count();
    const Uint128 size = Uint128(m_pageSize);
    if (count.isTwoTo128()) {
        // 2^128 / size, rounded up, worked out from 2^128 - 1, which fits: (2^128 - 1) / size + 1
        // is exact for every size from 2 on, and pages of one subnet are 2^128 pages.
        if (size == 1)
            return count;
        return ExactCount(~Uint128(0) / size + 1);
    }
    return ExactCount(count.value() / size + (count.value() % size != 0 ? 1 : 0));
}

bool SplitTableModel::setPage(Uint128 page)
{
    if (ExactCount(page) >= pageCount())
        return false;
    if (page != m_page) {
        beginResetModel();
        m_page = page;
        endResetModel();
    }
    return true;
}

QModelIndex SplitTableModel::revealAddress(Address address)
{
    if (!m_split)
        return {};
    const std::optional<Uint128> subnet = m_split->indexOf(address);
    if (!subnet)
        return {};
    const Uint128 size = Uint128(m_pageSize);
    setPage(*subnet / size);
    return index(int(*subnet % size), NetworkColumn);
}

int SplitTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_split)
        return 0;
    const ExactCount shown = ExactCount(m_page * Uint128(m_pageSize));
    const ExactCount left = m_split->count() - shown;
    return left > ExactCount(Uint128(m_pageSize)) ? m_pageSize : int(left.value());
}

int SplitTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_split)
        return 0;
    return m_split->parent().family() == Family::IPv4 ? 4 : 3;
}

QVariant SplitTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !m_split || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Prefix subnet = m_split->subnet(subnetIndex(index.row()));
    switch (index.column()) {
    case NetworkColumn:
        return subnet.toText();
    case FirstHostColumn:
        return usableHosts(subnet).first.toText();
    case LastHostColumn:
        return usableHosts(subnet).last.toText();
    case BroadcastColumn:
        if (const std::optional<Address> broadcast = broadcastOf(subnet))
            return broadcast->toText();
        return QString();
    }
    return {};
}

QVariant SplitTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return subnetNumber(section).toText();
    switch (section) {
    case NetworkColumn:
        return Tr::tr("Network");
    case FirstHostColumn:
        return Tr::tr("First host");
    case LastHostColumn:
        return Tr::tr("Last host");
    case BroadcastColumn:
        return Tr::tr("Broadcast");
    }
    return {};
}

} // namespace corvane::classless
