#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QLayout;
class QWidget;

namespace ui {

// Holds the layout of every widget shown while a window is being built, until the window
// itself is shown. A widget shown by hand lays itself out at once, hidden page or not: the
// first sub-page of each page's tabs, the options, the idle match board. Held, each is laid
// out once, when it first appears, with the texts the screen refresh has written.
class LayoutHold : public QObject {
public:
    explicit LayoutHold(QWidget* built);
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;
    ~LayoutHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    std::vector<QPointer<QLayout>> held;
};

} // namespace ui
