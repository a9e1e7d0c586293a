/*
 * Tests the about dialog: that one panel is shared by repeated requests, what its text contains,
 * where its links go and how its header is painted on light and dark palettes. Links are caught by
 * an object registered as the desktop's handler for https, and the painting is judged by counting
 * pixels of a given grey in a rendered image.
 */
#include "config/config.h"
#include "main_window/src/impl/aboutdialog.h"
#include "main_window/src/impl/msg.h"
#include "main_window/src/impl/resources.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "service_urls/serviceurls.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QSysInfo>
#include <QTest>

using main_window_impl::AboutDialog;
using main_window_impl::Msg;

namespace {

/// Records the links handed to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it has to stay a slot
    // called open that takes a QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

/// How many pixels of the header's area are within 24 of the grey level.
int pixelsNear(const QImage& image, const QRect& area, int grey)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels have to be near the level. For 0x20, which is 32, values 9 to 55
            // count; for 0xe0, which is 224, values 201 to 247 count, so pure white at 255 does
            // not.
            if (qAbs(c.red() - grey) < 24 && qAbs(c.green() - grey) < 24 && qAbs(c.blue() - grey) < 24)
                ++count;
        }
    }
    return count;
}

QImage render(QWidget* widget)
{
    // The fixed size keeps the header's area inside the image and at the same place in both
    // renderings.
    widget->resize(600, 400);
    QImage image(widget->size(), QImage::Format_ARGB32);
    widget->render(&image);
    return image;
}

} // namespace

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { view_context_test::useMemoryCredentialStore(); }
    void openingTwiceRaisesTheOnePanel();
    void textNamesVersionBuildPlatformAndChannel();
    void linksOpenInTheBrowser();
    void wordmarkIsDrawnLightInDarkMode();
};

void tst_AboutDialog::openingTwiceRaisesTheOnePanel()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    AboutDialog::popup(&window);
    AboutDialog::popup(&window);
    // The panel has no meta-object of its own: found by its name.
    QCOMPARE(window.findChildren<QWidget*>(QStringLiteral("aboutDialog")).size(), 1);
    // The pointer turns null when the panel is deleted, which is what the wait after the click
    // looks for.
    QPointer<QWidget> dialog = window.findChild<QWidget*>(QStringLiteral("aboutDialog"));
    QCOMPARE(dialog->windowTitle(), Msg::about_live_chat_operator_console());
    // Ok closes it, and the next request makes a new one.
    dialog->findChild<QAbstractButton*>(QStringLiteral("okButton"))->click();
    QTRY_VERIFY(dialog.isNull());
    // The text has to equal the key the dialog is registered under. The check after the next popup
    // proves that it does; with a wrong key the wait for nullptr below would succeed at once and
    // show nothing.
    const ToolWidgetKey key(QStringLiteral("static void main_window_impl::AboutDialog"));
    QTRY_VERIFY(ToolWidget::find(key) == nullptr);
    AboutDialog::popup(&window);
    QVERIFY(ToolWidget::find(key) != nullptr);
    QCOMPARE(window.findChildren<QWidget*>(QStringLiteral("aboutDialog")).size(), 1);
}

void tst_AboutDialog::textNamesVersionBuildPlatformAndChannel()
{
    AboutDialog dialog(nullptr);
    const QString html = dialog.findChild<QLabel*>(QStringLiteral("aboutText"))->text();
    const Version& version = Config::global()->version();
    QVERIFY(html.contains(QStringLiteral("<b>") + Msg::live_chat_version() + QLatin1Char(' ') + version.toMajorMinorPatchString() + "</b><br>"));
    QVERIFY(html.contains(Msg::build_number() + QLatin1Char(' ') + QString::number(version.buildNumber()) + QStringLiteral(", ")));
    // The system's name is escaped because the label holds HTML; an unescaped expected text would
    // miss a name with an ampersand.
    QVERIFY(html.contains(Msg::platform() + QLatin1Char(' ') + QSysInfo::prettyProductName().toHtmlEscaped()));
    QVERIFY(html.contains(Msg::distribution_channel() + QLatin1Char(' ') + DistributionChannel::channelName()));
    // The colour is read from the palette that applies to this dialog, so the test holds whatever
    // the link colour is.
    QVERIFY(html.contains(QStringLiteral("a {color: %1; font-weight: bold;}").arg(MPalette::instance(&dialog)->link.name())));
    QVERIFY(html.contains(QStringLiteral(">%1</a>").arg(Msg::terms_of_service())));
}

void tst_AboutDialog::linksOpenInTheBrowser()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    AboutDialog dialog(nullptr);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("aboutText"));
    const QString terms = ServiceUrls::webSiteUrl().toString() + QStringLiteral("/home/terms-of-service.html");
    QVERIFY(label->text().contains(QStringLiteral("href=\"%1\"").arg(terms)));
    // Emitting the label's signal stands in for a click and spares the test from finding the
    // link's position in the text.
    Q_EMIT label->linkActivated(terms);
    // Only the schemes the link opener allows go out.
    Q_EMIT label->linkActivated(QStringLiteral("javascript:alert(1)"));
    // The recorder is a local object, so its registration is taken back before it goes out of
    // scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.urls, QList<QUrl> { QUrl(terms) });
}

void tst_AboutDialog::wordmarkIsDrawnLightInDarkMode()
{
    // The dark check below relies on the header's source using this near-black; if the drawing
    // changed colour, the pixel counts would have to change too.
    QVERIFY(main_window_impl::Resources::global().aboutDialogHeader.data().contains("#202020"));
    // The area has 380 × 70 = 26,600 pixels, so the 1000 asked for below is a little under 4
    // percent of it.
    const QRect header(40, 20, 380, 70);
    QWidget lightHost;
    MPalette light;
    light.setInstanceOn(&lightHost);
    // The host is the dialog's parent and deletes it; its palette is put in place before the
    // dialog is built.
    const QImage lightImage = render(new AboutDialog(&lightHost));
    QWidget darkHost;
    MPalette dark;
    dark.setDarkColors(QColor(0x0A, 0x73, 0xFF));
    dark.setInstanceOn(&darkHost);
    const QImage darkImage = render(new AboutDialog(&darkHost));

    // The wordmark's letters: near-black on light, near-white on dark, and no
    // near-black left on dark.
    QVERIFY(pixelsNear(lightImage, header, 0x20) > 1000);
    QVERIFY(pixelsNear(darkImage, header, 0xe0) > 1000);
    QVERIFY(pixelsNear(darkImage, header, 0x20) < 100);
}

TALVORA_TEST_CLASS(tst_AboutDialog)

#include "tst_aboutdialog.moc"
