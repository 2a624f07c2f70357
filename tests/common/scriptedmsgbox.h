// ScriptedMsgBox: answers message boxes from a queue for the life of the object and records every box shown.
#pragma once

#include "platform/msgbox.h"

#include <QList>
#include <QQueue>

class ScriptedMsgBox
{
public:
    // Boxes beyond the queued answers are answered with `otherwise` (still recorded), so a test that shows an
    // unexpected box fails on the recorded calls instead of hanging on a real box.
    explicit ScriptedMsgBox(QList<MsgBox::Result> answers = {}, MsgBox::Result otherwise = MsgBox::Cancel)
        : otherwise(otherwise)
    {
        for (MsgBox::Result result : answers)
            this->answers.enqueue(result);
        MsgBox::setResponder([this](const MsgBox::Call &call) {
            calls.append(call);
            return this->answers.isEmpty() ? this->otherwise : this->answers.dequeue();
        });
    }
    ~ScriptedMsgBox() { MsgBox::setResponder({}); }
    ScriptedMsgBox(const ScriptedMsgBox &) = delete;
    ScriptedMsgBox &operator=(const ScriptedMsgBox &) = delete;

    void answer(MsgBox::Result result) { answers.enqueue(result); }
    QStringList prompts() const
    {
        QStringList list;
        for (const MsgBox::Call &call : calls)
            list.append(call.prompt);
        return list;
    }

    QList<MsgBox::Call> calls;

private:
    QQueue<MsgBox::Result> answers;
    MsgBox::Result otherwise;
};
