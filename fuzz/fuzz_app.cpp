// The program's start: its command line, and the request a later start hands to the running
// program through the local socket.

#include "app/startarguments.h"
#include "app/startrequest.h"
#include "fuzz/fuzzinput.h"

#include <QFileInfo>

using namespace corvane::app;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// A line as it comes from the socket: a request read back is sent again unchanged.
void message(const Input &input)
{
    const std::optional<StartRequest> request = StartRequest::fromMessage(input.bytes());
    if (!request)
        return;
    const QByteArray again = request->toMessage();
    expect(again.count('\n') == 1 && again.endsWith('\n'), "a request travels as one line");
    const std::optional<StartRequest> back = StartRequest::fromMessage(again.chopped(1));
    expect(back && *back == *request, "a request sent again arrives unchanged");
}

// The arguments one a line. Words that name existing files are left out: the reader would open
// them, and the fuzzer is not to wander about the file system.
void arguments(const Input &input)
{
    QStringList words{QStringLiteral("corvane")};
    for (const QString &word : input.text().split(u'\n'))
        if (word.isEmpty() || !QFileInfo::exists(word))
            words << word;
    const QList<ToolName> tools = {
            {QStringLiteral("subnetter"), QStringLiteral("TCP/IP Subnetter")}};
    const StartArguments read = readStartArguments(words, tools);
    switch (read.action) {
    case StartArguments::Action::Start:
        expect(read.status == 0 && read.text.isEmpty(), "a start has nothing to write");
        for (const QString &tool : read.request.tools)
            expect(tool == u"subnetter", "only a known tool is opened");
        expect(read.request.plan.isEmpty(), "no plan file exists to be opened");
        break;
    case StartArguments::Action::Print:
        expect(read.status == 0 && !read.text.isEmpty(), "help and version are written");
        break;
    case StartArguments::Action::Refuse:
        expect(read.status == 2 && read.request.isEmpty() && read.text.endsWith(u'\n'),
                "wrong usage says why and ends with status 2");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size, {message, arguments});
}
