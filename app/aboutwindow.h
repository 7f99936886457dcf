#pragma once

#include "common/childform.h"

namespace corvane::app {

// Shows the product's title and notices. OK hides the window and keeps it where it is; the close
// box unloads it.
class AboutWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    void load() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvane::app
