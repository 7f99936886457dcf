#include "common/entering.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace corvane::common {

namespace {

class EnteringWatch : public QObject
{
public:
    EnteringWatch(QWidget *control, std::function<void()> entered)
        : QObject(control)
        , m_entered(std::move(entered))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_entered();
        }
        return false;
    }

private:
    std::function<void()> m_entered;
};

} // namespace

void whenEntered(QWidget *control, std::function<void()> entered)
{
    new EnteringWatch(control, std::move(entered));
}

} // namespace corvane::common
