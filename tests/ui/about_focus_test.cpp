// The About box opens with the keyboard on its OK button, so Return closes it instead of
// opening a mail program, also after the player tabbed to the mail link the time before.

#include "objectnames.h"
#include "support.h"

#include <QApplication>
#include <QTest>

using namespace uiTest;

namespace {

class AboutFocus : public WindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(activate()); }
    static QString focusIn(const QDialog& d) {
        const bool inTheBox = QTest::qWaitFor([&d] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == &d;
        });
        return inTheBox ? QApplication::focusWidget()->objectName() : QString("(not in the box)");
    }
};

TEST_F(AboutFocus, EachOpeningStartsOnOkAndReturnClosesIt) {
    UrlCatcher mail("mailto");
    QString first;
    QString tabbedTo;
    answers().dialog(objects::aboutDialog, [&](QDialog& d) {
        first = focusIn(d);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbedTo = focusIn(d);
    });
    trigger(objects::aboutAction);
    EXPECT_EQ(first, objects::okButton);
    EXPECT_EQ(tabbedTo, objects::supportMailLink) << "Tab no longer reaches the mail link";

    QString again;
    bool closedByReturn = false;
    answers().dialog(objects::aboutDialog, [&](QDialog& d) {
        again = focusIn(d);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        closedByReturn = QTest::qWaitFor([&d] { return !d.isVisible(); });
    });
    trigger(objects::aboutAction);
    EXPECT_EQ(again, objects::okButton);
    EXPECT_TRUE(closedByReturn);
    EXPECT_TRUE(mail.opened.isEmpty()) << "Return opened the mail link";
}

} // namespace
