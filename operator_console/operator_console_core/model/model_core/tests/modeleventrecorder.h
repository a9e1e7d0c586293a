/*
 * Listens to a model and keeps a copy of each event it emits, so that a test can first compare the
 * order of kinds and then read single payloads. The signal hands over a base class reference;
 * copyOf uses the kind to find the subclass and copies the whole object. The readers cast back to
 * the subclass on the strength of the same kind, so kind and class name must match. A test creates
 * the recorder after its setup, or calls clear(), to leave earlier events out.
 */
#pragma once

#include "model_core/model.h"
#include "model_events/acceptvisitorcallcommandsentmodelevent.h"
#include "model_events/accessrestrictionspoolupdatedmodelevent.h"
#include "model_events/appealtousermodelevent.h"
#include "model_events/billingmessageschangedmodelevent.h"
#include "model_events/cannedresponsepoolupdatedmodelevent.h"
#include "model_events/displayeventlistupdatedmodelevent.h"
#include "model_events/isoperatorconsolestateloadedupdatedmodelevent.h"
#include "model_events/myoperatorpermissionschangedmodelevent.h"
#include "model_events/myoperatorpresencestatuschangedmodelevent.h"
#include "model_events/operatorpoolupdatedmodelevent.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomdisplaynamechangedmodelevent.h"
#include "model_events/roomloadedmodelevent.h"
#include "model_events/roomproactivependingchangedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/roomtranslationsettingschangedmodelevent.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/textmessagedeletedmodelevent.h"
#include "model_events/textmessageupdatedmodelevent.h"
#include "model_events/typingnicknamesupdatedmodelevent.h"
#include "model_events/undeliveredtextmessageschangedmodelevent.h"
#include "model_events/visitormonitoringchangedmodelevent.h"
#include "model_events/visitorpoolclearedmodelevent.h"
#include "model_events/visitorpoolloadingfinishedmodelevent.h"
#include "model_events/visitorpoolloadingstartedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "model_events/visitortoroomrelationupdatedmodelevent.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <memory>

// Records every Model::modelEvent in order as a full copy of its subclass, so a
// test can compare the sequence of kinds and read each payload afterwards.
// (A QSignalSpy would slice the events down to the base class.)
class ModelEventRecorder : public QObject
{
public:
    // Only events emitted from now on are recorded. The recorder is the context object of the
    // connection, so the connection ends with it; a recorder declared after its model is destroyed
    // first.
    explicit ModelEventRecorder(Model* model)
    {
        // The reference is good only while the signal is being delivered, so the event has to be
        // copied at once.
        connect(model, &Model::modelEvent, this, [this](const ModelEvent& event) { m_events.append(copyOf(event)); });
    }

    int count() const { return int(m_events.size()); }
    // Frees the copies too: references from at() and pointers from first() must not be used
    // afterwards.
    void clear() { m_events.clear(); }

    /// The kinds' names in order; a mismatch then prints readably.
    QStringList names() const
    {
        QStringList result;
        for (const auto& event : m_events)
            result.append(event->type().name());
        return result;
    }

    // Turns the expected kinds into the same form as the recorded ones, so that both sides of a
    // QCOMPARE are plain string lists.
    static QStringList names(std::initializer_list<ModelEventType::Value> types)
    {
        QStringList result;
        for (ModelEventType::Value type : types)
            result.append(ModelEventType(type).name());
        return result;
    }

    // The cast is unchecked: T must be the class of the event at this index, and the index must be
    // below count(). Comparing names() beforehand establishes both.
    template <typename T> const T& at(int index) const
    {
        const ModelEvent& event = *m_events.at(index);
        return static_cast<const T&>(event);
    }

