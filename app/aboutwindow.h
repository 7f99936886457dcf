#pragma once

#include "common/childform.h"

// Shows the product's title and notices. OK hides the window and keeps it where it is; the close
// box unloads it.
class AboutWindow : public ChildForm
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    void load() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
