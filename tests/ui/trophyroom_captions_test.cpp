// The trophy room's three captions stay apart in a large desktop font: each reads as its
// own, a good space from the next.

#include "support.h"
#include "trophyroom.h"

#include <QLabel>

using namespace uiTest;

namespace {

class TrophyCaptions : public ::testing::WithParamInterface<int>,
                       private ApplicationFont,
                       public WindowTest {
protected:
    TrophyCaptions() : ApplicationFont(GetParam()) {}
};

TEST_P(TrophyCaptions, StayAHeightOfTextApart) {
    TrophyRoom room(&mainWindow());
    room.setModal(false);
    room.show();
    QCoreApplication::processEvents();
    std::vector<QRect> inks;
    for (const QLabel* l : room.findChildren<QLabel*>()) {
        if (l->text().endsWith("place trophy")) {
            // Where the caption's letters are, as centred in its label.
            const int ink = l->fontMetrics().horizontalAdvance(l->text());
            const QRect box(l->mapTo(&room, QPoint(0, 0)), l->size());
            inks.emplace_back(box.center().x() - ink / 2, box.top(), ink, box.height());
        }
    }
    ASSERT_EQ(inks.size(), 3u);
    std::sort(inks.begin(), inks.end(),
              [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    const int gap = room.fontMetrics().height();
    for (std::size_t i = 1; i < inks.size(); ++i) {
        EXPECT_GE(inks[i].left() - inks[i - 1].right(), gap)
            << "captions " << i << " and " << i + 1;
    }
    room.hide();
}

INSTANTIATE_TEST_SUITE_P(Points, TrophyCaptions, ::testing::Values(9, 12, 14));

} // namespace
