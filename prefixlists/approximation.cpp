#include "prefixlists/approximation.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace corvane::prefixlists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::prefixlists::Approximation)
};
} // namespace

using ip::ExactCount;
using ip::lowBits;

namespace {

constexpr double kWorkLimit = 3e8;
constexpr Uint128 kInfinite = ~Uint128(0);

Uint128 saturatingSum(Uint128 a, Uint128 b)
{
    return a > kInfinite - b ? kInfinite : a + b;
}

// Each range widened to whole blocks of 2^(bits - maxLength) addresses.
template <typename T>
std::vector<ValueRange<T>> widened(
        const std::vector<ValueRange<T>> &ranges, int bits, int maxLength)
{
    if (maxLength >= bits)
        return ranges;
    const T low = T(lowBits(bits - maxLength));
    std::vector<ValueRange<T>> out;
    out.reserve(ranges.size());
    for (const ValueRange<T> &r : ranges)
        out.push_back({T(r.first & ~low), T(r.last | low)});
    return out;
}

// A node of the tree of a family's prefixes: a prefix of the list (a leaf) or the shortest
// prefix that holds two or more of them, with its two branches.
struct Node
{
    Uint128 value = 0;
    int length = 0;
    int left = -1;
    int right = -1;
    qsizetype leaves = 1;
    Uint128 extra = 0; // addresses its whole prefix adds to those of the list under it
    std::vector<Uint128> best; // best[k - 1]: the fewest added by at most k prefixes
};

class Tree
{
public:
    Tree(std::vector<std::pair<Uint128, int>> prefixes, int bits)
        : m_prefixes(std::move(prefixes))
        , m_bits(bits)
    {
    }

    // Builds the nodes for prefixes [from, to); returns the node's index and its covered count.
    int build(std::size_t from, std::size_t to, Uint128 &covered)
    {
        if (to - from == 1) {
            const auto [value, length] = m_prefixes[from];
            Node leaf;
            leaf.value = value;
            leaf.length = length;
            covered = lowBits(m_bits - length) + 1; // never 2^128: then there is one leaf
            m_nodes.push_back(std::move(leaf));
            return int(m_nodes.size() - 1);
        }
        const Uint128 a = m_prefixes[from].first;
        const Uint128 b = m_prefixes[to - 1].first;
        // The common leading bits of the first and last prefix; they differ at bit `split`.
        int common = m_bits;
        const Uint128 diff = a ^ b;
        for (int bit = m_bits - 1; bit >= 0; --bit)
            if ((diff >> bit) & 1) {
                common = m_bits - 1 - bit;
                break;
            }
        const Uint128 splitBit = Uint128(1) << (m_bits - 1 - common);
        const Uint128 nodeValue = a & ~lowBits(m_bits - common);
        const auto middle = std::partition_point(m_prefixes.begin() + qsizetype(from),
                m_prefixes.begin() + qsizetype(to),
                [&](const auto &p) { return (p.first & splitBit) == 0; });
        const auto mid = std::size_t(middle - m_prefixes.begin());
        Uint128 coveredLeft = 0;
        Uint128 coveredRight = 0;
        const int left = build(from, mid, coveredLeft);
        const int right = build(mid, to, coveredRight);
        covered = coveredLeft + coveredRight;
        Node node;
        node.value = nodeValue;
        node.length = common;
        node.left = left;
        node.right = right;
        node.leaves = m_nodes[std::size_t(left)].leaves + m_nodes[std::size_t(right)].leaves;
        node.extra = lowBits(m_bits - common) - covered + 1;
        m_nodes.push_back(std::move(node));
        return int(m_nodes.size() - 1);
    }

    int root()
    {
        if (m_prefixes.empty())
            return -1;
        Uint128 covered = 0;
        m_root = build(0, m_prefixes.size(), covered);
        return m_root;
    }

    // Fills best[] bottom up (children come before their parent in m_nodes).
    void solve(qsizetype budget)
    {
        for (Node &node : m_nodes) {
            const auto cap = std::size_t(std::min(budget, node.leaves));
            if (node.left < 0) {
                node.best.assign(1, 0);
                continue;
            }
            const std::vector<Uint128> &l = m_nodes[std::size_t(node.left)].best;
            const std::vector<Uint128> &r = m_nodes[std::size_t(node.right)].best;
            node.best.assign(cap, kInfinite);
            node.best[0] = node.extra;
            for (std::size_t i = 0; i < l.size(); ++i)
                for (std::size_t j = 0; j < r.size() && i + j + 1 < cap; ++j) {
                    Uint128 &slot = node.best[i + j + 1];
                    slot = std::min(slot, saturatingSum(l[i], r[j]));
                }
            for (std::size_t k = 1; k < cap; ++k)
                node.best[k] = std::min(node.best[k], node.best[k - 1]);
        }
    }

