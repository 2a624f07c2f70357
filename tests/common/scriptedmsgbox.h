// ScriptedMsgBox: answers message boxes from a queue for the life of the object and records every box shown.
#pragma once

#include "platform/msgbox.h"

#include <QList>

class ScriptedMsgBox
{
public:
    // Boxes beyond the queued answers are answered with `otherwise` (still recorded), so a test that shows an
    // unexpected box fails on the recorded calls instead of hanging on a real box.
    explicit ScriptedMsgBox(QList<MsgBox::Result> answers = {}, MsgBox::Result otherwise = MsgBox::Cancel)
        : answers(answers), otherwise(otherwise)
    {
        MsgBox::setResponder([this](const MsgBox::Call &call) {
            calls.append(call);
            return this->answers.isEmpty() ? this->otherwise : this->answers.takeFirst();
        });
    }
    ~ScriptedMsgBox() { MsgBox::setResponder({}); }
    ScriptedMsgBox(const ScriptedMsgBox &) = delete;
    ScriptedMsgBox &operator=(const ScriptedMsgBox &) = delete;

    QList<MsgBox::Call> calls;

private:
    QList<MsgBox::Result> answers;
    MsgBox::Result otherwise;
};
