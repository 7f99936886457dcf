#include "lists/ieeeregistry.h"

#include "lists/builtinlookup.h"
#include "lists/databasefile.h"

#include <QDir>
#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>

namespace corvane::lists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::lists::RegistryFile)
};
} // namespace

using common::MacAddressText;

namespace {

// Block lengths in digits, longest first, and their place in the index.
constexpr int IndexDigits[3] = {9, 7, 6};

qsizetype indexSlot(int digits)
{
    return std::find(std::begin(IndexDigits), std::end(IndexDigits), digits)
            - std::begin(IndexDigits);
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

// Reads RFC 4180 records one at a time. It walks the bytes with plain pointers: the registries
// are large, and the first look-up waits for them.
class CsvReader
{
public:
    enum Result { Record, Blank, Malformed };

    explicit CsvReader(QByteArrayView data)
        : m_at(data.data())
        , m_end(data.data() + data.size())
    {
    }

    bool atEnd() const { return m_at >= m_end; }

    // A field as it stands: the bytes between its quotes when quoted, doubled quotes left as they are.
    struct Field
    {
        QByteArrayView raw;
        bool quoted = false;
    };
    static constexpr int MostFields = 4;

    // The next record; `count` may pass MostFields, though only that many fields are kept.
    Result next(std::array<Field, MostFields> &fields, int &count)
    {
        count = 0;
        if (atLineEnd(m_at)) {
            skipLine();
            return Blank;
        }
        for (;;) {
            Field field;
            if (m_at < m_end && *m_at == '"') {
                if (!readQuoted(field.raw))
                    return Malformed;
                field.quoted = true;
            } else {
                const char *end = m_at;
                while (end < m_end && *end != ',' && *end != '\n' && *end != '"')
                    ++end;
                if (end < m_end && *end == '"') {
                    skipLine();
                    return Malformed;
                }
                if (end > m_at && end[-1] == '\r' && (end == m_end || *end == '\n'))
                    --end;
                field.raw = QByteArrayView(m_at, end);
                m_at = end;
            }
            if (count < MostFields)
                fields[count] = field;
            ++count;
            if (atEnd())
                return Record;
            if (*m_at == ',') {
                ++m_at;
                continue;
            }
            const bool lineEnd = atLineEnd(m_at);
            skipLine(); // to the next line, or past text after a closing quote
            return lineEnd ? Record : Malformed;
        }
    }

private:
    // At the end of the data, at a line break, or at the CR of a CR LF.
    bool atLineEnd(const char *at) const
    {
        return at >= m_end || *at == '\n' || (*at == '\r' && (at + 1 == m_end || at[1] == '\n'));
    }

    void skipLine()
    {
        const void *lineBreak = std::memchr(m_at, '\n', m_end - m_at);
        m_at = lineBreak ? static_cast<const char *>(lineBreak) + 1 : m_end;
    }

    // A quoted field from its opening quote: the bytes up to its closing quote, which may lie on a
    // later line. False, standing after the damage, when it is never closed.
    bool readQuoted(QByteArrayView &raw)
    {
        const char *const start = ++m_at;
        for (;;) {
            const char *stop = m_at;
            while (stop < m_end && *stop != '"' && *stop != '\n')
                ++stop;
            if (stop == m_end) {
                m_at = m_end;
                return false;
            }
            if (*stop == '\n') {
                m_at = stop + 1;
                if (startsRecord(QByteArrayView(m_at, m_end)))
                    return false;
                continue;
            }
            if (stop + 1 < m_end && stop[1] == '"') {
                m_at = stop + 2;
                continue;
            }
            raw = QByteArrayView(start, stop);
            m_at = stop + 1;
            return true;
        }
    }

    const char *m_at;
    const char *const m_end;
};

// The value of a field of hexadecimal digits, or -1 when it holds anything else.
qint64 hexNumber(QByteArrayView text)
{
    qint64 value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = 10 + (c - 'a');
        else if (c >= 'A' && c <= 'F')
            digit = 10 + (c - 'A');
        else
            return -1;
        value = value << 4 | digit;
    }
    return value;
}

bool hasText(QByteArrayView field)
{
    for (const char c : field) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return true;
    }
    return false;
}

QString decodeField(QByteArrayView raw, bool quoted)
{
    QString text = QString::fromUtf8(raw);
    if (quoted)
        text.replace(QLatin1String("\"\""), QLatin1String("\""));
    return std::move(text).simplified();
}

QString missingRegistries(const QString &folder)
{
    return Tr::tr("The IEEE registries are missing from %1; package %2 provides them.")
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
            return Tr::tr("IEEE registry (%1)").arg(QLatin1String(file.name));
    }
    return {};
}

