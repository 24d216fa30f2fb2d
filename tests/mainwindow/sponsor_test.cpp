// "Sponsored": the sponsor's page in the player's browser.
#include <QDesktopServices>
#include <QUrl>

#include "fixture.h"
#include "mainwindow/sponsor.h"

namespace pelkor::testing {
namespace {

using Sponsored = MainWindowTest;

class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { urls << url; }

  public:
    QList<QUrl> urls;
};

TEST_F(Sponsored, OpensTheSponsorsPage) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    const BoardRows before = board();
    controls().sponsorAction->trigger();
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl(QString::fromLatin1(sponsorAddress())));
    EXPECT_EQ(catcher.urls.first().scheme(), "https");
    EXPECT_TRUE(catcher.urls.first().path().isEmpty());
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace pelkor::testing

#include "sponsor_test.moc"