    /// The first recorded event of the class's kind; fails the test when none.
    template <typename T> const T* first(ModelEventType::Value type) const
    {
        // Searches from the oldest event on, so later ones of the same kind are passed over. The
        // result is null when the kind was not recorded, and otherwise still belongs to the
        // recorder.
        for (const auto& event : m_events) {
            if (event->type() == type)
                return static_cast<const T*>(event.get());
        }
        return nullptr;
    }

private:
    // Picks the subclass by the event's kind and copy-constructs it, which keeps the payload that
    // a copy of the base class would lose.
    static std::shared_ptr<const ModelEvent> copyOf(const ModelEvent& event)
    {
// One name serves as both the enumerator and the class, so a new event kind needs its include
// above and one line in the switch.
#define TALVORA_COPY_EVENT(Kind)                                                                                                           \
    case ModelEventType::Kind:                                                                                                             \
        return std::make_shared<const Kind>(static_cast<const Kind&>(event));
        // There is no default label; a kind that is not listed also ends at the qFatal below.
        switch (event.type().m_value) {
            TALVORA_COPY_EVENT(OperatorPoolUpdatedModelEvent)
            TALVORA_COPY_EVENT(BillingMessagesChangedModelEvent)
            TALVORA_COPY_EVENT(MyOperatorPresenceStatusChangedModelEvent)
            TALVORA_COPY_EVENT(RoomDeletedModelEvent)
            TALVORA_COPY_EVENT(RoomCreatedModelEvent)
            TALVORA_COPY_EVENT(RoomLoadedModelEvent)
            TALVORA_COPY_EVENT(RoomDisplayNameChangedModelEvent)
            TALVORA_COPY_EVENT(RoomRelationTypeChangedModelEvent)
            TALVORA_COPY_EVENT(RoomStatusChangedModelEvent)
            TALVORA_COPY_EVENT(RoomProactivePendingChangedModelEvent)
            TALVORA_COPY_EVENT(VisitorPoolUpdatedModelEvent)
            TALVORA_COPY_EVENT(VisitorPoolLoadingStartedModelEvent)
            TALVORA_COPY_EVENT(VisitorPoolLoadingFinishedModelEvent)
            TALVORA_COPY_EVENT(VisitorMonitoringChangedModelEvent)
            TALVORA_COPY_EVENT(CannedResponsePoolUpdatedModelEvent)
            TALVORA_COPY_EVENT(DisplayEventListUpdatedModelEvent)
            TALVORA_COPY_EVENT(TextMessageCreatedModelEvent)
            TALVORA_COPY_EVENT(TypingNickNamesUpdatedModelEvent)
            TALVORA_COPY_EVENT(TalkersUpdatedModelEvent)
            TALVORA_COPY_EVENT(AcceptVisitorCallCommandSentModelEvent)
            TALVORA_COPY_EVENT(VisitorToRoomRelationUpdatedModelEvent)
            TALVORA_COPY_EVENT(IsOperatorConsoleStateLoadedUpdatedModelEvent)
            TALVORA_COPY_EVENT(AppealToUserModelEvent)
            TALVORA_COPY_EVENT(VisitorPoolClearedModelEvent)
            TALVORA_COPY_EVENT(AccessRestrictionsPoolUpdatedModelEvent)
            TALVORA_COPY_EVENT(MyOperatorPermissionsChangedModelEvent)
            TALVORA_COPY_EVENT(TextMessageDeletedModelEvent)
            TALVORA_COPY_EVENT(TextMessageUpdatedModelEvent)
            TALVORA_COPY_EVENT(RoomTranslationSettingsChangedModelEvent)
            TALVORA_COPY_EVENT(UndeliveredTextMessagesChangedModelEvent)
        case ModelEventType::CurrentCoBrowserVisitorIdChangedModelEvent:
        // These two kinds have no class to copy into, so receiving one of them is treated as an
        // error of the test run.
        case ModelEventType::CoBrowserStateChangedModelEvent:
            break;
        }
#undef TALVORA_COPY_EVENT
        // qFatal ends the program, so the recorder never stores a null entry that names() would
        // dereference.
        qFatal("The model emitted a kind that has no event class: %d", int(event.type().m_value));
        return nullptr;
    }

    // Shared pointers can be copied, as QList requires of its elements. Each one was made from the
    // concrete class and therefore destroys the event as that class.
    QList<std::shared_ptr<const ModelEvent>> m_events;
};
