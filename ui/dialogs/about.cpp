#include "about.h"

#include "style.h"
#include "version.h"
#include "widgets.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

using namespace ui;

TAbout::TAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("TAbout");
    applydialoglook(this, {330, 207}, "About");
    setAccessibleName("About");

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->setSpacing(8);
    auto* title = ui::label(this, "Label1", versionedname);
    setfont(title, 1.8, true, true);
    title->setAccessibleName(title->text());
    // Read as it stands, like the title above it.
    auto* author = ui::label(this, "Label2", "Written and drawn by the Vornhelm league crew");
    author->setAccessibleName(author->text());
    author->setWordWrap(true);
    auto* link = new ClickLabel(this, "Label3", style::navy);
    link->setText(supportaddress);
    link->setAccessibleName("Mail to the support");
    connect(link, &ClickLabel::clicked, this, &TAbout::Label3Click);
    for (QLabel* l : {title, author, static_cast<QLabel*>(link)}) {
        l->setAlignment(Qt::AlignCenter);
        lay->addWidget(l);
    }
    lay->addStretch(1);

    lay->addLayout(ui::okrow(this, "ok", true));
}

void TAbout::Label3Click() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + supportaddress));
}
