// Forms: registry of single-instance windows in loading order.
#include "platform/forms.h"

#include <QCoreApplication>
#include <QHash>

namespace Forms {
namespace {

struct Entry
{
    QString name;
    QPointer<QWidget> window;
};

struct Registry
{
    QHash<QString, Factory> factories;
    QList<Entry> loaded;
    EndHandler endHandler;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void end()
{
    if (registry().endHandler)
        registry().endHandler();
    else
        QCoreApplication::exit(0);
}

void forget(QWidget *window)
{
    auto &list = registry().loaded;
    const qsizetype before = list.size();
    list.removeIf([window](const Entry &e) { return e.window == window || e.window.isNull(); });
    if (before > 0 && list.isEmpty()) end();
}

} // namespace

void registerFactory(const QString &name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

QWidget *loadedForm(const QString &name)
{
    for (const Entry &e : registry().loaded)
        if (e.name == name && !e.window.isNull()) return e.window;
    return nullptr;
}

QWidget *form(const QString &name)
{
    if (QWidget *w = loadedForm(name)) return w;
    const auto factory = registry().factories.constFind(name);
    if (factory == registry().factories.constEnd()) return nullptr;
    QWidget *window = (*factory)();
    if (!window) return nullptr;
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    registry().loaded.append({name, window});
    QObject::connect(window, &QObject::destroyed, [window] { forget(window); });
    return window;
}

QList<QWidget *> loaded()
{
    QList<QWidget *> windows;
    for (const Entry &e : registry().loaded)
        if (!e.window.isNull()) windows.append(e.window);
    return windows;
}

int count()
{
    return int(loaded().size());
}

bool unload(QWidget *window)
{
    if (!window) return false;
    const bool closed = window->close();
    if (closed) forget(window);
    return closed;
}

void setEndHandler(EndHandler handler)
{
    registry().endHandler = std::move(handler);
}

void endNow()
{
    end();
}

} // namespace Forms
