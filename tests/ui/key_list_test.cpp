// The key list that the manual page and the README are made from (data/keys.txt) names
// exactly the keys the window binds, each once.

#include "support.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>

using namespace uiTest;

namespace {

class KeyList : public WindowTest {
protected:
    // The keys the list gives the window itself: all but those that move the focus, which
    // Qt handles in every window. Adds a failure for every line it cannot read.
    static QStringList listed() {
        QFile file(VORNHELM_KEY_LIST);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << VORNHELM_KEY_LIST;
        QStringList keys;
        int number = 0;
        while (file.isOpen() && !file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            ++number;
            if (line.isEmpty() || line.startsWith('#')) {
                continue;
            }
            const QStringList columns = line.split('\t');
            if (columns.size() != 3) {
                ADD_FAILURE() << "line " << number << " has no three columns";
                continue;
            }
            if (columns[1] == "focus") {
                continue;
            }
            for (const QString& item : columns[0].split(", ")) {
                const QStringList ends = item.split(" to ");
                if (ends.size() == 1) {
                    keys << ends[0];
                    continue;
                }
                // A run such as Ctrl+1 to Ctrl+9: the same modifiers, the last key counting up.
                const QString base = ends[0].chopped(1);
                if (ends.size() != 2 || ends[1].chopped(1) != base) {
                    ADD_FAILURE() << "line " << number
                                  << ": no run of keys: " << item.toStdString();
                    continue;
                }
                for (char16_t c = ends[0].back().unicode(); c <= ends[1].back().unicode(); ++c) {
                    keys << base + QChar(c);
                }
            }
        }
        for (QString& key : keys) {
            const QString read =
                QKeySequence::fromString(key, QKeySequence::PortableText).toString();
            EXPECT_EQ(read, key) << "not a key as Qt writes it";
            key = read;
        }
        keys.sort();
        return keys;
    }
    QStringList bound() {
        QStringList keys;
        for (const QShortcut* s : mainWindow().findChildren<QShortcut*>()) {
            keys << s->key().toString(QKeySequence::PortableText);
        }
        for (const QAction* a : mainWindow().findChildren<QAction*>()) {
            for (const QKeySequence& k : a->shortcuts()) {
                keys << k.toString(QKeySequence::PortableText);
            }
        }
        keys.sort();
        return keys;
    }
};

TEST_F(KeyList, NamesEveryKeyTheWindowBinds) {
    const QStringList keys = listed();
    EXPECT_GE(keys.size(), 1);
    EXPECT_EQ(bound(), keys);
}

} // namespace
