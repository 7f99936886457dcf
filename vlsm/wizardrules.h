#pragma once

#include "vlsm/vlsmallocation.h"

#include <QString>
#include <QStringList>

namespace corvane::vlsm {

// The checks of the VLSM Assistant's questions, apart from its window.
namespace VlsmWizard {

// The wizard's steps, as the window keeps them.
enum Step { Finished = 0, AddressStep = 1, SegmentCountStep = 2, HostCountStep = 3 };

// The answer to Continue at the address step.
struct AddressCheck
{
    enum Outcome { NothingHappens, Refused, Accepted };
    Outcome outcome = NothingHappens;
    QString message;
    int focusField = -1; // the octet field (0..2) that takes the focus after a refusal
};

// Checks the first three octet texts: nothing happens while one is empty; the first must be
// 192 to 223, the others 0 to 255. A text that is not a number is out of range.
AddressCheck checkAddress(const QStringList &octetTexts);

// The answer to Continue at the segment-count step.
struct SegmentCountCheck
{
    bool accepted = false;
    QString message;
    bool emptyText = false; // the combo's text is to be emptied
    double count = 0; // the leading-number value of the text
    int boxes = 0; // its whole part: the number of host boxes shown
};

// Checks the segment count typed or chosen in the combo: not empty, and 1 to 30 by its
// leading-number value.
SegmentCountCheck checkSegmentCount(const QString &text);

// The results lines written when a segment count is accepted.
QStringList segmentCountLines(double count);

// One pass of the wizard with these answers, as the window makes it after accepting an address:
// the segment count, then the host counts of that many segments. Either the message of the first
// answer refused (the pass stops there), or the lines the results list then holds and the run
// that made them.
struct Pass
{
    QString refusal; // empty when every answer was taken
    QStringList lines;
    VlsmAllocation::Result allocation;

    bool ok() const { return refusal.isEmpty(); }
};
Pass runPass(const QStringList &octetTexts, const QString &segmentCountText,
        const QStringList &hostTexts);

} // namespace VlsmWizard

} // namespace corvane::vlsm
