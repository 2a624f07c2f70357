// PropertyBag: a small ordered list; a control has a few dozen keys at most.
#include "controls/common/propertybag.h"

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    // Each entry goes through writeProperty with no default. A name given twice keeps its first
    // place and takes its last value.
    for (const auto &[name, value] : entries)
        writeProperty(name, value);
}

qsizetype PropertyBag::indexOf(const QString &name) const
{
    // This is a linear scan. A name keeps the case it was first written with.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant PropertyBag::readProperty(const QString &name, const QVariant &defaultValue) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : m_entries[i].second;
}

void PropertyBag::writeProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    const qsizetype i = indexOf(name);
    // A value equal to the default removes any existing entry, so keys() lists only values that
    // differ from their defaults.
    if (defaultValue.isValid() && value == defaultValue) {
        if (i >= 0) m_entries.removeAt(i);
    } else if (i >= 0) {
        m_entries[i].second = value;
    } else {
        m_entries.append({name, value});
    }
}

QStringList PropertyBag::keys() const
{
    QStringList names;
    for (const auto &entry : m_entries)
        names.append(entry.first);
    return names;
}
