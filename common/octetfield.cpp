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

void OctetField::setKeyRule(std::function<bool(int code)> accepts, Message refusal)
{
    m_accepts = std::move(accepts);
    m_refusal = std::move(refusal);
}

void OctetField::onReleased(int code, int shift)
{
    QPointer<OctetField> self(this);
    if (m_accepts && !m_accepts(code)) {
        showMessage(m_refusal);
        if (!self)
            return;
        clear();
        emit keyRefused(code, shift);
        return;
    }
    emit keyAccepted(code, shift);
    if (self && m_autoAdvance && text().size() >= 3 && hasFocus())
        sendTab(this);
}

} // namespace corvane::common
