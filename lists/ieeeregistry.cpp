#include "lists/ieeeregistry.h"

#include "lists/builtinlookup.h"
#include "lists/databasefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace corvane::lists {

using common::MacAddressText;

namespace {

// Block lengths in digits, longest first, and their place in the index.
constexpr int IndexDigits[3] = {9, 7, 6};

qsizetype indexSlot(int digits)
{
    return std::find(std::begin(IndexDigits), std::end(IndexDigits), digits) - std::begin(IndexDigits);
}

// Whether a line starts a record of some registry (or is the header): a quoted field left open on
// the line before ends there, and only that record is lost.
bool startsRecord(QByteArrayView line)
{
    if (line.startsWith("Registry,"))
        return true;
    for (const RegistryFile &file : registryFiles()) {
        const QByteArray head = QByteArray(file.name) + ',';
        if (line.startsWith(head))
            return true;
    }
    return false;
}

// Reads RFC 4180 records one at a time.
class CsvReader
{
public:
    enum Result { Record, Blank, Malformed };

    explicit CsvReader(QByteArrayView data)
        : m_data(data)
    {
    }

    bool atEnd() const { return m_pos >= m_data.size(); }

    Result next(QList<QByteArray> &fields)
    {
        fields.clear();
        if (atLineEnd(m_pos)) {
            skipLine();
            return Blank;
        }
        for (;;) {
            if (m_data[m_pos] == '"') {
                QByteArray field;
                if (!readQuoted(field))
                    return Malformed;
                fields << field;
            } else {
                qsizetype end = m_pos;
                while (end < m_data.size() && m_data[end] != ',' && !atLineEnd(end)) {
                    if (m_data[end] == '"') {
                        skipLine();
                        return Malformed;
                    }
                    ++end;
                }
                fields << m_data.sliced(m_pos, end - m_pos).toByteArray();
                m_pos = end;
            }
            if (atEnd())
                return Record;
            if (m_data[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (atLineEnd(m_pos)) {
                skipLine();
                return Record;
            }
            skipLine(); // text after a closing quote
            return Malformed;
        }
    }

private:
    // At the end of the data, at a line break, or at the CR of a CR LF.
    bool atLineEnd(qsizetype at) const
    {
        const qsizetype n = m_data.size();
        return at >= n || m_data[at] == '\n' || (m_data[at] == '\r' && (at + 1 == n || m_data[at + 1] == '\n'));
    }

    void skipLine()
    {
        const qsizetype lineBreak = m_data.indexOf('\n', m_pos);
        m_pos = lineBreak < 0 ? m_data.size() : lineBreak + 1;
    }

    // A quoted field from its opening quote; false, standing after the damage, when it is never closed.
    bool readQuoted(QByteArray &field)
    {
        ++m_pos;
        for (;;) {
            const qsizetype quote = m_data.indexOf('"', m_pos);
            const qsizetype lineBreak = m_data.indexOf('\n', m_pos);
            if (lineBreak >= 0 && (quote < 0 || lineBreak < quote)) {
                if (startsRecord(m_data.sliced(lineBreak + 1))) {
                    m_pos = lineBreak + 1;
                    return false;
                }
                field += m_data.sliced(m_pos, lineBreak + 1 - m_pos);
                m_pos = lineBreak + 1;
                continue;
            }
            if (quote < 0) {
                m_pos = m_data.size();
                return false;
            }
            field += m_data.sliced(m_pos, quote - m_pos);
            if (quote + 1 < m_data.size() && m_data[quote + 1] == '"') {
                field += '"';
                m_pos = quote + 2;
                continue;
            }
            m_pos = quote + 1;
            return true;
        }
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

bool isHexDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

QString missingRegistries(const QString &folder)
{
    return QStringLiteral("The IEEE registries are missing from %1; package %2 provides them.")
            .arg(folder, QString::fromUtf16(IeeePackage));
}

} // namespace

const QList<RegistryFile> &registryFiles()
{
    static const QList<RegistryFile> files{
            {Registry::MaS, u"oui36.csv", "MA-S", 9},
            {Registry::Iab, u"iab.csv", "IAB", 9},
            {Registry::MaM, u"mam.csv", "MA-M", 7},
            {Registry::MaL, u"oui.csv", "MA-L", 6},
    };
    return files;
}

QString registryLabel(Registry registry)
{
    for (const RegistryFile &file : registryFiles()) {
        if (file.registry == registry)
            return QStringLiteral("IEEE registry (%1)").arg(QLatin1String(file.name));
    }
    return {};
}

QString builtInSourceLabel()
{
    return QStringLiteral("built-in list");
}

IeeeRegistries IeeeRegistries::read(const QString &folder)
{
    IeeeRegistries registries;
    const QString package = QString::fromUtf16(IeeePackage);
    const QDir dir(folder);
    QStringList missing;
    QStringList problems;
    for (const RegistryFile &file : registryFiles()) {
        const QString path = dir.filePath(file.fileName.toString());
        const DatabaseFile read = readDatabaseFile(path, package);
        if (!read.problem.isEmpty()) {
            (QFileInfo::exists(path) ? problems : missing) << read.problem;
            continue;
        }
        const qsizetype before = registries.m_assignments.size();
        const int skipped = registries.add(file, read.content);
        if (registries.m_assignments.size() == before)
            problems << damagedDatabase(path, package);
        else if (skipped > 0)
            problems << skippedLines(path, skipped);
    }
    if (missing.size() == registryFiles().size())
        registries.m_notes << missingRegistries(folder);
    else
        registries.m_notes << missing;
    registries.m_notes << problems;
    registries.buildIndex();
    return registries;
}

int IeeeRegistries::add(const RegistryFile &file, QByteArrayView content)
{
    CsvReader reader(content);
    QList<QByteArray> fields;
    int skipped = 0;
    while (!reader.atEnd()) {
        const CsvReader::Result result = reader.next(fields);
        if (result == CsvReader::Blank)
            continue;
        if (result == CsvReader::Record && fields.size() == 4 && fields[0] == "Registry" && fields[1] == "Assignment")
            continue;
        const bool valid = result == CsvReader::Record && fields.size() == 4 && fields[0] == file.name
                && fields[1].size() == file.digits && isHexDigits(fields[1]);
        const QString organization = valid ? QString::fromUtf8(fields[2]).simplified() : QString();
        if (organization.isEmpty()) {
            ++skipped;
            continue;
        }
        m_assignments.append(Assignment{file.registry, QString::fromLatin1(fields[1]).toUpper(), organization,
                                        QString::fromUtf8(fields[3]).simplified()});
    }
    return skipped;
}

void IeeeRegistries::buildIndex()
{
    for (auto &slot : m_index)
        slot.clear();
    for (qsizetype i = 0; i < m_assignments.size(); ++i) {
        const QString &prefix = m_assignments[i].prefix;
        m_index[indexSlot(int(prefix.size()))].emplace_back(MacAddressText{prefix}.value(), i);
    }
    for (auto &slot : m_index)
        std::sort(slot.begin(), slot.end());
}

QList<Assignment> IeeeRegistries::longestMatch(QStringView digits) const
{
    QList<Assignment> found;
    for (qsizetype slot = 0; slot < qsizetype(std::size(IndexDigits)) && found.isEmpty(); ++slot) {
        const int length = IndexDigits[slot];
        if (digits.size() < length)
            continue;
        const quint64 key = MacAddressText{digits.first(length).toString()}.value();
        const auto &index = m_index[slot];
        auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(key, qsizetype(0)));
        for (; it != index.end() && it->first == key; ++it)
            found << m_assignments[it->second];
    }
    return found;
}

VendorAnswer lookUpVendor(const IeeeRegistries &registries, const MacAddressText &asked)
{
    VendorAnswer answer;
    answer.asked = asked;
    answer.notes = registries.notes();
    const std::optional<BuiltInVendor> builtIn = builtInVendor(asked.digits);
    if (builtIn)
        answer.builtInLine = builtIn->line;
    const QList<Assignment> assignments = registries.longestMatch(asked.digits);
    if (!assignments.isEmpty()) {
        answer.source = registryLabel(assignments.constFirst().registry);
        answer.prefix = assignments.constFirst().prefix;
        for (const Assignment &assignment : assignments)
            answer.vendors << Vendor{assignment.organization, assignment.address, QString()};
    } else if (builtIn) {
        answer.source = builtInSourceLabel();
        answer.prefix = asked.digits.first(6);
        answer.vendors << Vendor{builtIn->organization, QString(), builtIn->remark};
    }
    return answer;
}

VendorAnswer lookUpVendor(const IeeeRegistries &registries, QStringView query)
{
    const common::MacReading reading = common::readMacAddress(query);
    if (!reading.ok()) {
        VendorAnswer answer;
        answer.refusal = reading.refusal;
        return answer;
    }
    return lookUpVendor(registries, reading.text);
}

QStringList vendorAnswerLines(const VendorAnswer &answer)
{
    if (!answer.refusal.isEmpty())
        return {answer.refusal};
    const MacAddressText &asked = answer.asked;
    QStringList lines;
    if (answer.source.isEmpty()) {
        const QString oui = common::formatMacPrefix(asked.digits.first(6), asked.separator, asked.letterCase);
        lines << QStringLiteral("No vendor known for %1.").arg(oui);
    } else {
        const QString block = common::formatMacPrefix(answer.prefix, asked.separator, asked.letterCase);
        const QString indent(block.size() + 2, u' ');
        for (const Vendor &vendor : answer.vendors) {
            lines << block + QStringLiteral("  ") + vendor.organization;
            for (const QString &more : {vendor.address, vendor.remark}) {
                if (!more.isEmpty())
                    lines << indent + more;
            }
        }
        lines << QStringLiteral("Source: ") + answer.source;
    }
    if (!answer.builtInLine.isEmpty() && answer.source != builtInSourceLabel())
        lines << QStringLiteral("Built-in list: ") + answer.builtInLine;
    return lines + answer.notes;
}

} // namespace corvane::lists
