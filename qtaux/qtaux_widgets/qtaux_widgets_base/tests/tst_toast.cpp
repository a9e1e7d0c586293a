/*
 * Checks where toasts appear, how they stack and glide, and how they fade out. Toasts are created
 * directly on the window or through Toast::popup(), and a ToastArranger found among the window's
 * children exists while there are toasts to place. Positions change over time, so the tests poll
 * for them, while the expected values are worked out from the toasts' own height and the 600 by
 * 500 window made by init().
 */
#include "qtaux_widgets_base/toast.h"

#include "qtaux_gui/dpiinfo.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QTest>

namespace {

// Sorted by id so that the tests can take the first entry as the oldest toast, whatever the order
// of the window's children.
QList<Toast*> toastsOf(QWidget* window)
{
    QList<Toast*> toasts = window->findChildren<Toast*>();
    std::sort(toasts.begin(), toasts.end(), [](const Toast* a, const Toast* b) { return a->id() < b->id(); });
    return toasts;
}

// A lifetime long enough that no toast starts to fade by itself while a test runs.
constexpr long long Long = 60'000;

} // namespace

class tst_Toast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void shownInTheContextsWindow();
    void threeSettleCentred();
    void eleventhRemovesTheOldestAtOnce();
    void glidesWhenOneGoes();
    void fadeTakesSeventySevenSteps();
    void shortLifetimeFadesAndGoes();
    void emptyTextIsEmpty();

private:
    QWidget* m_window = nullptr;
};

void tst_Toast::init()
{
    m_window = new QWidget;
    m_window->resize(600, 500);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_Toast::cleanup()
{
    delete m_window;
}

void tst_Toast::shownInTheContextsWindow()
{
    auto* inner = new QWidget(m_window);
    // The context is a plain QObject, so its window has to be found through its parent widget. The
    // orphan below has no such parent, and its toast is not shown.
    QObject context(inner);
    Toast::popup(QStringLiteral("Saved"), &context, Long);
    QCOMPARE(toastsOf(m_window).size(), 1);
    QCOMPARE(toastsOf(m_window).first()->parentWidget(), m_window);
    QVERIFY(m_window->findChild<ToastArranger*>() != nullptr);
    QObject orphan;
    Toast::popup(QStringLiteral("Nowhere"), &orphan, Long);
    QCOMPARE(toastsOf(m_window).size(), 1);
    const Toast* toast = toastsOf(m_window).first();
    QVERIFY(toast->sizeHint().width() > toast->sizeHint().height());
    QCOMPARE(toast->opacity(), 1.0);
}

void tst_Toast::threeSettleCentred()
{
    for (const char* text : { "First", "Second", "Third" })
        new Toast(QString::fromLatin1(text), Long, m_window);
    const QList<Toast*> toasts = toastsOf(m_window);
    const int h = toasts.first()->sizeHint().height();
    const int gap = DpiInfo(m_window).dipToLogicalY(10);
    // Three toasts and two gaps are centred as one block. With h = 30 and gap = 10 the top is (500
    // - 90 - 20) / 2 = 195, and the others sit at 235 and 275.
    const int top = (500 - 3 * h - 2 * gap) / 2;
    QTRY_COMPARE(toasts.at(0)->y(), top);
    QCOMPARE(toasts.at(1)->y(), top + h + gap);
    QCOMPARE(toasts.at(2)->y(), top + 2 * (h + gap));
    for (const Toast* toast : toasts)
        QCOMPARE(toast->x(), (600 - toast->width()) / 2);
}

void tst_Toast::eleventhRemovesTheOldestAtOnce()
{
    for (int i = 0; i < 10; ++i)
        new Toast(QStringLiteral("Toast %1").arg(i), Long, m_window);
    QPointer<Toast> oldest = toastsOf(m_window).first();
    // Waits until the first ten have been arranged, so that the next toast meets a full and
    // settled stack.
    QTRY_VERIFY(oldest->y() != 0);
    new Toast(QStringLiteral("Eleventh"), Long, m_window);
    QTRY_VERIFY(oldest.isNull());
    QCOMPARE(toastsOf(m_window).size(), 10);
}

void tst_Toast::glidesWhenOneGoes()
{
    for (const char* text : { "First", "Second", "Third" })
        new Toast(QString::fromLatin1(text), Long, m_window);
    QList<Toast*> toasts = toastsOf(m_window);
    const int h = toasts.first()->sizeHint().height();
    const int gap = DpiInfo(m_window).dipToLogicalY(10);
    QTRY_COMPARE(toasts.at(0)->y(), (500 - 3 * h - 2 * gap) / 2);
    delete toasts.takeFirst();
    // Two toasts and one gap remain. With h = 30 and gap = 10 the second toast moves from 235 up
    // to 215.
    const int target = (500 - 2 * h - gap) / 2;
    const int start = toasts.at(0)->y();
    // One pixel per tick, not a jump.
    QTRY_VERIFY(toasts.at(0)->y() != start);
    // The toast must be seen partway. When the whole distance is 2 pixels or less there may be no
    // position between to catch, so the check then passes.
    QVERIFY(std::abs(toasts.at(0)->y() - start) < std::abs(target - start) || std::abs(target - start) <= 2);
    QTRY_COMPARE(toasts.at(0)->y(), target);
    QTRY_COMPARE(toasts.at(1)->y(), target + h + gap);
}

void tst_Toast::fadeTakesSeventySevenSteps()
{
    QPointer<Toast> toast = new Toast(QStringLiteral("Fading"), Long, m_window);
    // Runs 76 steps. Deferred deletions are carried out after each one, so a toast that ends too
    // early is noticed at that very step.
    for (int step = 1; step < 77; ++step) {
        QMetaObject::invokeMethod(toast.data(), "decreaseOpacity");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!toast.isNull(), qPrintable(QString::number(step)));
    }
    QVERIFY(toast->opacity() > 0.02);
    QMetaObject::invokeMethod(toast.data(), "decreaseOpacity");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(toast.isNull());
}

void tst_Toast::shortLifetimeFadesAndGoes()
{
    // The step time is shared by all toasts, so it is saved here and put back after the fade.
    const int step = Toast::fadeStepMs;
    Toast::fadeStepMs = 1;
    QPointer<Toast> toast = new Toast(QStringLiteral("Quick"), 0, m_window);
    // The toast may be gone before a poll sees it half faded, so either state will do. The null
    // test comes first and guards the access.
    QTRY_VERIFY(toast.isNull() || toast->opacity() < 1.0);
    QTRY_VERIFY(toast.isNull());
    Toast::fadeStepMs = step;
    // The window's arranger goes once it has no toasts.
    QTRY_VERIFY(m_window->findChild<ToastArranger*>() == nullptr);
}

void tst_Toast::emptyTextIsEmpty()
{
    auto* toast = new Toast(QString(), Long, m_window);
    QCOMPARE(toast->sizeHint(), QSize(0, 0));
    QCOMPARE(toast->minimumSizeHint(), QSize(0, 0));
    // Painting with no text and no size has to work as well.
    toast->repaint();
}

TALVORA_TEST_CLASS(tst_Toast)

#include "tst_toast.moc"
