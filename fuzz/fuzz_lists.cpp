// The reference look-ups: the services database (/etc/services), the IEEE registries of MAC blocks,
// and the look-ups typed by the user in both and in the built-in lists.

#include "common/macaddresstext.h"
#include "fuzz/fuzzinput.h"
#include "lists/builtinlookup.h"
#include "lists/ieeeregistry.h"
#include "lists/servicesdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QStringTokenizer>

using namespace corvane::lists;
using corvane::fuzz::expect;
using corvane::fuzz::fileWith;
using corvane::fuzz::Input;

namespace {

// The lines of a services file that hold something besides blanks and a comment.
int serviceLines(const QString &text)
{
    int count = 0;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        const qsizetype comment = line.indexOf(u'#');
        if (!(comment >= 0 ? line.first(comment) : line).trimmed().isEmpty())
            ++count;
    }
    return count;
}

// The first line is the query, the rest the file's text.
void services(const QList<QByteArray> &parts)
{
    const ServicesDatabase database =
            ServicesDatabase::read(fileWith(QStringLiteral("services"), parts[1]));
    expect(!database.entries().isEmpty() || !database.notes().isEmpty(),
            "a file without entries says why");
    expect(database.entries().size() + database.skippedLines()
                    == serviceLines(QString::fromUtf8(parts[1])),
            "every line of a services file is an entry or is counted as skipped");
    for (const ServiceEntry &entry : database.entries())
        expect(!entry.name.isEmpty() && entry.port >= 0 && entry.port <= 65535
                        && !entry.protocol.isEmpty() && !entry.protocol.contains(u'/'),
                "an entry has a name, a port from 0 to 65535 and one protocol");

    const ServiceQuery query = readServiceQuery(QString::fromUtf8(parts[0]));
    const ServiceAnswer answer = lookUpService(database, query);
    for (const ServiceEntry &entry : answer.services) {
        if (query.port >= 0)
            expect(entry.port == query.port, "a look-up by port answers that port");
        else
            expect(entry.name.compare(query.name, Qt::CaseInsensitive) == 0
                            || entry.aliases.contains(query.name, Qt::CaseInsensitive),
                    "a look-up by name answers that name or alias");
        expect(query.protocol.isEmpty()
                        || entry.protocol.compare(query.protocol, Qt::CaseInsensitive) == 0,
                "a look-up with a protocol answers that protocol");
    }
    expect(!serviceAnswerLines(answer).isEmpty()
                    || (answer.services.isEmpty() && !answer.databaseRead),
            "an answer is written");
}

// The first line is the query; the rest holds the registry files in the order of registryFiles(),
// parted by form feeds. A file the input does not reach is missing.
void registries(const QList<QByteArray> &parts)
{
    const QList<QByteArray> files = Input::cut(parts[1], int(registryFiles().size()), '\f');
    const qsizetype present = parts[1].count('\f') + 1;
    QString folder;
    for (qsizetype i = 0; i < registryFiles().size(); ++i) {
        const QString path = fileWith(registryFiles()[i].fileName.toString(), files[i]);
        folder = QFileInfo(path).absolutePath();
        if (i >= present)
            QFile::remove(path);
    }
    const IeeeRegistries read = IeeeRegistries::read(folder);
    const VendorAnswer answer = lookUpVendor(read, QString::fromUtf8(parts[0]));
    if (answer.refusal.isEmpty() && !answer.source.isEmpty()) {
        expect(!answer.vendors.isEmpty(), "an answer from a source names a vendor");
        expect(answer.asked.digits.startsWith(answer.prefix),
                "the block found holds the address asked for");
        expect(vendorLine(answer).startsWith(QStringLiteral("Vendor: ")),
                "the line beside an address names the vendor");
    }
    expect(!vendorAnswerLines(answer).isEmpty(), "an answer is written");
}

// The built-in lists, asked as the look-ups ask them.
void builtIn(const QStringList &fields)
{
    const int port = fields[0].toInt();
    for (const QString &line : builtInPortLines(port, fields[1]))
        expect(!line.isEmpty(), "a built-in port line has text");
    if (const std::optional<BuiltInVendor> vendor = builtInVendor(fields[2]))
        expect(!vendor->line.isEmpty(), "a built-in vendor has its line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { services(in.byteFields(2)); },
                    [](const Input &in) { registries(in.byteFields(2)); },
                    [](const Input &in) { builtIn(in.fields(3)); },
            });
}
