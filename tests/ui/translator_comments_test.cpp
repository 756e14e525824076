// A translator's comment explains the blanks of the text it sits on, so every blank it names
// ("%1", or each of a range "%1 to %5") is in that text: a comment that sits on the heading
// before its paragraph leaves the translator guessing. A blank inside a quotation ("%1 costs
// $120; you have $80") belongs to the quoted text, which the comment only cites.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The blanks `comment` names but `source` lacks, in the order the comment names them.
QStringList unknownBlanks(QString comment, const QString& source) {
    static const QRegularExpression quotation("\"[^\"]*\"");
    static const QRegularExpression range("%(\\d+) to %(\\d+)");
    static const QRegularExpression blank("%(\\d+|n)");
    comment.remove(quotation);
    QStringList named;
    for (auto m = range.globalMatch(comment); m.hasNext();) {
        const auto hit = m.next();
        for (int n = hit.captured(1).toInt(); n <= hit.captured(2).toInt(); ++n) {
            named << QString("%%1").arg(n);
        }
    }
    for (auto m = blank.globalMatch(comment); m.hasNext();) {
        named << m.next().captured(0);
    }
    QStringList unknown;
    for (const QString& b : named) {
        // "%1" is not in "%10": the blank ends where its digits do.
        const QRegularExpression inSource(QRegularExpression::escape(b) + "(?!\\d)");
        if (!source.contains(inSource) && !unknown.contains(b)) {
            unknown << b;
        }
    }
    return unknown;
}

struct CommentedText {
    QString context;
    QString source;
    QString comment;
};

// Every text of the German file that has a translator's comment.
std::vector<CommentedText> commentedTexts() {
    QFile file(VORNHELM_GERMAN);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VORNHELM_GERMAN;
    QXmlStreamReader xml(&file);
    std::vector<CommentedText> found;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"extracomment") {
            found.push_back({context, source, xml.readElementText()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

TEST(TranslatorComments, NameOnlyTheBlanksOfTheirOwnText) {
    const auto texts = commentedTexts();
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) {
        EXPECT_EQ(unknownBlanks(t.comment, t.source), QStringList())
            << t.context.toStdString() << ": \"" << t.comment.toStdString() << "\" sits on \""
            << t.source.toStdString() << "\"";
    }
}

TEST(TranslatorComments, TheCheckFindsABlankNamedElsewhere) {
    const struct {
        const char* name;
        const char* comment;
        const char* source;
        QStringList unknown;
    } rows[] = {
        {"on the heading", "%1 is the fee, %2 the price", "The laboratory", {"%1", "%2"}},
        {"each of a range", "%1 to %4 are the costs", "%1, then %2 and %4", {"%3"}},
        {"a quotation cites", "What costs too much, in \"%1 costs $120\"", "The deal", {}},
        {"not within a longer blank", "%1 is a place", "Place %10", {"%1"}},
        {"a count", "%n is how many", "%n match(es)", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(unknownBlanks(row.comment, row.source), row.unknown);
    }
}

} // namespace
