#include "about.h"

#include "style.h"
#include "translation.h"
#include "version.h"
#include "widgets.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace ui;

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TAbout");
    applyDialogLook(this, {330, 207}, {});

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->setSpacing(8);
    auto* title = ui::label(this, u"Label1"_s);
    scaleFont(title, 1.8, true, true);
    auto* author = ui::label(this, u"Label2"_s);
    author->setWordWrap(true);
    auto* link = new ClickLabel(this, u"Label3"_s, style::accent);
    link->setText(supportAddress);
    translateTexts(this, [this, title, author, link] {
        setWindowTitle(tr("About"));
        setAccessibleName(tr("About"));
        //: The game's name with its release: %1 is the version ("4.3")
        title->setText(tr("Vornhelm %1").arg(ui::version));
        title->setAccessibleName(title->text());
        // Read as it stands, like the title above it.
        author->setText(tr("Written and drawn by the Vornhelm league crew"));
        author->setAccessibleName(author->text());
        link->setAccessibleName(tr("Mail to the support"));
    });
    connect(link, &ClickLabel::clicked, this, &AboutDialog::openSupportMail);
    for (QLabel* l : {title, author, static_cast<QLabel*>(link)}) {
        l->setAlignment(Qt::AlignCenter);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    lay->addLayout(ui::okRow(this, u"ok"_s, true));
    okButton = findChild<QPushButton*>(u"ok"_s);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time on OK, and shown there, so Return closes the box instead of opening a mail
    // program.
    focusControl(okButton);
}

void AboutDialog::openSupportMail() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + supportAddress));
}
