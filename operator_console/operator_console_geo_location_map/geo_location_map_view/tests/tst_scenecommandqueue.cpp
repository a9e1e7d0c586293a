/*
 * Checks which queued commands a newer one pushes out and who deletes them. Each test command is a
 * real one with a name added, and on destruction it writes that name to a list the test owns, so
 * the order of deletion becomes visible. The queue owns what is appended until it is taken; a
 * taken command belongs to the caller.
 */
#include "geo_location_map_view/src/impl/scenecommand.h"
#include "geo_location_map_view/src/impl/scenecommandqueue.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <memory>

using namespace geo_location_map_view_impl;

namespace {

// Commands that tell which one they are and record their deletion.
struct Tag
{
    QString name;
    // Not owned; it must outlive the command, so the tests declare the list ahead of the queue.
    QStringList* deleted;
};

// The aliases below spell out Args, which must fit the constructor of the base. The base needs a
// virtual destructor, as commands are deleted through SceneCommand.
template <typename Base, typename... Args> class Tagged : public Base
{
public:
    Tagged(const Tag& tag, Args... args)
        : Base(args...)
        , m_tag(tag)
    { }
    ~Tagged() override { m_tag.deleted->append(m_tag.name); }
    QString name() const { return m_tag.name; }

private:
    Tag m_tag;
};

using Image = Tagged<SetGeoMapImageCommand, GeoMapImage>;
using Update = Tagged<UpdateVisitorsCommand, QList<geo_location_map_view_model::VisitorItem>,
    QList<geo_location_map_view_model::VisitorItem>, QList<qint64>, int>;
using Visitors = Tagged<SetVisitorsCommand, QList<geo_location_map_view_model::VisitorItem>>;
using ThemeCmd = Tagged<SetThemeCommand, Theme>;

SceneCommand* make(const QString& kind, QStringList* deleted)
{
    const Tag tag { kind, deleted };
    // Only the first letter picks the type, the whole text is the name: U1 and U2 are two visitor
    // changes that can be told apart.
    switch (kind.at(0).toLatin1()) {
    case 'A':
    case 'B':
        return new Image(tag, GeoMapImage());
    case 'U':
        return new Update(tag, {}, {}, {}, 0);
    case 'S':
        return new Visitors(tag, {});
    default:
        return new ThemeCmd(tag, Theme());
    }
}

QString nameOf(const SceneCommand* command)
{
    if (auto* c = dynamic_cast<const Image*>(command))
        return c->name();
    if (auto* c = dynamic_cast<const Update*>(command))
        return c->name();
    if (auto* c = dynamic_cast<const Visitors*>(command))
        return c->name();
    // What is left must be a theme: this works only for commands that make() created.
    return dynamic_cast<const ThemeCmd*>(command)->name();
}

} // namespace

class tst_SceneCommandQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newestOfAKindReplacesTheQueuedOne_data();
    void newestOfAKindReplacesTheQueuedOne();
    void destroyingDeletesWhatIsLeft();
};

void tst_SceneCommandQueue::newestOfAKindReplacesTheQueuedOne_data()
{
    // A, B: backgrounds; U: visitor changes; S: a whole visitor list; T: themes.
    QTest::addColumn<QStringList>("appended");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QStringList>("deletedUnapplied");

    QTest::newRow("background replaces background") << QStringList { "A", "B" } << QStringList { "B" } << QStringList { "A" };
    // B goes to the end, not into the place of A, so it is still applied after U.
    QTest::newRow("replacement goes behind a later change")
        << QStringList { "A", "U", "B" } << QStringList { "U", "B" } << QStringList { "A" };
    QTest::newRow("changes are never dropped") << QStringList { "U1", "U2" } << QStringList { "U1", "U2" } << QStringList {};
    QTest::newRow("theme replaces theme only") << QStringList { "T1", "S", "T2" } << QStringList { "S", "T2" } << QStringList { "T1" };
    // S2 drops S1, T2 drops T1 and B drops A, each at the moment it is appended. That gives the
    // deletion order S1, T1, A and leaves S2, U, T2, B.
    QTest::newRow("one of each kind stays") << QStringList { "S1", "A", "T1", "S2", "U", "T2", "B" } << QStringList { "S2", "U", "T2", "B" }
                                            << QStringList { "S1", "T1", "A" };
}

void tst_SceneCommandQueue::newestOfAKindReplacesTheQueuedOne()
{
    QFETCH(QStringList, appended);
    QFETCH(QStringList, taken);
    QFETCH(QStringList, deletedUnapplied);

    QStringList deleted;
    SceneCommandQueue queue;
    for (const QString& kind : appended)
        queue.append(make(kind, &deleted));
    // Compared before anything is taken, since the loop below deletes commands too and adds their
    // names.
    QCOMPARE(deleted, deletedUnapplied);

    QStringList names;
    while (std::unique_ptr<SceneCommand> command { queue.takeFirstIfAny() })
        names << nameOf(command.get());
    QCOMPARE(names, taken);
    QCOMPARE(queue.takeFirstIfAny(), nullptr);
}

void tst_SceneCommandQueue::destroyingDeletesWhatIsLeft()
{
    QStringList deleted;
    {
        SceneCommandQueue queue;
        queue.append(make("U", &deleted));
        queue.append(make("A", &deleted));
        queue.append(make("T", &deleted));
        // Taking ends the queue's ownership; if it kept the command, U would be deleted twice.
        delete queue.takeFirstIfAny();
        QCOMPARE(deleted, QStringList { "U" });
    }
    QCOMPARE(deleted, QStringList({ "U", "A", "T" }));
}

TALVORA_TEST_CLASS(tst_SceneCommandQueue)
#include "tst_scenecommandqueue.moc"
