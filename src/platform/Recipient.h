// Where a message goes: an object and its handler. It may be kept longer than the object lives.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace qvhr {

template <typename Message>
class Recipient
{
public:
    using Handler = std::function<void(const Message&)>;

    Recipient() = default;
    Recipient(QObject* object, Handler handler) : m_object(object), m_handler(std::move(handler)) {}

    template <typename Object, typename Class>
    Recipient(Object* object, void (Class::*handler)(const Message&))
        : Recipient(object, [object, handler](const Message& message) { (object->*handler)(message); })
    {}

    bool Exists() const { return !m_object.isNull(); }

    // Only on the object's thread. The handler may replace this recipient, so a copy of it runs.
    void Deliver(const Message& message) const
    {
        if (const Handler handler = m_handler; Exists())
            handler(message);
    }

private:
    QPointer<QObject> m_object;
    Handler m_handler;
};

} // namespace qvhr