QString builtInSourceLabel()
{
    return Tr::tr("built-in list");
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
        const qsizetype before = registries.size();
        const int skipped = registries.add(file, read.content);
        if (registries.size() == before)
            problems << damagedDatabase(path, package);
        else if (skipped > 0)
            problems << skippedLines(path, skipped);
    }
    if (missing.size() == registryFiles().size())
        registries.m_notes << missingRegistries(folder);
    else
        registries.m_notes << missing;
    registries.m_notes << problems;
    for (auto &entries : registries.m_entries) {
        std::stable_sort(entries.begin(), entries.end(),
                [](const Entry &a, const Entry &b) { return a.block < b.block; });
    }
    return registries;
}

qsizetype IeeeRegistries::size() const
{
    qsizetype count = 0;
    for (const auto &entries : m_entries)
        count += qsizetype(entries.size());
    return count;
}

int IeeeRegistries::add(const RegistryFile &file, const QByteArray &content)
{
    const QByteArray &kept = m_contents.emplace_back(content); // the entries point into it
    std::vector<Entry> &entries = m_entries[indexSlot(file.digits)];
    CsvReader reader(kept);
    std::array<CsvReader::Field, CsvReader::MostFields> fields;
    int count = 0;
    int skipped = 0;
    while (!reader.atEnd()) {
        const CsvReader::Result result = reader.next(fields, count);
        if (result == CsvReader::Blank)
            continue;
        const bool record = result == CsvReader::Record && count == 4;
        if (record && fields[0].raw == "Registry" && fields[1].raw == "Assignment")
            continue;
        const qint64 block =
                record && fields[1].raw.size() == file.digits ? hexNumber(fields[1].raw) : -1;
        if (block < 0 || fields[0].raw != file.name || !hasText(fields[2].raw)) {
            ++skipped;
            continue;
        }
        entries.push_back(Entry{quint64(block), fields[2].raw, fields[3].raw, fields[2].quoted,
                fields[3].quoted, file.registry});
    }
    return skipped;
}

Assignment IeeeRegistries::decode(const Entry &entry)
{
    const RegistryFile *file = nullptr;
    for (const RegistryFile &candidate : registryFiles()) {
        if (candidate.registry == entry.registry)
            file = &candidate;
    }
    return Assignment{entry.registry,
            QStringLiteral("%1").arg(entry.block, file->digits, 16, QChar(u'0')).toUpper(),
            decodeField(entry.name, entry.quotedName),
            decodeField(entry.address, entry.quotedAddress)};
}

QList<Assignment> IeeeRegistries::longestMatch(QStringView digits) const
{
    QList<Assignment> found;
    for (qsizetype slot = 0; slot < qsizetype(std::size(IndexDigits)) && found.isEmpty(); ++slot) {
        const int length = IndexDigits[slot];
        if (digits.size() < length)
            continue;
        const quint64 block = MacAddressText{digits.first(length).toString()}.value();
        const auto &entries = m_entries[slot];
        auto it = std::lower_bound(entries.begin(), entries.end(), block,
                [](const Entry &entry, quint64 value) { return entry.block < value; });
        for (; it != entries.end() && it->block == block; ++it)
            found << decode(*it);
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
        const QString oui =
                common::formatMacPrefix(asked.digits.first(6), asked.separator, asked.letterCase);
        lines << Tr::tr("No vendor known for %1.").arg(oui);
    } else {
        const QString block =
                common::formatMacPrefix(answer.prefix, asked.separator, asked.letterCase);
        const QString indent(block.size() + 2, u' ');
        for (const Vendor &vendor : answer.vendors) {
            lines << block + QStringLiteral("  ") + vendor.organization;
            for (const QString &more : {vendor.address, vendor.remark}) {
                if (!more.isEmpty())
                    lines << indent + more;
            }
        }
        lines << Tr::tr("Source: ") + answer.source;
    }
    if (!answer.builtInLine.isEmpty() && answer.source != builtInSourceLabel())
        lines << Tr::tr("Built-in list: ") + answer.builtInLine;
    return lines + answer.notes;
}

QString vendorLine(const VendorAnswer &answer)
{
    if (!answer.refusal.isEmpty() || answer.source.isEmpty())
        return vendorAnswerLines(answer).value(0);
    QStringList names;
    for (const Vendor &vendor : answer.vendors)
        names << vendor.organization;
    return Tr::tr("Vendor: %1 (%2)").arg(names.join(QStringLiteral(" / ")), answer.source);
}

} // namespace corvane::lists
