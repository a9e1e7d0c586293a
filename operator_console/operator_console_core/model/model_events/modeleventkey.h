#pragma once

#include "model_events/modeleventtype.h"

#include <QHashFunctions>
#include <QTypeInfo>
#include <QVarLengthArray>
#include <QtGlobal>

class ModelEvent;

/// What a model event is about besides its kind: one room, one message or one
/// visitor. A receiver that shows only one of them asks for events of that key.
class ModelEventKey
{
public:
    enum class Kind : quint8
    {
        Room,
        TextMessage,
        Visitor,
    };

    static ModelEventKey room(qint64 roomId) { return ModelEventKey(Kind::Room, roomId); }
    static ModelEventKey textMessage(qint64 textMessageId) { return ModelEventKey(Kind::TextMessage, textMessageId); }
    static ModelEventKey visitor(qint64 visitorId) { return ModelEventKey(Kind::Visitor, visitorId); }

    using Keys = QVarLengthArray<ModelEventKey, 4>;

    /// Every key the event carries: the room of a room, message, typing or
    /// talker event, the message of a message event, the visitors of a visitor
    /// pool update, and the visitors and rooms of a relation update. A key may
    /// come more than once.
    static Keys keysOf(const ModelEvent& event);
    /// Whether events of the type can carry keys of the kind.
    static bool carries(ModelEventType::Value type, Kind kind);
    /// The one room the event is about; -1 for an event of no single room.
    static qint64 roomIdOf(const ModelEvent& event);

    bool operator==(const ModelEventKey& other) const = default;

    Kind kind;
    qint64 id;

private:
    ModelEventKey(Kind keyKind, qint64 keyId)
        : kind(keyKind)
        , id(keyId)
    { }
};

Q_DECLARE_TYPEINFO(ModelEventKey, Q_PRIMITIVE_TYPE);

inline size_t qHash(const ModelEventKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, quint8(key.kind), key.id);
}
