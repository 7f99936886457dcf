#pragma once

#include "ip/subnetsplit.h"

#include <QAbstractTableModel>

namespace corvane::classless {

using ip::Address;
using ip::broadcastOf;
using ip::ExactCount;
using ip::Family;
using ip::Prefix;
using ip::SubnetSplit;
using ip::Uint128;

// The subnets of a split as a table whose rows are computed when a view asks for them. A split
// can hold up to 2^128 subnets, more than a model's int rows and a view's int pixel positions
// can reach, so the model shows one page of the split at a time: pages of pageSize() subnets
// (2^24 = 16,777,216 by default; 2^24 rows of up to 127 pixels stay within a view's int
// coordinates). A split that fits in one page (10.0.0.0/8 into /30s: 4,194,304 rows) is one
// page; a larger one is paged with setPage(), and revealAddress() turns to the page that holds
// an address. The vertical header numbers the subnets of the whole split from 1.
class SplitTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplitTableModel)
public:
    enum Column { NetworkColumn, FirstHostColumn, LastHostColumn, BroadcastColumn };
    static constexpr int defaultPageSize = 1 << 24;

    explicit SplitTableModel(QObject *parent = nullptr);

    // Shows the split from its first page; nothing is computed for the rows here.
    void setSplit(const SubnetSplit &split);
    void clear();
    const std::optional<SubnetSplit> &split() const { return m_split; }

    int pageSize() const { return m_pageSize; }
    void setPageSize(int rows); // at least 1; shows the first page
    // The number of pages (at least 1 for a split; 0 with none).
    ExactCount pageCount() const;
    Uint128 page() const { return m_page; }
    // Turns to a page; one past the last is refused.
    bool setPage(Uint128 page);
    // The split's index of the subnet shown at a row of this page.
    Uint128 subnetIndex(int row) const { return m_page * Uint128(m_pageSize) + Uint128(row); }
    // The number of the subnet shown at a row, counted from 1 as the vertical header shows it:
    // the last subnet of ::/0 into /128s is number 2^128.
    ExactCount subnetNumber(int row) const { return ExactCount(subnetIndex(row)) + ExactCount(1); }

    // Turns to the page of the subnet that holds the address and returns its cell in the network
    // column; an invalid index when the split does not hold it.
    QModelIndex revealAddress(Address address);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
            int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::optional<SubnetSplit> m_split;
    int m_pageSize = defaultPageSize;
    Uint128 m_page = 0;
};

} // namespace corvane::classless
