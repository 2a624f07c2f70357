// TagSelector: one option button per tag of the tag table.
#include "main/tagselector.h"

#include "core/imagefile.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

TagSelector::TagSelector(QWidget *parent, const QString &namePrefix) : QObject(parent)
{
    // Object names count from 1 while i counts from 0, so the table's first tag gets namePrefix1.
    for (int i = 0; i < ImageFile::TagCount; ++i) {
        const int tag = ImageFile::TagTable[i].number;
        auto *option = new QRadioButton(QString::fromLatin1(ImageFile::TagTable[i].caption), parent);
        option->setObjectName(namePrefix + QString::number(i + 1));
        // toggled also fires for the option being turned off; only the one turned on emits chosen.
        connect(option, &QRadioButton::toggled, this, [this, tag](bool checked) {
            if (checked) emit chosen(tag);
        });
        // setChecked does not emit clicked, so choose and chooseQuietly never raise this signal.
        connect(option, &QRadioButton::clicked, this, [this, tag] { emit clicked(tag); });
        m_options.push_back(option);
    }
}

int TagSelector::chosenTag() const
{
    for (int i = 0; i < ImageFile::TagCount; ++i)
        if (m_options[size_t(i)]->isChecked()) return ImageFile::TagTable[i].number;
    return 0;
}

void TagSelector::choose(int tag)
{
    const int index = ImageFile::tagIndex(tag);
    // tagIndex is negative for a tag missing from the table, which leaves every option as it was.
    if (index >= 0) m_options[size_t(index)]->setChecked(true);
}

// The option unchecked on the way still says so, which chosen() does not pass on.
void TagSelector::chooseQuietly(int tag)
{
    const int index = ImageFile::tagIndex(tag);
    if (index < 0) return;
    // Only the option being checked is blocked, so its toggled never reaches chosen.
    const QSignalBlocker blocker(m_options[size_t(index)]);
    m_options[size_t(index)]->setChecked(true);
}
