// PropertyBag: the named design-time values of one control instance, kept in the order they were written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

class PropertyBag
{
public:
    PropertyBag() = default;
    // A bag as a host window stores it: {{"Style", 5}, {"Caption", "OK"}, ...}.
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

    // The stored value of name, or defaultValue where the bag has none. Names match without regard to case.
    QVariant readProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;
    // Stores value under name, unless it equals defaultValue: then the bag keeps no entry for name. An
    // invalid defaultValue means none, and the value is always stored. A name already in the bag keeps its
    // place.
    void writeProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = QVariant());

    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    QStringList keys() const;
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

private:
    qsizetype indexOf(const QString &name) const;

    QList<std::pair<QString, QVariant>> m_entries;
};
