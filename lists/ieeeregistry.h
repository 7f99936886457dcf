#pragma once

#include "common/macaddresstext.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// The IEEE registries of MAC address blocks as package ieee-data installs them: one CSV file each,
//   Registry,Assignment,Organization Name,Organization Address
// quoted as RFC 4180 has it (a quoted field may hold commas, line breaks and doubled quotes).
// A look-up finds the longest block holding an address: MA-S or IAB (36 bits), MA-M (28 bits),
// MA-L (24 bits). Where no registry holds one, the built-in vendor list answers.
namespace corvane::lists {

inline constexpr char16_t IeeeDataFolder[] = u"/usr/share/ieee-data";
inline constexpr char16_t IeeePackage[] = u"ieee-data";

enum class Registry { MaL, MaM, MaS, Iab };

// A registry's file in the folder, its name in the file's first column and its blocks' length in
// hexadecimal digits.
struct RegistryFile
{
    Registry registry;
    QStringView fileName;
    const char *name;
    int digits;
};
const QList<RegistryFile> &registryFiles();

// The source label of an answer from a registry ("IEEE registry (MA-L)") or from the program's own list.
QString registryLabel(Registry registry);
QString builtInSourceLabel();

struct Assignment
{
    Registry registry = Registry::MaL;
    QString prefix; // upper-case hexadecimal digits
    QString organization;
    QString address; // may be empty ("Private" blocks have none)

    bool operator==(const Assignment &) const = default;
};

class IeeeRegistries
{
public:
    // Reads the four files of the folder. Missing, unreadable and damaged files leave notes; the
    // registries read from the others still answer.
    static IeeeRegistries read(const QString &folder = QString::fromUtf16(IeeeDataFolder));

    bool isEmpty() const { return size() == 0; }
    qsizetype size() const;
    // Lines for the user: the files missing, unreadable or damaged, malformed lines skipped.
    const QStringList &notes() const { return m_notes; }

    // The assignments of the longest block holding the digits (an address or a prefix of at least six
    // digits); several when a registry assigned the same block more than once. Empty when none does.
    QList<Assignment> longestMatch(QStringView digits) const;

private:
    // An assignment as it stands in its file: names and addresses are only decoded when asked for,
    // so that reading the registries costs little more than reading their bytes.
    struct Entry
    {
        quint64 block; // the assignment's digits as a number
        QByteArrayView name; // the fields as they stand in the file, inside their quotes if quoted
        QByteArrayView address;
        bool quotedName;
        bool quotedAddress;
        Registry registry;
    };

    // Reads one file's text, which the registries keep; gives the number of malformed records skipped.
    int add(const RegistryFile &file, const QByteArray &content);
    static Assignment decode(const Entry &entry);

    QList<QByteArray> m_contents;
    // Per block length (9, 7 and 6 digits), sorted by block and then by their order in the files.
    std::vector<Entry> m_entries[3];
    QStringList m_notes;
};

struct Vendor
{
    QString organization;
    QString address;
    QString remark; // the built-in list's words after the vendor's name

    bool operator==(const Vendor &) const = default;
};

struct VendorAnswer
{
    QString refusal; // the query is no MAC address or prefix: why
    common::MacAddressText asked; // the query as read
    QString source; // registryLabel() or builtInSourceLabel(); empty when no source knows it
    QString prefix; // the block's digits that matched
    QList<Vendor> vendors;
    QString builtInLine; // the built-in vendor list's row for the code, where it has one
    QStringList notes; // the registries' notes
};

VendorAnswer lookUpVendor(const IeeeRegistries &registries, const common::MacAddressText &asked);
VendorAnswer lookUpVendor(const IeeeRegistries &registries, QStringView query);

// The answer as lines of text, the block written in the style the query was typed in.
QStringList vendorAnswerLines(const VendorAnswer &answer);

// The answer in one line, for a window that names the vendor of an address beside it:
// "Vendor: Cisco Systems, Inc (IEEE registry (MA-L))", the vendors of a block assigned twice
// joined with " / "; else the first of the answer's lines.
QString vendorLine(const VendorAnswer &answer);

} // namespace corvane::lists