    const std::vector<Uint128> &best() const { return m_nodes[std::size_t(m_root)].best; }

    // The chosen prefixes of node with at most k of them, as ranges.
    template <typename T>
    void collect(int index, std::size_t k, std::vector<ValueRange<T>> &out) const
    {
        const Node &node = m_nodes[std::size_t(index)];
        k = std::min(k, node.best.size());
        while (k > 1 && node.best[k - 1] == node.best[k - 2])
            --k;
        if (k == 1) {
            out.push_back({T(node.value), T(node.value | lowBits(m_bits - node.length))});
            return;
        }
        const std::vector<Uint128> &l = m_nodes[std::size_t(node.left)].best;
        const std::vector<Uint128> &r = m_nodes[std::size_t(node.right)].best;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const std::size_t j = k - 2 - i; // i + 1 prefixes left, j + 1 right
            if (j < r.size() && saturatingSum(l[i], r[j]) == node.best[k - 1]) {
                collect(node.left, i + 1, out);
                collect(node.right, j + 1, out);
                return;
            }
        }
    }

    int rootIndex() const { return m_root; }
    std::size_t size() const { return m_prefixes.size(); }

private:
    std::vector<std::pair<Uint128, int>> m_prefixes;
    int m_bits;
    std::vector<Node> m_nodes;
    int m_root = -1;
};

template <typename T>
std::vector<std::pair<Uint128, int>> prefixesOf(const std::vector<ValueRange<T>> &ranges, int bits)
{
    std::vector<std::pair<Uint128, int>> out;
    for (const ValueRange<T> &r : ranges)
        forEachRangePrefix(r.first, r.last, bits,
                [&](Uint128 value, int length) { out.emplace_back(value, length); });
    return out;
}

ExactCount added(const AddressSet &cover, const AddressSet &set, ip::Family family)
{
    return cover.addressCount(family) - set.addressCount(family);
}

} // namespace

Approximation approximate(const AddressSet &set, const ApproximationLimits &limits)
{
    Approximation result;
    AddressSet cover = AddressSet::fromRanges(widened(set.ipv4(), 32, limits.maxLengthV4),
            widened(set.ipv6(), 128, limits.maxLengthV6));
    const qsizetype count = cover.prefixCount();
    const qsizetype families = qsizetype(!set.ipv4().empty()) + qsizetype(!set.ipv6().empty());
    if (limits.maxEntries > 0 && count > limits.maxEntries) {
        if (limits.maxEntries < families) {
            result.error =
                    Tr::tr("a list of IPv4 and IPv6 addresses needs at least two prefixes, one "
                           "for each family");
            return result;
        }
        if (double(count) * double(limits.maxEntries) > kWorkLimit) {
            result.error = Tr::tr("merging %1 prefixes into at most %2 is too much work to do "
                                  "exactly; ask for fewer prefixes, or merge parts of the list")
                                   .arg(count)
                                   .arg(limits.maxEntries);
            return result;
        }
        Tree v4(prefixesOf(cover.ipv4(), 32), 32);
        Tree v6(prefixesOf(cover.ipv6(), 128), 128);
        const int root4 = v4.root();
        const int root6 = v6.root();
        // Each family alone, then the best split of the budget between them.
        const qsizetype budget = limits.maxEntries - (families - 1);
        if (root4 >= 0)
            v4.solve(budget);
        if (root6 >= 0)
            v6.solve(budget);
        std::size_t k4 = root4 >= 0 ? std::size_t(limits.maxEntries) : 0;
        std::size_t k6 = root6 >= 0 ? std::size_t(limits.maxEntries) : 0;
        if (root4 >= 0 && root6 >= 0) {
            const std::vector<Uint128> &b4 = v4.best();
            const std::vector<Uint128> &b6 = v6.best();
            Uint128 least = kInfinite;
            for (std::size_t i = 0; i < b4.size(); ++i) {
                const std::size_t j = std::min(b6.size(), std::size_t(limits.maxEntries) - i - 1);
                if (j == 0)
                    continue;
                const Uint128 sum = saturatingSum(b4[i], b6[j - 1]);
                if (sum < least) {
                    least = sum;
                    k4 = i + 1;
                    k6 = j;
                }
            }
        }
        std::vector<Range4> r4;
        std::vector<Range6> r6;
        if (root4 >= 0)
            v4.collect(root4, k4, r4);
        if (root6 >= 0)
            v6.collect(root6, k6, r6);
        cover = AddressSet::fromRanges(std::move(r4), std::move(r6));
    }
    result.addedV4 = added(cover, set, ip::Family::IPv4);
    result.addedV6 = added(cover, set, ip::Family::IPv6);
    result.entries = cover.prefixCount();
    result.cover = std::move(cover);
    return result;
}

} // namespace corvane::prefixlists
