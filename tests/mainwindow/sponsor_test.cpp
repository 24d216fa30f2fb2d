// "Sponsored": the sponsor's page in the player's browser, or a word when no browser starts.
#include <QDesktopServices>
#include <QUrl>

#include "fixture.h"
#include "mainwindow/sponsor.h"
#include "toolkit/messages.h"

namespace pelkor::testing {
namespace {

using Sponsored = MainWindowTest;

// Stands in for the browser: QDesktopServices calls the slot named "open" with each URL of the
// registered scheme, and the slot only stores it.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { urls << url; }

  public:
    QList<QUrl> urls;
};

TEST_F(Sponsored, OpensTheSponsorsPage) {
    UrlCatcher catcher;
    // The catcher is a local, so the handler is removed right after the trigger and no later https
    // request can reach a destroyed object.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    const BoardRows before = board();
    controls().sponsorAction->trigger();
    QDesktopServices::unsetUrlHandler("https");
    // ASSERT, not EXPECT: the checks below call first(), which needs one entry.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl(QString::fromLatin1(sponsorAddress())));
    EXPECT_EQ(catcher.urls.first().scheme(), "https");
    EXPECT_TRUE(catcher.urls.first().path().isEmpty());
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(messages.isEmpty());
}

// Offscreen no browser can be started, as on a machine without one.
TEST_F(Sponsored, WithoutABrowserTellsThePlayerTheAddressInAnErrorMessage) {
    QList<MessageKind> kinds;
    // Records every message with its kind so the test can check it was shown as an error.
    setMessageHandler([&](MessageKind kind, const QString& text) {
        kinds << kind;
        messages << text;
    });
    const BoardRows before = board();
    controls().sponsorAction->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(kinds.first(), MessageKind::error);
    EXPECT_TRUE(messages.first().contains(QString::fromLatin1(sponsorAddress())))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains("browser")) << messages.first().toStdString();
    EXPECT_EQ(board(), before);
    // The error leaves the window open and the board unchanged.
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace pelkor::testing

#include "sponsor_test.moc"
