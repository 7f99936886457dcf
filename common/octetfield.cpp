#include "common/octetfield.h"

#include "common/keyhooks.h"
#include "common/messagebox.h"

#include <QPointer>

namespace corvane::common {

OctetField::OctetField(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
    KeyHooks::of(this)->addReleased([this](const KeyInfo &key) { onReleased(key.code, key.shift); });
}

void OctetField::setKeyRule(KeyCodes::OctetKeyStyle style, Message refusal)
{
    m_style = style;
    m_refusal = std::move(refusal);
}

void OctetField::onReleased(int code, int shift)
{
    // A handler may show a message box, during which the window can go.
    QPointer<OctetField> self(this);
    emit keyReleased(code, shift);
    if (!self)
        return;
    const KeyCodes::OctetKeyVerdict verdict = KeyCodes::octetKey(text(), code, shift, m_style);
    if (!verdict.checked)
        return;
    emit keyChecked(code, shift, verdict.taken);
    if (!self)
        return;
    if (verdict.moveOn)
        sendTab(this);
    if (verdict.refused())
        refuseInput(this, m_refusal);
}

} // namespace corvane::common
