// CommonDialog: one shared open/save/font/colour dialog whose settings carry over from one use to the next.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class CommonDialog
{
public:
    enum class Kind { Open, Save, Font, Color };
    // The save dialog asks before a file of the chosen name is replaced.
    static constexpr int OverwritePrompt = 0x2;

    // Every command sets only some of these; the rest keep what the last dialog left.
    bool cancelError = false;
    QString dialogTitle;
    QString initDir;
    QString filter;      // "Description|pattern;pattern|Description|pattern"
    int filterIndex = 0; // 1-based as shown; 0 means the first
    QString fileName;    // in: the proposed name; out: the full path chosen
    QString fileTitle;   // out: the chosen file's name without its folder
    QString defaultExt;
    int flags = 0;
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    quint32 color = 0; // 0x00BBGGRR

    // Each returns false when the user cancelled; the fields then stay as they were.
    bool showOpen(QWidget *parent);
    bool showSave(QWidget *parent);
    bool showFont(QWidget *parent);
    bool showColor(QWidget *parent);

    // The filter as Qt's file dialog takes it: "Description (pattern pattern)" per entry. Qt reads the
    // patterns from the last parenthesised group, and the descriptions may hold groups of their own.
    static QStringList nameFiltersFor(const QString &filter);

    // A test's answer to the dialogs, set on the AppContext: it sees the state, may change it, and returns
    // false for Cancel.
    using Responder = std::function<bool(Kind, CommonDialog &)>;
};
